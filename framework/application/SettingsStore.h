#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace korvan::application {

// The settings kept between runs, in an INI file of QSettings' form: read once,
// when the store is made, held in memory, and written back whole at exit.
// Only a regular file of a sane size is read; a pipe, a device or a huge file
// leaves the store empty, and the next write replaces it.
class SettingsStore {
public:
    explicit SettingsStore(QString fileName);

    const QString& FileName() const { return m_fileName; }

    // The value of key ("Section/Entry"), or an invalid one.
    QVariant Value(const QString& key) const;
    void SetValue(const QString& key, const QVariant& value);
    // Removes key and every key below it.
    void Remove(const QString& key);
    void Clear() { m_values.clear(); }

    // The same by section and entry, as the application's profile functions
    // have them. Text that is not UTF-8 (a path, say) is kept as its bytes. A
    // null entry removes the whole section, a null value the entry.
    std::optional<std::string> GetString(const char* section, const char* entry) const;
    std::optional<unsigned int> GetUnsigned(const char* section, const char* entry) const;
    void WriteString(const char* section, const char* entry, const char* value);
    void WriteInt(const char* section, const char* entry, int value);

    // Replaces the file, atomically, by what the store holds; false when the
    // old file had to stay. A file that still is the one read, holding what the
    // store holds, is left as it is.
    bool Write();

private:
    // The file as it was read or last written: which one, and what it held.
    struct Stored {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        std::map<QString, QVariant> values;
    };

    bool IsStored() const;
    void Remember();

    QString m_fileName;
    std::map<QString, QVariant> m_values;
    std::optional<Stored> m_stored;
};

// A settings file this large is not one this program wrote.
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

} // namespace korvan::application

#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <string>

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
    // old file had to stay.
    bool Write() const;

private:
    QString m_fileName;
    std::map<QString, QVariant> m_values;
};

// A settings file this large is not one this program wrote.
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

} // namespace korvan::application

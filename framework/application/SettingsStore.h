#pragma once

#include <QString>
#include <QVariant>
#include <map>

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

    // Replaces the file, atomically, by what the store holds; false when the
    // old file had to stay.
    bool Write() const;

private:
    QString m_fileName;
    std::map<QString, QVariant> m_values;
};

// A settings file this large is not one this program wrote.
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

}  // namespace korvan::application

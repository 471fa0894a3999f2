/*
 * Keeps settings as key/value pairs in memory and carries them to and from an INI file. The
 * constructor fills m_values from the file, the getters and writers touch only that map, and Write
 * puts it back on disk. In both directions QSettings is given a temporary file, not the real path.
 * Remember pairs the file's identity with the values it held, and IsStored checks that pair so
 * that Write can skip an unchanged store.
 */
#include "application/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringConverter>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

#include "docview/CFile.h"
#include "docview/FilePath.h"

namespace korvan::application {

using namespace korvan::docview;

namespace {

// QSettings reads a file itself and blindly: it would wait for ever on a pipe
// and take in any amount. So the file is read here, within bounds, and
// QSettings only parses and writes a private copy of its text.
std::optional<QByteArray> ReadBounded(const QString& fileName)
{
    const auto content = CFile(QFile::encodeName(fileName).constData()).ReadAll(kMaxSettingsBytes);
    if (!content)
        return std::nullopt;
    return QByteArray(content->data(), static_cast<qsizetype>(content->size()));
}

// Whether text is valid UTF-8, which is what the file dialogs can name exactly.
bool IsUtf8(std::string_view text)
{
    // Stateless makes a sequence cut off at the end an error, instead of a state held for more
    // input.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode() is lazy: converting its result to QString runs the decoder, so this must come
    // before hasError().
    const QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

// Section "View" and entry "Zoom" give "View/Zoom", which QSettings writes as Zoom under [View].
QString Key(const char* section, const char* entry)
{
    return QString::fromUtf8(section) + "/" + QString::fromUtf8(entry);
}

} // namespace

SettingsStore::SettingsStore(QString fileName) : m_fileName(std::move(fileName))
{
    const std::optional<QByteArray> content = ReadBounded(m_fileName);
    // An early return leaves m_stored unset, so the next Write cannot take its shortcut.
    if (!content)
        return;
    if (!content->isEmpty()) {
        QTemporaryFile copy;
        if (!copy.open() || copy.write(*content) != content->size() || !copy.flush())
            return;
        const QSettings parsed(copy.fileName(), QSettings::IniFormat);
        for (const QString& key : parsed.allKeys())
            m_values[key] = parsed.value(key);
    }
    Remember();
}

bool SettingsStore::IsStored() const
{
    // m_stored is tested first because the rest dereferences it. Device, inode, size and time to
    // the nanosecond reveal a file that was replaced or edited since; lstat makes a link in its
    // place count as a change.
    struct stat status {};
    return m_stored && m_stored->values == m_values && lstat(QFile::encodeName(m_fileName).constData(), &status) == 0 &&
           S_ISREG(status.st_mode) && status.st_dev == m_stored->device && status.st_ino == m_stored->inode &&
           status.st_size == m_stored->size && status.st_mtim.tv_sec == m_stored->modified.tv_sec &&
           status.st_mtim.tv_nsec == m_stored->modified.tv_nsec;
}

void SettingsStore::Remember()
{
    struct stat status {};
    if (lstat(QFile::encodeName(m_fileName).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        m_stored.reset();
        return;
    }
    m_stored = Stored{status.st_dev, status.st_ino, status.st_size, status.st_mtim, m_values};
}

QVariant SettingsStore::Value(const QString& key) const
{
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : QVariant();
}

void SettingsStore::SetValue(const QString& key, const QVariant& value)
{
    m_values[key] = value;
}

void SettingsStore::Remove(const QString& key)
{
    // The slash keeps the match to whole key parts: removing "View" takes "View" and "View/Zoom"
    // but not "Viewer/Zoom".
    const QString below = key + "/";
    std::erase_if(m_values, [&](const auto& entry) { return entry.first == key || entry.first.startsWith(below); });
}

std::optional<std::string> SettingsStore::GetString(const char* section, const char* entry) const
{
    const QVariant value = Value(Key(section, entry));
    // Bytes that are not UTF-8 were stored as a QByteArray; toString() would replace the invalid
    // ones.
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString().toStdString();
}

std::optional<unsigned int> SettingsStore::GetUnsigned(const char* section, const char* entry) const
{
    bool ok = false;
    // Accepts a number set by WriteInt as well as the text form read from the file; a missing key
    // leaves ok false.
    const uint value = Value(Key(section, entry)).toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void SettingsStore::WriteString(const char* section, const char* entry, const char* value)
{
    // A null entry removes the whole section, a null value just that entry.
    if (entry == nullptr)
        Remove(QString::fromUtf8(section));
    else if (value == nullptr)
        Remove(Key(section, entry));
    else if (IsUtf8(value))
        SetValue(Key(section, entry), QString::fromUtf8(value));
    else
        SetValue(Key(section, entry), QByteArray(value));
}

void SettingsStore::WriteInt(const char* section, const char* entry, int value)
{
    SetValue(Key(section, entry), value);
}

bool SettingsStore::Write()
{
    // Each write costs the disk a flush, at every exit; most runs change nothing.
    if (IsStored())
        return true;
    QTemporaryFile copy;
    if (!copy.open())
        return false;
    {
        QSettings written(copy.fileName(), QSettings::IniFormat);
        for (const auto& [key, value] : m_values)
            written.setValue(key, value);
        // Forces the write now, so that status() covers it.
        written.sync();
        if (written.status() != QSettings::NoError)
            return false;
    }
    // Opened anew by name, since QSettings wrote by name and not through copy's handle.
    QFile text(copy.fileName());
    if (!text.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = text.readAll();
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    const QByteArray path = QFile::encodeName(m_fileName);
    // A pipe or a device in the file's place was refused at the start; a save
    // of a document would keep it, the settings take its place.
    struct stat status {};
    if (lstat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode) &&
        !S_ISLNK(status.st_mode))
        unlink(path.constData());
    if (CFile(path.constData())
            .ReplaceAll(std::string_view(content.constData(), static_cast<std::size_t>(content.size()))) !=
        korvan::docview::FileError::None)
        return false;
    // The replaced file has a new identity; without this the next Write would repeat the work.
    Remember();
    return true;
}

} // namespace korvan::application

#include "application/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace korvan::application {

namespace {

QString Key(const char* section, const char* entry)
{
    return QString::fromUtf8(section) + "/" + QString::fromUtf8(entry);
}

}  // namespace

SettingsStore::SettingsStore(std::string organisation, std::string application)
    : m_organisation(std::move(organisation)), m_application(std::move(application))
{
}

SettingsStore::~SettingsStore() = default;

QSettings& SettingsStore::Settings() const
{
    if (!m_pSettings)
        m_pSettings = std::make_unique<QSettings>(QString::fromStdString(m_organisation),
                                                  QString::fromStdString(m_application));
    return *m_pSettings;
}

std::optional<std::string> SettingsStore::GetString(const char* section, const char* entry) const
{
    const QVariant value = Settings().value(Key(section, entry));
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString().toStdString();
}

std::optional<unsigned int> SettingsStore::GetUnsigned(const char* section, const char* entry) const
{
    bool ok = false;
    const uint value = Settings().value(Key(section, entry)).toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void SettingsStore::WriteString(const char* section, const char* entry, const char* value)
{
    Settings().setValue(Key(section, entry), QString::fromUtf8(value));
}

void SettingsStore::WriteInt(const char* section, const char* entry, int value)
{
    Settings().setValue(Key(section, entry), value);
}

void SettingsStore::RemoveEntry(const char* section, const char* entry)
{
    Settings().remove(Key(section, entry));
}

void SettingsStore::RemoveSection(const char* section)
{
    Settings().remove(QString::fromUtf8(section));
}

void SettingsStore::Sync()
{
    Settings().sync();
}

void SettingsStore::Delete()
{
    const QString file = Settings().fileName();
    m_pSettings.reset();
    QFile::remove(file);
    QDir().rmdir(QFileInfo(file).absolutePath());
}

}  // namespace korvan::application

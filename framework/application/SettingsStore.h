#pragma once

#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace korvan::application {

// The application's settings, in the store named by an organisation (the
// registry key) and an application; opened on first use.
class SettingsStore {
public:
    SettingsStore(std::string organisation, std::string application);
    ~SettingsStore();

    // Nothing when the entry is missing or holds no text.
    std::optional<std::string> GetString(const char* section, const char* entry) const;
    std::optional<unsigned int> GetUnsigned(const char* section, const char* entry) const;
    void WriteString(const char* section, const char* entry, const char* value);
    void WriteInt(const char* section, const char* entry, int value);
    void RemoveEntry(const char* section, const char* entry);
    void RemoveSection(const char* section);
    // One write of the whole store, atomically; a store that cannot be written
    // loses the changes without a word.
    void Sync();
    // Removes the store's file, and its folder once nothing else is left in it.
    void Delete();

private:
    QSettings& Settings() const;

    std::string m_organisation;
    std::string m_application;
    mutable std::unique_ptr<QSettings> m_pSettings;
};

}  // namespace korvan::application

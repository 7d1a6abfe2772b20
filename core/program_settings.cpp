// Reading and writing values under the program's settings key, a '\' in a name addressing a
// subkey.
#include "core/program_settings.h"

#include "platform/settings_store.h"

namespace varek {

// Turns a setting's name into a key path and a value name, then passes both to the platform's
// SettingsStore. The Get and Set methods split the name with SplitName and go on through the raw
// Read and Write methods, which take the two halves as given. Since no value is cached, each call
// reaches the store.
const wxString ProgramSettings::kSettingsKey = "SOFTWARE\\Vareksoft\\Varekdocs\\Settings";

namespace {

// The last '\' divides the name: "A\B\C" gives key "A\B" and value "C", with nothing of
// kSettingsKey put before it. A plain "C" gives kSettingsKey and "C".
void SplitName(const wxString& name, wxString& key, wxString& value)
{
    const int slash = name.Find('\\', true);
    if (slash == wxNOT_FOUND) {
        key = ProgramSettings::kSettingsKey;
        value = name;
    } else {
        key = name.Left(slash);
        value = name.Mid(slash + 1);
    }
}

} // namespace

bool ProgramSettings::WriteString(const wxString& key, const wxString& name, const wxString& text)
{
    return SettingsStore::Get().WriteString(key, name, text);
}

bool ProgramSettings::WriteDword(const wxString& key, const wxString& name, std::uint32_t value)
{
    return SettingsStore::Get().WriteDword(key, name, value);
}

bool ProgramSettings::ReadString(const wxString& key, const wxString& name, wxString& text)
{
    return SettingsStore::Get().ReadString(key, name, text);
}

bool ProgramSettings::ReadDword(const wxString& key, const wxString& name, std::uint32_t& value)
{
    return SettingsStore::Get().ReadDword(key, name, value);
}

std::uint32_t ProgramSettings::GetDword(const wxString& name)
{
    wxString key;
    wxString value;
    SplitName(name, key, value);
    std::uint32_t number = 0;
    if (ReadDword(key, value, number)) {
        return number;
    }
    // Reading thus has a side effect: the default is stored, and it is returned even when that
    // write fails.
    WriteDword(key, value, 1);
    return 1;
}

wxString ProgramSettings::GetString(const wxString& name)
{
    wxString key;
    wxString value;
    SplitName(name, key, value);
    wxString text;
    if (ReadString(key, value, text)) {
        return text;
    }
    WriteString(key, value, wxString());
    return {};
}

void ProgramSettings::SetDword(const wxString& name, std::uint32_t value)
{
    wxString key;
    wxString valueName;
    SplitName(name, key, valueName);
    WriteDword(key, valueName, value);
}

bool ProgramSettings::SetString(const wxString& name, const wxString& text)
{
    wxString key;
    wxString valueName;
    SplitName(name, key, valueName);
    return WriteString(key, valueName, text);
}

} // namespace varek

#include "platform/settings_store.h"

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace varek {

namespace {

std::unique_ptr<SettingsStore>& Instance()
{
    static std::unique_ptr<SettingsStore> instance;
    return instance;
}

wxString& ChosenFile()
{
    static wxString path;
    return path;
}

// The names of a key path; empty names (doubled or outer backslashes) are dropped.
std::optional<wxArrayString> SplitKey(const wxString& key)
{
    wxArrayString parts = wxStringTokenize(key, "\\", wxTOKEN_STRTOK);
    for (const wxString& part : parts) {
        // '/' separates groups of the file: a registry name holding one cannot be kept.
        if (part.Find('/') != wxNOT_FOUND) {
            return std::nullopt;
        }
    }
    return parts;
}

// A value name the file keeps as written: not empty (the file has no value of a group itself,
// and writing one trips wxFileConfig), no '/' (it separates groups), no trailing blank (dropped
// when the file is read back, so the value would come back under another name).
bool IsKeepableName(const wxString& name)
{
    return !name.empty() && name.Find('/') == wxNOT_FOUND && !wxIsspace(name[name.length() - 1]);
}

// Keeps the file's current group as it was.
class PathKeeper {
public:
    explicit PathKeeper(wxFileConfig& config) : config(config), saved(config.GetPath()) {}
    ~PathKeeper() { config.SetPath(saved); }

private:
    wxFileConfig& config;
    wxString saved;
};

} // namespace

SettingsStore::SettingsStore(const wxString& path) : filePath(path)
{
    config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, filePath, wxEmptyString,
                                            wxCONFIG_USE_LOCAL_FILE, wxConvUTF8);
    config->SetExpandEnvVars(false);
    config->SetRecordDefaults(false);
}

SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::Get()
{
    auto& instance = Instance();
    if (!instance) {
        const wxString path = ChosenFile().empty() ? DefaultFilePath() : ChosenFile();
        instance = std::make_unique<SettingsStore>(path);
    }
    return *instance;
}

wxString SettingsStore::DefaultFilePath()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    wxString folder = paths.GetUserConfigDir();
    if (folder.empty()) {
        folder = wxFileName::GetHomeDir() + "/.config";
    }
    return folder + "/varekdocs/settings.ini";
}

void SettingsStore::UseFile(const wxString& path)
{
    ChosenFile() = path;
    Instance().reset();
}

std::optional<wxString> SettingsStore::WalkGroups(const wxString& key, bool create) const
{
    const auto parts = SplitKey(key);
    if (!parts) {
        return std::nullopt;
    }
    PathKeeper keep(*config);
    wxString path;
    for (const wxString& part : *parts) {
        config->SetPath(path.empty() ? wxString("/") : path);
        wxString group;
        long cookie = 0;
        bool found = false;
        for (bool more = config->GetFirstGroup(group, cookie); more;
             more = config->GetNextGroup(group, cookie)) {
            if (group.CmpNoCase(part) == 0) {
                found = true;
                break;
            }
        }
        if (!found && !create) {
            return std::nullopt;
        }
        // An existing level keeps the spelling it was first written with.
        path += "/" + (found ? group : part);
    }
    return path.empty() ? wxString("/") : path;
}

std::optional<wxString> SettingsStore::FindEntry(const wxString& group, const wxString& name) const
{
    PathKeeper keep(*config);
    config->SetPath(group);
    wxString entry;
    long cookie = 0;
    for (bool more = config->GetFirstEntry(entry, cookie); more;
         more = config->GetNextEntry(entry, cookie)) {
        if (entry.CmpNoCase(name) == 0) {
            return entry;
        }
    }
    return std::nullopt;
}

bool SettingsStore::ReadString(const wxString& key, const wxString& name, wxString& value) const
{
    if (!IsKeepableName(name)) {
        return false;
    }
    const auto group = WalkGroups(key, false);
    if (!group) {
        return false;
    }
    const auto entry = FindEntry(*group, name);
    if (!entry) {
        return false;
    }
    PathKeeper keep(*config);
    config->SetPath(*group);
    return config->Read(*entry, &value);
}

bool SettingsStore::ReadDword(const wxString& key, const wxString& name, std::uint32_t& value) const
{
    wxString text;
    if (!ReadString(key, name, text)) {
        return false;
    }
    unsigned long number = 0;
    if (!text.ToULong(&number) || number > 0xFFFFFFFFul) {
        return false;
    }
    value = static_cast<std::uint32_t>(number);
    return true;
}

bool SettingsStore::Write(const wxString& key, const wxString& name, const wxString& text)
{
    if (!IsKeepableName(name)) {
        return false;
    }
    const auto group = WalkGroups(key, true);
    if (!group) {
        return false;
    }
    const auto entry = FindEntry(*group, name);
    {
        PathKeeper keep(*config);
        config->SetPath(*group);
        if (!config->Write(entry ? *entry : name, text)) {
            return false;
        }
    }
    wxFileName::Mkdir(wxFileName(filePath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return config->Flush();
}

bool SettingsStore::WriteString(const wxString& key, const wxString& name, const wxString& value)
{
    return Write(key, name, value);
}

bool SettingsStore::WriteDword(const wxString& key, const wxString& name, std::uint32_t value)
{
    return Write(key, name, wxString::Format("%u", static_cast<unsigned>(value)));
}

bool SettingsStore::DeleteValue(const wxString& key, const wxString& name)
{
    const auto group = WalkGroups(key, false);
    if (!group) {
        return false;
    }
    const auto entry = FindEntry(*group, name);
    if (!entry) {
        return false;
    }
    bool deleted = false;
    {
        PathKeeper keep(*config);
        config->SetPath(*group);
        // Deleting the last value must not remove the key itself.
        deleted = config->DeleteEntry(*entry, false);
    }
    return deleted && config->Flush();
}

bool SettingsStore::KeyExists(const wxString& key) const
{
    return WalkGroups(key, false).has_value();
}

bool SettingsStore::CreateKey(const wxString& key)
{
    if (KeyExists(key)) {
        return true;
    }
    const auto group = WalkGroups(key, true);
    if (!group) {
        return false;
    }
    {
        PathKeeper keep(*config);
        // A group of the file exists once something is written into it; an empty group is
        // written as its header alone.
        config->SetPath(*group);
        config->Write("__key__", wxString());
        config->DeleteEntry("__key__", false);
    }
    wxFileName::Mkdir(wxFileName(filePath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return config->Flush();
}

} // namespace varek

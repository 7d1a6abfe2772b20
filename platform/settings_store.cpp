#include "platform/settings_store.h"

#include <algorithm>
#include <string>

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"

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

// Why the bytes of a settings file are not read, or empty. Every value is looked up by a walk
// over the groups and values of each level, so their number is bounded as well as the bytes.
wxString SettingsRefusal(const std::string& bytes)
{
    const auto lines = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    if (lines > SettingsStore::kMaxLines) {
        return wxString::Format("it holds more than %zu lines, the most a settings file may hold.",
                                SettingsStore::kMaxLines);
    }
    size_t groups = 0;
    for (size_t at = 0; at < bytes.size(); at = bytes.find('\n', at) + 1) {
        const size_t start = bytes.find_first_not_of(" \t", at);
        groups += start != std::string::npos && bytes[start] == '[';
        if (bytes.find('\n', at) == std::string::npos) {
            break;
        }
    }
    if (groups > SettingsStore::kMaxGroups) {
        return wxString::Format("it holds more than %zu keys, the most a settings file may hold.",
                                SettingsStore::kMaxGroups);
    }
    if (!bytes.empty() && wxString::FromUTF8(bytes.data(), bytes.size()).empty()) {
        return "it is not UTF-8 text.";
    }
    return {};
}

} // namespace

SettingsStore::SettingsStore(const wxString& path) : filePath(path)
{
    std::string bytes;
    wxString reason;
    switch (ReadDataFile(filePath, kMaxBytes, bytes, nullptr, &reason)) {
    case DataFileRead::Read:
        reason = SettingsRefusal(bytes);
        break;
    case DataFileRead::Missing:
        reason.clear();
        break;
    case DataFileRead::Refused:
        break;
    }
    if (!reason.empty()) {
        bytes.clear();
        refused = true;
        ShowMessage("The settings file " + filePath + " was not read: " + reason +
                        " The program starts with its default settings and leaves the file as "
                        "it is; settings changed now last until the program closes.",
                    MessageKind::Warning);
    }
    // A line the file form cannot take is left out as the file is read; the file keeps it.
    wxLogNull quiet;
    wxMemoryInputStream input(bytes.data(), bytes.size());
    config = std::make_unique<wxFileConfig>(input, wxConvUTF8);
    config->SetExpandEnvVars(false);
    config->SetRecordDefaults(false);
}

bool SettingsStore::Save()
{
    if (refused) {
        return false;
    }
    wxMemoryOutputStream text;
    if (!config->Save(text, wxConvUTF8)) {
        return false;
    }
    std::string bytes(text.GetSize(), '\0');
    text.CopyTo(bytes.data(), bytes.size());
    wxFileName::Mkdir(wxFileName(filePath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return WriteFileAtomically(filePath, bytes);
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
    return Save();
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
    return deleted && Save();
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
    return Save();
}

} // namespace varek

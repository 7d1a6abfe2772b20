// The settings file: keys and values read, written and deleted, names compared without case,
// and the file saved in one piece.
#include "platform/settings_store.h"

#include <algorithm>
#include <cwctype>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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
#include "platform/text_primitives.h"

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

// The characters the file form may take for blanks before a line's parts: those of the
// locale, and every blank of Unicode (the locale's list may be longer or shorter than the C
// library's; taking more for blanks only makes more lines headers and values here, which
// counts more keys, never fewer).
bool IsLeadingBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' ||
           (c >= 0x80 &&
            (std::iswspace(static_cast<wint_t>(c)) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
             c == 0x180E || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 ||
             c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF));
}

// The characters the file form drops from the end of a value's name.
bool IsTrailingBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f';
}

// What one line of a settings file is to the file form.
struct SettingsLine {
    enum class Kind { Other, Header, Value } kind = Kind::Other;
    // A header's levels, as the file form resolves them.
    std::vector<std::wstring> levels;
    // A value's name, as the file form reads it.
    std::wstring name;
};

// Reads one line as the file form does. A header "[a/b/c]" runs to the first ']' not escaped by
// a backslash (a line without one is no header); a backslash keeps the character after it; each
// '/' (escaped or not) opens one more level; an empty level and "." are passed over, ".." goes
// back one level, and a "." before more characters of a level stays with them. A value's name
// runs to the first '=' not escaped, without its trailing blanks and escapes.
SettingsLine ReadSettingsLine(std::wstring_view line)
{
    SettingsLine read;
    size_t start = 0;
    while (start < line.size() && IsLeadingBlank(line[start])) {
        ++start;
    }
    if (start == line.size() || line[start] == L';' || line[start] == L'#') {
        return read;
    }
    if (line[start] == L'[') {
        size_t end = start + 1;
        while (end < line.size() && line[end] != L']') {
            end += line[end] == L'\\' ? 2 : 1;
        }
        if (end >= line.size()) {
            return read;
        }
        read.kind = SettingsLine::Kind::Header;
        std::wstring level;
        const auto close = [&] {
            if (level == L"..") {
                if (!read.levels.empty()) {
                    read.levels.pop_back();
                }
                level.clear();
            } else if (level != L"." && !level.empty()) {
                read.levels.push_back(std::move(level));
                level.clear();
            }
        };
        for (size_t i = start + 1; i < end; ++i) {
            wchar_t c = line[i];
            if (c == L'\\') {
                c = line[++i];
            }
            if (c == L'/') {
                close();
            } else {
                level += c;
            }
        }
        close();
        return read;
    }
    size_t end = start;
    while (end < line.size() && line[end] != L'=') {
        end += line[end] == L'\\' ? 2 : 1;
    }
    if (end >= line.size()) {
        return read; // no value: the file form leaves the line out
    }
    size_t last = end;
    while (last > start && IsTrailingBlank(line[last - 1])) {
        --last;
    }
    read.kind = SettingsLine::Kind::Value;
    for (size_t i = start; i < last; ++i) {
        if (line[i] != L'\\') {
            read.name += line[i];
        } else if (i + 1 < last) {
            read.name += line[++i];
        }
    }
    return read;
}

// A level's name as the file form compares it: without regard to letter case.
std::wstring Folded(const std::wstring& name)
{
    return wxString(name).Lower().ToStdWstring();
}

// Why the bytes of a settings file are not read, or empty; `groupCount` gets the number of its
// keys. Every value is looked up by a walk over the groups and values of each level, and the
// file form keeps its groups as a tree it walks (and frees) by recursion, so the number of
// lines, of groups and the depth of the tree are all bounded, counted as the file form makes
// them: a line ends at a line feed or a carriage return, and "[a/b/c]" makes three groups, one
// inside the other. Lines the file form would stop at (a key's header twice, a value without a
// name) refuse the file too: nothing the program writes holds them.
wxString SettingsRefusal(const std::string& bytes, size_t& groupCount)
{
    groupCount = 0;
    if (bytes.find('\0') != std::string::npos) {
        return "it holds a NUL character, which no settings file holds.";
    }
    if (!IsStrictUtf8(bytes)) {
        return "it is not UTF-8 text.";
    }
    const wxString wide = wxString::FromUTF8(bytes.data(), bytes.size());
    const std::wstring_view text(wide.wc_str(), wide.length());
    size_t lines = 0;
    std::unordered_set<std::wstring> groups;
    std::unordered_set<std::wstring> headers;
    for (size_t at = 0; at <= text.size();) {
        size_t end = text.find_first_of(L"\r\n", at);
        if (end == std::wstring_view::npos) {
            end = text.size();
        }
        if (++lines > SettingsStore::kMaxLines) {
            return wxString::Format(
                "it holds more than %zu lines, the most a settings file may hold.",
                SettingsStore::kMaxLines);
        }
        const SettingsLine line = ReadSettingsLine(text.substr(at, end - at));
        if (line.kind == SettingsLine::Kind::Value && line.name.empty()) {
            return wxString::Format("line %zu holds a value without a name.", lines);
        }
        if (line.kind == SettingsLine::Kind::Header) {
            if (line.levels.size() > SettingsStore::kMaxGroupDepth) {
                return wxString::Format("line %zu holds a key nested more than %zu levels deep, "
                                        "the most a settings file may nest.",
                                        lines, SettingsStore::kMaxGroupDepth);
            }
            std::wstring path;
            for (const std::wstring& level : line.levels) {
                path += L'/';
                path += Folded(level);
                groups.insert(path);
            }
            if (groups.size() > SettingsStore::kMaxGroups) {
                return wxString::Format(
                    "it holds more than %zu keys, the most a settings file may hold.",
                    SettingsStore::kMaxGroups);
            }
            if (!path.empty() && !headers.insert(path).second) {
                return wxString::Format("line %zu names a key a second time.", lines);
            }
        }
        at = end + (end + 1 < text.size() && text[end] == L'\r' && text[end + 1] == L'\n' ? 2 : 1);
    }
    groupCount = groups.size();
    return {};
}

} // namespace

SettingsStore::SettingsStore(const wxString& path) : filePath(path)
{
    std::string bytes;
    wxString reason;
    switch (ReadDataFile(filePath, kMaxBytes, bytes, nullptr, &reason)) {
    case DataFileRead::Read:
        reason = SettingsRefusal(bytes, groupCount);
        break;
    case DataFileRead::Missing:
        reason.clear();
        break;
    case DataFileRead::Refused:
        break;
    }
    if (!reason.empty()) {
        bytes.clear();
        groupCount = 0;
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
    // A file the store would refuse when it is read again is not written: the file keeps the
    // lines of the one read, so a write may take it past a bound.
    size_t groups = 0;
    if (bytes.size() > kMaxBytes || !SettingsRefusal(bytes, groups).empty()) {
        return false;
    }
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

std::optional<wxString> SettingsStore::WalkGroups(const wxString& key, bool create,
                                                  size_t* added) const
{
    const auto parts = SplitKey(key);
    if (!parts || (create && parts->size() > kMaxGroupDepth)) {
        return std::nullopt;
    }
    PathKeeper keep(*config);
    wxString path;
    for (size_t level = 0; level < parts->size(); ++level) {
        const wxString& part = (*parts)[level];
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
        if (!found) {
            // This level and every one below it are new.
            const size_t missing = parts->size() - level;
            if (!create || groupCount + missing > kMaxGroups) {
                return std::nullopt;
            }
            if (added) {
                *added = missing;
            }
            for (; level < parts->size(); ++level) {
                path += "/" + (*parts)[level];
            }
            break;
        }
        // An existing level keeps the spelling it was first written with.
        path += "/" + group;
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
    size_t added = 0;
    const auto group = WalkGroups(key, true, &added);
    if (!group) {
        return false;
    }
    const auto entry = FindEntry(*group, name);
    {
        PathKeeper keep(*config);
        config->SetPath(*group);
        groupCount += added;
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
    size_t added = 0;
    const auto group = WalkGroups(key, true, &added);
    if (!group) {
        return false;
    }
    {
        PathKeeper keep(*config);
        groupCount += added;
        // A group of the file exists once something is written into it; an empty group is
        // written as its header alone.
        config->SetPath(*group);
        config->Write("__key__", wxString());
        config->DeleteEntry("__key__", false);
    }
    return Save();
}

} // namespace varek

// Finding the program the desktop registers for a file type (mimeapps.list and desktop
// entries) and the arguments it is started with.
#include "platform/desktop_programs.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/bounded_file.h"

namespace fs = std::filesystem;

namespace varek {

namespace {

using Section = std::map<std::string, std::string>;
using KeyFile = std::map<std::string, Section>;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

std::string Trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return {};
    }
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// A folder list variable, or its default when unset or empty.
std::vector<std::string> Folders(const char* name, const std::string& fallback)
{
    const std::string value = Environment(name);
    return Split(value.empty() ? fallback : value, ':');
}

std::string Home()
{
    return Environment("HOME");
}

std::string ConfigHome()
{
    const std::string value = Environment("XDG_CONFIG_HOME");
    return value.empty() ? Home() + "/.config" : value;
}

std::string DataHome()
{
    const std::string value = Environment("XDG_DATA_HOME");
    return value.empty() ? Home() + "/.local/share" : value;
}

// The data folders, the user's first.
std::vector<std::string> DataFolders()
{
    std::vector<std::string> folders{DataHome()};
    for (const std::string& f : Folders("XDG_DATA_DIRS", "/usr/local/share:/usr/share")) {
        folders.push_back(f);
    }
    return folders;
}

std::vector<std::string> ApplicationFolders()
{
    std::vector<std::string> folders;
    for (const std::string& f : DataFolders()) {
        folders.push_back(f + "/applications");
    }
    return folders;
}

// The desktop's lists and entries are small text files in folders other programs write: one
// that is no regular file (a pipe would stop the caller) or far larger than any real one (the
// file-type cache runs to a few hundred kilobytes) reads as empty.
constexpr std::uint64_t kMaxDesktopListBytes = std::uint64_t{8} << 20;

std::istringstream OpenDesktopList(const std::string& path)
{
    std::string bytes;
    if (ReadBoundedFile(wxString::FromUTF8(path), kMaxDesktopListBytes, bytes) !=
        BoundedFileResult::Read) {
        bytes.clear();
    }
    return std::istringstream(std::move(bytes));
}

// A key file's groups and keys; localised keys ("Name[de]") are kept under their own names.
KeyFile ReadKeyFile(const std::string& path)
{
    KeyFile file;
    std::istringstream in = OpenDesktopList(path);
    std::string line;
    Section* section = nullptr;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            section = &file[line.substr(1, line.size() - 2)];
            continue;
        }
        const size_t equals = line.find('=');
        if (section != nullptr && equals != std::string::npos) {
            (*section)[Trim(line.substr(0, equals))] = Trim(line.substr(equals + 1));
        }
    }
    return file;
}

std::vector<std::string> ListOf(const KeyFile& file, const char* group, const std::string& key)
{
    const auto g = file.find(group);
    if (g == file.end()) {
        return {};
    }
    const auto k = g->second.find(key);
    return k == g->second.end() ? std::vector<std::string>() : Split(k->second, ';');
}

bool IsExecutableFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// The executable a command names: itself when it holds a '/', else the first on the PATH.
std::string FindExecutable(const std::string& command)
{
    if (command.empty()) {
        return {};
    }
    if (command.find('/') != std::string::npos) {
        return IsExecutableFile(command) ? command : std::string();
    }
    for (const std::string& folder : Split(Environment("PATH"), ':')) {
        if (IsExecutableFile(folder + "/" + command)) {
            return folder + "/" + command;
        }
    }
    return {};
}

// The Exec line's value as the key file escapes it: \s, \n, \t, \r and \\ .
std::string UnescapeValue(const std::string& value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char c = value[++i];
        out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

// The Exec line's arguments: blanks separate them, double quotes hold blanks, and inside them
// a backslash makes the next character plain. nullopt for a quote left open.
std::optional<std::vector<std::string>> SplitExec(const std::string& exec)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '\\' && i + 1 < exec.size()) {
                current += exec[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            quoted = true;
            inArgument = true;
        } else if (c == ' ' || c == '\t') {
            if (inArgument) {
                arguments.push_back(current);
                current.clear();
                inArgument = false;
            }
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    if (inArgument) {
        arguments.push_back(current);
    }
    return arguments;
}

// The desktop entry of a program's id: a file of that name in an applications folder, or one
// in a subfolder for each '-' of the id ("kde4-okular.desktop" is "kde4/okular.desktop").
std::string FindEntryFile(const std::string& id)
{
    for (const std::string& folder : ApplicationFolders()) {
        std::string relative = id;
        for (;;) {
            const std::string path = folder + "/" + relative;
            std::error_code error;
            if (fs::is_regular_file(path, error)) {
                return path;
            }
            const size_t dash = relative.find('-');
            if (dash == std::string::npos) {
                break;
            }
            relative[dash] = '/';
        }
    }
    return {};
}

// The program of a desktop entry, when it shows windows and can be started.
std::optional<DesktopProgram> UsableProgram(const std::string& id)
{
    const std::string path = FindEntryFile(id);
    if (path.empty()) {
        return std::nullopt;
    }
    const KeyFile file = ReadKeyFile(path);
    const auto entry = file.find("Desktop Entry");
    if (entry == file.end()) {
        return std::nullopt;
    }
    const auto value = [&](const char* key) {
        const auto k = entry->second.find(key);
        return k == entry->second.end() ? std::string() : k->second;
    };
    if (value("Type") != "Application" || value("Hidden") == "true" ||
        value("Terminal") == "true") {
        return std::nullopt;
    }
    const std::string tryExec = value("TryExec");
    if (!tryExec.empty() && FindExecutable(tryExec).empty()) {
        return std::nullopt;
    }
    const std::string exec = UnescapeValue(value("Exec"));
    const auto arguments = SplitExec(exec);
    if (!arguments || arguments->empty() || FindExecutable(arguments->front()).empty()) {
        return std::nullopt;
    }
    return DesktopProgram{wxString::FromUTF8(path), wxString::FromUTF8(value("Name")),
                          wxString::FromUTF8(exec), wxString::FromUTF8(value("Icon"))};
}

// The mimeapps.list files, the one that rules first first: the user's, the system's, then
// those of the data folders; in each folder the current desktop's own list comes first.
std::vector<std::string> MimeAppsLists()
{
    std::vector<std::string> folders{ConfigHome()};
    for (const std::string& f : Folders("XDG_CONFIG_DIRS", "/etc/xdg")) {
        folders.push_back(f);
    }
    for (const std::string& f : ApplicationFolders()) {
        folders.push_back(f);
    }
    std::vector<std::string> desktops;
    for (std::string d : Split(Environment("XDG_CURRENT_DESKTOP"), ':')) {
        std::transform(d.begin(), d.end(), d.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        desktops.push_back(d);
    }
    std::vector<std::string> lists;
    for (const std::string& folder : folders) {
        for (const std::string& desktop : desktops) {
            lists.push_back(folder + "/" + desktop + "-mimeapps.list");
        }
        lists.push_back(folder + "/mimeapps.list");
    }
    return lists;
}

std::string Extension(const std::string& name)
{
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::string FileUri(const std::string& path)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

} // namespace

wxString FileTypeOfName(const wxString& path)
{
    const std::string ext = Extension(path.utf8_string());
    if (ext.empty()) {
        return {};
    }
    const std::string pattern = "*." + ext;
    for (const std::string& folder : DataFolders()) {
        std::istringstream in = OpenDesktopList(folder + "/mime/globs2");
        std::string line;
        while (std::getline(in, line)) {
            // weight:type:pattern[:flags]; the patterns of the file are in small letters
            // unless they say case-sensitive.
            const std::vector<std::string> fields = Split(line, ':');
            if (fields.size() >= 3 && line[0] != '#') {
                std::string glob = fields[2];
                std::transform(glob.begin(), glob.end(), glob.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                if (glob == pattern) {
                    return wxString::FromUTF8(fields[1]);
                }
            }
        }
    }
    return ext == "html" || ext == "htm" ? wxString("text/html") : wxString();
}

std::optional<DesktopProgram> FindDesktopProgram(const wxString& mimeTypeText)
{
    const std::string mimeType = mimeTypeText.utf8_string();
    if (mimeType.empty()) {
        return std::nullopt;
    }
    std::vector<KeyFile> lists;
    for (const std::string& path : MimeAppsLists()) {
        lists.push_back(ReadKeyFile(path));
    }
    std::set<std::string> tried;
    const auto tryId = [&tried](const std::string& id) -> std::optional<DesktopProgram> {
        if (!tried.insert(id).second) {
            return std::nullopt;
        }
        return UsableProgram(id);
    };
    // The defaults, the older defaults.list after them.
    for (const KeyFile& list : lists) {
        for (const std::string& id : ListOf(list, "Default Applications", mimeType)) {
            if (auto program = tryId(id)) {
                return program;
            }
        }
    }
    for (const std::string& folder : ApplicationFolders()) {
        for (const std::string& id :
             ListOf(ReadKeyFile(folder + "/defaults.list"), "Default Applications", mimeType)) {
            if (auto program = tryId(id)) {
                return program;
            }
        }
    }
    // The programs added for the type, then those that say they open it, less those removed.
    std::set<std::string> removed;
    for (const KeyFile& list : lists) {
        for (const std::string& id : ListOf(list, "Removed Associations", mimeType)) {
            removed.insert(id);
        }
    }
    std::vector<std::string> others;
    for (const KeyFile& list : lists) {
        for (const std::string& id : ListOf(list, "Added Associations", mimeType)) {
            others.push_back(id);
        }
    }
    for (const std::string& folder : ApplicationFolders()) {
        for (const std::string& id :
             ListOf(ReadKeyFile(folder + "/mimeinfo.cache"), "MIME Cache", mimeType)) {
            others.push_back(id);
        }
    }
    for (const std::string& id : others) {
        if (removed.count(id) == 0) {
            if (auto program = tryId(id)) {
                return program;
            }
        }
    }
    return std::nullopt;
}

std::vector<wxString> DesktopProgramArguments(const DesktopProgram& program, const wxString& path)
{
    const auto split = SplitExec(program.exec.utf8_string());
    if (!split || split->empty()) {
        return {};
    }
    const std::string file = path.utf8_string();
    std::vector<wxString> arguments;
    bool fileGiven = false;
    for (const std::string& argument : *split) {
        // A field code that stands alone and gives nothing takes its argument away.
        if (argument == "%i") {
            if (!program.icon.empty()) {
                arguments.push_back("--icon");
                arguments.push_back(program.icon);
            }
            continue;
        }
        std::string out;
        bool onlyCode = argument.size() == 2 && argument[0] == '%';
        for (size_t i = 0; i < argument.size(); ++i) {
            if (argument[i] != '%' || i + 1 == argument.size()) {
                out += argument[i];
                continue;
            }
            switch (argument[++i]) {
            case 'f':
            case 'F':
                out += file;
                fileGiven = true;
                break;
            case 'u':
            case 'U':
                out += FileUri(file);
                fileGiven = true;
                break;
            case 'c':
                out += program.name.utf8_string();
                break;
            case 'k':
                out += program.entryPath.utf8_string();
                break;
            case '%':
                out += '%';
                break;
            default: // the deprecated codes give nothing
                break;
            }
        }
        if (!out.empty() || !onlyCode) {
            arguments.push_back(wxString::FromUTF8(out));
        }
    }
    if (!fileGiven) {
        arguments.push_back(path);
    }
    return arguments;
}

} // namespace varek

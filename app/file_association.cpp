// The desktop entry, mime type and default program written so the desktop opens template files
// with this program.
#include "app/file_association.h"

#include <cstdint>
#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "platform/atomic_file.h"
#include "platform/paths.h"

namespace varek {

namespace {

// The desktop's small text files (the program's own entries, the user's list of default
// programs): a real one holds a few kilobytes.
constexpr std::uint64_t kMaxDesktopFileBytes = std::uint64_t{1} << 20;

wxString EnvFolder(const char* name, const char* fallbackUnderHome)
{
    wxString value;
    if (wxGetEnv(name, &value) && value.StartsWith("/")) {
        while (value.length() > 1 && value.EndsWith("/")) {
            value.RemoveLast();
        }
        return value;
    }
    return wxGetHomeDir() + "/" + fallbackUnderHome;
}

wxString FindInPath(const wxString& program)
{
    wxPathList list;
    list.AddEnvList("PATH");
    return list.FindAbsoluteValidPath(program);
}

bool RunProgram(const std::vector<wxString>& argv)
{
    if (argv.empty()) {
        return false;
    }
    wxString program = FindInPath(argv[0]);
    if (program.empty()) {
        return false;
    }
    std::vector<wxCharBuffer> buffers;
    buffers.reserve(argv.size());
    buffers.push_back(program.utf8_str());
    for (size_t i = 1; i < argv.size(); ++i) {
        buffers.push_back(argv[i].utf8_str());
    }
    std::vector<const char*> args;
    for (const wxCharBuffer& b : buffers) {
        args.push_back(b.data());
    }
    args.push_back(nullptr);
    // Synchronous without an event loop of its own: these tools end within moments.
    long code = wxExecute(const_cast<char**>(args.data()), wxEXEC_SYNC | wxEXEC_NOEVENTS);
    return code == 0;
}

bool WriteIfDifferent(const wxString& path, const wxString& text, bool& written)
{
    std::string wanted = text.utf8_string();
    std::string current;
    if (FileExists(path) && ReadWholeFile(path, current, kMaxDesktopFileBytes) &&
        current == wanted) {
        written = false;
        return true;
    }
    wxFileName::Mkdir(FolderOfPath(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    written = WriteFileAtomically(path, wanted);
    return written;
}

} // namespace

wxString UserDataHome()
{
    return EnvFolder("XDG_DATA_HOME", ".local/share");
}

wxString UserConfigHome()
{
    return EnvFolder("XDG_CONFIG_HOME", ".config");
}

wxString QuoteDesktopExecArgument(const wxString& argument)
{
    wxString quoted = "\"";
    for (wxUniChar c : argument) {
        if (c == '"' || c == '`' || c == '$') {
            // The key's value is itself unescaped once, so a backslash is written twice.
            quoted += "\\\\";
            quoted += c;
        } else if (c == '\\') {
            // Escaped for the quoting and then, both backslashes, for the value: four.
            quoted += "\\\\\\\\";
        } else if (c == '%') {
            quoted += "%%";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

FileAssociation::FileAssociation(const wxString& executable)
    : runner(RunProgram), executable(executable)
{
}

wxString FileAssociation::DesktopEntryText() const
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Varekdocs\n"
           "Comment=Varekdocument Template\n"
           "Exec=" +
           QuoteDesktopExecArgument(executable) +
           " %f\n"
           "Icon=x-office-document\n"
           "Terminal=false\n"
           "Categories=Office;\n"
           "MimeType=" +
           wxString(kMimeType) + ";\n";
}

wxString FileAssociation::MimeInfoText()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           wxString(kMimeType) +
           "\">\n"
           "    <comment>Varekdocument Template</comment>\n"
           "    <glob pattern=\"*.kvr\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

wxString FileAssociation::DesktopEntryPath() const
{
    return UserDataHome() + "/applications/" + kDesktopFileName;
}

wxString FileAssociation::MimeInfoPath() const
{
    return UserDataHome() + "/mime/packages/" + kMimeFileName;
}

bool FileAssociation::IsDefaultApplication() const
{
    std::string text;
    if (!ReadWholeFile(UserConfigHome() + "/mimeapps.list", text, kMaxDesktopFileBytes)) {
        return false;
    }
    std::string wanted = std::string(kMimeType) + "=" + kDesktopFileName;
    bool inDefaults = false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line[0] == '[') {
            inDefaults = line == "[Default Applications]";
        } else if (inDefaults && line.rfind(std::string(kMimeType) + "=", 0) == 0) {
            return line == wanted || line.rfind(wanted + ";", 0) == 0;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return false;
}

std::vector<wxString> FileAssociation::Repair()
{
    std::vector<wxString> written;
    bool changed = false;
    if (WriteIfDifferent(DesktopEntryPath(), DesktopEntryText(), changed) && changed) {
        written.push_back(DesktopEntryPath());
    }
    bool mimeChanged = false;
    if (WriteIfDifferent(MimeInfoPath(), MimeInfoText(), mimeChanged) && mimeChanged) {
        written.push_back(MimeInfoPath());
    }
    if (mimeChanged || !FileExists(UserDataHome() + "/mime/mime.cache")) {
        runner({"update-mime-database", UserDataHome() + "/mime"});
    }
    if (!IsDefaultApplication()) {
        runner({"xdg-mime", "default", kDesktopFileName, kMimeType});
    }
    return written;
}

} // namespace varek

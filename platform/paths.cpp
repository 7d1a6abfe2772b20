// Path texts joined, split and compared with either separator, and file and folder checks.
#include "platform/paths.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/stdpaths.h>

namespace varek {

namespace {

int LastSeparator(const wxString& path)
{
    for (size_t i = path.length(); i > 0; --i) {
        wxUniChar c = path[i - 1];
        if (c == '/' || c == '\\') {
            return static_cast<int>(i - 1);
        }
    }
    return -1;
}

bool StatPath(const wxString& path, struct stat& st)
{
    return !path.empty() && ::stat(ToSlashPath(path).utf8_string().c_str(), &st) == 0;
}

} // namespace

wxString ToSlashPath(const wxString& path)
{
    wxString out(path);
    out.Replace("\\", "/");
    return out;
}

wxString AsFolder(const wxString& folder)
{
    wxString out = ToSlashPath(folder);
    if (!out.empty() && !out.EndsWith("/")) {
        out += '/';
    }
    return out;
}

wxString JoinPath(const wxString& folder, const wxString& name)
{
    wxString tail = ToSlashPath(name);
    if (folder.empty()) {
        return tail;
    }
    size_t skip = 0;
    while (skip < tail.length() && tail[skip] == '/') {
        ++skip;
    }
    return AsFolder(folder) + tail.Mid(skip);
}

bool IsAbsolutePath(const wxString& path)
{
    return !path.empty() && (path[0] == '/' || path[0] == '\\');
}

wxString PathBelowFolder(const wxString& folder, const wxString& path)
{
    if (folder.empty()) {
        return {};
    }
    const wxString base = AsFolder(folder);
    const wxString full = ToSlashPath(path);
    if (!full.StartsWith(base)) {
        return {};
    }
    wxString rest = full.Mid(base.length());
    while (rest.StartsWith("/")) {
        rest.Remove(0, 1);
    }
    const wxString padded = "/" + rest + "/";
    if (padded.Contains("/../") || padded.Contains("/./")) {
        return {};
    }
    return rest;
}

wxString FolderOfPath(const wxString& path)
{
    int i = LastSeparator(path);
    return i < 0 ? wxString() : ToSlashPath(path.Left(static_cast<size_t>(i) + 1));
}

wxString FileNameOfPath(const wxString& path)
{
    int i = LastSeparator(path);
    return path.Mid(static_cast<size_t>(i + 1));
}

wxString ExtensionOfPath(const wxString& path)
{
    wxString name = FileNameOfPath(path);
    int dot = name.Find('.', true);
    return dot <= 0 ? wxString() : name.Mid(static_cast<size_t>(dot) + 1);
}

wxString WithoutExtension(const wxString& path)
{
    wxString ext = ExtensionOfPath(path);
    wxString out = ToSlashPath(path);
    if (ext.empty()) {
        return out;
    }
    return out.Left(out.length() - ext.length() - 1);
}

wxString GetProgramFolder()
{
    wxString folder = FolderOfPath(wxStandardPaths::Get().GetExecutablePath());
    if (folder.length() > 1 && folder.EndsWith("/")) {
        folder.RemoveLast();
    }
    return folder;
}

bool CanReadFile(const wxString& path)
{
    if (path.empty()) {
        return false;
    }
    struct stat st;
    if (!StatPath(path, st) || S_ISDIR(st.st_mode)) {
        return false;
    }
    // Not blocking: opening a pipe for reading would wait for a writer.
    const int fd =
        ::open(ToSlashPath(path).utf8_string().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

bool FileExists(const wxString& path)
{
    struct stat st;
    return StatPath(path, st) && S_ISREG(st.st_mode);
}

bool FolderExists(const wxString& path)
{
    struct stat st;
    return StatPath(path, st) && S_ISDIR(st.st_mode);
}

std::filesystem::path ToFsPath(const wxString& path)
{
    return std::filesystem::path(std::string(path.utf8_str()));
}

wxString FromFsPath(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string());
}

bool PathExists(const wxString& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(ToFsPath(path), error);
}

} // namespace varek

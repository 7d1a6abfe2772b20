#include "converter/package_unzip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace varek {

namespace {

// The entry's path below the folder, or an empty text when the name must be refused.
wxString SafeRelativePath(const wxZipEntry& entry)
{
    wxString name = entry.GetInternalName();
    name.Replace("\\", "/");
    if (name.empty() || name.StartsWith("/") || (name.size() > 1 && name[1] == ':')) {
        return wxString();
    }
    wxString result;
    wxStringTokenizer parts(name, "/", wxTOKEN_STRTOK);
    while (parts.HasMoreTokens()) {
        wxString part = parts.GetNextToken();
        if (part == "..") {
            return wxString();
        }
        if (part == ".") {
            continue;
        }
        if (!result.empty()) {
            result += "/";
        }
        result += part;
    }
    return result;
}

bool IsLink(const wxZipEntry& entry)
{
    if (!entry.IsMadeByUnix()) {
        return false;
    }
    mode_t mode = static_cast<mode_t>(entry.GetExternalAttributes() >> 16);
    return (mode & S_IFMT) == S_IFLNK;
}

bool MakeFolders(const wxString& path)
{
    return wxFileName::DirExists(path) || wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
}

} // namespace

bool UnzipPackage(const wxString& zipPath, const wxString& folder, const UnzipLimits& limits)
{
    wxLogNull quiet; // the stream's own complaints would reach the user as log windows
    if (!wxFileName::FileExists(zipPath)) {
        return false;
    }
    wxFFileInputStream file(zipPath);
    if (!file.IsOk()) {
        return false;
    }
    wxZipInputStream zip(file);
    if (!zip.IsOk()) {
        return false;
    }

    wxFileName base = wxFileName::DirName(folder);
    base.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString root = base.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);

    size_t entries = 0;
    std::uint64_t total = 0;
    std::vector<char> buffer(1 << 16);
    std::unique_ptr<wxZipEntry> entry;
    for (entry.reset(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        if (++entries > limits.maxEntries || IsLink(*entry)) {
            return false;
        }
        wxString relative = SafeRelativePath(*entry);
        if (relative.empty()) {
            return false;
        }
        wxFileName target(root + relative);
        target.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        wxString targetPath = target.GetFullPath();
        if (!targetPath.StartsWith(root)) {
            return false;
        }
        if (entry->IsDir()) {
            if (!MakeFolders(targetPath)) {
                return false;
            }
            continue;
        }
        if (!MakeFolders(target.GetPath())) {
            return false;
        }
        int fd = ::open(targetPath.utf8_str().data(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        const bool xmlPart =
            relative.Lower().EndsWith(".xml") || relative.Lower().EndsWith(".rels");
        std::uint64_t entryBytes = 0;
        bool ok = true;
        while (ok) {
            zip.Read(buffer.data(), buffer.size());
            size_t got = zip.LastRead();
            if (got == 0) {
                break;
            }
            total += got;
            entryBytes += got;
            if (total > limits.maxTotalBytes || (xmlPart && entryBytes > limits.maxXmlEntryBytes)) {
                ok = false;
                break;
            }
            size_t written = 0;
            while (written < got) {
                ssize_t n = ::write(fd, buffer.data() + written, got - written);
                if (n <= 0) {
                    ok = false;
                    break;
                }
                written += static_cast<size_t>(n);
            }
        }
        if (::close(fd) != 0) {
            ok = false;
        }
        // A damaged entry (bad data, wrong checksum) ends in an error other than end of file.
        if (!ok || zip.GetLastError() != wxSTREAM_EOF) {
            return false;
        }
    }
    return entries > 0 && zip.GetLastError() == wxSTREAM_EOF;
}

} // namespace varek

#include "converter/package_unzip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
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

std::uint32_t Little32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Little16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Checks the package's central directory as stored. The zip stream hands names over with a
// leading '/' dropped and link entries as plain files, so absolute names and links can only
// be seen here.
bool CentralDirectoryIsSafe(const wxString& zipPath, size_t maxEntries)
{
    std::FILE* file = std::fopen(zipPath.utf8_str().data(), "rb");
    if (!file) {
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, &std::fclose);
    if (std::fseek(file, 0, SEEK_END) != 0) {
        return false;
    }
    const long size = std::ftell(file);
    const long tail = std::min<long>(size, 22 + 65535);
    std::vector<unsigned char> end(static_cast<size_t>(tail));
    if (tail < 22 || std::fseek(file, size - tail, SEEK_SET) != 0 ||
        std::fread(end.data(), 1, end.size(), file) != end.size()) {
        return false;
    }
    long record = -1;
    for (long i = tail - 22; i >= 0; --i) {
        if (Little32(&end[static_cast<size_t>(i)]) == 0x06054b50) {
            record = i;
            break;
        }
    }
    if (record < 0) {
        return false;
    }
    const unsigned char* eocd = &end[static_cast<size_t>(record)];
    const std::uint16_t count = Little16(eocd + 10);
    const std::uint32_t directorySize = Little32(eocd + 12);
    const std::uint32_t directoryOffset = Little32(eocd + 16);
    if (count > maxEntries || directorySize > static_cast<std::uint32_t>(size) ||
        directoryOffset > static_cast<std::uint32_t>(size) - directorySize) {
        return false;
    }
    std::vector<unsigned char> directory(directorySize);
    if (std::fseek(file, static_cast<long>(directoryOffset), SEEK_SET) != 0 ||
        std::fread(directory.data(), 1, directory.size(), file) != directory.size()) {
        return false;
    }
    size_t at = 0;
    for (std::uint16_t n = 0; n < count; ++n) {
        if (at + 46 > directory.size() || Little32(&directory[at]) != 0x02014b50) {
            return false;
        }
        const unsigned char* header = &directory[at];
        const unsigned madeBy = Little16(header + 4) >> 8;
        const size_t nameLength = Little16(header + 28);
        const size_t skip = nameLength + Little16(header + 30) + Little16(header + 32);
        const std::uint32_t attributes = Little32(header + 38);
        if (at + 46 + skip > directory.size()) {
            return false;
        }
        std::string name(reinterpret_cast<const char*>(header + 46), nameLength);
        if (name.empty() || name[0] == '/' || name[0] == '\\' ||
            (name.size() > 1 && name[1] == ':')) {
            return false;
        }
        std::string padded = "/" + name + "/";
        std::replace(padded.begin(), padded.end(), '\\', '/');
        if (padded.find("/../") != std::string::npos) {
            return false;
        }
        if (madeBy == 3 && ((attributes >> 16) & S_IFMT) == S_IFLNK) {
            return false;
        }
        at += 46 + skip;
    }
    return true;
}

bool MakeFolders(const wxString& path)
{
    return wxFileName::DirExists(path) || wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
}

} // namespace

bool UnzipPackage(const wxString& zipPath, const wxString& folder, const UnzipLimits& limits)
{
    wxLogNull quiet; // the stream's own complaints would reach the user as log windows
    if (!wxFileName::FileExists(zipPath) || !CentralDirectoryIsSafe(zipPath, limits.maxEntries)) {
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

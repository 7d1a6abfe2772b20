// Unpacking a DOCX package: each entry checked (its name, its kind, the sizes it claims
// and unpacks to) and written into the work folder within the package's bounds.

#include "converter/package_unzip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// An entry as the package's central directory declares it.
struct DeclaredEntry {
    std::string name;
    std::uint64_t packed = 0;
    std::uint64_t unpacked = 0;
};

// Parts the converter reads into memory: XML and the relationships between parts.
bool IsXmlPartName(const wxString& name)
{
    const wxString lower = name.Lower();
    return lower.EndsWith(".xml") || lower.EndsWith(".rels");
}

// Checks the package's central directory as stored. The zip stream hands names over with a
// leading '/' dropped and link entries as plain files, so absolute names and links can only
// be seen here. The entries' declared sizes are collected for the checks before unpacking.
enum class DirectoryCheck { Safe, Unreadable, TooManyEntries, UnsafeName };

DirectoryCheck CheckCentralDirectory(const wxString& zipPath, size_t maxEntries, wxString& badName,
                                     std::vector<DeclaredEntry>& declared, std::uint64_t& fileSize)
{
    std::FILE* file = std::fopen(zipPath.utf8_str().data(), "rb");
    if (!file) {
        return DirectoryCheck::Unreadable;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, &std::fclose);
    if (std::fseek(file, 0, SEEK_END) != 0) {
        return DirectoryCheck::Unreadable;
    }
    const long size = std::ftell(file);
    if (size < 0) {
        return DirectoryCheck::Unreadable;
    }
    fileSize = static_cast<std::uint64_t>(size);
    const long tail = std::min<long>(size, 22 + 65535);
    std::vector<unsigned char> end(static_cast<size_t>(tail));
    if (tail < 22 || std::fseek(file, size - tail, SEEK_SET) != 0 ||
        std::fread(end.data(), 1, end.size(), file) != end.size()) {
        return DirectoryCheck::Unreadable;
    }
    long record = -1;
    for (long i = tail - 22; i >= 0; --i) {
        if (Little32(&end[static_cast<size_t>(i)]) == 0x06054b50) {
            record = i;
            break;
        }
    }
    if (record < 0) {
        return DirectoryCheck::Unreadable;
    }
    const unsigned char* eocd = &end[static_cast<size_t>(record)];
    const std::uint16_t count = Little16(eocd + 10);
    const std::uint32_t directorySize = Little32(eocd + 12);
    const std::uint32_t directoryOffset = Little32(eocd + 16);
    if (count > maxEntries) {
        return DirectoryCheck::TooManyEntries;
    }
    if (directorySize > static_cast<std::uint32_t>(size) ||
        directoryOffset > static_cast<std::uint32_t>(size) - directorySize) {
        return DirectoryCheck::Unreadable;
    }
    std::vector<unsigned char> directory(directorySize);
    if (std::fseek(file, static_cast<long>(directoryOffset), SEEK_SET) != 0 ||
        std::fread(directory.data(), 1, directory.size(), file) != directory.size()) {
        return DirectoryCheck::Unreadable;
    }
    declared.clear();
    declared.reserve(count);
    size_t at = 0;
    for (std::uint16_t n = 0; n < count; ++n) {
        if (at + 46 > directory.size() || Little32(&directory[at]) != 0x02014b50) {
            return DirectoryCheck::Unreadable;
        }
        const unsigned char* header = &directory[at];
        const unsigned madeBy = Little16(header + 4) >> 8;
        const size_t nameLength = Little16(header + 28);
        const size_t skip = nameLength + Little16(header + 30) + Little16(header + 32);
        const std::uint32_t attributes = Little32(header + 38);
        if (at + 46 + skip > directory.size()) {
            return DirectoryCheck::Unreadable;
        }
        std::string name(reinterpret_cast<const char*>(header + 46), nameLength);
        std::string padded = "/" + name + "/";
        std::replace(padded.begin(), padded.end(), '\\', '/');
        if (name.empty() || name[0] == '/' || name[0] == '\\' ||
            (name.size() > 1 && name[1] == ':') || padded.find("/../") != std::string::npos ||
            (madeBy == 3 && ((attributes >> 16) & S_IFMT) == S_IFLNK)) {
            badName = wxString::FromUTF8(name.c_str(), name.size());
            return DirectoryCheck::UnsafeName;
        }
        // A size of 0xFFFFFFFF stands for a larger one given elsewhere (zip64): taken as it
        // reads, it is already past every limit.
        declared.push_back({std::move(name), Little32(header + 20), Little32(header + 24)});
        at += 46 + skip;
    }
    return DirectoryCheck::Safe;
}

bool MakeFolders(const wxString& path)
{
    return wxFileName::DirExists(path) || wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
}

} // namespace

wxString DescribeUnzipFailure(const UnzipFailure& failure, const wxString& zipPath,
                              const UnzipLimits& limits)
{
    using Kind = UnzipFailure::Kind;
    const auto megabytes = [](std::uint64_t bytes) {
        return wxString::Format("%llu MB", static_cast<unsigned long long>(bytes >> 20));
    };
    // A size for the user, in the largest unit that keeps it above one.
    const auto amount = [](std::uint64_t bytes) {
        if (bytes >= (std::uint64_t{1} << 20)) {
            return wxString::Format("%.1f MB", static_cast<double>(bytes) / (1 << 20));
        }
        return wxString::Format("%llu KB", static_cast<unsigned long long>((bytes + 1023) >> 10));
    };
    const wxString reason = failure.error != 0 ? wxString::FromUTF8(std::strerror(failure.error))
                                               : wxString("unknown error");
    switch (failure.kind) {
    case Kind::Missing:
        return "There is no file " + zipPath;
    case Kind::Unreadable:
        return "Cannot read " + zipPath + ": " + reason;
    case Kind::NotAPackage:
        return zipPath + " is not a DOCX document, or it is damaged";
    case Kind::UnsafeName:
        return zipPath + " was refused: its part \"" + failure.part +
               "\" would be unpacked outside its folder";
    case Kind::TooManyEntries:
        return wxString::Format("%s was refused: it holds more than %zu parts", zipPath,
                                limits.maxEntries);
    case Kind::PartTooLarge:
        return zipPath + " was refused: its part " + failure.part + " unpacks to more than " +
               megabytes(limits.maxXmlEntryBytes);
    case Kind::PackageTooLarge:
        if (failure.declared > limits.maxTotalBytes) {
            return zipPath + " was refused: its parts would unpack to " + amount(failure.declared) +
                   ", more than the " + megabytes(limits.maxTotalBytes) + " a document may take";
        }
        return zipPath + " was refused: it unpacks to more than " + megabytes(limits.maxTotalBytes);
    case Kind::TooDense:
        return wxString::Format("%s was refused: its %s would unpack to %s, more than %llu times "
                                "its size, which no document needs",
                                zipPath, amount(failure.packed), amount(failure.declared),
                                static_cast<unsigned long long>(limits.maxRatio));
    case Kind::LargerThanDeclared:
        return zipPath + " was refused: its part " + failure.part +
               " unpacks to more than the size the package declares for it";
    case Kind::CannotWrite:
        return "Cannot write the unpacked part " + failure.part + " of " + zipPath + ": " + reason;
    case Kind::None:
        break;
    }
    return "Cannot unzip " + zipPath;
}

namespace {

bool Fail(UnzipFailure& why, UnzipFailure::Kind kind, const wxString& part = wxString(),
          int error = 0)
{
    why.kind = kind;
    why.part = part;
    why.error = error;
    return false;
}

// The sizes the package declares, checked before anything is unpacked: each XML part within
// its limit, all entries together within theirs, and not so many times the file's size that
// only repeated bytes can make them.
bool CheckDeclaredSizes(const std::vector<DeclaredEntry>& entries, std::uint64_t fileSize,
                        const UnzipLimits& limits, UnzipFailure& why)
{
    using Kind = UnzipFailure::Kind;
    std::uint64_t total = 0;
    for (const DeclaredEntry& entry : entries) {
        const wxString name = wxString::FromUTF8(entry.name.c_str(), entry.name.size());
        if (IsXmlPartName(name) && entry.unpacked > limits.maxXmlEntryBytes) {
            return Fail(why, Kind::PartTooLarge, name);
        }
        total += entry.unpacked;
    }
    why.declared = total;
    why.packed = fileSize;
    if (total > limits.maxTotalBytes) {
        return Fail(why, Kind::PackageTooLarge);
    }
    if (total > limits.denseFloorBytes &&
        total / std::max<std::uint64_t>(fileSize, 1) >= limits.maxRatio) {
        return Fail(why, Kind::TooDense);
    }
    return true;
}

// The package's file before it is opened as a stream: there, readable, a file, and a
// central directory of safe names within the limit of entries, declaring sizes within the
// limits.
bool CheckPackageFile(const wxString& zipPath, const UnzipLimits& limits, UnzipFailure& why)
{
    using Kind = UnzipFailure::Kind;
    if (!wxFileName::Exists(zipPath)) {
        return Fail(why, Kind::Missing);
    }
    if (std::FILE* probe = std::fopen(zipPath.utf8_str().data(), "rb")) {
        std::fclose(probe);
    } else {
        return Fail(why, Kind::Unreadable, wxString(), errno);
    }
    if (!wxFileName::FileExists(zipPath)) {
        return Fail(why, Kind::NotAPackage);
    }
    std::vector<DeclaredEntry> declared;
    std::uint64_t fileSize = 0;
    switch (CheckCentralDirectory(zipPath, limits.maxEntries, why.part, declared, fileSize)) {
    case DirectoryCheck::Safe:
        break;
    case DirectoryCheck::TooManyEntries:
        return Fail(why, Kind::TooManyEntries);
    case DirectoryCheck::UnsafeName:
        return Fail(why, Kind::UnsafeName, why.part);
    case DirectoryCheck::Unreadable:
        return Fail(why, Kind::NotAPackage);
    }
    return CheckDeclaredSizes(declared, fileSize, limits, why);
}

// The zip's current entry written to `targetPath`, its bytes counted into `total` against
// the limits (an XML part has a limit of its own).
bool WriteEntry(wxZipInputStream& zip, const wxZipEntry& entry, const wxString& targetPath,
                const wxString& relative, const UnzipLimits& limits, std::uint64_t& total,
                std::vector<char>& buffer, UnzipFailure& why)
{
    using Kind = UnzipFailure::Kind;
    int fd = ::open(targetPath.utf8_str().data(),
                    O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Fail(why, Kind::CannotWrite, relative, errno);
    }
    const bool xmlPart = IsXmlPartName(relative);
    // What the entry declares was checked before; the bytes it unpacks to may be more.
    const wxFileOffset declared = entry.GetSize();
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
        if (total > limits.maxTotalBytes) {
            Fail(why, Kind::PackageTooLarge);
            ok = false;
            break;
        }
        if (xmlPart && entryBytes > limits.maxXmlEntryBytes) {
            Fail(why, Kind::PartTooLarge, relative);
            ok = false;
            break;
        }
        if (declared >= 0 && entryBytes > static_cast<std::uint64_t>(declared)) {
            Fail(why, Kind::LargerThanDeclared, relative);
            ok = false;
            break;
        }
        size_t written = 0;
        while (written < got) {
            ssize_t n = ::write(fd, buffer.data() + written, got - written);
            if (n <= 0) {
                Fail(why, Kind::CannotWrite, relative, n < 0 ? errno : ENOSPC);
                ok = false;
                break;
            }
            written += static_cast<size_t>(n);
        }
    }
    if (::close(fd) != 0 && ok) {
        Fail(why, Kind::CannotWrite, relative, errno);
        ok = false;
    }
    return ok;
}

} // namespace

bool UnzipPackage(const wxString& zipPath, const wxString& folder, const UnzipLimits& limits,
                  UnzipFailure* failure)
{
    using Kind = UnzipFailure::Kind;
    UnzipFailure ignored;
    UnzipFailure& why = failure ? *failure : ignored;
    why = UnzipFailure();
    wxLogNull quiet; // the stream's own complaints would reach the user as log windows
    if (!CheckPackageFile(zipPath, limits, why)) {
        return false;
    }
    wxFFileInputStream file(zipPath);
    if (!file.IsOk()) {
        return Fail(why, Kind::Unreadable, wxString(), errno);
    }
    wxZipInputStream zip(file);
    if (!zip.IsOk()) {
        return Fail(why, Kind::NotAPackage);
    }

    wxFileName base = wxFileName::DirName(folder);
    base.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString root = base.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);

    size_t entries = 0;
    std::uint64_t total = 0;
    std::vector<char> buffer(1 << 16);
    std::unique_ptr<wxZipEntry> entry;
    for (entry.reset(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        if (++entries > limits.maxEntries) {
            return Fail(why, Kind::TooManyEntries);
        }
        wxString relative = SafeRelativePath(*entry);
        if (IsLink(*entry) || relative.empty()) {
            return Fail(why, Kind::UnsafeName, entry->GetInternalName());
        }
        wxFileName target(root + relative);
        target.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        wxString targetPath = target.GetFullPath();
        if (!targetPath.StartsWith(root)) {
            return Fail(why, Kind::UnsafeName, relative);
        }
        if (entry->IsDir()) {
            if (!MakeFolders(targetPath)) {
                return Fail(why, Kind::CannotWrite, relative, errno);
            }
            continue;
        }
        if (!MakeFolders(target.GetPath())) {
            return Fail(why, Kind::CannotWrite, relative, errno);
        }
        if (!WriteEntry(zip, *entry, targetPath, relative, limits, total, buffer, why)) {
            return false;
        }
        // A damaged entry (bad data, wrong checksum) ends in an error other than end of file.
        if (zip.GetLastError() != wxSTREAM_EOF) {
            return Fail(why, Kind::NotAPackage);
        }
    }
    if (entries == 0 || zip.GetLastError() != wxSTREAM_EOF) {
        return Fail(why, Kind::NotAPackage);
    }
    return true;
}

} // namespace varek

// Opening, reading and mapping a regular file no larger than a given size, with the messages
// that tell why a data file could not be read.
#include "platform/bounded_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace varek {

namespace {

class Descriptor {
public:
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

// Opens a regular file of at most `maxBytes` bytes; `info` gets its length.
BoundedFileResult OpenBounded(const wxString& path, std::uint64_t maxBytes, Descriptor& file,
                              struct stat& info)
{
    // Not blocking: opening a pipe for reading would wait for a writer.
    file.fd = ::open(path.utf8_string().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0) {
        return BoundedFileResult::CannotOpen;
    }
    if (!S_ISREG(info.st_mode)) {
        return BoundedFileResult::NotAFile;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return BoundedFileResult::TooLarge;
    }
    return BoundedFileResult::Read;
}

} // namespace

BoundedFileResult ReadBoundedFile(const wxString& path, std::uint64_t maxBytes, std::string& bytes)
{
    bytes.clear();
    Descriptor file(-1);
    struct stat info {};
    if (const BoundedFileResult opened = OpenBounded(path, maxBytes, file, info);
        opened != BoundedFileResult::Read) {
        return opened;
    }
    // One byte more than the length read, so that a file that grew is noticed.
    bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes) {
                bytes.clear();
                return BoundedFileResult::TooLarge;
            }
            bytes.resize(std::min<std::uint64_t>(maxBytes + 1, done * 2 + 4096));
        }
        const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int code = errno;
            bytes.clear();
            errno = code;
            return BoundedFileResult::CannotOpen;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return BoundedFileResult::Read;
}

MappedFile::~MappedFile()
{
    if (address != nullptr) {
        ::munmap(address, size);
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : address(std::exchange(other.address, nullptr)), size(std::exchange(other.size, 0)),
      descriptor(std::exchange(other.descriptor, -1))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other) {
        MappedFile old(std::move(*this));
        address = std::exchange(other.address, nullptr);
        size = std::exchange(other.size, 0);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

std::optional<MappedFile::Identity> MappedFile::IdentityOfFile() const
{
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
        return std::nullopt;
    Identity identity;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    identity.size = static_cast<std::uint64_t>(status.st_size);
    identity.changedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 +
                         static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    identity.ageSeconds = static_cast<std::int64_t>(::time(nullptr)) -
                          static_cast<std::int64_t>(status.st_mtim.tv_sec);
    return identity;
}

bool MappedFile::ReadAt(std::uint64_t offset, char* into, std::size_t count) const
{
    if (descriptor < 0 || offset > size || count > size - offset) {
        return false;
    }
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(descriptor, into + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

// Maps `size` bytes of the file for scattered reads. On a fault the kernel may map the whole of
// a large piece of the page cache (a folio of up to the span of one page table, 2 MB with 4 KB
// pages) where that piece lies inside one page table of the mapping: one look-up then makes
// megabytes of the file the process's resident pages, and a few make all of it. The mapping is
// placed one page past the start of a page table's span, so that no such piece of the file lies
// inside one page table and a fault maps only the pages around the one read.
void* MapForScatteredReads(int fd, std::size_t size)
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // A page table holds a page of 8-byte entries.
    const std::size_t tableSpan = page * (page / 8);
    const std::size_t pages = (size + page - 1) / page * page;
    const std::size_t reservedSize = pages + tableSpan + page;
    void* reserved = ::mmap(nullptr, reservedSize, PROT_NONE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) {
        return MAP_FAILED;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(reserved);
    const std::uintptr_t at = (start + tableSpan - 1) / tableSpan * tableSpan + page;
    void* address =
        ::mmap(reinterpret_cast<void*>(at), size, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0);
    if (address == MAP_FAILED) {
        const int code = errno;
        ::munmap(reserved, reservedSize);
        errno = code;
        return MAP_FAILED;
    }
    // The reserved range around the mapping is given back.
    ::munmap(reserved, at - start);
    const std::uintptr_t end = at + pages;
    if (start + reservedSize > end) {
        ::munmap(reinterpret_cast<void*>(end), start + reservedSize - end);
    }
    return address;
}

} // namespace

BoundedFileResult MapBoundedFile(const wxString& path, std::uint64_t maxBytes, MappedFile& file,
                                 MappedReads reads)
{
    file = MappedFile();
    Descriptor descriptor(-1);
    struct stat info {};
    if (const BoundedFileResult opened = OpenBounded(path, maxBytes, descriptor, info);
        opened != BoundedFileResult::Read) {
        return opened;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size == 0) {
        return BoundedFileResult::Read;
    }
    void* address = reads == MappedReads::Scattered
                        ? MapForScatteredReads(descriptor.fd, size)
                        : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor.fd, 0);
    if (address == MAP_FAILED) {
        return BoundedFileResult::CannotOpen;
    }
    file.address = address;
    file.size = size;
    file.descriptor = std::exchange(descriptor.fd, -1);
    return BoundedFileResult::Read;
}

bool IsBoundedRegularFile(const wxString& path, std::uint64_t maxBytes)
{
    const Descriptor file(::open(path.utf8_string().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    return file.fd >= 0 && ::fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode) &&
           static_cast<std::uint64_t>(info.st_size) <= maxBytes;
}

namespace {

wxString SizeText(std::uint64_t bytes)
{
    const std::uint64_t mb = 1024 * 1024;
    return bytes % mb == 0
               ? wxString::Format("%llu MB", static_cast<unsigned long long>(bytes / mb))
               : wxString::Format("%llu bytes", static_cast<unsigned long long>(bytes));
}

} // namespace

namespace {

// The answer of a data file's reader, with the reason in words.
DataFileRead TellDataFileRead(const wxString& path, std::uint64_t limit, BoundedFileResult result,
                              int code, wxString* error, wxString* reason)
{
    auto refuse = [&](const wxString& why) {
        if (error) {
            *error = "Cannot read " + path + ": " + why;
        }
        if (reason) {
            *reason = why;
        }
        return DataFileRead::Refused;
    };
    switch (result) {
    case BoundedFileResult::Read:
        return DataFileRead::Read;
    case BoundedFileResult::NotAFile:
        return refuse("it is not a regular file.");
    case BoundedFileResult::TooLarge:
        return refuse("the file is larger than " + SizeText(limit) +
                      ", the most a file of its kind may hold.");
    case BoundedFileResult::CannotOpen:
        break;
    }
    if (code == ENOENT) {
        if (error) {
            *error = "Cannot find " + path;
        }
        if (reason) {
            *reason = "there is no such file.";
        }
        return DataFileRead::Missing;
    }
    if (code == ENOMEM) {
        return refuse("there is not enough memory to read it.");
    }
    return refuse(wxString::FromUTF8(std::strerror(code)) + ".");
}

} // namespace

DataFileRead ReadDataFile(const wxString& path, std::uint64_t limit, std::string& bytes,
                          wxString* error, wxString* reason)
{
    BoundedFileResult result;
    try {
        result = ReadBoundedFile(path, limit, bytes);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        bytes.shrink_to_fit();
        result = BoundedFileResult::CannotOpen;
        errno = ENOMEM;
    }
    return TellDataFileRead(path, limit, result, errno, error, reason);
}

DataFileRead MapDataFile(const wxString& path, std::uint64_t limit, MappedFile& file,
                         wxString* error, wxString* reason, MappedReads reads)
{
    const BoundedFileResult result = MapBoundedFile(path, limit, file, reads);
    return TellDataFileRead(path, limit, result, errno, error, reason);
}

} // namespace varek

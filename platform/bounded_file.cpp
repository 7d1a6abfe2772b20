#include "platform/bounded_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

BoundedFileResult ReadBoundedFile(const wxString& path, std::uint64_t maxBytes, std::string& bytes)
{
    bytes.clear();
    // Not blocking: opening a pipe for reading would wait for a writer.
    const Descriptor file(::open(path.utf8_string().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd < 0) {
        return BoundedFileResult::CannotOpen;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        return BoundedFileResult::CannotOpen;
    }
    if (!S_ISREG(info.st_mode)) {
        return BoundedFileResult::NotAFile;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return BoundedFileResult::TooLarge;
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

namespace {

wxString SizeText(std::uint64_t bytes)
{
    const std::uint64_t mb = 1024 * 1024;
    return bytes % mb == 0
               ? wxString::Format("%llu MB", static_cast<unsigned long long>(bytes / mb))
               : wxString::Format("%llu bytes", static_cast<unsigned long long>(bytes));
}

} // namespace

DataFileRead ReadDataFile(const wxString& path, std::uint64_t limit, std::string& bytes,
                          wxString* error, wxString* reason)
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
    BoundedFileResult result;
    try {
        result = ReadBoundedFile(path, limit, bytes);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        bytes.shrink_to_fit();
        return refuse("there is not enough memory to read it.");
    }
    const int code = errno;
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
    return refuse(wxString::FromUTF8(std::strerror(code)) + ".");
}

} // namespace varek

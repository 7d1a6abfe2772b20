#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <wx/filename.h>

namespace varek {

namespace {

wxString ErrnoText(const wxString& what, const wxString& path)
{
    return what + " " + path + ": " + wxString::FromUTF8(std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const wxString& path, std::string_view bytes, wxString* error)
{
    wxFileName name(path);
    std::string tmpl = (name.GetPathWithSep() + "." + name.GetFullName() + ".XXXXXX").utf8_string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (error) {
            *error = ErrnoText("Cannot create a temporary file beside", path);
        }
        return false;
    }
    // mkstemp creates 0600; a document file should get the usual permissions.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0) {
        ok = false;
    }
    if (ok && ::rename(tmpl.c_str(), path.utf8_string().c_str()) == 0) {
        return true;
    }
    if (error) {
        *error = ErrnoText("Cannot write", path);
    }
    ::unlink(tmpl.c_str());
    return false;
}

bool ReadWholeFile(const wxString& path, std::string& bytes)
{
    int fd = ::open(path.utf8_string().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bytes.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ::close(fd);
            return n == 0;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

} // namespace varek

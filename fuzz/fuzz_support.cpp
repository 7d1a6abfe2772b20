// What every fuzz target sets up first, its texts and scratch files, and its failures.
#include "fuzz/fuzz_support.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include <wx/init.h>

#include "platform/messages.h"

namespace varek::fuzz {

namespace {

class SilentSink : public MessageSink {
public:
    void Message(const wxString&, MessageKind) override {}
    Answer Ask(const wxString&, QuestionButtons) override { return Answer::Cancel; }
};

} // namespace

void Initialize()
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    static wxInitializer wx;
    static SilentSink sink;
    SetMessageSink(&sink);
}

wxString Text(std::string_view bytes)
{
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty()) {
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    }
    return text;
}

wxString ScratchFile(std::string_view bytes)
{
    static const std::string path = [] {
        const char* folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(folder) + "/varek-fuzz-" + std::to_string(::getpid());
    }();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return wxString::FromUTF8(path);
}

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

} // namespace varek::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    varek::fuzz::Initialize();
    return 0;
}

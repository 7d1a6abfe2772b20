// Writes the master copy of the data files into the folder given as the only argument. Run by
// the build; any message of the program's writers makes the run fail.

#include <chrono>
#include <cstdio>

#include <wx/init.h>

#include "platform/messages.h"
#include "resources/master/master_copy.h"

namespace {

class FailingSink : public varek::MessageSink {
public:
    void Message(const wxString& text, varek::MessageKind) override
    {
        std::fprintf(stderr, "%s\n", text.utf8_string().c_str());
        failed = true;
    }
    varek::Answer Ask(const wxString& text, varek::QuestionButtons) override
    {
        Message(text, varek::MessageKind::Error);
        return varek::Answer::No;
    }
    bool failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    wxInitializer init;
    FailingSink sink;
    varek::SetMessageSink(&sink);
    // The register period of the shipped register is the year the program was built.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const int year = static_cast<int>(std::chrono::year_month_day(today).year());
    wxString error;
    const bool written = varek::master::WriteMasterCopy(wxString::FromUTF8(argv[1]), year, error);
    varek::SetMessageSink(nullptr);
    if (!written || sink.failed) {
        std::fprintf(stderr, "%s\n", error.utf8_string().c_str());
        return 1;
    }
    return 0;
}

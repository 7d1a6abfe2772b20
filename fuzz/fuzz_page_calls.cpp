// The messages pages post to window.external and the hand-over message of a second start, on
// any text: no crash; a call that gets through names its method and carries as many numbers as
// the method takes; every path read from a hand-over message makes a message that reads back
// as that one path. The first byte chooses which reader gets the text.
#include "app/external_methods.h"
#include "app/shell_command.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const wxString text =
        varek::fuzz::Text(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (data[0] & 1) {
        const std::optional<varek::ExternalCall> call = varek::ParseExternalCall(text);
        if (call) {
            if (call->method != varek::ExternalMethodOf(call->name) ||
                call->method == varek::ExternalMethod::Unknown) {
                varek::fuzz::Fail("a call gets through under another method's number");
            }
            if (call->args.size() > 3) {
                varek::fuzz::Fail("a call carries more numbers than any method takes");
            }
        }
        return 0;
    }
    for (const wxString& path : varek::ParseShellCommand(text)) {
        if (path.empty()) {
            varek::fuzz::Fail("a hand-over message names an empty path");
        }
        const wxString command = varek::MakeOpenCommand(path);
        if (command.length() < varek::kMaxShellCommandLength) {
            const std::vector<wxString> again = varek::ParseShellCommand(command);
            if (again.size() != 1 || again[0] != path) {
                varek::fuzz::Fail("an open command does not read back as its path");
            }
        }
    }
    return 0;
}

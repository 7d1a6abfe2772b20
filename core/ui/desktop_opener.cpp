// Opening a file in the desktop's program for its type, without a shell and without waiting.
#include "core/ui/desktop_opener.h"

#include <optional>
#include <vector>

#include <wx/process.h>
#include <wx/utils.h>

#include "platform/desktop_programs.h"

namespace varek {

namespace {

// Waits for the opener's end without holding up the program; owns itself until then.
class OpenerProcess : public wxProcess {
public:
    explicit OpenerProcess(std::function<void()> failed) : failed(std::move(failed)) {}

    void OnTerminate(int /*pid*/, int status) override
    {
        if (status != 0 && failed) {
            failed();
        }
        delete this;
    }

private:
    std::function<void()> failed;
};

} // namespace

bool OpenWithDesktop(const wxString& path, std::function<void()> failed)
{
    // Only a program the desktop registers for the type, and one that shows a window: the
    // desktop's opener would go on to try every browser it knows, text browsers too, for
    // seconds with nothing to show for it.
    const std::optional<DesktopProgram> program = FindDesktopProgram(FileTypeOfName(path));
    if (!program) {
        return false;
    }
    const std::vector<wxString> arguments = DesktopProgramArguments(*program, path);
    if (arguments.empty()) {
        return false;
    }
    std::vector<wxCharBuffer> buffers;
    std::vector<char*> argv;
    for (const wxString& argument : arguments) {
        buffers.push_back(argument.utf8_str());
    }
    for (wxCharBuffer& buffer : buffers) {
        argv.push_back(buffer.data());
    }
    argv.push_back(nullptr);
    auto* process = new OpenerProcess(std::move(failed));
    if (wxExecute(argv.data(), wxEXEC_ASYNC, process) <= 0) {
        delete process;
        return false;
    }
    return true;
}

} // namespace varek

#include "core/ui/desktop_opener.h"

#include <wx/process.h>
#include <wx/utils.h>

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
    auto* process = new OpenerProcess(std::move(failed));
    const wxCharBuffer file = path.utf8_str();
    const char* argv[] = {"xdg-open", file.data(), nullptr};
    if (wxExecute(const_cast<char**>(argv), wxEXEC_ASYNC, process) <= 0) {
        delete process;
        return false;
    }
    return true;
}

} // namespace varek

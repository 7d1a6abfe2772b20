// The floor for the program's start-up: an empty frame in a program that links the same
// libraries as the program (the web engine and the toolkit among them), shown at once.
// scripts/startup-bench.sh times it beside the program.

#include <clocale>

#include <wx/app.h>
#include <wx/frame.h>

namespace {

class EmptyFrameApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Empty frame", wxDefaultPosition,
                                  wxSize(1024, 768));
        frame->Show();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(EmptyFrameApp);

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    return wxEntry(argc, argv);
}

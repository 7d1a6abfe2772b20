#include <clocale>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>

#include "platform/utf8_arguments.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    // A failed wx assertion would open a message box and wait for a click that never comes
    // under a virtual display: report it as a test failure instead.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
        ADD_FAILURE_AT(file.utf8_string().c_str(), line)
            << "wx assertion " << cond.utf8_string() << " in " << func.utf8_string() << ": "
            << msg.utf8_string();
    });
    wxApp::SetInstance(new TestApp);
    varek::Utf8Arguments arguments(argc, argv);
    if (!wxEntryStart(arguments.Count(), arguments.Values()) || !wxTheApp->CallOnInit()) {
        return 1;
    }
    int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

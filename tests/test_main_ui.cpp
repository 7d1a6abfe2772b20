// The main of the window test programs: a wx application around GoogleTest, assertions as
// failures.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>

#include "platform/utf8_arguments.h"
#include "tests/support/test_deadline.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Every test under its deadline (VAREK_TEST_DEADLINE seconds, 300 unless set): a test waiting
// on a window or a page that never comes fails with what it waited for instead of holding the
// run until the runner's own limit ends it without a word.
class TestDeadlines : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        const char* set = std::getenv("VAREK_TEST_DEADLINE");
        const long seconds = set != nullptr && std::atol(set) > 0 ? std::atol(set) : 300;
        deadline = std::make_unique<varek::testing::PageDeadline>(
            std::chrono::seconds(seconds),
            std::string(test.test_suite_name()) + "." + test.name() + " to end", false);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        passed = passed || deadline->Passed();
        deadline.reset();
    }

    // Whether a test ran past its deadline, which fails the run whatever its checks said.
    static inline bool passed = false;

private:
    std::unique_ptr<varek::testing::PageDeadline> deadline;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestDeadlines);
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
    if (TestDeadlines::passed || varek::testing::PageDeadline::AnyPassed()) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

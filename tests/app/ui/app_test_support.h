// Helpers of the application's GUI tests: a fresh user, the build's program folder, event
// pumping with a time limit and templates made for a test.
#pragma once

// Helpers of the application's GUI tests: a fresh user (settings, data and runtime folders in
// a temporary folder), the program folder of the build tree, event pumping with a time limit,
// and template files made for the test.

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "app/ui/main_frame.h"
#include "app/ui/varekdocs_app.h"
#include "core/app_options.h"
#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/program_settings.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "core/work_folders.h"
#include "editor/ui/document_window.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"
#include "tests/support/event_pump.h"
#include "tests/support/screen_image.h"

namespace varek::testing {

// Start-up options of a test program: messages are recorded instead of boxed, and the desktop's
// file association is left alone.
inline ApplicationShell::Options QuietStartOptions()
{
    ApplicationShell::Options options;
    options.messageBoxes = false;
    options.associationRunner = [](const std::vector<wxString>&) { return true; };
    return options;
}

// Ends a test's program: open windows are closed without saving (what a test changed is not
// asked about) and the shell exits.
inline void CloseProgramUnsaved(ApplicationShell* shell)
{
    if (g_MainFrame != nullptr) {
        for (DocumentWindow* frame : g_MainFrame->GetChildFrames()) {
            frame->GetDocument().modified = false;
        }
        g_MainFrame->Close();
        PumpUntil([] { return g_MainFrame == nullptr; }, 10);
    }
    if (shell) {
        shell->Exit();
    }
}

// Pixels of `image` inside `area` darker than the grey of any background: the ink of text.
inline int CountDarkPixels(const wxImage& image, const wxRect& area)
{
    int count = 0;
    for (int y = area.y; y < area.GetBottom() && y < image.GetHeight(); ++y) {
        for (int x = area.x; x < area.GetRight() && x < image.GetWidth(); ++x) {
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 200) {
                ++count;
            }
        }
    }
    return count;
}

// A fresh user whose runtime folder is private too, with the build's data files.
class TestUser {
public:
    TestUser()
    {
        runtime = home.Root() / "runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) {
            savedRuntime = old;
        }
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        WorkFolders::SetProgramFolderOverride(VAREK_BINARY_DIR "/share/varekdocs/");
        // A fresh user sees a template's interview as soon as it opens; the tests run it
        // themselves when they want it.
        ProgramSettings().SetDword("RunDialog", 0);
    }
    ~TestUser()
    {
        if (savedRuntime) {
            ::setenv("XDG_RUNTIME_DIR", savedRuntime->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        WorkFolders::SetProgramFolderOverride(wxString());
    }

    TempHome home;
    std::filesystem::path runtime;
    std::optional<std::string> savedRuntime;

    // A document template with the defaults, saved at `name` under the home folder.
    wxString MakeTemplate(const wxString& name) const
    {
        wxString path = TempHome::Text(home.Home() / name.utf8_string());
        TemplateDocument doc;
        EXPECT_TRUE(doc.CreateTemplateFile(TemplateType::Document, path));
        return path;
    }

    // A document template whose first item says `text`.
    wxString MakeTemplateWithText(const wxString& name, const wxString& text) const
    {
        wxString path = TempHome::Text(home.Home() / name.utf8_string());
        TemplateContent body;
        body.SetDefaults(3);
        body.version = kTemplateVersion;
        ParagraphEdit(*body.templateText.GetAt(1)->GetAt(0)->GetAt(0)).SetText(text);
        EXPECT_TRUE(SaveTemplateFile(path, body));
        return path;
    }
};

// Runs `action` once a modal dialog of type T is up (the command that opens it runs after this
// is made); `done` tells whether it ran. When none comes within `seconds`, the test fails
// saying so, and whatever modal dialog came in its place is cancelled, so that the command
// waiting on it goes on.
template <class T> class WhenModal {
public:
    explicit WhenModal(std::function<void(T&)> action, int seconds = 60) : action(std::move(action))
    {
        timer.Bind(wxEVT_TIMER, [this, seconds](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows) {
                if (auto* dialog = dynamic_cast<T*>(window); dialog && dialog->IsModal()) {
                    timer.Stop();
                    done = true;
                    this->action(*dialog);
                    return;
                }
            }
            if (waited.Time() > seconds * 1000L) {
                timer.Stop();
                ADD_FAILURE() << "no " << DialogName() << " came within " << seconds << " s";
                for (wxWindow* window : wxTopLevelWindows) {
                    if (auto* other = dynamic_cast<wxDialog*>(window); other && other->IsModal()) {
                        other->EndModal(wxID_CANCEL);
                    }
                }
            }
        });
        timer.Start(20);
    }
    bool done = false;

private:
    static std::string DialogName()
    {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        const std::string text = status == 0 ? name : typeid(T).name();
        std::free(name);
        return text;
    }

    std::function<void(T&)> action;
    wxTimer timer;
    wxStopWatch waited;
};

// A test of the whole program: a fresh user, the program started with no file in a window of
// 1100 × 800, and at the end closed without saving, with the options it had before.
class StartedProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { delete wxLog::SetActiveTarget(new wxLogStderr); }

    void SetUp() override
    {
        savedOptions = g_AppOptions;
        shell = std::make_unique<ApplicationShell>();
        ASSERT_EQ(shell->Start({}, QuietStartOptions()), ApplicationShell::StartResult::Started);
        g_MainFrame->SetSize(0, 0, 1100, 800);
    }

    void TearDown() override
    {
        messages.answers.assign(8, Answer::No);
        CloseProgramUnsaved(shell.get());
        g_AppOptions = savedOptions;
    }

    TestUser user;
    RecordingMessageSink messages;
    std::unique_ptr<ApplicationShell> shell;
    AppOptions savedOptions;
};

} // namespace varek::testing

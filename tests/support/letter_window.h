// The window tests' fixture: the whole program started for a fresh user with one template,
// "Letter.kvr", open and its page loaded; closed unsaved after the test.
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <wx/log.h>

#include "app/ui/main_frame.h"
#include "app/ui/varekdocs_app.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "platform/messages.h"
#include "tests/app/ui/app_test_support.h"

namespace varek::testing {

class LetterWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { delete wxLog::SetActiveTarget(new wxLogStderr); }

    void SetUp() override
    {
        shell = std::make_unique<ApplicationShell>();
        ASSERT_EQ(shell->Start({user.MakeTemplate("Letter.kvr")}, QuietStartOptions()),
                  ApplicationShell::StartResult::Started);
        child = g_MainFrame->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        view = &child->GetView();
        ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > 0; }));
    }

    void TearDown() override
    {
        if (g_MainFrame != nullptr) {
            for (DocumentWindow* frame : g_MainFrame->GetChildFrames()) {
                BeforeClose(frame->GetDocument());
            }
        }
        CloseProgramUnsaved(shell.get());
    }

    // What a test puts back in an open document before the program closes it unsaved.
    virtual void BeforeClose(TemplateDocument&) {}

    TestUser user;
    RecordingMessageSink messages;
    std::unique_ptr<ApplicationShell> shell;
    DocumentWindow* child = nullptr;
    EditingView* view = nullptr;
};

} // namespace varek::testing

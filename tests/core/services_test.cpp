// Tests of the doors with nothing installed and with fakes installed.
#include "core/services.h"

#include <iterator>
#include <optional>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/services_adapters.h"
#include "core/template_document.h"
#include "platform/messages.h"
#include "tests/support/fake_services.h"
#include "tests/support/stderr_capture.h"

using varek::Answer;
using varek::DataChooser;
using varek::GetMessages;
using varek::InstallService;
using varek::MessageKind;
using varek::ProgramDialog;
using varek::QuestionButtons;
using varek::UserMessages;
using varek::WindowPlacement;
using varek::testing::FakeServices;

namespace {

// Stand-ins for the window classes of a window layer.
struct ServicesWindow {
    int id = 0;
};
// Has the same members as ServicesWindow but is a distinct type, so a refusal to open a placement
// as this window can come only from the type.
struct ServicesOtherWindow {
    int id = 0;
};
using ServicesWindowAccess = varek::WindowPlacementAccess<ServicesWindow>;
using ServicesOtherWindowAccess = varek::WindowPlacementAccess<ServicesOtherWindow>;

// Written out by hand, like the dialog list below: a new enumerator is not covered by the tests of
// the defaults until it is added here.
constexpr DataChooser kEveryChooser[] = {
    DataChooser::Register,
    DataChooser::Database,
    DataChooser::DatabaseField,
    DataChooser::Record,
};
constexpr ProgramDialog kEveryDialog[] = {
    ProgramDialog::HeaderFooter, ProgramDialog::WindowFonts, ProgramDialog::Settings,
    ProgramDialog::LargeDialogs, ProgramDialog::FieldList,
};

TEST(ServicesTest, WithNothingInstalledQuestionsAreAnsweredAsWithoutAMessageSink)
{
    // Both defaults decline: the Yes/No question with No, every other with Cancel.
    struct QuestionCase {
        QuestionButtons buttons;
        Answer expected;
    };
    const QuestionCase cases[] = {
        {QuestionButtons::YesNo, Answer::No},
        {QuestionButtons::YesNoCancel, Answer::Cancel},
        {QuestionButtons::OkCancel, Answer::Cancel},
        {QuestionButtons::ReplaceCancel, Answer::Cancel},
    };
    for (const QuestionCase& c : cases) {
        // A new capture for each row, so the text compared at the end holds just this row's three
        // lines.
        varek::testing::StderrCapture capture;
        EXPECT_EQ(GetMessages().Ask("Save the changes?", c.buttons), c.expected);
        EXPECT_EQ(varek::AskQuestion("Replace it?", c.buttons), c.expected);
        GetMessages().Message("The table was not found.", MessageKind::Error);
        // Questions and messages alike go to stderr as one line each, in call order; neither the
        // buttons nor the message kind adds to the text.
        EXPECT_EQ(capture.Stop(), "Save the changes?\nReplace it?\nThe table was not found.\n");
    }
}

TEST(ServicesTest, WithNothingInstalledTheApplicationDefaultsHold)
{
    varek::ApplicationHost& application = varek::GetApplication();
    varek::TemplateDocument doc;

    EXPECT_EQ(varek::GetViewFrame().GetSelectedViewMode(), varek::ViewMode::Home);
    EXPECT_FALSE(application.IsAutosaveOn());
    EXPECT_TRUE(application.PageCssBlock(doc).empty());
    // These three calls return nothing to compare; they show that the defaults accept them with no
    // application installed.
    application.CancelClose();
    application.AddToRecentFiles("/tmp/a.kvr");
    application.StyleGalleryChanged("/tmp/stylesgallery.dat");
}

TEST(ServicesTest, WithNothingInstalledNoDialogIsOfferedAndNoneChooses)
{
    varek::DataChoosers& choosers = varek::GetChoosers();
    varek::ProgramDialogs& dialogs = varek::GetDialogs();
    for (DataChooser chooser : kEveryChooser) {
        // A scoped enum does not convert to int by itself, so the cast gives the failure message a
        // number to print.
        EXPECT_FALSE(choosers.Offers(chooser)) << static_cast<int>(chooser);
    }
    for (ProgramDialog dialog : kEveryDialog) {
        EXPECT_FALSE(dialogs.Offers(dialog)) << static_cast<int>(dialog);
    }
    varek::TemplateDocument doc;
    // The empty braces make a placement over no window. An empty optional says that nothing was
    // chosen, which differs from a chosen but empty name.
    EXPECT_EQ(choosers.ChooseRegister({}), std::nullopt);
    EXPECT_EQ(choosers.ChooseDatabase("Clients", {}), std::nullopt);
    EXPECT_EQ(choosers.ChooseDatabaseField("Clients", {}), std::nullopt);
    EXPECT_FALSE(choosers.ChooseRecord(varek::RecordChoiceRequest{}).has_value());
    EXPECT_FALSE(dialogs.RunWindowFontsDialog({}));
    EXPECT_FALSE(dialogs.RunSettingsDialog(doc, {}));
    EXPECT_FALSE(dialogs.RunFieldList(doc, {}));
    dialogs.RunHeaderFooterDialog(doc, {});
    dialogs.ApplyLargeDialogs(varek::DialogSize::Larger);
    // The library goes on deleting when no window of the template could object.
    varek::TemplateWindows& windows = varek::GetTemplateWindows();
    EXPECT_TRUE(windows.CloseTemplateWindow("/tmp/a.kvr"));
    // The second and third values are the new path and the new name.
    windows.TemplateMoved({"/tmp/a.kvr", "/tmp/b.kvr", "b"});
}

TEST(ServicesTest, WithNothingInstalledTheScreenIsNormalAndNothingOpens)
{
    const varek::ScreenFacts& screen = varek::GetScreen();
    EXPECT_EQ(screen.Scale(), 1.0f);
    // Ties the default to the scale function: 96 must map to 1.0.
    EXPECT_EQ(screen.Scale(), varek::ScreenScaleOf(96));
    // The expected metrics are computed rather than written as numbers, so the test keeps holding
    // when the dialog lengths are retuned.
    const varek::DialogMetrics normal = varek::ComputeDialogMetrics(1.0f, false);
    EXPECT_EQ(screen.Metrics().fontSize, normal.fontSize);
    EXPECT_EQ(screen.Metrics().lengths, normal.lengths);
    EXPECT_TRUE(screen.InstalledFontFaces().empty());
    EXPECT_FALSE(varek::GetDesktop().OpenFile("/tmp/export.doc"));
    EXPECT_FALSE(varek::GetDesktop().OpenAddress("https://example.org"));
    varek::GetProgress().Show(500);
}

// InstallService hands back the pointer it replaces, or nullptr if only the default was in place.
// Passing that result back in therefore restores the earlier state in both cases.
TEST(ServicesTest, InstallReturnsThePreviousAndNullptrPutsTheDefaultsBack)
{
    UserMessages& defaults = GetMessages();
    // The service is installed by address and lives on this test's stack, so it has to be taken
    // out again before the test returns, or later calls would reach a dead object.
    UserMessages mine;
    EXPECT_EQ(InstallService(&mine), nullptr);
    EXPECT_EQ(&GetMessages(), &mine);
    // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
    EXPECT_EQ(InstallService<UserMessages>(nullptr), &mine);
    EXPECT_EQ(&GetMessages(), &defaults);

    varek::DesktopLauncher& defaultDesktop = varek::GetDesktop();
    varek::DesktopLauncher desktop;
    EXPECT_EQ(InstallService(&desktop), nullptr);
    EXPECT_EQ(&varek::GetDesktop(), &desktop);
    EXPECT_EQ(InstallService<varek::DesktopLauncher>(nullptr), &desktop);
    EXPECT_EQ(&varek::GetDesktop(), &defaultDesktop);
}

// One FakeServices object stands in for several services at once. Its scope must restore the
// previous object for each of them, so leaving the inner scope has to bring back the outer fake
// and not the defaults.
TEST(ServicesTest, NestedScopesPutBackWhatWasInstalledBefore)
{
    UserMessages& defaults = GetMessages();
    varek::ScreenFacts& defaultScreen = varek::GetScreen();
    {
        FakeServices outer;
        EXPECT_EQ(&GetMessages(), &outer);
        EXPECT_EQ(&varek::GetScreen(), &outer);
        {
            FakeServices inner;
            EXPECT_EQ(&GetMessages(), &inner);
            EXPECT_EQ(&varek::GetScreen(), &inner);
            varek::ShowMessage("inner");
        }
        EXPECT_EQ(&GetMessages(), &outer);
        EXPECT_EQ(&varek::GetScreen(), &outer);
        varek::ShowMessage("outer");
        // The message shown in the inner scope went to the inner fake alone.
        EXPECT_EQ(outer.messages, std::vector<wxString>{"outer"});
    }
    EXPECT_EQ(&GetMessages(), &defaults);
    EXPECT_EQ(&varek::GetScreen(), &defaultScreen);
}

// Follows one message path through three layers: a recording sink, the services installed over it,
// and a second sink set over those. The most recently set layer takes the messages, and the scopes
// unwind in reverse order.
TEST(ServicesTest, MessagesReachTheInstalledServicesAndTheSinkBeforeComesBack)
{
    // Must be created before the services, since the test expects it to be back in charge once
    // they are gone.
    varek::RecordingMessageSink before;
    {
        FakeServices services;
        // Queued for the question below, which would otherwise get the fake's own fallback answer.
        services.answers = {Answer::No};
        varek::ShowMessage("The template could not be copied.", MessageKind::Error);
        EXPECT_EQ(varek::AskQuestion("Delete it?"), Answer::No);
        EXPECT_EQ(services.messages, std::vector<wxString>{"The template could not be copied."});
        EXPECT_EQ(services.messageKinds, std::vector<MessageKind>{MessageKind::Error});
        EXPECT_EQ(services.questions, std::vector<wxString>{"Delete it?"});
        {
            // A sink of its own, set over the services, takes the messages while it lives.
            varek::RecordingMessageSink own;
            varek::ShowMessage("to the sink");
            EXPECT_EQ(own.messages, std::vector<wxString>{"to the sink"});
        }
        varek::ShowMessage("to the services");
        // Two, not three: the first message and this last one arrived here, while "to the sink"
        // went to the inner recorder.
        EXPECT_EQ(services.messages.size(), 2u);
        EXPECT_TRUE(before.messages.empty());
    }
    varek::ShowMessage("after");
    EXPECT_EQ(before.messages, std::vector<wxString>{"after"});
}

// A placement carries a window without exposing its type. Only the access class for the type it
// was made with gets the pointer back; another one gets nullptr instead of a wrongly cast pointer.
TEST(ServicesTest, APlacementOpensOnlyAsTheWindowItWasMadeOver)
{
    ServicesWindow window{7};
    const WindowPlacement over = ServicesWindowAccess::PlaceOver(&window);
    EXPECT_TRUE(over);
    EXPECT_EQ(ServicesWindowAccess::WindowOf(over), &window);
    EXPECT_EQ(ServicesOtherWindowAccess::WindowOf(over), nullptr);

    EXPECT_FALSE(WindowPlacement());
    // Placing over a null window gives the same value as a default placement, so code may pass on
    // a missing window without a special case.
    EXPECT_EQ(ServicesWindowAccess::PlaceOver(nullptr), WindowPlacement());
    EXPECT_EQ(ServicesWindowAccess::WindowOf(WindowPlacement()), nullptr);
    EXPECT_EQ(over, ServicesWindowAccess::PlaceOver(&window));
    ServicesWindow another;
    EXPECT_NE(over, ServicesWindowAccess::PlaceOver(&another));
}

// The fake offers a dialog once the test has set a handler for it. Calls are recorded with or
// without a handler, and one without a handler reports that nothing was chosen.
TEST(ServicesTest, TheFakeRecordsTheDialogsAskedAndAnswersFromTheTest)
{
    FakeServices services;
    ServicesWindow window;
    const WindowPlacement over = ServicesWindowAccess::PlaceOver(&window);
    varek::TemplateDocument doc;

    EXPECT_FALSE(services.Offers(DataChooser::Register));
    // Asked before a handler exists, yet it still becomes the first recorded dialog.
    EXPECT_EQ(varek::GetChoosers().ChooseRegister(over), std::nullopt);
    services.chooseRegister = [](WindowPlacement) { return wxString("Contracts"); };
    // Builds its answer from the table it receives, so "Clients.Name" proves that the table name
    // reached the handler.
    services.chooseDatabaseField = [](const wxString& table, WindowPlacement) {
        return table + ".Name";
    };
    services.runSettings = [](varek::TemplateDocument&, WindowPlacement) { return true; };
    EXPECT_TRUE(services.Offers(DataChooser::Register));
    EXPECT_TRUE(services.Offers(DataChooser::DatabaseField));
    EXPECT_TRUE(services.Offers(ProgramDialog::Settings));
    EXPECT_FALSE(services.Offers(ProgramDialog::WindowFonts));

    EXPECT_EQ(varek::GetChoosers().ChooseRegister(over), wxString("Contracts"));
    EXPECT_EQ(varek::GetChoosers().ChooseDatabaseField("Clients", {}), wxString("Clients.Name"));
    EXPECT_TRUE(varek::GetDialogs().RunSettingsDialog(doc, over));
    EXPECT_FALSE(varek::GetDialogs().RunWindowFontsDialog(over));
    varek::GetDialogs().ApplyLargeDialogs(varek::DialogSize::Normal);

    struct Asked {
        // The variant keeps the two enums apart, so a chooser cannot match a program dialog that
        // happens to have the same number.
        std::variant<DataChooser, ProgramDialog> dialog;
        wxString table;
        // True stands for the address of the test's window and false for no window; ofDocument
        // works the same way for the document.
        bool overWindow;
        bool ofDocument;
    };
    // Rows follow the order of the calls. Register appears twice, once without and once with its
    // handler, and the Offers queries leave no row.
    const Asked expected[] = {
        {DataChooser::Register, "", true, false},
        {DataChooser::Register, "", true, false},
        {DataChooser::DatabaseField, "Clients", false, false},
        {ProgramDialog::Settings, "", true, true},
        {ProgramDialog::WindowFonts, "", true, false},
        {ProgramDialog::LargeDialogs, "", false, false},
    };
    // An assert rather than an expect, because the loop indexes the recorded dialogs by the
    // expected count.
    ASSERT_EQ(services.dialogs.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const varek::testing::AskedDialog& asked = services.dialogs[i];
        EXPECT_EQ(asked.dialog, expected[i].dialog) << i;
        EXPECT_EQ(asked.table, expected[i].table) << i;
        EXPECT_EQ(ServicesWindowAccess::WindowOf(asked.over),
                  expected[i].overWindow ? &window : nullptr)
            << i;
        EXPECT_EQ(asked.doc, expected[i].ofDocument ? &doc : nullptr) << i;
    }
    // The last call was ApplyLargeDialogs with DialogSize::Normal, whose size is recorded as the
    // number 1.
    EXPECT_EQ(services.dialogs.back().value, 1);
}

TEST(ServicesTest, TheFakeRecordsTheApplicationAndDesktopCalls)
{
    FakeServices services;
    services.viewMode = varek::ViewMode::Edit;
    // With nothing installed, closing a template window reports true, so the false checked below
    // shows that the fake's flag is obeyed.
    services.templateWindowsClose = false;
    services.desktopOpens = false;
    varek::ApplicationHost& application = varek::GetApplication();

    EXPECT_EQ(varek::GetViewFrame().GetSelectedViewMode(), varek::ViewMode::Edit);
    application.CancelClose();
    application.AddToRecentFiles("/tmp/a.kvr");
    varek::GetProgress().Show(10);
    // Shown twice to prove that the fake keeps the whole sequence and not just the latest value.
    varek::GetProgress().Show(1000);
    EXPECT_FALSE(varek::GetTemplateWindows().CloseTemplateWindow("/tmp/a.kvr"));
    varek::GetTemplateWindows().TemplateMoved({"/tmp/a.kvr", "/tmp/lib/a.kvr", "a"});
    EXPECT_FALSE(varek::GetDesktop().OpenFile("/tmp/export.doc"));

    EXPECT_EQ(services.cancelledCloses, 1);
    EXPECT_EQ(services.recentFiles, std::vector<wxString>{"/tmp/a.kvr"});
    // The extra parentheses stop the macro from splitting the braced list at its comma.
    EXPECT_EQ(services.progress, (std::vector<int>{10, 1000}));
    EXPECT_EQ(services.closedTemplates, std::vector<wxString>{"/tmp/a.kvr"});
    ASSERT_EQ(services.movedTemplates.size(), 1u);
    EXPECT_EQ(services.movedTemplates[0].newPath, "/tmp/lib/a.kvr");
    EXPECT_EQ(services.movedTemplates[0].newName, "a");
    EXPECT_EQ(services.openedPaths, std::vector<wxString>{"/tmp/export.doc"});
}

TEST(ServicesTest, TheMessageSinkAdapterForwardsToTheServicesInstalledAtTheCall)
{
    FakeServices services;
    // Takes no services when it is built; it looks them up when asked, which is how the question
    // ends up in the fake. No answer was queued, so the fake falls back to Yes for a Yes/No
    // question.
    varek::ServicesMessageSink sink;
    EXPECT_EQ(sink.Ask("Go on?", QuestionButtons::YesNo), Answer::Yes);
    EXPECT_EQ(services.questions, std::vector<wxString>{"Go on?"});
}

TEST(ServicesTest, ServicesThatLeaveMessagesAloneHandThemToTheSinkSetBefore)
{
    // What the default members do once installed: the sink the services were installed over
    // (a test's recorder) gets the messages and answers the questions.
    varek::RecordingMessageSink before;
    // Only one answer is queued, so the first question gets Ok and the second has to use the
    // recorder's fallback.
    before.answers = {Answer::Ok};
    {
        // Installs a plain UserMessages with nothing overridden, so its default members do the
        // forwarding.
        varek::ScopedServices<UserMessages> services;
        varek::ShowMessage("The table was not found.", MessageKind::Error);
        EXPECT_EQ(varek::AskQuestion("Replace it?", QuestionButtons::ReplaceCancel), Answer::Ok);
        // The queue is used up, so the recorder gives its fallback Yes. With no sink at all the
        // same question would be answered No, which shows that the recorder replied.
        EXPECT_EQ(GetMessages().Ask("Go on?", QuestionButtons::YesNo), Answer::Yes);
    }
    EXPECT_EQ(before.messages, std::vector<wxString>{"The table was not found."});
    // Both ways of asking, the free function and the service's own method, end in the same
    // recorder, in call order.
    EXPECT_EQ(before.questions, (std::vector<wxString>{"Replace it?", "Go on?"}));
}

} // namespace

#include "core/services.h"

#include <iterator>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/services_adapters.h"
#include "core/template_document.h"
#include "platform/messages.h"
#include "tests/support/fake_services.h"
#include "tests/support/stderr_capture.h"

using varek::Answer;
using varek::GetServices;
using varek::InstallServices;
using varek::MessageKind;
using varek::QuestionButtons;
using varek::ServiceDialog;
using varek::Services;
using varek::WindowPlacement;
using varek::testing::FakeServices;

namespace {

// Stand-ins for the window classes of a window layer.
struct ServicesWindow {
    int id = 0;
};
struct ServicesOtherWindow {
    int id = 0;
};
using ServicesWindowAccess = varek::WindowPlacementAccess<ServicesWindow>;
using ServicesOtherWindowAccess = varek::WindowPlacementAccess<ServicesOtherWindow>;

constexpr ServiceDialog kEveryServiceDialog[] = {
    ServiceDialog::Register,     ServiceDialog::Database,    ServiceDialog::DatabaseField,
    ServiceDialog::HeaderFooter, ServiceDialog::WindowFonts, ServiceDialog::Settings,
    ServiceDialog::LargeDialogs, ServiceDialog::Record,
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
        varek::testing::StderrCapture capture;
        EXPECT_EQ(GetServices().Ask("Save the changes?", c.buttons), c.expected);
        EXPECT_EQ(varek::AskQuestion("Replace it?", c.buttons), c.expected);
        GetServices().Message("The table was not found.", MessageKind::Error);
        EXPECT_EQ(capture.Stop(), "Save the changes?\nReplace it?\nThe table was not found.\n");
    }
}

TEST(ServicesTest, WithNothingInstalledTheApplicationDefaultsHold)
{
    Services& services = GetServices();
    varek::TemplateDocument doc;

    EXPECT_EQ(services.CurrentRibbonTab(), 0);
    EXPECT_FALSE(services.IsAutosaveOn());
    EXPECT_TRUE(services.PageCssBlock(doc).empty());
    services.CancelClose();
    services.AddToRecentFiles("/tmp/a.kvr");
    services.StyleGalleryChanged("/tmp/stylesgallery.dat");
}

TEST(ServicesTest, WithNothingInstalledNoDialogIsOfferedAndNoneChooses)
{
    Services& services = GetServices();
    for (ServiceDialog dialog : kEveryServiceDialog) {
        EXPECT_FALSE(services.Offers(dialog)) << static_cast<int>(dialog);
    }
    varek::TemplateDocument doc;
    EXPECT_EQ(services.ChooseRegister({}), std::nullopt);
    EXPECT_EQ(services.ChooseDatabase("Clients", {}), std::nullopt);
    EXPECT_EQ(services.ChooseDatabaseField("Clients", {}), std::nullopt);
    EXPECT_FALSE(services.ChooseRecord(varek::RecordChoiceRequest{}).has_value());
    EXPECT_FALSE(services.RunWindowFontsDialog({}));
    EXPECT_FALSE(services.RunSettingsDialog(doc, {}));
    services.RunHeaderFooterDialog(doc, {});
    services.ApplyLargeDialogs(0);
    // The library goes on deleting when no window of the template could object.
    EXPECT_TRUE(services.CloseTemplateWindow("/tmp/a.kvr"));
    services.TemplateMoved("/tmp/a.kvr", "/tmp/b.kvr", "b");
}

TEST(ServicesTest, WithNothingInstalledTheScreenIsNormalAndNothingOpens)
{
    Services& services = GetServices();
    EXPECT_EQ(services.ScreenScale(), 1.0f);
    EXPECT_EQ(services.ScreenScale(), varek::ScreenScaleOf(96));
    const varek::DialogMetrics normal = varek::ComputeDialogMetrics(1.0f, false);
    EXPECT_EQ(services.Metrics().fontSize, normal.fontSize);
    EXPECT_EQ(services.Metrics().lengths, normal.lengths);
    EXPECT_TRUE(services.InstalledFontFaces().empty());
    EXPECT_FALSE(services.OpenWithDesktop("/tmp/export.doc"));
    EXPECT_FALSE(services.OpenInBrowser("https://example.org"));
    services.ShowProgress(500);
}

TEST(ServicesTest, InstallReturnsThePreviousAndNullptrPutsTheDefaultsBack)
{
    Services& defaults = GetServices();
    Services mine;
    EXPECT_EQ(InstallServices(&mine), nullptr);
    EXPECT_EQ(&GetServices(), &mine);
    EXPECT_EQ(InstallServices(nullptr), &mine);
    EXPECT_EQ(&GetServices(), &defaults);
}

TEST(ServicesTest, NestedScopesPutBackWhatWasInstalledBefore)
{
    Services& defaults = GetServices();
    {
        FakeServices outer;
        EXPECT_EQ(&GetServices(), &outer);
        {
            FakeServices inner;
            EXPECT_EQ(&GetServices(), &inner);
            varek::ShowMessage("inner");
        }
        EXPECT_EQ(&GetServices(), &outer);
        varek::ShowMessage("outer");
        EXPECT_EQ(outer.messages, std::vector<wxString>{"outer"});
    }
    EXPECT_EQ(&GetServices(), &defaults);
}

TEST(ServicesTest, MessagesReachTheInstalledServicesAndTheSinkBeforeComesBack)
{
    varek::RecordingMessageSink before;
    {
        FakeServices services;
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
        EXPECT_EQ(services.messages.size(), 2u);
        EXPECT_TRUE(before.messages.empty());
    }
    varek::ShowMessage("after");
    EXPECT_EQ(before.messages, std::vector<wxString>{"after"});
}

TEST(ServicesTest, APlacementOpensOnlyAsTheWindowItWasMadeOver)
{
    ServicesWindow window{7};
    const WindowPlacement over = ServicesWindowAccess::PlaceOver(&window);
    EXPECT_TRUE(over);
    EXPECT_EQ(ServicesWindowAccess::WindowOf(over), &window);
    EXPECT_EQ(ServicesOtherWindowAccess::WindowOf(over), nullptr);

    EXPECT_FALSE(WindowPlacement());
    EXPECT_EQ(ServicesWindowAccess::PlaceOver(nullptr), WindowPlacement());
    EXPECT_EQ(ServicesWindowAccess::WindowOf(WindowPlacement()), nullptr);
    EXPECT_EQ(over, ServicesWindowAccess::PlaceOver(&window));
    ServicesWindow another;
    EXPECT_NE(over, ServicesWindowAccess::PlaceOver(&another));
}

TEST(ServicesTest, TheFakeRecordsTheDialogsAskedAndAnswersFromTheTest)
{
    FakeServices services;
    ServicesWindow window;
    const WindowPlacement over = ServicesWindowAccess::PlaceOver(&window);
    varek::TemplateDocument doc;

    EXPECT_FALSE(services.Offers(ServiceDialog::Register));
    EXPECT_EQ(GetServices().ChooseRegister(over), std::nullopt);
    services.chooseRegister = [](WindowPlacement) { return wxString("Contracts"); };
    services.chooseDatabaseField = [](const wxString& table, WindowPlacement) {
        return table + ".Name";
    };
    services.runSettings = [](varek::TemplateDocument&, WindowPlacement) { return true; };
    EXPECT_TRUE(services.Offers(ServiceDialog::Register));
    EXPECT_TRUE(services.Offers(ServiceDialog::DatabaseField));
    EXPECT_TRUE(services.Offers(ServiceDialog::Settings));
    EXPECT_FALSE(services.Offers(ServiceDialog::WindowFonts));

    EXPECT_EQ(GetServices().ChooseRegister(over), wxString("Contracts"));
    EXPECT_EQ(GetServices().ChooseDatabaseField("Clients", {}), wxString("Clients.Name"));
    EXPECT_TRUE(GetServices().RunSettingsDialog(doc, over));
    EXPECT_FALSE(GetServices().RunWindowFontsDialog(over));
    GetServices().ApplyLargeDialogs(1);

    struct Asked {
        ServiceDialog dialog;
        wxString table;
        bool overWindow;
        bool ofDocument;
    };
    const Asked expected[] = {
        {ServiceDialog::Register, "", true, false},
        {ServiceDialog::Register, "", true, false},
        {ServiceDialog::DatabaseField, "Clients", false, false},
        {ServiceDialog::Settings, "", true, true},
        {ServiceDialog::WindowFonts, "", true, false},
        {ServiceDialog::LargeDialogs, "", false, false},
    };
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
    EXPECT_EQ(services.dialogs.back().value, 1);
}

TEST(ServicesTest, TheFakeRecordsTheApplicationAndDesktopCalls)
{
    FakeServices services;
    services.ribbonTab = 2;
    services.templateWindowsClose = false;
    services.desktopOpens = false;
    Services& installed = GetServices();

    EXPECT_EQ(installed.CurrentRibbonTab(), 2);
    installed.CancelClose();
    installed.AddToRecentFiles("/tmp/a.kvr");
    installed.ShowProgress(10);
    installed.ShowProgress(1000);
    EXPECT_FALSE(installed.CloseTemplateWindow("/tmp/a.kvr"));
    installed.TemplateMoved("/tmp/a.kvr", "/tmp/lib/a.kvr", "a");
    EXPECT_FALSE(installed.OpenWithDesktop("/tmp/export.doc"));

    EXPECT_EQ(services.cancelledCloses, 1);
    EXPECT_EQ(services.recentFiles, std::vector<wxString>{"/tmp/a.kvr"});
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
    varek::ServicesMessageSink sink;
    EXPECT_EQ(sink.Ask("Go on?", QuestionButtons::YesNo), Answer::Yes);
    EXPECT_EQ(services.questions, std::vector<wxString>{"Go on?"});
}

TEST(ServicesTest, ServicesThatLeaveMessagesAloneHandThemToTheSinkSetBefore)
{
    // What the default members do once installed: the sink the services were installed over
    // (a test's recorder) gets the messages and answers the questions.
    varek::RecordingMessageSink before;
    before.answers = {Answer::Ok};
    {
        varek::ScopedServices<Services> services;
        varek::ShowMessage("The table was not found.", MessageKind::Error);
        EXPECT_EQ(varek::AskQuestion("Replace it?", QuestionButtons::ReplaceCancel), Answer::Ok);
        EXPECT_EQ(GetServices().Ask("Go on?", QuestionButtons::YesNo), Answer::Yes);
    }
    EXPECT_EQ(before.messages, std::vector<wxString>{"The table was not found."});
    EXPECT_EQ(before.questions, (std::vector<wxString>{"Replace it?", "Go on?"}));
}

} // namespace

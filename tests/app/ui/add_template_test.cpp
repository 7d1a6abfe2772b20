// Templates → Add Template with a Word document, as a user meets it in the running program: the
// file chooser, the converter's message box over the program's windows, the library after it.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include "app/command_ids.h"
#include "app/ui/main_frame.h"
#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "databases/ui/template_library_dialog.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/converter/docx_builder.h"
#include "tests/support/frame_extents.h"
#include "tests/support/screen_image.h"

namespace varek {
namespace {

using testing::PumpUntil;

// The shown modal dialog of type T, or null.
template <class T> T* ModalOfType()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<T*>(window); dialog && dialog->IsModal()) {
            return dialog;
        }
    }
    return nullptr;
}

// The file chooser while it is shown modal: the toolkit's own chooser is no top-level window
// of the program's list, and is found as it opens.
class ChooserHook : public wxModalDialogHook {
public:
    ChooserHook() { Register(); }
    ~ChooserHook() override { Unregister(); }
    ChooserHook(const ChooserHook&) = delete;
    ChooserHook& operator=(const ChooserHook&) = delete;

    wxFileDialog* chooser = nullptr;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* file = dynamic_cast<wxFileDialog*>(dialog)) {
            chooser = file;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        if (dialog == chooser) {
            chooser = nullptr;
        }
    }
};

// The share of the pixels of `now` that differ from `before` (the same rectangle of the
// screen), those inside `hidden` (screen coordinates, `origin` being the images' corner) left
// out.
double ChangedShare(const wxImage& before, const wxImage& now, const wxPoint& origin,
                    const wxRect& hidden)
{
    if (!before.IsOk() || !now.IsOk() || before.GetSize() != now.GetSize()) {
        return 1.0;
    }
    long changed = 0;
    long counted = 0;
    for (int y = 0; y < now.GetHeight(); ++y) {
        for (int x = 0; x < now.GetWidth(); ++x) {
            if (hidden.Contains(origin + wxPoint(x, y))) {
                continue;
            }
            ++counted;
            const int difference = std::abs(now.GetRed(x, y) - before.GetRed(x, y)) +
                                   std::abs(now.GetGreen(x, y) - before.GetGreen(x, y)) +
                                   std::abs(now.GetBlue(x, y) - before.GetBlue(x, y));
            changed += difference > 60 ? 1 : 0;
        }
    }
    return counted == 0 ? 0.0 : static_cast<double>(changed) / static_cast<double>(counted);
}

// Closes the child program's box titled `title` (empty: whatever its title) when a test has
// not within `seconds`: a program that stops running its events while it waits, or a box the
// test does not know, would otherwise be waited on for ever.
class BoxWatchdog {
public:
    BoxWatchdog(const wxString& title, int seconds)
        : thread([this, title, seconds] {
              std::unique_lock<std::mutex> lock(mutex);
              const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
              while (!stop) {
                  if (ended.wait_until(lock, end) == std::cv_status::timeout) {
                      fired = testing::CloseOtherProgramsWindow(title) || fired;
                      if (std::chrono::steady_clock::now() > end + std::chrono::seconds(30)) {
                          return;
                      }
                      ended.wait_for(lock, std::chrono::milliseconds(500));
                  }
              }
          })
    {
    }
    ~BoxWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        ended.notify_all();
        thread.join();
    }
    BoxWatchdog(const BoxWatchdog&) = delete;
    BoxWatchdog& operator=(const BoxWatchdog&) = delete;

    bool Fired()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return fired;
    }

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool stop = false;
    bool fired = false;
    std::thread thread;
};

class AddTemplateTest : public testing::StartedProgramTest {
protected:
    void Press(int command)
    {
        wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, WindowIdOfCommand(command));
        event.SetEventObject(g_MainFrame->GetRibbon());
        g_MainFrame->GetRibbon()->GetEventHandler()->ProcessEvent(event);
    }
};

// The chooser opens on the Word documents; the converter's box carries the program's name
// while the library under it goes on drawing itself; the library keeps its name once the
// converted template is in it.
TEST_F(AddTemplateTest, AWordDocumentIsImportedAsByOneProgram)
{
    ASSERT_TRUE(testing::PumpUntilSettled());
    // A document in a folder of its own, with a picture the converter tells it left out: a
    // box comes up before the template is added.
    const std::filesystem::path folder = user.home.Home() / "In";
    std::filesystem::create_directories(folder);
    const wxString document = testing::TempHome::Text(folder / "Offer.docx");
    const std::string picture =
        "<w:r><w:drawing><pic:pic "
        "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"/>"
        "</w:drawing></w:r>";
    ASSERT_TRUE(testing::WriteDocx(document, testing::Paragraph({"Our offer"}) + "<w:p>" + picture +
                                                 "</w:p>" +
                                                 testing::Paragraph({"Valid for a month"})));

    enum class Stage { Library, Chooser, Box, Added, Done };
    Stage stage = Stage::Library;
    TemplateLibraryDialog* library = nullptr;
    wxImage libraryBefore;
    wxRect libraryRect;
    wxString titleBefore;
    wxString chooserWildcard;
    int chooserFilter = -1;
    double coveredByChooser = 0.0;
    wxRect box;
    double undrawnUnderBox = 1.0;
    wxString titleAfter;
    wxString selectedAfter;
    wxStopWatch waiting;
    BoxWatchdog watchdog(wxString(), 90);
    ChooserHook chooserHook;

    wxStopWatch overall;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (stage != Stage::Done && overall.Time() > 150000) {
            // A stage that never comes: the dialogs are closed so that the test ends.
            timer.Stop();
            for (wxWindow* window : wxTopLevelWindows) {
                if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                    dialog->EndModal(wxID_CANCEL);
                }
            }
            return;
        }
        switch (stage) {
        case Stage::Library:
            library = ModalOfType<TemplateLibraryDialog>();
            if (library == nullptr || !library->IsShownOnScreen()) {
                return;
            }
            {
                // Taken once the library is drawn: its labels' ink shows, and it no longer
                // changes between two looks.
                libraryRect = library->GetScreenRect();
                const wxImage shot = testing::ScreenImage(libraryRect);
                const bool settled =
                    libraryBefore.IsOk() &&
                    ChangedShare(libraryBefore, shot, libraryRect.GetPosition(), wxRect()) == 0.0 &&
                    testing::CountDarkPixels(shot, wxRect(shot.GetSize())) > 200;
                libraryBefore = shot;
                if (!settled) {
                    return;
                }
            }
            timer.Stop();
            titleBefore = library->GetTitle();
            {
                // The program's own chooser is shown; whatever is chosen in it, the document
                // is what it hands back.
                auto chooser = library->askTemplateFile;
                library->askTemplateFile = [chooser, document](const wxString& start) {
                    chooser(start);
                    return document;
                };
            }
            stage = Stage::Chooser;
            waiting.Start();
            library->CallAfter([&] { library->OnBnClickedAddTemplate(); });
            timer.Start(50);
            return;
        case Stage::Chooser: {
            wxFileDialog* chooser = chooserHook.chooser;
            if (chooser == nullptr || !chooser->IsShownOnScreen()) {
                return;
            }
            chooserWildcard = chooser->GetWildcard();
            chooserFilter = chooser->GetFilterIndex();
            // Closed once it is drawn over the library: the library's place on the screen
            // shows something else.
            coveredByChooser = ChangedShare(libraryBefore, testing::ScreenImage(libraryRect),
                                            libraryRect.GetPosition(), wxRect());
            if (coveredByChooser < 0.01 && waiting.Time() < 20000) {
                return;
            }
            if (const char* shots = std::getenv("VAREK_ADD_TEMPLATE_SCREENSHOTS")) {
                wxImage::AddHandler(new wxPNGHandler);
                testing::ScreenImage(wxRect(wxPoint(0, 0), wxGetDisplaySize()))
                    .SaveFile(wxString(shots) + "/chooser.png", wxBITMAP_TYPE_PNG);
            }
            chooser->EndModal(wxID_CANCEL);
            stage = Stage::Box;
            waiting.Start();
            return;
        }
        case Stage::Box:
            box = testing::OtherProgramsWindow("Varekdocs");
            if (box.IsEmpty()) {
                return;
            }
            // The library has drawn itself again where the chooser stood.
            undrawnUnderBox = ChangedShare(libraryBefore, testing::ScreenImage(libraryRect),
                                           libraryRect.GetPosition(), box);
            if (undrawnUnderBox > 0.02 && waiting.Time() < 20000) {
                return;
            }
            if (const char* shots = std::getenv("VAREK_ADD_TEMPLATE_SCREENSHOTS")) {
                testing::ScreenImage(wxRect(wxPoint(0, 0), wxGetDisplaySize()))
                    .SaveFile(wxString(shots) + "/box.png", wxBITMAP_TYPE_PNG);
            }
            testing::CloseOtherProgramsWindow("Varekdocs");
            stage = Stage::Added;
            return;
        case Stage::Added: {
            wxTreeCtrl& tree = *library->GetTree();
            const wxTreeItemId selected = tree.GetSelection();
            if (!selected.IsOk() || tree.GetItemText(selected) != "Offer") {
                return;
            }
            selectedAfter = tree.GetItemText(selected);
            titleAfter = library->GetTitle();
            stage = Stage::Done;
            library->EndModal(wxID_CANCEL);
            return;
        }
        case Stage::Done:
            return;
        }
    });
    timer.Start(50);
    Press(kCmdTemplates);
    timer.Stop();

    EXPECT_TRUE(stage == Stage::Done) << "stopped at stage " << static_cast<int>(stage);
    EXPECT_FALSE(watchdog.Fired()) << "the box stayed up: the program could not close it";
    EXPECT_TRUE(chooserWildcard.StartsWith("Word documents (*.docx, *.dotx)|*.docx;*.dotx|"))
        << chooserWildcard;
    EXPECT_EQ(chooserFilter, 0);
    EXPECT_GE(coveredByChooser, 0.01) << "the chooser never stood over the library";
    EXPECT_FALSE(box.IsEmpty()) << "no box titled Varekdocs came from the converter";
    EXPECT_LE(undrawnUnderBox, 0.02) << "the library was not drawn while the box was up";
    EXPECT_EQ(titleBefore, "Template Library");
    // The caption names the chosen template's folder, here the document's own.
    EXPECT_EQ(titleAfter, "Template Library - In");
    EXPECT_EQ(selectedAfter, "Offer");
    EXPECT_TRUE(std::filesystem::exists(folder / "Offer.kvr"));
}

// A template already beside the document, edited by the user since, stays byte for byte when
// the user keeps it; once the user says Replace the converter replaces it, without a box of its
// own, and the library shows the new template.
TEST_F(AddTemplateTest, AnExistingTemplateIsReplacedOnlyAfterTheUserSaidSo)
{
    ASSERT_TRUE(testing::PumpUntilSettled());
    const std::filesystem::path folder = user.home.Home() / "In";
    std::filesystem::create_directories(folder);
    const wxString document = testing::TempHome::Text(folder / "Offer.docx");
    const wxString kvr = testing::TempHome::Text(folder / "Offer.kvr");
    ASSERT_TRUE(testing::WriteDocx(document, testing::Paragraph({"Our new offer"})));
    const std::string edited = "the user's own edits";
    const auto fileText = [&kvr] {
        std::ifstream in(kvr.utf8_string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
        SCOPED_TRACE(answer == Answer::Ok ? "replace" : "keep");
        std::ofstream(kvr.utf8_string(), std::ios::binary) << edited;
        messages.questions.clear();
        messages.messages.clear();
        messages.answers = {answer};
        BoxWatchdog watchdog(wxString(), 30);
        wxString selected;
        bool ran = false;
        testing::WhenModal<TemplateLibraryDialog> library([&](TemplateLibraryDialog& dialog) {
            dialog.askTemplateFile = [&document](const wxString&) { return document; };
            dialog.CallAfter([&] {
                dialog.OnBnClickedAddTemplate();
                const wxTreeItemId item = dialog.GetTree()->GetSelection();
                selected = item.IsOk() ? dialog.GetTree()->GetItemText(item) : wxString();
                ran = true;
                dialog.EndModal(wxID_CANCEL);
            });
        });
        Press(kCmdTemplates);
        ASSERT_TRUE(library.done);
        ASSERT_TRUE(ran);
        ASSERT_EQ(messages.questions.size(), 1u);
        EXPECT_TRUE(messages.questions[0].Contains("The template " + kvr + " exists already"))
            << messages.questions[0];
        // Nothing told: neither the library's failure nor the converter's own box.
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        EXPECT_FALSE(watchdog.Fired()) << "the converter showed a box";
        if (answer == Answer::Cancel) {
            EXPECT_EQ(fileText(), edited);
            continue;
        }
        EXPECT_EQ(selected, "Offer");
        auto body = std::make_unique<TemplateContent>();
        ASSERT_EQ(LoadTemplateFile(kvr, *body), TemplateFileResult::Loaded);
        const TemplateGroup& group = *body->templateText.GetAt(1)->GetAt(0);
        wxString text = ParagraphView(group.format).Text();
        for (const auto& item : group.items) {
            text += ParagraphView(*item).Text();
        }
        EXPECT_EQ(text, "Our new offer");
    }
}

} // namespace
} // namespace varek

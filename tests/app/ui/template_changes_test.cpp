// Tests that every change of a template reaches the Edit page or its outdated bar, and the
// preview of an edited page.
#include <gtest/gtest.h>

#include "tests/app/ui/template_changes_fixture.h"
#include "tests/support/utf8.h"

namespace varek {
namespace {

// Print Preview in Edit mode lays out the page as edited, not the template rendered again.
TEST_F(TemplateChangesTest, PrintPreviewInEditModeShowsTheEditedPage)
{
    DocumentWindow* child = Open("Preview.kvr", 3, 2);
    ASSERT_NE(child, nullptr);
    TypeAtEnd(child->GetView(), "Typed before the preview.");
    child->GetView().OnPrintPreview();
    PrintPreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return preview->GetPageTotal() > 0; }));
    const wxString shown = preview->RunPageScript("document.body.innerText");
    EXPECT_TRUE(shown.Contains("Typed before the preview.")) << shown;
    EXPECT_TRUE(shown.Contains("The tenent pays the rent.")) << shown;
    preview->Destroy();
}

// The very first key typed in Edit mode is an edit like any other: leaving Edit through the
// Home tab takes it into the template, which is then marked and still offers Save.
TEST_F(TemplateChangesTest, TheFirstKeyTypedInEditModeMarksTheTemplate)
{
    DocumentWindow* child = Open("First.kvr", 3, 2);
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    g_MainFrame->Raise();
    testing::ClickIntoPage(view);
    wxUIActionSimulator input;
    input.Char('q');
    ASSERT_TRUE(PumpUntil([&] { return view.IsPageDirty(); }, 10)) << "the key made no edit";
    wxString typed;
    ASSERT_TRUE(view.RunScript("document.querySelector('div').innerText.trim()", &typed));
    ASSERT_NE(typed, "The tenent pays the rent.");
    g_MainFrame->SelectRibbonTab(0);
    EXPECT_EQ(child->GetDocument().modified, 1);
    EXPECT_TRUE(
        TemplateTextView(child->GetDocument().body.templateText).EditedPage().Contains(typed))
        << typed;
    g_MainFrame->UpdateCommandStates();
    EXPECT_TRUE(g_MainFrame->IsCommandEnabled(kCmdStoreInRegister));
}

// A command run on the Edit page after text was typed on it. `asks`: it may drop the typed text
// and asks first (the test answers No: keep it). Without `run`, the change of kChanges of the
// same name.
struct RebuildCase {
    const char* name;
    bool asks;
    std::function<void(EditingView& view)> run;
};

const RebuildCase kRebuilds[] = {
    {"Interview", true, nullptr},
    {"PageSetup", false, nullptr},
    {"ChangeStyle", false, nullptr},
    {"Spelling", false, nullptr},
    {"HeaderAndFooter", false,
     [](EditingView&) {
         WhenModal<PageSetupDialog> setup([](PageSetupDialog& dialog) {
             WhenModal<HeaderFooterDialog> headers(TypeHeader);
             testing::Click(dialog, PageSetupDialog::kIdHeaderFooter);
             EXPECT_TRUE(headers.done);
             testing::Click(dialog, wxID_OK);
         });
         g_MainFrame->RunCommand(kCmdPageSetup);
         EXPECT_TRUE(setup.done);
     }},
    {"OpenDialogAtStartup", false, [](EditingView& view) { view.RunCommand(kCmdRunDialog); }},
    {"ApplicationLook", false, [](EditingView&) { g_MainFrame->RunCommand(kCmdLookBlack); }},
    {"Reset", true, [](EditingView& view) { view.RunCommand(kCmdReset); }},
};

// Text typed through the keyboard on the Edit page outlives every command that builds the page
// again: the page built again shows it (or the command asks first, and No keeps it), and
// leaving the Edit tab takes it into the template.
TEST_F(TemplateChangesTest, EveryCommandThatRebuildsTheEditPageKeepsWhatWasTyped)
{
    for (const RebuildCase& c : kRebuilds) {
        SCOPED_TRACE(c.name);
        std::function<void(EditingView&)> run = c.run;
        for (const ChangeCase& change : kChanges) {
            if (!run && std::string(change.name) == c.name) {
                run = change.change;
            }
        }
        ASSERT_TRUE(run);
        DocumentWindow* child = Open(wxString("Rebuilt") + c.name + ".kvr", 3, 2);
        ASSERT_NE(child, nullptr);
        EditingView& view = child->GetView();
        testing::TypeOnPage(view, "Keyed");
        messages.questions.clear();
        messages.answers = {Answer::No};
        const int loads = view.GetLoadCount();
        run(view);
        // The page built again has loaded (a spelling change is put into the page as it is).
        if (std::string(c.name) != "Spelling") {
            static_cast<void>(PumpUntil([&] { return view.GetLoadCount() > loads; }, 10));
        }
        ASSERT_TRUE(testing::PumpUntilSettled());
        EXPECT_EQ(messages.questions.size(), c.asks ? 1u : 0u);
        wxString shown;
        ASSERT_TRUE(view.RunScript("document.body.innerText", &shown));
        EXPECT_TRUE(shown.Contains("Keyed")) << shown;
        EXPECT_EQ(view.viewMode, ViewMode::Edit);
        g_MainFrame->SelectRibbonTab(0);
        EXPECT_TRUE(TemplateTextView(child->GetDocument().body.templateText)
                        .EditedPage()
                        .Contains("Keyed"));
        child->GetDocument().modified = false;
        TemplateTextEdit(child->GetDocument().body.templateText).SetEditedPage(wxString());
        child->Close();
        ASSERT_TRUE(PumpUntil([&] { return Closed(child); }));
        // The next template opens without its interview.
        g_MainFrame->GetSettings().runDialog = 0;
    }
}

// The text of the page shown, and whether the Edit tab says its page is outdated.
wxString ShownText(EditingView& view)
{
    wxString text;
    EXPECT_TRUE(view.RunScript("document.body.innerText", &text));
    return text;
}

// A CSS length in pixels as the page computes it ("17.333334px"), within a hundredth.
bool IsPixels(const wxString& length, double pixels)
{
    double value = 0;
    return length.EndsWith("px") && length.BeforeLast('p').ToCDouble(&value) &&
           std::abs(value - pixels) < 0.01;
}

bool SaysOutdated(EditingView& view)
{
    return view.GetOutdatedBar() != nullptr && view.GetOutdatedBar()->IsShown();
}

// The gallery of one style set for each list: "Classic" in Times New Roman, 12 pt (a face the
// test machine has no face of that name for).
void MakeClassicStyleSet()
{
    ASSERT_TRUE(WriteFileAtomically(ToSlashPath(g_WorkFolders.GetStyleGalleryPath()), ""));
    for (auto& list : g_MainFrame->GetStyleSets().lists) {
        list.RemoveAll();
        TemplateGroup* style = list.AddNew();
        ParagraphEdit(style->format).SetName("Classic");
        style->items.AddNew();
        ParagraphEdit values(*style->items.AddNew());
        values.SetFontFace("Times New Roman");
        values.SetFontSize(12);
        values.SetFirstLineIndent(10.5);
    }
}

// A change made with one of the program's dialogs after text was typed on the Edit page, run
// from the tab `tab`; `shows` is what the change puts on the document page.
struct ReachCase {
    const char* name;
    int tab;
    std::function<void(EditingView& view)> change;
    std::function<bool(EditingView& view)> shows;
};

const ReachCase kReaches[] = {
    {"Number", 0,
     [](EditingView& view) {
         WhenModal<DateAndNumberDialog> date([](DateAndNumberDialog& dialog) {
             testing::Type(dialog, DateAndNumberDialog::kIdNumber, "7");
             testing::Click(dialog, wxID_OK);
         });
         view.RunCommand(kCmdDate);
         EXPECT_TRUE(date.done);
     },
     [](EditingView& view) { return ShownText(view).Contains(testing::U("№ 7")); }},
    {"Date", 1,
     [](EditingView& view) {
         WhenModal<DateAndNumberDialog> date([](DateAndNumberDialog& dialog) {
             // The date as the dialog shows it, its year made 2031.
             wxString text = testing::TextOf(dialog, DateAndNumberDialog::kIdDate);
             text.Replace(wxString::Format("%d", wxDateTime::Now().GetYear()), "2031");
             testing::Type(dialog, DateAndNumberDialog::kIdDate, text);
             testing::Click(dialog, wxID_OK);
         });
         view.RunCommand(kCmdDate);
         EXPECT_TRUE(date.done);
     },
     [](EditingView& view) { return ShownText(view).Contains("2031"); }},
    {"StyleSize", 2,
     [](EditingView&) {
         MakeClassicStyleSet();
         WhenModal<StyleParametersDialog> style([](StyleParametersDialog& dialog) {
             static_cast<wxSpinCtrl*>(dialog.FindWindow(StyleParametersDialog::ID_FONT_SIZE))
                 ->SetValue(17);
             testing::Click(dialog, wxID_OK);
         });
         g_MainFrame->RunCommand(kCmdChangeStyle);
         EXPECT_TRUE(style.done);
     },
     [](EditingView& view) {
         wxString size;
         return view.RunScript("var w = document.createTreeWalker(document.body, 4); var n;"
                               "while ((n = w.nextNode()) && n.data.indexOf('Contract') < 0) {}"
                               "n ? getComputedStyle(n.parentNode).fontSize : ''",
                               &size) &&
                IsPixels(size, 17 * 4.0 / 3);
     }},
};

// Every change of what the document page shows reaches the Edit page with the typed text
// kept: the page shows the change, or the bar above it says the page does not show it. (The
// page never shows an old number as the current one without a word.)
TEST_F(TemplateChangesTest, EveryChangeReachesTheEditPageOrItsOutdatedBar)
{
    for (const ReachCase& c : kReaches) {
        SCOPED_TRACE(c.name);
        DocumentWindow* child =
            Open(wxString("Reach") + c.name + ".kvr", 3, 2,
                 testing::U("Contract № {DOCUMENTNUMBER} of {DATEOFDOCUMENT}."));
        ASSERT_NE(child, nullptr);
        EditingView& view = child->GetView();
        testing::TypeOnPage(view, "Keyed");
        ASSERT_FALSE(c.shows(view)) << ShownText(view);
        const auto select = [&](int tab) {
            if (view.viewMode == static_cast<ViewMode>(tab)) {
                return;
            }
            const int loads = view.GetLoadCount();
            g_MainFrame->SelectRibbonTab(tab);
            ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
        };
        select(c.tab);
        const int loads = view.GetLoadCount();
        c.change(view);
        static_cast<void>(PumpUntil([&] { return view.GetLoadCount() > loads; }, 10));
        ASSERT_TRUE(testing::PumpUntilSettled());
        if (c.tab != 2) {
            // The change is made: the template's page shows it.
            EXPECT_TRUE(c.shows(view)) << ShownText(view);
            select(2);
            ASSERT_TRUE(testing::PumpUntilSettled());
        }
        EXPECT_TRUE(ShownText(view).Contains("Keyed")) << ShownText(view);
        EXPECT_TRUE(c.shows(view) || SaysOutdated(view)) << ShownText(view);
        child->GetDocument().modified = false;
        TemplateTextEdit(child->GetDocument().body.templateText).SetEditedPage(wxString());
        child->Close();
        ASSERT_TRUE(PumpUntil([&] { return Closed(child); }));
    }
}

// Change Style opens with the style's face, installed or not, and writes only what the user
// changed: a new size keeps the face (and the indent's fraction), a new face keeps the size;
// the page shows the document in the face the style names.
TEST_F(TemplateChangesTest, ChangeStyleShowsTheStylesFaceAndChangesOnlyWhatWasChanged)
{
    struct Case {
        const char* name;
        const char* face; // typed in the face box, or nothing
        int size;         // set in the size box, or 0
        const char* pageFace;
        double pagePoints;
    };
    const Case cases[] = {
        {"size", nullptr, 13, "\"Times New Roman\"", 13},
        {"face", "DejaVu Serif", 0, "\"DejaVu Serif\"", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWindow* child = Open(wxString("Style") + c.name + ".kvr", 3, 0);
        ASSERT_NE(child, nullptr);
        EditingView& view = child->GetView();
        MakeClassicStyleSet();
        wxString shownFace;
        WhenModal<StyleParametersDialog> style([&](StyleParametersDialog& dialog) {
            shownFace = testing::TextOf(dialog, StyleParametersDialog::ID_FONT);
            if (c.face != nullptr) {
                testing::Type(dialog, StyleParametersDialog::ID_FONT, c.face);
            }
            if (c.size != 0) {
                static_cast<wxSpinCtrl*>(dialog.FindWindow(StyleParametersDialog::ID_FONT_SIZE))
                    ->SetValue(c.size);
            }
            testing::Click(dialog, wxID_OK);
        });
        const int loads = view.GetLoadCount();
        g_MainFrame->RunCommand(kCmdChangeStyle);
        ASSERT_TRUE(style.done);
        EXPECT_EQ(shownFace, "Times New Roman");
        const TemplateItem& values = *g_MainFrame->GetStyleSets().lists[0].GetAt(0)->GetAt(1);
        EXPECT_EQ(ParagraphView(values).FontFace(), c.face ? c.face : "Times New Roman");
        EXPECT_EQ(ParagraphView(values).FontSize(), c.size ? c.size : 12);
        EXPECT_DOUBLE_EQ(ParagraphView(values).FirstLineIndent(), 10.5);
        static_cast<void>(PumpUntil([&] { return view.GetLoadCount() > loads; }, 10));
        ASSERT_TRUE(testing::PumpUntilSettled());
        wxString face;
        wxString size;
        const wxString text = "var w = document.createTreeWalker(document.body, 4); var n;"
                              "while ((n = w.nextNode()) && n.data.indexOf('tenent') < 0) {}"
                              "var s = n ? getComputedStyle(n.parentNode) : null; ";
        ASSERT_TRUE(view.RunScript(text + "s ? s.fontFamily : ''", &face));
        ASSERT_TRUE(view.RunScript(text + "s ? s.fontSize : ''", &size));
        EXPECT_EQ(face, c.pageFace);
        EXPECT_TRUE(IsPixels(size, c.pagePoints * 4 / 3)) << size;
        child->GetDocument().modified = false;
        child->Close();
        ASSERT_TRUE(PumpUntil([&] { return Closed(child); }));
    }
}

// The preview, its page laid out, printing into nothing.
PrintPreviewWindow* PreviewOf(EditingView& view)
{
    view.OnPrintPreview();
    PrintPreviewWindow* preview = OpenPreview();
    EXPECT_NE(preview, nullptr);
    if (preview != nullptr) {
        EXPECT_TRUE(PumpUntil([&] { return preview->GetPageTotal() > 0; }));
        preview->printAction = [] {};
    }
    return preview;
}

// The interview run from the ribbon, its first answer changed.
void AnswerInterview(EditingView& view, const wxString& answer)
{
    WhenModal<EnginePageDialog> page([answer](EnginePageDialog& dialog) {
        testing::Type(dialog, ValueId(ItemIndex{0}), answer);
        testing::Click(dialog, kIdOk);
    });
    view.RunCommand(kCmdInterview);
    EXPECT_TRUE(page.done);
}

// The preview of an Edit page made before the answer it prints changed says that it does not
// print the current document, and prints the page as edited; a preview whose document changed
// after it was made says so when it prints, and no longer once it is made again.
TEST_F(TemplateChangesTest, ThePreviewSaysWhenWhatItPrintsIsNotTheCurrentDocument)
{
    DocumentWindow* child = Open("Stale.kvr", 3, 2, "The rent is paid to {new variable1}.");
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    testing::TypeOnPage(view, "Keyed");
    const auto select = [&](int tab) {
        const int loads = view.GetLoadCount();
        g_MainFrame->SelectRibbonTab(tab);
        ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
    };
    select(0);
    AnswerInterview(view, "Acme Ltd");
    select(2);
    ASSERT_TRUE(child->GetDocument().editedPageOutdated);

    PrintPreviewWindow* preview = PreviewOf(view);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->RunPageScript("document.body.innerText").Contains("Keyed"));
    EXPECT_TRUE(preview->GetStaleNotice().Contains("does not show those changes"))
        << preview->GetStaleNotice();
    preview->Destroy();
    ASSERT_TRUE(testing::PumpUntilSettled());

    // From the Home tab: current when made, changed by the interview afterwards.
    select(0);
    preview = PreviewOf(view);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetStaleNotice(), "");
    AnswerInterview(view, "Bolt Inc");
    preview->HandleCall("NewPrintMy:");
    EXPECT_TRUE(preview->GetStaleNotice().Contains("changed after this preview was made"))
        << preview->GetStaleNotice();
    preview->HandleCall("ReopenHTML:");
    ASSERT_TRUE(testing::PumpUntilSettled());
    EXPECT_EQ(preview->GetStaleNotice(), "");
    preview->Destroy();
    ASSERT_TRUE(testing::PumpUntilSettled());
}

// Header and footer values print in the document's colours from every tab: the Design tab's
// blue marks stay on the design page.
TEST_F(TemplateChangesTest, HeaderAndFooterValuesPrintInTheDocumentsColoursFromEveryTab)
{
    DocumentWindow* child = Open("Headed.kvr", 3, 1);
    ASSERT_NE(child, nullptr);
    {
        HeaderFooterDialog dialog(nullptr, child->GetDocument());
        dialog.GetTextEdit(0, 1)->SetValue("Page {PAGENUMBER}");
        dialog.GetTextEdit(3, 1)->SetValue("Footer {PAGENUMBER}");
        testing::Click(dialog, wxID_OK);
        ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    EditingView& view = child->GetView();
    for (const int tab : {1, 0, 2}) {
        SCOPED_TRACE(tab);
        if (static_cast<int>(view.viewMode) != tab) {
            const int loads = view.GetLoadCount();
            g_MainFrame->SelectRibbonTab(tab);
            ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
        }
        PrintPreviewWindow* preview = PreviewOf(view);
        ASSERT_NE(preview, nullptr);
        for (const char* id : {"myheaderi1", "myfooteri1"}) {
            const wxString colours = preview->RunPageScript(
                wxString::Format("Array.from(document.querySelectorAll('#%s, #%s *'))"
                                 ".map(function (e) { return getComputedStyle(e).color; })"
                                 ".join(';')",
                                 id, id));
            const wxString text = preview->RunPageScript(
                wxString::Format("document.getElementById('%s').innerText.trim()", id));
            EXPECT_TRUE(text.EndsWith(" 1")) << id << ": " << text;
            EXPECT_FALSE(colours.empty()) << id;
            EXPECT_FALSE(colours.Contains("rgb(0, 0, 125)")) << id << ": " << colours;
        }
        preview->Destroy();
        ASSERT_TRUE(testing::PumpUntilSettled());
    }
}

} // namespace
} // namespace varek

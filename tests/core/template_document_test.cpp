// Tests of opening, saving and closing template documents and their failures.
#include "core/template_document.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/program_settings.h"
#include "core/services.h"
#include "core/template_text_view.h"
#include "core/work_folders.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "tests/core/document_folders.h"
#include "tests/support/stored_item.h"

namespace fs = std::filesystem;
using namespace varek;

namespace {

// Takes the place of the editor window. A test sets the fields and the document reads them through
// the view interface, so edited text can be supplied without a real editor.
class FakeView : public DocumentView {
public:
    bool IsPageDirty() const override { return dirty; }
    wxString GetEditorPageHtml() const override { return page; }
    wxString GetEditorBodyHtml() const override { return bodyHtml; }
    bool dirty = false;
    wxString page = "<html><body>edited</body></html>";
    wxString bodyHtml;
};

class TemplateDocumentTest : public testing_documents::DocumentFoldersTest {
protected:
    // Saves a default template of the given type below the test's root and returns its full path.
    // A test that wants a further subfolder creates it before calling.
    wxString WriteTemplate(const std::string& rel, int type)
    {
        TemplateContent body;
        body.SetDefaults(type, 2026);
        wxString file = Path(rel);
        // EXPECT is needed here because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(SaveTemplateFile(file, body));
        return file;
    }

};

TEST_F(TemplateDocumentTest, RelativePathOpensFromTheTemplatesFolder)
{
    fs::create_directories(root / "templates" / "Contracts");
    wxString file = WriteTemplate("templates/Contracts/Lease.kvr", 3);
    TemplateDocument doc;
    // The path is relative and uses a backslash, yet it has to be found below the templates folder
    // on disk.
    ASSERT_TRUE(doc.OnOpenDocument("Contracts\\Lease.kvr"));
    // The document keeps two forms of the path: the full one that was opened, and in the field
    // below the text exactly as it was given.
    EXPECT_EQ(doc.GetPathName(), file);
    EXPECT_EQ(doc.path, "Contracts\\Lease.kvr");
    EXPECT_EQ(doc.templateType, TemplateType::Document);
}

TEST_F(TemplateDocumentTest, MissingFileIsReported)
{
    TemplateDocument doc;
    EXPECT_FALSE(doc.OnOpenDocument(Path("nothing.kvr")));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0],
              "Cannot open " + Path("nothing.kvr") + ": there is no such file.");
}

// Every failure to open names the file and says why, in one form.
TEST_F(TemplateDocumentTest, OpenFailuresNameTheFileAndTheReason)
{
    std::filesystem::create_directories(Path("folder.kvr").utf8_string());
    // A version string other than the template's, and a template cut off after it.
    ASSERT_TRUE(WriteFileAtomically(Path("letter.kvr"), std::string("\x06XYZ1.0\x01\x02")));
    // The leading \x06 is the length of the version string, and KVR4.0 has six characters. The
    // version is accepted, so the failure comes from the content that breaks off after it.
    ASSERT_TRUE(WriteFileAtomically(Path("cut.kvr"), std::string("\x06KVR4.0\x01")));
    // The version followed by zeros reads as three empty trees and then more zeros.
    ASSERT_TRUE(WriteFileAtomically(Path("zeros.kvr"), "\x06KVR4.0" + std::string(4096, '\0')));
    // A file past the bound, made without writing its bytes.
    ASSERT_TRUE(WriteFileAtomically(Path("huge.kvr"), std::string("\x06KVR4.0")));
    // Growing the file by its size alone passes the bound by one byte, the smallest file that must
    // be refused, without writing 64 MB of data.
    std::filesystem::resize_file(Path("huge.kvr").utf8_string(), kMaxTemplateFileBytes + 1);
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"nothing.kvr", "there is no such file"},
        {"folder.kvr", "it is a folder, not a file"},
        {"letter.kvr", "it is not a Varekdocs template"},
        {"cut.kvr", "the file is damaged"},
        {"zeros.kvr", "the file is damaged"},
        {"huge.kvr", "it is larger than 64 MB, more than a template can hold"},
    };
    for (const Case& c : cases) {
        messages.messages.clear();
        TemplateDocument doc;
        EXPECT_FALSE(doc.OnOpenDocument(Path(c.file)));
        // The whole list is compared, so a second message for the same failure would fail the test
        // as well.
        EXPECT_EQ(messages.messages,
                  std::vector<wxString>{"Cannot open " + Path(c.file) + ": " + c.reason + "."});
    }
    // The superuser can read a file whatever its permissions, so this case is left out when the
    // tests run as root.
    if (::geteuid() != 0) {
        ASSERT_TRUE(WriteFileAtomically(Path("locked.kvr"), std::string("\x06KVR4.0")));
        std::filesystem::permissions(Path("locked.kvr").utf8_string(),
                                     std::filesystem::perms::none);
        messages.messages.clear();
        TemplateDocument doc;
        EXPECT_FALSE(doc.OnOpenDocument(Path("locked.kvr")));
        EXPECT_EQ(messages.messages, std::vector<wxString>{"Cannot open " + Path("locked.kvr") +
                                                           ": you have no permission to read it."});
    }
}

TEST_F(TemplateDocumentTest, EmptyFileBecomesADocumentTemplateWrittenToTheFile)
{
    wxString file = Path("templates/new.kvr");
    ASSERT_TRUE(WriteFileAtomically(file, ""));
    TemplateDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(file));
    EXPECT_EQ(doc.templateType, TemplateType::Document);
    TemplateContent reread;
    // The content is read back from disk, which shows that the defaults were written to the file
    // and not only set in memory.
    EXPECT_EQ(LoadTemplateFile(file, reread), TemplateFileResult::Loaded);
    EXPECT_EQ(static_cast<int>(PageSetupView(reread.pageSetup).Type()), 3);
}

// In the byte string, \0005 is the octal escape \000 followed by the digit 5. Written as \05 it
// would be a single character, and the version would no longer fill the 12 bytes that its six
// two-byte characters need.
TEST_F(TemplateDocumentTest, UnreadableVersionDoesNotOpenAndTheFileSurvives)
{
    // "KVR5.0" in the archive string form, followed by data this program cannot read.
    std::string bytes =
        std::string("\xFF\xFE\xFF\x06", 4) + std::string("K\0V\0R\0005\0.\0000\0", 12) + "tail";
    wxString file = Path("templates/newer.kvr");
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
    TemplateDocument doc;
    EXPECT_FALSE(doc.OnOpenDocument(file));
    // A failed open must leave the document without a path, so that a later save has no way to
    // reach a file that was never understood.
    EXPECT_TRUE(doc.GetPathName().empty());
    std::string after;
    ASSERT_TRUE(ReadWholeFile(file, after));
    // Only an empty file is filled with defaults. One that has content but cannot be read has to
    // stay byte for byte as it was.
    EXPECT_EQ(after, bytes);
}

TEST_F(TemplateDocumentTest, DamagedFileDoesNotOpen)
{
    wxString file = WriteTemplate("templates/cut.kvr", 3);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    // Half of a good template still starts with a valid version, so the damage shows only while
    // the trees are being read.
    ASSERT_TRUE(WriteFileAtomically(file, bytes.substr(0, bytes.size() / 2)));
    TemplateDocument doc;
    EXPECT_FALSE(doc.OnOpenDocument(file));
    EXPECT_FALSE(messages.messages.empty());
}

TEST_F(TemplateDocumentTest, NewDocumentReopensTheLastFileAndReportsAFailedLoad)
{
    wxString good = WriteTemplate("templates/last.kvr", 2);
    ProgramSettings settings;
    // The first entry of the recent file list is what a new document looks up to find the last
    // file.
    settings.WriteString("SOFTWARE\\Vareksoft\\Varekdocs\\Recent File List", "File1", good);
    {
        TemplateDocument doc;
        EXPECT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.templateType, TemplateType::Register);
        // A missing "LoadLastDocument" counts as 1 and is written as 1.
        std::uint32_t value = 0;
        // The value was not set before, so a successful read shows that opening wrote the default
        // back to the settings.
        EXPECT_TRUE(settings.ReadDword(ProgramSettings::kSettingsKey, "LoadLastDocument", value));
        EXPECT_EQ(value, 1u);
        EXPECT_EQ(host.recent, std::vector<wxString>{good});
    }
    // The recent list still names this file, so the next new document tries it and has to report
    // the failure by returning false.
    ASSERT_TRUE(WriteFileAtomically(good, "broken"));
    TemplateDocument broken;
    EXPECT_FALSE(broken.OnNewDocument());

    settings.SetDword("LoadLastDocument", 0);
    TemplateDocument off;
    EXPECT_FALSE(off.OnNewDocument());
}

TEST_F(TemplateDocumentTest, LastFileUnderTheRegisterFolderIsNotAddedToTheRecentList)
{
    fs::create_directories(root / "Archives");
    wxString file = WriteTemplate("Archives/rec.kvr", 3);
    ProgramSettings().WriteString("SOFTWARE\\Vareksoft\\Varekdocs\\Recent File List", "File1",
                                  file);
    TemplateDocument doc;
    EXPECT_TRUE(doc.OnNewDocument());
    // The file does open, as the line above shows. Only the entry in the recent list is held back,
    // because the file lies in the Archives folder.
    EXPECT_TRUE(host.recent.empty());
}

TEST_F(TemplateDocumentTest, ARegisterRecordOpensAsAStoredDocumentOfItsRegister)
{
    TemplateDocument doc;
    doc.ShowStoredDocument("Contracts", 12);
    EXPECT_EQ(doc.templateType, TemplateType::StoredDocument);
    EXPECT_EQ(doc.registerRecordId, 12);
    EXPECT_EQ(doc.registerTable, "Contracts");
}

// What happens to the template's file between opening and closing the document.
enum class FileState { Writable, Gone, ReadOnly };

// One way of closing a changed template: the autosave setting, the state of the file, the answers
// the user will give, and what must come of it.
struct CloseCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits
    // only.
    const char* name;
    bool autosave;
    FileState file;
    std::vector<Answer> answers;
    bool expectClosed;
    // Judged by what can be read from disk afterwards and not by what the document says of itself.
    bool expectSaved;
    size_t expectQuestions;
};

class TemplateDocumentCloseTest : public TemplateDocumentTest,
                                  public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TemplateDocumentCloseTest, ChangedTemplateIsSavedOrAskedAbout)
{
    const CloseCase& c = GetParam();
    wxString file = WriteTemplate("templates/Lease.kvr", 3);
    TemplateDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(file));
    // The file is removed or locked only after opening, since opening needs it there and readable.
    if (c.file == FileState::Gone) {
        fs::remove(root / "templates" / "Lease.kvr");
    } else if (c.file == FileState::ReadOnly) {
        fs::permissions(root / "templates" / "Lease.kvr", fs::perms::owner_read);
    }
    host.autosave = c.autosave;
    messages.answers.assign(c.answers.begin(), c.answers.end());
    // The change below is made directly on the stored item, which does not tell the document, so
    // the mark is set by hand.
    doc.modified = true;
    varek::testing::ChangeStored(doc.body.templateText.format,
                                 [](varek::testing::StoredItem& f) { f.caption = "changed"; });

    EXPECT_EQ(doc.OnCloseDocument(), c.expectClosed);
    // The host must learn of a cancelled close in exactly those cases where the document stays
    // open.
    EXPECT_EQ(host.cancelled, !c.expectClosed);
    EXPECT_EQ(messages.questions.size(), c.expectQuestions);
    if (c.expectQuestions > 0) {
        // The question shows the file name without its folder and extension: templates/Lease.kvr
        // becomes Lease.
        EXPECT_EQ(messages.questions[0], "Save \"Lease\" ?");
    }
    // If the file is gone or cannot be read, the load does not succeed and the caption is not
    // looked at, which counts as not saved.
    TemplateContent reread;
    bool saved = LoadTemplateFile(file, reread) == TemplateFileResult::Loaded &&
                 varek::testing::StoredItem::Of(reread.templateText.format).caption == "changed";
    EXPECT_EQ(saved, c.expectSaved);
    // Every refused save names the file.
    for (const wxString& message : messages.messages) {
        EXPECT_TRUE(message.Contains(file)) << message;
    }
    // Only the read-only cases produce a message. A file that is gone is written anew without one.
    EXPECT_EQ(messages.messages.empty(), c.file != FileState::ReadOnly);
}

// In the autosaveReadOnly case the save is refused with a message, the question follows, and No
// lets the document close unsaved. In readOnlyYes the save asked for is refused, so the document
// stays open and the changes are not lost.
INSTANTIATE_TEST_SUITE_P(
    Decisions, TemplateDocumentCloseTest,
    ::testing::Values(
        CloseCase{"autosave", true, FileState::Writable, {}, true, true, 0},
        CloseCase{"yes", false, FileState::Writable, {Answer::Yes}, true, true, 1},
        CloseCase{"no", false, FileState::Writable, {Answer::No}, true, false, 1},
        CloseCase{"cancel", false, FileState::Writable, {Answer::Cancel}, false, false, 1},
        // Autosave over a file that is gone asks instead of dropping changes.
        CloseCase{"autosaveGone", true, FileState::Gone, {Answer::Yes}, true, true, 1},
        // A read-only file is refused with a message; the user may still drop the changes.
        CloseCase{"autosaveReadOnly", true, FileState::ReadOnly, {Answer::No}, true, false, 1},
        CloseCase{"readOnlyYes", false, FileState::ReadOnly, {Answer::Yes}, false, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateDocumentTest, UnchangedTemplateClosesWithoutQuestion)
{
    wxString file = WriteTemplate("templates/a.kvr", 3);
    TemplateDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(file));
    EXPECT_TRUE(doc.OnCloseDocument());
    EXPECT_TRUE(messages.questions.empty());
}

// With a bare file name and no folder, the question leaves the name out.
TEST_F(TemplateDocumentTest, QuestionWithoutFolderIsSaveQuestionMark)
{
    TemplateDocument doc;
    doc.body.SetDefaults(3, 2026);
    doc.templateType = TemplateType::Document;
    doc.SetPathName("Lease.kvr", false);
    doc.modified = true;
    messages.answers = {Answer::No};
    EXPECT_TRUE(doc.OnCloseDocument());
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.questions[0], "Save?");
}

TEST_F(TemplateDocumentTest, EditModeTextIsTakenFromTheViewBeforeClosing)
{
    wxString file = WriteTemplate("templates/e.kvr", 3);
    TemplateDocument doc;
    FakeView view;
    doc.SetView(&view);
    ASSERT_TRUE(doc.OnOpenDocument(file));
    // Puts the document in edit mode, where the current text is in the view and not yet in the
    // body.
    PageSetupEdit(doc.body.pageSetup).SetStoredViewMode(static_cast<ViewMode>(2));
    view.dirty = true;
    host.autosave = true;
    EXPECT_TRUE(doc.OnCloseDocument());
    TemplateContent reread;
    ASSERT_EQ(LoadTemplateFile(file, reread), TemplateFileResult::Loaded);
    // The whole page from the view is stored, so it must have been fetched before the save that
    // closing performs.
    EXPECT_EQ(TemplateTextView(reread.templateText).EditedPage(), view.page);
    // The mode was 2 in memory but reads back as 1, so a template closed in edit mode does not
    // reopen in it.
    EXPECT_EQ(static_cast<int>(PageSetupView(reread.pageSetup).StoredViewMode()), 1);
}

// A document deep in folders with long Cyrillic names still gets its copy; a copy that cannot
// be written is told once.
TEST_F(TemplateDocumentTest, RecoveryCopyOfALongPathIsWrittenAndAFailureIsTold)
{
    // Each of these letters takes two bytes in UTF-8, so a folder name of 100 is 200 bytes and
    // fits the usual limit of 255. Both together make 400, so the copy's file name cannot simply
    // spell out the path.
    std::string folder = "templates/";
    for (int i = 0; i < 100; ++i) {
        folder += "Д";
    }
    folder += "/";
    for (int i = 0; i < 100; ++i) {
        folder += "Ж";
    }
    fs::create_directories(Path(folder).utf8_string());
    const wxString file = WriteTemplate(folder + "/Договор.kvr", 3);
    TemplateDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(file));
    // Drops anything told while opening, so that the check below sees only what the copy causes.
    messages.messages.clear();
    doc.SaveTempCopy();
    EXPECT_TRUE(fs::exists(g_WorkFolders.GetRecoveryCopyPath(file).utf8_string()));
    EXPECT_TRUE(messages.messages.empty());

    const wxString savedTemp = g_WorkFolders.tempFolder;
    // Pointing at a folder that does not exist makes the copy fail without touching the template.
    g_WorkFolders.tempFolder = Path("no such folder/");
    doc.SaveTempCopy();
    // The second failure is the same as the first and must not be told again, since copies are
    // made repeatedly while a user works.
    doc.SaveTempCopy();
    // The folders are global, so the old value goes back before the assertion, which would leave
    // the test early if it failed.
    g_WorkFolders.tempFolder = savedTemp;
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(
        messages.messages[0].StartsWith("The recovery copy of " + file + " could not be written"))
        << messages.messages[0];
}

TEST_F(TemplateDocumentTest, RecoveryCopyIsWrittenRestoredAndDeleted)
{
    wxString file = WriteTemplate("templates/r.kvr", 3);
    TemplateDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(file));
    varek::testing::ChangeStored(doc.body.templateText.format,
                                 [](varek::testing::StoredItem& f) { f.caption = "unsaved work"; });
    doc.SaveTempCopy();
    wxString copy = g_WorkFolders.GetRecoveryCopyPath(file);
    ASSERT_TRUE(fs::exists(copy.utf8_string()));

    // The next load brings the unsaved work back.
    TemplateDocument again;
    // The template on disk still has its old caption, so the new one can come only from the
    // recovery copy, which takes precedence on loading.
    ASSERT_TRUE(again.LoadStoreFile(file, FileDirection::Load, false));
    EXPECT_EQ(varek::testing::StoredItem::Of(again.body.templateText.format).caption,
              "unsaved work");

    again.modified = true;
    host.autosave = true;
    EXPECT_TRUE(again.OnCloseDocument());
    // Once the work is saved the copy has to go. Left behind, it would be preferred at the next
    // load over whatever the file holds by then.
    EXPECT_FALSE(fs::exists(copy.utf8_string()));
}

TEST_F(TemplateDocumentTest, HasVisibleContent)
{
    // A non-breaking space or a line break alone counts as empty, while an image counts as content
    // even without text.
    struct Case {
        const char* html;
        bool visible;
    } cases[] = {
        {"<P>&nbsp;</P>", false},          {"<P> a </P>", true}, {"<p><br></p>", false},
        {"<IMG src=\"x/pic.png\">", true}, {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TemplateDocument::HasVisibleContent(wxString::FromUTF8(c.html)), c.visible)
            << c.html;
    }
}

TEST_F(TemplateDocumentTest, StripAnchorsRemovesUpperCaseLinksEverywhere)
{
    wxString html = "<A href=\"#1\">one</A> <a href=\"#2\">two</a> <A href=\"#1\">again</A>";
    // The opening tag vanishes and the closing tag becomes a space, which explains the two spaces
    // after "one" and the one at the end. The lower-case link keeps its tags.
    EXPECT_EQ(TemplateDocument::StripAnchors(html), "one  <a href=\"#2\">two</a> again ");
    // A tag that is never closed takes the rest of the text with it.
    EXPECT_EQ(TemplateDocument::StripAnchors("x<A href"), "x");
}

TEST_F(TemplateDocumentTest, PageSection3Values)
{
    TemplateDocument doc;
    doc.body.SetDefaults(3, 2026);
    ASSERT_EQ(doc.body.pageSetup.GetCount(), 3);
    // The first value loses its fraction, 7.9 becoming 7, while 0.5 is stored as it is. The values
    // live in part 3, which does not exist yet and is added.
    doc.SetPageSection3Values(7.9, "text", 0.5);
    ASSERT_EQ(doc.body.pageSetup.GetCount(), 4);
    EXPECT_EQ(PageSetupView(doc.body.pageSetup).KeptValues()->number, 7.0);
    EXPECT_EQ(PageSetupView(doc.body.pageSetup).KeptValues()->text, "text");
    EXPECT_EQ(PageSetupView(doc.body.pageSetup).KeptValues()->fraction, 0.5);
    doc.body.pageSetup.parts.AddNew();
    // With five parts present, part 3 is overwritten and none is added, so the values are found by
    // position and not as the last part.
    doc.SetPageSection3Values(1, "b", 0);
    EXPECT_EQ(doc.body.pageSetup.GetCount(), 5);
    EXPECT_EQ(PageSetupView(doc.body.pageSetup).KeptValues()->text, "b");
}

// An empty template file is filled with the defaults when opened; a file that cannot take
// them is reported and not opened as if it had been created.
TEST_F(TemplateDocumentTest, AnEmptyTemplateThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(WriteFileAtomically(Path("templates/empty.kvr"), ""));
    // The file can still be read and found empty, but the defaults cannot be written into it.
    fs::permissions(root / "templates" / "empty.kvr", fs::perms::owner_read);
    TemplateDocument doc;
    EXPECT_FALSE(doc.OnOpenDocument(Path("templates/empty.kvr")));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains(Path("templates/empty.kvr"))) << messages.messages[0];
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(Path("templates/empty.kvr"), bytes));
    EXPECT_TRUE(bytes.empty());
    // The document must not keep the path, or it would look like a template that had been created.
    EXPECT_TRUE(doc.GetPathName().empty());
}

TEST_F(TemplateDocumentTest, CopyDocumentContentIsDeep)
{
    TemplateDocument source;
    source.body.SetDefaults(2, 2026);
    TemplateDocument target;
    CopyDocumentContent(target, source);
    EXPECT_EQ(target.templateType, TemplateType::Register);
    EXPECT_TRUE(target.body.templateText == source.body.templateText);
    // The change is made in the source after the copy. If the two documents shared their parts, it
    // would show in the target too and they would still be equal.
    ParagraphEdit(source.body.templateText.GetAt(0)->format).SetName("changed");
    EXPECT_FALSE(target.body.templateText == source.body.templateText);
}

} // namespace

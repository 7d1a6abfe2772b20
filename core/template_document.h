// TemplateDocument, an open template with its views, path, database and modified flag, and why
// a file cannot be opened.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "core/globals.h"
#include "core/model_codes.h"
#include "core/template_file.h"
#include "platform/ole_date.h"

namespace varek {

// Why `file` cannot be opened for reading: a folder, missing, no permission.
wxString WhyFileCannotBeRead(const wxString& file);
// The one form of every failure to open a template: "Cannot open <file>: <reason>."
void ShowOpenFailure(const wxString& file, const wxString& reason);

class SqliteDatabase;
class TemplateDocument;
class TemplateContent;

// What an edited page of the Edit tab was made from, as a short text kept with the edited page
// (the template text tree's `extraText`, which has no other use), so that the Edit tab can
// tell when its page is no longer current: the document page as the template, its answers,
// the date and number, the styles and the settings made it (`documentHtml`, before any
// typing). Whatever changes the finished document changes the stamp, so the check needs no
// list of what a page is made from.
wxString DocumentPageStamp(const wxString& documentHtml);
// Whether `stamp` is one DocumentPageStamp made; earlier stamps are SourcesStamp's.
bool IsDocumentPageStamp(const wxString& stamp);
// The stamp edited pages were kept with before: the template text and the interview's answers
// only (a page kept with one is checked against it).
wxString EditedPageSourcesStamp(const TemplateContent& body);

// What the document needs of its editing view. The editor's view implements it; a document
// without a view works on (never modified, no page HTML).
class DocumentView {
public:
    virtual ~DocumentView() = default;
    // True when the page in the view has changes the document has not taken yet (a view
    // that cannot tell counts as changed).
    virtual bool IsPageDirty() const = 0;
    // Asks the page itself whether it was typed in: the page's own note of it comes a moment
    // after the keys, and a window switched or closed at once must not miss the last keys.
    virtual void CatchUpEdits() {}
    // The whole page HTML of the editor, and the HTML of its body only.
    virtual wxString GetEditorPageHtml() const = 0;
    virtual wxString GetEditorBodyHtml() const = 0;
    // Whether the page's edits read back whole: the body the view gives holds all the text
    // the page shows. False, told to the user, when it does not: then nothing read from the
    // page may take the stored page's place.
    virtual bool ReadsEditsBack() { return true; }
    // Stores the edits of a document shown from a register record back into that record
    // (the registers library does it); false (told) when they were not stored. A view that
    // cannot store keeps the document open.
    virtual bool StoreEditsInRecord() { return false; }
};

// One open template, or a finished document or register record shown from a template.
// Holds the template's body, the state the view, renderer and interview share, and an open
// connection to the user database "tables.mdb"; decides what opening, creating, saving and
// closing do.
class TemplateDocument {
public:
    TemplateDocument();
    ~TemplateDocument();
    TemplateDocument(const TemplateDocument&) = delete;
    TemplateDocument& operator=(const TemplateDocument&) = delete;

    // --- framework operations
    // Opens a template file; false (with a message) when it cannot be opened or read. A file
    // whose version this program cannot read does not open: the document never binds to a
    // file that a later save would destroy.
    [[nodiscard]] bool OnOpenDocument(const wxString& path);
    // A new document: the waiting register record, else the last document when
    // "LoadLastDocument" is set; false when no document is created.
    bool OnNewDocument();
    // Becomes the window's document for the text stored as record `recordId` of the register
    // table `table`; the renderer reads it from there.
    void ShowStoredDocument(const wxString& table, std::int32_t recordId);
    // Asked before closing: takes the Edit-mode text from the view, or stores a register
    // document's edits; false when that store failed.
    [[nodiscard]] bool SaveModified();
    // Ctrl+S: the template written to its file now, with what Edit mode holds, as closing
    // would write it (a stored document goes back to its register); the window stays open.
    // False (told) when it failed: the document then stays modified.
    [[nodiscard]] bool Save();
    // Closes: saves a changed template (silently with autosave, else after asking). False
    // when the close was cancelled or the save failed; the document then stays open.
    bool OnCloseDocument();
    // Saves the body to `path` atomically; false (with a message) on failure.
    [[nodiscard]] bool OnSaveDocument(const wxString& path);
    bool IsModified() const;
    // A change of the template: marked modified (closing saves it or asks about it) and kept
    // in the recovery copy. Every command that changes the document calls it.
    void MarkChanged();

    // Loads or stores the template file at `path`, which must exist. True when the file was
    // read or written.
    [[nodiscard]] bool LoadStoreFile(const wxString& path, FileDirection direction,
                                     bool addToRecentList);
    // Fills the body with the defaults of `type` and writes them into a new file at `path`;
    // false (with a message) when the file cannot be written.
    [[nodiscard]] bool CreateTemplateFile(TemplateType type, const wxString& path);
    // Replaces every part of the interview by a deep copy of the parts of `tree`.
    void CopyDialogFrom(const TemplateTree& tree);
    void ReopenDatabase();
    void CloseDatabase();

    // --- recovery copy and register link
    void SaveTempCopy();
    void DeleteTempCopy();
    // Keeps three values of the interview in part 3 of the page set-up.
    void SetPageSection3Values(double number, const wxString& text, double fraction);

    // The path name the document was last opened from or saved to.
    const wxString& GetPathName() const { return pathName; }
    void SetPathName(const wxString& path, bool addToRecentList = true);
    // The title: the file name of the path name (a register record sets its own).
    const wxString& GetTitle() const { return title; }
    void SetTitle(const wxString& text) { title = text; }

    void SetView(DocumentView* v) { view = v; }
    DocumentView* GetView() const { return view; }
    SqliteDatabase* GetDatabase() const { return database.get(); }

    // Archive form of the document: the body's, and the template type follows the page
    // set-up item's code in both directions.
    void Serialize(CArchive& ar);

    // True when an HTML fragment shows anything: a letter, or a picture.
    static bool HasVisibleContent(const wxString& html);
    // The HTML without the upper-case link tags the renderer writes.
    static wxString StripAnchors(const wxString& html);

    // --- members that other parts of the program read and write
    ViewMode viewMode = ViewMode::Home;
    TemplateContent body; // page set-up, template text, interview
    TemplateType templateType = TemplateType::StoredDocument;
    OleDateTime documentDate;          // the date of the document
    wxString path;                     // the path given to the last open, load or store
    bool modified = false;             // changes not yet saved (set by the editing view)
    wxString nextNumberText;           // next document number as text
    std::int64_t nextNumber = 0;       // next document number
    std::int32_t registerRecordId = 0; // BOOKID of the stored document shown; 0 none
    wxString registerTable;            // the register table it is stored in
    bool runInterviewOnLoad = true;    // the interview runs once the page has loaded
    // Set by the renderer when the edited page of the Edit tab was made from another document
    // page than the template, its answers, date, number and settings make now (see
    // DocumentPageStamp).
    bool editedPageOutdated = false;

private:
    bool OpenDatabaseFile();
    // Reads the template file into the body; false (with a message, or after the version
    // message) when it cannot be used. `empty` tells a file of zero bytes.
    [[nodiscard]] bool LoadBody(const wxString& file, bool& empty);
    [[nodiscard]] bool SaveWithQuestion();

    wxString pathName;
    wxString title;
    // The document whose recovery copy could not be written, already told to the user.
    wxString tempCopyFailureShown;
    DocumentView* view = nullptr;
    std::unique_ptr<SqliteDatabase> database;
};

} // namespace varek

namespace varek {

// Replaces the whole content of `target` by a deep copy of `source`'s three template trees, then
// sets the target's template type from the copied page set-up. "Error on copying" on failure.
void CopyDocumentContent(TemplateDocument& target, const TemplateDocument& source);

} // namespace varek

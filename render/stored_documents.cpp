#include <cstdint>

#include <wx/filefn.h>

#include "core/globals.h"
#include "core/html_text.h"
#include "core/model_codes.h"
#include "core/template_document.h"
#include "core/work_folders.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "render/document_renderer.h"
#include "render/header_footer_css.h"

namespace varek {

namespace {

wxString FieldText(const Recordset& rs, const wxString& name, int index)
{
    const int field = rs.FindField(name);
    const int at = field >= 0 ? field : index;
    return at < rs.GetFieldCount() ? rs.GetText(at) : wxString();
}

} // namespace

wxString DocumentRenderer::RenderRecordDocument(PageKind page)
{
    doc.templateType = TemplateType::StoredDocument;
    const wxString table = doc.registerTable;

    const wxString file = g_WorkFolders.GetRegistersDbPath();
    if (!wxFileExists(file)) {
        return wxString();
    }
    SqliteDatabase db;
    wxString reason;
    int code = 0;
    if (!db.Open(file, SqliteDatabase::OpenMode::ReadOnly, &reason, &code)) {
        ShowMessage(CannotOpenDatabaseMessage(file, reason, code), MessageKind::Error);
        return wxString();
    }
    wxString name;
    try {
        auto rs = db.OpenTable(table, QuoteIdentifier("BookID") + " = ?", {doc.registerRecordId},
                               QuoteIdentifier("BookID"));
        if (!rs->IsEmpty()) {
            rs->MoveFirst();
            wxString text = FieldText(*rs, "Body", 4);
            text.Replace(wxString(wxUniChar(0x201C)), "\"");
            text.Replace(wxString(wxUniChar(0x201D)), "\"");
            name = FieldText(*rs, "f1", 5);
            storedRecordText = BuildPageFromStoredHtml(text, page);
        }
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description(), MessageKind::Error);
        return "The text was not found.";
    }
    name.Replace("&nbsp;", "");
    doc.SetTitle(table + ": " + name);
    return storedRecordText;
}

wxString DocumentRenderer::BuildPageFromStoredHtml(const wxString& stored, PageKind page)
{
    int start = FindStoredPageStart(stored);
    bool div = start != wxNOT_FOUND;
    if (!div) {
        size_t from = 0;
        if (stored.StartsWith(".HEADERFOOTERI {")) {
            const size_t end = stored.find("; }\r\n");
            from = end == wxString::npos ? 0 : end;
        }
        start = FindTag(stored, "p", from);
        if (start == wxNOT_FOUND) {
            return stored;
        }
    }
    const size_t p = static_cast<size_t>(start);
    storedStyleText = stored.Left(p);
    if (div) {
        const int styleEnd = FindNoCase(storedStyleText, "</STYLE>");
        if (styleEnd != wxNOT_FOUND) {
            storedStyleText.Truncate(static_cast<size_t>(styleEnd));
            storedStyleText.Replace("\n", " ");
        }
    }
    RestorePageSettingsFromCss(doc.body.pageSetup, storedStyleText);
    wxString body = TrimAfterLastDiv(stored.Mid(p));
    if (div) {
        body.Replace("in; WIDTH:", "in; WIDTH-OFF:");
    }
    return WrapPageHtml(body, page);
}

} // namespace varek

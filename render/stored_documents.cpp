// A document stored in a register rendered from its stored HTML.
#include <cstdint>

#include "core/html_text.h"
#include "core/model_codes.h"
#include "core/template_document.h"
#include "registers/document_records.h"
#include "render/document_renderer.h"
#include "render/header_footer_css.h"
#include "render/html_sanitiser.h"

namespace varek {

wxString DocumentRenderer::RenderRecordDocument(PageKind page)
{
    doc.templateType = TemplateType::StoredDocument;
    const wxString table = doc.registerTable;

    const StoredRecord record = ReadStoredRecord(table, doc.registerRecordId);
    switch (record.outcome) {
    case StoredRecord::Outcome::NoFile:
    case StoredRecord::Outcome::Unreadable:
        return wxString();
    case StoredRecord::Outcome::Failed:
        return "The text was not found.";
    case StoredRecord::Outcome::Missing:
        break;
    case StoredRecord::Outcome::Found: {
        wxString text = record.body;
        text.Replace(wxString(wxUniChar(0x201C)), "\"");
        text.Replace(wxString(wxUniChar(0x201D)), "\"");
        storedRecordText = BuildPageFromStoredHtml(text, page);
        break;
    }
    }
    wxString name = record.firstField;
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
            return SanitiseHtml(stored);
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
    return WrapPageHtml(SanitiseHtml(body), page);
}

} // namespace varek

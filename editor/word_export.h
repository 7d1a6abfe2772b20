// The document export: the source text, header and footer, the page and the file written.
#pragma once

#include <functional>

#include <wx/string.h>

#include "core/model_codes.h"

namespace varek {

class TemplateDocument;

// The source of an export: in the Edit mode the page as edited in the editor; otherwise the
// finished document with every "<br>" made an empty paragraph.
wxString ExportSourceText(ViewMode viewMode, const wxString& editorPage, const wxString& rendered);

// The document's running header and footer: left, centre and right texts of each.
struct ExportHeaderFooter {
    wxString header[3];
    wxString footer[3];
};

// The common header and footer texts of a page set-up block (BuildPageCssBlock's text).
ExportHeaderFooter HeaderFooterOfBlock(const wxString& block);

// Expands the commands of a header or footer text (HTML, commands in braces) as the document
// does; the page-number command prints `pageNumberMark`, where the export writes the word
// processor's page field.
using ExportFieldExpander =
    std::function<wxString(const wxString& text, const wxString& pageNumberMark)>;

// The expander of `doc`: its interpreter, as the print preview expands the header and footer.
ExportFieldExpander ExportFieldExpanderOf(TemplateDocument& doc);

// The file's page: the text from its first "<DIV " (or, without one, its first "<P>"; both
// found in any case), cut after its last closing DIV, inside an html page with the word
// processor's head, as one section whose running header and footer are `headerFooter` (a
// header and a footer element of the section, as word processors write them; where a word
// processor does not take them as such they stand above and below the text). With `expand`
// the commands of the header and footer texts are expanded and the page-number command becomes
// the word processor's page field; the text outside commands is written as text either way. A
// declaration "font-family:" without a font is left out. A text with neither is returned
// unchanged.
wxString BuildExportPage(const wxString& source, const ExportHeaderFooter& headerFooter = {},
                         const ExportFieldExpander& expand = {});

// The title as a file name: ": " becomes " - "; quotes, apostrophes, asterisks, commas and
// braces go; so do path separators, control characters and "..", so that a title never
// names another folder. An empty result becomes "Document".
wxString CleanExportTitle(const wxString& title);

// `tempFolder` joined with the cleaned title and ".doc".
wxString ExportFilePath(const wxString& tempFolder, const wxString& title);

// ExportFilePath, or, when a file of that name exists (an earlier export, perhaps edited and
// saved in the word processor since), the first free name of the form "Title (2).doc".
wxString NewExportFilePath(const wxString& tempFolder, const wxString& title);

// Writes `page` as UTF-8 to `path` atomically. On failure `error` holds "Cannot create "
// followed by the path.
[[nodiscard]] bool WriteExportFile(const wxString& path, const wxString& page, wxString& error);

// What the user is told when no program opened the written export at `path`.
wxString ExportNotOpenedMessage(const wxString& path);

// The whole export: the page from the source text, written to a new file named after the
// document's title in `tempFolder` (NewExportFilePath: no earlier export is overwritten), then
// handed to `launch`. A file that cannot be written is reported
// ("Cannot create " and the path) and nothing is launched; a launch that answers false is
// reported naming the written file. Returns the path, or "" on failure.
wxString ExportDocument(ViewMode viewMode, const wxString& editorPage, const wxString& rendered,
                        const wxString& tempFolder, const wxString& title,
                        const std::function<bool(const wxString&)>& launch,
                        const ExportHeaderFooter& headerFooter = {},
                        const ExportFieldExpander& expand = {});

} // namespace varek

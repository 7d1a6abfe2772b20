#include "editor/word_export.h"

#include <wx/filename.h>

#include "platform/atomic_file.h"
#include "platform/messages.h"

namespace varek {

namespace {

constexpr const char* kWordHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:w=\"urn:schemas-microsoft-com:office:word\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">"
    "<meta name=ProgId content=Word.Document><title>Varek Document Template</title>"
    "<xml><w:WordDocument><w:View>Print</w:View><w:SpellingState>Clean</w:SpellingState>"
    "<w:GrammarState>Clean</w:GrammarState>"
    "<w:Compatibility><w:BreakWrappedTables/><w:SnapToGridInCell/><w:WrapTextWithPunct/>"
    "<w:UseAsianBreakRules/></w:Compatibility>"
    "<w:BrowserLevel>MicrosoftInternetExplorer4</w:BrowserLevel></w:WordDocument></xml></head>";

// Cuts the text at its last closing DIV (any case) and closes it again.
wxString TrimAfterLastDivAnyCase(const wxString& text)
{
    const size_t at = text.Upper().rfind("</DI");
    if (at == wxString::npos) {
        return text;
    }
    return text.Left(at) + "</DIV>";
}

} // namespace

wxString ExportSourceText(int viewMode, const wxString& editorPage, const wxString& rendered)
{
    if (viewMode == 2) {
        return editorPage;
    }
    wxString text = rendered;
    text.Replace("<br>", "<p></p>");
    return text;
}

wxString BuildExportPage(const wxString& source)
{
    const wxString upper = source.Upper();
    size_t at = upper.find("<DIV ");
    if (at == wxString::npos) {
        at = upper.find("<P>");
    }
    if (at == wxString::npos) {
        return source;
    }
    return wxString(kWordHead) + "<body>" + TrimAfterLastDivAnyCase(source.Mid(at)) +
           "</body></html>";
}

wxString CleanExportTitle(const wxString& title)
{
    wxString text = title;
    text.Replace(": ", " - ");
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text) {
        const auto v = c.GetValue();
        if (v < 0x20 || v == 0x7F || v == '"' || v == '\'' || v == '*' || v == ',' || v == '{' ||
            v == '}' || v == '/' || v == '\\') {
            continue;
        }
        out << c;
    }
    while (out.Replace("..", ".") > 0) {
    }
    out.Trim().Trim(false);
    if (out.empty() || out == ".") {
        out = "Document";
    }
    return out;
}

wxString ExportFilePath(const wxString& tempFolder, const wxString& title)
{
    wxFileName name(tempFolder, CleanExportTitle(title) + ".doc");
    return name.GetFullPath();
}

bool WriteExportFile(const wxString& path, const wxString& page, wxString& error)
{
    const wxScopedCharBuffer utf8 = page.utf8_str();
    if (!WriteFileAtomically(path, std::string_view(utf8.data(), utf8.length()))) {
        error = "Cannot create " + path;
        return false;
    }
    return true;
}

wxString ExportDocument(int viewMode, const wxString& editorPage, const wxString& rendered,
                        const wxString& tempFolder, const wxString& title,
                        const std::function<bool(const wxString&)>& launch)
{
    const wxString page = BuildExportPage(ExportSourceText(viewMode, editorPage, rendered));
    const wxString path = ExportFilePath(tempFolder, title);
    wxString error;
    if (!WriteExportFile(path, page, error)) {
        ShowMessage(error, MessageKind::Error);
        return {};
    }
    // The file stays written even when no word processor opens it: the user can open it.
    if (launch && !launch(path)) {
        ShowMessage(ExportNotOpenedMessage(path), MessageKind::Warning);
    }
    return path;
}

wxString ExportNotOpenedMessage(const wxString& path)
{
    return "No program could open the exported document. It was written to " + path + ".";
}

ExportLauncher& ExportLauncherSlot()
{
    static ExportLauncher launcher;
    return launcher;
}

} // namespace varek

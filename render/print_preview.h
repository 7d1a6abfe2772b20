// The print preview's page measures and the calls between its page script and the program.
#pragma once

#include <wx/string.h>

namespace varek {

class TemplateTree;
class TemplateDocument;

// Millimetres to inches as every page measure of the system converts them (not 1/25.4:
// stored documents were laid out with this factor).
inline constexpr double kInchesPerMm = 0.03937;

// A length in millimetres in inches: the product in double precision, kept as single
// precision, as every measure of the page.
inline float InchesOf(double millimetres)
{
    return static_cast<float>(millimetres * kInchesPerMm);
}

// A measure as the preview writes it: rounded to single precision, six decimals ("%f"),
// independent of the C library's locale.
wxString FormatFloatFixed(double value);

// The preview zoom in percent: the setting "ZoomNumber"; missing, below 5 or above the largest
// zoom it is 100. Reading it writes nothing.
int ReadPreviewZoom();

// Whether `percent` is a zoom the preview shows (1 to 10000): no other is stored.
bool IsPreviewZoom(long long percent);

// The numbers the preview page asks GetPageParam for (its page measures, in this order).
enum class PageParam : int {
    Width = 1,           // the page's width
    Height = 2,          // the page's height
    TopMargin = 3,       // the top margin
    LeftMargin = 4,      // the left margin
    PrintableWidth = 5,  // the width between the margins (and one millimetre more)
    PrintableHeight = 6, // the height between the margins
};

// What the previewed page asks its view for. The editing view implements it; the preview
// window calls it on the user-interface thread.
class PrintPreviewHost {
public:
    virtual ~PrintPreviewHost() = default;
    // A CSS length in inches of the PageParam numbered `n`; "" for any other n.
    virtual wxString GetPageParam(int n) = 0;
    // The header and footer of page `page`: one element with the id "myheaderi" or
    // "myfooteri" followed by the page number.
    virtual wxString GetMyHeader(int page) = 0;
    virtual wxString GetMyFooter(int page) = 0;
    // Runs the Page Setup dialog; true when the page set-up changed.
    virtual bool NewPageSetup() = 0;
    // The document's page HTML, freshly rendered.
    virtual wxString ReopenHTML() = 0;
    // Runs the header and footer dialog.
    virtual void SetHeaderAndFooter() = 0;
    // Keeps the zoom for the next preview.
    virtual void PutZoomNumber(int zoom) = 0;
    // The Print button was pressed (the preview window then prints its pages).
    virtual void NewPrintMy() {}
    // Why the page last taken from ReopenHTML is not the document as it is now, said to the
    // user; empty when it is the current document.
    virtual wxString StaleNotice() { return {}; }
};

// The PageParam numbered `n` from the page set-up tree ("%fin"); "" for an n that numbers
// none or a template tree without a page item.
wxString GetPageParam(const TemplateTree& pageSetup, int n);

// The header (or footer) element of page `page` before the template language in it is
// expanded: the variant paragraph of the page (first page, even page or the ordinary one),
// the parameters of header paragraph 0 or footer paragraph 1, a one-row table of its left,
// centre and right texts. "" when the template tree has no part with six paragraphs.
wxString BuildHeaderFooterDiv(const TemplateTree& pageSetup, int page, bool footer);

// A JavaScript string literal of `text` in single quotes, safe inside a script block and in a C
// string: every control character is written by its code, and a character no UTF-8 holds as "�".
wxString JsStringLiteral(const wxString& text);

// One call of the preview page on window.external, as the page posts it: "Name:argument".
// True when the name is one the preview handles and the argument, when the call takes one,
// is a whole number from 0 to 100000.
struct PreviewCall {
    wxString name;
    long argument = 0;
};
bool ParsePreviewCall(const wxString& message, PreviewCall& call);

// The script that gives the preview page its window.external: every call posts
// "Name:argument" to the script message handler `handlerName`.
wxString BuildPreviewBridgeScript(const wxString& handlerName);

} // namespace varek

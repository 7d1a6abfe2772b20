// The print preview's page values, header and footer blocks, and the calls its page script
// makes.
#include "render/print_preview.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/header_footer_view.h"
#include "core/page_geometry.h"
#include "core/page_setup_view.h"
#include "core/program_settings.h"
#include "core/template_model.h"
#include "render/html_sanitiser.h"

namespace varek {

namespace {

// The paragraphs of the headers and footers: ordinary, first page, even page.
constexpr HeaderFooterParagraph kHeaderParagraphs[3] = {HeaderFooterParagraph::Header,
                                                        HeaderFooterParagraph::FirstPageHeader,
                                                        HeaderFooterParagraph::EvenPageHeader};
constexpr HeaderFooterParagraph kFooterParagraphs[3] = {HeaderFooterParagraph::Footer,
                                                        HeaderFooterParagraph::FirstPageFooter,
                                                        HeaderFooterParagraph::EvenPageFooter};

bool IsBlankText(const wxString& text)
{
    for (wxUniChar c : text) {
        if (c != ' ') {
            return false;
        }
    }
    return true;
}

} // namespace

wxString FormatFloatFixed(double value)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer,
                      static_cast<double>(static_cast<float>(value)), std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

int ReadPreviewZoom()
{
    // Read without writing a default: a zoom never chosen stays unchosen, and the next
    // preview shows 100 % as this one does.
    std::uint32_t stored = 0;
    if (!ProgramSettings().ReadDword(ProgramSettings::kSettingsKey, "ZoomNumber", stored)) {
        return 100;
    }
    const auto zoom = static_cast<std::int32_t>(stored);
    return zoom < 5 || !IsPreviewZoom(zoom) ? 100 : zoom;
}

bool IsPreviewZoom(long long percent)
{
    return percent >= 1 && percent <= 10000;
}

wxString GetPageParam(const TemplateTree& pageSetup, int n)
{
    const std::optional<PageGeometry> page = PageSetupView(pageSetup).Geometry();
    if (!page || n < static_cast<int>(PageParam::Width) ||
        n > static_cast<int>(PageParam::PrintableHeight)) {
        return {};
    }
    const PageMargins& m = page->margins;
    const double f = kInchesPerMm;
    double value = 0;
    switch (static_cast<PageParam>(n)) {
    case PageParam::Width:
        value = page->width * f;
        break;
    case PageParam::Height:
        value = page->height * f;
        break;
    case PageParam::TopMargin:
        value = m.top * f;
        break;
    case PageParam::LeftMargin:
        value = m.left * f;
        break;
    case PageParam::PrintableWidth:
        value = page->width * f - (m.right * f + m.left * f) + f;
        break;
    case PageParam::PrintableHeight:
        value = page->height * f - (m.bottom * f + m.top * f);
        break;
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer)) + "in";
}

wxString BuildHeaderFooterDiv(const TemplateTree& pageSetup, int page, bool footer)
{
    const TemplatePart* part = PageSetupView(pageSetup).HeaderFooterPart();
    // The part's count is cut to 16 bits, as this reader has always taken it.
    if (!part || part->GetCount() < kHeaderFooterParagraphs) {
        return {};
    }
    const HeaderFooterView headerFooter(*part);
    const HeaderFooterParagraph* paragraphs = footer ? kFooterParagraphs : kHeaderParagraphs;
    const HeaderFooterParagraphView ordinary = *headerFooter.Paragraph(paragraphs[0]);
    const HeaderFooterParagraphView first = *headerFooter.Paragraph(paragraphs[1]);
    const HeaderFooterParagraphView even = *headerFooter.Paragraph(paragraphs[2]);
    const HeaderFooterParagraphView& variant = page == 1 && first.IsOn()      ? first
                                               : page % 2 == 0 && even.IsOn() ? even
                                                                              : ordinary;
    const HeaderFooterParagraphView params = *headerFooter.Parameters(footer);
    const PageGeometry pageItem = ReadPageGeometry(part->format);
    const wxString leftText = SanitiseTemplateText(variant.LeftText());
    const wxString centreText = SanitiseTemplateText(variant.CentreText());
    const wxString rightText = SanitiseTemplateText(variant.RightText());
    // The face stands in a single-quoted style: characters that would end it are left out.
    wxString face;
    for (const wxUniChar c : params.Face()) {
        if (c != '\'' && c != '"' && c != '<' && c != '>' && c != ';' && c != '&') {
            face += c;
        }
    }
    const bool leftEmpty = IsBlankText(leftText);
    const bool centreEmpty = IsBlankText(centreText);
    const bool rightEmpty = IsBlankText(rightText);

    const float left = InchesOf(pageItem.margins.left);
    const float edge = InchesOf(params.Distance());
    const float width = static_cast<float>(pageItem.width * kInchesPerMm -
                                           (pageItem.margins.right * kInchesPerMm + double{left}));
    const wxString size = wxString::Format("%d.0pt", int{params.Size()});

    wxString div;
    div << (footer ? "<DIV ID='myfooteri" : "<DIV ID='myheaderi") << page
        << "' STYLE='position:absolute;font-family:" << face << ";font-size:" << size
        << ";color:gray;\n";
    if (params.HasLine() && !(leftEmpty && centreEmpty && rightEmpty)) {
        div << (footer ? "border-top:1 solid gray;\n" : "border-bottom:1 solid gray;\n");
    }
    if (footer) {
        div << "top:null;bottom:" << FormatFloatFixed(edge) << "in; ";
    } else {
        div << "top:" << FormatFloatFixed(edge) << "in; ";
    }
    div << "width:" << FormatFloatFixed(width) << "in; left:" << FormatFloatFixed(left)
        << "in;'> <TABLE STYLE='font-size:" << size << ";' WIDTH=100%><TR>";
    if (centreEmpty && rightEmpty) {
        div << "<TD STYLE='width:98%;text-align:left;'>" << leftText
            << "</TD><TD STYLE='width:1%;'></TD><TD STYLE='width:1%;'></TD";
    } else if (centreEmpty && leftEmpty) {
        div << "<TD STYLE='width:1%;'></TD><TD STYLE='width:1%;'></TD><TD "
               "STYLE='width:98%;text-align:right;'>"
            << rightText << "</TD";
    } else if (centreEmpty) {
        div << "<TD STYLE='width:50%;text-align:left;'>" << leftText
            << "</TD><TD STYLE='width:1%;'></TD><TD STYLE='width:49%;text-align:right;'>"
            << rightText << "</TD";
    } else if (leftEmpty && rightEmpty) {
        div << "<TD STYLE='width:1%;'></TD><TD STYLE='width:98%;text-align:center;'>" << centreText
            << "</TD><TD STYLE='width:1%;'></TD";
    } else {
        div << "<TD STYLE='width:33%;text-align:left;'>" << leftText
            << "</TD><TD STYLE='width:34%;text-align:center;'>" << centreText
            << "</TD><TD STYLE='width:33%;text-align:right;'>" << rightText << "</TD";
    }
    div << "</TR></TABLE></DIV>";
    return div;
}

wxString JsStringLiteral(const wxString& text)
{
    // Built as wide text, runs of plain characters copied at once: the rows of a register
    // page are sent to it in texts of megabytes.
    const std::wstring_view in(text.wc_str(), text.length());
    std::wstring out;
    out.reserve(in.size() + in.size() / 8 + 16);
    out += L'\'';
    size_t plain = 0;
    wchar_t code[] = L"\\x00";
    for (size_t i = 0; i < in.size(); ++i) {
        const wchar_t* escaped = nullptr;
        switch (in[i]) {
        case L'\\':
            escaped = L"\\\\";
            break;
        case L'\'':
            escaped = L"\\'";
            break;
        case L'\n':
            escaped = L"\\n";
            break;
        case L'\r':
            escaped = L"\\r";
            break;
        case L'<':
            escaped = L"\\x3C"; // no "</script>" can close the block the literal sits in
            break;
        case 0x2028:
            escaped = L"\\u2028";
            break;
        case 0x2029:
            escaped = L"\\u2029";
            break;
        default: {
            // Every other control character by its code, and what no UTF-8 holds as "�": the
            // script reaches the page as a C string of UTF-8, which a NUL would end.
            const wchar_t c = in[i];
            if (c < 0x20 || c == 0x7F) {
                static const wchar_t* const kDigits = L"0123456789ABCDEF";
                code[2] = kDigits[c >> 4];
                code[3] = kDigits[c & 0xF];
                escaped = code;
            } else if ((c >= 0xD800 && c <= 0xDFFF) || static_cast<std::uint32_t>(c) > 0x10FFFF) {
                escaped = L"\\uFFFD";
            } else {
                continue;
            }
        }
        }
        out.append(in, plain, i - plain);
        out += escaped;
        plain = i + 1;
    }
    out.append(in, plain, std::wstring::npos);
    out += L'\'';
    return wxString(out);
}

namespace {

struct CallKind {
    const char* name;
    bool takesNumber;
};
constexpr CallKind kPreviewCalls[] = {
    {"NewPageSetup", false}, {"NewPrintMy", false},   {"SetHeaderAndFooter", false},
    {"ReopenHTML", false},   {"PutZoomNumber", true}, {"PagesReady", true},
    {"ClosePreview", false},
};

} // namespace

bool ParsePreviewCall(const wxString& message, PreviewCall& call)
{
    const int colon = message.Find(':');
    if (colon == wxNOT_FOUND) {
        return false;
    }
    const wxString name = message.Left(static_cast<size_t>(colon));
    const wxString argument = message.Mid(static_cast<size_t>(colon) + 1);
    for (const CallKind& kind : kPreviewCalls) {
        if (name != kind.name) {
            continue;
        }
        long value = 0;
        if (kind.takesNumber) {
            if (argument.empty() || argument.length() > 6 ||
                argument.find_first_not_of("0123456789") != wxString::npos ||
                !argument.ToLong(&value) || value > 100000) {
                return false;
            }
        }
        call.name = name;
        call.argument = value;
        return true;
    }
    return false;
}

wxString BuildPreviewBridgeScript(const wxString& handlerName)
{
    wxString names;
    for (const CallKind& kind : kPreviewCalls) {
        names << (names.empty() ? "" : ",") << "'" << kind.name << "'";
    }
    // As the editing view's: what it posts with stays in its closure, and a dialog opens only
    // right after the user's own click or key. The page's toolbar calls from its own script;
    // nothing written in the page's markup is read or run, and the page prints only through
    // the program (its print() does nothing).
    return "(function(){ var ext = {}; var handler = window.webkit.messageHandlers." + handlerName +
           "; var post = handler.postMessage.bind(handler); var now = Date.now; "
           "var gestureAt = -1e9; "
           "var dialogs = { NewPageSetup: 1, NewPrintMy: 1, SetHeaderAndFooter: 1 }; [" +
           names +
           "].forEach(function(n){ ext[n] = function(a){ "
           "if (dialogs[n] === 1) { if (now() - gestureAt > 1000) return; gestureAt = -1e9; } "
           "post(n + ':' + (a === undefined ? '' : String(a))); }; }); "
           "['mousedown', 'mouseup', 'click', 'keydown', 'keyup'].forEach(function(t){ "
           "document.addEventListener(t, function(e){ if (!e.isTrusted) return; "
           "gestureAt = now(); }, true); }); "
           "try { window.print = function(){}; } catch (e) {} "
           "try { window.external = ext; } catch (e) {} "
           "if (window.external !== ext) Object.defineProperty(window, 'external', "
           "{ value: ext, configurable: true }); })();";
}

} // namespace varek

// The page and header/footer style block of a stored document: built from the page set-up,
// its values read back, and the page set-up restored from it.
#include "render/header_footer_css.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/header_footer_view.h"
#include "core/html_text.h"
#include "core/page_geometry.h"
#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "platform/text_primitives.h"

namespace varek {

namespace {

const wxString kBlockStart = ".HEADERFOOTERI {";

const TemplateItem& EmptyItem()
{
    static const TemplateItem empty;
    return empty;
}

// The page, or an empty one when the set-up has no part 0: the block then has the defaults.
PageGeometry PageOf(const TemplateTree& pageSetup)
{
    const TemplateItem* page = PageSetupView(pageSetup).PageItem();
    return ReadPageGeometry(page ? *page : EmptyItem());
}

// A paragraph the set-up lacks reads as an empty one.
HeaderFooterParagraphView ParagraphOf(const TemplateTree& pageSetup, HeaderFooterParagraph which)
{
    const TemplatePart* part = PageSetupView(pageSetup).HeaderFooterPart();
    const std::optional<HeaderFooterParagraphView> paragraph =
        part ? HeaderFooterView(*part).Paragraph(which) : std::nullopt;
    return paragraph ? *paragraph : HeaderFooterParagraphView(EmptyItem());
}

unsigned U16(std::int16_t value)
{
    return static_cast<std::uint16_t>(value);
}

unsigned InRange(std::int16_t value, unsigned high, unsigned fallback)
{
    const unsigned v = U16(value);
    return v == 0 || v > high ? fallback : v;
}

// The separator line is written as 1 only for a stored 1.
unsigned LineSwitch(const HeaderFooterParagraphView& parameters)
{
    return parameters.HasLine() ? 1 : 0;
}

wxString DecodeText(const wxString& text)
{
    if (text.Find('&') == wxNOT_FOUND) {
        return text;
    }
    static const struct {
        const char* entity;
        wchar_t c;
    } kEntities[] = {{"&lt;", L'<'},   {"&gt;", L'>'},   {"&#59;", L';'}, {"&#58;", L':'},
                     {"&#13;", L'\r'}, {"&#10;", L'\n'}, {"&#32;", L' '}, {"&amp;", L'&'}};
    wxString out;
    out.reserve(text.length());
    for (size_t at = 0; at < text.length();) {
        bool replaced = false;
        if (text[at] == '&') {
            for (const auto& e : kEntities) {
                const wxString entity(e.entity);
                if (text.compare(at, entity.length(), entity) == 0) {
                    out += e.c;
                    at += entity.length();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out += text[at++];
        }
    }
    return out;
}

void AddInt(wxString& out, const char* key, long long value)
{
    out << key << value << "; ";
}

void AddText(wxString& out, const char* key, const wxString& value)
{
    out << key << EscapeHtmlText(value, HtmlRule::StyleValue) << "; ";
}

void AddTexts(wxString& out, const char* keyL, const char* keyC, const char* keyR,
              const HeaderFooterParagraphView& paragraph)
{
    AddText(out, keyL, paragraph.LeftText());
    AddText(out, keyC, paragraph.CentreText());
    AddText(out, keyR, paragraph.RightText());
}

std::int16_t Low16(int value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

} // namespace

wxString BuildHeaderFooterCss(const TemplateTree& pageSetup)
{
    using enum HeaderFooterParagraph;
    const PageGeometry page = PageOf(pageSetup);
    // The header's parameters are in its ordinary paragraph, the footer's beside the texts of
    // the header's first-page paragraph.
    const HeaderFooterParagraphView header = ParagraphOf(pageSetup, Header);
    const HeaderFooterParagraphView firstHeader = ParagraphOf(pageSetup, FirstPageHeader);
    const HeaderFooterParagraphView evenHeader = ParagraphOf(pageSetup, EvenPageHeader);
    const HeaderFooterParagraphView footer = ParagraphOf(pageSetup, Footer);
    const HeaderFooterParagraphView firstFooter = ParagraphOf(pageSetup, FirstPageFooter);
    const HeaderFooterParagraphView evenFooter = ParagraphOf(pageSetup, EvenPageFooter);
    const HeaderFooterParagraphView& footerParameters = firstHeader;

    wxString out = ".HEADERFOOTERI { ";
    long long width = 210;
    if (std::isfinite(page.width) && page.width >= 1 && page.width < 1001) {
        width = static_cast<long long>(std::trunc(page.width));
        if (width > 1000) {
            width = 210;
        }
    }
    const auto field = [](int value) { return static_cast<std::int16_t>(value); };
    AddInt(out, "pageWidthi:", width);
    AddInt(out, "pageHeighti:", InRange(field(page.height), 1000, 297));
    AddInt(out, "marginTopi:", InRange(field(page.margins.top), 1000, 10));
    AddInt(out, "marginLefti:", InRange(field(page.margins.left), 1000, 19));
    AddInt(out, "marginBottomi:", InRange(field(page.margins.bottom), 1000, 12));
    AddInt(out, "marginRighti:", InRange(field(page.margins.right), 1000, 12));
    AddText(out, "headerFacei:", header.Face().empty() ? wxString("Arial") : header.Face());
    AddInt(out, "headerSizei:", InRange(header.Size(), 64, 8));
    AddInt(out, "headerTopi:", InRange(header.Distance(), 100, 3));
    AddInt(out, "headerSepi:", LineSwitch(header));
    AddTexts(out, "headerComLi:", "headerComCi:", "headerComRi:", header);
    AddInt(out, "headerFirstOni:", U16(firstHeader.SwitchValue()));
    AddTexts(out, "headerFirstLi:", "headerFirstCi:", "headerFirstRi:", firstHeader);
    AddInt(out, "headerEvenOni:", U16(evenHeader.SwitchValue()));
    AddTexts(out, "headerEvenLi:", "headerEvenCi:", "headerEvenRi:", evenHeader);
    AddText(out, "footerFacei:",
            footerParameters.Face().empty() ? wxString("Arial") : footerParameters.Face());
    AddInt(out, "footerBottomi:", InRange(footerParameters.Distance(), 100, 6));
    AddInt(out, "footerSizei:", InRange(footerParameters.Size(), 64, 8));
    AddInt(out, "footerSepi:", LineSwitch(footerParameters));
    AddTexts(out, "footerComLi:", "footerComCi:", "footerComRi:", footer);
    AddInt(out, "footerFirstOni:", U16(firstFooter.SwitchValue()));
    AddTexts(out, "footerFirstLi:", "footerFirstCi:", "footerFirstRi:", firstFooter);
    AddInt(out, "footerEvenOni:", U16(evenFooter.SwitchValue()));
    AddTexts(out, "footerEvenLi:", "footerEvenCi:", "footerEvenRi:", evenFooter);
    out += "}\r\n";
    return out;
}

wxString BuildPageCssBlock(const TemplateDocument& doc)
{
    return BuildHeaderFooterCss(doc.body.pageSetup);
}

wxString GetHeaderFooterValue(const wxString& styleText, const wxString& key)
{
    const size_t start = styleText.find(kBlockStart);
    if (start == wxString::npos) {
        return wxString();
    }
    const size_t at = styleText.find(key, start);
    if (at == wxString::npos) {
        return wxString();
    }
    const size_t valueStart = at + key.length();
    size_t end = styleText.find("; ", valueStart);
    if (end == wxString::npos) {
        end = styleText.find(";\r\n", valueStart);
    }
    if (end == wxString::npos) {
        return wxString();
    }
    return styleText.Mid(valueStart, end - valueStart);
}

int GetHeaderFooterInt(const wxString& styleText, const wxString& key)
{
    return LeadingInt(GetHeaderFooterValue(styleText, key));
}

wxString GetHeaderFooterText(const wxString& styleText, const wxString& key)
{
    return DecodeText(GetHeaderFooterValue(styleText, key));
}

void RestorePageSettingsFromCss(TemplateTree& pageSetup, const wxString& styleText)
{
    // A set-up that has its header and footer keeps them.
    const TemplatePart* present = PageSetupView(pageSetup).HeaderFooterPart();
    if (present && present->groups.GetSize() > 1) {
        return;
    }
    TemplatePart* part = pageSetup.parts.InsertNew(0);
    HeaderFooterEdit headerFooter(*part);
    headerFooter.AddMissingParagraphs();
    const auto readInt = [&](const char* key) { return Low16(GetHeaderFooterInt(styleText, key)); };
    const auto readText = [&](const char* key) { return GetHeaderFooterText(styleText, key); };
    const auto orDefault = [](std::int16_t value, std::int16_t fallback) {
        return value == 0 ? fallback : value;
    };
    const auto orArial = [](const wxString& face) {
        return face.empty() ? wxString("Arial") : face;
    };
    const auto readTexts = [&](HeaderFooterParagraphEdit paragraph, const char* l, const char* c,
                               const char* r) {
        paragraph.SetLeftText(readText(l));
        paragraph.SetCentreText(readText(c));
        paragraph.SetRightText(readText(r));
    };
    using enum HeaderFooterParagraph;

    HeaderFooterParagraphEdit header = *headerFooter.Parameters(false);
    header.SetFace(orArial(readText("headerFacei:")));
    header.SetSize(orDefault(readInt("headerSizei:"), 8));
    header.SetDistance(orDefault(readInt("headerTopi:"), 3));
    header.SetSeparatorValue(readInt("headerSepi:"));
    HeaderFooterParagraphEdit footer = *headerFooter.Parameters(true);
    footer.SetFace(orArial(readText("footerFacei:")));
    footer.SetSize(orDefault(readInt("footerSizei:"), 8));
    footer.SetDistance(orDefault(readInt("footerBottomi:"), 6));
    footer.SetSeparatorValue(readInt("footerSepi:"));

    PageGeometry page;
    page.width = GetHeaderFooterInt(styleText, "pageWidthi:");
    if (page.width < 1) {
        page.width = 210;
    }
    page.height = orDefault(readInt("pageHeighti:"), 297);
    page.margins.left = orDefault(readInt("marginLefti:"), 19);
    page.margins.top = orDefault(readInt("marginTopi:"), 12);
    page.margins.bottom = orDefault(readInt("marginBottomi:"), 19);
    page.margins.right = orDefault(readInt("marginRighti:"), 19);
    StorePageGeometry(part->format, page);
    PageItemEdit(part->format).SetKindValue(0);

    readTexts(*headerFooter.Paragraph(Header), "headerComLi:", "headerComCi:", "headerComRi:");
    HeaderFooterParagraphEdit firstHeader = *headerFooter.Paragraph(FirstPageHeader);
    firstHeader.SetSwitchValue(readInt("headerFirstOni:"));
    readTexts(firstHeader, "headerFirstLi:", "headerFirstCi:", "headerFirstRi:");
    HeaderFooterParagraphEdit evenHeader = *headerFooter.Paragraph(EvenPageHeader);
    evenHeader.SetSwitchValue(readInt("headerEvenOni:"));
    readTexts(evenHeader, "headerEvenLi:", "headerEvenCi:", "headerEvenRi:");
    readTexts(*headerFooter.Paragraph(Footer), "footerComLi:", "footerComCi:", "footerComRi:");
    HeaderFooterParagraphEdit firstFooter = *headerFooter.Paragraph(FirstPageFooter);
    firstFooter.SetSwitchValue(readInt("footerFirstOni:"));
    readTexts(firstFooter, "footerFirstLi:", "footerFirstCi:", "footerFirstRi:");
    HeaderFooterParagraphEdit evenFooter = *headerFooter.Paragraph(EvenPageFooter);
    evenFooter.SetSwitchValue(readInt("footerEvenOni:"));
    readTexts(evenFooter, "footerEvenLi:", "footerEvenCi:", "footerEvenRi:");
}

wxString TrimAfterLastDiv(const wxString& text)
{
    const size_t at = text.rfind("</DI");
    if (at == wxString::npos) {
        return text;
    }
    return text.Left(at) + "</DIV>";
}

int FindStoredPageStart(const wxString& stored)
{
    size_t from = 0;
    if (stored.StartsWith(kBlockStart)) {
        // The block ends with its last entry's "; " and "}\r\n"; an old block may hold "<DIV"
        // in a header or footer text, which is not the page.
        const size_t end = stored.find("; }\r\n");
        if (end != wxString::npos) {
            from = end;
        }
    }
    // Texts stored from the web view write the tag in lower case.
    return FindNoCase(stored, "<DIV", from);
}

} // namespace varek

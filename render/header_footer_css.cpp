#include "render/header_footer_css.h"

#include <cmath>
#include <cstdint>

#include "core/html_text.h"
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

const TemplateItem& PageItem(const TemplateTree& pageSetup)
{
    const TemplatePart* part = pageSetup.GetAt(0);
    return part ? part->format : EmptyItem();
}

const TemplateItem& GroupItem(const TemplateTree& pageSetup, int group)
{
    const TemplatePart* part = pageSetup.GetAt(0);
    const TemplateGroup* par = part ? part->GetAt(group) : nullptr;
    return par ? par->format : EmptyItem();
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

unsigned Switch01(std::int16_t value)
{
    const unsigned v = U16(value);
    return v <= 1 ? v : 0;
}

// Characters that would end the value, the block or the stored page early become numeric
// entities; a blank right after an entity's ';' becomes one too, so that no "; " appears.
wxString EncodeText(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    bool afterEntity = false;
    for (wxUniChar c : text) {
        const wxChar* entity = nullptr;
        switch (c.GetValue()) {
        case '&':
            entity = wxT("&amp;");
            break;
        case '<':
            entity = wxT("&lt;");
            break;
        case '>':
            entity = wxT("&gt;");
            break;
        case ';':
            entity = wxT("&#59;");
            break;
        case ':':
            entity = wxT("&#58;");
            break;
        case '\r':
            entity = wxT("&#13;");
            break;
        case '\n':
            entity = wxT("&#10;");
            break;
        case ' ':
            entity = afterEntity ? wxT("&#32;") : nullptr;
            break;
        default:
            break;
        }
        if (entity) {
            out += entity;
        } else {
            out += c;
        }
        afterEntity = entity != nullptr;
    }
    return out;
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
    out << key << EncodeText(value) << "; ";
}

void AddTexts(wxString& out, const char* keyL, const char* keyC, const char* keyR,
              const TemplateItem& item)
{
    AddText(out, keyL, item.caption);
    AddText(out, keyC, item.text);
    AddText(out, keyR, item.text5);
}

std::int16_t Low16(int value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

} // namespace

wxString BuildHeaderFooterCss(const TemplateTree& pageSetup)
{
    const TemplateItem& page = PageItem(pageSetup);
    const TemplateItem& g0 = GroupItem(pageSetup, 0);
    const TemplateItem& g1 = GroupItem(pageSetup, 1);
    const TemplateItem& g2 = GroupItem(pageSetup, 2);
    const TemplateItem& g3 = GroupItem(pageSetup, 3);
    const TemplateItem& g4 = GroupItem(pageSetup, 4);
    const TemplateItem& g5 = GroupItem(pageSetup, 5);

    wxString out = ".HEADERFOOTERI { ";
    long long width = 210;
    if (std::isfinite(page.width) && page.width >= 1 && page.width < 1001) {
        width = static_cast<long long>(std::trunc(page.width));
        if (width > 1000) {
            width = 210;
        }
    }
    AddInt(out, "pageWidthi:", width);
    AddInt(out, "pageHeighti:", InRange(page.fontSize, 1000, 297));
    AddInt(out, "marginTopi:", InRange(page.topMargin, 1000, 10));
    AddInt(out, "marginLefti:", InRange(page.leftMargin, 1000, 19));
    AddInt(out, "marginBottomi:", InRange(page.bold, 1000, 12));
    AddInt(out, "marginRighti:", InRange(page.alignment, 1000, 12));
    AddText(out, "headerFacei:", g0.fontFace.empty() ? wxString("Arial") : g0.fontFace);
    AddInt(out, "headerSizei:", InRange(g0.fontSize, 64, 8));
    AddInt(out, "headerTopi:", InRange(g0.topMargin, 100, 3));
    AddInt(out, "headerSepi:", Switch01(g0.spacing));
    AddTexts(out, "headerComLi:", "headerComCi:", "headerComRi:", g0);
    AddInt(out, "headerFirstOni:", U16(g1.onOff));
    AddTexts(out, "headerFirstLi:", "headerFirstCi:", "headerFirstRi:", g1);
    AddInt(out, "headerEvenOni:", U16(g2.onOff));
    AddTexts(out, "headerEvenLi:", "headerEvenCi:", "headerEvenRi:", g2);
    AddText(out, "footerFacei:", g1.fontFace.empty() ? wxString("Arial") : g1.fontFace);
    AddInt(out, "footerBottomi:", InRange(g1.topMargin, 100, 6));
    AddInt(out, "footerSizei:", InRange(g1.fontSize, 64, 8));
    AddInt(out, "footerSepi:", Switch01(g1.spacing));
    AddTexts(out, "footerComLi:", "footerComCi:", "footerComRi:", g3);
    AddInt(out, "footerFirstOni:", U16(g4.onOff));
    AddTexts(out, "footerFirstLi:", "footerFirstCi:", "footerFirstRi:", g4);
    AddInt(out, "footerEvenOni:", U16(g5.onOff));
    AddTexts(out, "footerEvenLi:", "footerEvenCi:", "footerEvenRi:", g5);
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
    if (pageSetup.GetCount() >= 1 && pageSetup.GetAt(0)->groups.GetSize() > 1) {
        return;
    }
    TemplatePart* part = pageSetup.parts.InsertNew(0);
    for (int g = 0; g < 6; ++g) {
        part->groups.InsertNew(g);
    }
    const auto readInt = [&](const char* key) { return Low16(GetHeaderFooterInt(styleText, key)); };
    const auto readText = [&](const char* key) { return GetHeaderFooterText(styleText, key); };
    const auto orDefault = [](std::int16_t& field, std::int16_t fallback) {
        if (field == 0) {
            field = fallback;
        }
    };
    TemplateItem& g0 = part->GetAt(0)->format;
    TemplateItem& g1 = part->GetAt(1)->format;
    g0.fontFace = readText("headerFacei:");
    if (g0.fontFace.empty()) {
        g0.fontFace = "Arial";
    }
    g0.fontSize = readInt("headerSizei:");
    orDefault(g0.fontSize, 8);
    g0.topMargin = readInt("headerTopi:");
    orDefault(g0.topMargin, 3);
    g0.spacing = readInt("headerSepi:");
    g1.fontFace = readText("footerFacei:");
    if (g1.fontFace.empty()) {
        g1.fontFace = "Arial";
    }
    g1.fontSize = readInt("footerSizei:");
    orDefault(g1.fontSize, 8);
    g1.topMargin = readInt("footerBottomi:");
    orDefault(g1.topMargin, 6);
    g1.spacing = readInt("footerSepi:");

    TemplateItem& page = part->format;
    page.width = GetHeaderFooterInt(styleText, "pageWidthi:");
    if (page.width < 1) {
        page.width = 210;
    }
    page.fontSize = readInt("pageHeighti:");
    orDefault(page.fontSize, 297);
    page.leftMargin = readInt("marginLefti:");
    orDefault(page.leftMargin, 19);
    page.topMargin = readInt("marginTopi:");
    orDefault(page.topMargin, 12);
    page.bold = readInt("marginBottomi:");
    orDefault(page.bold, 19);
    page.alignment = readInt("marginRighti:");
    orDefault(page.alignment, 19);
    page.code = 0;

    const auto readTexts = [&](TemplateItem& item, const char* l, const char* c, const char* r) {
        item.caption = readText(l);
        item.text = readText(c);
        item.text5 = readText(r);
    };
    readTexts(g0, "headerComLi:", "headerComCi:", "headerComRi:");
    g1.onOff = readInt("headerFirstOni:");
    readTexts(g1, "headerFirstLi:", "headerFirstCi:", "headerFirstRi:");
    TemplateItem& g2 = part->GetAt(2)->format;
    g2.onOff = readInt("headerEvenOni:");
    readTexts(g2, "headerEvenLi:", "headerEvenCi:", "headerEvenRi:");
    readTexts(part->GetAt(3)->format, "footerComLi:", "footerComCi:", "footerComRi:");
    TemplateItem& g4 = part->GetAt(4)->format;
    g4.onOff = readInt("footerFirstOni:");
    readTexts(g4, "footerFirstLi:", "footerFirstCi:", "footerFirstRi:");
    TemplateItem& g5 = part->GetAt(5)->format;
    g5.onOff = readInt("footerEvenOni:");
    readTexts(g5, "footerEvenLi:", "footerEvenCi:", "footerEvenRi:");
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

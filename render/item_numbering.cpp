#include <cstdint>

#include "core/globals.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "language/number_words_en.h"
#include "render/document_renderer.h"

namespace varek {

namespace {

constexpr int kRomanCap = 30;

int AdvanceCapped(int& counter)
{
    counter = counter + 1 > kRomanCap ? kRomanCap : counter + 1;
    return counter < 0 ? 0 : counter;
}

wxString Letter(int base, int value, const wchar_t* before, const wchar_t* after)
{
    wxString out(before);
    const long code = static_cast<long>(base) + value;
    out += wxUniChar(static_cast<wxUint32>(code > 0 && code < 0x110000 ? code : 0xFFFD));
    out += after;
    return out;
}

wxString EnglishSuffix(const wxString& number)
{
    if (number == "1" || number == "21" || number == "31") {
        return "st";
    }
    if (number == "2" || number == "22" || number == "32") {
        return "nd";
    }
    if (number == "3" || number == "23" || number == "33") {
        return "rd";
    }
    return "th";
}

wxString Ordinal(int value)
{
    return EnglishOrdinalInWords(wxString::Format("%d", value), NumberFormat{});
}

wxString Cardinal(int value)
{
    return EnglishAmountInWords(wxString::Format("%d", value), kAmountNumber, NumberFormat{},
                                CurrencyFormat{});
}

void Clear(NumberingCounters& n, int from)
{
    for (int k = from; k <= 5; ++k) {
        n[static_cast<size_t>(k)] = 0;
    }
}

} // namespace

wxString FormatNumberLabel(int style, NumberingCounters& n)
{
    int& n0 = n[0];
    int& n1 = n[1];
    int& n2 = n[2];
    int& n3 = n[3];
    int& n4 = n[4];
    int& n5 = n[5];
    wxString label;
    switch (style) {
    case 1:
        ++n1;
        label = wxString::Format("%d.", n1);
        Clear(n, 2);
        break;
    case 2:
        if (n1 == 0) {
            n1 = 1;
        }
        ++n2;
        label = wxString::Format("%d.%d.", n1, n2);
        Clear(n, 3);
        break;
    case 3:
        if (n1 == 0) {
            n1 = 1;
        }
        if (n2 == 0) {
            n2 = 1;
        }
        ++n3;
        label = wxString::Format("%d.%d.%d.", n1, n2, n3);
        Clear(n, 4);
        break;
    case 4:
        ++n4;
        label = wxString::Format("%d)", n4);
        n5 = 0;
        break;
    case 5:
        label = g_RomanNumerals[static_cast<size_t>(AdvanceCapped(n0))] + ".";
        break;
    case 6:
        label = g_RomanNumerals[static_cast<size_t>(AdvanceCapped(n5))].Lower() + ".";
        break;
    case 7:
        label = g_RomanNumerals[static_cast<size_t>(AdvanceCapped(n5))].Lower() + ")";
        break;
    case 8:
        label = "(" + g_RomanNumerals[static_cast<size_t>(AdvanceCapped(n5))].Lower() + ")";
        break;
    case 9:
        label = Letter(64, ++n0, L"", L".");
        n5 = 0;
        break;
    case 10:
        label = Letter(96, ++n4, L"", L".");
        n5 = 0;
        break;
    case 11:
        label = Letter(96, ++n4, L"", L")");
        n5 = 0;
        break;
    case 12:
        label = Letter(96, ++n4, L"(", L")");
        n5 = 0;
        break;
    case 13: {
        const wxString number = wxString::Format("%d", ++n4);
        label = number + EnglishSuffix(number);
        n5 = 0;
        break;
    }
    case 14:
        label = TitleCaseEnglish(Ordinal(++n4));
        n5 = 0;
        break;
    case 15:
        label = Ordinal(++n0).Upper();
        n5 = 0;
        break;
    case 16:
        label = TitleCaseEnglish(Cardinal(++n4));
        n5 = 0;
        break;
    case 17:
        label = Cardinal(++n0).Upper();
        n5 = 0;
        break;
    case 18:
        label = "&bull;&nbsp;";
        break;
    case 19:
        label = Letter(1071, ++n4, L"", L".");
        n5 = 0;
        break;
    case 20:
        label = Letter(1071, ++n4, L"", L")");
        n5 = 0;
        break;
    default:
        break;
    }
    return label;
}

namespace {

// Style, number-column flag and restart of a numbering code.
struct DecomposedCode {
    int style = 0;
    bool numberColumn = false;
    bool restart = false;
};

DecomposedCode Decompose(int code)
{
    DecomposedCode d;
    int value = static_cast<std::uint16_t>(code);
    if (value >= 1000) {
        value -= 1000;
        d.numberColumn = true;
    }
    if (value >= 100) {
        value -= 100;
        d.restart = true;
    }
    d.style = value;
    return d;
}

} // namespace

wxString DocumentRenderer::FormatParagraphNumber(int code, int g, int i, int s)
{
    const DecomposedCode d = Decompose(code);
    if (d.restart) {
        counters.fill(0);
    }
    wxString label = FormatNumberLabel(d.style, counters);
    if (d.style != 0) {
        label += "&nbsp;";
    }
    return LabelWithLayout(d.style, d.numberColumn, s, g, i, label);
}

wxString DocumentRenderer::LabelWithLayout(int style, bool numberColumn, int s, int g, int i,
                                           const wxString& label)
{
    const TemplateItem& item = ParagraphItem(s, g, i);
    const std::uint16_t leftMargin = static_cast<std::uint16_t>(item.leftMargin);
    const bool aside = item.alignment == 1 || item.alignment == 2;
    const wxString head = "<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% ";
    if (numberColumn) {
        if (aside) {
            return label;
        }
        if (style != 0) {
            return head + BuildNumberedRow(s, label, g, i);
        }
        if (leftMargin != 0) {
            return head + BuildIndentedRow(s, label, g, i);
        }
        return label;
    }
    if (leftMargin > 0 && (item.alignment == 0 || item.alignment == 3)) {
        return head + BuildIndentedRow(s, label, g, i);
    }
    return label;
}

wxString DocumentRenderer::FormatItemNumber(int code, int /*g*/, int /*i*/, int /*s*/) const
{
    if (code == 0) {
        return wxString();
    }
    NumberingCounters copy = counters;
    const DecomposedCode d = Decompose(code);
    if (d.restart) {
        copy.fill(0);
    }
    return FormatNumberLabel(d.style, copy);
}

} // namespace varek

// The numbers of numbered paragraphs: labels in figures, letters, Roman numerals or words.
#include <cstdint>

#include "core/globals.h"
#include "core/model_codes.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "language/number_words_en.h"
#include "render/document_renderer.h"

namespace varek {

namespace {

wxString Ordinal(int value)
{
    return EnglishOrdinalInWords(wxString::Format("%d", value), NumberFormat{});
}

wxString Cardinal(int value)
{
    return EnglishAmountInWords(wxString::Format("%d", value), kAmountNumber, NumberFormat{},
                                CurrencyFormat{});
}

wxString NumberWords(NumberingStyle style, int value)
{
    switch (style) {
    case NumberingStyle::OrdinalWords:
        return TitleCaseEnglish(Ordinal(value));
    case NumberingStyle::OrdinalWordsCapitals:
        return Ordinal(value).Upper();
    case NumberingStyle::CardinalWords:
        return TitleCaseEnglish(Cardinal(value));
    case NumberingStyle::CardinalWordsCapitals:
        return Cardinal(value).Upper();
    default:
        return wxString();
    }
}

// The callers keep the stored 16-bit code in an int.
NumberingCode NumberingOf(int code)
{
    return NumberingCode::FromStored(static_cast<std::int16_t>(code));
}

} // namespace

wxString FormatNumberLabel(NumberingStyle style, NumberingCounters& counters)
{
    return FormatNumberLabel(style, counters, &NumberWords);
}

wxString DocumentRenderer::FormatParagraphNumber(int code, int g, int i, int s)
{
    const NumberingCode numbering = NumberingOf(code);
    if (numbering.restart) {
        counters.fill(0);
    }
    wxString label = FormatNumberLabel(numbering.style, counters);
    if (numbering.style != NumberingStyle::None) {
        label += "&nbsp;";
    }
    return LabelWithLayout(numbering.style, numbering.numberColumn, s, g, i, label);
}

wxString DocumentRenderer::LabelWithLayout(NumberingStyle style, bool numberColumn, int s, int g,
                                           int i, const wxString& label)
{
    const TemplateItem& item = ParagraphItem(s, g, i);
    const std::uint16_t leftMargin = static_cast<std::uint16_t>(ParagraphView(item).LeftIndent());
    const auto alignment = static_cast<Alignment>(ParagraphView(item).AlignmentValue());
    const bool aside = alignment == Alignment::Centred || alignment == Alignment::Right;
    const wxString head = "<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=100% ";
    if (numberColumn) {
        if (aside) {
            return label;
        }
        if (style != NumberingStyle::None) {
            return head + BuildNumberedRow(s, label, g, i);
        }
        if (leftMargin != 0) {
            return head + BuildIndentedRow(s, label, g, i);
        }
        return label;
    }
    if (leftMargin > 0 && (alignment == Alignment::Left || alignment == Alignment::Justified)) {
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
    const NumberingCode numbering = NumberingOf(code);
    if (numbering.restart) {
        copy.fill(0);
    }
    return FormatNumberLabel(numbering.style, copy);
}

} // namespace varek

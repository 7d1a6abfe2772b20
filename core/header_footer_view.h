// Views and edits of the six header and footer paragraphs of the page set-up: their texts,
// switches, font, distance and separator line.
#pragma once

#include <cstdint>
#include <optional>

#include <wx/string.h>

namespace varek {

class TemplateItem;
class TemplatePart;

// The six paragraphs of the header and footer: the groups of part 0 of the page set-up.
enum class HeaderFooterParagraph : int {
    Header = 0,
    FirstPageHeader = 1,
    EvenPageHeader = 2,
    Footer = 3,
    FirstPageFooter = 4,
    EvenPageFooter = 5,
};
inline constexpr int kHeaderFooterParagraphs = 6;

// One paragraph's format item: the left, centre and right texts (`caption`, `text`, `extraText`)
// and, for the first-page and even-page variants, whether the variant is used (`onOff` 1).
// Paragraph 0 also holds the header's parameters, paragraph 1 the footer's: font (`fontFace`,
// `fontSize`), distance from the page's edge (`topMargin`) and the separator line (`spacing`
// 1; a reader that counts any other value as a line reads SeparatorValue()).
class HeaderFooterParagraphView {
public:
    explicit HeaderFooterParagraphView(const TemplateItem& item) : item(item) {}

    const wxString& LeftText() const;
    const wxString& CentreText() const;
    const wxString& RightText() const;
    bool IsOn() const;
    // The stored switch, whatever its value (a stored block keeps it as it was).
    std::int16_t SwitchValue() const;

    const wxString& Face() const;
    std::int16_t Size() const;
    std::int16_t Distance() const;
    bool HasLine() const;
    std::int16_t SeparatorValue() const;

private:
    const TemplateItem& item;
};

class HeaderFooterParagraphEdit : public HeaderFooterParagraphView {
public:
    explicit HeaderFooterParagraphEdit(TemplateItem& item)
        : HeaderFooterParagraphView(item), item(item)
    {
    }

    void SetLeftText(const wxString& text);
    void SetCentreText(const wxString& text);
    void SetRightText(const wxString& text);
    // The three texts taken from the strings given, which are left with what was there: a
    // converted header may be as long as a book and is not copied.
    void TakeTexts(wxString& left, wxString& centre, wxString& right);
    void SetOn(bool on);
    void SetSwitchValue(std::int16_t value);

    void SetFace(const wxString& face);
    void SetSize(std::int16_t size);
    void SetDistance(std::int16_t distance);
    void SetLine(bool line);
    void SetSeparatorValue(std::int16_t value);

private:
    TemplateItem& item;
};

// The header and footer over part 0 of the page set-up. A part may have fewer than six groups;
// what that means is the reader's choice.
class HeaderFooterView {
public:
    explicit HeaderFooterView(const TemplatePart& part) : part(part) {}

    bool HasAllParagraphs() const;
    // Nullopt when the part has no such group.
    std::optional<HeaderFooterParagraphView> Paragraph(HeaderFooterParagraph which) const;
    // The footer's parameters are in paragraph 1, beside the first-page header's texts.
    std::optional<HeaderFooterParagraphView> Parameters(bool footer) const;

private:
    const TemplatePart& part;
};

class HeaderFooterEdit : public HeaderFooterView {
public:
    explicit HeaderFooterEdit(TemplatePart& part) : HeaderFooterView(part), part(part) {}

    using HeaderFooterView::Paragraph;
    using HeaderFooterView::Parameters;

    // Adds empty groups up to six.
    void AddMissingParagraphs();
    std::optional<HeaderFooterParagraphEdit> Paragraph(HeaderFooterParagraph which);
    std::optional<HeaderFooterParagraphEdit> Parameters(bool footer);

private:
    TemplatePart& part;
};

} // namespace varek

// ParagraphView and ParagraphEdit: a paragraph's text, font, alignment, spacing, indents and
// numbering read and written by name.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "core/template_model.h"

namespace varek {

// A paragraph of the template text: a part's or a group's format item, or an item. A style of a
// style set, a font the register report or a record form takes and a piece the structure editor
// edits are kept in the same fields. `caption` the name the structure editor shows, `text` the
// paragraph's text, `fontFace`, `fontSize`, `bold` and `italic` its font (any value but 0 is
// bold or italic; the stored value stays as written), `alignment` an Alignment, `spacing` the
// line spacing, `topMargin` the space before, `leftMargin` the left indent (the number column's
// width), `indent` the first line's indent, `width` the width, `code` an item's or a group's
// NumberingCode and a part's PartKind, `onOff` whether it is in the document, `body` the style a
// converted paragraph names, `extraText` a part's numbering as decimal text.
class ParagraphView {
public:
    explicit ParagraphView(const TemplateItem& paragraph) : paragraph(paragraph) {}

    const wxString& Name() const { return paragraph.caption; }
    const wxString& Text() const { return paragraph.text; }
    const wxString& FontFace() const { return paragraph.fontFace; }
    std::int16_t FontSize() const { return paragraph.fontSize; }
    std::int16_t Bold() const { return paragraph.bold; }
    std::int16_t Italic() const { return paragraph.italic; }
    std::int16_t AlignmentValue() const { return paragraph.alignment; }
    std::int16_t LineSpacing() const { return paragraph.spacing; }
    std::int16_t SpaceBefore() const { return paragraph.topMargin; }
    std::int16_t LeftIndent() const { return paragraph.leftMargin; }
    double FirstLineIndent() const { return paragraph.indent; }
    double Width() const { return paragraph.width; }
    std::int16_t NumberingValue() const { return paragraph.code; }
    std::int16_t PartKindValue() const { return paragraph.code; }
    std::int16_t IncludedValue() const { return paragraph.onOff; }
    const wxString& StyleId() const { return paragraph.body; }
    const wxString& NumberingText() const { return paragraph.extraText; }

private:
    const TemplateItem& paragraph;
};

class ParagraphEdit : public ParagraphView {
public:
    explicit ParagraphEdit(TemplateItem& paragraph) : ParagraphView(paragraph), paragraph(paragraph)
    {
    }

    void SetName(const wxString& name) { paragraph.caption = name; }
    void SetText(const wxString& text) { paragraph.text = text; }
    // The text to change in place (a converter appends to it run by run).
    wxString& EditText() { return paragraph.text; }
    void SetFontFace(const wxString& face) { paragraph.fontFace = face; }
    void SetFontSize(std::int16_t size) { paragraph.fontSize = size; }
    void SetBold(std::int16_t bold) { paragraph.bold = bold; }
    void SetItalic(std::int16_t italic) { paragraph.italic = italic; }
    void SetAlignmentValue(std::int16_t alignment) { paragraph.alignment = alignment; }
    void SetLineSpacing(std::int16_t spacing) { paragraph.spacing = spacing; }
    void SetSpaceBefore(std::int16_t space) { paragraph.topMargin = space; }
    void SetLeftIndent(std::int16_t indent) { paragraph.leftMargin = indent; }
    void SetFirstLineIndent(double indent) { paragraph.indent = indent; }
    void SetWidth(double width) { paragraph.width = width; }
    void SetNumberingValue(std::int16_t code) { paragraph.code = code; }
    void SetPartKindValue(std::int16_t kind) { paragraph.code = kind; }
    void SetIncludedValue(std::int16_t included) { paragraph.onOff = included; }
    void SetStyleId(const wxString& style) { paragraph.body = style; }
    void SetNumberingText(const wxString& text) { paragraph.extraText = text; }

private:
    TemplateItem& paragraph;
};

} // namespace varek

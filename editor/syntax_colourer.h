// How each character of a piece's template text is shown in the item editor.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace varek {

// How a character of a piece's template text is shown in the item editor. Text outside braces
// is never coloured; the text itself is never changed by colouring.
enum class TextStyle : std::uint8_t {
    Plain = 0,
    Keyword,  // AND OR NOT IF THEN ELSE with the character after them: bold, RGB(0, 0, 186)
    Literal,  // quoted text and numbers: RGB(0, 122, 0)
    Grey,     // braces, format parts and format commands: RGB(122, 122, 122)
    Name,     // variable names: RGB(0, 0, 255)
    Labelled, // a name with its ":": RGB(122, 122, 255)
    Remark,   // from "!" to the end of its brace level: RGB(145, 0, 0)
};

// Texts longer than this are coloured only with the caret at the start.
inline constexpr size_t kColourWholeTextLimit = 2048;
// Texts at least this long are shown uncoloured when opened from the tree.
inline constexpr size_t kColourOnOpenLimit = 1024;

// The style of every character of `text` (one per wxString character), in one pass over the
// text. A command left open at the end ends the colouring there.
std::vector<TextStyle> ColourTemplateText(const wxString& text);

// Whether a change with the caret at `caret` re-colours a text of `length` characters.
bool ShouldRecolour(size_t length, long caret);

// Ctrl+W and Ctrl+Q: the selection wrapped in braces or guillemets, blanks kept outside.
wxString WrapInBraces(const wxString& selection);
wxString WrapInQuotes(const wxString& selection);
// Ctrl+B and Ctrl+I: the selection in the HTML tag `tag` ("b", "i"), blanks kept outside; a
// selection already in that tag comes out of it.
wxString ToggleTag(const wxString& selection, const wxString& tag);

// A picked variable's text made ready for insertion: "#1" "#2" "#3" and "#" removed, and its
// outer braces dropped when the caret is inside a command (`before` has more "{" than "}").
wxString PrepareVariableText(const wxString& picked, const wxString& before);

} // namespace varek

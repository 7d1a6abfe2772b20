#pragma once

// Numbers typed at the start of a paragraph ("1.", "IV.", "а)", "Статья 5"): found, cut
// off and matched with the template numbering style that prints them.

#include <wx/string.h>

#include "core/model_codes.h"

namespace varek {

// Kinds of a number typed at the start of a paragraph, as DetectTypedNumber finds them.
enum TypedNumberKind : int {
    kTypedNumberNone = 0,              // no number
    kTypedDecimal = 1,                 // "1.", "12.", "Статья 5"
    kTypedDecimalTwoLevels = 2,        // "1.2."
    kTypedDecimalThreeLevels = 3,      // "1.2.3."
    kTypedDecimalParenthesis = 4,      // "3)"
    kTypedUpperRoman = 5,              // "IV."
    kTypedLowerRoman = 6,              // "iv."
    kTypedLowerRomanParenthesis = 7,   // "iv)"
    kTypedUpperLetter = 9,             // "Б."
    kTypedLowerLetter = 10,            // "в."
    kTypedUpperLetterParenthesis = 11, // "Б)"
    kTypedLowerLetterParenthesis = 12, // "а)"
    kTypedDash = 13,                   // "-"
};
// The mode value of `DetectTypedNumber` that cuts the number off.
constexpr int kTypedNumberStrip = 2;

// The lettered list that the paragraphs read so far have typed ("а)", "б)", ...).
struct TypedListState {
    // The letter of the last lettered item; 0 before any.
    wxUniChar lastLetter = 0;
};

// Recognises a typed number at the start of `text`: digits with "." or ")" ("1.", "1.2.",
// "3)"), a Roman numeral ("IV.", "iv)"), a single letter with "." or ")", "Статья 5", a lone
// "-". Words ("Ouch.", "etc.", "Item."), a year or a date ("2015 год", "12/15/26") are text.
// With `list`, a single letter counts only when it starts a lettered list (the first letter
// of its alphabet) or continues the list's last letter, so that "г. Москва" at the head of a
// contract stays text; in classify mode `list` then remembers it. Without `list` any single
// letter counts (the caller knows a list is running).
// On entry `kind` selects the mode: kTypedNumberStrip returns the text without its number,
// any other value returns the number's word. On return `kind` holds the TypedNumberKind found.
// In strip mode `word`, when given, receives the number's word as the other mode returns it.
wxString DetectTypedNumber(const wxString& text, int& kind, TypedListState* list = nullptr,
                           wxString* word = nullptr);
// Strip mode in place: `text` loses its leading white space and its number (and keeps the
// markup the number's word opened); `kind` and `word` as DetectTypedNumber gives them. Only
// the start of the text is looked at, and the text is never copied.
// With `undo`, what was cut is kept there, so that the text as typed can be had back without
// a copy of it all.
struct CutNumber {
    wxString cut;    // what stood at the start of the text
    size_t kept = 0; // how many characters stand in its place now
};
void StripTypedNumber(wxString& text, int& kind, TypedListState* list = nullptr,
                      wxString* word = nullptr, CutNumber* undo = nullptr);

// The template numbering style whose labels have the form of the typed number `word` of
// kind `kind` ("1.", "а)", "IV."); None where no style prints that form ("Б)", "-").
NumberingStyle TypedNumberStyle(const wxString& word, int kind);

} // namespace varek

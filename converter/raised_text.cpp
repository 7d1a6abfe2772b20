// The raised and lowered forms of characters: digits, signs (a hyphen or minus of any code
// point), brackets and the Latin and Greek letters that have one.

#include "converter/raised_text.h"

#include <string_view>

namespace varek {

namespace {

// Each character on the line followed by its form.
constexpr std::wstring_view kRaised = L"0⁰1¹2²3³4⁴5⁵6⁶7⁷8⁸9⁹+⁺-⁻−⁻=⁼(⁽)⁾"
                                      L"aᵃbᵇcᶜdᵈeᵉfᶠgᵍhʰiⁱjʲkᵏlˡmᵐnⁿoᵒpᵖrʳsˢtᵗuᵘvᵛwʷxˣyʸzᶻ"
                                      L"AᴬBᴮDᴰEᴱGᴳHᴴIᴵJᴶKᴷLᴸMᴹNᴺOᴼPᴾRᴿTᵀUᵁVⱽWᵂ"
                                      L"βᵝγᵞδᵟφᵠχᵡ";
constexpr std::wstring_view kLowered = L"0₀1₁2₂3₃4₄5₅6₆7₇8₈9₉+₊-₋−₋=₌(₍)₎"
                                       L"aₐeₑhₕiᵢjⱼkₖlₗmₘnₙoₒpₚrᵣsₛtₜuᵤvᵥxₓ"
                                       L"βᵦγᵧρᵨφᵩχᵪ";

// The character of the tables that `c` is another code point of: the hyphens and minus signs
// a word processor types (a no-break hyphen, a figure dash, an en dash standing for a minus),
// and the small and full-width forms of signs, brackets, digits and Latin letters.
wchar_t TableCharacter(wchar_t c)
{
    if (c < 0x2010) {
        return c;
    }
    if ((c >= 0x2010 && c <= 0x2013) || c == 0xFE63 || c == 0xFF0D) {
        return L'-';
    }
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return static_cast<wchar_t>(c - 0xFEE0); // full-width forms of the ASCII characters
    }
    switch (c) {
    case 0xFE62:
        return L'+';
    case 0xFE66:
        return L'=';
    case 0xFE59:
        return L'(';
    case 0xFE5A:
        return L')';
    default:
        return c;
    }
}

// The form of `c` in `table`; a character that stands raised by itself (a form already, a
// degree sign, a prime) is its own form.
wchar_t FormOf(std::wstring_view table, bool raised, wchar_t c)
{
    c = TableCharacter(c);
    for (size_t i = 0; i + 1 < table.size(); i += 2) {
        if (table[i] == c || table[i + 1] == c) {
            return table[i + 1];
        }
    }
    if (raised && std::wstring_view(L"°′″‴™").find(c) != std::wstring_view::npos) {
        return c;
    }
    return 0;
}

wchar_t BaseOf(std::wstring_view table, wchar_t c)
{
    for (size_t i = 0; i + 1 < table.size(); i += 2) {
        if (table[i + 1] == c) {
            return table[i];
        }
    }
    return 0;
}

} // namespace

bool WriteAtLevel(wxString& text, TextLevel level)
{
    if (level == TextLevel::Line) {
        return true;
    }
    const std::wstring_view table = level == TextLevel::Raised ? kRaised : kLowered;
    wxString written;
    written.reserve(text.size());
    for (const wxUniChar c : text) {
        const wchar_t code = static_cast<wchar_t>(c.GetValue());
        if (code == L' ' || code == 0xA0) {
            written += c;
            continue;
        }
        const wchar_t form = FormOf(table, level == TextLevel::Raised, code);
        if (form == 0) {
            return false;
        }
        written += form;
    }
    text.swap(written);
    return true;
}

wchar_t CharacterOnTheLine(wchar_t c)
{
    // Every form lies in these blocks: the text of most documents is answered at once.
    if (!(c == 0xB2 || c == 0xB3 || c == 0xB9 || (c >= 0x02B0 && c <= 0x02E3) ||
          (c >= 0x1D2C && c <= 0x1DBF) || (c >= 0x2070 && c <= 0x209C) || c == 0x2C7C ||
          c == 0x2C7D)) {
        return c;
    }
    if (const wchar_t base = BaseOf(kRaised, c)) {
        return base;
    }
    const wchar_t base = BaseOf(kLowered, c);
    return base ? base : c;
}

} // namespace varek

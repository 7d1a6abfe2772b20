#include "converter/typed_number.h"

#include <cwctype>
#include <vector>

namespace varek {

namespace {

bool IsDelimiter(wxUniChar c)
{
    return c == ' ' || c == 0x00A0 || c == '\t';
}

bool IsWhiteSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Cuts the word that starts at or after `from`; `next` receives the position just past the
// word and the one delimiter that follows it.
wxString CutWord(const wxString& text, size_t from, size_t& next)
{
    size_t begin = from;
    while (begin < text.size() && IsDelimiter(text[begin])) {
        ++begin;
    }
    size_t end = begin;
    while (end < text.size() && !IsDelimiter(text[end])) {
        ++end;
    }
    next = end < text.size() ? end + 1 : end;
    return text.Mid(begin, end - begin);
}

const wchar_t* const kMarkup[] = {L"{b:}", L"{:b}", L"{i:}", L"{:i}", L"{u:}", L"{:u}"};

// The opening format commands of `word` that it leaves unclosed, in the order they were
// opened. Cutting the number off must not cut an opening command away from its closing one.
wxString UnclosedOpenings(const wxString& word)
{
    std::vector<wxString> open;
    for (size_t i = 0; i + 4 <= word.size(); ++i) {
        if (word[i] != '{') {
            continue;
        }
        wxString piece = word.Mid(i, 4);
        if (piece == "{b:}" || piece == "{i:}" || piece == "{u:}") {
            open.push_back(piece);
        } else if (piece == "{:b}" || piece == "{:i}" || piece == "{:u}") {
            wxString opening = wxString("{") + piece[2] + ":}";
            for (size_t k = open.size(); k-- > 0;) {
                if (open[k] == opening) {
                    open.erase(open.begin() + static_cast<long>(k));
                    break;
                }
            }
        }
    }
    wxString result;
    for (const wxString& piece : open) {
        result += piece;
    }
    return result;
}

int ClassifyDigits(const wxString& word)
{
    wxUniChar last = word.Last();
    if (last == ')') {
        return 4;
    }
    if (last != '.' && !(last >= '0' && last <= '9')) {
        return 0;
    }
    int pieces = 0;
    bool inPiece = false;
    for (wxUniChar c : word) {
        if (c == '.') {
            inPiece = false;
        } else if (!inPiece) {
            inPiece = true;
            ++pieces;
        }
    }
    return pieces >= 1 && pieces <= 3 ? pieces : 0;
}

} // namespace

wxString DetectTypedNumber(wxString text, int& kind)
{
    const bool strip = kind == kTypedNumberStrip;
    kind = kTypedNumberNone;

    size_t start = 0;
    while (start < text.size() && IsWhiteSpace(text[start])) {
        ++start;
    }
    wxString trimmed = text.Mid(start);

    size_t position = 0;
    wxString word = CutWord(trimmed, 0, position);
    const bool markedWord = word.size() > 4 && word.EndsWith(L"{ж:}");
    wxString openings = strip ? UnclosedOpenings(word) : wxString();
    for (const wchar_t* markup : kMarkup) {
        word.Replace(markup, "");
    }

    const size_t n = word.size();
    if (n > 0 && n <= 8) {
        const wxUniChar first = word[0];
        const wxUniChar last = word.Last();
        if (first >= '0' && first <= '9') {
            kind = ClassifyDigits(word);
        } else if (first == 'I' || first == 'V' || first == 'X') {
            kind = last == '.' ? 5 : 0;
        } else if (first == 'i' || first == 'v' || first == 'x') {
            kind = last == '.' ? 6 : last == ')' ? 7 : 0;
        } else if (std::iswalpha(static_cast<wint_t>(first.GetValue()))) {
            const bool upper = std::iswupper(static_cast<wint_t>(first.GetValue()));
            if (last == '.') {
                kind = upper ? 9 : 10;
            } else if (last == ')') {
                kind = upper ? 11 : 12;
            } else if (word.StartsWith(L"Статья")) {
                size_t after = position;
                wxString number = CutWord(trimmed, position, after);
                if (!number.empty() && number[0] >= '0' && number[0] <= '9') {
                    kind = 1;
                    word = number;
                    position = after;
                }
            }
        } else if (first == '-') {
            kind = 13;
        }
    }

    if (!strip) {
        return kind != kTypedNumberNone ? word : wxString();
    }
    if (kind == kTypedNumberNone) {
        return trimmed;
    }
    wxString rest = position < trimmed.size() ? trimmed.Mid(position) : wxString();
    return (markedWord ? wxString(L"{ж:}") : wxString()) + openings + rest;
}

} // namespace varek

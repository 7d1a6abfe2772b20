// Braces that open or close no template command, found as the template language matches
// them and stored as the entities that print them.

#include "converter/template_braces.h"

#include <cwchar>
#include <string_view>

namespace varek {

namespace {

// The brace at `at` with up to `around` characters of the text on either side, cut at blanks
// so that whole words show.
wxString BraceInContext(std::wstring_view text, size_t at, size_t around)
{
    size_t begin = at > around ? at - around : 0;
    size_t end = std::min(text.size(), at + around + 1);
    if (begin > 0) {
        const size_t blank = text.find(L' ', begin);
        begin = blank != std::wstring_view::npos && blank < at ? blank + 1 : begin;
    }
    if (end < text.size()) {
        const size_t blank = text.rfind(L' ', end);
        end = blank != std::wstring_view::npos && blank > at ? blank : end;
    }
    // The converter's own format commands and line breaks are no part of what was typed.
    wxString shown(text.data() + begin, end - begin);
    for (const wchar_t* markup : {L"{b:}", L"{:b}", L"{i:}", L"{:i}", L"{u:}", L"{:u}"}) {
        shown.Replace(markup, wxEmptyString);
    }
    shown.Replace(L"{\\}", L" ");
    return shown;
}

} // namespace

int KeepLoneBracesAsText(wxString& text, std::vector<wxString>* examples, size_t maxExamples)
{
    const size_t size = text.size();
    const wchar_t* const characters = text.wc_str();
    if (!std::wmemchr(characters, L'{', size) && !std::wmemchr(characters, L'}', size)) {
        return 0; // most paragraphs hold no brace at all
    }
    // A "}" closes the nearest "{" still open: what stays open at the end, and a "}" with
    // nothing open, is text.
    std::vector<size_t> open;
    std::vector<size_t> lone;
    for (size_t i = 0; i < size; ++i) {
        if (characters[i] == L'{') {
            open.push_back(i);
        } else if (characters[i] == L'}') {
            if (open.empty()) {
                lone.push_back(i);
            } else {
                open.pop_back();
            }
        }
    }
    if (open.empty() && lone.empty()) {
        return 0;
    }
    // Both lists are in text order; merged, they give the braces to rewrite in order.
    std::vector<size_t> rewrite;
    rewrite.reserve(open.size() + lone.size());
    size_t a = 0;
    size_t b = 0;
    while (a < open.size() || b < lone.size()) {
        if (b == lone.size() || (a < open.size() && open[a] < lone[b])) {
            rewrite.push_back(open[a++]);
        } else {
            rewrite.push_back(lone[b++]);
        }
    }
    const std::wstring_view view(characters, size);
    for (const size_t at : rewrite) {
        if (!examples || examples->size() >= maxExamples) {
            break;
        }
        examples->push_back(BraceInContext(view, at, 24));
    }
    wxString out;
    out.reserve(size + rewrite.size() * 5);
    size_t from = 0;
    for (const size_t at : rewrite) {
        out.append(characters + from, at - from);
        out += characters[at] == L'{' ? kTextOpeningBrace : kTextClosingBrace;
        from = at + 1;
    }
    out.append(characters + from, size - from);
    text.swap(out);
    return static_cast<int>(rewrite.size());
}

} // namespace varek

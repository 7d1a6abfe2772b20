// The preview of a misspelt word: the paragraph around it cut out and restyled for the pane.
#include "spelling/spell_preview.h"

#include <algorithm>

#include "core/html_text.h"

namespace varek {

// Builds an HTML template from the block around one word, for a caller that puts the word in place
// of the marker. BuildPreviewTemplate splits the text at the end of the word: the part before goes
// through TrimPreviewHead, which cuts, restyles and finally shortens it, and the part after goes
// through TrimPreviewTail. Everything works by plain text search on the HTML, without parsing it,
// and the functions share no state.
const wchar_t* const kPreviewMarker = L"%%shold%%";

namespace {

constexpr size_t kKeptText = 150;

// Replaces the first occurrence of `needle` (any case); true when there was one.
bool ReplaceFirst(wxString& s, const wxString& needle, const wxString& replacement)
{
    const int at = FindNoCase(s, needle);
    if (at == wxNOT_FOUND) {
        return false;
    }
    s.replace(at, needle.length(), replacement);
    return true;
}

// Puts "Tahoma, " in front of the first font tag's face list, inside the value's quotes when
// it has them (the web view quotes every attribute).
void PrependPreviewFace(wxString& s)
{
    static const wxString kFace = "FONT face=";
    const int at = FindNoCase(s, kFace);
    if (at == wxNOT_FOUND) {
        return;
    }
    size_t value = static_cast<size_t>(at) + kFace.length();
    if (value < s.length() && (s[value] == '"' || s[value] == '\'')) {
        ++value;
    }
    s.insert(value, "Tahoma, ");
}

} // namespace

wxString BuildPreviewTemplate(const wxString& text, int wordStart, int wordEnd)
{
    if (wordEnd < 1 || wordStart < 0 || wordStart > wordEnd ||
        wordEnd > static_cast<int>(text.length())) {
        return wxString();
    }
    wxString head = TrimPreviewHead(text.Left(wordEnd));
    // The word stays on the head while it is trimmed, so it counts towards the kept text: when the
    // head is shortened, a 7-letter word leaves at most 142 characters before it. The minimum
    // keeps the removal within what the trimming left.
    head.RemoveLast(std::min<size_t>(head.length(), wordEnd - wordStart));
    return head + kPreviewMarker + TrimPreviewTail(text.Mid(wordEnd));
}

wxString TrimPreviewHead(wxString s)
{
    const int div = FindLastNoCase(s, "<DIV ");
    if (div != wxNOT_FOUND) {
        // FindLastNoCase gives -1 when there is no TD, so the maximum then falls back to the DIV;
        // otherwise the later, innermost start wins.
        s = s.Mid(std::max(div, FindLastNoCase(s, "<TD ")));
    }
    const wxString margins = "MARGIN-TOP:-12px;MARGIN-LEFT:-4px;";
    if (!ReplaceFirst(s, "MARGIN-TOP:", margins)) {
        ReplaceFirst(s, "VERTICAL-ALIGN:", margins);
    }
    ReplaceFirst(s, "LINE-HEIGHT:", "LINE-NOHEIGHT:");
    // The old value stays behind the new one: "FONT-SIZE:12pt" becomes "FONT-SIZE: 10pt; 12pt".
    ReplaceFirst(s, "FONT-SIZE:", "FONT-SIZE: 10pt; ");
    ReplaceFirst(s, "FONT-FAMILY:", "FONT-FAMILY: Tahoma; ");
    PrependPreviewFace(s);
    // Must follow the cut above, which still searches for the TD.
    ReplaceFirst(s, "<TD ", "<DIV ");
    ReplaceFirst(s, "justify;", "left;");
    ReplaceFirst(s, "=justify", "=left");
    return ShortenPreviewHead(s);
}

wxString ShortenPreviewHead(const wxString& s)
{
    const int close = s.Find('>');
    if (close == wxNOT_FOUND) {
        return s;
    }
    const wxString first = s.Left(close + 1);
    const wxString rest = s.Mid(close + 1);
    if (rest.length() <= kKeptText) {
        return s;
    }
    wxString kept; // collected backwards
    bool inTag = false;
    size_t counter = 0;
    bool ellipsis = false;
    // Reading from the end meets the closing bracket of a tag first, so that one enters a tag and
    // the opening bracket leaves it.
    for (auto it = rest.rbegin(); it != rest.rend(); ++it) {
        const wxUniChar c = *it;
        if (c == '>') {
            kept += c;
            inTag = true;
        } else if (c == '<') {
            kept += c;
            inTag = false;
        } else if (inTag) {
            // Characters 1 to 149 from the end pass; the 150th adds the dots, once, and they read
            // the same after the reversal.
            kept += c;
        } else if (++counter < kKeptText) {
            kept += c;
        } else if (!ellipsis) {
            kept += "...";
            ellipsis = true;
        }
    }
    std::reverse(kept.begin(), kept.end());
    return first + kept;
}

wxString TrimPreviewTail(const wxString& s)
{
    const int div = FindNoCase(s, "</DIV>");
    const int td = FindNoCase(s, "</TD>");
    int cut = div;
    // The nearer closing tag wins: a DIV at 40 and a TD at 25 cut at 25.
    if (td != wxNOT_FOUND && (cut == wxNOT_FOUND || td < cut)) {
        cut = td;
    }
    return cut == wxNOT_FOUND ? s : s.Left(cut);
}

} // namespace varek

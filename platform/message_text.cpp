// Values quoted in messages, and messages wrapped to a width.
#include "platform/message_text.h"

#include <algorithm>
#include <string>

namespace varek {

wxString ValueForMessage(const wxString& value)
{
    wxString out;
    out.reserve(std::min(value.length(), kQuotedValueLength) + 1);
    size_t taken = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++taken) {
        if (taken == kQuotedValueLength) {
            out.Trim(true);
            out += wxUniChar(0x2026);
            return out;
        }
        const wxUniChar c = *it;
        out += c.GetValue() < 0x20 || c.GetValue() == 0x7F ? wxUniChar(' ') : c;
    }
    return out;
}

namespace {

// Breaks one line of text (no line end in it) into `out`.
void WrapLine(const wxString& line, int width,
              const std::function<std::vector<int>(const wxString&)>& extents, wxString& out)
{
    const size_t length = line.length();
    if (length == 0) {
        return;
    }
    std::vector<int> ends = extents(line);
    ends.resize(length, ends.empty() ? 0 : ends.back());
    // The width of the characters [from, to): the starts' widths are measured on the whole
    // line, so a part's is the difference of two of them.
    const auto widthOf = [&](size_t from, size_t to) {
        return to <= from ? 0 : ends[to - 1] - (from == 0 ? 0 : ends[from - 1]);
    };
    const std::wstring chars = line.ToStdWstring();
    bool firstLine = true;
    const auto emit = [&](size_t from, size_t to) {
        if (!firstLine) {
            out += '\n';
        }
        out.append(chars.data() + from, to - from);
        firstLine = false;
    };
    constexpr size_t kNone = std::wstring::npos;
    size_t lineStart = kNone; // the line being filled: [lineStart, lineEnd)
    size_t lineEnd = 0;
    for (size_t wordStart = 0; wordStart <= length;) {
        size_t wordEnd = chars.find(L' ', wordStart);
        if (wordEnd == kNone) {
            wordEnd = length;
        }
        if (lineStart != kNone && widthOf(lineStart, wordEnd) <= width) {
            lineEnd = wordEnd;
            wordStart = wordEnd + 1;
            continue;
        }
        if (lineStart != kNone) {
            emit(lineStart, lineEnd);
        }
        // The word starts a line; one wider than a line is cut after its last '/' that fits,
        // or where it fits. Each character is looked at a few times at most.
        size_t start = wordStart;
        while (wordEnd - start > 1 && widthOf(start, wordEnd) > width) {
            size_t fits = start + 1;
            while (fits < wordEnd && widthOf(start, fits + 1) <= width) {
                ++fits;
            }
            size_t cut = fits;
            for (size_t s = fits - 1; s > start; --s) {
                if (chars[s] == L'/' || chars[s] == L'\\') {
                    if (s + 1 < fits) {
                        cut = s + 1;
                    }
                    break;
                }
            }
            emit(start, cut);
            start = cut;
        }
        lineStart = start;
        lineEnd = wordEnd;
        wordStart = wordEnd + 1;
    }
    emit(lineStart, lineEnd);
}

} // namespace

wxString WrapToWidth(const wxString& text, int width,
                     const std::function<std::vector<int>(const wxString&)>& extents)
{
    wxString out;
    out.reserve(text.length() + text.length() / 16);
    size_t from = 0;
    while (true) {
        const size_t end = text.find('\n', from);
        WrapLine(text.Mid(from, end == wxString::npos ? wxString::npos : end - from), width,
                 extents, out);
        if (end == wxString::npos) {
            break;
        }
        out += '\n';
        from = end + 1;
    }
    return out;
}

} // namespace varek

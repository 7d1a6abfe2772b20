// Letters and text helpers of the declension: lower and upper case, white space, trimming in
// place, endings and slices of a word.

#include "declension/text_utils.h"

#include <algorithm>

namespace varek::declension {

wxString Slice(const wxString& text, std::size_t from, std::size_t count)
{
    const std::size_t length = text.length();
    if (from >= length)
        return wxString();
    return wxString(text.wx_str() + from, std::min(count, length - from));
}

std::vector<std::wstring_view> SplitBySpace(std::wstring_view text)
{
    std::vector<std::wstring_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(L' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace varek::declension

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

} // namespace varek::declension

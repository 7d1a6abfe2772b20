#include "declension/text_utils.h"

#include <algorithm>
#include <cwctype>

namespace varek::declension {

bool IsWhiteSpace(wchar_t c)
{
    return std::iswspace(static_cast<wint_t>(c)) != 0;
}

bool IsUpperLetter(wchar_t c)
{
    return std::iswupper(static_cast<wint_t>(c)) != 0;
}

bool IsLetter(wchar_t c)
{
    return std::iswalpha(static_cast<wint_t>(c)) != 0;
}

wchar_t ToLowerChar(wchar_t c)
{
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

wchar_t ToUpperChar(wchar_t c)
{
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

wxString TrimWhiteSpace(const wxString& text)
{
    const std::wstring_view view = View(text);
    std::size_t begin = 0;
    std::size_t end = view.size();
    while (end > 0 && IsWhiteSpace(view[end - 1]))
        --end;
    while (begin < end && IsWhiteSpace(view[begin]))
        ++begin;
    if (begin == 0 && end == view.size())
        return text;
    return wxString(view.data() + begin, end - begin);
}

wxString TrimWhiteSpaceEnd(const wxString& text)
{
    const std::wstring_view view = View(text);
    std::size_t end = view.size();
    while (end > 0 && IsWhiteSpace(view[end - 1]))
        --end;
    if (end == view.size())
        return text;
    return wxString(view.data(), end);
}

wxString ToLower(const wxString& text)
{
    std::wstring lower(View(text));
    for (wchar_t& c : lower)
        c = ToLowerChar(c);
    return wxString(lower);
}

wxString Slice(const wxString& text, std::size_t from, std::size_t count)
{
    const std::size_t length = text.length();
    if (from >= length)
        return wxString();
    return wxString(text.wx_str() + from, std::min(count, length - from));
}

} // namespace varek::declension

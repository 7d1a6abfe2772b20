// The line ends an author typed in an item turned into the language's line breaks.
#include "render/item_line_breaks.h"

#include <map>
#include <vector>

namespace varek {

namespace {

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// What stands on one side of a line end.
enum class Neighbour { Edge, Text, Command, Layout };

Neighbour Classify(const wxString& command)
{
    wxString upper = command;
    upper.MakeUpper();
    wxString bare = upper;
    bare.Trim(true).Trim(false);
    if (bare == "/" || bare == "\\") {
        return Neighbour::Layout;
    }
    for (const wchar_t* keyword : {L"TABLE:", L":TABLE", L"ROW:", L"CELL:", L"BLOCK", L"ТАБЛИЦА:",
                                   L":ТАБЛИЦА", L"СТРОКА:", L"ЯЧЕЙКА:", L"БЛОК"}) {
        if (upper.Contains(keyword)) {
            return Neighbour::Layout;
        }
    }
    return Neighbour::Command;
}

} // namespace

wxString ItemLineEndsAsBreaks(const wxString& text)
{
    if (text.find_first_of("\r\n") == wxString::npos) {
        return text;
    }
    const size_t n = text.length();
    // The top-level commands: where each opens and closes. An unclosed one runs to the end.
    std::map<size_t, size_t> openOfClose;
    std::map<size_t, size_t> closeOfOpen;
    std::vector<int> depthAt(n, 0);
    {
        int depth = 0;
        size_t open = 0;
        for (size_t k = 0; k < n; ++k) {
            const wxUniChar c = text[k];
            if (c == '{') {
                if (depth == 0) {
                    open = k;
                }
                ++depth;
            }
            depthAt[k] = depth;
            if (c == '}' && depth > 0) {
                --depth;
                if (depth == 0) {
                    openOfClose[k] = open;
                    closeOfOpen[open] = k;
                }
            }
        }
    }
    auto commandText = [&text](size_t open, size_t close) {
        return text.substr(open + 1, close > open ? close - open - 1 : 0);
    };
    auto before = [&](size_t k) {
        size_t p = k;
        while (p > 0 && IsBlank(text[p - 1])) {
            --p;
        }
        if (p == 0) {
            return Neighbour::Edge;
        }
        const auto command = openOfClose.find(p - 1);
        return command == openOfClose.end() ? Neighbour::Text
                                            : Classify(commandText(command->second, p - 1));
    };
    auto after = [&](size_t k) {
        size_t q = k;
        while (q < n && IsBlank(text[q])) {
            ++q;
        }
        if (q == n) {
            return Neighbour::Edge;
        }
        if (text[q] != '{') {
            return Neighbour::Text;
        }
        const auto command = closeOfOpen.find(q);
        return command == closeOfOpen.end() ? Neighbour::Layout
                                            : Classify(commandText(q, command->second));
    };

    wxString out;
    out.reserve(n + 16);
    for (size_t k = 0; k < n; ++k) {
        const wxUniChar c = text[k];
        if ((c != '\r' && c != '\n') || depthAt[k] != 0) {
            out += c;
            continue;
        }
        const size_t length = c == '\r' && k + 1 < n && text[k + 1] == '\n' ? 2 : 1;
        const Neighbour left = before(k);
        const Neighbour right = after(k + length);
        const bool layout = left == Neighbour::Edge || right == Neighbour::Edge ||
                            left == Neighbour::Layout || right == Neighbour::Layout ||
                            (left == Neighbour::Command && right == Neighbour::Command);
        if (!layout) {
            out += "{/}";
        }
        out += text.substr(k, length);
        k += length - 1;
    }
    return out;
}

} // namespace varek

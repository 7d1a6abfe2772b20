// The help pages' Markdown turned into HTML: headings, paragraphs, lists, tables, links.
#include "resources/help/help_page.h"

#include <cctype>
#include <vector>

#include "core/html_text.h"

namespace varek {

namespace {

// The page's UTF-8 under the attribute rule: every character the rule changes is ASCII, and
// so is what it writes, so a byte past ASCII is copied as it is.
void AppendEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        const wchar_t* entity = HtmlEntityFor(static_cast<unsigned char>(c), HtmlRule::Attribute);
        if (!entity) {
            out += c;
            continue;
        }
        for (; *entity; ++entity) {
            out += static_cast<char>(*entity);
        }
    }
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

bool IsBlank(std::string_view line)
{
    return Trim(line).empty();
}

size_t Indent(std::string_view line)
{
    size_t n = 0;
    while (n < line.size() && line[n] == ' ') {
        ++n;
    }
    return n;
}

std::string LinkTarget(std::string_view target)
{
    std::string result(target);
    const size_t hash = result.find('#');
    const size_t end = hash == std::string::npos ? result.size() : hash;
    if (end >= 3 && result.compare(end - 3, 3, ".md") == 0 &&
        result.find("://") == std::string::npos) {
        result.replace(end - 3, 3, ".html");
    }
    return result;
}

// Emphasis opens only before a non-space and closes only after one, so that "2 * 3" and a
// lone "*" stay text.
bool FindClosing(std::string_view text, size_t from, std::string_view marker, size_t& at)
{
    if (from >= text.size() || text[from] == ' ') {
        return false;
    }
    size_t pos = from;
    while ((pos = text.find(marker, pos)) != std::string_view::npos) {
        if (pos > from && text[pos - 1] != ' ') {
            at = pos;
            return true;
        }
        pos += marker.size();
    }
    return false;
}

void AppendInline(std::string& out, std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '`') {
            const size_t close = text.find('`', i + 1);
            if (close != std::string_view::npos) {
                out += "<code>";
                AppendEscaped(out, text.substr(i + 1, close - i - 1));
                out += "</code>";
                i = close + 1;
                continue;
            }
        } else if (c == '*' && text.substr(i, 2) == "**") {
            size_t close = 0;
            if (FindClosing(text, i + 2, "**", close)) {
                out += "<strong>";
                AppendInline(out, text.substr(i + 2, close - i - 2));
                out += "</strong>";
                i = close + 2;
                continue;
            }
        } else if (c == '*' || c == '_') {
            const bool wordStart = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
            size_t close = 0;
            if (wordStart && FindClosing(text, i + 1, std::string_view(&text[i], 1), close) &&
                (close + 1 >= text.size() ||
                 !std::isalnum(static_cast<unsigned char>(text[close + 1])))) {
                out += "<em>";
                AppendInline(out, text.substr(i + 1, close - i - 1));
                out += "</em>";
                i = close + 1;
                continue;
            }
        } else if (c == '[') {
            const size_t labelEnd = text.find("](", i + 1);
            const size_t targetEnd =
                labelEnd == std::string_view::npos ? labelEnd : text.find(')', labelEnd + 2);
            if (targetEnd != std::string_view::npos &&
                text.substr(i + 1, labelEnd - i - 1).find('[') == std::string_view::npos) {
                out += "<a href=\"";
                AppendEscaped(out, LinkTarget(text.substr(labelEnd + 2, targetEnd - labelEnd - 2)));
                out += "\">";
                AppendInline(out, text.substr(i + 1, labelEnd - i - 1));
                out += "</a>";
                i = targetEnd + 1;
                continue;
            }
        }
        AppendEscaped(out, std::string_view(&text[i], 1));
        ++i;
    }
}

// The cells of a table row; a '|' inside inline code belongs to the cell.
std::vector<std::string_view> TableCells(std::string_view row)
{
    row = Trim(row);
    if (!row.empty() && row.front() == '|') {
        row.remove_prefix(1);
    }
    if (!row.empty() && row.back() == '|') {
        row.remove_suffix(1);
    }
    std::vector<std::string_view> cells;
    bool inCode = false;
    size_t start = 0;
    for (size_t i = 0; i <= row.size(); ++i) {
        if (i == row.size() || (row[i] == '|' && !inCode)) {
            cells.push_back(Trim(row.substr(start, i - start)));
            start = i + 1;
        } else if (row[i] == '`') {
            inCode = !inCode;
        }
    }
    return cells;
}

bool IsTableSeparator(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '|') {
        return false;
    }
    return line.find_first_not_of("|-: ") == std::string_view::npos &&
           line.find('-') != std::string_view::npos;
}

// The text after a list marker, and whether the list is numbered; false when `line` is no
// list item.
bool ListItem(std::string_view line, std::string_view& text, bool& numbered)
{
    line = Trim(line);
    if (line.size() >= 2 && (line[0] == '-' || line[0] == '*') && line[1] == ' ') {
        text = Trim(line.substr(2));
        numbered = false;
        return true;
    }
    size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) {
        ++digits;
    }
    if (digits > 0 && digits + 1 < line.size() && line[digits] == '.' && line[digits + 1] == ' ') {
        text = Trim(line.substr(digits + 2));
        numbered = true;
        return true;
    }
    return false;
}

int HeadingLevel(std::string_view line)
{
    int level = 0;
    while (level < static_cast<int>(line.size()) && line[level] == '#') {
        ++level;
    }
    return level >= 1 && level <= 6 && static_cast<size_t>(level) < line.size() &&
                   line[level] == ' '
               ? level
               : 0;
}

std::string HeadingAnchor(std::string_view text)
{
    std::string anchor;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || u >= 0x80) {
            anchor += static_cast<char>(std::tolower(u));
        } else if ((c == ' ' || c == '-') && !anchor.empty() && anchor.back() != '-') {
            anchor += '-';
        }
    }
    while (!anchor.empty() && anchor.back() == '-') {
        anchor.pop_back();
    }
    return anchor;
}

constexpr const char* kStyle =
    "body{font-family:sans-serif;max-width:50em;margin:1em auto;padding:0 1em;line-height:1.4}"
    "code,pre{font-family:monospace;background:#f3f3f3}pre{padding:.5em;overflow:auto}"
    "table{border-collapse:collapse}td,th{border:1px solid #bbb;padding:.2em .5em;"
    "vertical-align:top}th{background:#eee}nav{margin-bottom:1em}";

using Lines = std::vector<std::string_view>;

// The text's lines, without their line ends.
Lines SplitLines(std::string_view markdown)
{
    Lines lines;
    for (size_t start = 0; start <= markdown.size();) {
        size_t end = markdown.find('\n', start);
        if (end == std::string_view::npos) {
            end = markdown.size();
        }
        std::string_view line = markdown.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Each block below is read from its first line, `i`, and appended to `body`; the line after
// it is returned.

size_t AppendFencedCode(const Lines& lines, size_t i, std::string& body)
{
    body += "<pre><code>";
    for (++i; i < lines.size() && Trim(lines[i]).substr(0, 3) != "```"; ++i) {
        AppendEscaped(body, lines[i]);
        body += '\n';
    }
    body += "</code></pre>\n";
    return i + 1;
}

size_t AppendTable(const Lines& lines, size_t i, std::string& body)
{
    body += "<table>\n<tr>";
    for (const std::string_view cell : TableCells(lines[i])) {
        body += "<th>";
        AppendInline(body, cell);
        body += "</th>";
    }
    body += "</tr>\n";
    for (i += 2; i < lines.size() && !IsBlank(lines[i]) && Trim(lines[i]).front() == '|'; ++i) {
        body += "<tr>";
        for (const std::string_view cell : TableCells(lines[i])) {
            body += "<td>";
            AppendInline(body, cell);
            body += "</td>";
        }
        body += "</tr>\n";
    }
    body += "</table>\n";
    return i;
}

size_t AppendList(const Lines& lines, size_t i, bool isNumbered, std::string& body)
{
    std::string_view itemText;
    bool numbered = false;
    const char* tag = isNumbered ? "ol" : "ul";
    body += std::string("<") + tag + ">\n";
    const size_t listIndent = Indent(lines[i]);
    const auto sameListItem = [&](size_t at) {
        return at < lines.size() && Indent(lines[at]) == listIndent &&
               ListItem(lines[at], itemText, numbered) && numbered == isNumbered;
    };
    while (sameListItem(i)) {
        std::string text(itemText);
        // Continuation lines: indented further than the marker, up to a blank line
        // or the next item at this level.
        for (++i; i < lines.size() && !IsBlank(lines[i]) && Indent(lines[i]) > listIndent &&
                  Trim(lines[i]).substr(0, 3) != "```";
             ++i) {
            text += ' ';
            text += Trim(lines[i]);
        }
        body += "<li>";
        AppendInline(body, text);
        body += "</li>\n";
        // A blank line between items of the same list keeps the list going.
        if (i < lines.size() && IsBlank(lines[i]) && sameListItem(i + 1)) {
            ++i;
        }
    }
    body += std::string("</") + tag + ">\n";
    return i;
}

size_t AppendIndentedCode(const Lines& lines, size_t i, std::string& body)
{
    body += "<pre><code>";
    for (; i < lines.size() && (Indent(lines[i]) >= 4 || IsBlank(lines[i])); ++i) {
        if (IsBlank(lines[i]) && (i + 1 >= lines.size() || Indent(lines[i + 1]) < 4)) {
            break;
        }
        AppendEscaped(body, lines[i].substr(std::min<size_t>(4, lines[i].size())));
        body += '\n';
    }
    body += "</code></pre>\n";
    return i;
}

size_t AppendParagraph(const Lines& lines, size_t i, std::string& body)
{
    std::string_view itemText;
    bool numbered = false;
    std::string text;
    for (; i < lines.size() && !IsBlank(lines[i]) && HeadingLevel(lines[i]) == 0 &&
           Trim(lines[i]).substr(0, 3) != "```" &&
           (text.empty() || !ListItem(lines[i], itemText, numbered));
         ++i) {
        if (!text.empty()) {
            text += ' ';
        }
        text += Trim(lines[i]);
    }
    body += "<p>";
    AppendInline(body, text);
    body += "</p>\n";
    return i;
}

} // namespace

std::string MarkdownToHtmlPage(std::string_view markdown)
{
    const Lines lines = SplitLines(markdown);
    std::string title;
    std::string body;
    size_t i = 0;
    while (i < lines.size()) {
        const std::string_view line = lines[i];
        std::string_view itemText;
        bool numbered = false;
        if (IsBlank(line)) {
            ++i;
        } else if (Trim(line).substr(0, 3) == "```") {
            i = AppendFencedCode(lines, i, body);
        } else if (const int level = HeadingLevel(line)) {
            const std::string_view text = Trim(line.substr(level + 1));
            if (level == 1 && title.empty()) {
                title = text;
            }
            const std::string tag = "h" + std::to_string(level);
            body += "<" + tag + " id=\"" + HeadingAnchor(text) + "\">";
            AppendInline(body, text);
            body += "</" + tag + ">\n";
            ++i;
        } else if (Trim(line).front() == '|' && i + 1 < lines.size() &&
                   IsTableSeparator(lines[i + 1])) {
            i = AppendTable(lines, i, body);
        } else if (Indent(line) < 4 && ListItem(line, itemText, numbered)) {
            i = AppendList(lines, i, numbered, body);
        } else if (Indent(line) >= 4) {
            i = AppendIndentedCode(lines, i, body);
        } else {
            i = AppendParagraph(lines, i, body);
        }
    }

    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    AppendEscaped(page, title.empty() ? std::string_view("Varekdocs Help") : title);
    page += "</title>\n<style>";
    page += kStyle;
    page += "</style>\n</head>\n<body>\n";
    page += body;
    page += "</body>\n</html>\n";
    return page;
}

std::string HelpPageName(std::string_view markdownName)
{
    std::string name(markdownName);
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, ".md") == 0) {
        name.resize(name.size() - 3);
    }
    return name + ".html";
}

} // namespace varek

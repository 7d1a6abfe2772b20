// MarkdownToHtmlPage, the help pages written in Markdown turned into HTML at build time.
#pragma once

#include <string>
#include <string_view>

namespace varek {

// The help pages the program ships are written in docs/ as Markdown and turned into HTML at
// build time. The part of Markdown read is what those files use: headings, paragraphs, lists
// (with indented continuation lines), tables, fenced or indented code, inline code, bold and
// italic text, and links; a link to another page's ".md" file leads to its ".html" page.
// Everything else is shown as text: nothing of the source becomes markup unescaped.
std::string MarkdownToHtmlPage(std::string_view markdown);

// The page's file name for a Markdown file name ("guide.md" -> "guide.html").
std::string HelpPageName(std::string_view markdownName);

} // namespace varek

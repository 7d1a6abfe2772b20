#pragma once

// What the converter tells the user after a conversion that wrote its template: each cause of
// a change counted with its first examples (a paragraph named by its first words), and the
// closing message made of one sentence per cause, bounded in length whatever the counts.

#include <vector>

#include <wx/string.h>

namespace varek {

struct DocxNode;
class ConversionResult;

// One cause of the closing message: how often it was met, and the first few examples.
struct NoteCause {
    int count = 0;
    std::vector<wxString> examples;

    // Counts `times` more, and keeps `example` (when not empty) while fewer than
    // kNoteExamples are kept.
    void Add(const wxString& example, int times = 1);
};

// The examples a cause keeps and names.
constexpr size_t kNoteExamples = 3;
// The longest closing message, in bytes of UTF-8.
constexpr size_t kMaxClosingMessage = 4096;

// The first words of a paragraph or table as the document shows them, for the user to find
// it by: at most six words and sixty characters, "…" where more follow; empty when it shows
// no word.
wxString FirstWords(const DocxNode& block);

// "3 pictures" / "1 picture".
wxString Counted(int count, const char* one, const char* many);

// The examples of `cause` in quotes (or as they are, without `quoted`), the last after
// "and", then how many more it counted: "\"a\", \"b\" and 4 more".
wxString NamedExamples(const NoteCause& cause, bool quoted = true);

// The sentences joined by blanks, cut to `maxBytes` bytes of UTF-8 at the end of a sentence
// where one fits, else at a character; a cut says how many sentences it dropped.
wxString JoinNotes(const std::vector<wxString>& sentences, size_t maxBytes = kMaxClosingMessage);

// The closing message of a conversion that wrote its template, read from `inputPath`: what
// was left out, what was written otherwise than the document shows it, and any words the
// converter's check of itself found missing; empty when there is nothing to tell.
wxString ClosingNotes(const ConversionResult& result, const wxString& inputPath);

} // namespace varek

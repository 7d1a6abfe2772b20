#pragma once

// Braces the document typed that the template language would read as no command, stored as
// text so that they print as typed and the text after them stays on the page.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <wx/string.h>

namespace varek {

// The entities a template's text prints as a brace: the template language reads every "{"
// and "}" as a command's, so a brace that is text is stored as one of these.
inline const wchar_t* const kTextOpeningBrace = L"&#123;";
inline const wchar_t* const kTextClosingBrace = L"&#125;";

// The assignments of a bare value standing alone in braces ("{Скидка=10}", "{Город=\"Москва\"}",
// "{mode = fast}"): a template for this program assigns that way and reads the name elsewhere,
// and any other document writes a setting so ("{timeout = 30}"). Nothing in the braces tells
// the two apart; the document does. Such an assignment is a command where a command of the same
// document (its body, headers, footers, tables, text boxes or notes) reads every name it
// assigns, and text as typed where none does. What one reading of a document gathers for that.
struct BraceAssignments {
    // The names the document's commands read (NameKey), once a whole reading found them
    // (ResolveAssignments); unset in a first reading, which keeps every such assignment as text.
    std::optional<std::unordered_set<std::wstring>> read;
    // The text of each command read so far whose names are not yet in `commandReads`, and the
    // names read by those that are.
    std::unordered_set<std::wstring> commands;
    std::unordered_set<std::wstring> commandReads;
    // The text of each such assignment kept as text.
    std::unordered_set<std::wstring> kept;
};

// Works out, over what one reading of a document gathered, which of its assignments of a bare
// value are commands: those whose names are read by the document's commands, an assignment
// made a command reading in its turn (so that a chain of them is followed, and the result
// depends on no order). Sets `assignments.read`; true when an assignment the reading kept as
// text is a command, and the document must be read again with what it says.
bool ResolveAssignments(BraceAssignments& assignments);

// What KeepTextBracesAsText stored as text, counted over a conversion, with the first few
// examples in the words the document shows.
struct TextBraces {
    // Braces that open or close nothing, each with a few words around it.
    int lone = 0;
    std::vector<wxString> loneExamples;
    // Brace expressions that are no command (set notation, code, JSON), each whole.
    int expressions = 0;
    std::vector<wxString> expressionExamples;
    size_t maxExamples = 3;
    // The document's assignments of a bare value, and what its commands read.
    BraceAssignments assignments;
};

// Whether the template language would run `content` (the text between a pair of braces, with
// each brace pair inside it given as kCommandInside or kTextInside) as the document means it:
// a field (a name of two letters and at most three words, with an index and the format and
// case prefixes the language knows), a calculation, an assignment of what a calculation or a
// formatted field gives, a quoted text, a list of these that is more than a list of fields, a
// condition, a comment, or one of its markup commands (format, line and page breaks, tables,
// blocks, pictures). Any other brace expression is text a document typed: sets and lists of
// names ("{x1, x2}", "{a; b}", "{x}", "{1}", "{}"), schemas and JSON ("{name: string}",
// "{"key": 1}"), settings ("{key = value}") and phrases ("{see the notes below}"), which the
// language would drop from the page, and whose words the interview would ask for. An assignment
// of a bare value is none on its own: only the rest of the document tells it from a setting
// (BraceAssignments).
bool ReadsAsTemplateCommand(std::wstring_view content);

// What stands for a brace pair inside the content ReadsAsTemplateCommand is given: one that is
// a command itself, and one that is text.
inline constexpr wchar_t kCommandInside = 0xE000;
inline constexpr wchar_t kTextInside = 0xE001;

// Stores as text every brace of `text` that opens or closes no command (a "{" that no later
// "}" closes, a "}" that no earlier "{" opens, matched as the template language matches them,
// the innermost pair first), and both braces of every pair that ReadsAsTemplateCommand takes
// for no command, unless the pair stands inside a command. An assignment of a bare value
// (BraceAssignments) stays a command only where `notes` knows the document's commands read its
// names. As text a brace prints as typed, and every word after it with it. Counts into `notes`
// when given, and gathers its assignments; returns how many braces became text. Linear in the
// text's length.
int KeepTextBracesAsText(wxString& text, TextBraces* notes = nullptr);

// How the converter's colour of a run begins ("<font color=\"#c00000\">").
inline constexpr std::wstring_view kColourTag = L"<font color=\"#";

// A stretch of an item's stored text as the document showed it: its entities read, the
// converter's format commands, colours and superscript and subscript marks left out, its line
// breaks as blanks. For the closing message, which shows no markup.
wxString ShownText(std::wstring_view stored);

} // namespace varek

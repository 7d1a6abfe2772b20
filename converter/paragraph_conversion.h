#pragma once

// A paragraph of the document made a template item: its runs read and marked up, its
// properties and list numbering, and the label the document shows on it.

#include <vector>

#include <wx/string.h>

#include "converter/conversion_result.h"
#include "converter/docx_xml_tree.h"
#include "converter/list_numbering.h"
#include "converter/typed_number.h"

namespace varek {

class TemplateItem;

// The format a run's own properties give it.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const RunFormat&) const = default;
};

// A run read from the tree: its text ("{\}" for a line break, a tab character for a tab)
// and its format. `marked` is false for a run whose text is empty or one tab: such a run
// never carries format commands.
struct RunPiece {
    wxString text;
    RunFormat format;
    bool marked = false;
    // The first text of a raised or lowered run that has no raised or lowered characters, as
    // typed: a stored text marks it up as superscript or subscript, a plain one keeps it on
    // the line.
    wxString levelMarkedUp;
    // The text begins with a note reference's mark "[n]".
    bool noteMark = false;
    // The run's colour was not written: its text holds a brace.
    bool colourDropped = false;
};

// The run's text and format; raised and lowered text in the characters that show it so,
// where it has them, else in "<sup>" or "<sub>" where the text is escaped. A no-break hyphen gives
// U+2011, a symbol its character, a note reference its mark "[n]" (numbered in `result`, in the
// order the references are read; the number alone right after a typed "["), a colour of its own
// a "<font color>" around the text. The characters the item text reads as markup are escaped unless
// `escaped` is false (a text that is only looked at, never stored). Text past `limit` characters is
// not read. `base` is the bold and italic the text has where its run says nothing of them
// (a table style's, a cell paragraph's style's).
RunPiece ReadRun(const DocxNode& run, ConversionResult* result = nullptr, bool escaped = true,
                 size_t limit = wxString::npos, const RunFormat& base = {});

// An on/off property ("b", "i"): present and not switched off by its "val".
bool IsSwitchedOn(const DocxNode& property);

// The run's text, wrapped in "{b:}", "{i:}" and "{u:}" commands (underline outermost)
// unless `plain`; a plain text is as typed, nothing escaped. Text past `limit` characters is
// not read.
wxString ConvertRunText(const DocxNode& run, bool plain, ConversionResult* result = nullptr,
                        size_t limit = wxString::npos);

// What stands in the text for an equation the template cannot hold.
inline constexpr const wchar_t* kEquationMark = L"[…]";

// Appends to `text` the text of an equation ("oMath", "oMathPara") that is plain text: runs of
// signs, numbers and letters only. False for one with any structure (a fraction, an index, a
// root), whose text would read otherwise than the document shows it.
bool EquationText(const DocxNode& equation, wxString& text);

// The runs of a paragraph in reading order: its own "r" children and those inside
// hyperlinks, smart tags, content controls, insertions, moves, simple fields and alternate
// content (its first choice); deleted text stays out. Equations come as their own element, and
// read as their text or kEquationMark.
void CollectParagraphRuns(const DocxNode& paragraph, std::vector<const DocxNode*>& runs);

// The runs one child of a paragraph gives, as CollectParagraphRuns reads them.
void CollectRunsOf(const DocxNode& child, std::vector<const DocxNode*>& runs);

// The branch of an "AlternateContent" element that is read: its first "Choice", else its
// "Fallback"; nullptr when it has neither.
const DocxNode* ChosenAlternative(const DocxNode& alternateContent);

// The character a "sym" element stands for: its "char" (hexadecimal), with the code points
// of the Symbol font's own encoding (F020 to F0FF) turned into Unicode.
wxString SymbolCharacter(const DocxNode& sym);

// The marked-up text of consecutive runs. Runs of equal format share one pair of commands,
// and a command typed in braces keeps the format of the run where its "{" stands, however
// Word split it into runs, so that no format command lands inside it.
wxString MarkUpRuns(std::vector<RunPiece> pieces);

// The marked-up text of the runs of one paragraph, whose runs have the format `base` where
// they say nothing of their own.
wxString ParagraphRunsText(const DocxNode& paragraph, ConversionResult* result,
                           const RunFormat& base = {});
// The same of runs already collected.
wxString RunsText(const std::vector<const DocxNode*>& runs, ConversionResult* result,
                  const RunFormat& base = {});

// The word list a paragraph belongs to, through its own "numPr" or its style's.
struct ListParagraph {
    wxString numId;
    int ilvl = 0;
    ListLevel level;
};
// False when the paragraph is in no list (or its own "numPr" takes it out of its style's),
// or the package has no list numbering.
bool FindParagraphList(const DocxNode& paragraph, const ConversionResult& result,
                       ListParagraph& list);

// Records on `block` (a paragraph's or a table's node) the font and size of the first run
// that gives them, from the run or its character style; gives the run's bold and italic.
RunFormat CollectRunFormat(DocxNode& block, const DocxNode& run, const ConversionResult& result);

// Whether every run of a block that shows text is bold, or italic: only then is the block's
// item so as a whole. One bold run keeps its bold to itself, in its own format commands.
struct RunsEmphasis {
    bool shown = false;
    bool bold = true;
    bool italic = true;

    void Add(const DocxNode& run, const RunFormat& format);
    void ApplyTo(DocxNode& block) const;
};

// Fills `item` from a paragraph: text, alignment, style id (in `body`), indent, spacing,
// font and numbering code.
void ConvertParagraph(const DocxNode& paragraph, ConversionResult& result, TemplateItem& item);

// Checks the numbering code `item` was given against the label the document shows on the
// paragraph (its list's label, or the number `typedWord` typed at its start, `typed` being
// what was cut from the paragraph's text with the number, null where nothing was cut):
// where the template would print another label, the item gets no code and its text shows
// the label as the document does.
void KeepLabelsAsShown(const DocxNode& paragraph, ConversionResult& result, TemplateItem& item,
                       const CutNumber* typed, const wxString& typedWord);

// The face of a run that names none in a paragraph of style `paragraphStyle` (empty: the
// default paragraph style): from the style and those it is based on, else the document's
// defaults, theme fonts read through the package's theme.
wxString DefaultRunFont(const ConversionResult& result, const wxString& paragraphStyle);

// The look the paragraph style `styleId` (empty: the document's default paragraph style)
// gives its text: its own properties, then its linked character style's, then those of the
// styles it is based on, then the document's defaults. Each style is worked out once, so a
// long chain of styles costs its length once, not once per paragraph; a chain that loops
// ends where it meets itself.
const StyleLook& ParagraphStyleLook(const ConversionResult& result, const wxString& styleId);
// The look the character style `styleId` gives, with the styles it is based on; nothing of
// the document's defaults.
const StyleLook& CharacterStyleLook(const ConversionResult& result, const wxString& styleId);

// Removes every "{:u}{u:}", then "{:i}{i:}", then "{:b}{b:}".
void RemoveEmptyFormatPairs(wxString& text);

} // namespace varek

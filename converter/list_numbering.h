#pragma once

// Word list numbering as the converter reads it: the levels of word/numbering.xml, the code a
// template gives each, and the labels the document shows on its list paragraphs, written in
// the nearest form a template has and bounded in length.

#include <array>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "converter/docx_xml_tree.h"
#include "converter/styles.h"
#include "core/model_codes.h"

namespace varek {

struct PackageParts;

// One level of a word list, as a template numbers its items.
struct ListLevel {
    // The label of the level's items; None for a level that shows no number.
    NumberingStyle code = NumberingStyle::None;
    // The level's left indent and hanging indent, in twentieths of a point.
    long left = 0;
    long hanging = 0;
    // The number the list starts from at this level (a list that starts at 2 goes on from an
    // earlier one).
    long start = 1;
    // The level's number format ("decimal", "upperLetter", "bullet") and label picture
    // ("%1.%2."), as the document gives them; `legal` shows every number of the picture in
    // digits.
    // A picture longer than kMaxListPicture is cut there (`pictureCut`); a format longer
    // than kMaxListFormat too, and no format is that long.
    wxString format;
    wxString picture;
    // A "custom" format's own sample of its labels ("001, 002, 003, ..."), as the document
    // names it.
    wxString custom;
    bool legal = false;
    bool pictureCut = false;
};

// The longest list label the converter writes, in characters, and the longest picture it
// reads: a label is a number or a few, and a longer one would only repeat itself.
constexpr size_t kMaxListLabel = 300;
constexpr size_t kMaxListPicture = 2 * kMaxListLabel;
// The longest number format read: the longest a word processor knows has 28 characters.
constexpr size_t kMaxListFormat = 64;

// The code a template gives a level of the format `numFmt` ("decimal", "lowerLetter",
// "bullet", ...) whose number reads `lvlText` ("%1.", "%1.%2.", "(%1)") at level `ilvl`.
NumberingStyle ListLevelCode(const wxString& numFmt, const wxString& lvlText, int ilvl);

// The lists of word/numbering.xml: each "num" with its abstract list and overrides.
class ListNumbering {
public:
    // Reads the numbering part of the package unpacked in `folder` (found through its
    // relationships); a package without one has no lists and is told nothing.
    static std::unique_ptr<ListNumbering> Load(const wxString& folder);
    // The same from the package's parts already found.
    static std::unique_ptr<ListNumbering> Load(const PackageParts& parts);
    explicit ListNumbering(DocxXmlTree tree);

    // Level `ilvl` of the list `numId`; false when there is no such list or level. A list
    // whose abstract list only links to a numbering style is followed through `styles`.
    bool Find(const wxString& numId, int ilvl, const StyleIndex* styles, ListLevel& level) const;

private:
    const DocxNode* FindLevel(const DocxNode* abstract, int ilvl, const StyleIndex* styles,
                              int depth) const;

    // A list ("num"): its abstract list and, by level, its last override of the level (the
    // level it gives, null for none) and the last start it overrides.
    struct Override {
        const DocxNode* level = nullptr;
        const wxString* start = nullptr;
    };
    struct List {
        const DocxNode* abstract = nullptr;
        std::unordered_map<int, Override> overrides;
    };
    // An abstract list's first level of each number ("ilvl").
    using Levels = std::unordered_map<int, const DocxNode*>;

    DocxXmlTree tree;
    // Each list and level is found by a hash, never by a walk over the others: a list may
    // hold thousands of levels or overrides, and each label asks for several.
    std::map<wxString, List> nums;
    std::map<wxString, const DocxNode*> abstracts;
    std::unordered_map<const DocxNode*, Levels> levels;
};

// How a list number is written, against the format the document gives it.
enum class ListNumberForm {
    AsShown, // as the document shows it
    Decimal, // in decimal digits: a template has no form of the document's
    Words,   // in words, by the template language's own command for them
    Nothing, // the format shows no number ("none")
};

// The characters that stand for the start of a number in cardinal or ordinal words and its
// end in a label: only the template's own numbering prints words, so the label is either
// printed by it or written with the number in digits.
inline constexpr wchar_t kCardinalWordsMark = 0xE010;
inline constexpr wchar_t kOrdinalWordsMark = 0xE011;
inline constexpr wchar_t kWordsEndMark = 0xE012;

// The number in words that `label` is, whole: its value and whether it is ordinal; false for
// a label that is anything else.
bool IsNumberInWords(const wxString& label, long& value, bool& ordinal);

// The label with each number in words written in digits.
void WriteWordsAsDigits(wxString& label);

// The labels a word processor shows on the paragraphs of word lists, counted as it counts
// them: each list keeps a number per level, a level's number restarts after a paragraph of a
// higher level.
class ListLabels {
public:
    // What the next paragraph at `level` (level `ilvl` of list `numId`) shows, counted, each
    // number in the nearest form a template has (ListNumberForm), at most kMaxListLabel
    // characters (LastWasCut() tells a longer one was cut). False when a level its picture
    // names does not exist; `label` is then empty. A bullet gives its character.
    bool Next(const ListNumbering& numbering, const wxString& numId, int ilvl,
              const StyleIndex* styles, const ListLevel& level, wxString& label);

    // The label given last was cut at kMaxListLabel characters.
    bool LastWasCut() const { return lastCut; }
    // The labels cut so far.
    int CutLabels() const { return cutLabels; }
    // The label given last holds a number written otherwise than the document shows it.
    bool LastHadOtherForm() const { return lastOther; }
    // The numbers in words of the label given last are printed by the template's numbering
    // (`printed`: shown as the document shows them), or written in digits: counted so.
    void SettleWords(bool printed);

    // A number format written otherwise than the document shows it, and for how many labels.
    // `name` is the format as a user of the word processor knows it (ListFormatName).
    struct OtherForm {
        wxString format;
        wxString name;
        ListNumberForm form = ListNumberForm::Decimal;
        int items = 0;
    };
    // Each such format, in the order first met.
    const std::vector<OtherForm>& OtherForms() const { return otherForms; }

private:
    // The label of `level`'s picture with the numbers `count` holds, read until it is longer
    // than kMaxListLabel; false when a level a placeholder names does not exist.
    bool Expand(const ListNumbering& numbering, const wxString& numId, int ilvl,
                const StyleIndex* styles, const ListLevel& level, const std::array<long, 9>& count,
                wxString& label);
    // Counts `format` once per label (`counted` holds those counted for it) where it is written
    // otherwise than shown.
    void CountForm(const wxString& format, const wxString& custom, ListNumberForm form,
                   std::vector<wxString>& counted);

    std::map<wxString, std::array<long, 9>> counts; // 0: the level has not started
    std::vector<OtherForm> otherForms;
    int cutLabels = 0;
    bool lastCut = false;
    bool lastOther = false;
    std::vector<wxString> lastWords; // the formats in words of the label given last
};

// Number `value` written in the number format `format` ("decimal", "lowerRoman",
// "upperLetter", "russianLower", "chineseCounting", ...): as the document shows it where this
// program can, else in decimal digits, or a number in words between the marks above; the
// form says which. An empty or unknown format is written in decimal digits.
ListNumberForm FormatListNumber(const wxString& format, long value, wxString& out);

// The left indent a template gives the list paragraph `paragraph` of level `level`, in the
// template's units: where the number stands, from the paragraph's own indent where it gives
// one, else the level's. Every item of a list keeps it, numbered by the template or with its
// label as text.
std::int16_t ListItemIndent(const DocxNode& paragraph, const ListLevel& level);

// The number format `format` named for a sentence as the word processor's numbering menu
// shows it: a sample of its first labels in its own script, in quotes ("\"1, 2, 3\"",
// "\"One, Two, Three\"", "\"一, 二, 三\""); a "custom" format by its own sample `custom`;
// a format no one knows as "an unknown format" with its name.
wxString ListFormatName(const wxString& format, const wxString& custom = wxString());

// The list of a paragraph's own "numPr" (numId, ilvl); false when it names none.
bool ParagraphListOf(const DocxNode& pPr, wxString& numId, int& ilvl);
// The list that the paragraph style `styleId` or the styles it is based on give.
bool StyleListOf(const StyleIndex& styles, const wxString& styleId, wxString& numId, int& ilvl);

} // namespace varek

#pragma once

#include <array>
#include <map>
#include <string_view>

#include <wx/string.h>

#include "converter/docx_xml_tree.h"
#include "converter/styles.h"
#include "core/model_codes.h"

namespace varek {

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
    wxString format;
    wxString picture;
    bool legal = false;
};

// The code a template gives a level of the format `numFmt` ("decimal", "lowerLetter",
// "bullet", ...) whose number reads `lvlText` ("%1.", "%1.%2.", "(%1)") at level `ilvl`.
NumberingStyle ListLevelCode(const wxString& numFmt, const wxString& lvlText, int ilvl);

// The lists of word/numbering.xml: each "num" with its abstract list and overrides.
class ListNumbering {
public:
    // Reads folder + "/word/numbering.xml"; a package without that part has no lists and
    // is told nothing.
    static std::unique_ptr<ListNumbering> Load(const wxString& folder);
    explicit ListNumbering(DocxXmlTree tree);

    // Level `ilvl` of the list `numId`; false when there is no such list or level. A list
    // whose abstract list only links to a numbering style is followed through `styles`.
    bool Find(const wxString& numId, int ilvl, const StyleIndex* styles, ListLevel& level) const;

private:
    const DocxNode* FindLevel(const DocxNode* abstract, int ilvl, const StyleIndex* styles,
                              int depth) const;

    DocxXmlTree tree;
    std::map<wxString, const DocxNode*> nums;
    std::map<wxString, const DocxNode*> abstracts;
};

// The labels a word processor shows on the paragraphs of word lists, counted as it counts
// them: each list keeps a number per level, a level's number restarts after a paragraph of a
// higher level.
class ListLabels {
public:
    // What the next paragraph at `level` (level `ilvl` of list `numId`) shows, counted. False
    // when the label is in a form this program cannot write (numbers in words); `label` is
    // then empty. A bullet gives its character.
    bool Next(const ListNumbering& numbering, const wxString& numId, int ilvl,
              const StyleIndex* styles, const ListLevel& level, wxString& label);

private:
    std::map<wxString, std::array<long, 9>> counts; // 0: the level has not started
};

// Number `value` written in the number format `format` ("decimal", "lowerRoman",
// "upperLetter", "russianLower", ...); false for a format this program cannot write.
bool FormatListNumber(const wxString& format, long value, wxString& out);

// The list of a paragraph's own "numPr" (numId, ilvl); false when it names none.
bool ParagraphListOf(const DocxNode& pPr, wxString& numId, int& ilvl);
// The list that the paragraph style `styleId` or the styles it is based on give.
bool StyleListOf(const StyleIndex& styles, const wxString& styleId, wxString& numId, int& ilvl);

} // namespace varek

// TemplateCommand, one command of the template language classified into its parts.
#pragma once

#include <array>
#include <string_view>

#include <wx/string.h>

#include "declension/declension_codes.h"
#include "language/command_codes.h"
#include "language/format_code.h"
#include "language/template_date.h"

namespace varek {

class AssembledDocument;

// One command of the template language (the text between a pair of braces), classified into
// its kind, variable name, format prefixes, letter case, grammatical case and element index.
class TemplateCommand {
public:
    explicit TemplateCommand(AssembledDocument* owner = nullptr);
    TemplateCommand(const TemplateCommand&) = default;
    TemplateCommand& operator=(const TemplateCommand&) = default;
    TemplateCommand(TemplateCommand&&) = default;
    TemplateCommand& operator=(TemplateCommand&&) = default;
    virtual ~TemplateCommand() = default;

    // Ready for the next classification; keeps the owner, the date, auxText and fixedOutput.
    void Reset();
    // Classifies one command text; braces inside it are dropped. Never fails. A command in
    // its initial state (new or Reset, no cell parameters) takes the classification from a
    // small per-thread cache when the same text was classified before.
    void Classify(const wxString& text);
    // Classify on the `length` characters of `text` from `begin`.
    void ClassifyRange(const wxString& text, size_t begin, size_t length);
    // Classify on characters read in place.
    void ClassifyIn(std::wstring_view text);
    // ClassifyIn for a command read for its value alone: a long quoted text is written into
    // the fixed output only, and the command text is left empty (the value of a quoted command
    // never reads it), so that the text is not held twice.
    void ClassifyValueIn(std::wstring_view text);
    // Whether a trimmed text with '=' and without a colon, braces or carriage returns (most
    // assignments) is one Classify gives an assignment's, a number's or a quoted text's kind,
    // told without classifying it: it is neither a condition nor a picture's name.
    static bool IsPlainAssignment(const wxString& text);

    // The steps of Classify.
    static bool IsConditionCommand(const wxString& text);
    static bool IsConditionCommand(std::wstring_view text);
    static bool IsPictureName(const wxString& text);
    bool ParseStyleCommand(const wxString& text);
    void SplitCellParameters(const wxString& text);
    static bool IsInnerUpperName(const wxString& name);
    static bool IsFirstAndLastUpperName(const wxString& name);
    static bool IsAllUpperName(const wxString& name);
    void ParseFormatPrefix();
    // Removes the grammatical-case prefixes from the format part and sets grammaticalCase.
    void ParseCasePrefix();
    void CutFormatPart();
    bool SetFixedOutput();
    wxString ParseIndexSuffix(const wxString& name);

    // The document the command is read for.
    AssembledDocument* owner = nullptr;
    wxString name;
    wxString commandText;
    wxString auxText;
    wxString formatPart;
    // The current date and time when the command is made; the date of a date value after
    // the field evaluation has read it.
    TemplateDate date;
    wxString fixedOutput;
    bool hasFixedOutput = false;
    CommandKind kind = CommandKind::Variable;
    Transformation transformation = Transformation::None;
    FormatCode formatCode = FormatCode::AsTyped;
    // Set by no classification step; when set, the variable lookup gives nothing.
    bool evaluationFlag = false;
    // The case a case prefix asks for; None without one.
    FieldCaseCode grammaticalCase = FieldCaseCode::None;
    IndexForm indexForm = IndexForm::None;
    int firstIndex = 0;
    int lastIndex = 0;
    std::array<wxString, 7> cellParameters;
    // The words of the value are Russian (the default) or, after an English prefix or keyword,
    // English.
    bool russian = true;

private:
    // Classify without the cache; `keepQuotedText`: a quoted text is kept in the command text
    // as well as in the fixed output.
    void ClassifyText(std::wstring_view text, bool keepQuotedText = true);
    // The steps of ClassifyText, in the order it takes them; a step that returns true has
    // classified the command and ends it.
    // The text without braces, each CR LF as one space, trimmed, into the command text; true
    // for a quoted text that goes into the fixed output alone (`keepQuotedText` false).
    bool CopyCommandText(std::wstring_view text, bool keepQuotedText);
    // A quoted text, a number, a condition or a picture's name.
    bool ClassifyLiteral();
    // A text without a colon: an assignment or a register keyword; else names the variable.
    bool ClassifyKeyword();
    // A text with a colon (the last at `lastColon`): a style command or a table's cell, row,
    // start or end; else splits the name from the format part.
    bool ClassifyTableCommand(int lastColon);
    // A block, asked for in the (upper-cased) format part.
    bool ClassifyBlock();
    // The letter case of the name as written (the transformation code).
    void ReadLetterCase();
    // The kind of a person's or a named field (date, page number …) from the name.
    void ClassifyNamedField();
    // The format and case prefixes of the format part, or a fixed output without one.
    void ParseFormatPart();
    // Whether the classification depends on nothing but the text: the state Reset leaves.
    bool IsUnclassified() const;
    // Takes the classification of `other` (made from the initial state), keeping owner and date.
    void CopyClassification(const TemplateCommand& other);
};

// The condition keyword (IF, THEN, ELSE, AND, OR, NOT) that starts at `position` of `text`, or
// ConditionKeyword::None. The keyword must follow the start, '{', a space or a line feed, and be
// followed by a space, a colon or a carriage return.
ConditionKeyword GetKeywordAt(int position, const wxString& text);
// The same on the `length` characters at `text`.
ConditionKeyword GetKeywordAt(int position, const wchar_t* text, int length);

} // namespace varek

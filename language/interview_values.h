// InterviewValues, the interview's answers read once per rendering, and the hints a repeated
// field keeps.
#pragma once

#include <array>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "declension/declension_codes.h"
#include "language/command_codes.h"
#include "language/format_code.h"
#include "language/short_text_map.h"
#include "language/template_date.h"
#include "language/user_formats.h"
#include "platform/ole_date.h"

namespace varek {

class TemplateTree;
class TemplateGroup;

// Whether two texts are the same, compared in place (wxString's own comparison is a call into
// the library that orders the texts as well).
inline bool SameText(const wxString& a, const wxString& b)
{
    const size_t n = a.length();
    return n == b.length() && (n == 0 || std::wmemcmp(a.wc_str(), b.wc_str(), n) == 0);
}

// A field's result kept with the answer it was made from, and the parts of the command that
// made it: the same field over the same answer gives the same text for the whole rendering.
// The longest word read in front of a field: a preposition that may change the form of the
// value behind it is short (в, на, о, при); a longer word is read as none.
inline constexpr std::size_t kLongestWordInFront = 4;

struct FormattedField {
    CommandKind kind = CommandKind::Variable;
    FormatCode formatCode = FormatCode::AsTyped;
    Transformation transformation = Transformation::None;
    FieldCaseCode grammaticalCase = FieldCaseCode::None;
    IndexForm indexForm = IndexForm::None;
    int firstIndex = 0;
    int lastIndex = 0;
    bool russian = false;
    wxString name;
    // The word in front of a field in the prepositional (в саду, о саде), its unused letters
    // zero; all zero for other fields.
    std::array<wchar_t, kLongestWordInFront> wordInFront{};
    wxString result;
};

// An interview answer as fields read it, worked out when it is first read instead of at
// every reference: a template names the same few answers in every item.
// Whether a value is read as a number: it begins with a number token (FindNumberEnd) that holds
// a digit. A dash, a dot or a run of them ("-", ".", "--", "-.-"), which forms take for "none",
// is text: it prints as typed, in a case too.
bool IsNumberValue(const wxString& value);

struct InterviewAnswer {
    // The answer as it stood when it was read: an answer changed since is read again.
    wxString stored;
    // Quotation marks as the double daggers the statement syntax passes over.
    wxString value;
    // A value holding commands is expanded at every reference (what it gives depends on the
    // assignments made before).
    bool hasCommands = false;
    bool isDate = false;
    // The value without date marks and quotes, and the date read from it, for a date.
    wxString dateText;
    OleDateTime date;
    // The value begins with a number (IsNumberValue), or with a non-zero integer.
    bool number = false;
    bool leadingInteger = false;
    std::vector<FormattedField> formatted;
    // Counts the readings of the answer: a result kept by its place in `formatted` is the
    // same result while this stays the same.
    unsigned long version = 0;
};

// What one field that is evaluated again and again (a field of a cut expression) found the
// last time: whether its name is a built-in one, the variable its name found in the
// interview as it was read, and the result it took.
struct FieldHint {
    bool builtInKnown = false;
    bool builtIn = false;
    // The reading of the interview the variable was found in; 0 none.
    unsigned long reading = 0;
    const TemplateGroup* variable = nullptr;
    size_t slot = 0;
    const InterviewAnswer* answer = nullptr;
    unsigned long answerVersion = 0;
    size_t form = 0;
};

// The answers of the interview's top-level variables, found by name without walking the
// interview, each read once. Owned by one parser for one rendering; checked against the
// interview and the user's formats before each use from outside and once per expanded text,
// so that an interview edited between two texts, or a different interview, is read anew.
class InterviewValues {
public:
    // Re-reads the interview's variables when they or their captions changed, and forgets
    // every answer read when the formats that shape results changed.
    void Check(const TemplateTree* tree, const UserFormats& userFormats);
    // The top-level variable whose caption, without its blanks and in capitals, is `name` in
    // capitals; the first of several. Null when none.
    const TemplateGroup* Find(std::wstring_view name, size_t& slot);
    // The answer of the variable found in `slot`, read now when its text changed.
    InterviewAnswer& Answer(size_t slot);
    // Changes whenever the interview's variables are read anew: what Find gave stays true
    // while it stays the same.
    unsigned long Reading() const { return reading; }
    // The user's date settings as the last check read them.
    const DateSettings& Dates() const { return formats.date; }

private:
    struct Slot {
        const TemplateGroup* variable;
        wxString caption;
        InterviewAnswer answer;
        bool read = false;
    };
    // What results depend on besides the answers.
    struct Formats {
        DateSettings date;
        DateLocale userLocale = DateLocale::English;
        NumberFormat number;
        CurrencyFormat currency;
        // The formats' count of their changes when they were read; 0 when they keep none.
        unsigned long version = 0;
    };
    bool SameVariables(const TemplateTree* tree) const;
    void Rebuild(const TemplateTree* tree);
    void Read(Slot& slot) const;

    const TemplateTree* tree = nullptr;
    bool built = false;
    unsigned long reading = 0;
    unsigned long readings = 0;
    Formats formats;
    std::vector<Slot> slots;
    ShortTextMap<size_t> byName;
    // The name being looked up, in capitals; kept to be reused.
    std::wstring key;
    // Names looked up lately, as written, with what they found: a template names the same
    // few variables over and over, and a name compared as it stands needs no capitals made.
    struct Recent {
        std::wstring name;
        size_t slot = 0;
        bool found = false;
        bool used = false;
    };
    std::array<Recent, 64> recent;
};

} // namespace varek

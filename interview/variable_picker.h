// The current-variables picker's decisions apart from its window.
#pragma once

// The current-variables picker's decisions apart from its window: the groups and items it
// lists, dotted names, letter case and modification prefixes of the field text, the prompt
// look-up, the preview clean-up, the value kind, and the tree state kept in the document.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

#include "core/model_codes.h"
#include "core/template_model.h"

namespace varek {

class TemplateDocument;
class UserTables;

// Images of the picker's tree, in the order of its image list.
enum class PickerImage : int {
    BuiltInGroup = 0,
    BuiltInItem = 1,
    DialogGroup = 2,
    DialogVariable = 3,
    ComputationGroup = 4,
    ComputationItem = 5,
    Unused = 6,
    LinkedVariable = 7,
};

bool IsPickerVariableImage(PickerImage image);

struct PickerNode {
    wxString text;
    PickerImage image = PickerImage::DialogVariable;
    TemplateGroup* variable = nullptr; // dialog variables only
    std::vector<PickerNode> children;
};

// The root items: "Built-In Variables", "Dialog Variables" (document templates only) and
// "Computation Variables", with their children. `db` decides the linked images (may be null).
std::vector<PickerNode> BuildPickerTree(TemplateDocument& doc, const UserTables& tables);

// The text of an item preceded by each ancestor that is a dialog variable and ".".
wxString GetDottedName(const std::vector<wxString>& dialogAncestors, const wxString& text);

// Letter Case entries and their modes.
enum LetterCase : int {
    kAsIs = 0,
    kSentenceCase = 1,
    kUpperCase = 2,
    kLowerCase = 3,
    kTitleCase = 4
};
// The mode of a Letter Case entry text ("As Is" 0 ... "Title Case" 4); -1 for any other text.
int LetterCaseMode(const wxString& entry);
// Writes the case into the part after the last ".": lower-cased, then marked by `mode`.
wxString ApplyLetterCase(const wxString& dottedName, int mode);

// The prefix of a Modification entry ("In Words" gives "in words: "); empty for "As Is" and
// anything unknown.
wxString GetModificationPrefix(const wxString& entry);

// What a previewed value reads as, for the Modification list.
enum class PreviewKind : int { Other = 0, Number = 4, Date = 5 };

// The Modification list for a value kind (a number, a date, any other text), "As Is" first.
std::vector<wxString> ModificationEntries(PreviewKind valueKind);

// The Case list: "As Is" (no case) and the six grammatical cases, for every kind of value.
std::vector<wxString> GrammaticalCaseEntries();
// The case prefix of a Case entry ("Genitive" gives "genitive: "); empty for "As Is" and
// anything unknown.
wxString GetCasePrefix(const wxString& entry);
// The prefixes of a field: the case's, then the modification's. The Russian words of numbers
// and money are the words of a case: without a case chosen they are in the nominative.
wxString BuildFieldPrefix(const wxString& modificationEntry, const wxString& caseEntry);

// The value kind of a previewed value: a date, a number when it holds one, else Other.
PreviewKind GetValueKind(const wxString& preview);

// The field text: "{" prefix name "}".
wxString BuildFieldText(const wxString& prefix, const wxString& name);

// The prompt of the variable a dotted name names in `interview` (nested pages followed part by
// part); empty when not found.
wxString FindPrompt(const TemplateTree& interview, const wxString& dottedName);
// The interview variable a dotted name names (nested pages followed), or null.
const TemplateGroup* FindInterviewVariable(const TemplateTree& interview,
                                           const wxString& dottedName);
// The value kind for the Modification list: the preview's (GetValueKind); for an unanswered
// interview variable whose preview says nothing, its declared kind (a number or a date).
PreviewKind VariableValueKind(const TemplateTree& interview, const wxString& dottedName,
                              const wxString& preview);

// The expanded field text cleaned for the preview ("[ formatted text ]" for styled text).
wxString CleanPreviewText(const wxString& expanded);

// What the Variable Value box shows of a preview: without the red marking, empty when the text
// is styled (after a list change also when it holds "</SPAN").
wxString PreviewBoxText(const wxString& preview, bool afterListChange);

// Display flags of a tree item, read as exactly 1.
struct PickerFlags {
    bool expanded = false;
    bool selected = false;
    bool visible = false;
};
PickerFlags ReadPickerFlags(const TemplateItem& format);
void WritePickerFlags(TemplateItem& format, const PickerFlags& flags);

// The state of the three root positions, kept in section 2 of the page set-up tree: one group
// per root position, its format item the root's flags, its items one per child (selected and
// visible only).
struct PickerRootState {
    PickerFlags flags;
    std::vector<PickerFlags> children;
};
using PickerTreeState = std::array<PickerRootState, 3>;

// Pads the page set-up so that section 2 exists and holds three group records: sections up to
// two are appended, and a third section is inserted at index 2 when there are fewer than three.
TemplatePart& EnsurePickerStateSection(TemplateTree& pageSetup);
PickerTreeState ReadPickerState(TemplateTree& pageSetup);
void WritePickerState(TemplateTree& pageSetup, const PickerTreeState& state);

// Where the computation variable `name` (as the picker shows it) is assigned in the template
// text: the structure editor's code of the last switched-on piece whose text holds the name,
// blanks removed, followed by "=" (part index high and kNoIndexHalf low; a group kNoIndexHalf
// high and its index low; an item its index high and its group low). Parts are searched from the
// last; in the main part groups and then their items from the last, and only for a document
// template (type 3) that shows no register record. Nothing when no piece assigns it.
std::optional<std::uint32_t> FindComputationDefinition(const TemplateTree& text,
                                                       const wxString& name,
                                                       TemplateType templateType,
                                                       int registerRecordId);

// The picker's field text as the item editor inserts it before the caret text `before`: "#1",
// "#2", "#3" and then every "#" removed, and the outer braces trimmed when `before` leaves a
// command open (its "{" and "}" counts differ).
wxString FieldTextForInsertion(const wxString& fieldText, const wxString& before);

// The first variable in tree order (a variable before its nested pages) whose picker flags say
// selected; null when none.
TemplateGroup* FindSelectedVariable(const TemplateTree& interview);

} // namespace varek

// The dialog editor's and the variable dialog's decisions on an interview tree, without windows.
#pragma once

// The dialog editor's and the variable dialog's decisions on an interview tree, apart from
// any window: where things go, the duplicate-name rule, separators, options with conditions,
// nested pages built from a table, and the texts the variable and options dialogs read back.
// Pages, variables and options are read and written through their views
// (core/interview_view.h).

#include <memory>
#include <vector>

#include <wx/string.h>

#include "core/dialog_indexes.h"
#include "core/model_codes.h"
#include "core/template_model.h"

namespace varek {

class UserTables;

// What the variable dialog edits of a variable.
struct VariableFields {
    wxString name;
    wxString prompt;
    wxString options;
    wxString condition;
    VariableKind kind = VariableKind::List;
    int lines = 1;
};

// The fields as the variable dialog shows them for `variable`.
VariableFields ReadVariableFields(const TemplateGroup& variable);

// A variable made from the fields of the variable dialog (its nested pages and options are
// built by the caller, by kind).
std::unique_ptr<TemplateGroup> MakeVariable(const VariableFields& fields);

// Stores edited fields into `variable`: an empty hide condition also clears the hidden flag; a
// change to Dialog from Check Boxes or Radio Buttons removes the option items, a change from
// Dialog to another kind removes the option items and the nested pages. The caller then builds
// what the new kind needs (SplitOptions, RefreshNestedDialog).
void StoreVariableFields(TemplateGroup& variable, const VariableFields& fields);

// The name as names are compared on one level: every blank removed, upper case.
wxString VariableNameKey(const wxString& name);

// Where a variable sits: its page and its place on the page (-1 when not found).
struct VariablePlace {
    PageIndex page{-1};
    ItemIndex index{-1};
    bool Found() const { return page.value >= 0 && index.value >= 0; }
};

// The first variable of any page of `level` (nested pages not searched) whose name matches
// `name` by VariableNameKey.
VariablePlace FindVariableOnLevel(const TemplateTree& level, const wxString& name);

// The place of `variable` within `level` (its own pages only).
VariablePlace FindVariableInLevel(const TemplateTree& level, const TemplateGroup* variable);

// The template tree whose pages hold `variable`, searched through every nested level of `root`;
// null when it is not there.
TemplateTree* FindLevelOf(TemplateTree& root, const TemplateGroup* variable);
// The template tree whose pages include `page`, searched the same way; null when not there.
TemplateTree* FindLevelOfPage(TemplateTree& root, const TemplatePart* page);

// A new page as New Dialog makes it: the name, "Tahoma" 8, width 500, label width 150, and one
// text variable "new variable" with the prompt "New Data".
std::unique_ptr<TemplatePart> MakeNewPage(const wxString& name);

// Replaces the nested pages of `variable` by the one default page "New Dialog" (width 500,
// label width 150) holding "new variable".
void CreateDefaultNestedDialog(TemplateGroup& variable);

// A separator variable: kind 10, empty name, prompt and value.
std::unique_ptr<TemplateGroup> MakeSeparator();

// Removes the variable at `index` of `page`; when the page is left empty a separator is put
// on it, so that no page is ever empty. Returns true when the separator was added.
bool RemoveVariable(TemplatePart& page, int index);

// One option piece cut into its text and the condition under which it shows.
struct OptionPiece {
    wxString text;
    wxString condition;
};

// Reads an option piece written as {если COND то "TEXT"}. A piece without the braces, the
// word or " то " is the text itself. A piece whose closing quote is missing takes the rest
// of the piece. The text is trimmed at both ends.
OptionPiece ParseOptionCondition(const wxString& piece);

// The pieces of an options text cut at ';', empty pieces kept; only a last piece that is
// empty once trimmed is dropped (the last piece is trimmed).
std::vector<wxString> SplitOptionsText(const wxString& options);

// Rebuilds the option items of `variable` from its options text: checked flags follow
// positions; a radio-buttons variable of more than one option with none checked gets its
// first option checked and that text as its value.
void SplitOptions(TemplateGroup& variable);

// The fields of a table as the nested page of a Dialog variable is built from them (the key
// field first, as the table lists it).
// Replaces the nested pages of `variable` by one page "New Dialog" (width 500, label width
// 100) holding one variable per field except the first: name = field, prompt = English title
// case, field position = its place, kind Text for the first created and List for the others.
void BuildNestedPagesFromFields(TemplateGroup& variable, const std::vector<wxString>& fields);

// The same from the table named like the variable less its trailing digits; false and no
// change when there is no database or the table cannot be read.
bool BuildNestedDialogFromTable(TemplateGroup& variable, const UserTables& tables);

// The linked table of a level whose owner (the root table name or the Dialog variable above)
// is `owner`, for `variableName`: the owner less trailing digits when the database has that
// table with a field named `variableName`; empty otherwise (also on any database error).
wxString GetLinkedTable(const UserTables& tables, const wxString& owner,
                        const wxString& variableName);

// After an edit that leaves `variable` a Dialog variable, its nested pages follow the table
// named like it (its name less trailing digits). Without a database or such a table: nested
// Dialog variables are refreshed the same way, and pages without any variable are replaced by
// the default nested page. With the table: nested Dialog variables are refreshed, and unless
// the variables that are fields of the table outnumber the others, the pages are rebuilt from
// the table.
void RefreshNestedDialog(TemplateGroup& variable, const UserTables& tables);

// Whether the database has the table a Dialog variable named `name` stands for (the name less
// trailing digits); false without a database and on any database error.
bool HasTableFor(const UserTables& tables, const wxString& name);

// `name` when no variable of `level` other than `self` has it (by VariableNameKey), else the
// name less trailing digits numbered past every variable of the level that shares that stem.
// Empty names (separators) are returned as they are.
wxString UniqueNameOnLevel(const TemplateTree& level, const wxString& name,
                           const TemplateGroup* self = nullptr);

// Paste: a copy of `source` put at `index` of `page`, a page of `level`; a name already used on
// the level is numbered (UniqueNameOnLevel) so that no two variables of a level share a name.
TemplateGroup* PasteVariable(TemplateTree& level, TemplatePart& page, int index,
                             const TemplateGroup& source);
// Paste: a copy of `source` put at `index` of `level`, each of its variables numbered the same
// way.
TemplatePart* PastePage(TemplateTree& level, int index, const TemplatePart& source);

// The working copy of an interview: the template tree's own format item and a deep copy of every
// page; a page whose copy fails is left out.
TemplateTree CopyInterviewTemplateTree(const TemplateTree& tree);

// The variable dialog's name on OK: trimmed, no two blanks in a row.
wxString NormalizeTypedName(const wxString& name);

// The lines field read as a signed whole number; 0 when it is not a number.
int ParseLinesField(const wxString& text);

// A name chosen in a list or database numbered against the variables of `level` (its own
// pages only) other than one named `nameAtOpening`: the greatest trailing number of the
// variables equal to it less trailing digits, plus 1; unchanged when none is there.
wxString NumberChosenName(const TemplateTree& level, const wxString& chosen,
                          const wxString& nameAtOpening);

// The options text shown one option a line, and read back from lines.
wxString OptionsToLines(const wxString& options);
wxString LinesToOptions(const wxString& lines);

} // namespace varek

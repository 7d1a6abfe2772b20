// InterviewDialog, the interview of a template over a working copy of its tree, without windows.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "core/template_model.h"
#include "databases/user_tables.h"
#include "interview/dialog_engine.h"
#include "interview/key_matcher.h"
#include "interview/variable_page_items.h"
#include "language/condition_evaluator.h"

namespace varek {

class TemplateDocument;
class VariableEdit;
class ServiceDatabaseReader;

// The interview of a template, without windows: the pages, variables and options of a working
// copy of the interview tree answered to the dialog engine, the page form (tops, heights,
// widths), the hide conditions, nested interviews, and the variables that stand for records of
// the user's databases (their fields, their links in "MSysl", the gender of a name).
//
// Variables, options and pages are read through their views (core/interview_view.h); the
// chosen record's id, in a variable's `width`, has no view.
//
// Writes to the databases (a record's first field on typing, a record's fields after its
// nested interview, the links) happen at once, each in one transaction, whatever the run's
// outcome; the working tree reaches the template only when the caller takes it after OK.
class InterviewDialog : public DialogEngine,
                        public VariablePageItems,
                        public PageButtons,
                        public RecordItemActions {
public:
    // `document` (may be null) gives the view mode and the user database; `levelName` is the
    // name of the variable whose nested pages are shown (empty for a document's interview).
    InterviewDialog(TemplateDocument* document, const wxString& levelName, const TemplateTree& tree,
                    PageIndex startPage, WindowPlacement parent);
    ~InterviewDialog() override;

    // Replaces the working tree by a deep copy of `tree`.
    void LoadTemplateTree(const TemplateTree& tree);
    TemplateTree& GetTemplateTree() { return working; }
    // Whether Define changed the interview's definition in this run. Cancel drops the answers
    // given in the run, not the definition: the caller then keeps DefinitionWithAnswersOf.
    bool DefinitionChanged() const { return defined != nullptr; }
    // The definition as Define left it last, each variable that `before` also has taking its
    // answer from there (nested interviews alike); new variables keep what Define gave them.
    void DefinitionWithAnswersOf(const TemplateTree& before, TemplateTree& out) const;
    TemplateDocument* GetDocument() const { return document; }

    TemplatePart* CurrentPage() const;
    // The name of the variable whose nested pages are shown (empty for a document's interview).
    const wxString& OwnerName() const { return ownerName; }
    // While a nested interview of this one runs.
    bool IsNestedOpen() const { return nestedOpen; }

    // --- the engine's queries
    void OnInitDialog() override;
    void PrepareHeader() override;
    // Every hide and show condition of the page being built is evaluated afresh, so the page
    // opens in the state its answers call for whatever flags the template stored.
    void OnHeaderPrepared() override;
    void Layout() override;
    bool ShowDefineButton() override;
    bool HasSeveralPages() override;
    bool CanGoNext() override;
    bool CanGoBack() override;

    // --- value changes and hide conditions
    void OnNestedItemChanged(ItemIndex i, const wxString& text) override;
    // Re-evaluates every hide condition and option show condition that names `name` (spaces
    // removed, upper case), in the order of the interview; returns how many hidden flags of the
    // current page changed. A variable of the current page hidden or shown by it has the
    // conditions naming it evaluated once more (RefreshHiddenItems), which counts nothing and
    // goes no further. Conditions that do not name the variable are left alone, so a change
    // costs what depends on it, however large the interview.
    int UpdateHiddenItems(const wxString& name);
    void RefreshHiddenItems(const wxString& name);
    // How many conditions the last UpdateHiddenItems evaluated.
    int LastEvaluationCount() const { return lastEvaluations; }
    // Sets the hidden flags of every variable and option of the current page from their
    // conditions (an empty condition shows); returns how many changed.
    int EvaluatePageConditions();
    wxString EditNestedDialog(ItemIndex i) override;
    // Define: the variable of the last focused control (0 to 49, else 0). The dialog editor
    // is not part of the program yet, so Define is never offered and this changes nothing.
    bool DefineFocusedVariable() override;
    ItemIndex FocusedVariable() const { return VariableOfControl(lastFocusedId); }
    // The variable a value, option or small button belongs to; the first for any other control.
    static ItemIndex VariableOfControl(int id);
    void StoreWidths(int newWidth, int newLabelWidth) override;
    // Widens the label column of the current page (and the page with it) so the longest
    // one-line prompt shows whole, up to kLabelScreenShare of the screen. Needs the page window.
    void FitLabelColumn();
    static constexpr double kLabelScreenShare = 0.4;
    // Lays every page out to find the widest and the tallest: each page is shown in that one
    // size, so that Next, Previous and OK stay where they are from page to page.
    void MeasurePages();

    // --- records of the user's databases
    wxString ChooseRecord(ItemIndex i) override;
    void OnRecordChosen(ItemIndex i) override;
    void OnRecordEditKillFocus(ItemIndex i, const wxString& text) override;
    void ClearItem(ItemIndex i) override;
    // Writes the nested values of record variable i into its record (and its links).
    void SaveRecord(ItemIndex i);
    void LookUpNameGender(const wxString& value, ItemIndex i) override;
    void LookUpRecordGenders(ItemIndex i, TemplateTree& tree);

    // Loads the variables of `tree` from the record `id` of `table` (less trailing digits);
    // `checkOptions` also sets the check boxes and radio buttons from the loaded values.
    void LoadRecordTemplateTree(const wxString& table, std::int64_t id, TemplateTree& tree,
                                bool checkOptions = false);
    static void ClearTemplateTreeValues(TemplateTree& tree);
    std::int64_t ReadRecordLink(const wxString& owner, const wxString& satellite,
                                std::int64_t ownerId);
    void WriteRecordLink(const wxString& owner, const wxString& satellite, std::int64_t ownerId,
                         std::int64_t linkedId);
    // The gender code of a value's first name in the service database's `names` (0 when the
    // value is no capitalised name or the name is unknown).
    int GenderOfName(const wxString& value);

    // The "MSysl" column of a linked variable: 3 + the number ending its name, 23 above 20.
    static int LinkColumn(const wxString& satellite);
    // The row height of an option, and the height of a separator, from the measured height.
    static int OptionRowHeight(int measured, bool large);
    static int SeparatorHeight(int measured, bool large);

protected:
    TemplatePart* ShownPart() const override { return CurrentPage(); }
    // A nested or record variable shows as a record when the user's database has its table.
    ItemKind ShownKind(VariableKind kind, const wxString& name) const override;
    void AfterAnswer(const wxString& name) override { AfterValueChange(name); }

    // A nested interview of the same kind (the windowed interview makes windowed ones) and its
    // run; the headless run uses `nestedRunner` and ends with Cancel without one.
    virtual std::unique_ptr<InterviewDialog> CreateNested(const wxString& name,
                                                          const TemplateTree& tree);
    virtual DialogOutcome RunNested(InterviewDialog& nested);

public:
    DialogPageRunner* nestedRunner = nullptr; // borrowed

private:
    wxString ownerName;
    bool nestedOpen = false;
    // The size every page is shown in (MeasurePages); 0 while the pages are measured.
    int keptWidth = 0;
    int keptHeight = 0;
    UserTables UserData() const;
    bool UserTableExists(const wxString& name) const;
    void AfterValueChange(const wxString& name);
    int MeasuredHeight(int id, const wxString& text, int width);
    // The title, font, item count, widths and "n of m" caption of the page.
    void ReadPageTitleAndWidth(const TemplatePart& page);
    // The title, font, width and "n of m" caption of the page (of the whole form without one).
    void ReadPageHeader(TemplatePart* page);
    // Each variable's top from the top down, the bottom of the last one given back: in the
    // template's units (PrepareHeader, before the page measured anything), or in the page's
    // pixels (Layout: hidden variables take no room, options and separators are measured and
    // their row heights kept).
    enum class ItemUnits { Template, Pixels };
    int StackItems(TemplatePart* page, const Lengths& m, ItemUnits units);
    // From `top`, the variable's options measured; the bottom below them.
    int PlaceOptions(ItemIndex i, VariableEdit& v, int top, const Lengths& m, bool large);
    int PlaceSeparator(ItemIndex i, VariableEdit& v, int top, const Lengths& m, bool large);
    // The page is never narrower than its row of buttons; it keeps the measured width.
    void FitWidthToButtons(TemplatePart& page);

    // A hide condition of a variable (option -1) or a show condition of an option.
    struct ConditionSlot {
        PageIndex page;
        ItemIndex variable;
        OptionIndex option; // -1: the variable's own hide condition
        wxString key;       // the condition without spaces, upper case
    };
    void ForgetConditions();
    void LearnConditions();
    // The slots whose condition names `key`, in the order of the interview.
    const std::vector<size_t>& Naming(const wxString& key);
    // Evaluates the slots naming `key`, sets their flags; returns the changes on the current
    // page. `cascade`: a variable of the current page whose flag changed has the conditions
    // naming it evaluated once more.
    int EvaluateNaming(const wxString& key, bool cascade);

    TemplateDocument* document;
    TemplateTree working;
    std::unique_ptr<TemplateTree> defined; // the template tree as the last Define left it
    ConditionEvaluator evaluator;
    std::vector<ConditionSlot> conditionSlots;    // in the order of the pages, variables, options
    KeyMatcher variableKeys;                      // the names of the variables, as keys
    std::vector<std::vector<size_t>> namingSlots; // per variable key
    std::unordered_map<wxString, std::vector<size_t>, wxStringHash, wxStringEqual> otherKeys;
    bool conditionsKnown = false;
    int lastEvaluations = 0;
    std::unique_ptr<ServiceDatabaseReader> serviceNames; // the first names' genders
};

} // namespace varek

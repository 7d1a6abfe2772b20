// The interview without windows: its pages, variables and options answered to the engine,
// laid out, hidden by their conditions, nested interviews and records.
#include "interview/interview_dialog.h"

#include <algorithm>
#include <cmath>

#include <wx/filefn.h>

#include "core/data_choosers.h"
#include "core/define_editor.h"
#include "core/dialog_metrics.h"
#include "core/interview_view.h"
#include "core/screen_facts.h"
#include "core/template_document.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "databases/user_tables.h"
#include "language/user_formats.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/text_primitives.h"
#include "servicedb/first_name_records.h"
#include "servicedb/service_database.h"

namespace varek {

namespace {

bool LargeDialogs()
{
    return GetScreen().Metrics().fontSize > 8;
}

wxString WithoutSpacesUpper(const wxString& text)
{
    wxString s = text;
    s.Replace(" ", "");
    return ToUpper(s);
}

bool HasPages(const TemplateGroup& v)
{
    return v.nested.GetCount() > 0;
}

// The stored kind has options (not GetItemType's reading, which also asks the database).
bool HasOptionItems(const VariableView& v)
{
    return v.Kind() == VariableKind::CheckBoxes || v.Kind() == VariableKind::RadioButtons;
}

// Writes a hidden flag as 1 or 0; true when the stored flag was anything else (a stored 2 is
// shown, and is written as 0 here).
template <typename Edit> bool StoreHidden(Edit edit, bool hidden)
{
    if (edit.HiddenFlag() == (hidden ? 1 : 0)) {
        return false;
    }
    edit.SetHidden(hidden);
    return true;
}

// The first variable of the first page of a template tree, null when there is none.
TemplateGroup* FirstVariable(const TemplateTree& tree)
{
    const TemplatePart* page = tree.GetAt(0);
    return page != nullptr ? page->GetAt(0) : nullptr;
}

void CopyTemplateTreeInto(TemplateTree& target, const TemplateTree& source)
{
    target.parts.RemoveAll();
    CopyItem(target.format, source.format);
    for (const auto& page : source.parts) {
        TemplatePart* copy = target.parts.AddNew();
        try {
            CopyPart(*copy, *page);
        } catch (const std::exception&) {
            // The page stays as far as it was copied; the others are copied.
        }
    }
}

// The variable of one level of `tree` named `name` (as names are compared), or null.
const TemplateGroup* FindVariableOnLevel(const TemplateTree& tree, const wxString& name)
{
    for (const auto& page : tree.parts) {
        for (const auto& v : page->groups) {
            if (VariableView(*v).Name().CmpNoCase(name) == 0) {
                return v.get();
            }
        }
    }
    return nullptr;
}

// Each variable of `definition` found in `answers` takes its answer from there: the value, the
// chosen record, the gender of the value, the checked options and the nested answers.
void RestoreAnswers(TemplateTree& definition, const TemplateTree& answers)
{
    for (const auto& page : definition.parts) {
        for (const auto& v : page->groups) {
            const TemplateGroup* old = FindVariableOnLevel(answers, VariableView(*v).Name());
            if (old == nullptr) {
                continue;
            }
            VariableEdit(*v).SetValue(VariableView(*old).Value());
            VariableEdit(*v).SetRecordLink(VariableView(*old).RecordLink());
            VariableEdit(*v).SetNameGender(VariableView(*old).NameGender());
            for (const auto& option : v->items) {
                OptionEdit(*option).SetCheckedFlag(0);
                for (const auto& was : old->items) {
                    if (OptionView(*was).Text() == OptionView(*option).Text()) {
                        OptionEdit(*option).SetCheckedFlag(OptionView(*was).CheckedFlag());
                        break;
                    }
                }
            }
            RestoreAnswers(v->nested, old->nested);
        }
    }
}

std::int64_t RecordIdOf(const TemplateGroup& v)
{
    const double link = VariableView(v).RecordLink();
    return link < 1 ? -1 : static_cast<std::int64_t>(link);
}

// Looks a table up in the user database: its stored name, or nothing.
std::optional<wxString> FindUserTable(const UserTables& tables, const wxString& name)
{
    if (!tables.HasTableLessTrailingDigits(name)) {
        return std::nullopt;
    }
    return tables.FindTable(StripTrailingDigits(name));
}

// Measured heights of an option row and of a separator line and the heights used for them.
struct HeightMap {
    int measured;
    int used;
};
constexpr HeightMap kOptionRowsLarge[] = {{0, 20},   {40, 34},   {60, 50},   {80, 66},  {100, 82},
                                          {120, 96}, {140, 111}, {160, 126}, {180, 132}};
constexpr HeightMap kOptionRowsSmall[] = {{0, 16},  {32, 30}, {48, 42},   {64, 56},
                                          {80, 70}, {96, 84}, {122, 108}, {138, 122}};
constexpr HeightMap kSeparatorsLarge[] = {{40, 36}, {60, 52}, {80, 64}, {100, 68}};
constexpr HeightMap kSeparatorsSmall[] = {{32, 30}, {48, 44}, {64, 56}, {80, 64}};

template <size_t N> int MapHeight(const HeightMap (&table)[N], int measured)
{
    for (const HeightMap& row : table) {
        if (row.measured == measured) {
            return row.used;
        }
    }
    return measured;
}

} // namespace

InterviewDialog::InterviewDialog(TemplateDocument* document, const wxString& levelName,
                                 const TemplateTree& tree, PageIndex startPage,
                                 WindowPlacement parent)
    : DialogEngine(EngineForm::Interview, parent), document(document)
{
    UseHooksOf(*this);
    ownerName = levelName;
    pageIndex = startPage;
    const wxString servPath = g_WorkFolders.GetServDbPath();
    // A missing file was told when the program started.
    serviceNames =
        std::make_unique<ServiceDatabaseReader>(wxFileExists(servPath) ? servPath : wxString());
    LoadTemplateTree(tree);
}

InterviewDialog::~InterviewDialog() = default;

void InterviewDialog::LoadTemplateTree(const TemplateTree& tree)
{
    CopyTemplateTreeInto(working, tree);
    evaluator.SetVariables(&working);
    evaluator.IndexVariables();
    evaluator.SetNumberFormat(OptionsNumberFormat());
    ForgetConditions();
}

void InterviewDialog::ForgetConditions()
{
    conditionSlots.clear();
    variableKeys = KeyMatcher();
    namingSlots.clear();
    otherKeys.clear();
    conditionsKnown = false;
}

void InterviewDialog::LearnConditions()
{
    ForgetConditions();
    for (int p = 0; p < working.GetCount(); ++p) {
        const TemplatePart* page = working.GetAt(p);
        for (int i = 0; i < page->groups.GetSize(); ++i) {
            const TemplateGroup* v = page->GetAt(i);
            const VariableView variable(*v);
            variableKeys.Add(WithoutSpacesUpper(variable.Name()));
            if (!variable.HideCondition().empty()) {
                conditionSlots.push_back({PageIndex{p}, ItemIndex{i}, OptionIndex{-1},
                                          WithoutSpacesUpper(variable.HideCondition())});
            }
            if (HasOptionItems(variable)) {
                for (int j = 0; j < v->GetCount(); ++j) {
                    const wxString& text = OptionView(*v->GetAt(j)).Condition();
                    if (!text.empty()) {
                        conditionSlots.push_back(
                            {PageIndex{p}, ItemIndex{i}, OptionIndex{j}, WithoutSpacesUpper(text)});
                    }
                }
            }
        }
    }
    // One pass over every condition finds all the variable names it holds.
    namingSlots.assign(static_cast<size_t>(variableKeys.GetCount()), {});
    for (size_t slot = 0; slot < conditionSlots.size(); ++slot) {
        const wxString& key = conditionSlots[slot].key;
        for (const int k : variableKeys.Occurring(std::wstring_view(key.wc_str(), key.length()))) {
            namingSlots[static_cast<size_t>(k)].push_back(slot);
        }
    }
    conditionsKnown = true;
}

const std::vector<size_t>& InterviewDialog::Naming(const wxString& key)
{
    if (!conditionsKnown) {
        LearnConditions();
    }
    if (const int k = variableKeys.Find(key); k >= 0) {
        return namingSlots[static_cast<size_t>(k)];
    }
    // A name no variable has: looked for once, then remembered.
    auto [it, added] = otherKeys.try_emplace(key);
    if (added) {
        for (size_t slot = 0; slot < conditionSlots.size(); ++slot) {
            if (conditionSlots[slot].key.Contains(key)) {
                it->second.push_back(slot);
            }
        }
    }
    return it->second;
}

TemplatePart* InterviewDialog::CurrentPage() const
{
    return working.GetAt(pageIndex.value);
}

UserTables InterviewDialog::UserData() const
{
    return UserTables::Of(document);
}

bool InterviewDialog::UserTableExists(const wxString& name) const
{
    return UserData().HasTableLessTrailingDigits(name);
}

// --- queries

ItemKind InterviewDialog::ShownKind(VariableKind kind, const wxString& name) const
{
    if (kind == VariableKind::Nested || kind == VariableKind::Record) {
        return UserTableExists(name) ? VariableKind::Record : VariableKind::Nested;
    }
    return kind;
}

bool InterviewDialog::ShowDefineButton()
{
    return document != nullptr && document->viewMode == ViewMode::Design;
}

bool InterviewDialog::HasSeveralPages()
{
    return working.GetCount() > 1;
}

bool InterviewDialog::CanGoNext()
{
    return pageIndex.value + 1 != working.GetCount();
}

bool InterviewDialog::CanGoBack()
{
    return pageIndex.value != 0;
}

void InterviewDialog::OnInitDialog()
{
    DialogEngine::OnInitDialog();
    MeasurePages();
    FitLabelColumn();
    Layout();
    Relayout();
    if (GetPage() != nullptr && ShowDefineButton()) {
        // Define opens the dialog editor; without one in the program it stays off.
        GetPage()->EnableControl(kIdDefine, GetInterviewDefineEditor() != nullptr);
    }
}

// --- the page form

void InterviewDialog::ReadPageTitleAndWidth(const TemplatePart& page)
{
    const InterviewPageView form(page);
    heading.title = form.Name();
    heading.fontFace = "Tahoma";
    heading.fontSize = GetScreen().Metrics().fontSize;
    heading.itemCount = page.groups.GetSize();
    geometry.width = static_cast<int>(form.Width());
    geometry.labelWidth = form.LabelWidth();
    const int pages = working.GetCount();
    heading.hasGroupCaption = pages >= 2;
    heading.groupCaption = heading.hasGroupCaption
                               ? wxString::Format("%d of %d", pageIndex.value + 1, pages)
                               : wxString();
}

void InterviewDialog::PrepareHeader()
{
    DialogEngine::PrepareHeader();
    const Lengths m = CurrentLengths();
    TemplatePart* page = CurrentPage();
    if (page == nullptr) {
        heading.title = "Dialog";
        heading.itemCount = 0;
        heading.controlCount = 4;
        heading.hasGroupCaption = false;
        return;
    }
    ReadPageTitleAndWidth(*page);

    int counted = 0;
    for (ItemIndex i{0}; i.value < heading.itemCount; ++i.value) {
        const ItemKind kind = GetItemType(i);
        switch (kind) {
        case VariableKind::Text:
            counted += 3;
            break;
        case VariableKind::CheckBoxes:
        case VariableKind::RadioButtons:
            counted += std::max(GetItemLines(i), 1) + 1;
            break;
        case VariableKind::Separator:
            counted += 2;
            break;
        case VariableKind::PromptOnly:
            counted += 1; // its prompt: the page shows the prompt and nothing else
            break;
        default:
            counted += kind == VariableKind::Record ? 5 : 4;
            break;
        }
    }
    heading.controlCount =
        2 + counted + 1 + (working.GetCount() > 1 ? 2 : 0) + (ShowDefineButton() ? 1 : 0);
    geometry.x = 0;
    geometry.y = 0;
    geometry.templateLineHeight = m.oneLine;
    geometry.templateLineGap = 1;
    geometry.height = StackItems(page, m, ItemUnits::Template) + 85;
}

int InterviewDialog::MeasuredHeight(int id, const wxString& text, int w)
{
    return GetPage() != nullptr ? GetPage()->MeasureTextHeight(id, text, std::max(w, 1)) : 0;
}

int InterviewDialog::OptionRowHeight(int measured, bool large)
{
    return large ? MapHeight(kOptionRowsLarge, measured) : MapHeight(kOptionRowsSmall, measured);
}

int InterviewDialog::SeparatorHeight(int measured, bool large)
{
    return large ? MapHeight(kSeparatorsLarge, measured) : MapHeight(kSeparatorsSmall, measured);
}

namespace {

// Kept free at the right of every row of the form.
constexpr int kRightReserve = 4;

} // namespace

void InterviewDialog::Layout()
{
    const Lengths m = CurrentLengths();
    TemplatePart* page = CurrentPage();
    ReadPageHeader(page);
    const int bottom = StackItems(page, m, ItemUnits::Pixels);
    if (page != nullptr) {
        FitWidthToButtons(*page);
    }
    geometry.height = std::max(bottom + 4 * m.oneLine, keptHeight);
    geometry.windowHeight = geometry.height;
    geometry.groupBoxHeight = geometry.height - 4 * m.oneLine + 7;
    geometry.buttonsTop = geometry.height - 3 * m.oneLine - 4;
    geometry.buttonsHeight = m.bottomButton;
    geometry.rightReserve = kRightReserve;
    geometry.x = 0;
    geometry.y = 0;
    geometry.templateLineHeight = m.oneLine;
    geometry.templateLineGap = 1;
}

void InterviewDialog::ReadPageHeader(TemplatePart* page)
{
    if (page == nullptr) {
        PrepareHeader();
        heading.fontFace = "Tahoma";
        heading.fontSize = 8;
        return;
    }
    DialogEngine::PrepareHeader();
    ReadPageTitleAndWidth(*page);
}

int InterviewDialog::StackItems(TemplatePart* page, const Lengths& m, ItemUnits units)
{
    const bool pixels = units == ItemUnits::Pixels;
    const bool large = LargeDialogs();
    int yy = 20;
    for (ItemIndex i{0}; i.value < heading.itemCount; ++i.value) {
        VariableEdit v(*page->GetAt(i.value));
        if (pixels && v.IsHidden()) {
            continue; // hidden: takes no room on the page, keeps its old top
        }
        const ItemKind kind = GetItemType(i);
        const int lines = std::max(GetItemLines(i), 1);
        switch (kind) {
        case VariableKind::Text:
            v.SetTop(static_cast<std::int16_t>(yy));
            yy += lines == 1 ? m.oneLine + 1 : lines * m.textLine + 1;
            break;
        case VariableKind::CheckBoxes:
        case VariableKind::RadioButtons:
            // The page measures each option's row, and sets the group off by 3 pixels; the
            // template counts a prompt line an option, 1 unit below the item above.
            if (pixels) {
                yy = PlaceOptions(i, v, yy + 3, m, large);
            } else {
                v.SetTop(static_cast<std::int16_t>(yy + 1));
                yy += 1 + (lines == 1 ? m.oneLine + 2 : lines * m.promptLine + 2);
            }
            break;
        case VariableKind::Separator:
            if (pixels) {
                yy = PlaceSeparator(i, v, yy + (large ? 4 : 6), m, large);
            } else {
                v.SetTop(static_cast<std::int16_t>(yy));
                yy += m.oneLine + 1;
            }
            break;
        case VariableKind::PromptOnly:
            break;
        default:
            v.SetTop(static_cast<std::int16_t>(yy));
            yy += m.oneLine + 1;
            break;
        }
    }
    return yy;
}

int InterviewDialog::PlaceOptions(ItemIndex i, VariableEdit& v, int yy, const Lengths& m,
                                  bool large)
{
    v.SetTop(static_cast<std::int16_t>(yy));
    bool anyShown = false;
    const int rectWidth = geometry.width - geometry.labelWidth + m.margin + (large ? 0 : 74);
    for (OptionIndex j{0}; j.value < v.OptionCount(); ++j.value) {
        OptionEdit o = *v.OptionAt(j.value);
        if (o.IsHidden()) {
            continue;
        }
        anyShown = true;
        int row = OptionRowHeight(MeasuredHeight(OptionId(i, j), o.Text(), rectWidth), large);
        row += large ? 3 : 0;
        o.SetRowHeight(static_cast<std::int16_t>(row));
        yy += row;
    }
    return yy + (anyShown ? 4 : -3);
}

int InterviewDialog::PlaceSeparator(ItemIndex i, VariableEdit& v, int yy, const Lengths& m,
                                    bool large)
{
    v.SetTop(static_cast<std::int16_t>(yy));
    const int right = geometry.width - 2 * m.margin + 19 - kRightReserve + (large ? 100 : 142);
    const int rectWidth = right - (large ? 20 : 10);
    const int h = SeparatorHeight(MeasuredHeight(ValueId(i), v.Prompt() + " ", rectWidth), large);
    v.SetHeight(static_cast<std::int16_t>(h));
    return yy + h + (large ? 3 : 4);
}

void InterviewDialog::FitWidthToButtons(TemplatePart& page)
{
    const bool several = working.GetCount() > 1;
    const bool define = ShowDefineButton();
    int minimum = 0;
    if (several && define) {
        minimum = 455;
    } else if (define) {
        minimum = 280;
    } else if (!several) {
        minimum = 185;
    }
    geometry.width = std::max(geometry.width, minimum);
    InterviewPageEdit(page).SetWidth(geometry.width);
    geometry.width = std::max(geometry.width, keptWidth);
}

// --- value changes

void InterviewDialog::AfterValueChange(const wxString& name)
{
    if (UpdateHiddenItems(name) > 0) {
        Layout();
        Relayout();
    }
}

void InterviewDialog::OnNestedItemChanged(ItemIndex i, const wxString& text)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return;
    }
    VariableEdit(*v).SetValue(text);
    if (TemplateGroup* first = FirstVariable(v->nested)) {
        VariableEdit(*first).SetValue(text);
    }
    AfterValueChange(VariableView(*v).Name());
}

int InterviewDialog::UpdateHiddenItems(const wxString& name)
{
    lastEvaluations = 0;
    return EvaluateNaming(WithoutSpacesUpper(name), true);
}

int InterviewDialog::EvaluatePageConditions()
{
    TemplatePart* page = CurrentPage();
    if (page == nullptr) {
        return 0;
    }
    int count = 0;
    for (const auto& group : page->groups) {
        VariableEdit v(*group);
        const wxString& hideIf = v.HideCondition();
        count += StoreHidden(v, !hideIf.empty() && evaluator.Evaluate(hideIf) != 0) ? 1 : 0;
        if (HasOptionItems(v)) {
            for (int j = 0; j < v.OptionCount(); ++j) {
                OptionEdit o = *v.OptionAt(j);
                const wxString& showIf = o.Condition();
                count += StoreHidden(o, !showIf.empty() && evaluator.Evaluate(showIf) == 0) ? 1 : 0;
            }
        }
    }
    return count;
}

void InterviewDialog::OnHeaderPrepared()
{
    EvaluatePageConditions();
}

void InterviewDialog::RefreshHiddenItems(const wxString& name)
{
    EvaluateNaming(WithoutSpacesUpper(name), false);
}

int InterviewDialog::EvaluateNaming(const wxString& key, bool cascade)
{
    if (key.empty()) {
        return 0;
    }
    int count = 0;
    // A copy: the cascade may look up other keys, which may add to the remembered lists.
    const std::vector<size_t> slots = Naming(key);
    for (const size_t slot : slots) {
        const ConditionSlot& condition = conditionSlots[slot];
        TemplatePart* page = working.GetAt(condition.page.value);
        TemplateGroup* v = page != nullptr ? page->GetAt(condition.variable.value) : nullptr;
        const bool ofOption = condition.option.value >= 0;
        TemplateItem* o = v != nullptr && ofOption ? v->GetAt(condition.option.value) : nullptr;
        if (v == nullptr || (ofOption && o == nullptr)) {
            continue;
        }
        const bool current = condition.page == pageIndex;
        ++lastEvaluations;
        if (o == nullptr) {
            VariableEdit variable(*v);
            if (StoreHidden(variable, evaluator.Evaluate(variable.HideCondition()) != 0)) {
                if (cascade && current) {
                    ++count;
                    RefreshHiddenItems(variable.Name());
                }
            }
        } else {
            OptionEdit option(*o);
            if (StoreHidden(option, evaluator.Evaluate(option.Condition()) == 0)) {
                count += cascade && current ? 1 : 0;
            }
        }
    }
    return count;
}

// --- nested interviews

std::unique_ptr<InterviewDialog> InterviewDialog::CreateNested(const wxString& name,
                                                               const TemplateTree& tree)
{
    const WindowPlacement owner = GetPage() != nullptr ? GetPage()->GetWindow() : parent;
    auto nestedDialog = std::make_unique<InterviewDialog>(document, name, tree, PageIndex{}, owner);
    nestedDialog->SetChoosers(GetDialogChoosers());
    nestedDialog->nestedRunner = nestedRunner;
    return nestedDialog;
}

DialogOutcome InterviewDialog::RunNested(InterviewDialog& inner)
{
    return nestedRunner != nullptr ? inner.RunPages(*nestedRunner) : DialogOutcome();
}

wxString InterviewDialog::EditNestedDialog(ItemIndex i)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return {};
    }
    nestedOpen = true;
    OnRecordChosen(i);
    std::unique_ptr<InterviewDialog> inner = CreateNested(VariableView(*v).Name(), v->nested);
    const DialogOutcome innerOutcome = RunNested(*inner);
    wxString answer;
    if (innerOutcome.accepted) {
        CopyTemplateTreeInto(v->nested, inner->GetTemplateTree());
        SaveRecord(i);
        if (const TemplateGroup* first = FirstVariable(inner->GetTemplateTree())) {
            answer = VariableView(*first).Value();
        }
    } else {
        answer = GetPage() != nullptr ? GetPage()->GetText(ValueId(i)) : VariableView(*v).Value();
    }
    nestedOpen = false;
    return answer;
}

ItemIndex InterviewDialog::VariableOfControl(int id)
{
    constexpr ItemIndex first{0};
    constexpr ItemIndex end{kMaxPageItems};
    int i = 0;
    if (id >= OptionId(first, OptionIndex{0})) {
        i = static_cast<std::int16_t>((id - OptionId(first, OptionIndex{0})) / kMaxItemOptions);
    } else if (id >= ValueId(first) && id < ValueId(end)) {
        i = id - ValueId(first);
    } else if (id >= ChooserId(first) && id < ChooserId(end)) {
        i = id - ChooserId(first);
    } else if (id >= SecondButtonId(first) && id < SecondButtonId(end)) {
        i = id - SecondButtonId(first);
    } else if (id >= ClearId(first) && id < ClearId(end)) {
        i = id - ClearId(first);
    }
    return ItemIndex{i >= 0 && i < kMaxPageItems ? i : 0};
}

bool InterviewDialog::DefineFocusedVariable()
{
    InterviewDefineEditor* editor = GetInterviewDefineEditor();
    if (editor == nullptr || !ShowDefineButton()) {
        return false;
    }
    const ItemIndex i = FocusedVariable();
    std::optional<DefineOutcome> outcome =
        editor->Edit(document, GetItemName(i), ownerName, working, WindowPlacement());
    if (!outcome) {
        return false;
    }
    LoadTemplateTree(outcome->tree);
    defined = std::make_unique<TemplateTree>();
    CopyTemplateTreeInto(*defined, working);
    if (working.GetCount() == 0) {
        pageIndex = kNoPage;
        return true;
    }
    if (outcome->pageDeleted || pageIndex.value >= working.GetCount()) {
        pageIndex = PageIndex{};
    }
    TemplatePart* page = CurrentPage();
    for (int k = 0; page != nullptr && k < page->groups.GetSize(); ++k) {
        if (UpdateHiddenItems(VariableView(*page->GetAt(k)).Name()) > 0) {
            Layout();
            Relayout();
        }
    }
    return true;
}

void InterviewDialog::DefinitionWithAnswersOf(const TemplateTree& before, TemplateTree& out) const
{
    if (defined == nullptr) {
        CopyTemplateTreeInto(out, before);
        return;
    }
    CopyTemplateTreeInto(out, *defined);
    RestoreAnswers(out, before);
}

void InterviewDialog::StoreWidths(int newWidth, int newLabelWidth)
{
    if (TemplatePart* page = CurrentPage()) {
        InterviewPageEdit form(*page);
        form.SetWidth(newWidth);
        form.SetLabelWidth(static_cast<std::int16_t>(newLabelWidth));
    }
}

void InterviewDialog::MeasurePages()
{
    keptWidth = 0;
    keptHeight = 0;
    if (GetPage() == nullptr || working.GetCount() < 2) {
        return;
    }
    const PageIndex shown = pageIndex;
    int widest = 0;
    int tallest = 0;
    for (int p = 0; p < working.GetCount(); ++p) {
        pageIndex = PageIndex{p};
        FitLabelColumn();
        Layout();
        widest = std::max(widest, geometry.width);
        tallest = std::max(tallest, geometry.height);
    }
    pageIndex = shown;
    keptWidth = widest;
    keptHeight = tallest;
}

void InterviewDialog::FitLabelColumn()
{
    TemplatePart* current = CurrentPage();
    DialogPage* window = GetPage();
    if (current == nullptr || window == nullptr) {
        return;
    }
    int widest = 0;
    for (ItemIndex i{0}; i.value < current->groups.GetSize(); ++i.value) {
        // Prompts of several lines wrap in their column; separators span the page.
        if (IsSeparator(i) || GetItemLines(i) > 1 || GetItemType(i) == VariableKind::PromptOnly) {
            continue;
        }
        widest = std::max(widest, window->MeasureTextWidth(LabelId(i), GetItemPrompt(i)));
    }
    // The label sits 15 pixels in and 18 narrower than its column; a few pixels spare keep
    // the last letter clear of the value.
    int wanted = widest > 0 ? widest + 18 + 4 : 0;
    if (const int screen = window->ScreenWidth(); screen > 0) {
        wanted = std::min(wanted, static_cast<int>(screen * kLabelScreenShare));
    }
    InterviewPageEdit form(*current);
    const int growth = wanted - form.LabelWidth();
    if (growth <= 0) {
        return;
    }
    form.SetLabelWidth(static_cast<std::int16_t>(wanted));
    form.SetWidth(form.Width() + growth);
}

// --- records

void InterviewDialog::ClearTemplateTreeValues(TemplateTree& tree)
{
    for (const auto& page : tree.parts) {
        for (const auto& v : page->groups) {
            const VariableKind kind = VariableView(*v).Kind();
            if (kind != VariableKind::CheckBoxes && kind != VariableKind::RadioButtons &&
                kind != VariableKind::Separator) {
                VariableEdit(*v).SetValue(wxString());
            }
            if (HasPages(*v)) {
                VariableEdit(*v).ClearRecordLink();
            }
        }
    }
}

void InterviewDialog::LoadRecordTemplateTree(const wxString& table, std::int64_t id,
                                             TemplateTree& tree, bool checkOptions)
{
    const UserTables tables = UserData();
    const std::optional<wxString> name = FindUserTable(tables, table);
    if (!name) {
        return;
    }
    std::optional<UserRecord> record;
    try {
        record = tables.ReadRecord(*name, id);
    } catch (const DatabaseError&) {
        return;
    }
    if (!record) {
        ClearTemplateTreeValues(tree);
        return;
    }
    for (const auto& page : tree.parts) {
        for (const auto& v : page->groups) {
            const int field = record->Find(VariableView(*v).Name());
            if (field >= 0) {
                VariableEdit(*v).SetValue(
                    record->values[static_cast<size_t>(field)].value_or(wxString()));
                const VariableKind kind = VariableView(*v).Kind();
                if (checkOptions && kind == VariableKind::CheckBoxes) {
                    for (const auto& o : v->items) {
                        OptionEdit(*o).SetChecked(
                            VariableView(*v).Value().Contains(OptionView(*o).Text()));
                    }
                } else if (checkOptions && kind == VariableKind::RadioButtons) {
                    for (const auto& o : v->items) {
                        OptionEdit(*o).SetChecked(VariableView(*v).Value() ==
                                                  OptionView(*o).Text());
                    }
                }
            } else if (HasPages(*v)) {
                const std::int64_t link = ReadRecordLink(*name, VariableView(*v).Name(), id);
                if (link < 1) {
                    VariableEdit(*v).SetValue(wxString());
                    VariableEdit(*v).ClearRecordLink();
                } else {
                    LoadRecordTemplateTree(VariableView(*v).Name(), link, v->nested);
                    const TemplateGroup* first = FirstVariable(v->nested);
                    VariableEdit(*v).SetValue(first != nullptr ? VariableView(*first).Value()
                                                               : wxString());
                    VariableEdit(*v).SetRecordLink(static_cast<double>(link));
                }
            }
        }
    }
}

void InterviewDialog::OnRecordChosen(ItemIndex i)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr || !UserTableExists(VariableView(*v).Name())) {
        return;
    }
    LoadRecordTemplateTree(VariableView(*v).Name(), RecordIdOf(*v), v->nested, true);
}

wxString InterviewDialog::ChooseRecord(ItemIndex i)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr || !GetChoosers().Offers(DataChooser::Record) ||
        !UserTableExists(VariableView(*v).Name())) {
        return {};
    }
    RecordChoiceRequest request;
    request.tableName = StripTrailingDigits(VariableView(*v).Name());
    request.title = VariableView(*v).Prompt();
    request.currentId = static_cast<std::int32_t>(RecordIdOf(*v));
    request.pageIndex = pageIndex;
    request.itemIndex = i;
    request.document = document;
    request.workingTree = &working;
    request.parent = GetPage() != nullptr ? GetPage()->GetWindow() : parent;
    const std::optional<RecordChoice> choice = GetChoosers().ChooseRecord(request);
    if (!choice) {
        OnRecordChosen(i);
        return {};
    }
    VariableEdit(*v).SetRecordLink(static_cast<double>(choice->id));
    OnRecordChosen(i);
    LookUpRecordGenders(i, working);
    return choice->text;
}

void InterviewDialog::OnRecordEditKillFocus(ItemIndex i, const wxString& text)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return;
    }
    VariableEdit(*v).SetValue(text);
    UserTables tables = UserData();
    const std::optional<wxString> table = FindUserTable(tables, VariableView(*v).Name());
    if (table) {
        if (!text.empty()) {
            try {
                if (tables.WriteFirstField(*table, RecordIdOf(*v), text)) {
                    if (TemplateGroup* first = FirstVariable(v->nested)) {
                        VariableEdit(*first).SetValue(text);
                    }
                }
            } catch (const DatabaseError& e) {
                ShowMessage(e.Description(), MessageKind::Error);
            }
        } else {
            for (const auto& page : v->nested.parts) {
                for (const auto& inner : page->groups) {
                    VariableEdit(*inner).SetValue(wxString());
                }
            }
            VariableEdit(*v).ClearRecordLink();
        }
    }
    AfterValueChange(VariableView(*v).Name());
}

void InterviewDialog::ClearItem(ItemIndex i)
{
    if (TemplateGroup* v = Variable(i)) {
        VariableEdit variable(*v);
        variable.ClearRecordLink();
        variable.SetNameGender(0);
        variable.SetValue(wxString());
    }
}

void InterviewDialog::SaveRecord(ItemIndex i)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return;
    }
    UserTables tables = UserData();
    const std::optional<wxString> table = FindUserTable(tables, VariableView(*v).Name());
    if (!table) {
        return;
    }
    // A variable named like a field writes that field; one with nested pages and no field of
    // its name is a linked record, of which only the link is kept.
    std::vector<UserRecordEntry> entries;
    for (const auto& page : v->nested.parts) {
        for (const auto& inner : page->groups) {
            UserRecordEntry& entry = entries.emplace_back();
            entry.name = VariableView(*inner).Name();
            entry.value = VariableView(*inner).Value();
            if (HasPages(*inner)) {
                entry.link = UserRecordEntry::Link{StripTrailingDigits(entry.name),
                                                   LinkColumn(entry.name), RecordIdOf(*inner)};
            }
        }
    }
    try {
        tables.WriteRecord(*table, RecordIdOf(*v), entries);
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description(), MessageKind::Error);
    }
}

int InterviewDialog::LinkColumn(const wxString& satellite)
{
    wxString digits;
    for (size_t k = satellite.length(); k > 0 && satellite[k - 1] >= '0' && satellite[k - 1] <= '9';
         --k) {
        digits.Prepend(satellite[k - 1]);
    }
    if (digits.length() > 6) {
        return 23;
    }
    const long n = digits.empty() ? 0 : LeadingInt(digits);
    const long column = 3 + n;
    return column >= 3 && column <= 20 ? static_cast<int>(column) : 23;
}

std::int64_t InterviewDialog::ReadRecordLink(const wxString& owner, const wxString& satellite,
                                             std::int64_t ownerId)
{
    return UserData()
        .ReadLink(owner, StripTrailingDigits(satellite), ownerId, LinkColumn(satellite))
        .value_or(-1);
}

void InterviewDialog::WriteRecordLink(const wxString& owner, const wxString& satellite,
                                      std::int64_t ownerId, std::int64_t linkedId)
{
    UserData().WriteLink(owner, StripTrailingDigits(satellite), ownerId, LinkColumn(satellite),
                         linkedId);
}

int InterviewDialog::GenderOfName(const wxString& value)
{
    wxString s = value;
    s.Trim(false);
    if (s.length() <= 2 || !IsUpperLetter(static_cast<wchar_t>(s[0].GetValue()))) {
        return 0;
    }
    for (const wxUniChar c : s) {
        if (c == '"' || c == '\'' || c == '*' || c == ',' || c == '/' || c == '\\') {
            return 0;
        }
    }
    const wxString key = ToUpper(GetFirstWord(s));
    return key.empty() ? 0 : LookUpFirstNameGender(*serviceNames, key);
}

void InterviewDialog::LookUpNameGender(const wxString& value, ItemIndex i)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return;
    }
    const int gender = GenderOfName(value);
    VariableEdit(*v).SetNameGender(gender);
    if (TemplateGroup* first = FirstVariable(v->nested)) {
        VariableEdit(*first).SetNameGender(gender);
    }
}

void InterviewDialog::LookUpRecordGenders(ItemIndex i, TemplateTree& tree)
{
    const TemplatePart* page = tree.GetAt(pageIndex.value);
    TemplateGroup* v = page != nullptr ? page->GetAt(i.value) : nullptr;
    if (v == nullptr) {
        return;
    }
    auto visit = [this](auto& self, TemplateTree& inner) -> void {
        for (const auto& p : inner.parts) {
            for (const auto& var : p->groups) {
                if (HasPages(*var)) {
                    self(self, var->nested);
                } else {
                    VariableEdit variable(*var);
                    variable.SetNameGender(GenderOfName(variable.Value()));
                }
            }
        }
    };
    visit(visit, v->nested);
}

} // namespace varek

// The dialog editor's decisions on an interview tree: variables and pages made, found, named
// and placed, options and separators.
#include "interview/dialog_editing.h"

#include <algorithm>

#include "core/interview_view.h"
#include "core/text_utils.h"
#include "databases/user_tables.h"
#include "platform/text_primitives.h"

namespace varek {

namespace {

const wchar_t kWordIf[] = L"если";
const wchar_t kWordThen[] = L" то ";

void InitPage(TemplatePart& page, const wxString& name, int labelWidth)
{
    InterviewPageEdit form(page);
    form.SetName(name);
    form.SetFontFace("Tahoma");
    form.SetFontSize(8);
    form.SetWidth(500.0);
    form.SetLabelWidth(static_cast<std::int16_t>(labelWidth));
}

void AddNewVariable(TemplatePart& page)
{
    VariableEdit variable(*page.groups.AddNew());
    variable.SetName("new variable");
    variable.SetPrompt("New Data");
    variable.SetKind(VariableKind::Text);
}

TemplateTree* FindLevel(TemplateTree& root, const TemplateGroup* variable, const TemplatePart* page,
                        int depth)
{
    if (depth > kMaxTemplateTreeNesting) {
        return nullptr;
    }
    for (const auto& p : root.parts) {
        if (p.get() == page) {
            return &root;
        }
        for (const auto& v : p->groups) {
            if (v.get() == variable) {
                return &root;
            }
        }
    }
    for (const auto& p : root.parts) {
        for (const auto& v : p->groups) {
            if (TemplateTree* found = FindLevel(v->nested, variable, page, depth + 1)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

wxString VariableNameKey(const wxString& name)
{
    wxString key = name;
    key.Replace(" ", "");
    return ToUpper(key);
}

VariablePlace FindVariableOnLevel(const TemplateTree& level, const wxString& name)
{
    const wxString key = VariableNameKey(name);
    for (int p = 0; p < level.parts.GetSize(); ++p) {
        const TemplatePart* page = level.parts.GetAt(p);
        for (int v = 0; v < page->groups.GetSize(); ++v) {
            if (VariableNameKey(VariableView(*page->groups.GetAt(v)).Name()) == key) {
                return {PageIndex{p}, ItemIndex{v}};
            }
        }
    }
    return {};
}

VariablePlace FindVariableInLevel(const TemplateTree& level, const TemplateGroup* variable)
{
    for (int p = 0; p < level.parts.GetSize(); ++p) {
        const TemplatePart* page = level.parts.GetAt(p);
        for (int v = 0; v < page->groups.GetSize(); ++v) {
            if (page->groups.GetAt(v) == variable) {
                return {PageIndex{p}, ItemIndex{v}};
            }
        }
    }
    return {};
}

TemplateTree* FindLevelOf(TemplateTree& root, const TemplateGroup* variable)
{
    return variable ? FindLevel(root, variable, nullptr, 0) : nullptr;
}

TemplateTree* FindLevelOfPage(TemplateTree& root, const TemplatePart* page)
{
    return page ? FindLevel(root, nullptr, page, 0) : nullptr;
}

std::unique_ptr<TemplatePart> MakeNewPage(const wxString& name)
{
    auto page = std::make_unique<TemplatePart>();
    InitPage(*page, name, 150);
    AddNewVariable(*page);
    return page;
}

void CreateDefaultNestedDialog(TemplateGroup& variable)
{
    variable.nested.parts.RemoveAll();
    TemplatePart* page = variable.nested.parts.AddNew();
    InitPage(*page, "New Dialog", 150);
    AddNewVariable(*page);
}

std::unique_ptr<TemplateGroup> MakeSeparator()
{
    auto separator = std::make_unique<TemplateGroup>();
    VariableEdit(*separator).SetKind(VariableKind::Separator);
    return separator;
}

bool RemoveVariable(TemplatePart& page, int index)
{
    page.groups.RemoveAt(index);
    if (!page.groups.IsEmpty()) {
        return false;
    }
    page.groups.Add(MakeSeparator());
    return true;
}

OptionPiece ParseOptionCondition(const wxString& piece)
{
    OptionPiece result;
    const int open = piece.Find('{');
    const int close = piece.Find('}');
    if (open < 0 || close < 0 || close < open) {
        result.text = TrimWhiteSpace(piece);
        return result;
    }
    const wxString braced = piece.Mid(open, close - open + 1);
    const int ifAt = braced.Find(kWordIf);
    const int thenAt = braced.Find(kWordThen);
    if (ifAt < 0 || thenAt < 0 || thenAt < ifAt) {
        result.text = TrimWhiteSpace(piece);
        return result;
    }
    const int conditionStart = ifAt + static_cast<int>(wxStrlen(kWordIf)) + 1;
    result.condition =
        conditionStart < thenAt ? braced.Mid(conditionStart, thenAt - conditionStart) : wxString();
    // The text starts past the opening quote and ends before the last quote; without a
    // closing quote it runs to the end of the braces.
    int textStart = thenAt + static_cast<int>(wxStrlen(kWordThen));
    if (textStart < static_cast<int>(braced.length()) && braced[textStart] == '"') {
        ++textStart;
    }
    const int lastQuote = braced.Find('"', true);
    int textEnd = lastQuote >= textStart ? lastQuote : static_cast<int>(braced.length()) - 1;
    result.text = textEnd > textStart ? braced.Mid(textStart, textEnd - textStart) : wxString();
    result.text = TrimWhiteSpace(result.text);
    return result;
}

std::vector<wxString> SplitOptionsText(const wxString& options)
{
    std::vector<wxString> pieces;
    int start = 0;
    const int n = static_cast<int>(options.length());
    for (int i = 0; i <= n; ++i) {
        if (i == n || options[i] == ';') {
            pieces.push_back(options.Mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.back() = TrimWhiteSpace(pieces.back());
    if (pieces.back().empty()) {
        pieces.pop_back();
    }
    return pieces;
}

void SplitOptions(TemplateGroup& variable)
{
    std::vector<std::int16_t> checked;
    for (const auto& option : variable.items) {
        checked.push_back(OptionView(*option).CheckedFlag());
    }
    variable.items.RemoveAll();
    const std::vector<wxString> pieces = SplitOptionsText(VariableView(variable).OptionsText());
    bool anyChecked = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const OptionPiece piece = ParseOptionCondition(pieces[i]);
        TemplateItem* option = variable.items.AddNew();
        OptionEdit(*option).SetText(piece.text);
        OptionEdit(*option).SetCondition(piece.condition);
        OptionEdit(*option).SetCheckedFlag(i < checked.size() ? checked[i] : 0);
        anyChecked = anyChecked || OptionView(*option).IsChecked();
    }
    VariableEdit edit(variable);
    if (edit.Kind() == VariableKind::RadioButtons && pieces.size() > 1 && !anyChecked) {
        OptionEdit first = *edit.OptionAt(0);
        first.SetChecked(true);
        edit.SetValue(first.Text());
    }
}

void BuildNestedPagesFromFields(TemplateGroup& variable, const std::vector<wxString>& fields)
{
    variable.nested.parts.RemoveAll();
    TemplatePart* page = variable.nested.parts.AddNew();
    InitPage(*page, "New Dialog", 100);
    for (size_t i = 1; i < fields.size(); ++i) {
        VariableEdit field(*page->groups.AddNew());
        field.SetName(fields[i]);
        field.SetPrompt(TitleCaseEnglish(fields[i]));
        field.SetFieldPosition(static_cast<std::int16_t>(i - 1));
        field.SetKind(i == 1 ? VariableKind::Text : VariableKind::List);
    }
}

bool BuildNestedDialogFromTable(TemplateGroup& variable, const UserTables& tables)
{
    const std::optional<std::vector<wxString>> names =
        tables.FieldNames(StripTrailingDigits(VariableView(variable).Name()));
    if (!names) {
        return false;
    }
    BuildNestedPagesFromFields(variable, *names);
    return true;
}

wxString GetLinkedTable(const UserTables& tables, const wxString& owner,
                        const wxString& variableName)
{
    if (owner.empty()) {
        return {};
    }
    const wxString table = StripTrailingDigits(owner);
    return tables.HasField(table, variableName) ? table : wxString();
}

wxString NormalizeTypedName(const wxString& name)
{
    wxString result = name;
    result.Trim(true).Trim(false);
    while (result.Replace("  ", " ") > 0) {
    }
    return result;
}

int ParseLinesField(const wxString& text)
{
    long value = 0;
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    return trimmed.ToLong(&value) ? static_cast<int>(value) : 0;
}

wxString NumberChosenName(const TemplateTree& level, const wxString& chosen,
                          const wxString& nameAtOpening)
{
    const wxString base = StripTrailingDigits(chosen);
    bool found = false;
    int highest = 0;
    for (const auto& page : level.parts) {
        for (const auto& variable : page->groups) {
            const wxString& name = VariableView(*variable).Name();
            if (name == nameAtOpening || StripTrailingDigits(name) != base) {
                continue;
            }
            found = true;
            highest = std::max(highest, ParseTrailingNumber(name));
        }
    }
    return found ? chosen + wxString::Format("%d", highest + 1) : chosen;
}

wxString OptionsToLines(const wxString& options)
{
    wxString text = options;
    text.Replace("; ", "\n");
    text.Replace(";", "\n");
    return text;
}

wxString LinesToOptions(const wxString& lines)
{
    wxString text = lines;
    text.Replace("\r\n", ";");
    text.Replace("\n", ";");
    text.Replace("\r", ";");
    while (text.Replace(";;", ";") > 0) {
    }
    while (text.StartsWith(";")) {
        text.Remove(0, 1);
    }
    while (text.EndsWith(";")) {
        text.RemoveLast();
    }
    return text;
}

VariableFields ReadVariableFields(const TemplateGroup& variable)
{
    const VariableView view(variable);
    VariableFields fields;
    fields.name = view.Name();
    fields.prompt = view.Prompt();
    fields.options = view.OptionsText();
    fields.condition = view.HideCondition();
    fields.kind = view.Kind();
    fields.lines = view.Lines();
    return fields;
}

namespace {

void WriteFields(TemplateGroup& variable, const VariableFields& fields)
{
    VariableEdit edit(variable);
    edit.SetName(fields.name);
    edit.SetPrompt(fields.prompt);
    edit.SetOptionsText(fields.options);
    edit.SetHideCondition(fields.condition);
    edit.SetKind(fields.kind);
    edit.SetLines(static_cast<std::int16_t>(fields.lines));
}

} // namespace

std::unique_ptr<TemplateGroup> MakeVariable(const VariableFields& fields)
{
    auto variable = std::make_unique<TemplateGroup>();
    WriteFields(*variable, fields);
    return variable;
}

void StoreVariableFields(TemplateGroup& variable, const VariableFields& fields)
{
    const VariableKind oldKind = VariableView(variable).Kind();
    WriteFields(variable, fields);
    if (fields.condition.empty()) {
        VariableEdit(variable).SetHidden(false);
    }
    if (fields.kind == VariableKind::Record &&
        (oldKind == VariableKind::CheckBoxes || oldKind == VariableKind::RadioButtons)) {
        variable.items.RemoveAll();
    } else if (oldKind == VariableKind::Record && fields.kind != VariableKind::Record) {
        variable.items.RemoveAll();
        variable.nested.parts.RemoveAll();
    }
}

bool HasTableFor(const UserTables& tables, const wxString& name)
{
    return tables.FindTable(StripTrailingDigits(name)).has_value();
}

namespace {

void RefreshNested(TemplateGroup& variable, const UserTables& tables, int depth)
{
    if (depth > kMaxTemplateTreeNesting) {
        return;
    }
    const bool hasTable = HasTableFor(tables, VariableView(variable).Name());
    int linked = 0;
    int unlinked = 0;
    int variables = 0;
    for (const auto& page : variable.nested.parts) {
        for (const auto& nested : page->groups) {
            ++variables;
            const VariableKind kind = VariableView(*nested).Kind();
            if (kind == VariableKind::Record) {
                RefreshNested(*nested, tables, depth + 1);
            } else if (kind != VariableKind::Separator && hasTable) {
                const bool isField = !GetLinkedTable(tables, VariableView(variable).Name(),
                                                     VariableView(*nested).Name())
                                          .empty();
                ++(isField ? linked : unlinked);
            }
        }
    }
    if (!hasTable) {
        if (variables == 0) {
            CreateDefaultNestedDialog(variable);
        }
    } else if (linked <= unlinked) {
        BuildNestedDialogFromTable(variable, tables);
    }
}

} // namespace

void RefreshNestedDialog(TemplateGroup& variable, const UserTables& tables)
{
    RefreshNested(variable, tables, 0);
}

wxString UniqueNameOnLevel(const TemplateTree& level, const wxString& name,
                           const TemplateGroup* self)
{
    if (name.empty()) {
        return name;
    }
    std::vector<wxString> others;
    for (const auto& page : level.parts) {
        for (const auto& variable : page->groups) {
            if (variable.get() != self) {
                others.push_back(VariableNameKey(VariableView(*variable).Name()));
            }
        }
    }
    auto taken = [&](const wxString& candidate) {
        const wxString key = VariableNameKey(candidate);
        return std::find(others.begin(), others.end(), key) != others.end();
    };
    if (!taken(name)) {
        return name;
    }
    const wxString stem = StripTrailingDigits(name);
    const wxString stemKey = VariableNameKey(stem);
    int highest = ParseTrailingNumber(name);
    for (const auto& page : level.parts) {
        for (const auto& variable : page->groups) {
            const wxString& other = VariableView(*variable).Name();
            if (VariableNameKey(StripTrailingDigits(other)) == stemKey) {
                highest = std::max(highest, ParseTrailingNumber(other));
            }
        }
    }
    wxString candidate;
    do {
        candidate = stem + wxString::Format("%d", ++highest);
    } while (taken(candidate));
    return candidate;
}

TemplateGroup* PasteVariable(TemplateTree& level, TemplatePart& page, int index,
                             const TemplateGroup& source)
{
    auto copy = std::make_unique<TemplateGroup>();
    CopyGroup(*copy, source);
    TemplateGroup* pasted = page.groups.InsertAt(index, std::move(copy));
    VariableEdit(*pasted).SetName(UniqueNameOnLevel(level, VariableView(*pasted).Name(), pasted));
    return pasted;
}

TemplatePart* PastePage(TemplateTree& level, int index, const TemplatePart& source)
{
    auto copy = std::make_unique<TemplatePart>();
    CopyPart(*copy, source);
    TemplatePart* pasted = level.parts.InsertAt(index, std::move(copy));
    for (const auto& variable : pasted->groups) {
        VariableEdit(*variable).SetName(
            UniqueNameOnLevel(level, VariableView(*variable).Name(), variable.get()));
    }
    return pasted;
}

TemplateTree CopyInterviewTemplateTree(const TemplateTree& tree)
{
    TemplateTree copy;
    CopyItem(copy.format, tree.format);
    for (const auto& page : tree.parts) {
        auto pageCopy = std::make_unique<TemplatePart>();
        try {
            CopyPart(*pageCopy, *page);
        } catch (const std::exception&) {
            continue; // a page that cannot be copied is left out; the others are copied
        }
        copy.parts.Add(std::move(pageCopy));
    }
    return copy;
}

} // namespace varek

// The variable picker's tree, dotted names, letter case and modification prefixes of the
// field text.
#include "interview/variable_picker.h"

#include "core/html_text.h"
#include "core/interview_view.h"
#include "core/page_call_codes.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "core/template_text_view.h"
#include "core/text_utils.h"
#include "databases/user_tables.h"
#include "interview/dialog_editing.h"
#include "platform/text_primitives.h"

namespace varek {

namespace {

// Chooses which table look-up AddVariableNodes uses: nested and record variables are matched by
// their own name, all other kinds by owner and name together.
bool IsDialogKind(const TemplateGroup& variable)
{
    const VariableKind kind = VariableView(variable).Kind();
    return kind == VariableKind::Nested || kind == VariableKind::Record;
}

// Walks one level depth first and appends a node for each variable in page order; pages get no
// node of their own. `owner` is the name of the variable whose nested tree is walked, not its
// whole dotted path, and is empty at the top level.
void AddVariableNodes(std::vector<PickerNode>& out, const TemplateTree& level,
                      const wxString& owner, const UserTables& tables, int depth)
{
    // Bounds the recursion. A variable at the deepest level still gets its node, but without
    // children. FindInterviewVariable and FindSelectedIn stop at the same limit, so a node shown
    // here can also be found there.
    if (depth > kMaxTemplateTreeNesting) {
        return;
    }
    for (const auto& page : level.parts) {
        for (const auto& variable : page->groups) {
            // Separators are left out, so a node's position among its siblings need not be the
            // variable's position in its page.
            if (VariableView(*variable).Kind() == VariableKind::Separator) {
                continue;
            }
            PickerNode node;
            node.text = VariableView(*variable).Name();
            // Points into the document without owning it: the tree must not be used after the
            // variable is removed from its page.
            node.variable = variable.get();
            bool linked = false;
            if (IsDialogKind(*variable)) {
                linked = tables.HasTableLessTrailingDigits(VariableView(*variable).Name());
            } else {
                // An empty table name means no link. The owner is needed because the same variable
                // name can occur under different owners.
                linked = !GetLinkedTable(tables, owner, VariableView(*variable).Name()).empty();
            }
            node.image = linked ? PickerImage::LinkedVariable : PickerImage::DialogVariable;
            // The children are filled in before the node is moved into `out`; afterwards `node` no
            // longer holds them.
            AddVariableNodes(node.children, variable->nested, VariableView(*variable).Name(),
                             tables, depth + 1);
            out.push_back(std::move(node));
        }
    }
}

// Makes the key by which names and list entries are compared: "Currency in Words" becomes
// "CURRENCYINWORDS". Just the space character is removed; tabs and other white space stay.
wxString RemoveBlanksUpper(const wxString& text)
{
    wxString result = text;
    result.Replace(" ", "");
    return ToUpper(result);
}

} // namespace

// The three group headings and Unused give false. A new image that stands for a variable has to be
// added here.
bool IsPickerVariableImage(PickerImage image)
{
    return image == PickerImage::BuiltInItem || image == PickerImage::DialogVariable ||
           image == PickerImage::LinkedVariable || image == PickerImage::ComputationItem;
}

// The roots are built-in, dialog, computation, in this order. A register-like template has no
// dialog root, so its computation root is at index 1 instead of 2. The nodes under the dialog root
// point into `doc`.
std::vector<PickerNode> BuildPickerTree(TemplateDocument& doc, const UserTables& tables)
{
    std::vector<PickerNode> roots;
    const bool isRegister = IsRegisterLike(doc.templateType);
    PickerNode builtIn{"Built-In Variables", PickerImage::BuiltInGroup, nullptr, {}};
    const char* const builtInNames[2][2] = {{"today", "document number"},
                                            {"period of archive", "number of records"}};
    // Row 1 holds the names for register-like templates, row 0 those for all others; each row must
    // keep exactly two names.
    for (const char* name : builtInNames[isRegister ? 1 : 0]) {
        builtIn.children.push_back({name, PickerImage::BuiltInItem, nullptr, {}});
    }
    roots.push_back(std::move(builtIn));
    if (!isRegister) {
        PickerNode dialog{"Dialog Variables", PickerImage::DialogGroup, nullptr, {}};
        AddVariableNodes(dialog.children, doc.body.interview, wxString(), tables, 0);
        roots.push_back(std::move(dialog));
    }
    PickerNode computation{"Computation Variables", PickerImage::ComputationGroup, nullptr, {}};
    for (const auto& item : doc.body.assignedVariables.items) {
        wxString name = AssignedValueView(*item).Name();
        // The node's text is not the stored name: "Total|Sum" is listed as "total sum". Code that
        // goes from a node back to the item must allow for the changed bars and letter case.
        name.Replace("|", " ");
        computation.children.push_back({ToLower(name), PickerImage::ComputationItem, nullptr, {}});
    }
    roots.push_back(std::move(computation));
    return roots;
}

// The ancestors must come outermost first: {"Seller", "Address"} with "City" gives
// "Seller.Address.City". With no ancestors the text comes back unchanged.
wxString GetDottedName(const std::vector<wxString>& dialogAncestors, const wxString& text)
{
    wxString result;
    for (const wxString& ancestor : dialogAncestors) {
        result += ancestor + ".";
    }
    return result + text;
}

int LetterCaseMode(const wxString& entry)
{
    // The index in this array is the returned mode, so the order must stay that of the LetterCase
    // values. The comparison is exact, letter case and blanks included.
    static const char* const kEntries[] = {"As Is", "Sentence Case", "Upper Case", "Lower Case",
                                           "Title Case"};
    for (int i = 0; i < 5; ++i) {
        if (entry == kEntries[i]) {
            return i;
        }
    }
    return -1;
}

// The mode is written into the name itself by which letters are capitals. "Seller.Full Name"
// becomes "Seller.Full name" for sentence case, "Seller.FULL NAME" for upper, "Seller.fUll name"
// for lower and "Seller.Full namE" for title case.
wxString ApplyLetterCase(const wxString& dottedName, int mode)
{
    // Covers the -1 that LetterCaseMode gives for an unknown entry. kAsIs passes this test and
    // reaches the default branch, so its last part comes out lower-cased without a mark.
    if (mode < kAsIs || mode > kTitleCase) {
        return dottedName;
    }
    // Searches from the end, so the ancestors in `head` keep their letters and the dot stays with
    // them. Without a dot the whole text is the last part.
    const int dot = dottedName.Find('.', true);
    const wxString head = dot >= 0 ? dottedName.Left(dot + 1) : wxString();
    const wxString shown = dot >= 0 ? dottedName.Mid(dot + 1) : dottedName;
    wxString last = ToLower(shown);
    const size_t n = last.length();
    auto upperAt = [&last](size_t i) { last[i] = ToUpperChar(last[i]); };
    switch (mode) {
    case kSentenceCase:
        // The last part is empty when the text is empty or ends in a dot; there is then no first
        // letter to mark.
        if (n > 0) {
            upperAt(0);
        }
        break;
    case kUpperCase:
        last = ToUpper(last);
        break;
    case kLowerCase:
    case kTitleCase:
        // The marking needs two characters: a one-letter name keeps its case.
        if (n < 2) {
            return dottedName;
        }
        if (mode == kLowerCase) {
            // A capital second letter after a small first one marks lower case, since a name all
            // in small letters is already the result for kAsIs.
            upperAt(1);
        } else {
            upperAt(0);
            const wxUniChar end = last[n - 1];
            // A final digit from 1 to 9 cannot carry the mark, so the character before it does:
            // "child2" becomes "ChilD2". With "a1" both marks fall on the same letter, giving
            // "A1".
            upperAt(end >= '1' && end <= '9' ? n - 2 : n - 1);
        }
        break;
    default:
        break;
    }
    return head + last;
}

wxString GetModificationPrefix(const wxString& entry)
{
    struct Prefix {
        const char* key;
        const char* prefix;
    };
    // The keys must be upper case and free of blanks, as RemoveBlanksUpper leaves them, or they
    // would never match. "In Words" is one row serving both the number and the date list.
    static const Prefix kPrefixes[] = {
        {"INWORDS", "in words: "},
        {"CURRENCYFORMAT", "currency: "},
        {"CURRENCYINWORDS", "currency in words: "},
        {"ALIQUOT", "aliquot: "},
        {"ALIQUOTINWORDS", "in words: aliquot: "},
        {"FRACTION", "fraction: "},
        {"FRACTIONINWORDS", "in words: fraction: "},
        {"ORDINAL", "ordinal: "},
        {"ORDINALINWORDS", "ordinal in words: "},
        {"SHORTFORM", "short: "},
        {"LONGFORM", "long: "},
        {"DAY", "day: "},
        {"DAYINWORDS", "day in words: "},
        {"DAYOFWEEK", "day of week: "},
        {"MONTH", "month: "},
        {"MONTHINWORDS", "month in words: "},
        {"YEAR", "year: "},
        {"HE/SHE/IT", "he: "},
        {"HIS/HER/ITS", "his: "},
        {"HIM/HER/IT", "him: "},
        {"HIMSELF/HERSELF", "himself: "},
        {"FIRSTWORD", "first: "},
        {"LASTWORD", "last: "},
        {"MIDDLEWORDS", "middle: "},
        {"INITIALLETTERS", "initials: "},
        {"ABBREVIATION", "abbreviation: "},
        // Russian words are the English keywords under a case prefix (BuildFieldPrefix).
        {"INRUSSIANWORDS", "in words: "},
        {"CURRENCYINRUSSIANWORDS", "currency in words: "},
    };
    const wxString key = RemoveBlanksUpper(entry);
    // Whole keys are compared, so "DAY" does not catch "DAYINWORDS" and the order of the rows does
    // not matter. "As Is" becomes "ASIS", which has no row, and so falls through to the empty
    // prefix.
    for (const Prefix& p : kPrefixes) {
        if (key == p.key) {
            return p.prefix;
        }
    }
    return {};
}

// Every entry except "As Is" needs its key in kPrefixes: one without a row would be offered in the
// list but add nothing to the field.
std::vector<wxString> ModificationEntries(PreviewKind valueKind)
{
    std::vector<wxString> entries{"As Is"};
    if (valueKind == PreviewKind::Number) {
        entries.insert(entries.end(),
                       {"In Words", "In Russian Words", "Currency Format", "Currency in Words",
                        "Currency in Russian Words", "Aliquot", "Aliquot in Words", "Fraction",
                        "Fraction in Words", "Ordinal", "Ordinal in Words"});
    } else if (valueKind == PreviewKind::Date) {
        entries.insert(entries.end(), {"Short Form", "Long Form", "In Words", "Day", "Day in Words",
                                       "Day of Week", "Month", "Month in Words", "Year"});
    } else {
        entries.insert(entries.end(), {"he / she / it", "his / her / its", "him / her / it",
                                       "himself / herself", "First Word", "Last Word",
                                       "Middle Words", "Initial Letters", "Abbreviation"});
    }
    return entries;
}

namespace {

struct CaseEntry {
    const char* entry;
    const char* prefix;
};

// Feeds both the Case list and the prefix look-up, so a case added here appears in both, in this
// order.
const CaseEntry kCaseEntries[] = {
    {"Nominative", "nominative: "},
    {"Genitive", "genitive: "},
    {"Dative", "dative: "},
    {"Accusative", "accusative: "},
    {"Instrumental", "instrumental: "},
    {"Prepositional", "prepositional: "},
};

} // namespace

std::vector<wxString> GrammaticalCaseEntries()
{
    std::vector<wxString> entries{"As Is"};
    for (const CaseEntry& c : kCaseEntries) {
        entries.emplace_back(c.entry);
    }
    return entries;
}

// Compares the entry exactly, unlike GetModificationPrefix, which ignores blanks and letter case.
wxString GetCasePrefix(const wxString& entry)
{
    for (const CaseEntry& c : kCaseEntries) {
        if (entry == c.entry) {
            return c.prefix;
        }
    }
    return {};
}

wxString BuildFieldPrefix(const wxString& modificationEntry, const wxString& caseEntry)
{
    wxString casePrefix = GetCasePrefix(caseEntry);
    // The test also matches "CURRENCYINRUSSIANWORDS", which ends in the same letters. Without the
    // default case, "In Russian Words" would give just "in words: ", the same as the English
    // entry; with it the result is "nominative: in words: ". A chosen "Genitive" gives "genitive:
    // in words: ".
    if (casePrefix.empty() && RemoveBlanksUpper(modificationEntry).Contains("INRUSSIANWORDS")) {
        casePrefix = GetCasePrefix("Nominative");
    }
    return casePrefix + GetModificationPrefix(modificationEntry);
}

PreviewKind GetValueKind(const wxString& preview)
{
    if (preview.empty()) {
        return PreviewKind::Other;
    }
    // Dates are tested first because the digits in a date could otherwise make it a number.
    if (IsDateText(preview)) {
        return PreviewKind::Date;
    }
    // Tries every start position, so a number anywhere in the text is enough, not just at its
    // beginning.
    for (int i = 0; i < static_cast<int>(preview.length()); ++i) {
        if (FindNumberEnd(preview, i) >= 0) {
            return PreviewKind::Number;
        }
    }
    return PreviewKind::Other;
}

wxString BuildFieldText(const wxString& prefix, const wxString& name)
{
    return "{" + prefix + name + "}";
}

const TemplateGroup* FindInterviewVariable(const TemplateTree& interview,
                                           const wxString& dottedName)
{
    // Blanks and letter case are ignored on both sides: "Seller.Full Name" is looked up as
    // "SELLER", then "FULLNAME".
    const wxString wanted = RemoveBlanksUpper(dottedName);
    const TemplateTree* level = &interview;
    size_t start = 0;
    // Each round resolves one part of the name on one level. A name with more parts than the
    // nesting limit allows ends in null.
    for (int depth = 0; depth <= kMaxTemplateTreeNesting; ++depth) {
        const size_t dot = wanted.find('.', start);
        const wxString part =
            wanted.substr(start, dot == wxString::npos ? wxString::npos : dot - start);
        const TemplateGroup* found = nullptr;
        for (const auto& page : level->parts) {
            for (const auto& variable : page->groups) {
                if (RemoveBlanksUpper(VariableView(*variable).Name()) == part) {
                    found = variable.get();
                    break;
                }
            }
            if (found) {
                break;
            }
        }
        // Within a level the first match in page order is taken and not reconsidered: if a later
        // part is missing under it, the result is null even when a second variable of the same
        // name has that part.
        if (found == nullptr || dot == wxString::npos) {
            return found;
        }
        level = &found->nested;
        start = dot + 1;
    }
    return nullptr;
}

// An empty result can also come from a variable that was found but has an empty prompt.
wxString FindPrompt(const TemplateTree& interview, const wxString& dottedName)
{
    const TemplateGroup* found = FindInterviewVariable(interview, dottedName);
    return found != nullptr ? VariableView(*found).Prompt() : wxString();
}

PreviewKind VariableValueKind(const TemplateTree& interview, const wxString& dottedName,
                              const wxString& preview)
{
    const PreviewKind kind = GetValueKind(preview);
    if (kind != PreviewKind::Other) {
        return kind;
    }
    // Before the interview is answered the preview tells nothing: the declared kind does.
    const TemplateGroup* variable = FindInterviewVariable(interview, dottedName);
    // An answered variable stays Other whatever its declared kind, because the preview of its
    // answer has already been judged above. An answer of white space alone counts as none.
    if (variable == nullptr || !TrimWhiteSpace(VariableView(*variable).Value()).empty()) {
        return PreviewKind::Other;
    }
    switch (VariableView(*variable).Kind()) {
    case VariableKind::Number:
        return PreviewKind::Number;
    case VariableKind::Date:
        return PreviewKind::Date;
    default:
        return PreviewKind::Other;
    }
}

namespace {

// The interpreter marks a field it cannot print, and after it the reason, each between
// "<FONT COLOR=RED>" and "</FONT>" ("red" in some places): the marks go, their texts stay, so
// that the preview tells what failed instead of taking the mark for formatted text.
void RemoveFailureMarks(wxString& text)
{
    const wxString mark = "<FONT COLOR=RED>";
    const wxString end = "</FONT>";
    // The search resumes at `at` because the erased mark has moved the following text there.
    // "a<FONT COLOR=RED>b</FONT>c" becomes "ab</FONT>c", then "abc". Every round erases a mark, so
    // the loop ends.
    for (int at = FindNoCase(text, mark); at != wxNOT_FOUND; at = FindNoCase(text, mark, at)) {
        text.erase(static_cast<size_t>(at), mark.length());
        const int close = FindNoCase(text, end, static_cast<size_t>(at));
        // A mark that is never closed loses its opening tag and its text stays.
        if (close != wxNOT_FOUND) {
            text.erase(static_cast<size_t>(close), end.length());
        }
    }
}

} // namespace

wxString CleanPreviewText(const wxString& expanded)
{
    wxString text = expanded;
    // The known marks and colour spans must go before the test for formatted text below, which a
    // leading "<" or a remaining "STYLE=" would set off.
    RemoveFailureMarks(text);
    text.Replace("<SPAN STYLE='color:#0000BD'>", "");
    text.Replace("<SPAN STYLE='color:#00007D'>", "");
    text.Replace("</SPAN>", "");
    text.Replace("&nbsp;", " ");
    text.Replace("<br>", "");
    text.Replace("&quot;", "\"");
    // Must follow the line above: run first, it would turn "&quot;" into an ampersand and a
    // quotation mark.
    text.Replace("quot;", "\"");
    // One pass only halves a run of blanks: four become two, then one. The blanks made from
    // "&nbsp;" are collapsed too, as they were replaced before this.
    while (text.Replace("  ", " ") > 0) {
    }
    text.Replace("<B>", "");
    text.Replace("</B>", "");
    const wxString trimmed = TrimWhiteSpace(text);
    // The trimmed copy serves the test alone; the returned text keeps a blank at either end.
    if (trimmed.StartsWith("<") || trimmed.Contains("STYLE=")) {
        return "[ formatted text ]";
    }
    return text;
}

wxString PreviewBoxText(const wxString& preview, bool afterListChange)
{
    wxString text = preview;
    RemoveFailureMarks(text);
    // Takes out closing tags left without an opening mark, which RemoveFailureMarks does not
    // touch.
    text.Replace("</FONT>", "");
    const wxString trimmed = TrimWhiteSpace(text);
    if ((trimmed.Contains("<SPAN") && trimmed.Contains("STYLE=")) ||
        (afterListChange && trimmed.Contains("</SPAN"))) {
        return {};
    }
    return text;
}

PickerFlags ReadPickerFlags(const TemplateItem& format)
{
    const PickerNodeView node(format);
    return {node.IsExpanded(), node.IsSelected(), node.IsVisible()};
}

void WritePickerFlags(TemplateItem& format, const PickerFlags& flags)
{
    PickerNodeEdit node(format);
    node.SetExpanded(flags.expanded);
    node.SetSelected(flags.selected);
    node.SetVisible(flags.visible);
}

TemplatePart& EnsurePickerStateSection(TemplateTree& pageSetup)
{
    while (pageSetup.parts.GetSize() < 2) {
        pageSetup.parts.AddNew();
    }
    if (pageSetup.parts.GetSize() < 3) {
        pageSetup.parts.InsertNew(2);
    }
    TemplatePart& section = *pageSetup.parts.GetAt(2);
    // Groups beyond the third are left as they are, here and in ReadPickerState and
    // WritePickerState.
    while (section.groups.GetSize() < 3) {
        section.groups.AddNew();
    }
    return section;
}

// Reading can change the document: a page set-up without the section is padded first, which is why
// the parameter is not const.
PickerTreeState ReadPickerState(TemplateTree& pageSetup)
{
    TemplatePart& section = EnsurePickerStateSection(pageSetup);
    PickerTreeState state;
    for (int r = 0; r < 3; ++r) {
        const TemplateGroup& record = *section.groups.GetAt(r);
        state[r].flags = ReadPickerFlags(record.format);
        for (const auto& item : record.items) {
            PickerFlags child = ReadPickerFlags(*item);
            // Nothing is stored for a child's expansion, as WritePickerState leaves it out, so
            // whatever the item says is ignored.
            child.expanded = false;
            state[r].children.push_back(child);
        }
    }
    return state;
}

void WritePickerState(TemplateTree& pageSetup, const PickerTreeState& state)
{
    TemplatePart& section = EnsurePickerStateSection(pageSetup);
    for (int r = 0; r < 3; ++r) {
        TemplateGroup& record = *section.groups.GetAt(r);
        WritePickerFlags(record.format, state[r].flags);
        // The children are written anew; without this each save would append another set after the
        // old one. A child is known by its position alone, so the order in `state` must be that of
        // the tree.
        record.items.RemoveAll();
        for (const PickerFlags& child : state[r].children) {
            TemplateItem* item = record.items.AddNew();
            PickerNodeEdit node(*item);
            node.SetSelected(child.selected);
            node.SetVisible(child.visible);
        }
    }
}

wxString FieldTextForInsertion(const wxString& fieldText, const wxString& before)
{
    wxString text = fieldText;
    // The numbered marks must go before the bare one: "name#2" becomes "name", while removing "#"
    // first would leave "name2".
    for (const char* mark : {"#1", "#2", "#3", "#"}) {
        text.Replace(mark, "");
    }
    // After "{if " the counts are 1 and 0, so "{name}" goes in as "name"; after "{a} " they are
    // equal and the braces stay.
    if (before.Freq('{') != before.Freq('}')) {
        while (text.StartsWith("{")) {
            text.Remove(0, 1);
        }
        while (text.EndsWith("}")) {
            text.RemoveLast();
        }
    }
    return text;
}

namespace {

// `key` must already be lower case, without blanks and ending in "=", as FindComputationDefinition
// builds it. A piece reading "Total Sum = 5" becomes "totalsum=5" and holds "totalsum=".
bool HoldsAssignment(const TemplateItem& piece, const wxString& key)
{
    wxString text = ToLower(ParagraphView(piece).Text());
    text.Replace(" ", "");
    return text.Contains(key);
}

} // namespace

std::optional<std::uint32_t> FindComputationDefinition(const TemplateTree& text,
                                                       const wxString& name,
                                                       TemplateType templateType,
                                                       int registerRecordId)
{
    wxString key = ToLower(name);
    key.Replace(" ", "");
    key += "=";
    const bool mainPartOpens = templateType == TemplateType::Document && registerRecordId == 0;
    for (int p = text.parts.GetSize() - 1; p >= 0; --p) {
        const TemplatePart& part = *text.parts.GetAt(p);
        // The main part is searched through its groups and items; any other part is tested by its
        // own format item alone.
        if (TemplateTextView::IsMainPart(part)) {
            if (!mainPartOpens) {
                continue;
            }
            for (int g = part.groups.GetSize() - 1; g >= 0; --g) {
                const TemplateGroup& group = *part.groups.GetAt(g);
                // The group's own text is tested before its items, so it wins over an assignment
                // in one of them.
                if (TemplateTextView::IsIncluded(group.format) &&
                    HoldsAssignment(group.format, key)) {
                    return (std::uint32_t{kNoIndexHalf} << 16) | static_cast<std::uint32_t>(g);
                }
                for (int i = group.items.GetSize() - 1; i >= 0; --i) {
                    const TemplateItem& item = *group.items.GetAt(i);
                    if (TemplateTextView::IsIncluded(item) && HoldsAssignment(item, key)) {
                        // Item 2 of group 5 gives 2 * 65536 + 5 = 131077. An index must fit in 16
                        // bits, or the two halves would run into each other.
                        return (static_cast<std::uint32_t>(i) << 16) |
                               static_cast<std::uint32_t>(g);
                    }
                }
            }
        } else if (TemplateTextView::IsIncluded(part.format) && HoldsAssignment(part.format, key)) {
            // Part 0 gives kNoIndexHalf in both halves, a code that opens no piece.
            const std::uint32_t high =
                p == 0 ? std::uint32_t{kNoIndexHalf} : static_cast<std::uint32_t>(p);
            return (high << 16) | kNoIndexHalf;
        }
    }
    return std::nullopt;
}

namespace {
TemplateGroup* FindSelectedIn(const TemplateTree& level, int depth)
{
    // A selection below the nesting limit is not found, just as AddVariableNodes makes no node for
    // it.
    if (depth > kMaxTemplateTreeNesting) {
        return nullptr;
    }
    for (const auto& page : level.parts) {
        for (const auto& variable : page->groups) {
            // Tested before descending, so when a variable and one nested in it are both flagged,
            // the outer one is returned.
            if (ReadPickerFlags(variable->format).selected) {
                return variable.get();
            }
            if (TemplateGroup* nested = FindSelectedIn(variable->nested, depth + 1)) {
                return nested;
            }
        }
    }
    return nullptr;
}
} // namespace

TemplateGroup* FindSelectedVariable(const TemplateTree& interview)
{
    return FindSelectedIn(interview, 0);
}

} // namespace varek

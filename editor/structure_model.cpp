// The structure editor's model: pieces found by code, the tree built, and pieces added, copied,
// moved, deleted and switched on or off.
#include "editor/structure_model.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/paragraph_view.h"
#include "core/piece_clipboard.h"
#include "core/template_model.h"
#include "core/template_text_view.h"

namespace varek {

PieceRef DecodePiece(PieceCode code)
{
    const int low = static_cast<int>(code & 0xFFFF);
    const int high = static_cast<int>(code >> 16);
    PieceRef ref;
    if (code == kBothHalvesCode) {
        ref.kind = PieceRef::Kind::Part;
        ref.part = 0;
    } else if (low == kNoIndexHalf) {
        ref.kind = PieceRef::Kind::Part;
        ref.part = high;
    } else if (high == kNoIndexHalf) {
        ref.kind = PieceRef::Kind::Group;
        ref.group = low;
    } else {
        ref.kind = PieceRef::Kind::Item;
        ref.group = low;
        ref.item = high;
    }
    return ref;
}

int FindMainPart(const TemplateTree& text)
{
    if (const std::optional<int> main = TemplateTextView(text).FirstMainPart()) {
        return *main;
    }
    return text.GetCount() > 0 ? 0 : -1;
}

bool ShowsGroups(TemplateType templateType)
{
    return IsDocumentLike(templateType);
}

namespace {

TemplatePart* MainPart(const TemplateTree& text)
{
    return text.GetAt(FindMainPart(text));
}

TemplateGroup* GroupAt(const TemplateTree& text, int g)
{
    TemplatePart* main = MainPart(text);
    return main ? main->GetAt(g) : nullptr;
}

int GroupCount(const TemplateTree& text)
{
    TemplatePart* main = MainPart(text);
    return main ? main->groups.GetSize() : 0;
}

void MakeNew(TemplateItem& item, const wxString& caption)
{
    item.Clear();
    ParagraphEdit(item).SetName(caption);
}

// The format fields a new piece takes from its neighbour.
void CopyFormat(TemplateItem& target, const TemplateItem& source, bool all)
{
    const ParagraphView sourceView(source);
    ParagraphEdit targetEdit(target);
    targetEdit.SetFontFace(sourceView.FontFace());
    targetEdit.SetFontSize(sourceView.FontSize());
    targetEdit.SetItalic(sourceView.Italic());
    targetEdit.SetBold(sourceView.Bold());
    targetEdit.SetAlignmentValue(sourceView.AlignmentValue());
    targetEdit.SetLeftIndent(sourceView.LeftIndent());
    targetEdit.SetSpaceBefore(sourceView.SpaceBefore() == 0 ? 1 : sourceView.SpaceBefore());
    targetEdit.SetFirstLineIndent(sourceView.FirstLineIndent());
    targetEdit.SetWidth(sourceView.Width());
    if (all) {
        targetEdit.SetLineSpacing(sourceView.LineSpacing());
        targetEdit.SetNumberingValue(sourceView.NumberingValue());
    }
    TemplateTextEdit::SetIncluded(target, true);
}

} // namespace

TemplateItem* FindPiece(const TemplateTree& text, PieceCode code)
{
    const PieceRef ref = DecodePiece(code);
    switch (ref.kind) {
    case PieceRef::Kind::Part: {
        TemplatePart* part = text.GetAt(ref.part);
        return part ? &part->format : nullptr;
    }
    case PieceRef::Kind::Group: {
        TemplateGroup* group = GroupAt(text, ref.group);
        return group ? &group->format : nullptr;
    }
    case PieceRef::Kind::Item: {
        TemplateGroup* group = GroupAt(text, ref.group);
        return group ? group->items.GetAt(ref.item) : nullptr;
    }
    }
    return nullptr;
}

StructureStart PrepareStructure(PieceCode code)
{
    if (code == kStructureModeCode) {
        return {StructureEditorMode::Structure, kStructureModeCode};
    }
    return {StructureEditorMode::Text, code == kBothHalvesCode ? PartCode(0) : code};
}

WindowSize FitStructureWindowSize(int storedWidth, int storedHeight)
{
    WindowSize size{storedWidth, storedHeight};
    if (size.width < 374) {
        size.width = size.width == 1 ? 648 : 374;
    }
    if (size.height < 145) {
        size.height = size.height == 1 ? 539 : 145;
    }
    return size;
}

wxString MainPartLabel(const wxString& caption)
{
    return wxString::FromUTF8(" • ") + caption + wxString::FromUTF8(" • ");
}

std::vector<StructureNode> BuildStructure(const TemplateTree& text, TemplateType templateType)
{
    std::vector<StructureNode> nodes;
    const int main = FindMainPart(text);
    for (int p = 0; p < text.GetCount(); ++p) {
        const TemplatePart& part = *text.GetAt(p);
        StructureNode node;
        node.code = PartCode(p);
        if (p != main) {
            node.label = ParagraphView(part.format).Name();
            node.checked = TemplateTextView::IsIncluded(part.format);
            nodes.push_back(std::move(node));
            continue;
        }
        node.label = MainPartLabel(ParagraphView(part.format).Name());
        if (!ShowsGroups(templateType)) {
            node.checked = TemplateTextView::IsIncluded(part.format);
            nodes.push_back(std::move(node));
            continue;
        }
        node.checked = true;
        for (int g = 0; g < part.groups.GetSize(); ++g) {
            const TemplateGroup& group = *part.groups.GetAt(g);
            StructureNode groupNode;
            groupNode.label = ParagraphView(group.format).Name();
            groupNode.code = GroupCode(g);
            for (int i = 0; i < group.items.GetSize(); ++i) {
                const TemplateItem& item = *group.items.GetAt(i);
                groupNode.checked = groupNode.checked || TemplateTextView::IsIncluded(item);
                groupNode.children.push_back({ParagraphView(item).Name(),
                                              ItemCode(g, i),
                                              TemplateTextView::IsIncluded(item),
                                              {}});
            }
            node.children.push_back(std::move(groupNode));
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

void ApplyCheck(TemplateTree& text, PieceCode code, bool checked)
{
    const PieceRef ref = DecodePiece(code);
    switch (ref.kind) {
    case PieceRef::Kind::Part: {
        TemplatePart* part = text.GetAt(ref.part);
        if (!part) {
            return;
        }
        // The main part with its groups is never switched off.
        const bool keepsGroups = ref.part == FindMainPart(text) && !part->groups.IsEmpty();
        TemplateTextEdit::SetIncluded(part->format, keepsGroups || checked);
        return;
    }
    case PieceRef::Kind::Group:
        if (TemplateGroup* group = GroupAt(text, ref.group)) {
            TemplateTextEdit::SetIncluded(group->format, checked);
            for (const auto& item : group->items) {
                TemplateTextEdit::SetIncluded(*item, checked);
            }
        }
        return;
    case PieceRef::Kind::Item:
        if (TemplateGroup* group = GroupAt(text, ref.group);
            group && group->items.GetAt(ref.item)) {
            TemplateTextEdit::SetIncluded(*group->items.GetAt(ref.item), checked);
            const bool any =
                std::any_of(group->items.begin(), group->items.end(),
                            [](const auto& item) { return TemplateTextView::IsIncluded(*item); });
            TemplateTextEdit::SetIncluded(group->format, any);
        }
        return;
    }
}

MoveResult MovePiece(TemplateTree& text, TemplateType templateType, PieceCode drop,
                     PieceCode source)
{
    const PieceRef to = DecodePiece(drop);
    const PieceRef from = DecodePiece(source);
    TemplatePart* main = MainPart(text);
    const int mainIndex = FindMainPart(text);
    using Kind = PieceRef::Kind;

    if (from.kind == Kind::Part) {
        TemplatePart* part = text.GetAt(from.part);
        // The main part showing its groups never moves.
        if (!part ||
            (from.part == mainIndex && ShowsGroups(templateType) && !part->groups.IsEmpty())) {
            return {};
        }
        if (to.kind == Kind::Part) {
            if (to.part == from.part || !text.GetAt(to.part)) {
                return {};
            }
            // The whole part moves: groups a part may hold stay with it.
            TemplatePart* copy = text.parts.InsertNew(to.part + 1);
            const int at = to.part < from.part ? from.part + 1 : from.part;
            CopyPart(*copy, *text.GetAt(at));
            text.parts.RemoveAt(at);
            return {true, PartCode(to.part < from.part ? to.part + 1 : to.part)};
        }
        // A part becomes an item only when nothing of it would be lost.
        TemplateGroup* group = GroupAt(text, to.group);
        if (!group || !part->groups.IsEmpty() || from.part == mainIndex ||
            (to.kind == Kind::Item && !group->items.GetAt(to.item))) {
            return {};
        }
        const int at = to.kind == Kind::Group ? 0 : to.item + 1;
        CopyItem(*group->items.InsertNew(at), part->format);
        text.parts.RemoveAt(from.part);
        return {true, ItemCode(to.group, at)};
    }

    if (!main) {
        return {};
    }
    if (from.kind == Kind::Group) {
        if (!main->GetAt(from.group) || to.kind == Kind::Item) {
            return {};
        }
        if (to.kind == Kind::Part) {
            if (!text.GetAt(to.part)) {
                return {};
            }
            if (to.part <= mainIndex) {
                TemplateGroup* copy = main->groups.InsertNew(0);
                CopyGroup(*copy, *main->GetAt(from.group + 1));
                main->groups.RemoveAt(from.group + 1);
                return {true, GroupCode(0)};
            }
            TemplateGroup* copy = main->groups.AddNew();
            CopyGroup(*copy, *main->GetAt(from.group));
            main->groups.RemoveAt(from.group);
            return {true, GroupCode(main->groups.GetSize() - 1)};
        }
        if (!main->GetAt(to.group)) {
            return {};
        }
        const int at = to.group < from.group ? from.group + 1 : from.group;
        TemplateGroup* copy = main->groups.InsertNew(to.group + 1);
        CopyGroup(*copy, *main->GetAt(at));
        main->groups.RemoveAt(at);
        return {true, GroupCode(to.group < from.group ? to.group + 1 : to.group)};
    }

    TemplateGroup* sourceGroup = main->GetAt(from.group);
    if (!sourceGroup || !sourceGroup->items.GetAt(from.item)) {
        return {};
    }
    if (to.kind == Kind::Part) {
        if (!text.GetAt(to.part)) {
            return {};
        }
        TemplatePart* part = text.parts.InsertNew(to.part + 1);
        CopyItem(part->format, *sourceGroup->items.GetAt(from.item));
        TemplateTextEdit::MakeOrdinary(*part);
        sourceGroup->items.RemoveAt(from.item);
        return {true, PartCode(to.part + 1)};
    }
    TemplateGroup* targetGroup = main->GetAt(to.group);
    if (!targetGroup || (to.kind == Kind::Item && !targetGroup->items.GetAt(to.item))) {
        return {};
    }
    const bool same = targetGroup == sourceGroup;
    const int insertAt = to.kind == Kind::Group ? 0 : to.item + 1;
    const int at = same && insertAt <= from.item ? from.item + 1 : from.item;
    TemplateItem* copy = targetGroup->items.InsertNew(insertAt);
    CopyItem(*copy, *sourceGroup->items.GetAt(at));
    sourceGroup->items.RemoveAt(at);
    return {true, ItemCode(to.group, same && at < insertAt ? insertAt - 1 : insertAt)};
}

void InheritItemFormat(TemplateTree& text, TemplateType templateType, int g, int i)
{
    if (!IsDocumentLike(templateType) && !IsRegisterLike(templateType)) {
        return;
    }
    TemplateGroup* group = GroupAt(text, g);
    TemplateItem* target = group ? group->items.GetAt(i) : nullptr;
    if (!target) {
        return;
    }
    const TemplateItem* source = nullptr;
    if (i > 0) {
        source = group->items.GetAt(i - 1);
    } else if (g > 0) {
        TemplateGroup* previous = GroupAt(text, g - 1);
        source = previous->items.IsEmpty() ? nullptr
                                           : previous->items.GetAt(previous->items.GetSize() - 1);
    } else {
        source = target;
    }
    if (source) {
        const TemplateItem from = *source; // the source may be the target itself
        CopyFormat(*target, from, true);
    }
}

void InheritGroupFormat(TemplateTree& text, TemplateType templateType, int g)
{
    if (!IsDocumentLike(templateType) && !IsRegisterLike(templateType)) {
        return;
    }
    TemplateGroup* group = GroupAt(text, g);
    TemplateGroup* source = GroupAt(text, g > 0 ? g - 1 : 0);
    if (!group || !source) {
        return;
    }
    const TemplateItem from = source->format;
    CopyFormat(group->format, from, true);
    InheritItemFormat(text, templateType, g, 0);
}

void InheritPartFormat(TemplateTree& text, TemplateType templateType, int p)
{
    TemplatePart* part = text.GetAt(p);
    if (!part) {
        return;
    }
    if (IsDocumentLike(templateType)) {
        const TemplateItem from = text.GetAt(p > 0 ? p - 1 : 0)->format;
        CopyFormat(part->format, from, true);
    } else if (IsRegisterLike(templateType)) {
        if (TemplatePart* main = MainPart(text)) {
            const TemplateItem from = main->format;
            CopyFormat(part->format, from, false);
        }
    }
}

namespace {

int InsertNewPart(TemplateTree& text, TemplateType templateType, int at)
{
    TemplatePart* part = text.parts.InsertNew(at);
    MakeNew(part->format, kDefaultPartCaption);
    InheritPartFormat(text, templateType, at);
    TemplateTextEdit::MakeOrdinary(*part); // never a second main part
    return at;
}

TemplateGroup* InsertNewGroup(TemplateTree& text, TemplateType templateType, int at)
{
    TemplatePart* main = MainPart(text);
    TemplateGroup* group = main->groups.InsertNew(at);
    MakeNew(group->format, kDefaultGroupCaption);
    MakeNew(*group->items.AddNew(), kDefaultItemCaption);
    InheritGroupFormat(text, templateType, at);
    return group;
}

} // namespace

PieceCode NewPiece(TemplateTree& text, TemplateType templateType, bool hasSelection,
                   PieceCode selected)
{
    if (!hasSelection) {
        return PartCode(InsertNewPart(text, templateType, 0));
    }
    const PieceRef ref = DecodePiece(selected);
    switch (ref.kind) {
    case PieceRef::Kind::Part:
        return PartCode(InsertNewPart(text, templateType,
                                      std::min(ref.part + 1, static_cast<int>(text.GetCount()))));
    case PieceRef::Kind::Group: {
        const int at = std::min(ref.group + 1, GroupCount(text));
        if (!MainPart(text)) {
            return selected;
        }
        InsertNewGroup(text, templateType, at);
        return ItemCode(at, 0);
    }
    case PieceRef::Kind::Item: {
        TemplateGroup* group = GroupAt(text, ref.group);
        if (!group) {
            return selected;
        }
        const int at = std::min(ref.item + 1, group->items.GetSize());
        MakeNew(*group->items.InsertNew(at), kDefaultItemCaption);
        InheritItemFormat(text, templateType, ref.group, at);
        return ItemCode(ref.group, at);
    }
    }
    return selected;
}

DeleteResult DeletePiece(TemplateTree& text, TemplateType templateType, PieceCode code,
                         const wxString& replacementCaption)
{
    const PieceRef ref = DecodePiece(code);
    switch (ref.kind) {
    case PieceRef::Kind::Part: {
        if (!text.GetAt(ref.part) || ref.part == FindMainPart(text)) {
            return {};
        }
        text.parts.RemoveAt(ref.part);
        const int select = std::min(ref.part, static_cast<int>(text.GetCount()) - 1);
        return {true, PartCode(std::max(select, 0))};
    }
    case PieceRef::Kind::Group: {
        TemplatePart* main = MainPart(text);
        if (!main || !main->GetAt(ref.group)) {
            return {};
        }
        if (main->groups.GetSize() > 1) {
            main->groups.RemoveAt(ref.group);
            return {true, GroupCode(std::min(ref.group, main->groups.GetSize() - 1))};
        }
        main->groups.RemoveAt(ref.group);
        InsertNewGroup(text, templateType, 0);
        return {true, GroupCode(0)};
    }
    case PieceRef::Kind::Item: {
        TemplateGroup* group = GroupAt(text, ref.group);
        if (!group || !group->items.GetAt(ref.item)) {
            return {};
        }
        if (group->items.GetSize() > 1) {
            group->items.RemoveAt(ref.item);
            return {true, ItemCode(ref.group, std::min(ref.item, group->items.GetSize() - 1))};
        }
        MakeNew(*group->items.GetAt(0), replacementCaption);
        InheritItemFormat(text, templateType, ref.group, 0);
        return {true, ItemCode(ref.group, 0)};
    }
    }
    return {};
}

bool CopyPiece(const TemplateTree& text, PieceCode code, PieceClipboard& clipboard)
{
    const PieceRef ref = DecodePiece(code);
    switch (ref.kind) {
    case PieceRef::Kind::Part: {
        const TemplatePart* part = text.GetAt(ref.part);
        if (!part || ref.part == FindMainPart(text)) {
            return false;
        }
        clipboard.SetItem(part->format);
        return true;
    }
    case PieceRef::Kind::Group:
        if (const TemplateGroup* group = GroupAt(text, ref.group)) {
            clipboard.SetParagraph(*group);
            return true;
        }
        return false;
    case PieceRef::Kind::Item:
        if (const TemplateItem* item = FindPiece(text, code)) {
            clipboard.SetItem(*item);
            return true;
        }
        return false;
    }
    return false;
}

MoveResult PastePiece(TemplateTree& text, PieceCode code, const PieceClipboard& clipboard)
{
    const PieceRef ref = DecodePiece(code);
    auto empty = [](const TemplateItem& piece) {
        return ParagraphView(piece).Name().empty() && ParagraphView(piece).Text().empty();
    };
    switch (ref.kind) {
    case PieceRef::Kind::Part: {
        const TemplateItem& item = *clipboard.GetItem();
        if (empty(item) || !text.GetAt(ref.part)) {
            return {};
        }
        TemplatePart* part = text.parts.InsertNew(ref.part + 1);
        CopyItem(part->format, item);
        TemplateTextEdit::MakeOrdinary(*part);
        return {true, PartCode(ref.part + 1)};
    }
    case PieceRef::Kind::Group: {
        const TemplateGroup& copied = *clipboard.GetParagraph();
        TemplatePart* main = MainPart(text);
        if (empty(copied.format) || !main || !main->GetAt(ref.group)) {
            return {};
        }
        CopyGroup(*main->groups.InsertNew(ref.group + 1), copied);
        return {true, GroupCode(ref.group + 1)};
    }
    case PieceRef::Kind::Item: {
        const TemplateItem& item = *clipboard.GetItem();
        TemplateGroup* group = GroupAt(text, ref.group);
        if (empty(item) || !group || !group->items.GetAt(ref.item)) {
            return {};
        }
        CopyItem(*group->items.InsertNew(ref.item + 1), item);
        return {true, ItemCode(ref.group, ref.item + 1)};
    }
    }
    return {};
}

namespace {

// The first group's code of the main part, or the main part when it has none.
PieceCode FirstGroupOr(const TemplateTree& text, int mainIndex)
{
    return GroupCount(text) > 0 ? GroupCode(0) : PartCode(mainIndex);
}

// The last item of group g, or the group itself when it has none.
PieceCode LastItemOf(const TemplateTree& text, int g)
{
    const TemplateGroup* group = GroupAt(text, g);
    return group && !group->items.IsEmpty() ? ItemCode(g, group->items.GetSize() - 1)
                                            : GroupCode(g);
}

} // namespace

NavigationResult NextPiece(const TemplateTree& text, TemplateType templateType, bool hasSelection,
                           PieceCode from)
{
    const int parts = text.GetCount();
    if (parts == 0) {
        return {from, -1};
    }
    if (!hasSelection) {
        return {PartCode(0), -1};
    }
    const int mainIndex = FindMainPart(text);
    const bool groups = ShowsGroups(templateType);
    const PieceRef ref = DecodePiece(from);
    auto partAfter = [&](int p) { return (p + 1) % parts; };
    switch (ref.kind) {
    case PieceRef::Kind::Part: {
        if (!groups) {
            return {PartCode(partAfter(ref.part)), -1};
        }
        if (ref.part == mainIndex && GroupCount(text) > 0) {
            return {GroupCode(0), -1};
        }
        const int next = partAfter(ref.part);
        return {next == mainIndex ? FirstGroupOr(text, mainIndex) : PartCode(next), -1};
    }
    case PieceRef::Kind::Group: {
        const TemplateGroup* group = GroupAt(text, ref.group);
        if (group && !group->items.IsEmpty()) {
            return {ItemCode(ref.group, 0), -1};
        }
        [[fallthrough]];
    }
    case PieceRef::Kind::Item: {
        const TemplateGroup* group = GroupAt(text, ref.group);
        if (group && ref.kind == PieceRef::Kind::Item && ref.item + 1 < group->items.GetSize()) {
            return {ItemCode(ref.group, ref.item + 1), -1};
        }
        if (ref.group + 1 < GroupCount(text)) {
            return {GroupCode(ref.group + 1), ref.group};
        }
        return {PartCode(partAfter(mainIndex)), ref.group};
    }
    }
    return {from, -1};
}

NavigationResult PreviousPiece(const TemplateTree& text, TemplateType templateType,
                               bool hasSelection, PieceCode from)
{
    const int parts = text.GetCount();
    if (parts == 0) {
        return {from, -1};
    }
    if (!hasSelection) {
        return {PartCode(parts - 1), -1};
    }
    const int mainIndex = FindMainPart(text);
    const bool groups = ShowsGroups(templateType);
    const PieceRef ref = DecodePiece(from);
    auto partBefore = [&](int p) { return (p + parts - 1) % parts; };
    switch (ref.kind) {
    case PieceRef::Kind::Part: {
        const int previous = partBefore(ref.part);
        if (groups && previous == mainIndex && GroupCount(text) > 0) {
            return {LastItemOf(text, GroupCount(text) - 1), -1};
        }
        return {PartCode(previous), -1};
    }
    case PieceRef::Kind::Group:
        if (ref.group > 0) {
            return {LastItemOf(text, ref.group - 1), -1};
        }
        return {PartCode(partBefore(mainIndex)), -1};
    case PieceRef::Kind::Item:
        if (ref.item > 0) {
            return {ItemCode(ref.group, ref.item - 1), -1};
        }
        return {GroupCode(ref.group), ref.group};
    }
    return {from, -1};
}

wxString MakeCaption(const wxString& text, bool group,
                     const std::function<wxString(const wxString&)>& expand)
{
    wxString s = text;
    for (const char* gone : {"\t", "\r", "\n", "{\\}", "{/}"}) {
        s.Replace(gone, wxString());
    }
    s.Replace("{}", " ");
    s.Trim(false);
    if (s.empty()) {
        return group ? kDefaultGroupCaption : kDefaultItemCaption;
    }
    const wxString expanded = expand ? expand(s) : s;
    wxString plain;
    plain.reserve(expanded.length());
    for (size_t k = 0; k < expanded.length(); ++k) {
        if (expanded[k] == '<') {
            const size_t close = expanded.find('>', k);
            if (close == wxString::npos) {
                break; // an unclosed tag runs to the end
            }
            k = close;
            continue;
        }
        plain += expanded[k];
    }
    plain.Replace("\r", wxString());
    plain.Replace("\n", wxString());
    plain.Replace("&nbsp;", " ");
    plain.Replace("&quot;", "\"");
    plain.Trim(true).Trim(false);
    while (plain.Replace("  ", " ") > 0) {
    }
    return plain.empty() ? kSwitchedOffCaption : plain;
}

bool IsDefaultCaption(const wxString& caption)
{
    wxString trimmed = caption;
    trimmed.Trim(true).Trim(false);
    return trimmed.empty() || caption.Contains(kDefaultPartCaption) ||
           caption.Contains(kDefaultGroupCaption) || caption.Contains(kDefaultItemCaption);
}

bool RefreshCaptions(TemplateTree& text, TemplateType templateType,
                     const std::function<wxString(const wxString&)>& expand)
{
    TemplatePart* main = MainPart(text);
    if (!ShowsGroups(templateType) || !main) {
        return false;
    }
    for (const auto& group : main->groups) {
        ParagraphEdit(group->format)
            .SetName(MakeCaption(ParagraphView(group->format).Text(), true, expand));
        for (const auto& item : group->items) {
            ParagraphEdit(*item).SetName(MakeCaption(ParagraphView(*item).Text(), false, expand));
        }
    }
    return true;
}

bool FillEmptyCaptions(TemplateTree& text, TemplateType templateType,
                       const std::function<wxString(const wxString&)>& expand)
{
    TemplatePart* main = MainPart(text);
    if (!ShowsGroups(templateType) || !main) {
        return false;
    }
    auto blank = [](const wxString& caption) {
        return wxString(caption).Trim(true).Trim(false).empty();
    };
    bool filled = false;
    for (const auto& group : main->groups) {
        if (blank(ParagraphView(group->format).Name())) {
            ParagraphEdit(group->format)
                .SetName(MakeCaption(ParagraphView(group->format).Text(), true, expand));
            filled = true;
        }
        for (const auto& item : group->items) {
            if (blank(ParagraphView(*item).Name())) {
                ParagraphEdit(*item).SetName(
                    MakeCaption(ParagraphView(*item).Text(), false, expand));
                filled = true;
            }
        }
    }
    return filled;
}

} // namespace varek

namespace varek {

NumberingCode ReadEntryNumbering(int code)
{
    if (code < 0) {
        return {};
    }
    return NumberingCode::FromStored(static_cast<std::int16_t>(std::min(code, 0xFFFF)));
}

} // namespace varek

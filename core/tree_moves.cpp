// Variables, pages and fields moved in the model as the tree editors show the moves.
#include "core/tree_moves.h"

#include <memory>

#include "core/template_model.h"

namespace varek {

namespace {

// True when `page` is one of the parts of `tree` or lies deeper inside it.
bool ContainsPart(const TemplateTree& tree, const TemplatePart& page)
{
    // Pages are told apart by address, so an equal copy elsewhere in the tree does not count. The
    // walk goes through each part's groups into their nested trees.
    for (const auto& part : tree.parts) {
        if (part.get() == &page) {
            return true;
        }
        for (const auto& group : part->groups) {
            if (ContainsPart(group->nested, page)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool IsTemplateTreeInside(const TemplateTree& tree, const TemplatePart& part)
{
    // The search runs down from `part`, while ContainsPart runs down from a tree. A part without
    // groups gives false.
    for (const auto& group : part.groups) {
        if (&group->nested == &tree) {
            return true;
        }
        for (const auto& nested : group->nested.parts) {
            if (IsTemplateTreeInside(tree, *nested)) {
                return true;
            }
        }
    }
    return false;
}

bool MoveVariableAfter(TemplatePart& targetPage, int targetIndex, TemplatePart& sourcePage,
                       int sourceIndex)
{
    TemplateGroup* source = sourcePage.GetAt(sourceIndex);
    // A page nested inside the moved variable cannot be the target: taking out the original would
    // destroy the copy with it.
    if (!targetPage.GetAt(targetIndex) || !source || ContainsPart(source->nested, targetPage)) {
        return false;
    }
    // Inserting in front of the original pushes it down by one. With target 1 and source 3 the
    // copy lands at 2 and the original is then at 4; with target 3 and source 1 it stays at 1.
    const int from =
        &targetPage == &sourcePage && targetIndex < sourceIndex ? sourceIndex + 1 : sourceIndex;
    TemplateGroup* copy = targetPage.groups.InsertNew(targetIndex + 1);
    CopyGroup(*copy, *sourcePage.GetAt(from));
    // Removal comes last because the copy reads from the original.
    sourcePage.groups.RemoveAt(from);
    return true;
}

bool MoveVariableIntoPage(TemplatePart& targetPage, TemplatePart& sourcePage, int sourceIndex)
{
    TemplateGroup* source = sourcePage.GetAt(sourceIndex);
    if (!source || ContainsPart(source->nested, targetPage)) {
        return false;
    }
    TemplateGroup* copy = targetPage.groups.InsertNew(0);
    CopyGroup(*copy, *source);
    // The copy goes in at index 0, so in the same page the original has always moved down by one,
    // even when it was first.
    sourcePage.groups.RemoveAt(&targetPage == &sourcePage ? sourceIndex + 1 : sourceIndex);
    return true;
}

bool MovePageAfter(TemplateTree& targetTree, int targetIndex, TemplateTree& sourceTree,
                   int sourceIndex)
{
    TemplatePart* source = sourceTree.GetAt(sourceIndex);
    // The same guard as for variables, here against a target tree nested in the moved page.
    if (!targetTree.GetAt(targetIndex) || !source || IsTemplateTreeInside(targetTree, *source)) {
        return false;
    }
    const int from =
        &targetTree == &sourceTree && targetIndex < sourceIndex ? sourceIndex + 1 : sourceIndex;
    TemplatePart* copy = targetTree.parts.InsertNew(targetIndex + 1);
    CopyPart(*copy, *sourceTree.GetAt(from));
    sourceTree.parts.RemoveAt(from);
    return true;
}

bool MoveField(TemplateTree& interview, int targetIndex, int sourceIndex)
{
    // Both sides are the same page, so the index correction of MoveVariableAfter applies. An
    // interview without pages gives false.
    TemplatePart* page = interview.GetAt(0);
    return page && MoveVariableAfter(*page, targetIndex, *page, sourceIndex);
}

} // namespace varek

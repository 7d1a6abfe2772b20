#include "core/tree_moves.h"

#include <memory>

#include "core/template_model.h"

namespace varek {

namespace {

// True when `page` is one of the parts of `shell` or lies deeper inside it.
bool ContainsPart(const CShell& shell, const CRaz& page)
{
    for (const auto& part : shell.parts) {
        if (part.get() == &page) {
            return true;
        }
        for (const auto& group : part->groups) {
            if (ContainsPart(group->shell, page)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool IsShellInside(const CShell& shell, const CRaz& part)
{
    for (const auto& group : part.groups) {
        if (&group->shell == &shell) {
            return true;
        }
        for (const auto& nested : group->shell.parts) {
            if (IsShellInside(shell, *nested)) {
                return true;
            }
        }
    }
    return false;
}

bool MoveVariableAfter(CRaz& targetPage, int targetIndex, CRaz& sourcePage, int sourceIndex)
{
    CPar* source = sourcePage.GetAt(sourceIndex);
    if (!targetPage.GetAt(targetIndex) || !source || ContainsPart(source->shell, targetPage)) {
        return false;
    }
    const int from =
        &targetPage == &sourcePage && targetIndex < sourceIndex ? sourceIndex + 1 : sourceIndex;
    CPar* copy = targetPage.groups.InsertNew(targetIndex + 1);
    CopyPar(*copy, *sourcePage.GetAt(from));
    sourcePage.groups.RemoveAt(from);
    return true;
}

bool MoveVariableIntoPage(CRaz& targetPage, CRaz& sourcePage, int sourceIndex)
{
    CPar* source = sourcePage.GetAt(sourceIndex);
    if (!source || ContainsPart(source->shell, targetPage)) {
        return false;
    }
    CPar* copy = targetPage.groups.InsertNew(0);
    CopyPar(*copy, *source);
    sourcePage.groups.RemoveAt(&targetPage == &sourcePage ? sourceIndex + 1 : sourceIndex);
    return true;
}

bool MovePageAfter(CShell& targetShell, int targetIndex, CShell& sourceShell, int sourceIndex)
{
    CRaz* source = sourceShell.GetAt(sourceIndex);
    if (!targetShell.GetAt(targetIndex) || !source || IsShellInside(targetShell, *source)) {
        return false;
    }
    const int from =
        &targetShell == &sourceShell && targetIndex < sourceIndex ? sourceIndex + 1 : sourceIndex;
    CRaz* copy = targetShell.parts.InsertNew(targetIndex + 1);
    CopyRaz(*copy, *sourceShell.GetAt(from));
    sourceShell.parts.RemoveAt(from);
    return true;
}

bool MoveField(CShell& interview, int targetIndex, int sourceIndex)
{
    CRaz* page = interview.GetAt(0);
    return page && MoveVariableAfter(*page, targetIndex, *page, sourceIndex);
}

} // namespace varek

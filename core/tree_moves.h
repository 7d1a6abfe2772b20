// Moves of the tree editors done in the model: copied to the new place, then taken out.
#pragma once

namespace varek {

class TemplateGroup;
class TemplatePart;
class TemplateTree;

// Moves of the tree editors, done in the model the way the trees show them: the piece is
// copied to its new place first and then taken out of its old one, the source index corrected
// when the insertion shifted it. Each returns false, changing nothing, when an index is out of
// range or the move would put a piece inside itself.

// The variable at `sourceIndex` of `sourcePage` goes right after variable `targetIndex` of
// `targetPage` (the pages may be the same).
bool MoveVariableAfter(TemplatePart& targetPage, int targetIndex, TemplatePart& sourcePage,
                       int sourceIndex);
// The variable at `sourceIndex` of `sourcePage` becomes the first variable of `targetPage`.
bool MoveVariableIntoPage(TemplatePart& targetPage, TemplatePart& sourcePage, int sourceIndex);
// The page at `sourceIndex` of `sourceTree` goes right after page `targetIndex` of
// `targetTree` (the template trees may be the same).
bool MovePageAfter(TemplateTree& targetTree, int targetIndex, TemplateTree& sourceTree,
                   int sourceIndex);
// The register field (variable of page 0 of the interview) at `sourceIndex` goes right after
// the field at `targetIndex`.
bool MoveField(TemplateTree& interview, int targetIndex, int sourceIndex);

// True when `tree` is `part`'s own nested content (a template tree of one of its groups, at any
// depth).
bool IsTemplateTreeInside(const TemplateTree& tree, const TemplatePart& part);

} // namespace varek

// The template text as the structure editor shows it, with pieces named by 32-bit codes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/string.h>

#include "core/model_codes.h"
#include "core/page_call_codes.h"

namespace varek {

class PieceClipboard;
class TemplateItem;
class TemplateTree;

// The template text as the structure editor shows it: its parts, and the groups and items of
// the main part. A piece is named by a 32-bit code, always relative to the main part:
//   part p:          (p << 16) | kNoIndexHalf
//   group g:         (kNoIndexHalf << 16) | g
//   item i of g:     (i << 16) | g
// kNoIndexHalf is the number a design-page click passes for "no piece" (PageCallCode).
using PieceCode = std::uint32_t;

// No piece: the editor opens in structure mode.
inline constexpr PieceCode kStructureModeCode = static_cast<PieceCode>(PageCallCode::NoPiece);
// kNoIndexHalf in both halves: stands for part 0.
inline constexpr PieceCode kBothHalvesCode = (PieceCode{kNoIndexHalf} << 16) | kNoIndexHalf;

constexpr PieceCode PartCode(int p)
{
    return (static_cast<PieceCode>(p) << 16) | kNoIndexHalf;
}
constexpr PieceCode GroupCode(int g)
{
    return (PieceCode{kNoIndexHalf} << 16) | static_cast<PieceCode>(g);
}
constexpr PieceCode ItemCode(int g, int i)
{
    return (static_cast<PieceCode>(i) << 16) | static_cast<PieceCode>(g);
}

struct PieceRef {
    enum class Kind { Part, Group, Item };
    Kind kind = Kind::Part;
    int part = 0;  // for a part
    int group = 0; // for a group or an item
    int item = 0;  // for an item
};
PieceRef DecodePiece(PieceCode code);

// Default captions of new pieces and the caption of a text that expands to nothing.
inline const wxString kDefaultPartCaption = "[part]";
inline const wxString kDefaultGroupCaption = "[item/group caption]";
inline const wxString kDefaultItemCaption = "[item]";
inline const wxString kSwitchedOffCaption = "[switched off]";

// The first part whose kind code is 1, else part 0 (-1 for a text without parts).
int FindMainPart(const TemplateTree& text);
// Template types whose main part shows its groups and items.
bool ShowsGroups(TemplateType templateType);
// The format item of the piece (its caption, text and on flag), or null.
TemplateItem* FindPiece(const TemplateTree& text, PieceCode code);

// How the editor opens for a code: structure mode for kStructureModeCode, else text mode on
// the code.
// The structure editor shows the tree of pieces, or the text of one piece.
enum class StructureEditorMode { Structure, Text };

struct StructureStart {
    StructureEditorMode mode = StructureEditorMode::Structure;
    PieceCode code = kStructureModeCode;
};
StructureStart PrepareStructure(PieceCode code);

// The window size from the stored "edcx"/"edcy" (1: none stored).
struct WindowSize {
    int width;
    int height;
};
WindowSize FitStructureWindowSize(int storedWidth, int storedHeight);

// The tree that shows the text: labels, codes, check boxes, which items are expanded.
struct StructureNode {
    wxString label;
    PieceCode code = 0;
    bool checked = false;
    std::vector<StructureNode> children;
};
std::vector<StructureNode> BuildStructure(const TemplateTree& text, TemplateType templateType);
// " • caption • ": the main part's label.
wxString MainPartLabel(const wxString& caption);

// The user set a check box: the piece's on flag follows, a group's items follow the group, a
// group is on while one of its items is; the main part of a text with groups stays on.
void ApplyCheck(TemplateTree& text, PieceCode code, bool checked);

// Dragging `source` onto `drop`; the code of the moved piece at its new place, or nothing
// when nothing moved.
struct MoveResult {
    bool moved = false;
    PieceCode code = 0;
};
MoveResult MovePiece(TemplateTree& text, TemplateType templateType, PieceCode drop,
                     PieceCode source);

// Format inheritance of new pieces from their neighbours.
void InheritItemFormat(TemplateTree& text, TemplateType templateType, int g, int i);
void InheritGroupFormat(TemplateTree& text, TemplateType templateType, int g);
void InheritPartFormat(TemplateTree& text, TemplateType templateType, int p);

// New: a piece after the selected one (`hasSelection` false: a first part). Returns the code
// of the piece to select (for a new group, its item).
PieceCode NewPiece(TemplateTree& text, TemplateType templateType, bool hasSelection,
                   PieceCode selected);

// Delete: the piece goes (the main part never; a group's or the text's only group or item is
// replaced by a new one, the item captioned `replacementCaption`). `select` is the piece to
// select afterwards.
struct DeleteResult {
    bool changed = false;
    PieceCode select = 0;
};
DeleteResult DeletePiece(TemplateTree& text, TemplateType templateType, PieceCode code,
                         const wxString& replacementCaption);

// Copy into the piece clipboard (false: nothing copied, as for the main part).
bool CopyPiece(const TemplateTree& text, PieceCode code, PieceClipboard& clipboard);
// Paste after the piece; the code of the new piece, or nothing when the clipboard's piece of
// that kind is empty.
MoveResult PastePiece(TemplateTree& text, PieceCode code, const PieceClipboard& clipboard);

// Next and Previous through the pieces in document order (`hasSelection` false: from nowhere).
struct NavigationResult {
    PieceCode code = 0;
    int collapseGroup = -1; // the group just finished, to be collapsed
};
NavigationResult NextPiece(const TemplateTree& text, TemplateType templateType, bool hasSelection,
                           PieceCode from);
NavigationResult PreviousPiece(const TemplateTree& text, TemplateType templateType,
                               bool hasSelection, PieceCode from);

// The caption made from a piece's text: `expand` turns template text into HTML.
wxString MakeCaption(const wxString& text, bool group,
                     const std::function<wxString(const wxString&)>& expand);
bool IsDefaultCaption(const wxString& caption);
// Every group and item caption of the main part made from its text (types with groups only);
// false when nothing was refreshed.
bool RefreshCaptions(TemplateTree& text, TemplateType templateType,
                     const std::function<wxString(const wxString&)>& expand);
// Gives every group and item of the main part whose caption is blank (as the converter leaves
// them) the caption made from its text; captions the author wrote stay. False when none was
// blank.
bool FillEmptyCaptions(TemplateTree& text, TemplateType templateType,
                       const std::function<wxString(const wxString&)>& expand);

} // namespace varek

namespace varek {

// The numbering the Entry Parameters dialog shows for a code it read as a signed number: a
// negative code shows no numbering, a code above 16 bits reads as the highest 16-bit code.
NumberingCode ReadEntryNumbering(int code);

} // namespace varek

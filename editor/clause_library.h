// The clause library: groups of named clauses in one template tree, and its editing.
#pragma once

#include <wx/string.h>

#include "core/template_model.h"

namespace varek {

// The clause library: one template tree whose parts are the groups and whose groups are the
// clauses. A group's caption is its format item's caption and its on/off field is 1 while it is
// shown expanded; a clause's caption is its format item's caption and its text the format item's
// text.
inline const wxString kNewClauseCaption = "New clause";
inline const wxString kNewGroupCaption = "New group";

// A place in the library: a group, or a clause of a group (`clause` -1 for the group itself).
struct ClauseRef {
    int group = -1;
    int clause = -1;
    bool IsGroup() const { return group >= 0 && clause < 0; }
    bool IsClause() const { return group >= 0 && clause >= 0; }
    bool operator==(const ClauseRef&) const = default;
};

// A group of the library (a part) or a clause (a group) by its format item: `caption` its name,
// `text` a clause's text, `onOff` whether the library window shows a group expanded (kept in
// the file between sessions: any value but 0).
class ClauseView {
public:
    explicit ClauseView(const TemplateItem& clause) : clause(clause) {}

    const wxString& Name() const { return clause.caption; }
    const wxString& Text() const { return clause.text; }
    bool IsOpen() const { return clause.onOff != 0; }

private:
    const TemplateItem& clause;
};

class ClauseEdit : public ClauseView {
public:
    explicit ClauseEdit(TemplateItem& clause) : ClauseView(clause), clause(clause) {}

    void SetName(const wxString& name) { clause.caption = name; }
    void SetText(const wxString& text) { clause.text = text; }
    void SetOpen(bool open) { clause.onOff = open ? 1 : 0; }

private:
    TemplateItem& clause;
};

inline bool IsGroupOpen(const TemplatePart& group)
{
    return ClauseView(group.format).IsOpen();
}
inline void SetGroupOpen(TemplatePart& group, bool open)
{
    ClauseEdit(group.format).SetOpen(open);
}

// Reads "clauses.lst": a missing or empty file is an empty library (true). False, with the
// library left as it was and `error` telling the file and the reason, when the file cannot be
// read (no regular file, larger than kMaxObjectFileBytes) or is not a library.
bool LoadClauses(const wxString& path, TemplateTree& library, wxString* error = nullptr);
// Writes the library atomically, creating the file (and its folder) when missing; false with
// `error` set when nothing could be written.
bool SaveClauses(const wxString& path, const TemplateTree& library, wxString* error = nullptr);

// New Clause: with a group, the group's first clause (the group shown expanded); with a
// clause, the clause after it. The new clause's place, or nothing (group -1).
ClauseRef AddClause(TemplateTree& library, const ClauseRef& selected);
// New Group: first without a selection, else after the selected group or the selected
// clause's group.
ClauseRef AddGroup(TemplateTree& library, const ClauseRef& selected);
// Delete: the group with its clauses, or the clause. False when nothing was removed.
bool RemoveClauseOrGroup(TemplateTree& library, const ClauseRef& selected);

// Dropping `dragged` onto `target`; the dragged piece's new place, or nothing (group -1) when
// the drop is refused (a group onto a clause). A drop that leaves everything in place gives the
// dragged piece's own place.
ClauseRef MoveClauseOrGroup(TemplateTree& library, const ClauseRef& dragged,
                            const ClauseRef& target);

} // namespace varek

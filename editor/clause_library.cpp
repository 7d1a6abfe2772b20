// The clause library loaded and saved, and clauses and groups added, removed and moved.
#include "editor/clause_library.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include "core/template_file.h"
#include "core/template_model.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"

namespace varek {

bool LoadClauses(const wxString& path, TemplateTree& library, wxString* error)
{
    auto fail = [&](const wxString& reason) {
        if (error) {
            *error = ObjectFileErrorText(path, reason);
        }
        return false;
    };
    std::string bytes;
    wxString reason;
    switch (ReadDataFile(path, kMaxObjectFileBytes, bytes, nullptr, &reason)) {
    case DataFileRead::Missing:
        library.parts.RemoveAll();
        return true;
    case DataFileRead::Refused:
        return fail(reason);
    case DataFileRead::Read:
        break;
    }
    if (bytes.empty()) {
        library.parts.RemoveAll();
        return true;
    }
    try {
        TemplateTree read;
        CArchive ar(std::move(bytes));
        read.Serialize(ar);
        library = std::move(read);
    } catch (const CArchiveException&) {
        return fail("the file is damaged.");
    }
    return true;
}

bool SaveClauses(const wxString& path, const TemplateTree& library, wxString* error)
{
    const wxFileName file(path);
    if (!file.DirExists() &&
        !wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        if (error) {
            *error = "The folder of " + path + " cannot be created.";
        }
        return false;
    }
    CArchive ar;
    const_cast<TemplateTree&>(library).Serialize(ar); // storing leaves the template tree as it is
    return WriteFileAtomically(path, ar.Bytes(), error);
}

namespace {

TemplateGroup* NewClause(TemplatePart& group, int at)
{
    TemplateGroup* clause = group.groups.InsertNew(at);
    ClauseEdit(clause->format).SetName(kNewClauseCaption);
    return clause;
}

} // namespace

ClauseRef AddClause(TemplateTree& library, const ClauseRef& selected)
{
    TemplatePart* group = library.GetAt(selected.group);
    if (!group) {
        return {};
    }
    if (selected.IsGroup()) {
        SetGroupOpen(*group, true);
        NewClause(*group, 0);
        return {selected.group, 0};
    }
    if (!group->GetAt(selected.clause)) {
        return {};
    }
    NewClause(*group, selected.clause + 1);
    return {selected.group, selected.clause + 1};
}

ClauseRef AddGroup(TemplateTree& library, const ClauseRef& selected)
{
    const int at = library.GetAt(selected.group) ? selected.group + 1 : 0;
    TemplatePart* group = library.parts.InsertNew(at);
    ClauseEdit(group->format).SetName(kNewGroupCaption);
    SetGroupOpen(*group, false);
    return {at, -1};
}

bool RemoveClauseOrGroup(TemplateTree& library, const ClauseRef& selected)
{
    TemplatePart* group = library.GetAt(selected.group);
    if (!group) {
        return false;
    }
    if (selected.IsGroup()) {
        library.parts.RemoveAt(selected.group);
        return true;
    }
    if (!group->GetAt(selected.clause)) {
        return false;
    }
    group->groups.RemoveAt(selected.clause);
    return true;
}

ClauseRef MoveClauseOrGroup(TemplateTree& library, const ClauseRef& dragged,
                            const ClauseRef& target)
{
    TemplatePart* from = library.GetAt(dragged.group);
    TemplatePart* onto = library.GetAt(target.group);
    if (!from || !onto || (dragged.IsClause() && !from->GetAt(dragged.clause)) ||
        (target.IsClause() && !onto->GetAt(target.clause))) {
        return {};
    }
    if (dragged.IsGroup()) {
        if (!target.IsGroup()) {
            return {}; // a group never goes among clauses
        }
        const int d = dragged.group;
        const int at = target.group + 1;
        if (at == d || d == target.group) {
            return dragged;
        }
        const int source = at < d ? d + 1 : d;
        TemplatePart* copy = library.parts.InsertNew(at);
        CopyPart(*copy, *library.GetAt(source));
        library.parts.RemoveAt(source);
        return {at < d ? at : at - 1, -1};
    }
    const int d = dragged.clause;
    const int at = target.IsGroup() ? 0 : target.clause + 1;
    const bool same = from == onto;
    if (target.IsGroup()) {
        SetGroupOpen(*onto, true); // the group a clause is dropped on opens
    }
    if (same && (at == d || (target.IsClause() && target.clause == d))) {
        return dragged;
    }
    const int source = same && at < d ? d + 1 : d;
    TemplateGroup* copy = onto->groups.InsertNew(at);
    CopyGroup(*copy, *from->GetAt(source));
    from->groups.RemoveAt(source);
    return {target.group, same && at > d ? at - 1 : at};
}

} // namespace varek

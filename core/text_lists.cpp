// The text lists of a snippets folder: listed, named, loaded, stored and their entries edited.
#include "core/text_lists.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "core/template_file.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace varek {

// Maps list names to files in one folder and moves whole template trees between those files and
// memory. Nothing is cached, so each call sees the folder as it is at that moment. The entry
// functions at the end change only the tree in memory: a caller loads a list, edits its entries,
// and must call Store to keep the result.
TextListFolder::TextListFolder(const wxString& folderText) : folder(AsFolder(folderText)) {}

std::vector<wxString> TextListFolder::GetListNames() const
{
    std::vector<wxString> names;
    wxDir dir(folder);
    // An empty folder text or a folder that does not open gives an empty result, just like a
    // folder without lists.
    if (folder.empty() || !dir.IsOpened()) {
        return names;
    }
    wxString file;
    for (bool more = dir.GetFirst(&file, wxEmptyString, wxDIR_FILES); more;
         more = dir.GetNext(&file)) {
        // The ending is tested on a lower-case copy, so "Terms.LST" is listed as well as
        // "terms.lst".
        if (!file.Lower().EndsWith(".lst")) {
            continue;
        }
        wxString name = file;
        name.Replace(".lst", "");
        name.Replace(".LST", "");
        names.push_back(name);
    }
    // Names differing only in letter case compare equal here, so their relative order is not
    // fixed.
    std::sort(names.begin(), names.end(),
              [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
    return names;
}

bool TextListFolder::IsValidListName(const wxString& name)
{
    // The leading-point test also covers "." and "..". The Strip comparison refuses white space at
    // either end, so " terms" is invalid while "my terms" is valid.
    return !name.empty() && !name.StartsWith(".") && name.find_first_of("/\\") == wxString::npos &&
           name.Strip(wxString::both) == name;
}

wxString TextListFolder::GetListPath(const wxString& name) const
{
    // Joins without checking the name; the methods here that touch a file call IsValidListName
    // first.
    return JoinPath(folder, name + ".lst");
}

bool TextListFolder::Exists(const wxString& name) const
{
    return IsValidListName(name) && FileExists(GetListPath(name));
}

bool TextListFolder::Load(const wxString& name, TemplateTree& entries) const
{
    // Only the parts are emptied. The tree's own format item keeps its old value when the name is
    // invalid or the file has no bytes.
    entries.parts.RemoveAll();
    if (!IsValidListName(name)) {
        return false;
    }
    wxString path = GetListPath(name);
    // A file of zero bytes holds no stored tree, so it is accepted as an empty list before the
    // loader tries to read one.
    if (FileExists(path) && wxFileName::GetSize(path) == 0) {
        return true;
    }
    try {
        return SerializeObjectFile(entries, path, FileDirection::Load);
    } catch (const CArchiveException&) {
        // Serialize leaves the tree unchanged on this exception, so the caller is left with no
        // parts.
        ShowMessage(ObjectFileErrorText(path, "the file is damaged."), MessageKind::Error);
        return false;
    }
}

bool TextListFolder::Store(const wxString& name, const TemplateTree& entries) const
{
    if (!IsValidListName(name)) {
        return false;
    }
    // One non-const Serialize serves both directions, hence the cast; storing must therefore leave
    // the tree unmodified.
    return SerializeObjectFile(const_cast<TemplateTree&>(entries), GetListPath(name),
                               FileDirection::Store);
}

TextListFolder::Result TextListFolder::Create(const wxString& name, wxString* error) const
{
    if (!IsValidListName(name)) {
        return Result::InvalidName;
    }
    if (FileExists(GetListPath(name))) {
        return Result::AlreadyExists;
    }
    // The new list is built in memory first, and is not a zero-byte file: it holds a format item
    // and a part count of 0.
    CArchive ar;
    TemplateTree empty;
    empty.Serialize(ar);
    wxString why;
    if (!WriteFileAtomically(GetListPath(name), ar.Bytes(), &why)) {
        if (error) {
            *error = why; // names the file and the reason
        }
        return Result::Failed;
    }
    return Result::Done;
}

TextListFolder::Result TextListFolder::Rename(const wxString& oldName,
                                              const wxString& newName) const
{
    if (!IsValidListName(oldName) || !IsValidListName(newName)) {
        return Result::InvalidName;
    }
    // Returns before any file is looked at, so the same valid name gives Done even when no such
    // list exists.
    if (oldName == newName) {
        return Result::Done;
    }
    // A rename that only changes letter case is allowed; any other existing name is not.
    if (FileExists(GetListPath(newName)) && oldName.CmpNoCase(newName) != 0) {
        return Result::AlreadyExists;
    }
    return wxRenameFile(GetListPath(oldName), GetListPath(newName), false) ? Result::Done
                                                                           : Result::Failed;
}

bool TextListFolder::Delete(const wxString& name) const
{
    wxLogNull quiet; // the caller tells the user
    return IsValidListName(name) && wxRemoveFile(GetListPath(name));
}

std::vector<wxString> GetEntryTexts(const TemplateTree& entries)
{
    // Copies in part order with duplicates kept, so index i here matches part i until the tree
    // changes.
    std::vector<wxString> texts;
    for (const auto& part : entries.parts) {
        texts.push_back(TextListEntryView(*part).Text());
    }
    return texts;
}

void AppendEntry(TemplateTree& entries, const wxString& text)
{
    TextListEntryEdit(*entries.parts.AddNew()).SetText(text);
}

int ReplaceEntryText(TemplateTree& entries, const wxString& oldText, const wxString& newText)
{
    int changed = 0;
    for (const auto& part : entries.parts) {
        // Read again for each part, `oldText` must not refer to an entry's own caption, which the
        // first replacement would change. Matches count even when both texts are equal: replacing
        // "a" in a, b, a returns 2.
        if (TextListEntryView(*part).Text() == oldText) {
            TextListEntryEdit(*part).SetText(newText);
            ++changed;
        }
    }
    return changed;
}

bool RemoveFirstEntry(TemplateTree& entries, const wxString& text)
{
    for (int i = 0; i < entries.GetCount(); ++i) {
        if (TextListEntryView(*entries.GetAt(i)).Text() == text) {
            // Destroys the part and shifts later ones down, so the loop ends here. Removing "a"
            // from a, b, a leaves b, a.
            entries.parts.RemoveAt(i);
            return true;
        }
    }
    return false;
}

} // namespace varek

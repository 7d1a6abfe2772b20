// The value lists of list variables: named, added to, opened and turned into options and back.
#include "interview/value_lists.h"

#include <wx/arrstr.h>

#include "core/template_model.h"
#include "core/text_lists.h"
#include "platform/messages.h"

namespace varek {

// Ties a variable to a text list file and moves entries between that file, a tree in memory and an
// options text. Each file operation derives the list name first and gives up when it is empty,
// then loads an existing file or creates a missing one, changes the tree and stores it. A file
// that fails to load is never stored over.
wxString ListNameForVariable(const wxString& variableName)
{
    wxString name;
    for (wxUniChar c : variableName) {
        if (c < '0' || c > '9') {
            name += c;
        }
    }
    return TextListFolder::IsValidListName(name) ? name : wxString();
}

wxString WithoutSpaces(const wxString& text)
{
    wxString out = text;
    out.Replace(" ", "");
    return out;
}

// The text is appended with its own spaces; only the comparison ignores them. With "New York" in
// the list, "NewYork" is refused and "new york" is added.
bool AddValueToList(const wxString& text, TemplateTree& list)
{
    const wxString key = WithoutSpaces(text);
    if (key.empty()) {
        return false;
    }
    for (const wxString& entry : GetEntryTexts(list)) {
        if (WithoutSpaces(entry) == key) {
            return false;
        }
    }
    AppendEntry(list, text);
    return true;
}

ValueListOutcome AppendToValueListFile(const wxString& folder, const wxString& variableName,
                                       const wxString& text)
{
    const wxString name = ListNameForVariable(variableName);
    // Tested before the folder is touched, so a blank value creates no file.
    if (name.empty() || WithoutSpaces(text).empty()) {
        return ValueListOutcome::Unchanged;
    }
    TextListFolder lists(folder);
    TemplateTree list;
    if (lists.Exists(name)) {
        if (!lists.Load(name, list)) {
            return ValueListOutcome::Failed;
        }
    } else if (wxString error; lists.Create(name, &error) != TextListFolder::Result::Done) {
        ShowMessage(error, MessageKind::Error);
        return ValueListOutcome::Failed;
    }
    if (!AddValueToList(text, list)) {
        return ValueListOutcome::Unchanged;
    }
    return lists.Store(name, list) ? ValueListOutcome::Added : ValueListOutcome::Failed;
}

bool OpenValueList(const wxString& folder, const wxString& variableName,
                   const wxString& currentValue, TemplateTree& list)
{
    // Entries left from an earlier use of the tree would otherwise mix with the loaded ones.
    list.parts.RemoveAll();
    const wxString name = ListNameForVariable(variableName);
    if (name.empty()) {
        AddValueToList(currentValue, list);
        return false;
    }
    TextListFolder lists(folder);
    if (lists.Exists(name)) {
        if (!lists.Load(name, list)) {
            // Drops whatever the failed load may have left, so that the caller sees just the
            // current value.
            list.parts.RemoveAll();
            AddValueToList(currentValue, list);
            return false;
        }
    } else if (wxString error; lists.Create(name, &error) != TextListFolder::Result::Done) {
        ShowMessage(error, MessageKind::Error);
        AddValueToList(currentValue, list);
        return false;
    }
    // A blank or already listed value skips the write and still counts as success. If storing
    // fails, the value stays in the tree although false is returned.
    if (AddValueToList(currentValue, list) && !lists.Store(name, list)) {
        return false; // told by Store
    }
    return true;
}

wxString ValueListAsOptions(const wxString& folder, const wxString& variableName)
{
    const wxString name = ListNameForVariable(variableName);
    TextListFolder lists(folder);
    TemplateTree list;
    // The order matters: an empty name must not reach Exists, nor a missing file Load.
    if (name.empty() || !lists.Exists(name) || !lists.Load(name, list)) {
        return {};
    }
    wxString options;
    for (const wxString& entry : GetEntryTexts(list)) {
        options += (options.empty() ? "" : "; ") + entry;
    }
    return options;
}

// With replace set, repeated options are all kept and an empty text empties the list; without it,
// options already listed are dropped.
bool StoreOptionsAsValueList(const wxString& folder, const wxString& variableName,
                             const wxString& options, bool replace)
{
    const wxString name = ListNameForVariable(variableName);
    if (name.empty()) {
        return false;
    }
    TextListFolder lists(folder);
    TemplateTree list;
    if (lists.Exists(name)) {
        if (!lists.Load(name, list)) {
            return false; // a damaged file is never replaced
        }
    } else if (lists.Create(name) != TextListFolder::Result::Done) {
        ShowMessage("Error opening of file", MessageKind::Error);
        return false;
    }
    if (replace) {
        list.parts.RemoveAll();
    }
    wxString separated = options;
    // Lines and ";" become one separator: "Paris; Lyon\n\nNice" turns into "Paris; Lyon;;Nice",
    // and the empty piece is skipped below.
    separated.Replace("\n", ";");
    // The 0 turns off wxSplit's escape character, so a backslash before ";" stays plain text. Each
    // option is a copy because it is trimmed in place.
    for (wxString option : wxSplit(separated, ';', 0)) {
        option.Trim(true).Trim(false);
        if (replace) {
            if (!option.empty()) {
                AppendEntry(list, option);
            }
        } else {
            AddValueToList(option, list);
        }
    }
    return lists.Store(name, list);
}

} // namespace varek

// TextListFolder, the "<name>.lst" text lists of a snippets folder and their entries.
#pragma once

#include <vector>

#include <wx/string.h>

#include "core/template_model.h"

namespace varek {

// The text lists of one snippets folder: each list is a file "<name>.lst" holding one template tree
// whose parts are the entries; an entry's text is its part's caption.
class TextListFolder {
public:
    explicit TextListFolder(const wxString& folder);

    enum class Result { Done, InvalidName, AlreadyExists, Failed };

    // The names of the lists, sorted: every file ending in ".lst" (any letter case), with
    // every ".lst" and ".LST" removed from its name.
    std::vector<wxString> GetListNames() const;
    // A list name must stay a file name of this folder: not empty, no separators, not "."
    // or "..", not starting with a point.
    static bool IsValidListName(const wxString& name);
    wxString GetListPath(const wxString& name) const;
    bool Exists(const wxString& name) const;

    // Reads the list into `entries` (emptied first; an empty file gives no entries). False
    // when the file cannot be read ("Error opening of file" was shown) or is damaged.
    [[nodiscard]] bool Load(const wxString& name, TemplateTree& entries) const;
    // Stores `entries` into the list's existing file; false on failure (shown).
    [[nodiscard]] bool Store(const wxString& name, const TemplateTree& entries) const;
    // Creates a new empty list; an existing list of that name is never replaced. On Failed,
    // `error` tells the file and the reason.
    [[nodiscard]] Result Create(const wxString& name, wxString* error = nullptr) const;
    // Renames a list; an existing list of the new name is never replaced.
    [[nodiscard]] Result Rename(const wxString& oldName, const wxString& newName) const;
    [[nodiscard]] bool Delete(const wxString& name) const;

private:
    wxString folder;
};

// An entry of a text list: its part's `caption` is the entry's text.
class TextListEntryView {
public:
    explicit TextListEntryView(const TemplatePart& entry) : entry(entry) {}
    const wxString& Text() const { return entry.format.caption; }

private:
    const TemplatePart& entry;
};

class TextListEntryEdit : public TextListEntryView {
public:
    explicit TextListEntryEdit(TemplatePart& entry) : TextListEntryView(entry), entry(entry) {}
    void SetText(const wxString& text) { entry.format.caption = text; }

private:
    TemplatePart& entry;
};

// Entry operations on a list's template tree. Texts compare exactly (letter case counts).
std::vector<wxString> GetEntryTexts(const TemplateTree& entries);
void AppendEntry(TemplateTree& entries, const wxString& text);
// Every entry whose text is `oldText` gets `newText`; returns how many changed.
int ReplaceEntryText(TemplateTree& entries, const wxString& oldText, const wxString& newText);
// Removes the first entry whose text is `text`; false when there is none.
bool RemoveFirstEntry(TemplateTree& entries, const wxString& text);

} // namespace varek

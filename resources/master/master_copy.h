// The master copy of the data files a first start deploys: example templates, the
// "Contracts" register, text lists, style sets and form descriptions.
#pragma once

// The master copy of the data files that a first start deploys into the user's work folders:
// the example templates and their library, the register "Contracts" with its register template
// and library, the clause library, the text lists, the paragraph style sets and the form
// descriptions. Everything is built here in code and written through the program's own
// writers, so the files are exactly what the program itself would store.

#include <memory>
#include <vector>

#include <wx/string.h>

#include "core/style_sets.h"
#include "core/template_file.h"
#include "databases/library_file.h"

namespace varek::master {

// One template of the example library: its file title, the library folder it is shown in
// and its content.
struct ExampleTemplate {
    wxString name;
    wxString libraryFolder;
    std::unique_ptr<TemplateContent> body;
};

// The templates of "Example Library", in the order the library shows them.
std::vector<ExampleTemplate> MakeExampleTemplates();
// The library tree that shows `templates` in their folders.
LibraryTree MakeExampleLibrary(const std::vector<ExampleTemplate>& templates);

// The shipped register and its card: the register template of `name` for the year given.
inline const wxString kShippedRegister = "Contracts";
std::unique_ptr<TemplateContent> MakeRegisterTemplate(int year);
// The register library: the one register.
LibraryTree MakeRegisterLibrary();

// The clause library, in groups.
TemplateTree MakeClauses();

// A text list: its name (the file title) and entries.
struct TextList {
    wxString name;
    std::vector<wxString> entries;
};
std::vector<TextList> MakeTextLists();
TemplateTree ListTemplateTree(const TextList& list);

// Both lists of paragraph style sets.
void FillStyleSets(StyleSets& sets);

// The form descriptions of the user tables of "tables.mdb": table name, form width and label
// width.
struct FormDescription {
    wxString table;
    double width;
    int labelWidth;
};
std::vector<FormDescription> MakeFormDescriptions();
TemplateTree FormDescriptionTemplateTree(const FormDescription& form);

// Writes the whole master copy below `folder` (ending with '/'): data/, archives/,
// templates/ and snippets/. False, with the reason in `error`, when a file cannot be written.
bool WriteMasterCopy(const wxString& folder, int year, wxString& error);

} // namespace varek::master

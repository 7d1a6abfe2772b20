#pragma once

// The parts of an unpacked DOCX package found as the package itself names them: the main
// document through the package's relationships, the others through the main document's.

#include <map>
#include <memory>
#include <vector>

#include <wx/string.h>

namespace varek {

class ConversionResult;

// The parts of the package unpacked in `folder`, by their names in the package
// ("word/document.xml"); an empty name where the package has no such part.
struct PackageParts {
    wxString folder; // ends with '/'
    wxString document;
    // The main part's type as [Content_Types].xml gives it; empty when it gives none.
    wxString documentType;
    // The package's relationships name the main part (else it was found by its type, or by
    // the usual name).
    bool documentNamed = false;
    wxString styles;
    wxString numbering;
    wxString footnotes;
    wxString endnotes;
    wxString theme;
    // The parts the main part's relationships name within the package, by relationship id.
    std::map<wxString, wxString> related;
    // The other parts the package's relationships name as its main part (the first is taken).
    std::vector<wxString> otherDocuments;
    // The parts read as XML (the main part, its styles, lists, notes, theme, headers and
    // footers), whatever their names say.
    std::vector<wxString> readAsXml;

    // The file of the part `name` in the work folder; empty for an empty name.
    wxString PathOf(const wxString& name) const;
    // The part the main part's relationship `id` names; empty when there is none (or it lies
    // outside the package).
    wxString Related(const wxString& id) const;
};

// Finds the parts of the package unpacked in `folder` (its files listed once), as the package
// format has a reader find them: the main document is the target of the package relationship of the
// office-document type (_rels/.rels); styles, lists, notes and theme are targets of the main part's
// relationships (its folder's _rels/<name>.rels), by type. A package that lacks those
// relationships, as some writers make them, falls back on its content types for the main part
// and on the usual names beside it for the others. Part names match whatever their case.
PackageParts FindPackageParts(const wxString& folder);

// Why `parts` gives no document to convert, as one sentence naming the part and the file
// `inputPath`; empty when the main part is there and is a word-processing document.
wxString DescribeMissingMainPart(const PackageParts& parts, const wxString& inputPath);

// The parts of the package unpacked in `folder`, found once per conversion and kept in
// `result`.
const PackageParts& PackagePartsOf(ConversionResult& result, const wxString& folder);

} // namespace varek

#pragma once

// The converter's whole run on one file, as docx2kvr starts it: the work folder, the
// template's path beside the input, and the exit code.

#include <functional>

#include <wx/string.h>

#include "converter/package_unzip.h"

namespace varek {

struct ConverterRunOptions {
    // The folder below which each run makes its private work folder; empty: the user's data
    // folder ($XDG_DATA_HOME, else ~/.local/share) + "/varekdocs/docx2kvr".
    wxString workRoot;
    // The year whose first and last day give the template's date range; 0: the current one.
    int year = 0;
    UnzipLimits limits;
    // A template already at the output's path is replaced only when this is set (the user
    // said so); otherwise the run says so and ends, writing nothing.
    bool replaceExisting = false;
    // Called once the package is unpacked and the conversion begins (the program shows its
    // progress window here).
    std::function<void(const wxString& inputPath)> onConversionStart;
};

// The template file written for `inputPath`: its extension, whatever its case, replaced by
// ".kvr" (".kvr" appended when it has none).
wxString TemplatePathFor(const wxString& inputPath);

// The default root of the work folders.
wxString DefaultWorkRoot();

// One run of the converter: unpacks the package at `inputPath` into a fresh private work
// folder, converts its document into a template and writes it beside the input; the work
// folder is removed afterwards, and the folders of runs that ended without removing theirs
// (killed outright) are removed before it is made. A template already there is left as it is
// unless `options.replaceExisting` says otherwise. Every failure shows its message. Returns
// the program's exit code: 0 only when the template file was written.
int RunConverter(const wxString& inputPath, const ConverterRunOptions& options = {});

} // namespace varek

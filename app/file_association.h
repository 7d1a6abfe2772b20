// FileAssociation, the desktop's association of ".kvr" template files with this program.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

namespace varek {

// The desktop's association of template files (".kvr") with this program: a desktop entry in
// $XDG_DATA_HOME/applications, a shared-mime-info type in $XDG_DATA_HOME/mime/packages, the
// mime database brought up to date with update-mime-database and the program made the default
// application of the type with xdg-mime, where those tools are installed.
class FileAssociation {
public:
    static constexpr const char* kMimeType = "application/x-varekdocs-template";
    static constexpr const char* kDesktopFileName = "varekdocs.desktop";
    static constexpr const char* kMimeFileName = "varekdocs.xml";

    // Runs a program with its arguments (no shell); true when it ran and succeeded.
    using Runner = std::function<bool(const std::vector<wxString>& argv)>;

    // `executable`: the absolute path of the program that opens the files.
    explicit FileAssociation(const wxString& executable);

    wxString DesktopEntryText() const;
    static wxString MimeInfoText();

    wxString DesktopEntryPath() const;
    wxString MimeInfoPath() const;

    // Writes what is missing or differs from what it should be, and runs the tools for what
    // changed. Each step that fails is skipped and the following ones are still tried; start-up
    // never stops for it. Returns the files that were (re)written.
    std::vector<wxString> Repair();

    // The tools run through this (tests record the calls). By default: wxExecute with an
    // argument array, when the program is found in PATH.
    Runner runner;

private:
    bool IsDefaultApplication() const;

    wxString executable;
};

// "$XDG_DATA_HOME", else "~/.local/share"; without a trailing '/'.
wxString UserDataHome();
// "$XDG_CONFIG_HOME", else "~/.config"; without a trailing '/'.
wxString UserConfigHome();
// A value for the Exec key of a desktop entry: the argument in double quotes with '"', '`',
// '$' and '\' escaped, and every '%' doubled.
wxString QuoteDesktopExecArgument(const wxString& argument);

} // namespace varek

// AboutDialog, the program's name and version and a link to the maker's web site.
#pragma once

#include <functional>

#include <wx/dialog.h>

namespace varek {

class DrawnButton;

// The about box: the program's name and version, and a link to the maker's web site.
class AboutDialog : public wxDialog {
public:
    enum { ID_SITE_LINK = wxID_HIGHEST + 1 };

    explicit AboutDialog(wxWindow* parent);

    // "Version " and the version of this build.
    static wxString VersionText();
    // The address the link opens.
    static wxString SiteAddress();

    DrawnButton* GetSiteLink() const { return siteLink; }

private:
    DrawnButton* siteLink = nullptr;
};

} // namespace varek

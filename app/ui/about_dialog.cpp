// The about box: name, version and the maker's site.
#include "app/ui/about_dialog.h"

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "core/desktop_launcher.h"
#include "core/globals.h"
#include "core/ui/drawn_button.h"

#ifndef VAREK_VERSION
#error "VAREK_VERSION must be given by the build"
#endif

namespace varek {

namespace {

// The window buttons and the icon a title bar holds beside the title.
constexpr int kTitleButtonsWidth = 140;

} // namespace

wxString AboutDialog::VersionText()
{
    return wxString("Version ") + VAREK_VERSION;
}

wxString AboutDialog::SiteAddress()
{
    return wxString("https://") + kMakerSite;
}

AboutDialog::AboutDialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, "About Varekdocs")
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY,
                                wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
             0, wxALL, 12);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    // The link's text starts 5 pixels into the button: the texts above line up with it.
    texts->Add(new wxStaticText(this, wxID_ANY, "Varekdocs"), 0, wxBOTTOM | wxLEFT, 5);
    texts->Add(new wxStaticText(this, wxID_ANY, VersionText()), 0, wxBOTTOM | wxLEFT, 5);
    siteLink = new DrawnButton(this, ID_SITE_LINK, kMakerSite);
    siteLink->SetButtonKind(kDrawnLink);
    siteLink->SetTextLayout(kDrawnTextLeft);
    siteLink->SetToolTip(SiteAddress());
    texts->Add(siteLink, 0);
    row->Add(texts, 1, wxALL | wxALIGN_CENTER_VERTICAL, 12);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    auto* ok = new DrawnButton(this, wxID_OK, "OK");
    ok->SetFocusStyle(2);
    ok->SetMinSize(wxSize(std::max(ok->GetBestSize().GetWidth(), 85), -1));
    column->Add(ok, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(column);
    ok->SetDefault();
    ok->SetFocus();
    // A window manager cuts a title wider than the box; leave room for its buttons too.
    int titleWidth = GetTextExtent(GetTitle()).GetWidth() * 3 / 2 + kTitleButtonsWidth;
    if (GetSize().GetWidth() < titleWidth) {
        SetSize(titleWidth, -1);
        SetMinSize(GetSize());
    }

    Bind(
        wxEVT_BUTTON,
        [](wxCommandEvent&) {
            // The browser reports its own failures; there is nothing more to say here.
            (void)GetDesktop().OpenAddress(SiteAddress());
        },
        ID_SITE_LINK);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            if (IsModal()) {
                EndModal(wxID_OK);
            } else {
                Hide();
            }
        },
        wxID_OK);
    // Escape closes the box like its one button (the dialog's own escape handling only
    // knows native buttons).
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            wxCommandEvent close(wxEVT_BUTTON, wxID_OK);
            ProcessWindowEvent(close);
            return;
        }
        event.Skip();
    });
}

} // namespace varek

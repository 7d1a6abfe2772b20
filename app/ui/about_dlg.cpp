#include "app/ui/about_dlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#ifndef VAREK_VERSION
#error "VAREK_VERSION must be given by the build"
#endif

namespace varek {

namespace {

// The window buttons and the icon a title bar holds beside the title.
constexpr int kTitleButtonsWidth = 140;

} // namespace

wxString CAboutDlg::VersionText()
{
    return wxString("Version ") + VAREK_VERSION;
}

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "About Varekdocs")
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY,
                                wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
             0, wxALL, 12);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(new wxStaticText(this, wxID_ANY, "Varekdocs"), 0, wxBOTTOM, 4);
    texts->Add(new wxStaticText(this, wxID_ANY, VersionText()), 0);
    row->Add(texts, 1, wxALL | wxALIGN_CENTER_VERTICAL, 12);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    column->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(column);
    // A window manager cuts a title wider than the box; leave room for its buttons too.
    int titleWidth = GetTextExtent(GetTitle()).GetWidth() * 3 / 2 + kTitleButtonsWidth;
    if (GetSize().GetWidth() < titleWidth) {
        SetSize(titleWidth, -1);
        SetMinSize(GetSize());
    }
    SetEscapeId(wxID_OK);
}

} // namespace varek

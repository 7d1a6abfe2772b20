// The Page Setup dialog: paper, orientation and margins, with a picture of the sheet.
#include "render/ui/page_setup_dialog.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/page_setup_view.h"
#include "core/program_dialogs.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/ui/window_placement.h"

namespace varek {

namespace {

// A sheet of paper with a few lines of text on it, standing or lying.
wxBitmap SheetPicture(PageOrientation orientation)
{
    const bool standing = orientation == PageOrientation::Portrait;
    const wxSize size = standing ? wxSize(34, 44) : wxSize(44, 34);
    wxBitmap bitmap(size.x + 2, size.y + 2);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetPen(*wxGREY_PEN);
    for (int y = 6; y < size.y - 4; y += 4) {
        dc.DrawLine(5, y, size.x - 5, y);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// The program's header and footer dialog, when the services offer one.
std::function<void(wxWindow*, TemplateDocument&)> HeaderFooterRunner()
{
    if (!GetDialogs().Offers(ProgramDialog::HeaderFooter)) {
        return nullptr;
    }
    return [](wxWindow* parent, TemplateDocument& doc) {
        GetDialogs().RunHeaderFooterDialog(doc, PlaceOver(parent));
    };
}

} // namespace

PageSetupDialog::PageSetupDialog(wxWindow* parent, TemplateDocument& document)
    : wxDialog(parent, wxID_ANY, "Page Setup"), runHeaderFooter(HeaderFooterRunner()), doc(document)
{
    auto* sizeBox = new wxStaticBoxSizer(wxVERTICAL, this, "Page Size");
    wxArrayString items;
    for (const PaperSize& p : kPaperSizes) {
        items.Add(p.text);
    }
    paper =
        new wxChoice(sizeBox->GetStaticBox(), kIdPaper, wxDefaultPosition, wxDefaultSize, items);
    sizeBox->Add(paper, 0, wxEXPAND | wxALL, 4);
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    const wxSize numberSize(FromDIP(56), -1);
    sizeRow->Add(
        new wxTextCtrl(sizeBox->GetStaticBox(), kIdWidth, "", wxDefaultPosition, numberSize), 0,
        wxALIGN_CENTER_VERTICAL);
    sizeRow->Add(new wxStaticText(sizeBox->GetStaticBox(), wxID_ANY, " x "), 0,
                 wxALIGN_CENTER_VERTICAL);
    sizeRow->Add(
        new wxTextCtrl(sizeBox->GetStaticBox(), kIdHeight, "", wxDefaultPosition, numberSize), 0,
        wxALIGN_CENTER_VERTICAL);
    sizeRow->Add(new wxStaticText(sizeBox->GetStaticBox(), wxID_ANY, " mm"), 0,
                 wxALIGN_CENTER_VERTICAL);
    sizeBox->Add(sizeRow, 0, wxALL, 4);

    auto* orientationBox = new wxStaticBoxSizer(wxVERTICAL, this, "Orientation");
    portrait = new wxRadioButton(orientationBox->GetStaticBox(), kIdPortrait, "Portrait",
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    landscape = new wxRadioButton(orientationBox->GetStaticBox(), kIdLandscape, "Landscape");
    orientationBox->Add(portrait, 0, wxALL, 4);
    orientationBox->Add(landscape, 0, wxALL, 4);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(sizeBox, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(orientationBox, 0, wxEXPAND);

    picture = new wxStaticBitmap(this, kIdPicture, SheetPicture(PageOrientation::Portrait));

    auto* marginBox = new wxStaticBoxSizer(wxVERTICAL, this, "Margins (mm)");
    auto* grid = new wxFlexGridSizer(2, 4, 4);
    const struct {
        const char* label;
        int id;
    } margins[] = {{"Top", kIdTop}, {"Left", kIdLeft}, {"Right", kIdRight}, {"Bottom", kIdBottom}};
    for (const auto& m : margins) {
        grid->Add(new wxStaticText(marginBox->GetStaticBox(), wxID_ANY, m.label), 0,
                  wxALIGN_CENTER_VERTICAL);
        grid->Add(
            new wxTextCtrl(marginBox->GetStaticBox(), m.id, "", wxDefaultPosition, numberSize));
    }
    marginBox->Add(grid, 0, wxALL, 4);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND | wxBOTTOM, 4);
    auto* headerFooter = new wxButton(this, kIdHeaderFooter, "Header && Footer");
    // Disabled until the program has a header and footer dialog to open.
    headerFooter->Enable(static_cast<bool>(runHeaderFooter));
    buttons->Add(headerFooter, 0, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, 0, wxALL, 8);
    row->Add(picture, 0, wxALIGN_CENTER_VERTICAL | wxALL, 8);
    row->Add(marginBox, 0, wxALL, 8);
    row->Add(buttons, 0, wxALL, 8);
    SetSizerAndFit(row);

    const PageSetupValues v = ReadPageSetupForDialog(PageSetupEdit(doc.body.pageSetup).PageItem());
    SetBox(kIdWidth, v.width);
    SetBox(kIdHeight, v.height);
    MatchPaperOfBoxes();
    SetBox(kIdTop, v.top);
    SetBox(kIdLeft, v.left);
    SetBox(kIdBottom, v.bottom);
    SetBox(kIdRight, v.right);

    Bind(wxEVT_TEXT, &PageSetupDialog::OnSizeText, this, kIdWidth);
    Bind(wxEVT_TEXT, &PageSetupDialog::OnSizeText, this, kIdHeight);
    Bind(wxEVT_CHOICE, &PageSetupDialog::OnPaper, this, kIdPaper);
    Bind(wxEVT_RADIOBUTTON, &PageSetupDialog::OnOrientation, this, kIdPortrait);
    Bind(wxEVT_RADIOBUTTON, &PageSetupDialog::OnOrientation, this, kIdLandscape);
    Bind(wxEVT_BUTTON, &PageSetupDialog::OnOk, this, wxID_OK);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            if (runHeaderFooter) {
                runHeaderFooter(this, doc);
            }
        },
        kIdHeaderFooter);
}

int PageSetupDialog::Box(int id) const
{
    return ReadBoxNumber(static_cast<wxTextCtrl*>(FindWindow(id))->GetValue());
}

void PageSetupDialog::SetBox(int id, int value)
{
    // ChangeValue: filling a box is not typing in it.
    static_cast<wxTextCtrl*>(FindWindow(id))->ChangeValue(wxString::Format("%d", value));
}

void PageSetupDialog::MatchPaperOfBoxes()
{
    const int w = Box(kIdWidth);
    const int h = Box(kIdHeight);
    paper->SetSelection(MatchPaper(w, h));
    bool decided = false;
    const PageOrientation o = OrientationOf(w, h, decided);
    if (decided) {
        ShowOrientation(o);
    }
}

void PageSetupDialog::ShowOrientation(PageOrientation orientation)
{
    (orientation == PageOrientation::Portrait ? portrait : landscape)->SetValue(true);
    picture->SetBitmap(SheetPicture(orientation));
}

void PageSetupDialog::OnSizeText(wxCommandEvent&)
{
    MatchPaperOfBoxes();
}

void PageSetupDialog::OnPaper(wxCommandEvent&)
{
    int w = 0, h = 0;
    PageOrientation o{};
    if (!SizeForPaper(paper->GetSelection(), PageSetupEdit(doc.body.pageSetup).PageItem(), w, h,
                      o)) {
        return;
    }
    SetBox(kIdWidth, w);
    SetBox(kIdHeight, h);
    ShowOrientation(o);
}

void PageSetupDialog::OnOrientation(wxCommandEvent& event)
{
    const PageOrientation o =
        event.GetId() == kIdPortrait ? PageOrientation::Portrait : PageOrientation::Landscape;
    ShowOrientation(o);
    int w = Box(kIdWidth);
    int h = Box(kIdHeight);
    const int oldW = w;
    ApplyOrientation(o, w, h);
    if (w != oldW) {
        SetBox(kIdWidth, w);
        SetBox(kIdHeight, h);
    }
}

void PageSetupDialog::OnOk(wxCommandEvent&)
{
    doc.MarkChanged();
    const PageSetupValues v{Box(kIdWidth), Box(kIdHeight), Box(kIdTop),
                            Box(kIdLeft),  Box(kIdBottom), Box(kIdRight)};
    changed = StorePageSetup(PageSetupEdit(doc.body.pageSetup).PageItem(), v);
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

} // namespace varek

// The currency parameters dialog: names in their forms, genders and samples.
#include "app/ui/currency_format_dialog.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ui/dialog_buttons.h"
#include "language/number_words_ru.h"
#include "platform/messages.h"

namespace varek {

namespace {

// The choices of the gender boxes, in the order of the CurrencyGender codes.
const char* const kGenders[] = {"from the word", "masculine", "feminine", "neuter"};

} // namespace

CurrencyFormatDialog::CurrencyFormatDialog(const CurrencyFormatTexts& initial,
                                           const wxString& sampleText, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Currency Parameters"), texts(initial), sample(sampleText)
{
    auto* grid = new wxFlexGridSizer(5, 4, 6);
    auto edit = [this](int id, const wxString& value, const wxString& tip) {
        auto* box = new wxTextCtrl(this, id, value, wxDefaultPosition, wxSize(FromDIP(120), -1));
        box->SetToolTip(tip);
        return box;
    };
    auto gender = [this](int id, int code) {
        auto* choice = new wxChoice(this, id);
        for (const char* name : kGenders) {
            choice->Append(name);
        }
        choice->SetSelection(code >= 0 && code <= 3 ? code : 0);
        choice->SetToolTip("The gender Russian numbers agree with: один рубль, одна крона, "
                           "одно эре");
        return choice;
    };
    auto heading = [this](int id, const wxString& text) {
        return new wxStaticText(this, id, text);
    };
    grid->Add(new wxStaticText(this, wxID_ANY, "Symbol"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit(kIdSymbol, texts.symbol, "The sign written beside the amount"));
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(heading(kIdHeadingOne, "After 1, 21"));
    grid->Add(heading(kIdHeadingMany, "After 5, 11"));
    grid->Add(heading(kIdHeadingTwo, "After 2, 3, 4"));
    grid->Add(heading(kIdHeadingGender, "Gender"));
    const wxString oneTip = "Nominative singular: one dollar, одна крона";
    const wxString manyTip = "Plural; in Russian the genitive plural: five dollars, пять крон";
    const wxString twoTip = "Russian genitive singular: две кроны. Left empty, it is made from "
                            "the two forms before it";
    grid->Add(new wxStaticText(this, wxID_ANY, "Unit"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit(kIdUnit1, texts.unit1, oneTip));
    grid->Add(edit(kIdUnit2, texts.unit2, manyTip));
    grid->Add(edit(kIdUnit3, texts.unit3, twoTip));
    grid->Add(gender(kIdUnitGender, texts.unitGender));
    grid->Add(new wxStaticText(this, wxID_ANY, "Hundredth"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit(kIdFraction1, texts.fraction1, oneTip));
    grid->Add(edit(kIdFraction2, texts.fraction2, manyTip));
    grid->Add(edit(kIdFraction3, texts.fraction3, twoTip));
    grid->Add(gender(kIdFractionGender, texts.fractionGender));
    auto* placement = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int id;
        const char* label;
    } radios[] = {{kIdBefore, "Before"}, {kIdAfter, "After"}, {kIdAfterSpace, "After+space"}};
    for (int i = 0; i < 3; ++i) {
        auto* r = new wxRadioButton(this, radios[i].id, radios[i].label, wxDefaultPosition,
                                    wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        r->SetValue(texts.placement == i ||
                    (i == 0 && (texts.placement < 0 || texts.placement > 2)));
        placement->Add(r, 0, wxRIGHT, 12);
        Bind(
            wxEVT_RADIOBUTTON,
            [this, i](wxCommandEvent&) {
                texts.placement = i;
                UpdateSamples();
            },
            radios[i].id);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 8);
    column->Add(placement, 0, wxALL, 8);
    column->Add(new wxStaticText(this, kIdAmountSample, ""), 0, wxLEFT | wxRIGHT, 8);
    // Wide enough for the Russian sample of two amounts.
    column->Add(new wxStaticText(this, kIdWordsSample, "", wxDefaultPosition,
                                 wxSize(FromDIP(560), -1), wxST_NO_AUTORESIZE),
                0, wxALL, 8);
    column->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);
    UpdateSamples();

    for (int id :
         {kIdSymbol, kIdUnit1, kIdUnit2, kIdUnit3, kIdFraction1, kIdFraction2, kIdFraction3}) {
        Bind(
            wxEVT_TEXT, [this](wxCommandEvent&) { UpdateSamples(); }, id);
    }
    for (int id : {kIdUnitGender, kIdFractionGender}) {
        Bind(
            wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateSamples(); }, id);
    }
    Bind(wxEVT_BUTTON, &CurrencyFormatDialog::OnOk, this, wxID_OK);
}

wxString CurrencyFormatDialog::Text(int id) const
{
    return static_cast<wxTextCtrl*>(FindWindow(id))->GetValue();
}

int CurrencyFormatDialog::Gender(int id) const
{
    const int selection = static_cast<wxChoice*>(FindWindow(id))->GetSelection();
    return selection == wxNOT_FOUND ? 0 : selection;
}

CurrencyFormatTexts CurrencyFormatDialog::Current() const
{
    CurrencyFormatTexts t = texts;
    t.symbol = Text(kIdSymbol);
    t.unit1 = Text(kIdUnit1);
    t.unit2 = Text(kIdUnit2);
    t.unit3 = Text(kIdUnit3);
    t.fraction1 = Text(kIdFraction1);
    t.fraction2 = Text(kIdFraction2);
    t.fraction3 = Text(kIdFraction3);
    t.unitGender = Gender(kIdUnitGender);
    t.fractionGender = Gender(kIdFractionGender);
    return t;
}

void CurrencyFormatDialog::UpdateSamples()
{
    const CurrencyFormatTexts t = Current();
    static_cast<wxStaticText*>(FindWindow(kIdAmountSample))
        ->SetLabel(CurrencyAmountSample(t.symbol, t.placement, sample));
    static_cast<wxStaticText*>(FindWindow(kIdWordsSample))->SetLabel(CurrencyWordsSample(t));
    // An empty form after 2 to 4 shows, greyed, the form that will be made.
    const struct {
        int box;
        const wxString& one;
        const wxString& many;
        int gender;
    } rows[] = {{kIdUnit3, t.unit1, t.unit2, t.unitGender},
                {kIdFraction3, t.fraction1, t.fraction2, t.fractionGender}};
    for (const auto& row : rows) {
        static_cast<wxTextCtrl*>(FindWindow(row.box))
            ->SetHint(RussianFormAfterTwo(row.one, row.many, CurrencyGenderOf(row.gender)));
    }
}

void CurrencyFormatDialog::OnOk(wxCommandEvent&)
{
    CurrencyFormatTexts t = Current();
    const wxString symbol = t.symbol.Trim(true).Trim(false);
    if (symbol.empty()) {
        FinishDialog(*this, wxID_CANCEL);
        return;
    }
    if (HasRussianNames(t)) {
        const struct {
            int box;
            const wxString& one;
            const wxString& many;
            const wxString& afterTwo;
            int gender;
            const char* what;
        } rows[] = {
            {kIdUnit3, t.unit1, t.unit2, t.unit3, t.unitGender, "unit"},
            {kIdFraction3, t.fraction1, t.fraction2, t.fraction3, t.fractionGender, "hundredth"}};
        for (const auto& row : rows) {
            if (!row.one.empty() && row.afterTwo.empty() &&
                RussianFormAfterTwo(row.one, row.many, CurrencyGenderOf(row.gender)).empty()) {
                ShowMessage(wxString::Format("Please type the form of the %s after 2, 3 and 4 "
                                             "(as in \"две кроны\"): it cannot be made from "
                                             "the other two forms.",
                                             row.what),
                            MessageKind::Warning);
                FindWindow(row.box)->SetFocus();
                return;
            }
        }
    }
    texts = t;
    texts.symbol = symbol;
    FinishDialog(*this, wxID_OK);
}

} // namespace varek

// CurrencyFormatDialog, one currency format with its names, genders and samples.
#pragma once

#include <wx/dialog.h>

#include "app/currency_formats.h"

namespace varek {

// " Currency Parameters": one currency format. Each row gives a name in its three forms (after
// 1, after 5, and in Russian after 2 to 4, which is made from the other two where it is left
// empty) and the gender Russian numbers agree with. OK with an empty symbol closes as Cancel;
// Russian names whose form after 2 to 4 cannot be made keep the dialog open until it is typed.
//
//     CurrencyFormatDialog dlg(texts, sample, parent);
//     if (dlg.ShowModal() == wxID_OK) texts = dlg.GetTexts();
class CurrencyFormatDialog : public wxDialog {
public:
    enum {
        kIdSymbol = 901,
        kIdUnit1 = 902,
        kIdUnit2 = 903,
        kIdUnit3 = 904,
        kIdFraction1 = 905,
        kIdFraction2 = 906,
        kIdFraction3 = 907,
        kIdUnitGender = 908,
        kIdFractionGender = 909,
        kIdHeadingOne = 910,
        kIdHeadingMany = 911,
        kIdHeadingTwo = 912,
        kIdHeadingGender = 913,
        kIdBefore = 1005,
        kIdAfter = 1006,
        kIdAfterSpace = 1007,
        kIdAmountSample = 1297,
        kIdWordsSample = 1298,
    };

    CurrencyFormatDialog(const CurrencyFormatTexts& texts, const wxString& sample,
                         wxWindow* parent);
    const CurrencyFormatTexts& GetTexts() const { return texts; }

private:
    wxString Text(int id) const;
    int Gender(int id) const;
    // The texts as the controls hold them.
    CurrencyFormatTexts Current() const;
    void UpdateSamples();
    void OnOk(wxCommandEvent& event);

    CurrencyFormatTexts texts;
    wxString sample;
};

} // namespace varek

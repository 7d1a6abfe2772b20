#pragma once

#include <wx/dialog.h>

#include "app/currency_formats.h"

namespace varek {

// " Currency Parameters": one currency format. OK with an empty symbol closes as Cancel.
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
    void UpdateSamples();
    void OnOk(wxCommandEvent& event);

    CurrencyFormatTexts texts;
    wxString sample;
};

} // namespace varek

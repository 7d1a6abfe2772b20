#pragma once

#include "interview/dialog_engine.h"

class wxWindow;

namespace varek {

// The three run-time dialogs over one engine (DialogEngine): derive, answer the item queries,
// place the page in OnInitDialog (own Layout, then Relayout) and run DoModal.
//
//     class MyPage : public DynamicDialog {
//         void PrepareHeader() override { title = "Client"; itemCount = 2; width = 400;
//                                         labelWidth = 150; }
//         void OnInitDialog() override { DynamicDialog::OnInitDialog(); Layout(); Relayout(); }
//         void Layout() override { PrepareHeader(); height = 200; groupBoxHeight = 100;
//                                  buttonsTop = 120; buttonsHeight = 29; rightReserve = 4; }
//         int GetItemType(int i) override { return i == 0 ? kItemText : kItemDate; }
//         int GetItemTop(int i) override { return 20 + 25 * i; }
//         wxString GetItemValue(int i) override { return values[i]; }
//         void SetItemValue(int i, const wxString& v) override { values[i] = v; }
//         ...
//     };
//     MyPage dlg(parentWindow);
//     dlg.DoModal();
//     if (dlg.result == 1) { ...accepted... }
//
// DoModal returns the code the first page ended with (1, 2, 2182, 2183, 2186, or the card's
// 2187); the outcome of the run is `result`. Each constructor makes its global point to the
// object and the destructor puts back what it pointed to before, so nested runs restore it.

// The interview page.
class DynamicDialog : public DialogEngine {
public:
    explicit DynamicDialog(wxWindow* parent);
    ~DynamicDialog() override;
    int DoModal();

private:
    DynamicDialog* previous;
};
extern DynamicDialog* g_CurDynamicDialog;

// The record editor's form.
class DynamicDialog2 : public DialogEngine {
public:
    explicit DynamicDialog2(wxWindow* parent);
    ~DynamicDialog2() override;
    int DoModal();

private:
    DynamicDialog2* previous;
};
extern DynamicDialog2* g_CurDynamicDialog2;

// The register card: a column of OK, Cancel, Define, Text (Archive in archive mode) and
// Delete (not in archive mode) beside the card's fields.
class DynamicDlg : public DialogEngine {
public:
    explicit DynamicDlg(wxWindow* parent);
    ~DynamicDlg() override;
    int DoModal();

private:
    DynamicDlg* previous;
};
extern DynamicDlg* g_CurDynamicDlg;

} // namespace varek

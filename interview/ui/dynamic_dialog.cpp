/*
 * Runs three forms of the dialog engine as modal dialogs and keeps a global pointer to the current
 * instance of each. A constructor saves the old pointer and takes its place, and the destructor
 * puts it back, so nested instances must be destroyed in reverse order. DoModal supplies default
 * choosers if the engine has none, then runs its pages in windows.
 */
#include "interview/ui/dynamic_dialog.h"

#include "interview/ui/dialog_window.h"

namespace varek {

DynamicDialog* g_CurDynamicDialog = nullptr;
DynamicDialog2* g_CurDynamicDialog2 = nullptr;
DynamicDlg* g_CurDynamicDlg = nullptr;

namespace {

int RunWithWindows(DialogEngine& engine, wxWindow* parent)
{
    if (engine.choosers == nullptr) {
        engine.choosers = &DefaultDialogChoosers();
    }
    WxPageRunner runner(parent);
    return engine.RunPages(runner);
}

} // namespace

DynamicDialog::DynamicDialog(wxWindow* parent)
    : DialogEngine(EngineForm::Interview, parent), previous(g_CurDynamicDialog)
{
    g_CurDynamicDialog = this;
}

DynamicDialog::~DynamicDialog()
{
    // With B made while A is current, destroying B makes A current again.
    if (g_CurDynamicDialog == this) {
        g_CurDynamicDialog = previous;
    }
}

int DynamicDialog::DoModal()
{
    return RunWithWindows(*this, parent);
}

DynamicDialog2::DynamicDialog2(wxWindow* parent)
    : DialogEngine(EngineForm::RecordEditor, parent), previous(g_CurDynamicDialog2)
{
    g_CurDynamicDialog2 = this;
}

DynamicDialog2::~DynamicDialog2()
{
    if (g_CurDynamicDialog2 == this) {
        g_CurDynamicDialog2 = previous;
    }
}

int DynamicDialog2::DoModal()
{
    return RunWithWindows(*this, parent);
}

DynamicDlg::DynamicDlg(wxWindow* parent)
    : DialogEngine(EngineForm::Card, parent), previous(g_CurDynamicDlg)
{
    g_CurDynamicDlg = this;
}

DynamicDlg::~DynamicDlg()
{
    if (g_CurDynamicDlg == this) {
        g_CurDynamicDlg = previous;
    }
}

int DynamicDlg::DoModal()
{
    return RunWithWindows(*this, parent);
}

} // namespace varek

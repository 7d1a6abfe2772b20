// LibrariesDialog, the libraries of the templates folder to choose, create, rename or delete.
#pragma once

#include <functional>
#include <optional>

#include <wx/dialog.h>

class wxListBox;

namespace varek {

// The libraries of the templates folder: choose one (it becomes the current library), create,
// rename or delete one. The library in use can be neither renamed nor deleted here.
class LibrariesDialog : public wxDialog {
public:
    enum { kIdList = 1244, kIdNew = 1245, kIdEdit = 1246, kIdDelete = 1247, kIdFrame = 1008 };

    LibrariesDialog(wxWindow* parent, const wxString& libraryInUse);

    // After wxID_OK: the chosen library and its file.
    wxString resultName;
    wxString resultFile;

    // Asks for a name: nullopt on Cancel (tests replace it).
    std::function<std::optional<wxString>(const wxString& caption, const wxString& value)> askName;

    wxListBox* GetList() const { return list; }
    void RefillLibraryList();
    void DisableEditButtons(bool disable);
    void OnBnClickedNew();
    void OnBnClickedEdit();
    void OnBnClickedDelete();
    void OnOK();

private:
    void OnSelectionChanged();
    void Select(const wxString& name);

    wxString inUse;
    wxListBox* list = nullptr;
};

} // namespace varek

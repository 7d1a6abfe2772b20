#include "databases/ui/record_list_chooser.h"

#include "databases/ui/database_manager_dialog.h"
#include "interview/ui/variable_dialogs.h"

namespace varek {

std::optional<RecordChoice>
ManagerRecordListChooser::ChooseRecord(const RecordChoiceRequest& request)
{
    DatabaseManagerDialog dlg(request.pageIndex, request.itemIndex, request.tableName,
                              request.currentId, wxString(), -1, 2, request.document,
                              request.workingShell, request.parent);
    if (request.workingShell == nullptr && !request.title.empty()) {
        dlg.SetTitle(request.title);
    }
    if (dlg.ShowModal() != wxID_OK || !dlg.IsRecordChosen()) {
        return std::nullopt;
    }
    return RecordChoice{dlg.GetChosenRecordText(),
                        static_cast<std::int32_t>(dlg.GetChosenRecordId())};
}

void InstallManagerRecordListChooser()
{
    static ManagerRecordListChooser chooser;
    SetRecordListChooser(&chooser);
    // The variable dialog takes names of databases and fields from the manager too.
    SetDatabaseNameChoosers({
        [](const wxString& table, wxWindow* parent) -> std::optional<wxString> {
            const DatabaseManagerResult r = ChooseDatabase(table, parent);
            return r.ok && !r.item.empty() ? std::optional<wxString>(r.item) : std::nullopt;
        },
        [](const wxString& table, wxWindow* parent) -> std::optional<wxString> {
            const DatabaseManagerResult r = ChooseDatabaseField(table, parent);
            return r.ok && !r.item.empty() ? std::optional<wxString>(r.item) : std::nullopt;
        },
    });
}

} // namespace varek

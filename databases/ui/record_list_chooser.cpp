#include "databases/ui/record_list_chooser.h"

#include "databases/ui/database_manager_dialog.h"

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
}

} // namespace varek

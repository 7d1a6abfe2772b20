#include "databases/ui/record_list_link.h"

#include "databases/ui/database_manager_dialog.h"

namespace varek {

namespace {

class ManagerRecordChooser : public RecordListChooser {
public:
    std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& request) override
    {
        const DatabaseManagerResult chosen =
            ChooseDatabaseRecord(request.tableName, request.currentId, request.pageIndex,
                                 request.itemIndex, request.workingShell, request.parent);
        if (!chosen.ok || !chosen.recordChosen || chosen.recordId < 1) {
            return std::nullopt;
        }
        return RecordChoice{chosen.recordText, static_cast<std::int32_t>(chosen.recordId)};
    }
};

} // namespace

RecordListChooser& DatabaseRecordListChooser()
{
    static ManagerRecordChooser chooser;
    return chooser;
}

} // namespace varek

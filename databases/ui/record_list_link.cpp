// The record chooser of the interview answered by the Database Manager's record list.
#include "databases/ui/record_list_link.h"

#include "core/ui/window_placement.h"
#include "databases/ui/database_manager_dialog.h"

namespace varek {

std::optional<RecordChoice> ChooseRecordInRecordList(const RecordChoiceRequest& request)
{
    const DatabaseManagerResult chosen =
        ChooseDatabaseRecord(request.tableName, request.currentId, request.pageIndex,
                             request.itemIndex, request.workingTree, WindowOf(request.parent));
    if (!chosen.ok || !chosen.recordChosen || chosen.recordId < 1) {
        return std::nullopt;
    }
    return RecordChoice{chosen.recordText, static_cast<std::int32_t>(chosen.recordId)};
}

} // namespace varek

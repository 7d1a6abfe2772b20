#pragma once

#include "interview/record_chooser.h"

namespace varek {

// The interview's record choice through the Database Manager's record list: the records of the
// variable's table, the current one selected, titled by the variable's prompt.
class ManagerRecordListChooser : public RecordListChooser {
public:
    std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& request) override;
};

// Makes the interview choose its records through the Database Manager (called at start-up).
void InstallManagerRecordListChooser();

} // namespace varek

// The Database Manager's record list as the interview's record chooser.
#pragma once

#include <optional>

#include "core/record_choice.h"

namespace varek {

// The record list of the Database Manager as the interview's record chooser while the main
// window is up: a record of the request's table, titled by the asking variable's prompt.
std::optional<RecordChoice> ChooseRecordInRecordList(const RecordChoiceRequest& request);

} // namespace varek

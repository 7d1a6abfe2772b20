#pragma once

#include "interview/record_chooser.h"

namespace varek {

// The record list of the Database Manager as the interview's record chooser: a record of the
// request's table, titled by the asking variable's prompt. The main window installs it.
RecordListChooser& DatabaseRecordListChooser();

} // namespace varek

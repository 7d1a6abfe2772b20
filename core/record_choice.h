// What the interview asks of the Database Manager's record list, and the record it gets.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "core/dialog_indexes.h"
#include "core/window_placement.h"

namespace varek {

class TemplateTree;
class TemplateDocument;

// What the interview asks of the Database Manager's record list (DataChoosers::ChooseRecord): a
// record of a user table for a record variable.
struct RecordChoiceRequest {
    wxString tableName;          // the user table (the variable's name less trailing digits)
    wxString title;              // the variable's prompt, the list's title
    std::int32_t currentId = -1; // the record chosen before (under 1: none)
    PageIndex pageIndex;         // the page and variable asking
    ItemIndex itemIndex;
    TemplateDocument* document = nullptr; // its open user database holds the table
    TemplateTree* workingTree = nullptr;
    WindowPlacement parent;
};

struct RecordChoice {
    wxString text;        // the record's text as the list shows it
    std::int32_t id = -1; // its "uuid"
};

} // namespace varek

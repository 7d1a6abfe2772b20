#pragma once

#include <cstdint>
#include <optional>

#include <wx/string.h>

class wxWindow;

namespace varek {

class TemplateTree;
class TemplateDocument;

// How the interview reaches the record list of the Database Manager without depending on it:
// the program installs an implementation at start-up; without one, no record can be chosen.
struct RecordChoiceRequest {
    wxString tableName;          // the user table (the variable's name less trailing digits)
    wxString title;              // the variable's prompt, the list's title
    std::int32_t currentId = -1; // the record chosen before (under 1: none)
    int pageIndex = 0;           // the page and variable asking
    int itemIndex = 0;
    TemplateDocument* document = nullptr; // its open user database holds the table
    TemplateTree* workingShell = nullptr;
    wxWindow* parent = nullptr;
};

struct RecordChoice {
    wxString text;        // the record's text as the list shows it
    std::int32_t id = -1; // its "uuid"
};

class RecordListChooser {
public:
    virtual ~RecordListChooser() = default;
    // The record the user chose, or nothing when cancelled.
    virtual std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& request) = 0;
};

// Installs `chooser` (borrowed; nullptr removes it) and returns the previous one.
RecordListChooser* SetRecordListChooser(RecordListChooser* chooser);
RecordListChooser* GetRecordListChooser();

} // namespace varek

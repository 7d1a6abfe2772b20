// DataChoosers, the door to the windows that choose the user's data: a register, a database,
// a field or a record.
#pragma once

#include <optional>

#include <wx/string.h>

#include "core/record_choice.h"
#include "core/service_slot.h"
#include "core/window_placement.h"

namespace varek {

// The choosers of the user's data that live in the windows layer.
enum class DataChooser {
    Register,      // one of the user's registers
    Database,      // a database of the user's tables
    DatabaseField, // a field of a user table
    Record,        // a record of a user table, from the Database Manager's record list
};

// Dialogs over `over` that choose the user's data; each gives nothing when cancelled. The
// defaults offer none.
class DataChoosers {
public:
    virtual ~DataChoosers() = default;
    // Whether the windows have `chooser`: what asks for one is off without it.
    virtual bool Offers(DataChooser /*chooser*/) const { return false; }
    virtual std::optional<wxString> ChooseRegister(WindowPlacement /*over*/)
    {
        return std::nullopt;
    }
    virtual std::optional<wxString> ChooseDatabase(const wxString& /*table*/,
                                                   WindowPlacement /*over*/)
    {
        return std::nullopt;
    }
    virtual std::optional<wxString> ChooseDatabaseField(const wxString& /*table*/,
                                                        WindowPlacement /*over*/)
    {
        return std::nullopt;
    }
    // The record the user chose for an interview's record variable.
    virtual std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& /*request*/)
    {
        return std::nullopt;
    }
};

inline DataChoosers& GetChoosers()
{
    return InstalledOrDefault<DataChoosers>();
}

} // namespace varek

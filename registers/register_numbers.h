#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

namespace varek {

class DatabaseError;
class SqliteDatabase;

// What the numbering of a register reads from its table. Only whole numbers in "Number"
// count; a value that is not one (a text, a fraction) is nobody's number and is named, so the
// user can mend its record.
struct RegisterNumbering {
    std::int64_t highest = 0;       // the highest whole number; 0 for none
    std::optional<std::int64_t> next; // highest + 1; none when the numbers have run out
    struct Stray {
        std::int64_t recordId = 0;
        wxString value;
    };
    std::vector<Stray> strays; // the first few records whose number is not a whole number
};

// The condition of a record whose "Number" is not a whole number (SQL); the register's index
// of such records is made with exactly this condition, so that the look-up finds them through it.
inline constexpr const char* kNotWholeNumber = "typeof(\"Number\") NOT IN ('integer', 'null')";

// Reads the numbering of the register table `table` (its stored name). Throws DatabaseError.
RegisterNumbering ReadRegisterNumbering(SqliteDatabase& db, const wxString& table);

// The warning about the strays of `numbering` (empty when there are none).
wxString StrayNumbersMessage(const wxString& registerName, const RegisterNumbering& numbering);

// The record of `table` other than `exceptRecordId` that holds `number`, if any.
struct NumberHolder {
    std::int64_t recordId = 0;
    wxString numberText;
    double date = 0; // OLE day number; 0 when the record has none
    wxString firstField; // "f1", the card's first field
};
std::optional<NumberHolder> FindNumberHolder(SqliteDatabase& db, const wxString& table,
                                             std::int64_t number, std::int64_t exceptRecordId);

// The refusal of a taken number: names the record that holds it and the next free number.
wxString TakenNumberMessage(const wxString& registerName, std::int64_t number,
                            const NumberHolder& holder, std::optional<std::int64_t> next);

// What to tell the user about an error of the registers file `path`: which file, what the
// error means and what to do, with the engine's own words last. An error that is the program's
// own refusal (no word of the engine: a field too small for its text, a record gone) is told
// by its own description alone, which names its whole cause.
wxString DescribeRegisterError(const wxString& path, const DatabaseError& error);
// The same for a registers file that did not open (`engineCode` 0 when unknown).
wxString DescribeRegisterOpenFailure(const wxString& path, const wxString& reason, int engineCode);

// The columns of the register layout that the table `table` lacks (empty: it is a register).
std::vector<wxString> MissingRegisterColumns(SqliteDatabase& db, const wxString& table);

// The refusal of a table that is not a register.
wxString NotARegisterMessage(const wxString& path, const wxString& table,
                             const std::vector<wxString>& missing);

} // namespace varek

#include "registers/register_numbers.h"

#include <limits>

#include "platform/database.h"
#include "platform/ole_date.h"

namespace varek {

namespace {

constexpr int kStraysNamed = 5;

wxString Quoted(const wxString& table)
{
    return QuoteIdentifier(table);
}

wxString DayText(double day)
{
    const OleDateTime date(day);
    if (day == 0 || !date.IsValid()) {
        return {};
    }
    return wxString::Format("%02d.%02d.%04d", date.GetDay(), date.GetMonth(), date.GetYear());
}

} // namespace

RegisterNumbering ReadRegisterNumbering(SqliteDatabase& db, const wxString& table)
{
    RegisterNumbering numbering;
    const wxString quoted = Quoted(table);
    // Numbers sort below texts, so the bound keeps the texts out and an index on the column
    // answers with one step. A fraction among the numbers still counts by its whole part: the
    // next number is above it either way.
    const DbValue top = db.QueryValue("SELECT \"Number\" FROM " + quoted +
                                          " WHERE \"Number\" <= ? ORDER BY \"Number\" DESC LIMIT 1",
                                      {DbValue(std::numeric_limits<std::int64_t>::max())});
    if (top.GetKind() == DbValue::Kind::Integer) {
        numbering.highest = top.AsLong();
    } else if (top.GetKind() == DbValue::Kind::Real) {
        const double value = top.AsDouble();
        numbering.highest = value >= 0 ? static_cast<std::int64_t>(value) : 0;
    }
    numbering.highest = std::max<std::int64_t>(numbering.highest, 0);
    if (numbering.highest < std::numeric_limits<std::int64_t>::max()) {
        numbering.next = numbering.highest + 1;
    }
    // The register's index of the records without a whole number (kept in step with the
    // condition here) answers this with the strays alone; without it every record is read.
    auto rs = db.OpenRecordset("SELECT \"BookID\", \"Number\" FROM " + quoted +
                                   " WHERE " + kNotWholeNumber +
                                   " ORDER BY \"BookID\" LIMIT ?",
                               {DbValue(kStraysNamed + 1)});
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        const DbValue& value = rs->GetValue(1);
        wxString text = value.GetKind() == DbValue::Kind::Blob ? wxString("(binary)") : value.AsText();
        numbering.strays.push_back({rs->GetLong(0), text});
    }
    return numbering;
}

wxString StrayNumbersMessage(const wxString& registerName, const RegisterNumbering& numbering)
{
    if (numbering.strays.empty()) {
        return {};
    }
    wxString names;
    const size_t shown = std::min<size_t>(numbering.strays.size(), kStraysNamed);
    for (size_t i = 0; i < shown; ++i) {
        const RegisterNumbering::Stray& stray = numbering.strays[i];
        names += wxString::Format("%s record %lld (number \"%s\")", i == 0 ? "" : ",",
                                  static_cast<long long>(stray.recordId), stray.value);
    }
    if (numbering.strays.size() > shown) {
        names += " and more";
    }
    return "In the register \"" + registerName +
           "\" the number of" + names +
           " is not a whole number. Such records are left out of the numbering; open their "
           "cards from the register's page and give them a number.";
}

std::optional<NumberHolder> FindNumberHolder(SqliteDatabase& db, const wxString& table,
                                             std::int64_t number, std::int64_t exceptRecordId)
{
    auto rs = db.OpenRecordset("SELECT \"BookID\", \"NumberS\", \"Date\", \"f1\" FROM " +
                                   Quoted(table) +
                                   " WHERE \"Number\" = ? AND \"BookID\" <> ? "
                                   "ORDER BY \"BookID\" LIMIT 1",
                               {DbValue(number), DbValue(exceptRecordId)});
    if (rs->IsEmpty()) {
        return std::nullopt;
    }
    rs->MoveFirst();
    NumberHolder holder;
    holder.recordId = rs->GetLong(0);
    holder.numberText = rs->GetText(1);
    holder.date = rs->GetValue(2).AsDouble();
    holder.firstField = rs->GetText(3);
    return holder;
}

wxString TakenNumberMessage(const wxString& registerName, std::int64_t number,
                            const NumberHolder& holder, std::optional<std::int64_t> next)
{
    wxString record = wxString::Format("record %lld", static_cast<long long>(holder.recordId));
    wxString details;
    if (!holder.numberText.empty()) {
        details += "No. " + holder.numberText;
    }
    if (const wxString day = DayText(holder.date); !day.empty()) {
        details += (details.empty() ? "" : " ") + wxString("of ") + day;
    }
    if (!holder.firstField.empty()) {
        details += (details.empty() ? "" : ", ") + holder.firstField;
    }
    if (!details.empty()) {
        record += " (" + details + ")";
    }
    wxString text = wxString::Format("The number %lld is already taken in the register \"",
                                     static_cast<long long>(number)) +
                    registerName + "\" by " + record + ". Type another number";
    if (next) {
        text += wxString::Format("; the next free number is %lld", static_cast<long long>(*next));
    }
    return text + ".";
}

namespace {

// `opening`: the failure was the file's open; otherwise a failure with no word of the engine
// (DbTrouble::None) is the program's own refusal of what was asked, whose description is its
// whole cause.
wxString Explain(const wxString& path, DbTrouble trouble, const wxString& raw, bool opening)
{
    const wxString file = "The registers file \"" + path + "\"";
    if (trouble == DbTrouble::None && !opening && !raw.empty()) {
        return raw;
    }
    wxString text;
    switch (trouble) {
    case DbTrouble::Busy:
        text = file + " is in use by another program, which kept it locked for more than a few "
                      "seconds. Nothing was written. Finish the other program's work with the "
                      "register (or close it) and try again.";
        break;
    case DbTrouble::ReadOnly:
        text = file + " cannot be written: the file or its folder is read-only for you. Nothing "
                      "was written. Ask for write access to it, or choose a registers folder you "
                      "can write to (Data Sources).";
        break;
    case DbTrouble::Damaged:
        text = file + " is damaged or is not a registers file. Nothing was written. Restore it "
                      "from a backup copy, or choose another registers folder (Data Sources).";
        break;
    case DbTrouble::DiskFull:
        text = file + " cannot grow: the disk is full. Nothing was written. Free some space and "
                      "try again.";
        break;
    case DbTrouble::FileSizeLimit:
        text = file + " cannot grow: it has reached the largest file size this program may "
                      "write (a limit set for your session). Nothing was written. Ask for the "
                      "limit to be raised and try again.";
        break;
    case DbTrouble::NotAFile:
        text = file + " is not a regular file: a folder, a pipe or a device stands in its place "
                      "(or in place of its journal). Nothing was read or written. Remove it, or "
                      "choose another registers folder (Data Sources).";
        break;
    case DbTrouble::InputOutput:
        text = file + " could not be read or written (a disk or network error). Nothing was "
                      "written. Check that its folder is reachable and try again.";
        break;
    case DbTrouble::CannotOpen:
    case DbTrouble::None: // an open that failed without the engine's word, or one of no cause
        text = file + " cannot be opened: it is missing or its folder is not reachable. Check "
                      "the registers folder (Data Sources).";
        break;
    case DbTrouble::ValueRefused:
        text = file + " did not take a value: it breaks a rule of the register's table (a text "
                      "longer than its field, a value of the wrong kind, or one too large). "
                      "Nothing was written. Shorten or correct the value and try again.";
        break;
    case DbTrouble::Other:
        text = file + " gave an error. Nothing was written.";
        break;
    }
    if (!raw.empty()) {
        text += " (" + raw + ")";
    }
    return text;
}

} // namespace

wxString DescribeRegisterError(const wxString& path, const DatabaseError& error)
{
    return Explain(path, error.Trouble(), error.Description(), false);
}

wxString DescribeRegisterOpenFailure(const wxString& path, const wxString& reason, int engineCode)
{
    return Explain(path, TroubleOf(engineCode), reason, true);
}

std::vector<wxString> MissingRegisterColumns(SqliteDatabase& db, const wxString& table)
{
    std::vector<wxString> wanted = {"BookID", "Number", "NumberS", "Date", "Body"};
    for (int i = 1; i <= 28; ++i) {
        wanted.push_back(wxString::Format("f%d", i));
    }
    const std::vector<FieldInfo> fields = db.GetFields(table);
    std::vector<wxString> missing;
    for (const wxString& name : wanted) {
        bool found = false;
        for (const FieldInfo& field : fields) {
            found = found || SameName(field.name, name);
        }
        if (!found) {
            missing.push_back(name);
        }
    }
    return missing;
}

wxString NotARegisterMessage(const wxString& path, const wxString& table,
                             const std::vector<wxString>& missing)
{
    wxString names;
    for (size_t i = 0; i < missing.size() && i < 6; ++i) {
        names += (i == 0 ? "\"" : ", \"") + missing[i] + "\"";
    }
    if (missing.size() > 6) {
        names += " and more";
    }
    return "The table \"" + table + "\" of the registers file \"" + path +
           "\" is not a register: it has no column " + names +
           ". Choose another name for the register, or remove that table with the program "
           "that made it.";
}

} // namespace varek

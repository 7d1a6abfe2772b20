#include "servicedb/first_name_records.h"

#include "platform/database.h"
#include "servicedb/service_columns.h"
#include "servicedb/service_database.h"

namespace varek {

namespace {

constexpr const char* kTable = "names";

std::unique_ptr<Recordset> OpenName(SqliteDatabase& serv, const wxString& name)
{
    RequireColumns(serv, kTable, {"uid", "gender"});
    return serv.OpenTable(kTable, "\"uid\" = ?", {name});
}

} // namespace

std::vector<FirstNameRecord> ReadFirstNameRecords(SqliteDatabase& serv)
{
    RequireColumns(serv, kTable, {"uid", "gender"});
    std::vector<FirstNameRecord> records;
    auto rs = serv.OpenTable(kTable);
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        records.push_back({rs->GetText("uid"), static_cast<int>(rs->GetLong("gender"))});
    }
    return records;
}

std::optional<int> ReadFirstNameGender(SqliteDatabase& serv, const wxString& name)
{
    auto rs = OpenName(serv, name);
    if (rs->IsEmpty()) {
        return std::nullopt;
    }
    rs->MoveFirst();
    return static_cast<int>(rs->GetLong("gender"));
}

int LookUpFirstNameGender(ServiceDatabaseReader& serv, const wxString& name)
{
    int gender = 0;
    try {
        serv.Use([&](SqliteDatabase& db) { gender = ReadFirstNameGender(db, name).value_or(0); });
    } catch (const DatabaseError&) {
        return 0; // no names table: no gender known
    }
    return gender;
}

FirstNameWrite WriteFirstNameGender(SqliteDatabase& serv, const wxString& name, int gender)
{
    auto rs = OpenName(serv, name);
    if (!rs->IsEmpty()) {
        rs->MoveFirst();
        if (rs->GetLong("gender") == gender) {
            return FirstNameWrite::AlreadyThere;
        }
        rs->Edit();
        rs->SetValue("gender", gender);
        rs->Update();
        return FirstNameWrite::Changed;
    }
    rs->AddNew();
    rs->SetValue("uid", name);
    rs->SetValue("gender", gender);
    rs->Update();
    return FirstNameWrite::Added;
}

} // namespace varek

#include "servicedb/currency_records.h"

#include "platform/database.h"
#include "servicedb/service_columns.h"

namespace varek {

namespace {

constexpr const char* kTable = "currencyAll";
constexpr const char* kUnitColumns[] = {"unit1", "unit2", "unit3"};
constexpr const char* kFractionColumns[] = {"fraction1", "fraction2", "fraction3"};

void RequireCurrencyColumns(SqliteDatabase& serv)
{
    RequireColumns(serv, kTable,
                   {"id", "lang", "symbol", "unit1", "unit2", "unit3", "fraction1", "fraction2",
                    "fraction3", "placement"});
}

bool HasGenders(SqliteDatabase& serv)
{
    return HasColumn(serv, kTable, "unitGender") && HasColumn(serv, kTable, "fractionGender");
}

CurrencyRecord RecordAt(const Recordset& rs, bool genders)
{
    CurrencyRecord record;
    record.id = static_cast<long>(rs.GetLong("id"));
    record.language = static_cast<int>(rs.GetLong("lang"));
    record.symbol = rs.GetText("symbol");
    for (size_t i = 0; i < 3; ++i) {
        record.unitWords[i] = rs.GetText(kUnitColumns[i]);
        record.fractionWords[i] = rs.GetText(kFractionColumns[i]);
    }
    record.placement = static_cast<int>(rs.GetLong("placement"));
    if (genders) {
        record.unitGender = static_cast<int>(rs.GetLong("unitGender"));
        record.fractionGender = static_cast<int>(rs.GetLong("fractionGender"));
    }
    return record;
}

void WriteColumns(Recordset& rs, const CurrencyRecord& record, bool genders)
{
    rs.SetValue("symbol", record.symbol);
    for (size_t i = 0; i < 3; ++i) {
        rs.SetValue(kUnitColumns[i], record.unitWords[i]);
        rs.SetValue(kFractionColumns[i], record.fractionWords[i]);
    }
    rs.SetValue("placement", record.placement);
    if (genders) {
        rs.SetValue("unitGender", record.unitGender);
        rs.SetValue("fractionGender", record.fractionGender);
    }
}

std::unique_ptr<Recordset> OpenRow(SqliteDatabase& serv, long id)
{
    RequireCurrencyColumns(serv);
    auto rs = serv.OpenTable(kTable, "\"lang\" = ? AND \"id\" = ?", {0, id});
    if (rs->IsEmpty()) {
        return nullptr;
    }
    rs->MoveFirst();
    return rs;
}

} // namespace

std::vector<CurrencyRecord> ReadCurrencyRecords(SqliteDatabase& serv, int language)
{
    RequireCurrencyColumns(serv);
    const bool genders = HasGenders(serv);
    std::vector<CurrencyRecord> records;
    auto rs = serv.OpenTable(kTable, "\"lang\" = ?", {language});
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        records.push_back(RecordAt(*rs, genders));
    }
    return records;
}

std::optional<CurrencyRecord> ReadCurrencyRecord(SqliteDatabase& serv, long id)
{
    auto rs = OpenRow(serv, id);
    if (!rs) {
        return std::nullopt;
    }
    return RecordAt(*rs, HasGenders(serv));
}

std::optional<long> FindCurrencyRecord(SqliteDatabase& serv, const wxString& symbol,
                                       const wxString& unit1)
{
    RequireCurrencyColumns(serv);
    auto rs = serv.OpenTable(kTable, "\"lang\" = 0 AND \"symbol\" = ? AND \"unit1\" = ?",
                             {symbol, unit1}, "\"id\"");
    if (rs->IsEmpty()) {
        return std::nullopt;
    }
    rs->MoveFirst();
    return static_cast<long>(rs->GetLong("id"));
}

long AddCurrencyRecord(SqliteDatabase& serv, const CurrencyRecord& record)
{
    RequireCurrencyColumns(serv);
    auto rs = serv.OpenTable(kTable);
    rs->AddNew();
    WriteColumns(*rs, record, HasGenders(serv));
    rs->SetValue("lang", 0);
    rs->Update();
    return static_cast<long>(rs->GetLong("id"));
}

bool UpdateCurrencyRecord(SqliteDatabase& serv, const CurrencyRecord& record)
{
    auto rs = OpenRow(serv, record.id);
    if (!rs) {
        return false;
    }
    rs->Edit();
    WriteColumns(*rs, record, HasGenders(serv));
    rs->Update();
    return true;
}

void DeleteCurrencyRecord(SqliteDatabase& serv, long id)
{
    if (auto rs = OpenRow(serv, id)) {
        rs->Delete();
    }
}

void PlaceCurrencySymbolBehind(SqliteDatabase& serv, long id)
{
    if (auto rs = OpenRow(serv, id); rs && rs->GetLong("placement") == 0) {
        rs->Edit();
        rs->SetValue("placement", 2);
        rs->Update();
    }
}

} // namespace varek

// The currency formats of the service database: listed, read, added, changed, deleted and
// chosen into the options, with samples of an amount.
#include "app/currency_formats.h"

#include "core/app_options.h"
#include "core/text_utils.h"
#include "language/number_words_ru.h"
#include "platform/database.h"

namespace varek {

namespace {

constexpr const char* kTable = "currencyAll";

void WriteColumns(Recordset& rs, const CurrencyFormatTexts& t)
{
    rs.SetValue(2, t.symbol);
    rs.SetValue(3, t.unit1);
    rs.SetValue(4, t.unit2);
    rs.SetValue(5, t.unit3);
    rs.SetValue(6, t.fraction1);
    rs.SetValue(7, t.fraction2);
    rs.SetValue(8, t.fraction3);
    rs.SetValue(9, t.placement);
    if (rs.GetFieldCount() >= 12) {
        rs.SetValue(10, t.unitGender);
        rs.SetValue(11, t.fractionGender);
    }
}

std::unique_ptr<Recordset> OpenRow(SqliteDatabase& serv, long id)
{
    auto rs = serv.OpenTable(kTable, "lang=? AND id=?", {0, id});
    if (rs->IsEmpty()) {
        return nullptr;
    }
    rs->MoveFirst();
    return rs;
}

} // namespace

std::vector<CurrencyEntry> ListCurrencies(SqliteDatabase& serv)
{
    std::vector<CurrencyEntry> entries;
    auto rs = serv.OpenRecordset("SELECT * FROM \"currencyAll\" WHERE lang=?", {0});
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        try {
            entries.push_back({static_cast<long>(rs->GetLong(0)),
                               rs->GetText(3) + "  ( " + rs->GetText(2) + " )"});
        } catch (const DatabaseError&) {
            // a row that cannot be read is left out of the list
        }
    }
    return entries;
}

bool ReadCurrency(SqliteDatabase& serv, long id, CurrencyFormatTexts& t)
{
    auto rs = OpenRow(serv, id);
    if (!rs) {
        return false;
    }
    t.symbol = rs->GetText(2);
    t.unit1 = rs->GetText(3);
    t.unit2 = rs->GetText(4);
    t.unit3 = rs->GetText(5);
    t.fraction1 = rs->GetText(6);
    t.fraction2 = rs->GetText(7);
    t.fraction3 = rs->GetText(8);
    t.placement = static_cast<int>(rs->GetLong(9));
    const bool genders = rs->GetFieldCount() >= 12;
    t.unitGender = genders ? static_cast<int>(rs->GetLong(10)) : 0;
    t.fractionGender = genders ? static_cast<int>(rs->GetLong(11)) : 0;
    return true;
}

long AddCurrency(SqliteDatabase& serv, const CurrencyFormatTexts& texts)
{
    auto rs = serv.OpenTable(kTable);
    rs->AddNew();
    WriteColumns(*rs, texts);
    rs->SetValue(1, 0);
    rs->Update();
    return static_cast<long>(rs->GetLong(0));
}

void UpdateCurrency(SqliteDatabase& serv, long id, const CurrencyFormatTexts& texts)
{
    if (auto rs = OpenRow(serv, id)) {
        // A gender kept for words that changed no longer holds, unless it was chosen anew: the
        // new words decide it.
        const bool genders = rs->GetFieldCount() >= 12;
        const bool staleUnit =
            genders && rs->GetText(3) != texts.unit1 && rs->GetLong(10) == texts.unitGender;
        const bool staleFraction =
            genders && rs->GetText(6) != texts.fraction1 && rs->GetLong(11) == texts.fractionGender;
        rs->Edit();
        WriteColumns(*rs, texts);
        if (staleUnit) {
            rs->SetValue(10, 0);
        }
        if (staleFraction) {
            rs->SetValue(11, 0);
        }
        rs->Update();
    }
}

void DeleteCurrency(SqliteDatabase& serv, long id)
{
    if (auto rs = OpenRow(serv, id)) {
        rs->Delete();
    }
}

bool ChooseCurrency(SqliteDatabase& serv, long id, AppOptions& options)
{
    auto rs = OpenRow(serv, id);
    if (!rs) {
        return false;
    }
    options.SetCurrencyFrom(*rs);
    options.currencyId = static_cast<int>(id);
    return true;
}

wxString CurrencyAmountSample(const wxString& symbol, int placement, const wxString& sample)
{
    switch (placement) {
    case 0:
        return symbol + sample;
    case 1:
        return sample + symbol;
    default:
        return sample + " " + symbol;
    }
}

wxString CurrencyWordsSample(const wxString& unit2, const wxString& fraction1)
{
    return "One thousand " + unit2 + " and one " + fraction1;
}

bool HasRussianNames(const CurrencyFormatTexts& texts)
{
    for (const wxString* words : {&texts.unit1, &texts.unit2, &texts.fraction1, &texts.fraction2}) {
        for (const wxUniChar c : *words) {
            if (c.GetValue() >= 0x400 && c.GetValue() <= 0x4FF) {
                return true;
            }
        }
    }
    return false;
}

wxString CurrencyWordsSample(const CurrencyFormatTexts& texts)
{
    if (!HasRussianNames(texts)) {
        return CurrencyWordsSample(texts.unit2, texts.fraction1);
    }
    CurrencyFormat currency;
    currency.symbol = texts.symbol;
    const wxString* units[] = {&texts.unit1, &texts.unit2, &texts.unit3};
    const wxString* fractions[] = {&texts.fraction1, &texts.fraction2, &texts.fraction3};
    for (int i = 0; i < 3; ++i) {
        currency.unitWords[i] = *units[i];
        currency.fractionWords[i] = *fractions[i];
    }
    currency.unitGender = CurrencyGenderOf(texts.unitGender);
    currency.fractionGender = CurrencyGenderOf(texts.fractionGender);
    const NumberFormat plain;
    return RussianAmountInWords("1000.01", kAmountMoney, plain, currency) + "; " +
           RussianAmountInWords("2.02", kAmountMoney, plain, currency);
}

wxString AddNameMessage(const wxString& name, NameOutcome outcome, NameGenderCode gender)
{
    if (name.length() < 2) {
        return "Please type a name.";
    }
    const wxString title = TitleCaseEnglish(name);
    wxString text = title;
    switch (gender) {
    case NameGenderCode::Male:
        text << " (male) ";
        break;
    case NameGenderCode::Female:
        text << " (female) ";
        break;
    case NameGenderCode::Unisex:
        text << " (unisex) ";
        break;
    default:
        text << " (unknown) ";
        break;
    }
    switch (outcome) {
    case NameOutcome::AlreadyThere:
        text << "already exists.";
        break;
    case NameOutcome::Changed:
        text << "was changed.";
        break;
    case NameOutcome::Added:
        text << "was added.";
        break;
    }
    if (gender == NameGenderCode::Unisex) {
        text << " Use this name in Dialog Box as " << title << " (male) or "
             << title.Left(2).Upper() + title.Mid(2) << " (female).";
    }
    return text;
}

} // namespace varek

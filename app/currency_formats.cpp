// The currency formats of the service database: listed, read, added, changed, deleted and
// chosen into the options, with samples of an amount.
#include "app/currency_formats.h"

#include "core/app_options.h"
#include "core/text_utils.h"
#include "language/number_words_ru.h"
#include "platform/database.h"
#include "servicedb/currency_records.h"

namespace varek {

namespace {

CurrencyRecord RecordOf(long id, const CurrencyFormatTexts& t)
{
    CurrencyRecord record;
    record.id = id;
    record.symbol = t.symbol;
    record.unitWords = {t.unit1, t.unit2, t.unit3};
    record.fractionWords = {t.fraction1, t.fraction2, t.fraction3};
    record.placement = t.placement;
    record.unitGender = t.unitGender;
    record.fractionGender = t.fractionGender;
    return record;
}

CurrencyFormatTexts TextsOf(const CurrencyRecord& record)
{
    CurrencyFormatTexts t;
    t.symbol = record.symbol;
    t.unit1 = record.unitWords[0];
    t.unit2 = record.unitWords[1];
    t.unit3 = record.unitWords[2];
    t.fraction1 = record.fractionWords[0];
    t.fraction2 = record.fractionWords[1];
    t.fraction3 = record.fractionWords[2];
    t.placement = record.placement;
    t.unitGender = record.unitGender;
    t.fractionGender = record.fractionGender;
    return t;
}

} // namespace

std::vector<CurrencyEntry> ListCurrencies(SqliteDatabase& serv)
{
    std::vector<CurrencyEntry> entries;
    for (const CurrencyRecord& record : ReadCurrencyRecords(serv, 0)) {
        entries.push_back({record.id, record.unitWords[0] + "  ( " + record.symbol + " )"});
    }
    return entries;
}

bool ReadCurrency(SqliteDatabase& serv, long id, CurrencyFormatTexts& t)
{
    const std::optional<CurrencyRecord> record = ReadCurrencyRecord(serv, id);
    if (!record) {
        return false;
    }
    t = TextsOf(*record);
    return true;
}

long AddCurrency(SqliteDatabase& serv, const CurrencyFormatTexts& texts)
{
    return AddCurrencyRecord(serv, RecordOf(0, texts));
}

void UpdateCurrency(SqliteDatabase& serv, long id, const CurrencyFormatTexts& texts)
{
    const std::optional<CurrencyRecord> stored = ReadCurrencyRecord(serv, id);
    if (!stored) {
        return;
    }
    CurrencyRecord record = RecordOf(id, texts);
    // A gender kept for words that changed no longer holds, unless it was chosen anew: the new
    // words decide it.
    if (stored->unitWords[0] != texts.unit1 && stored->unitGender == texts.unitGender) {
        record.unitGender = 0;
    }
    if (stored->fractionWords[0] != texts.fraction1 &&
        stored->fractionGender == texts.fractionGender) {
        record.fractionGender = 0;
    }
    UpdateCurrencyRecord(serv, record);
}

void DeleteCurrency(SqliteDatabase& serv, long id)
{
    DeleteCurrencyRecord(serv, id);
}

bool ChooseCurrency(SqliteDatabase& serv, long id, AppOptions& options)
{
    const std::optional<CurrencyRecord> record = ReadCurrencyRecord(serv, id);
    if (!record) {
        return false;
    }
    options.SetCurrencyFrom(*record);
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

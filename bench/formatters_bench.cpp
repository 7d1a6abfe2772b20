// Value formatters run for every field of every document: number words, amounts, grouping,
// date pictures and date parsing.
#include <benchmark/benchmark.h>

#include "language/calculator.h"
#include "language/number_parts.h"
#include "language/number_words_en.h"
#include "language/number_words_ru.h"
#include "language/template_date.h"
#include "platform/date_format.h"

using namespace varek;

namespace {

const wxString kNumbers[] = {"7",          "21",    "1005", "123456.78", "999999999999",
                             "3000000.04", "65536", "12.5"};

CurrencyFormat Rubles()
{
    CurrencyFormat c;
    c.symbol = wxString::FromUTF8("руб.");
    c.unitWords[0] = wxString::FromUTF8("рубль");
    c.unitWords[1] = wxString::FromUTF8("рублей");
    c.unitWords[2] = wxString::FromUTF8("рубля");
    c.fractionWords[0] = wxString::FromUTF8("копейка");
    c.fractionWords[1] = wxString::FromUTF8("копеек");
    c.fractionWords[2] = wxString::FromUTF8("копейки");
    c.symbolPlacement = 2;
    return c;
}

// The whole parts of the numbers above: a number with a fraction has no ordinal.
const wxString kWholeNumbers[] = {"7",       "21",    "1005", "123456", "999999999999",
                                  "3000000", "65536", "12"};

template <typename F, size_t N>
void RunOver(benchmark::State& state, const wxString (&numbers)[N], F format)
{
    size_t i = 0;
    for (auto _ : state) {
        wxString out = format(numbers[i++ % N]);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

template <typename F> void RunOverNumbers(benchmark::State& state, F format)
{
    RunOver(state, kNumbers, format);
}

void RussianCardinal(benchmark::State& state)
{
    RunOverNumbers(state, [](const wxString& n) { return RussianCardinalWords(n); });
}
BENCHMARK(RussianCardinal);

void RussianMoney(benchmark::State& state)
{
    const NumberFormat format;
    const CurrencyFormat rub = Rubles();
    RunOverNumbers(state, [&](const wxString& n) {
        return RussianAmountInWords(n, kAmountMoney, format, rub);
    });
}
BENCHMARK(RussianMoney);

void EnglishCardinal(benchmark::State& state)
{
    RunOverNumbers(state, [](const wxString& n) { return EnglishCardinalWords(n); });
}
BENCHMARK(EnglishCardinal);

void EnglishMoney(benchmark::State& state)
{
    const NumberFormat format;
    const CurrencyFormat usd;
    RunOverNumbers(state, [&](const wxString& n) {
        return EnglishAmountInWords(n, kAmountMoney, format, usd);
    });
}
BENCHMARK(EnglishMoney);

void EnglishOrdinal(benchmark::State& state)
{
    const NumberFormat format;
    RunOver(state, kWholeNumbers,
            [&](const wxString& n) { return EnglishOrdinalInWords(n, format); });
}
BENCHMARK(EnglishOrdinal);

void RussianOrdinalGenitive(benchmark::State& state)
{
    const NumberFormat format;
    RunOver(state, kWholeNumbers, [&](const wxString& n) {
        return RussianOrdinalInWords(n, format, FieldCaseCode::Genitive);
    });
}
BENCHMARK(RussianOrdinalGenitive);

void GroupedWithCurrency(benchmark::State& state)
{
    NumberFormat format;
    format.thousandSeparator = '<';
    const CurrencyFormat rub = Rubles();
    RunOverNumbers(state, [&](const wxString& n) { return FormatCurrency(n, format, rub); });
}
BENCHMARK(GroupedWithCurrency);

void DatePictureRussianLong(benchmark::State& state)
{
    const OleDateTime date(2012, 5, 1);
    const wxString picture = DefaultDatePicture(DateLocale::Russian, DatePictureForm::Long);
    for (auto _ : state) {
        wxString out = FormatDatePicture(date, picture, DateLocale::Russian);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DatePictureRussianLong);

void DatePictureEnglishLong(benchmark::State& state)
{
    const OleDateTime date(2012, 5, 1);
    const wxString picture = DefaultDatePicture(DateLocale::English, DatePictureForm::Long);
    for (auto _ : state) {
        wxString out = FormatDatePicture(date, picture, DateLocale::English);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DatePictureEnglishLong);

void ParseDate(benchmark::State& state)
{
    const wxString texts[] = {"01.05.2012", wxString::FromUTF8("1 мая 2012 г."),
                              "Tuesday, May 1, 2012"};
    size_t i = 0;
    for (auto _ : state) {
        DateParseResult r = ParseDateText(texts[i++ % 3], DateLocale::Russian, 2012);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ParseDate);

void FormatDateField(benchmark::State& state)
{
    DateSettings settings;
    settings.locale = DateLocale::Russian;
    settings.shortPicture = DefaultDatePicture(DateLocale::Russian, DatePictureForm::Short);
    settings.longPicture = DefaultDatePicture(DateLocale::Russian, DatePictureForm::Long);
    const wxString text = wxString::FromUTF8("1 февраля 2012 г.");
    for (auto _ : state) {
        wxString out = FormatDate(text, DatePictureForm::Long, settings);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FormatDateField);

void Calculator(benchmark::State& state)
{
    for (auto _ : state) {
        wxString out = EvaluateExpressionText("(1234.5+100)*2/3-sqrt(16)");
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Calculator);

} // namespace

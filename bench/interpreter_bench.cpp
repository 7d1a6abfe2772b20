// Interpreter throughput: a template of 1 000 items with fields, conditions, assignments,
// arithmetic, dates, words and a table, expanded item by item as the renderer does. Reports
// items per second and bytes of template text per second; the second benchmark expands the
// whole template as one text at growing sizes, so that its complexity figure shows that
// assembly stays linear in the template's size. The last three grow what a single text holds:
// distinct assignments, the operands of one condition and one quoted literal in a condition;
// their complexity figures show each stays linear too. The last four are the hostile texts
// of the work budget and of the linear searches: a late line of a long wrapped value, a
// "contains" between two long texts, a text of assignments and a literal of 100 million
// characters, each timed to the end of its expansion (the last two stop at the budget). The
// last two benchmarks time one command of many numbers, statements or names, and a short
// text that grows to the size limit; one more times the uses of a long answer. The last one
// times conditions that compare the numbers of answers, each read as typed numbers are.

#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/answered_document.h"
#include "core/interview_view.h"
#include "core/template_model.h"
#include "language/calculator.h"
#include "language/template_interpreter.h"

namespace {

using namespace varek;

class BenchHost : public bench::AnsweredDocument {
public:
    BenchHost()
    {
        Add(L"Фамилия", L"Петров");
        Add(L"ФИО", L"Иванов Иван Иванович");
        Add(L"Цена", L"1,250.50");
        Add(L"Количество", L"12");
        Add(L"ДатаДоговора", L"01.02.2013");
        Add(L"Клиент", L"ООО Ромашка");
        Add(L"X", L"1");
    }
};

wxString ItemText(int i)
{
    wxString t;
    if (i % 100 == 0) {
        t << L"{TABLE:100%,2}{ROW:}{CELL:1,1,1,1,30%}Цена{CELL:1,1,1,1,70%}{Цена}";
    }
    t << L"<P>Пункт " << i << L". {Фамилия} {ФИО} обязуется оплатить {Цена*Количество} "
      << L"({CURRENCYINWORDS:Цена}) до {ДатаДоговора+" << (i % 30) << L"}. "
      << L"{IF X = 1 AND Количество > 10 THEN \"Скидка\" ELSE \"Без скидки\"} " << L"{ИТОГ"
      << (i % 7) << L"=Цена+" << i << L"}{ИТОГ" << (i % 7) << L"} "
      << L"{INWORDS:Количество} {LONG:ДатаДоговора} {Клиент}{B:}!{:B}</P>";
    if (i % 100 == 99) {
        t << L"{:TABLE}";
    }
    return t;
}

std::vector<wxString> MakeTemplate(int items)
{
    std::vector<wxString> texts;
    texts.reserve(static_cast<size_t>(items));
    for (int i = 0; i < items; ++i) {
        texts.push_back(ItemText(i));
    }
    return texts;
}

void BM_ExpandTemplateItems(benchmark::State& state)
{
    const std::vector<wxString> texts = MakeTemplate(1000);
    size_t bytes = 0;
    for (const wxString& t : texts) {
        bytes += t.utf8_str().length();
    }
    BenchHost host;
    ClearCalculatorVariables();
    for (auto _ : state) {
        host.assigned.items.RemoveAll();
        TemplateInterpreter parser(&host);
        for (const wxString& t : texts) {
            benchmark::DoNotOptimize(parser.ExpandText(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ExpandTemplateItems)->Unit(benchmark::kMillisecond);

void BM_ExpandWholeTemplate(benchmark::State& state)
{
    const std::vector<wxString> texts = MakeTemplate(static_cast<int>(state.range(0)));
    wxString whole;
    for (const wxString& t : texts) {
        whole += t;
    }
    BenchHost host;
    for (auto _ : state) {
        host.assigned.items.RemoveAll();
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(whole));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(whole.utf8_str().length()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExpandWholeTemplate)
    ->RangeMultiplier(4)
    ->Range(250, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ManyAssignments(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    wxString text;
    for (int i = 0; i < count; ++i) {
        text << L"{V" << i << L" = " << i << L"}";
    }
    BenchHost host;
    for (auto _ : state) {
        host.assigned.items.RemoveAll();
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_ManyAssignments)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ConditionOfManyOperands(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    wxString text = L"{IF X = 1";
    for (int i = 1; i < count; ++i) {
        text << L" AND X = 1";
    }
    text << L" THEN yes ELSE no}";
    BenchHost host;
    for (auto _ : state) {
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.length()));
    state.SetComplexityN(count);
}
BENCHMARK(BM_ConditionOfManyOperands)
    ->RangeMultiplier(10)
    ->Range(2000, 200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ConditionOfLongLiteral(benchmark::State& state)
{
    const size_t length = static_cast<size_t>(state.range(0));
    // Written in place: the peak memory of the run is the interpreter's, not that of
    // temporary copies of the text.
    wxString text;
    text.reserve(length + 32);
    text << L"{IF X = \"";
    text.append(length, L'z');
    text << L"\" THEN yes ELSE no}";
    BenchHost host;
    for (auto _ : state) {
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(length));
    state.SetComplexityN(static_cast<int64_t>(length));
}
BENCHMARK(BM_ConditionOfLongLiteral)
    ->RangeMultiplier(10)
    ->Range(100000, 10000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_LateLineOfAWrappedValue(benchmark::State& state)
{
    BenchHost host;
    wxString value;
    for (int i = 0; i < 12000; ++i) {
        value << L"word" << i << L" ";
    }
    host.Add(L"Long", value.wc_str());
    for (auto _ : state) {
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(L"{Long[2900ПО40]}"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(value.length()));
}
BENCHMARK(BM_LateLineOfAWrappedValue)->Unit(benchmark::kMillisecond);

void BM_ContainsBetweenLongTexts(benchmark::State& state)
{
    BenchHost host;
    const size_t answer = static_cast<size_t>(state.range(0));
    wxString value(L'a', answer);
    host.Add(L"Long", value.wc_str());
    wxString text = L"{IF Long < \"";
    text.append(answer / 3, L'a');
    text << L"b\" THEN yes ELSE no}";
    for (auto _ : state) {
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
    state.SetComplexityN(static_cast<int64_t>(answer));
}
BENCHMARK(BM_ContainsBetweenLongTexts)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_AMillionAssignments(benchmark::State& state)
{
    wxString text;
    for (int i = 0; i < 1000000; ++i) {
        text << L"{V" << i << L" = " << i << L"}";
    }
    BenchHost host;
    for (auto _ : state) {
        host.assigned.items.RemoveAll();
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
}
BENCHMARK(BM_AMillionAssignments)->Unit(benchmark::kMillisecond)->Iterations(1);

// A condition whose literal is state.range(0) characters long: 100 million is far past the work
// budget, and the budget less the rest of the text is the slowest work the budget still allows.
// With state.range(1) the literal of figures is compared with a date, the slowest kind found.
void BM_LiteralInACondition(benchmark::State& state)
{
    const auto length = static_cast<size_t>(state.range(0));
    const bool date = state.range(1) != 0;
    wxString text;
    text.reserve(length + 32);
    text << (date ? L"{IF ДатаДоговора > \"" : L"{IF X = \"");
    text.append(length, date ? L'1' : L'z');
    text << L"\" THEN yes ELSE no}";
    BenchHost host;
    for (auto _ : state) {
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
}
BENCHMARK(BM_LiteralInACondition)
    ->Args({100000000, 0})
    ->Args({20000000 - 1000, 0})
    ->Args({20000000 - 1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A long answer (a million characters) named again and again for a short line of it, and
// assignments of a word beside it: the answer is read at each use and counted, and the
// assignment looks its word up in the answers without copying them.
void BM_BesideALongAnswer(benchmark::State& state)
{
    BenchHost host;
    const wxString answer(L'a', 1000000);
    host.Add(L"Long", answer.wc_str());
    wxString text;
    for (int i = 0; i < 200000; ++i) {
        text << (state.range(0) == 0 ? L"{Long[3ПО40]}" : L"{A = \"xy\"}");
    }
    for (auto _ : state) {
        host.assigned.items.RemoveAll();
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
}
BENCHMARK(BM_BesideALongAnswer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Commands that each do much for their length (words of an amount, a declined name, a date in
// words, a condition), repeated until the budget stops the text (the text itself is about
// half the budget).
void BM_CostlyCommandsToTheBudget(benchmark::State& state)
{
    wxString text;
    for (int i = 0; i < 100000; ++i) {
        text << L"{CURRENCYINWORDS:Цена}{GENITIVE:ФИО}{LONG:ДатаДоговора+" << (i % 300)
             << L"}{INWORDS:Количество}{IF X = 1 AND Количество > 10 THEN \"a\" ELSE \"b\"}";
    }
    BenchHost host;
    for (auto _ : state) {
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
}
BENCHMARK(BM_CostlyCommandsToTheBudget)->Unit(benchmark::kMillisecond)->Iterations(1);

// One command of state.range(1) pieces of one kind (state.range(0)): a number and a sign
// ("1)"), an empty statement of a list (","), or a name ("a)"). Each number, statement and
// name is read where it stands, so the time grows with the length of the command; the
// 600 000 names reach the budget, each a value looked up.
void BM_CommandOfManyPieces(benchmark::State& state)
{
    static const wchar_t* const kPieces[] = {L"1)", L",", L"a)"};
    const wchar_t* const piece = kPieces[state.range(0)];
    const auto count = static_cast<int>(state.range(1));
    wxString text = L"{";
    for (int i = 0; i < count; ++i) {
        text << piece;
    }
    text << L"}";
    BenchHost host;
    for (auto _ : state) {
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CommandOfManyPieces)
    ->ArgNames({"kind", "pieces"})
    ->Args({0, 10000})
    ->Args({0, 40000})
    ->Args({1, 10000})
    ->Args({1, 40000})
    ->Args({2, 600000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A text of 300 characters that doubles a value of a number and a sign twenty times and
// then reads it as one command: the slowest kind of text the fuzzing found, which builds up
// to the size limit of a text.
void BM_ValueDoubledToTheSizeLimit(benchmark::State& state)
{
    wxString text = L"{A = \"1)\"}";
    for (int i = 0; i < 20; ++i) {
        text << L"{A = \"{A}{A}\"}";
    }
    text << L"{{A}}";
    BenchHost host;
    for (auto _ : state) {
        host.assigned.items.RemoveAll();
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
}
BENCHMARK(BM_ValueDoubledToTheSizeLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

// Conditions comparing typed numbers: each operand is read as typed numbers are read everywhere
// (its figures, its group marks and its decimal mark), one character at a time.
void BM_NumberConditions(benchmark::State& state)
{
    BenchHost host;
    host.Add(L"Сумма", L"1 234 567,89 руб. по договору поставки");
    const wxString text = L"{IF Цена > 1000 AND Сумма < 2 000 000,00 AND Количество <> 13 "
                          L"THEN \"крупная\" ELSE \"обычная\"}";
    {
        TemplateInterpreter parser(&host);
        if (parser.ExpandText(text) != L"крупная") {
            state.SkipWithError("the condition was not read as it should be");
            return;
        }
    }
    for (auto _ : state) {
        TemplateInterpreter parser(&host);
        benchmark::DoNotOptimize(parser.ExpandText(text));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberConditions);

} // namespace

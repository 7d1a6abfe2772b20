// Declension throughput: common nouns, first names, surnames, full names and phrases into all
// six cases, and what the first declension of a process costs.
// Reports words per second (items_per_second); one item is one word declined into one case.
// BM_FirstUse reports the first declension of the process, the Russian spelling dictionary, the
// table of nouns and the tagged lexicon included, as the program makes it: processor time, how
// much the resident size grew and how far it rose on the way (first_cpu_ms, first_rss_MB,
// first_peak_MB). It must run first (it is registered first).
// The declension's cost is held to three figures of this file, counted with callgrind: first use
// with a thousand real values (BM_FirstUseAndRealValues), a pass of positions through the
// template interpreter (BM_DeclinePositionsThroughTemplate/1) and a pass of full names
// (BM_DeclineFullName); docs/architecture.md ("Measuring the declension's cost") gives the
// command lines.
// BM_DeclinePositionsThroughTemplate writes a thousand positions as contracts and orders type
// them (bench/data/ru_positions.txt) through the template interpreter's case fields, as a
// document does. Instructions per field: run it under `valgrind --tool=callgrind
// --toggle-collect='*ExpandPositionsMeasured*' --benchmark_min_time=0` and divide the function's
// inclusive count by its calls times `fields_per_pass`; `peak_MB` is how far the resident size
// rose over the sources' opening and the passes.

#include "declension/declension.h"
#include "declension/images/noun_table.h"
#include "declension/images/word_grammar.h"
#include "declension/images/word_list.h"
#include "declension/word_rules/engine.h"

#include "bench/support/answered_document.h"
#include "core/interview_view.h"
#include "language/template_interpreter.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace varek;

// The shipped word lists as the program opens them: mapped from the files the build lays out.
std::shared_ptr<const declension::RussianWordList> ShippedWordList()
{
    return declension::RussianWordList::OpenImage(
        wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.spelling.bin"));
}

std::shared_ptr<const declension::RussianNounTable> ShippedNounTable()
{
    return declension::RussianNounTable::OpenImage(
        wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.nouns.bin"));
}

// The tagged lexicon as the program opens it: the one image of the open dictionary's words and
// Apertium's.
std::shared_ptr<const declension::WordGrammar> ShippedGrammar()
{
    return declension::WordGrammar::OpenImage(
        wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.forms.bin"));
}

double ProcessCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The resident size of this process in megabytes (VmRSS), or its peak (VmHWM).
double ResidentMegabytes(std::string_view field = "VmRSS:")
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024.0;
    }
    return 0;
}

// Starts the peak resident size afresh from the present one, so that a peak read later is the
// peak of what ran since.
void ResetPeakResidentSize()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Opens the lists, installs them and declines one phrase, checked, as the first Russian field
// of a template does; false when a list did not load or the phrase came out wrong.
bool FirstDeclension()
{
    const auto list = ShippedWordList();
    const auto nouns = ShippedNounTable();
    const auto grammar = ShippedGrammar();
    const auto previous = declension::SetRussianWordList(list);
    const auto previousNouns = declension::SetRussianNounTable(nouns);
    const auto previousGrammar = declension::SetWordGrammar(grammar);
    const wxString declined =
        DeclineFieldValue(L"главный бухгалтер", ValueType::Phrase, NumberWordGender::Masculine,
                          FieldCaseCode::Genitive, Animacy::Inanimate);
    const bool loaded = list->Load() && nouns->Load() && grammar->Load();
    declension::SetRussianWordList(previous);
    declension::SetRussianNounTable(previousNouns);
    declension::SetWordGrammar(previousGrammar);
    return loaded && declined == L"главного бухгалтера";
}

// The first declension of the process is measured once, before any other benchmark declines;
// the iterations then repeat it with lists opened afresh (their files' pages already read).
void BM_FirstUse(benchmark::State& state)
{
    static const double cpuBefore = ProcessCpuMilliseconds();
    static const double rssBefore = (ResetPeakResidentSize(), ResidentMegabytes());
    static const bool firstWorked = FirstDeclension();
    static const double firstCpu = ProcessCpuMilliseconds() - cpuBefore;
    static const double firstRss = ResidentMegabytes() - rssBefore;
    static const double firstPeak = ResidentMegabytes("VmHWM:") - rssBefore;
    if (!firstWorked) {
        state.SkipWithError("the first declension failed: build the data files");
        return;
    }
    bool worked = true;
    for (auto _ : state)
        worked = FirstDeclension() && worked;
    if (!worked)
        state.SkipWithError("a declension failed");
    state.counters["first_cpu_ms"] = firstCpu;
    state.counters["first_rss_MB"] = firstRss;
    state.counters["first_peak_MB"] = firstPeak;
}
BENCHMARK(BM_FirstUse)->Unit(benchmark::kMillisecond);

// A thousand values as real documents printed them (bench/data/ru_real_values.txt): the case,
// the value as typed and the form the document printed.
struct RealValue {
    FieldCaseCode fieldCase = FieldCaseCode::Nominative;
    wxString value;
    wxString form;
};

const std::vector<RealValue>& RealValues()
{
    static const std::vector<RealValue> values = [] {
        const std::pair<std::string_view, FieldCaseCode> cases[] = {
            {"NOM", FieldCaseCode::Nominative},   {"GEN", FieldCaseCode::Genitive},
            {"DAT", FieldCaseCode::Dative},       {"ACC", FieldCaseCode::Accusative},
            {"INS", FieldCaseCode::Instrumental}, {"PREP", FieldCaseCode::Prepositional}};
        std::vector<RealValue> read;
        std::ifstream in(VAREK_BENCH_DATA_DIR "/ru_real_values.txt");
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t first = line.find(" | ");
            const std::size_t second =
                first == std::string::npos ? first : line.find(" | ", first + 3);
            if (line.starts_with('#') || second == std::string::npos)
                continue;
            for (const auto& [code, fieldCase] : cases) {
                if (std::string_view(line).substr(0, first) == code)
                    read.push_back({fieldCase,
                                    wxString::FromUTF8(line.substr(first + 3, second - first - 3)),
                                    wxString::FromUTF8(line.substr(second + 3))});
            }
        }
        return read;
    }();
    return values;
}

// The first use of the process followed by a document's worth of real values: the lists and
// the lexicon opened and installed, then every value declined into its case as a field with no
// format declines it (`outputs` gets the forms). Its instructions alone: `valgrind
// --tool=callgrind --toggle-collect='*FirstUseAndRealValuesMeasured*'
// --benchmark_filter=BM_FirstUseAndRealValues`, run alone so that it is the first use.
struct InstalledSources {
    std::shared_ptr<const declension::RussianWordList> list;
    std::shared_ptr<const declension::RussianNounTable> nouns;
    std::shared_ptr<const declension::WordGrammar> grammar;
};

[[gnu::noinline]] bool FirstUseAndRealValuesMeasured(std::vector<wxString>& outputs,
                                                     InstalledSources& previous)
{
    const auto list = ShippedWordList();
    const auto nouns = ShippedNounTable();
    const auto grammar = ShippedGrammar();
    previous.list = declension::SetRussianWordList(list);
    previous.nouns = declension::SetRussianNounTable(nouns);
    previous.grammar = declension::SetWordGrammar(grammar);
    for (const RealValue& value : RealValues())
        outputs.push_back(DeclineFieldValue(value.value, ValueType::Phrase,
                                            NumberWordGender::Masculine, value.fieldCase,
                                            Animacy::Inanimate));
    return list->Load() && nouns->Load() && grammar->Load();
}

// Once per process, as a document's first fields are. `right` is the share of values printed
// as their documents printed them; with a source missing the values print as typed and the
// share falls far below the nine in ten it is with them.
void BM_FirstUseAndRealValues(benchmark::State& state)
{
    if (RealValues().size() != 1000) {
        state.SkipWithError("bench/data/ru_real_values.txt does not hold a thousand values");
        return;
    }
    std::vector<wxString> outputs;
    outputs.reserve(RealValues().size());
    InstalledSources previous;
    bool loaded = false;
    for (auto _ : state)
        loaded = FirstUseAndRealValuesMeasured(outputs, previous);
    declension::SetRussianWordList(previous.list);
    declension::SetRussianNounTable(previous.nouns);
    declension::SetWordGrammar(previous.grammar);
    std::size_t right = 0;
    bool printed = outputs.size() == RealValues().size();
    for (std::size_t i = 0; printed && i < outputs.size(); ++i) {
        printed = !outputs[i].empty();
        right += outputs[i] == RealValues()[i].form ? 1 : 0;
    }
    const double share = static_cast<double>(right) / static_cast<double>(RealValues().size());
    if (!loaded || !printed || share < 0.9) {
        state.SkipWithError("a source did not load or the values came out wrong");
        return;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(outputs.size()));
    state.counters["right"] = share;
}
BENCHMARK(BM_FirstUseAndRealValues)->Iterations(1)->Unit(benchmark::kMillisecond);

const std::vector<wxString>& Nouns()
{
    static const std::vector<wxString> words = {
        L"директор",     L"стол",     L"мама",      L"договор",  L"счет",     L"рука",
        L"окно",         L"люди",     L"бухгалтер", L"книга",    L"компания", L"работник",
        L"год",          L"дом",      L"город",     L"улица",    L"область",  L"сотрудник",
        L"волк",         L"заяц",     L"отец",      L"тетрадь",  L"приказ",   L"должность",
        L"руководитель", L"общество", L"заявление", L"поставка", L"товар",    L"услуга",
    };
    return words;
}

const std::vector<wxString>& Surnames()
{
    static const std::vector<wxString> words = {
        L"Иванов",    L"Петрова", L"Толстой", L"Чайковский", L"Швец",   L"Сидоренко",
        L"Кузнецова", L"Мария",   L"Игорь",   L"Илья",       L"Черных", L"Лука",
    };
    return words;
}

// Full names as name fields hold them, in their usual shapes.
const std::vector<wxString>& FullNames()
{
    static const std::vector<wxString> names = {
        L"Иванов Иван Иванович",
        L"Петрова Анна Сергеевна",
        L"Сидоров Алексей Петрович",
        L"Кузнецова Мария Ивановна",
        L"Петров-Водкин Кузьма Сергеевич",
        L"Анна Петровна Смирнова",
        L"Толстой Лев Николаевич",
        L"Петров Борис",
        L"Иванов И. И.",
        L"Алиев Ильхам Гейдар оглы",
    };
    return names;
}

const std::vector<wxString>& Phrases()
{
    static const std::vector<wxString> phrases = {
        L"генеральный директор",
        L"главный бухгалтер",
        L"злой волк",
        L"акт приемки",
        L"новый стол",
        L"старший научный сотрудник",
        L"общество с ограниченной ответственностью",
        L"пятьсот двадцать три",
    };
    return phrases;
}

constexpr FieldCaseCode kCases[] = {FieldCaseCode::Nominative,   FieldCaseCode::Genitive,
                                    FieldCaseCode::Dative,       FieldCaseCode::Accusative,
                                    FieldCaseCode::Instrumental, FieldCaseCode::Prepositional};

void BM_DeclineWord(benchmark::State& state)
{
    std::int64_t words = 0;
    for (auto _ : state) {
        for (const wxString& word : Nouns()) {
            for (const FieldCaseCode c : kCases) {
                GenderCode gender = GenderCode::Unset;
                Animacy animacy = Animacy::Inanimate;
                benchmark::DoNotOptimize(declension::DeclineWord(word, c, gender, animacy));
                ++words;
            }
        }
    }
    state.SetItemsProcessed(words);
}
BENCHMARK(BM_DeclineWord);

void BM_DeclinePersonNamePart(benchmark::State& state)
{
    std::int64_t words = 0;
    for (auto _ : state) {
        for (const wxString& name : Surnames()) {
            for (const FieldCaseCode c : kCases) {
                benchmark::DoNotOptimize(
                    DeclinePersonNamePart(name, NumberWordGender::Masculine, c));
                ++words;
            }
        }
    }
    state.SetItemsProcessed(words);
}
BENCHMARK(BM_DeclinePersonNamePart);

// Every full name in each case.
[[gnu::noinline]] void DeclineFullNames()
{
    for (const wxString& name : FullNames()) {
        for (const FieldCaseCode c : kCases)
            benchmark::DoNotOptimize(DeclineFullName(name, c));
    }
}

// The pass that is measured, apart from the first, so that its instructions can be counted
// alone: `valgrind --tool=callgrind --toggle-collect='*DeclineFullNamesMeasured*'`.
[[gnu::noinline]] void DeclineFullNamesMeasured()
{
    DeclineFullNames();
}

// Whether every full name comes out as the rules decline it, in the genitive and the
// instrumental, with nothing printed as typed by the self-check: the figure counts only then.
bool FullNamesSound()
{
    struct Expected {
        const wchar_t* genitive;
        const wchar_t* instrumental;
    };
    static constexpr Expected kExpected[] = {
        {L"Иванова Ивана Ивановича", L"Ивановым Иваном Ивановичем"},
        {L"Петровой Анны Сергеевны", L"Петровой Анной Сергеевной"},
        {L"Сидорова Алексея Петровича", L"Сидоровым Алексеем Петровичем"},
        {L"Кузнецовой Марии Ивановны", L"Кузнецовой Марией Ивановной"},
        {L"Петрова-Водкина Кузьмы Сергеевича", L"Петровым-Водкиным Кузьмой Сергеевичем"},
        {L"Анны Петровны Смирновой", L"Анной Петровной Смирновой"},
        {L"Толстого Льва Николаевича", L"Толстым Львом Николаевичем"},
        {L"Петрова Бориса", L"Петровым Борисом"},
        {L"Иванова И. И.", L"Ивановым И. И."},
        {L"Алиева Ильхама Гейдар оглы", L"Алиевым Ильхамом Гейдар оглы"},
    };
    static_assert(std::size(kExpected) == 10);
    const std::uint64_t asTypedBefore = CountOfValuesPrintedAsTyped();
    bool sound = FullNames().size() == std::size(kExpected);
    for (std::size_t i = 0; sound && i < FullNames().size(); ++i) {
        const wxString& name = FullNames()[i];
        sound = DeclineFullName(name, FieldCaseCode::Nominative) == name &&
                DeclineFullName(name, FieldCaseCode::Genitive) == kExpected[i].genitive &&
                DeclineFullName(name, FieldCaseCode::Instrumental) == kExpected[i].instrumental;
    }
    return sound && CountOfValuesPrintedAsTyped() == asTypedBefore;
}

// The name path of templates; one item is one word of a name declined into one case.
void BM_DeclineFullName(benchmark::State& state)
{
    // The program installs the first names of its service database; a few stand for them.
    auto firstNames = std::make_shared<FirstNameTable>();
    for (const wchar_t* name : {L"ИВАН", L"АЛЕКСЕЙ", L"КУЗЬМА", L"ЛЕВ", L"БОРИС", L"ИЛЬХАМ"})
        firstNames->Add(name, NameGenderCode::Male);
    for (const wchar_t* name : {L"АННА", L"МАРИЯ"})
        firstNames->Add(name, NameGenderCode::Female);
    const auto previous = SetFirstNameTable(firstNames);
    std::int64_t wordsPerPass = 0;
    for (const wxString& name : FullNames())
        wordsPerPass += (static_cast<std::int64_t>(name.Freq(L' ')) + 1) *
                        static_cast<std::int64_t>(std::size(kCases));
    // A first pass opens the sources and fills the kept answers before timing starts: the
    // figure is the names after the first use.
    DeclineFullNames();
    // The names are checked after the first pass and after the measured ones, through the
    // answers kept as the measured passes use them.
    bool sound = FullNamesSound();
    for (auto _ : state) {
        if (!sound)
            break;
        DeclineFullNamesMeasured();
    }
    sound = sound && FullNamesSound();
    SetFirstNameTable(previous);
    if (!sound) {
        state.SkipWithError("a full name came out otherwise than the rules decline it");
        return;
    }
    state.SetItemsProcessed(state.iterations() * wordsPerPass);
}
BENCHMARK(BM_DeclineFullName);

// With the argument 1 every form is checked against the Russian spelling dictionary, with 2 the
// table of nouns tells animacy and plurals too (both read before timing starts); the counters
// say how often a form was checked and how often the typed word was kept, and how many values
// printed as typed because their declined form lost a word.
void BM_DeclineFieldValue(benchmark::State& state)
{
    const bool checked = state.range(0) >= 1;
    auto list = ShippedWordList();
    if (checked && !list->Load()) {
        state.SkipWithError("no Russian spelling dictionary: build the data files");
        return;
    }
    auto nouns = ShippedNounTable();
    if (state.range(0) == 2 && !nouns->Load()) {
        state.SkipWithError("no table of nouns: build the data files");
        return;
    }
    const auto previous = declension::SetRussianWordList(checked ? list : nullptr);
    const auto previousNouns =
        declension::SetRussianNounTable(state.range(0) == 2 ? nouns : nullptr);
    // The tagged lexicon is the program's in every run, read before timing starts.
    const auto grammar = ShippedGrammar();
    const auto previousGrammar = declension::SetWordGrammar(grammar);
    if (!grammar->Load()) {
        state.SkipWithError("no tagged lexicon: build the data files");
        return;
    }
    const declension::WordCheckCounts before = declension::GetWordCheckCounts();
    const std::uint64_t asTypedBefore = CountOfValuesPrintedAsTyped();
    std::int64_t words = 0;
    std::vector<std::size_t> wordCounts;
    for (const wxString& phrase : Phrases())
        wordCounts.push_back(static_cast<std::size_t>(phrase.Freq(L' ')) + 1);
    for (auto _ : state) {
        for (std::size_t i = 0; i < Phrases().size(); ++i) {
            const ValueType type =
                i + 1 == Phrases().size() ? ValueType::NumberInWords : ValueType::Phrase;
            for (const FieldCaseCode c : kCases) {
                benchmark::DoNotOptimize(DeclineFieldValue(
                    Phrases()[i], type, NumberWordGender::Masculine, c, Animacy::Inanimate));
                words += static_cast<std::int64_t>(wordCounts[i]);
            }
        }
    }
    state.SetItemsProcessed(words);
    state.counters["phrases"] = benchmark::Counter(
        static_cast<double>(state.iterations() * Phrases().size() * std::size(kCases)),
        benchmark::Counter::kIsRate);
    const declension::WordCheckCounts after = declension::GetWordCheckCounts();
    // Per word declined.
    const auto perWord = [words](std::uint64_t count) {
        return words > 0 ? static_cast<double>(count) / static_cast<double>(words) : 0.0;
    };
    state.counters["checked"] = perWord(after.checked - before.checked);
    state.counters["respelled"] = perWord(after.respelled - before.respelled);
    state.counters["kept"] = perWord(after.kept - before.kept);
    // Values the self-check printed as typed because the rules lost a word: 0 in a sound run.
    state.counters["printed_as_typed"] =
        static_cast<double>(CountOfValuesPrintedAsTyped() - asTypedBefore);
    declension::SetRussianWordList(previous);
    declension::SetRussianNounTable(previousNouns);
    declension::SetWordGrammar(previousGrammar);
}
BENCHMARK(BM_DeclineFieldValue)->Arg(0)->Arg(1)->Arg(2);

// A law's title of `range(0)` words, the dictionary and the table of nouns installed: its head
// declines and its long complement is printed as typed. The time per value grows with its
// length, no faster (the complexity reported is the fit).
void BM_DeclineLongValue(benchmark::State& state)
{
    auto list = ShippedWordList();
    auto nouns = ShippedNounTable();
    if (!list->Load() || !nouns->Load()) {
        state.SkipWithError(
            "no Russian spelling dictionary or table of nouns: build the data files");
        return;
    }
    const auto previous = declension::SetRussianWordList(list);
    const auto previousNouns = declension::SetRussianNounTable(nouns);
    wxString value = L"Постановление Правительства Российской Федерации";
    for (std::int64_t words = 4; words < state.range(0); words += 8)
        value += L" об утверждении правил предоставления субсидий из федерального бюджета";
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeclineFieldValue(value, ValueType::Phrase,
                                                   NumberWordGender::Masculine,
                                                   FieldCaseCode::Genitive, Animacy::Inanimate));
    }
    state.SetItemsProcessed(state.iterations() * (value.Freq(L' ') + 1));
    state.SetComplexityN(value.Freq(L' ') + 1);
    declension::SetRussianWordList(previous);
    declension::SetRussianNounTable(previousNouns);
}
BENCHMARK(BM_DeclineLongValue)->RangeMultiplier(8)->Range(8, 4096)->Complexity(benchmark::oN);

// The text of a table of nouns read and laid out in memory, as a table the user gives is.
void BM_ReadNounTableText(benchmark::State& state)
{
    std::size_t entries = 0;
    for (auto _ : state) {
        const auto nouns = declension::RussianNounTable::Open(
            wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.nouns"));
        entries = nouns->EntryCount();
    }
    if (entries == 0)
        state.SkipWithError("no table of nouns: build the data files");
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ReadNounTableText)->Unit(benchmark::kMillisecond);

void BM_DeclineNamePhrase(benchmark::State& state)
{
    std::int64_t words = 0;
    const wxString names[] = {L"Иван Иванович", L"Анна Ивановна", L"Петр Сергеевич"};
    for (auto _ : state) {
        for (const wxString& name : names) {
            for (const FieldCaseCode c : kCases) {
                benchmark::DoNotOptimize(DeclineNamePhrase(name, c));
                words += 2;
            }
        }
    }
    state.SetItemsProcessed(words);
}
BENCHMARK(BM_DeclineNamePhrase);

// Real values of a field, longer than the short phrases above: positions as staff lists write
// them, organisations' and bodies' names, full names with patronymics, each declined into the
// six cases with the program's word lists and lexicon (installed before timing starts). One item
// is one value declined into one case; `phrases` counts them too, `words` their words.
const std::vector<wxString>& RealPhrases()
{
    static const std::vector<wxString> phrases = {
        L"заместитель начальника отдела кадров и делопроизводства",
        L"главный специалист-эксперт отдела государственной регистрации",
        L"ведущий инженер по охране труда и промышленной безопасности",
        L"начальник управления информационных технологий",
        L"старший инспектор по особым поручениям",
        L"генеральный директор общества с ограниченной ответственностью",
        L"председатель комитета по управлению муниципальным имуществом",
        L"заведующий кафедрой гражданского права и процесса",
        L"руководитель группы сопровождения договоров",
        L"помощник судьи Арбитражного суда Московской области",
        L"исполняющий обязанности главы администрации района",
        L"первый заместитель министра финансов",
        L"инженер-технолог первой категории",
        L"оператор котельной установки",
        L"врач-терапевт участковый",
        L"водитель автомобиля",
        L"бухгалтер по расчету заработной платы",
        L"специалист по закупкам",
        L"юрисконсульт правового управления",
        L"менеджер по работе с ключевыми клиентами",
        L"Министерство экономического развития Российской Федерации",
        L"Федеральная налоговая служба",
        L"Управление Федеральной службы судебных приставов по Тульской области",
        L"Государственное бюджетное учреждение здравоохранения городская клиническая больница",
        L"Администрация муниципального образования город Новомосковск",
        L"акционерное общество Северная строительная компания",
        L"Центральный банк Российской Федерации",
        L"областное государственное казенное учреждение Центр занятости населения",
        L"Иванов Иван Иванович",
        L"Петрова Анна Сергеевна",
        L"Кузнецов Николай Александрович",
        L"Смирнова-Белова Ольга Викторовна",
        L"Алиев Ильхам Гейдар оглы",
        L"Ковалёв Пётр Семёнович",
        L"Соболева Людмила Павловна",
        L"Шевченко Тарас Григорьевич",
    };
    return phrases;
}

// The program's word lists and lexicon stay installed from the first run of the case on, as in
// the program: the answers each source keeps for a document's values are kept between runs too.
bool InstallRealSources()
{
    const auto list = ShippedWordList();
    const auto nouns = ShippedNounTable();
    if (!list->Load() || !nouns->Load())
        return false;
    declension::SetRussianWordList(list);
    declension::SetRussianNounTable(nouns);
    const auto grammar = ShippedGrammar();
    declension::SetWordGrammar(grammar);
    return grammar->Load();
}

void BM_DeclineRealPhrases(benchmark::State& state)
{
    static const bool installed = InstallRealSources();
    if (!installed) {
        state.SkipWithError("no word lists or lexicon: build the data files");
        return;
    }
    std::int64_t words = 0;
    std::vector<std::int64_t> wordCounts;
    for (const wxString& phrase : RealPhrases())
        wordCounts.push_back(static_cast<std::int64_t>(phrase.Freq(L' ')) + 1);
    // A value of three words whose last ends as a patronymic is a person's full name.
    std::vector<ValueType> types;
    for (const wxString& phrase : RealPhrases())
        types.push_back(phrase.EndsWith(L"вич") || phrase.EndsWith(L"вна") ||
                                phrase.EndsWith(L"оглы")
                            ? ValueType::PersonName
                            : ValueType::Phrase);
    for (auto _ : state) {
        for (std::size_t i = 0; i < RealPhrases().size(); ++i) {
            for (const FieldCaseCode c : kCases) {
                benchmark::DoNotOptimize(DeclineFieldValue(RealPhrases()[i], types[i],
                                                           NumberWordGender::Masculine, c,
                                                           Animacy::Inanimate));
                words += wordCounts[i];
            }
        }
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(RealPhrases().size() * std::size(kCases)));
    state.counters["words"] =
        benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DeclineRealPhrases);

// A thousand positions as users type them in contracts and orders, one a line.
const std::vector<wxString>& Positions()
{
    static const std::vector<wxString> positions = [] {
        std::vector<wxString> read;
        std::ifstream in(VAREK_BENCH_DATA_DIR "/ru_positions.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty())
                read.push_back(wxString::FromUTF8(line));
        }
        return read;
    }();
    return positions;
}

// A document whose interview holds one answer, the position, answered afresh for each value.
class PositionDocument : public varek::bench::AnsweredDocument {
public:
    PositionDocument() : position(Add(L"должность", wxString())) {}
    void Answer(const wxString& value) { VariableEdit(*position).SetValue(value); }

private:
    TemplateGroup* position;
};

// The cases a contract writes a position in ("в лице {GEN:должность}", "{DAT:должность}
// Петрову", "назначить {INS:должность}"...), one field each, parted by bars.
constexpr const wchar_t* kPositionFields =
    L"{GEN:должность}|{DAT:должность}|{ACC:должность}|{INS:должность}|{PREP:должность}";
constexpr std::size_t kFieldsPerPosition = 5;

// Every position answered in turn and its fields expanded into `outputs`.
[[gnu::noinline]] void ExpandPositions(PositionDocument& document, TemplateInterpreter& parser,
                                       std::vector<wxString>& outputs)
{
    outputs.clear();
    for (const wxString& position : Positions()) {
        document.Answer(position);
        outputs.push_back(parser.ExpandText(kPositionFields));
    }
}

// The pass that is measured, apart from the first, so that its instructions can be counted
// alone.
[[gnu::noinline]] void ExpandPositionsMeasured(PositionDocument& document,
                                               TemplateInterpreter& parser,
                                               std::vector<wxString>& outputs)
{
    ExpandPositions(document, parser, outputs);
}

// Whether every field of every position printed something and none printed the mark of a
// failing expression; `changed` counts the fields that differ from the typed value.
bool PositionFieldsSound(const std::vector<wxString>& outputs, std::size_t& changed)
{
    if (outputs.size() != Positions().size())
        return false;
    changed = 0;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i].find(L"<FONT COLOR=RED>") != wxString::npos)
            return false;
        std::size_t fields = 0;
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = outputs[i].find(L'|', start);
            const wxString field =
                outputs[i].substr(start, bar == wxString::npos ? wxString::npos : bar - start);
            if (field.empty())
                return false;
            if (field != Positions()[i])
                ++changed;
            ++fields;
            if (bar == wxString::npos)
                break;
            start = bar + 1;
        }
        if (fields != kFieldsPerPosition)
            return false;
    }
    return true;
}

// With the argument 0 the tagged lexicon is Apertium's alone, with 1 the program's image, where
// the open dictionary's words answer first. The word lists and lexicon are read
// and a first pass over the positions made before timing starts: the figure is a document's
// fields after the first. One item is one field.
void BM_DeclinePositionsThroughTemplate(benchmark::State& state)
{
    if (Positions().size() < 1000) {
        state.SkipWithError("no positions: bench/data/ru_positions.txt is missing");
        return;
    }
    ResetPeakResidentSize();
    const double rssBefore = ResidentMegabytes();
    const auto list = ShippedWordList();
    const auto nouns = ShippedNounTable();
    const auto grammar = state.range(0) == 1
                             ? ShippedGrammar()
                             : declension::WordGrammar::OpenImage(wxString::FromUTF8(
                                   VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.grammar.bin"));
    if (!list->Load() || !nouns->Load() || !grammar->Load()) {
        state.SkipWithError("no word lists or lexicon: build the data files");
        return;
    }
    const auto previousList = declension::SetRussianWordList(list);
    const auto previousNouns = declension::SetRussianNounTable(nouns);
    const auto previousGrammar = declension::SetWordGrammar(grammar);
    const std::uint64_t asTypedBefore = CountOfValuesPrintedAsTyped();

    PositionDocument document;
    std::vector<wxString> outputs;
    outputs.reserve(Positions().size());
    std::size_t changed = 0;
    bool sound = true;
    {
        TemplateInterpreter parser(&document);
        ExpandPositions(document, parser, outputs);
        sound = PositionFieldsSound(outputs, changed);
    }
    for (auto _ : state) {
        if (!sound)
            break;
        TemplateInterpreter parser(&document);
        ExpandPositionsMeasured(document, parser, outputs);
        state.PauseTiming();
        sound = PositionFieldsSound(outputs, changed);
        state.ResumeTiming();
    }
    declension::SetRussianWordList(previousList);
    declension::SetRussianNounTable(previousNouns);
    declension::SetWordGrammar(previousGrammar);
    if (!sound) {
        state.SkipWithError("a position's field printed nothing or a failing expression");
        return;
    }
    const auto fieldsPerPass = static_cast<std::int64_t>(Positions().size() * kFieldsPerPosition);
    state.SetItemsProcessed(state.iterations() * fieldsPerPass);
    state.counters["fields_per_pass"] = static_cast<double>(fieldsPerPass);
    // The share of fields printed otherwise than typed (a position's words declined).
    state.counters["changed"] = static_cast<double>(changed) / static_cast<double>(fieldsPerPass);
    // Values the self-check printed as typed because the rules lost a word.
    state.counters["printed_as_typed"] =
        static_cast<double>(CountOfValuesPrintedAsTyped() - asTypedBefore);
    // How far the resident size rose over the sources' opening and every pass.
    state.counters["peak_MB"] = ResidentMegabytes("VmHWM:") - rssBefore;
}
BENCHMARK(BM_DeclinePositionsThroughTemplate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

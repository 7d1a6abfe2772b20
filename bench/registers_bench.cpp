// Registers that grow for years: storing one more document into a register of 10 to 100 000
// records, the check of the file before a run's first store, and the register's page (the
// report of a period) over 1 000 to 100 000 records.
// Each benchmark times raw SQLite doing the same rows in the same run, turn about with the
// program's own work, and reports the ratio of the times ("x_raw") and of the CPU times the
// thread spent ("cpu_x_raw", with "cpu_ms" the program's CPU time per iteration): a ratio is
// steadier than a time on a busy machine, and a CPU time steadier than a wall time. The page's
// benchmark also reports the peak memory of a process that builds the page once ("peak_MB"),
// and how much of it the build itself took ("page_peak_MB").

#include <dlfcn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/sample_letters.h"
#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "core/work_folders.h"
#include "platform/database.h"
#include "registers/register_numbers.h"
#include "registers/register_source.h"
#include "registers/register_store.h"
#include "registers/register_table_reader.h"
#include "registers/registers_check.h"
#include "registers/registers_file.h"
#include "render/document_renderer.h"

using namespace varek;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBodyBytes = 8 * 1024;
constexpr const char* kTable = "Letters";

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The CPU time this thread has used, in seconds.
double ThreadCpu()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The wall and CPU time spent in what was timed, summed over the runs.
struct Spent {
    double wall = 0;
    double cpu = 0;

    // Runs `work` and adds its times; gives this run's wall seconds.
    template <class Work> double Add(Work&& work)
    {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpu();
        work();
        cpu += ThreadCpu() - cpuStart;
        const double seconds = Seconds(Clock::now() - start);
        wall += seconds;
        return seconds;
    }
};

// The counters of a benchmark that timed the program's work against raw SQLite's.
void SetRatios(benchmark::State& state, const Spent& own, const Spent& raw)
{
    state.counters["x_raw"] = raw.wall > 0 ? own.wall / raw.wall : 0;
    state.counters["cpu_x_raw"] = raw.cpu > 0 ? own.cpu / raw.cpu : 0;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = iterations > 0 ? own.cpu * 1000 / iterations : 0;
}

std::string Body()
{
    std::string body = "<P>";
    while (body.size() < kBodyBytes) {
        body += "Lorem ipsum dolor sit amet, consectetur adipiscing elit. ";
    }
    body.resize(kBodyBytes);
    return body;
}

// A registers folder of its own holding "archives.mdb" with one register of `records`
// documents, dated through 2026, each with an 8 KB page and three card fields.
class Registers {
public:
    explicit Registers(int records)
    {
        folder = std::filesystem::temp_directory_path() /
                 ("varek_bench_registers_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        g_WorkFolders.registers.current = wxString::FromUTF8(folder.string() + "/");
        path = RegistersFilePath();
        SqliteDatabase db;
        db.Open(path, SqliteDatabase::OpenMode::Create);
        CreateRegisterTable(db, kTable);
        const wxString body = wxString::FromUTF8(Body());
        AddRegisterRecords(db, kTable, records,
                           [&body](int i) { return bench::SampleLetter(i, body); });
        db.Close();
        // The file's check ran before the first write; a run's first store starts afresh.
        ForgetRegistersChecks();
    }
    ~Registers() { std::filesystem::remove_all(folder); }

    sqlite3* Open() const
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.utf8_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        return db;
    }

    // The statement that writes a whole record with three card fields, as the registers write
    // it.
    static sqlite3_stmt* Prepare(sqlite3* db)
    {
        static const std::string insert = RegisterRecordInsert(kTable, 3).utf8_string();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr);
        return stmt;
    }

    static void Bind(sqlite3_stmt* stmt, int number, double date)
    {
        static const std::string body = Body();
        const std::string text = std::to_string(number);
        sqlite3_bind_int(stmt, 1, number);
        sqlite3_bind_text(stmt, 2, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(stmt, 3, date);
        sqlite3_bind_text(stmt, 4, body.c_str(), static_cast<int>(body.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 5, "Letter of intent", -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 6, "Smith & Brown Ltd", -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 7, "signed", -1, SQLITE_STATIC);
    }

    // The floor of a store: one INSERT of the whole row, prepared, in its own transaction.
    void Insert(sqlite3* db, int number, double date) const
    {
        sqlite3_stmt* stmt = Prepare(db);
        Bind(stmt, number, date);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
    }

    std::filesystem::path folder;
    wxString path;
};

// A letter stored through the card's OK as the program stores it: its 8 KB page, three card
// fields, and a card that is accepted at once.
struct LetterStore {
    wxString body = wxString::FromUTF8(Body());
    RegisterEntry entry = [] {
        RegisterEntry letter;
        letter.date = OleDateTime(2026, 6, 1);
        letter.cardFields = {"Letter of intent", "Smith & Brown Ltd", "signed"};
        return letter;
    }();

    StoreResult Into(const wxString& path) const
    {
        return StoreInRegisterTable(
            path, kTable, entry,
            [](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
                return true;
            },
            body);
    }
};

void BM_StoreOneMore(benchmark::State& state)
{
    Registers registers(static_cast<int>(state.range(0)));
    const LetterStore letter;
    Spent stored;
    Spent raw;
    int number = 1000000;
    for (auto _ : state) {
        raw.Add([&] {
            sqlite3* db = registers.Open();
            registers.Insert(db, ++number, letter.entry.date.GetValue());
            sqlite3_close(db);
        });
        StoreResult result;
        const double seconds = stored.Add([&] { result = letter.Into(registers.path); });
        if (result.outcome != StoreOutcome::Stored) {
            state.SkipWithError("the document was not stored");
            break;
        }
        state.SetIterationTime(seconds);
    }
    SetRatios(state, stored, raw);
}
BENCHMARK(BM_StoreOneMore)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// The mark a write of the registers file carries, a first look at whether a journal left beside
// the file is the one of its own interrupted write: the same whole-record INSERT (1) without a
// mark, (2) with the mark set in the write's own transaction, as the program writes, (3) with the
// mark committed alone first and set again in the write's transaction, as the program once
// wrote, and (4) through the program's own connection to its registers file. Each on the file of
// 1000 records. The mark committed alone doubled the write's syncs of the disk (8 fdatasync a
// write against 4); BM_StoreSyncs counts them for a whole store.
void BM_WriteMark(benchmark::State& state)
{
    enum Way { Unmarked = 1, MarkInTheWrite, MarkCommittedFirst, ProgramsConnection };
    const auto way = static_cast<Way>(state.range(0));
    Registers registers(1000);
    const auto run = [](sqlite3* db, const char* sql) {
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    };
    const auto mark = [&](sqlite3* db) {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr);
        sqlite3_step(read);
        const int now = sqlite3_column_int(read, 0);
        sqlite3_finalize(read);
        run(db, ("PRAGMA application_id = " + std::to_string(now)).c_str());
        run(db, ("PRAGMA user_version = " + std::to_string(now + 1)).c_str());
    };
    sqlite3* db = registers.Open();
    SqliteDatabase program;
    OpenRegistersFileAt(program, registers.path, SqliteDatabase::OpenMode::ReadWrite);
    const wxString insert = RegisterRecordInsert(kTable, 3);
    const wxString body = wxString::FromUTF8(Body());
    const double date = OleDateTime(2026, 6, 1).GetValue();
    Spent spent;
    int number = 1000000;
    for (auto _ : state) {
        ++number;
        state.SetIterationTime(spent.Add([&] {
            if (way == ProgramsConnection) {
                program.Execute(insert, {number, wxString::Format("%d", number), date, body,
                                         "Letter of intent", "Smith & Brown Ltd", "signed"});
                return;
            }
            if (way == MarkCommittedFirst) {
                run(db, "BEGIN IMMEDIATE");
                mark(db);
                run(db, "COMMIT");
            }
            run(db, "BEGIN IMMEDIATE");
            if (way != Unmarked) {
                mark(db);
            }
            registers.Insert(db, number, date);
            run(db, "COMMIT");
        }));
    }
    sqlite3_close(db);
    state.counters["cpu_ms"] = spent.cpu * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WriteMark)
    ->DenseRange(1, 4)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The check of a registers file before the run's first store into it: the engine's quick check
// of every page, once a run. Its time grows with the file (some 8 KB a record here); the
// check gives up at kFileCheckPatience, which these sizes show how far off it is.
void BM_FirstStoreCheck(benchmark::State& state)
{
    Registers registers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SqliteDatabase db;
        db.Open(registers.path, SqliteDatabase::OpenMode::ReadOnly);
        const auto start = Clock::now();
        const FileCheck check = CheckRegistersFile(db, std::chrono::hours(1));
        state.SetIterationTime(Seconds(Clock::now() - start));
        if (check.outcome != FileCheck::Outcome::Sound) {
            state.SkipWithError("the file was not found sound");
            break;
        }
    }
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(registers.path.utf8_string())) / 1e6;
}
BENCHMARK(BM_FirstStoreCheck)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A run's first store against a later one, storing as the card does, at 20 000 and 100 000
// records. As in the program, the file was read before the first store (the register's
// document asked for its next number, ReadLastNumber), which starts the check of the file
// where no one waits for it; the user's time on the document and the card is not timed, and
// the check is done within it. "first_x_later" is the first store's CPU time over a later
// one's; "check_at_store_ms" the CPU time of a first store that nothing read before, which
// makes the check at the store itself as every first store did before.
void BM_FirstStoreOfARun(benchmark::State& state)
{
    Registers registers(static_cast<int>(state.range(0)));
    const LetterStore letter;
    const auto store = [&] {
        if (letter.Into(registers.path).outcome != StoreOutcome::Stored) {
            state.SkipWithError("the document was not stored");
        }
    };
    Spent first;
    Spent later;
    Spent unprepared;
    for (auto _ : state) {
        ForgetRegistersChecks();
        benchmark::DoNotOptimize(ReadLastNumber(registers.path, kTable));
        AwaitRegistersChecks(); // the user's time on the document and its card
        state.SetIterationTime(first.Add(store));
        later.Add(store);
        ForgetRegistersChecks();
        unprepared.Add(store);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["first_cpu_ms"] = first.cpu * 1000 / iterations;
    state.counters["later_cpu_ms"] = later.cpu * 1000 / iterations;
    state.counters["first_x_later"] = later.cpu > 0 ? first.cpu / later.cpu : 0;
    state.counters["check_at_store_ms"] = unprepared.cpu * 1000 / iterations;
}
BENCHMARK(BM_FirstStoreOfARun)
    ->Arg(20000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The register template the page is built from: the year 2026, its shown columns as a new
// register template has them.
void MakeRegisterTemplate(TemplateDocument& doc)
{
    doc.body.SetDefaults(2, 2026);
    doc.templateType = PageSetupView(doc.body.pageSetup).Type();
    doc.documentDate = OleDateTime(2026, 3, 5);
    doc.SetTitle(kTable);
}

// The floor of a page: the shown columns of the period's records, read to the end in the
// page's order, by the statement of the page's own source run on the engine alone.
size_t RawQuery(const Registers& registers, const RegisterTableSource& source)
{
    sqlite3* db = registers.Open();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, source.RowsQuery().utf8_str(), -1, &stmt, nullptr);
    for (size_t i = 0; i < source.Period().size(); ++i) {
        sqlite3_bind_double(stmt, static_cast<int>(i + 1), source.Period()[i].AsDouble());
    }
    size_t bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        bytes += static_cast<size_t>(sqlite3_column_int64(stmt, 0));
        for (int i = 1; i < 6; ++i) {
            sqlite3_column_text(stmt, i);
            bytes += static_cast<size_t>(sqlite3_column_bytes(stmt, i));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return bytes;
}

// The resident size of this process in kilobytes: now ("VmRSS") or its peak since it was last
// set back ("VmHWM").
long OwnKilobytes(const char* field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long kilobytes = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kilobytes = std::strtol(line + length + 1, nullptr, 10);
        }
    }
    std::fclose(status);
    return kilobytes;
}

// The peak resident size, in megabytes, of a process that builds the page once ("peak_MB",
// from what the process held when it started), and how far the build took it above that
// ("page_peak_MB"): what the page itself costs at its peak.
struct PagePeak {
    double whole = -1;
    double page = -1;
};

PagePeak PeakMegabytesOfOnePage(TemplateDocument& doc)
{
    // No check of the file may hold the engine's locks as the process forks.
    AwaitRegistersChecks();
    int pipes[2];
    if (::pipe(pipes) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipes[0]);
        // The peak counts from here: what the process holds before the build is not the
        // build's.
        if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", refs);
            std::fclose(refs);
        }
        const long before = OwnKilobytes("VmRSS");
        DocumentRenderer renderer(doc);
        const size_t length = renderer.RenderDocumentHtml().length();
        const long rise = OwnKilobytes("VmHWM") - before;
        const bool written = ::write(pipes[1], &rise, sizeof rise) == sizeof rise;
        ::_exit(length > 0 && written ? 0 : 1);
    }
    ::close(pipes[1]);
    long rise = -1;
    const bool read = child > 0 && ::read(pipes[0], &rise, sizeof rise) == sizeof rise;
    ::close(pipes[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || status != 0 || !read) {
        return {};
    }
    return {static_cast<double>(usage.ru_maxrss) / 1024.0, static_cast<double>(rise) / 1024.0};
}

void BM_RegisterPage(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    Registers registers(records);
    TemplateDocument doc;
    MakeRegisterTemplate(doc);
    const RegisterPeriod period = PageSetupView(doc.body.pageSetup).Period();
    // The page's columns: the number, the date and the three card fields.
    RegisterTableSource source;
    if (source.Open(registers.path, kTable, doc.templateType, {0, 1, 2, 3, 4}, period.first,
                    period.last) != RegisterTableSource::Status::Ready) {
        state.SkipWithError("the register's rows cannot be read");
        return;
    }
    AwaitRegistersChecks();
    Spent page;
    Spent raw;
    size_t length = 0;
    for (auto _ : state) {
        raw.Add([&] { benchmark::DoNotOptimize(RawQuery(registers, source)); });
        state.SetIterationTime(page.Add([&] {
            DocumentRenderer renderer(doc);
            length = renderer.RenderDocumentHtml().length();
        }));
    }
    SetRatios(state, page, raw);
    state.counters["html_chars"] = static_cast<double>(length);
    const PagePeak peak = PeakMegabytesOfOnePage(doc);
    state.counters["peak_MB"] = peak.whole;
    state.counters["page_peak_MB"] = peak.page;
}
BENCHMARK(BM_RegisterPage)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The disk syncs this process asks for, counted where the engine asks the system for them.
std::atomic<long> g_diskSyncs{0};

} // namespace

extern "C" int fdatasync(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fdatasync"));
    ++g_diskSyncs;
    return real(fd);
}

extern "C" int fsync(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    ++g_diskSyncs;
    return real(fd);
}

namespace {

// One store through the card's OK into a register of 0, 1 000 and 20 000 records (8 KB pages),
// as the program stores: its disk syncs ("syncs") and its wall time. Built from this file at the
// commit before the write marks and at this one, the two runs side by side show what the marks
// cost a store. Every store must go in, or the run stops with an error.
void BM_StoreSyncs(benchmark::State& state)
{
    Registers registers(static_cast<int>(state.range(0)));
    const LetterStore letter;
    // The run's first store checks the file; that is not what a store costs.
    if (letter.Into(registers.path).outcome != StoreOutcome::Stored) {
        state.SkipWithError("the document was not stored");
        return;
    }
    long syncs = 0;
    for (auto _ : state) {
        const long before = g_diskSyncs.load();
        const auto start = Clock::now();
        const StoreResult result = letter.Into(registers.path);
        state.SetIterationTime(Seconds(Clock::now() - start));
        syncs += g_diskSyncs.load() - before;
        if (result.outcome != StoreOutcome::Stored) {
            state.SkipWithError("the document was not stored");
            break;
        }
    }
    state.counters["syncs"] = static_cast<double>(syncs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StoreSyncs)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

} // namespace

// The editing view over a template of about 100 pages, in a real web view (run under a
// display): the whole page load (render, hand-over, layout until the engine reports it
// loaded) in Home and in Edit mode, and the in-place refresh of the body after a change. Also
// the page of a register template over a register of 21 to 20 000 documents.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "bench/support/contract_template.h"
#include "bench/support/sample_letters.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "core/template_text_view.h"
#include "core/work_folders.h"
#include "editor/page_script.h"
#include "editor/ui/editing_view.h"
#include "platform/database.h"
#include "registers/register_table_reader.h"
#include "registers/registers_file.h"
#include "tests/support/event_pump.h"

using namespace varek;
using varek::testing::PumpUntil;

namespace {

void BuildTemplate(TemplateDocument& doc, int pages)
{
    bench::BuildContractTemplate(doc, pages, [](TemplateItem& item, int) {
        ParagraphEdit(item).SetAlignmentValue(3);
        ParagraphEdit(item).SetText(wxString::FromUTF8(
            "Покупатель {ФИО покупателя} обязуется оплатить товар в срок, указанный в "
            "пункте настоящего договора, и принять товар по акту приёма-передачи."));
    });
    TemplateItem& buyer = doc.body.interview.GetAt(0)->GetAt(0)->format;
    ParagraphEdit(buyer).SetName(wxString::FromUTF8("ФИО покупателя"));
    ParagraphEdit(buyer).SetText(wxString::FromUTF8("Иванов Иван Иванович"));
}

// A window with the view of a template (by default one of 100 pages), its first page loaded.
struct Window {
    explicit Window(const std::function<void(TemplateDocument&)>& build =
                        [](TemplateDocument& doc) { BuildTemplate(doc, 100); })
    {
        build(doc);
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 800));
        view = new EditingView(frame, doc);
        frame->Show();
        view->OnInitialUpdate();
        PumpUntil([&] { return view->GetLoadCount() > 0; }, 60);
    }
    ~Window()
    {
        doc.SetView(nullptr);
        frame->Destroy();
        PumpUntil([] { return true; });
    }

    void Load(ViewMode mode)
    {
        doc.viewMode = mode;
        view->viewMode = mode;
        const int loads = view->GetLoadCount();
        view->LoadEditor(mode);
        PumpUntil([&] { return view->GetLoadCount() > loads; }, 60);
    }

    TemplateDocument doc;
    wxFrame* frame = nullptr;
    EditingView* view = nullptr;
};

void BM_PageLoadHome(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        window.Load(ViewMode::Home);
    }
    state.counters["body_chars"] = static_cast<double>(window.view->GetEditorBodyHtml().length());
}
BENCHMARK(BM_PageLoadHome)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_PageLoadEdit(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        TemplateTextEdit(window.doc.body.templateText)
            .SetEditedPage(wxString()); // the finished document is rebuilt
        window.Load(ViewMode::Edit);
    }
}
BENCHMARK(BM_PageLoadEdit)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_RefreshEditorContent(benchmark::State& state)
{
    Window window;
    window.Load(ViewMode::Home);
    for (auto _ : state) {
        window.view->RefreshEditorContent(PageKind::Design);
    }
}
BENCHMARK(BM_RefreshEditorContent)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// A register template over the register "Letters", for the year 2026.
void MakeRegisterTemplate(TemplateDocument& doc)
{
    doc.body.SetDefaults(2, 2026);
    doc.templateType = PageSetupView(doc.body.pageSetup).Type();
    doc.documentDate = OleDateTime(2026, 3, 5);
    doc.SetTitle("Letters");
}

// A registers folder of its own with the register "Letters" of `records` documents dated
// through 2026, each with a page of 8 KB and three card fields.
class RegisterFolder {
public:
    explicit RegisterFolder(int records)
    {
        folder = std::filesystem::temp_directory_path() /
                 ("varek_bench_register_page_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        saved = g_WorkFolders.registers.current;
        g_WorkFolders.registers.current = wxString::FromUTF8(folder.string() + "/");
        SqliteDatabase db;
        db.Open(RegistersFilePath(), SqliteDatabase::OpenMode::Create);
        CreateRegisterTable(db, "Letters");
        const wxString body(' ', 8 * 1024);
        AddRegisterRecords(db, "Letters", records,
                           [&body](int i) { return bench::SampleLetter(i, body); });
    }
    ~RegisterFolder()
    {
        g_WorkFolders.registers.current = saved;
        std::filesystem::remove_all(folder);
    }

private:
    std::filesystem::path folder;
    wxString saved;
};

// Waits until the register page holds the rows near what it shows (it asks for the others as
// it scrolls to them).
void WaitForAllRows(EditingView& view)
{
    PumpUntil(
        [&] {
            wxString pending;
            return view.RunScript(ScriptCall("rowsPending"), &pending) && pending == "no";
        },
        600);
}

// A register's window opened, as the user opens a register: from the command to the engine's
// loaded signal, when the page shows its first rows; "all_rows_ms" is the time from that signal
// until the page has all the others. Each window is closed before the next opens, and the
// engine is given a moment to take the closed page down.
void BM_RegisterPageLoad(benchmark::State& state)
{
    RegisterFolder registers(static_cast<int>(state.range(0)));
    // Another window stays open, as in the program: the pages share its web process, whose
    // start is not timed.
    Window other([](TemplateDocument& doc) { BuildTemplate(doc, 1); });
    double allRowsMs = 0;
    double bodyChars = 0;
    for (auto _ : state) {
        auto window = std::make_unique<Window>(MakeRegisterTemplate);
        state.PauseTiming();
        const auto loaded = std::chrono::steady_clock::now();
        WaitForAllRows(*window->view);
        allRowsMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loaded)
                .count();
        bodyChars = static_cast<double>(window->view->GetEditorBodyHtml().length());
        window.reset();
        PumpUntil([] { return false; }, 2);
        state.ResumeTiming();
    }
    state.counters["all_rows_ms"] = allRowsMs / static_cast<double>(state.iterations());
    state.counters["body_chars"] = bodyChars;
}
BENCHMARK(BM_RegisterPageLoad)
    ->Arg(21)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// As BM_RegisterPageLoad, but each window is closed as soon as its first rows show, without
// waiting for the rest: the first rows alone, in seconds even at 100 000 documents, where
// waiting for every row takes minutes. The engine never holds a whole register's page here,
// so the page the previous window left takes nothing from the next one's load.
void BM_RegisterPageFirstRows(benchmark::State& state)
{
    RegisterFolder registers(static_cast<int>(state.range(0)));
    Window other([](TemplateDocument& doc) { BuildTemplate(doc, 1); });
    for (auto _ : state) {
        auto window = std::make_unique<Window>(MakeRegisterTemplate);
        state.PauseTiming();
        window.reset();
        PumpUntil([] { return false; }, 2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterPageFirstRows)
    ->Arg(21)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// The window settled as it is a moment after its page showed: its spare web view holds an
// empty page for the next one (a register's window keeps one ready).
void WaitForSpareView(EditingView& view)
{
    PumpUntil([&] { return view.IsSpareViewReady(); }, 20);
}

// The register's page loaded again in the window that shows it with all its rows, as a
// refresh or a change of period does: from the command to the engine's loaded signal, when
// the page shows its first rows; "all_rows_ms" as above.
void BM_RegisterPageReload(benchmark::State& state)
{
    RegisterFolder registers(static_cast<int>(state.range(0)));
    Window window(MakeRegisterTemplate);
    WaitForAllRows(*window.view);
    WaitForSpareView(*window.view);
    double allRowsMs = 0;
    for (auto _ : state) {
        window.Load(ViewMode::Home);
        state.PauseTiming();
        const auto loaded = std::chrono::steady_clock::now();
        WaitForAllRows(*window.view);
        allRowsMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loaded)
                .count();
        WaitForSpareView(*window.view);
        state.ResumeTiming();
    }
    state.counters["all_rows_ms"] = allRowsMs / static_cast<double>(state.iterations());
    state.counters["body_chars"] = static_cast<double>(window.view->GetEditorBodyHtml().length());
}
BENCHMARK(BM_RegisterPageReload)
    ->Arg(21)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The proportional set size of this process and of every process it started (the web
// engine's), in megabytes; without this process's own with `ownToo` false.
double ProcessTreePssMegabytes(bool ownToo = true)
{
    std::vector<pid_t> pids{::getpid()};
    for (size_t i = 0; i < pids.size(); ++i) {
        std::ifstream children("/proc/" + std::to_string(pids[i]) + "/task/" +
                               std::to_string(pids[i]) + "/children");
        pid_t child = 0;
        while (children >> child) {
            pids.push_back(child);
        }
    }
    double kilobytes = 0;
    for (pid_t pid : pids) {
        if (!ownToo && pid == ::getpid()) {
            continue;
        }
        std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
        std::string line;
        while (std::getline(rollup, line)) {
            if (line.rfind("Pss:", 0) == 0) {
                kilobytes += std::stod(line.substr(4));
            }
        }
    }
    return kilobytes / 1024.0;
}

// This process's resident size ("VmRSS") or its peak ("VmHWM") since the peak was last set
// back (SetBackPeak), in megabytes.
double OwnMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

void SetBackPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A tab of a 20 000-document register opened (every row shown) and closed, four times: the
// memory of the program and its web process with the tab open, the first time ("open1_MB")
// and after three rounds of closing and opening again ("open4_MB", "growth" their ratio), and
// with the last tab closed ("closed_MB"). Also, in the first round, how far the program's own
// resident size rose above where it stood before the tab opened while the page took its rows
// ("program_peak_MB"), and what the web processes hold for each row of the open page
// ("web_KB_per_row": their PSS with the tab open less that after it closed, per row).
void BM_RegisterTabRounds(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    RegisterFolder registers(records);
    std::vector<double> open;
    double closed = 0;
    double programPeak = 0;
    double webOpen = 0;
    double webClosed = 0;
    for (auto _ : state) {
        open.clear();
        for (int round = 0; round < 4; ++round) {
            {
                const double before = OwnMegabytes("VmRSS");
                SetBackPeak();
                Window window(MakeRegisterTemplate);
                WaitForAllRows(*window.view);
                if (round == 0) {
                    programPeak = OwnMegabytes("VmHWM") - before;
                    webOpen = ProcessTreePssMegabytes(false);
                }
                open.push_back(ProcessTreePssMegabytes());
            }
            // The engine gives a closed page's memory back a moment later: three seconds of
            // its events, as a user would wait before the next open.
            PumpUntil([] { return false; }, 3);
            if (round == 0) {
                webClosed = ProcessTreePssMegabytes(false);
            }
        }
        closed = ProcessTreePssMegabytes();
    }
    state.counters["open1_MB"] = open.front();
    state.counters["open4_MB"] = open.back();
    state.counters["growth"] = open.back() / open.front();
    state.counters["closed_MB"] = closed;
    state.counters["program_peak_MB"] = programPeak;
    state.counters["web_KB_per_row"] = (webOpen - webClosed) * 1024.0 / records;
}
BENCHMARK(BM_RegisterTabRounds)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

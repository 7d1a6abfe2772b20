// The editing view over a template of about 100 pages, in a real web view (run under a
// display): the whole page load (render, hand-over, layout until the engine reports it
// loaded) in Home and in Edit mode, and the in-place refresh of the body after a change.
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "bench/support/contract_template.h"
#include "core/varek_doc.h"
#include "editor/ui/varek_view.h"
#include "tests/support/event_pump.h"

using namespace varek;
using varek::testing::PumpUntil;

namespace {

void BuildTemplate(CVarekDoc& doc, int pages)
{
    bench::BuildContractTemplate(doc, pages, [](CPun& item, int) {
        item.alignment = 3;
        item.text = wxString::FromUTF8(
            "Покупатель {ФИО покупателя} обязуется оплатить товар в срок, указанный в "
            "пункте настоящего договора, и принять товар по акту приёма-передачи.");
    });
    CPun& buyer = doc.body.interview.GetAt(0)->GetAt(0)->format;
    buyer.caption = wxString::FromUTF8("ФИО покупателя");
    buyer.text = wxString::FromUTF8("Иванов Иван Иванович");
}

// A window with the view of a 100-page template, its first page loaded.
struct Window {
    Window()
    {
        BuildTemplate(doc, 100);
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 800));
        view = new CVarekView(frame, doc);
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

    void Load(int mode)
    {
        doc.viewMode = mode;
        view->viewMode = mode;
        const int loads = view->GetLoadCount();
        view->LoadEditor(mode);
        PumpUntil([&] { return view->GetLoadCount() > loads; }, 60);
    }

    CVarekDoc doc;
    wxFrame* frame = nullptr;
    CVarekView* view = nullptr;
};

void BM_PageLoadHome(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        window.Load(0);
    }
    state.counters["body_chars"] = static_cast<double>(window.view->GetEditorBodyHtml().length());
}
BENCHMARK(BM_PageLoadHome)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_PageLoadEdit(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        window.doc.body.templateText.format.body.clear(); // the finished document is rebuilt
        window.Load(2);
    }
}
BENCHMARK(BM_PageLoadEdit)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_RefreshEditorContent(benchmark::State& state)
{
    Window window;
    window.Load(0);
    for (auto _ : state) {
        window.view->RefreshEditorContent(0);
    }
}
BENCHMARK(BM_RefreshEditorContent)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

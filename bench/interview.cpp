// Opening and laying out interview pages: a page of 50 variables (text, options with show
// conditions and hide conditions naming one value), and the relayout after that value changes.

#include <benchmark/benchmark.h>

#include "core/template_model.h"
#include "interview/interview_dialog.h"

namespace {

varek::CShell PageOf(int items)
{
    varek::CShell shell;
    varek::CRaz* page = shell.parts.AddNew();
    page->format.caption = "Page";
    page->format.width = 500;
    page->format.leftMargin = 150;
    for (int i = 0; i < items; ++i) {
        varek::CPar* v = page->groups.AddNew();
        v->format.caption = wxString::Format("Var%d", i);
        v->format.fontFace = wxString::Format("Prompt %d", i);
        v->format.code = static_cast<std::int16_t>(i % 5 == 4 ? 6 : 0);
        v->format.text5 = i % 2 == 0 ? wxString("Sum > 10") : wxString();
        if (v->format.code == 6) {
            for (const char* t : {"A", "B", "C"}) {
                varek::CPun* o = v->items.AddNew();
                o->text = t;
                o->text5 = "Sum < 100";
            }
        }
    }
    page->groups.GetAt(0)->format.caption = "Sum";
    return shell;
}

void BM_OpenPage(benchmark::State& state)
{
    const varek::CShell shell = PageOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        varek::InterviewDialog dlg(nullptr, {}, shell, 0, nullptr);
        dlg.BuildTemplate();
        dlg.OnInitDialog();
        benchmark::DoNotOptimize(dlg.height);
    }
}
BENCHMARK(BM_OpenPage)->Arg(10)->Arg(50);

void BM_ChangeAndRelayout(benchmark::State& state)
{
    const varek::CShell shell = PageOf(static_cast<int>(state.range(0)));
    varek::InterviewDialog dlg(nullptr, {}, shell, 0, nullptr);
    dlg.BuildTemplate();
    dlg.OnInitDialog();
    int n = 0;
    for (auto _ : state) {
        dlg.SetItemValue(0, ++n % 2 == 0 ? "20" : "5");
        benchmark::DoNotOptimize(dlg.height);
    }
}
BENCHMARK(BM_ChangeAndRelayout)->Arg(10)->Arg(50);

} // namespace

// Opening and laying out interview pages: a page of 50 variables (text, options with show
// conditions and hide conditions naming one value), and the relayout after that value changes.
// Then an interview of 100 to 10 000 variables on pages of 50: one keystroke into a variable
// that others' conditions name, and filling in every variable, per variable (flat when a
// change costs only what depends on it).

#include <memory>

#include <benchmark/benchmark.h>

#include "core/interview_view.h"
#include "core/template_model.h"
#include "interview/interview_dialog.h"

namespace {

varek::TemplateTree PageOf(int items)
{
    varek::TemplateTree tree;
    varek::TemplatePart* page = tree.parts.AddNew();
    varek::InterviewPageEdit(*page).SetName("Page");
    varek::InterviewPageEdit(*page).SetWidth(500);
    varek::InterviewPageEdit(*page).SetLabelWidth(150);
    for (int i = 0; i < items; ++i) {
        varek::TemplateGroup* v = page->groups.AddNew();
        varek::VariableEdit(*v).SetName(wxString::Format("Var%d", i));
        varek::VariableEdit(*v).SetPrompt(wxString::Format("Prompt %d", i));
        varek::VariableEdit(*v).SetKind(i % 5 == 4 ? varek::VariableKind::CheckBoxes
                                                   : varek::VariableKind::Text);
        varek::VariableEdit(*v).SetHideCondition(i % 2 == 0 ? wxString("Sum > 10") : wxString());
        if (varek::VariableView(*v).Kind() == varek::VariableKind::CheckBoxes) {
            for (const char* t : {"A", "B", "C"}) {
                varek::TemplateItem* o = v->items.AddNew();
                varek::OptionEdit(*o).SetText(t);
                varek::OptionEdit(*o).SetCondition("Sum < 100");
            }
        }
    }
    varek::VariableEdit(*page->groups.GetAt(0)).SetName("Sum");
    return tree;
}

void BM_OpenPage(benchmark::State& state)
{
    const varek::TemplateTree tree = PageOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        varek::InterviewDialog dlg(nullptr, {}, tree, varek::PageIndex{}, {});
        dlg.BuildTemplate();
        dlg.OnInitDialog();
        benchmark::DoNotOptimize(dlg.Geometry().height);
    }
}
BENCHMARK(BM_OpenPage)->Arg(10)->Arg(50);

void BM_ChangeAndRelayout(benchmark::State& state)
{
    const varek::TemplateTree tree = PageOf(static_cast<int>(state.range(0)));
    varek::InterviewDialog dlg(nullptr, {}, tree, varek::PageIndex{}, {});
    dlg.BuildTemplate();
    dlg.OnInitDialog();
    int n = 0;
    for (auto _ : state) {
        dlg.SetItemValue(varek::ItemIndex{0}, ++n % 2 == 0 ? "20" : "5");
        benchmark::DoNotOptimize(dlg.Geometry().height);
    }
}
BENCHMARK(BM_ChangeAndRelayout)->Arg(10)->Arg(50);

// `count` variables named Var0001, Var0002, ... on pages of 50. Each variable after the first
// is hidden when the one before it reads "hide"; every fifth has three options shown while the
// variable two before it is not "none".
varek::TemplateTree LargeInterview(int count)
{
    varek::TemplateTree tree;
    varek::TemplatePart* page = nullptr;
    const auto name = [](int i) { return wxString::Format("Var%04d", i + 1); };
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) {
            page = tree.parts.AddNew();
            varek::InterviewPageEdit(*page).SetName(wxString::Format("Page %d", i / 50 + 1));
            varek::InterviewPageEdit(*page).SetWidth(500);
            varek::InterviewPageEdit(*page).SetLabelWidth(150);
        }
        varek::TemplateGroup* v = page->groups.AddNew();
        varek::VariableEdit(*v).SetName(name(i));
        varek::VariableEdit(*v).SetPrompt("Prompt " + name(i));
        varek::VariableEdit(*v).SetKind(i % 5 == 4 ? varek::VariableKind::CheckBoxes
                                                   : varek::VariableKind::Text);
        if (i > 0) {
            varek::VariableEdit(*v).SetHideCondition(name(i - 1) + " = \"hide\"");
        }
        if (varek::VariableView(*v).Kind() == varek::VariableKind::CheckBoxes) {
            for (const char* t : {"A", "B", "C"}) {
                varek::TemplateItem* o = v->items.AddNew();
                varek::OptionEdit(*o).SetText(t);
                varek::OptionEdit(*o).SetCondition(name(i - 2) + " <> \"none\"");
            }
        }
    }
    return tree;
}

void BM_Keystroke(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const varek::TemplateTree tree = LargeInterview(count);
    // A page in the middle.
    varek::InterviewDialog dlg(nullptr, {}, tree, varek::PageIndex{count / 50 / 2}, {});
    dlg.BuildTemplate();
    dlg.OnInitDialog();
    wxString text = "K";
    for (auto _ : state) {
        // Typing and erasing one letter in turn: the value grows and shrinks, no flag changes.
        text = text.length() < 8 ? text + "x" : wxString("K");
        dlg.SetItemValue(varek::ItemIndex{10}, text);
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_Keystroke)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

// An interview whose page the benchmark turns, as the user's Next would.
struct PagedInterview : varek::InterviewDialog {
    using DialogEngine::pageIndex;
    using InterviewDialog::InterviewDialog;
};

void BM_FillInterview(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const varek::TemplateTree tree = LargeInterview(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto dlg = std::make_unique<PagedInterview>(nullptr, wxString(), tree, varek::PageIndex{},
                                                    varek::WindowPlacement());
        state.ResumeTiming();
        for (int p = 0; p * 50 < count; ++p) {
            dlg->pageIndex = varek::PageIndex{p};
            for (int i = 0; i < 50 && p * 50 + i < count; ++i) {
                dlg->SetItemValue(varek::ItemIndex{i}, "answer");
            }
        }
        state.PauseTiming();
        dlg.reset();
        state.ResumeTiming();
    }
    state.counters["per_variable"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(count);
}
BENCHMARK(BM_FillInterview)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

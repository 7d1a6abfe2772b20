// The structure editor's two costs that grow with the template: colouring an item text (100 KB
// of commands and plain text, which must take time in step with its length) and building the
// tree of a template text with 10 000 items.
#include <benchmark/benchmark.h>

#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "editor/structure_model.h"
#include "editor/syntax_colourer.h"

using namespace varek;

namespace {

wxString MakeItemText(size_t characters)
{
    const wxString piece = wxString::FromUTF8(
        "Покупатель {Buyer Name:ASWORDS} платит {IF Sum > 100 THEN \"сумму\" ELSE \"иное\"} "
        "{B:}в срок{/} {! note {x} } цена {Price 100}.\r\n");
    wxString text;
    while (text.length() < characters) {
        text += piece;
    }
    return text.Left(characters);
}

void ColourItemText(benchmark::State& state)
{
    const wxString text = MakeItemText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ColourTemplateText(text));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ColourItemText)->RangeMultiplier(2)->Range(12500, 100000)->Complexity(benchmark::oN);

void BuildStructureTree(benchmark::State& state)
{
    TemplateTree text;
    TemplatePart* main = text.parts.AddNew();
    ParagraphEdit(main->format).SetPartKindValue(1);
    const int items = static_cast<int>(state.range(0));
    for (int g = 0; g < items / 10; ++g) {
        TemplateGroup* group = main->groups.AddNew();
        ParagraphEdit(group->format).SetName(wxString::Format("Group %d", g));
        for (int i = 0; i < 10; ++i) {
            ParagraphEdit(*group->items.AddNew()).SetName(wxString::Format("Item %d", i));
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildStructure(text, TemplateType::Document));
    }
}
BENCHMARK(BuildStructureTree)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

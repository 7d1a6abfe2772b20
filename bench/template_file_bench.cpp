// Loading and storing a large template: 10 000 items in 100 groups of 100.
#include <benchmark/benchmark.h>

#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "platform/archive.h"

using namespace varek;

namespace {

void BuildLargeBody(TemplateContent& body)
{
    body.SetDefaults(3, 2026);
    TemplatePart* main = body.templateText.GetAt(body.GetMainSectionIndex());
    main->groups.RemoveAll();
    for (int g = 0; g < 100; ++g) {
        TemplateGroup* group = main->groups.AddNew();
        ParagraphEdit(group->format).SetName(wxString::Format("Group %d", g));
        for (int i = 0; i < 100; ++i) {
            TemplateItem* item = group->items.AddNew();
            ParagraphEdit(*item).SetName(wxString::Format(wxString::FromUTF8("Пункт %d"), i));
            ParagraphEdit(*item).SetText(wxString::FromUTF8(
                "<P>Покупатель {ФИО покупателя} обязуется оплатить {сумма:ПРОПИСЬЮ} "
                "в срок до {дата оплаты}.</P>"));
            ParagraphEdit(*item).SetFontFace("Times New Roman");
            ParagraphEdit(*item).SetFontSize(11);
            ParagraphEdit(*item).SetWidth(640);
        }
    }
}

std::string StoreBody(TemplateContent& body)
{
    CArchive ar;
    body.Serialize(ar);
    return ar.TakeBytes();
}

void BM_StoreTemplate(benchmark::State& state)
{
    TemplateContent body;
    BuildLargeBody(body);
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = StoreBody(body).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StoreTemplate)->Unit(benchmark::kMillisecond);

void BM_LoadTemplate(benchmark::State& state)
{
    TemplateContent source;
    BuildLargeBody(source);
    const std::string bytes = StoreBody(source);
    for (auto _ : state) {
        TemplateContent body;
        CArchive ar(bytes);
        body.Serialize(ar);
        benchmark::DoNotOptimize(body.templateText.GetCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadTemplate)->Unit(benchmark::kMillisecond);

} // namespace

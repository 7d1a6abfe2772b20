// Spell checking a template of about 100 pages in Russian and English, in words per second: the
// words cut from the page's HTML, each word looked up in both dictionaries, and the whole walk
// of the spell-check dialog's session from the first word to the completion.
#include <benchmark/benchmark.h>

#include <wx/filename.h>

#include "bench/support/contract_template.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "render/document_renderer.h"
#include "spelling/spell_check_session.h"
#include "spelling/spell_engine.h"
#include "spelling/word_tokenizer.h"

using namespace varek;

namespace {

constexpr int kPages = 100;

// The document page of a contract of kPages pages, as the editing view shows it.
const wxString& ContractPage()
{
    static const wxString html = [] {
        TemplateDocument doc;
        bench::BuildContractTemplate(doc, kPages, [](TemplateItem& item, int i) {
            ParagraphEdit(item).SetText(wxString::FromUTF8(
                i % 2 == 0 ? "Покупатель обязуется оплатить товар в срок, указанный в пункте "
                             "настоящего договора, и принять товар по акту приёма-передачи "
                             "в течение десяти рабочих дней со дня его поставки."
                           : "The buyer shall pay for the goods within the period stated in "
                             "this agreement and accept them under a signed delivery note "
                             "within ten working days."));
        });
        return DocumentRenderer(doc).RenderDocumentHtml();
    }();
    return html;
}

SpellEngineSet Engines(benchmark::State& state)
{
    SpellEngineSet engines = CreateSpellEngines("ru_RU", "en_US");
    if (!engines.firstLoaded || !engines.secondLoaded) {
        state.SkipWithError("the ru_RU and en_US dictionaries are not installed");
    }
    return engines;
}

wxString NoUserWords()
{
    return wxFileName::GetTempDir() + "/varek-bench-no-such-folder/custom.dic";
}

void BM_TokenizePage(benchmark::State& state)
{
    const wxString& html = ContractPage();
    std::vector<WordEntry> words;
    for (auto _ : state) {
        words.clear();
        TokenizeText(words, html);
        benchmark::DoNotOptimize(words.data());
    }
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["words/s"] = benchmark::Counter(static_cast<double>(words.size()) *
                                                       static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TokenizePage)->Unit(benchmark::kMillisecond);

// Each word as the session looks it up: the first dictionary, then the second.
void BM_LookUpWords(benchmark::State& state)
{
    SpellEngineSet engines = Engines(state);
    std::vector<WordEntry> entries;
    TokenizeText(entries, ContractPage());
    std::vector<wxString> words;
    for (const WordEntry& entry : entries) {
        words.push_back(Utf8ToWide(entry.word));
    }
    int known = 0;
    for (auto _ : state) {
        known = 0;
        for (const wxString& word : words) {
            known += engines.First()->Spell(word) || engines.Second()->Spell(word);
        }
        benchmark::DoNotOptimize(known);
    }
    state.counters["known"] = known;
    state.counters["words/s"] = benchmark::Counter(static_cast<double>(words.size()) *
                                                       static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LookUpWords)->Unit(benchmark::kMillisecond);

// The dialog's walk over the whole page: cut into words, every word checked, the text
// complete. Loading the dictionaries is left out of the time.
void BM_SpellCheckWholePage(benchmark::State& state)
{
    const wxString& html = ContractPage();
    int checked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SpellCheckSession session(html, Engines(state), UserWordList(NoUserWords()));
        state.ResumeTiming();
        session.Start();
        while (session.CheckNextWord()) {
            session.IgnoreAll();
        }
        checked = session.GetCheckedCount();
    }
    state.counters["words"] = checked;
    state.counters["words/s"] =
        benchmark::Counter(static_cast<double>(checked) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpellCheckWholePage)->Unit(benchmark::kMillisecond);

} // namespace

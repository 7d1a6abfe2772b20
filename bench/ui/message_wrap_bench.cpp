// A message's text wrapped to a box's width as the message box measures it (the screen's font,
// under a display): an unbroken run of letters (a value another program wrote) and words, of
// growing length. The time grows with the length of the text.
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/arrstr.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>

#include "platform/message_text.h"

using namespace varek;

namespace {

void Wrap(benchmark::State& state, const wxString& text)
{
    wxScreenDC screenDc;
    screenDc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const int width = screenDc.GetCharWidth() * 70;
    size_t lines = 0;
    for (auto _ : state) {
        const wxString wrapped = WrapToWidth(text, width, [&screenDc](const wxString& line) {
            wxArrayInt widths;
            screenDc.GetPartialTextExtents(line, widths);
            return std::vector<int>(widths.begin(), widths.end());
        });
        lines = static_cast<size_t>(wrapped.Freq('\n')) + 1;
        benchmark::DoNotOptimize(wrapped);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetComplexityN(state.range(0));
}

void BM_WrapUnbrokenWord(benchmark::State& state)
{
    Wrap(state, wxString(wxUniChar('x'), static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_WrapUnbrokenWord)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_WrapWords(benchmark::State& state)
{
    wxString text;
    while (text.length() < static_cast<size_t>(state.range(0))) {
        text += "word ";
    }
    Wrap(state, text);
}
BENCHMARK(BM_WrapWords)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

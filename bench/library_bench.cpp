// Listing every template of a large library: the flat list of the Templates dialog, read from
// the file, made absolute, deduplicated by name and sorted, for 1 000 to 100 000 templates.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <wx/filename.h>

#include "databases/library_file.h"
#include "platform/atomic_file.h"

using namespace varek;

namespace {

// Folders of 100 templates each; every tenth folder points below the library's own.
LibraryTree BuildLibrary(int templates)
{
    LibraryTree tree;
    for (int f = 0; f * 100 < templates; ++f) {
        LibraryItem folder;
        folder.label = wxString::Format(wxString::FromUTF8("Раздел %d"), f);
        folder.kind = kLibraryOpenFolder;
        for (int i = f * 100; i < std::min(templates, (f + 1) * 100); ++i) {
            LibraryItem item;
            item.label =
                wxString::Format(wxString::FromUTF8("Договор поставки %06d"), i * 7919 % templates);
            item.kind = kLibraryTemplate;
            item.folderText = f % 10 == 0 ? wxString::Format("Part %d\\", f) : wxString();
            folder.children.push_back(std::move(item));
        }
        tree.items.push_back(std::move(folder));
    }
    return tree;
}

void BM_ListLibrary(benchmark::State& state)
{
    const int templates = static_cast<int>(state.range(0));
    const wxString path = wxFileName::GetTempDir() + wxString::Format("/varek-bench-library-%d.ltr",
                                                                      static_cast<int>(::getpid()));
    if (!WriteFileAtomically(path, StoreLibrary(BuildLibrary(templates)))) {
        state.SkipWithError("cannot write the library");
        return;
    }
    std::size_t shown = 0;
    for (auto _ : state) {
        LibraryTree tree;
        if (!ReadLibraryFile(path, tree)) {
            state.SkipWithError("cannot read the library");
            break;
        }
        std::vector<LibraryEntry> list;
        AppendLibraryEntries(list, ReadLibraryEntries(tree, "Main"), "/srv/templates/");
        shown = FilterLibraryEntries(list, wxString()).names.size();
        benchmark::DoNotOptimize(shown);
    }
    wxRemoveFile(path);
    state.SetItemsProcessed(state.iterations() * templates);
    state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_ListLibrary)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

} // namespace

// A library file (".ltr") on any bytes: no crash; a library that loads stores bytes that load
// back to the same tree and store the same again; and every template it lists stays inside
// its folder (no ".." step, no separator in its name, a relative folder below the library's).
#include "databases/library_file.h"
#include "fuzz/fuzz_support.h"

namespace {

bool Same(const std::vector<varek::LibraryItem>& a, const std::vector<varek::LibraryItem>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].label != b[i].label || a[i].kind != b[i].kind ||
            a[i].folderText != b[i].folderText || a[i].extraText != b[i].extraText ||
            !Same(a[i].children, b[i].children)) {
            return false;
        }
    }
    return true;
}

bool HasParentStep(const wxString& folder)
{
    wxString f = "/" + folder + "/";
    f.Replace("\\", "/");
    return f.Find("/../") != wxNOT_FOUND;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    varek::LibraryTree tree;
    if (!varek::LoadLibrary(bytes, tree)) {
        if (!tree.items.empty()) {
            varek::fuzz::Fail("a refused library leaves items behind");
        }
        return 0;
    }
    const std::string first = varek::StoreLibrary(tree);
    varek::LibraryTree again;
    if (!varek::LoadLibrary(first, again)) {
        varek::fuzz::Fail("a stored library does not load back");
    }
    if (!Same(tree.items, again.items)) {
        varek::fuzz::Fail("a library changes between a store and a load");
    }
    if (varek::StoreLibrary(again) != first) {
        varek::fuzz::Fail("a library changes between two stores");
    }
    const wxString libraryFolder = "/work/templates/";
    for (const varek::LibraryEntry& entry : varek::ReadLibraryEntries(tree, "fuzz")) {
        std::vector<varek::LibraryEntry> placed;
        varek::AppendLibraryEntries(placed, {entry}, libraryFolder);
        if (placed.empty()) {
            continue; // a folder of another system: not listed
        }
        if (!varek::IsSafeLabel(placed[0].name)) {
            varek::fuzz::Fail("a library lists a template whose name leaves its folder");
        }
        if (HasParentStep(placed[0].folder)) {
            varek::fuzz::Fail("a library lists a folder with a step upwards");
        }
        wxString text = entry.folder;
        text.Trim().Trim(false);
        if (!text.StartsWith("/") && !placed[0].folder.StartsWith(libraryFolder)) {
            varek::fuzz::Fail("a relative folder leaves the library's folder");
        }
    }
    return 0;
}

// The style sets file ("stylesgallery.dat") on any bytes: no crash; a gallery that loads is
// stored and loaded back with as many styles, and stores the same bytes again.
#include <fstream>
#include <iterator>

#include "core/style_sets.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"

namespace {

bool Load(varek::StyleSets& sets, const wxString& file)
{
    try {
        sets.LoadStore(varek::FileDirection::Load, file);
    } catch (const varek::CArchiveException&) {
        return false;
    }
    return true;
}

std::string Bytes(const wxString& file)
{
    std::ifstream in(file.utf8_string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wxString file =
        varek::fuzz::ScratchFile(std::string_view(reinterpret_cast<const char*>(data), size));
    varek::StyleSets sets;
    if (!Load(sets, file)) {
        return 0;
    }
    sets.LoadStore(varek::FileDirection::Store, file);
    const std::string first = Bytes(file);
    varek::StyleSets again;
    if (!Load(again, file)) {
        varek::fuzz::Fail("a stored gallery does not load back");
    }
    for (int t = 0; t < 2; ++t) {
        if (again.lists[t].GetSize() != sets.lists[t].GetSize()) {
            varek::fuzz::Fail("a gallery loses styles between a store and a load");
        }
    }
    again.LoadStore(varek::FileDirection::Store, file);
    if (Bytes(file) != first) {
        varek::fuzz::Fail("a gallery changes between two stores");
    }
    return 0;
}

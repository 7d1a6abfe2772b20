// A text list file (one template tree) on any bytes: no crash, and a list that loads stores the
// same bytes after one more load.
#include "core/template_model.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"

namespace {

bool Load(const std::string& bytes, varek::TemplateTree& tree)
{
    try {
        varek::CArchive ar(bytes);
        tree.Serialize(ar);
    } catch (const varek::CArchiveException&) {
        return false;
    }
    return true;
}

std::string Store(varek::TemplateTree& tree)
{
    varek::CArchive ar;
    tree.Serialize(ar);
    return ar.TakeBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    varek::TemplateTree tree;
    if (!Load(std::string(reinterpret_cast<const char*>(data), size), tree)) {
        return 0;
    }
    const std::string first = Store(tree);
    varek::TemplateTree again;
    if (!Load(first, again)) {
        varek::fuzz::Fail("a stored list does not load back");
    }
    if (Store(again) != first) {
        varek::fuzz::Fail("a list changes between two saves");
    }
    return 0;
}

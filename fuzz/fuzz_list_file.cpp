// A text list file (one shell) on any bytes: no crash, and a list that loads stores the same
// bytes after one more load.
#include "core/template_model.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"

namespace {

bool Load(const std::string& bytes, varek::TemplateTree& shell)
{
    try {
        varek::CArchive ar(bytes);
        shell.Serialize(ar);
    } catch (const varek::CArchiveException&) {
        return false;
    }
    return true;
}

std::string Store(varek::TemplateTree& shell)
{
    varek::CArchive ar;
    shell.Serialize(ar);
    return ar.TakeBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    varek::TemplateTree shell;
    if (!Load(std::string(reinterpret_cast<const char*>(data), size), shell)) {
        return 0;
    }
    const std::string first = Store(shell);
    varek::TemplateTree again;
    if (!Load(first, again)) {
        varek::fuzz::Fail("a stored list does not load back");
    }
    if (Store(again) != first) {
        varek::fuzz::Fail("a list changes between two saves");
    }
    return 0;
}

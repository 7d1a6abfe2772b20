// The template loader on any bytes: no crash, and a template that loads stores the same
// bytes after one more load (what a save writes, the next load reads back unchanged).
#include "core/template_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"

namespace {

// The bytes of `body` stored, or none when storing fails.
bool Store(varek::TemplateContent& body, std::string& bytes)
{
    varek::CArchive ar;
    try {
        body.Serialize(ar);
    } catch (const varek::CArchiveException&) {
        return false;
    }
    bytes = ar.TakeBytes();
    return true;
}

bool Load(const std::string& bytes, varek::TemplateContent& body)
{
    try {
        varek::CArchive ar(bytes);
        body.Serialize(ar);
    } catch (const varek::CArchiveException&) {
        return false;
    }
    return body.GetLoadResult() == varek::BodyLoadResult::Loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    varek::TemplateContent body;
    if (!Load(std::string(reinterpret_cast<const char*>(data), size), body)) {
        return 0;
    }
    std::string first;
    if (!Store(body, first)) {
        return 0;
    }
    varek::TemplateContent again;
    std::string second;
    if (!Load(first, again) || !Store(again, second)) {
        varek::fuzz::Fail("a stored template does not load back");
    }
    if (first != second) {
        varek::fuzz::Fail("a template changes between two saves");
    }
    return 0;
}

// The zip reader on any bytes: no crash, nothing written outside the target folder, and the
// folder removed again after each input.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "converter/package_unzip.h"
#include "fuzz/fuzz_support.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fs::path work = [] {
        std::string pattern = (fs::temp_directory_path() / "varek-fuzz-zip-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }();
    const fs::path package = work / "input.docx";
    const fs::path folder = work / "out";
    {
        std::ofstream out(package, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fs::create_directory(folder);
    varek::UnzipLimits limits;
    limits.maxTotalBytes = 16 << 20;
    limits.maxXmlEntryBytes = 4 << 20;
    varek::UnzipPackage(wxString::FromUTF8(package.string()), wxString::FromUTF8(folder.string()),
                        limits);
    for (const auto& entry : fs::directory_iterator(work)) {
        if (entry.path() != package && entry.path() != folder) {
            varek::fuzz::Fail("an entry was written outside the target folder");
        }
    }
    fs::remove_all(folder);
    return 0;
}

// Writes the program's help pages: each Markdown file given becomes an HTML page of the same
// name in the folder given first. Run by the build.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "resources/help/help_page.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <file.md>...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int n = 2; n < argc; ++n) {
        const std::filesystem::path source = argv[n];
        std::ifstream in(source, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            std::fprintf(stderr, "Cannot read %s\n", argv[n]);
            return 1;
        }
        const std::filesystem::path target =
            folder / varek::HelpPageName(source.filename().string());
        // Written beside the target and renamed over it: a failed build leaves no half page.
        const std::filesystem::path next = target.string() + ".new";
        {
            std::ofstream out(next, std::ios::binary | std::ios::trunc);
            out << varek::MarkdownToHtmlPage(text.str());
            if (!out.flush()) {
                std::fprintf(stderr, "Cannot write %s\n", next.c_str());
                return 1;
            }
        }
        std::filesystem::rename(next, target, ec);
        if (ec) {
            std::fprintf(stderr, "Cannot write %s\n", target.c_str());
            return 1;
        }
    }
    return 0;
}

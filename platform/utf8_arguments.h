// Utf8Arguments, the command line as wide texts read as UTF-8 whatever the locale says.
#pragma once

#include <string>
#include <vector>

namespace varek {

// The command line as wide texts, each argument read as UTF-8.
//
// File names on Linux are UTF-8 whatever the locale says. wx reads a `char**` command line
// through the locale's conversion, which falls back to Latin-1 when LANG names a locale the
// machine lacks, so a Cyrillic file name would arrive as "Ð..." and not open. Every `main`
// hands wx these texts instead. An argument that is no valid UTF-8 keeps one character per
// byte, so that it still arrives whole.
class Utf8Arguments {
public:
    Utf8Arguments(int argc, char** argv);
    Utf8Arguments(const Utf8Arguments&) = delete;
    Utf8Arguments& operator=(const Utf8Arguments&) = delete;

    // wx may take its own options out of the list: both are handed over as references.
    int& Count() { return count; }
    wchar_t** Values() { return pointers.data(); }

private:
    std::vector<std::wstring> texts;
    std::vector<wchar_t*> pointers;
    int count = 0;
};

} // namespace varek

// The command line's arguments read as UTF-8.
#include "platform/utf8_arguments.h"

#include <wx/string.h>

namespace varek {

Utf8Arguments::Utf8Arguments(int argc, char** argv)
{
    texts.reserve(static_cast<size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        wxString text = wxString::FromUTF8(argv[i]);
        if (text.empty() && argv[i][0] != '\0') {
            text = wxString(argv[i], wxConvISO8859_1);
        }
        texts.push_back(text.ToStdWstring());
    }
    for (std::wstring& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    count = argc;
}

} // namespace varek

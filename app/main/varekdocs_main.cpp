// The program's main: a UTF-8 character type set, the arguments read as UTF-8, then the
// application started.
#include <clocale>

#include <wx/app.h>

#include "app/ui/varekdocs_app.h"
#include "platform/atomic_file.h"
#include "platform/utf8_arguments.h"

wxIMPLEMENT_APP_NO_MAIN(varek::VarekdocsApp);

int main(int argc, char** argv)
{
    // Before anything else: wide-character classification of Cyrillic needs a UTF-8 LC_CTYPE.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    varek::IgnoreFileSizeLimitSignal();
    varek::Utf8Arguments arguments(argc, argv);
    return wxEntry(arguments.Count(), arguments.Values());
}

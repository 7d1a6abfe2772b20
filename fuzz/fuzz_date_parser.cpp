// The lenient date parser on any text in both languages; a date it reads formats in every
// picture the system uses.
#include "fuzz/fuzz_support.h"
#include "platform/date_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wxString text =
        varek::fuzz::Text(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const varek::DateLocale locale :
         {varek::DateLocale::Russian, varek::DateLocale::English}) {
        const varek::OleDateTime date = varek::ParseDateTime(text, locale);
        if (!date.IsValid()) {
            continue;
        }
        for (const char* picture : {"d MMMM yyyy", "dd.MM.yyyy", "dddd, MMMM d, yyyy", "yy"}) {
            varek::FormatDatePicture(date, picture, locale);
        }
    }
    return 0;
}

#pragma once

#include <wx/string.h>

namespace varek {

// Which picture a date without its own format takes: 1 the long one, anything else the short
// one. Set by the template editor's Date and Number dialog.
extern int g_SysDateLongOrShort;

// The date picture every date formatter uses: kind 1 the long picture, -1 the one
// g_SysDateLongOrShort chooses, any other kind the short picture. The cached picture
// (g_LongDateFormat, g_ShortDateFormat), else the setting ("LongDateFormat",
// "ShortDateFormat"), settled against the pictures the user's locale offers
// (g_SystemDateFormats is refilled with them).
wxString GetDateFormatPicture(int kind);
// The picture when g_SystemDateFormats holds it exactly (letter case counts), else the list's
// first picture.
wxString MatchEnumeratedDateFormat(const wxString& picture);

} // namespace varek

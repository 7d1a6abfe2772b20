#pragma once

#include <wx/string.h>

namespace varek {

// Which picture a date without its own format takes: 1 the long one, anything else the short
// one. Set by the template editor's Date and Number dialog.
extern int g_SysDateLongOrShort;

// The date picture every date formatter uses: kind 1 the long picture, -1 the one
// g_SysDateLongOrShort chooses, any other kind the short picture. The cached picture
// (g_LongDateFormat, g_ShortDateFormat), else the setting ("LongDateFormat",
// "ShortDateFormat"). A picture the user's locale offers or a usable one the user typed is kept;
// an empty or unusable one becomes the locale's first picture (g_SystemDateFormats is refilled
// with the locale's pictures).
wxString GetDateFormatPicture(int kind);
// Why a typed date picture cannot be used, in a few words for the user; "" when it can. A picture
// must show the day, the month or the year (d, M, y outside quoted text), close its quotes and
// stay short.
wxString DatePictureProblem(const wxString& picture);
// The picture when g_SystemDateFormats holds it exactly (letter case counts), else the list's
// first picture.
wxString MatchEnumeratedDateFormat(const wxString& picture);

} // namespace varek

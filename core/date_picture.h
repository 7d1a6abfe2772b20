// The picture a date without its own format takes (short or long), and the check of a picture.
#pragma once

#include <wx/string.h>

#include "platform/date_format.h"

namespace varek {

// The picture a date without its own format takes (DatePictureForm::Chosen stands for it):
// Short or Long. Set by the template editor's Date and Number dialog; Short at start.
extern DatePictureForm g_ChosenDateForm;

// The date picture every date formatter uses, in `form`. The cached picture
// (g_LongDateFormat, g_ShortDateFormat), else the setting ("LongDateFormat",
// "ShortDateFormat"). A picture the user's locale offers or a usable one the user typed is kept;
// an empty or unusable one becomes the locale's first picture (g_SystemDateFormats is refilled
// with the locale's pictures).
wxString GetDateFormatPicture(DatePictureForm form);
// Why a typed date picture cannot be used, in a few words for the user; "" when it can. A picture
// must show the day, the month or the year (d, M, y outside quoted text), close its quotes and
// stay short.
wxString DatePictureProblem(const wxString& picture);
// The picture when g_SystemDateFormats holds it exactly (letter case counts), else the list's
// first picture.
wxString MatchEnumeratedDateFormat(const wxString& picture);

} // namespace varek

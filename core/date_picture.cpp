// The date picture a date without a format of its own takes, and the check of a picture the
// user typed.
#include "core/date_picture.h"

#include "core/globals.h"
#include "core/program_settings.h"
#include "core/text_utils.h"
#include "platform/date_format.h"

namespace varek {

DatePictureForm g_ChosenDateForm = DatePictureForm::Short;

wxString MatchEnumeratedDateFormat(const wxString& picture)
{
    for (const wxString& p : g_SystemDateFormats) {
        if (p == picture) {
            return p;
        }
    }
    return g_SystemDateFormats.empty() ? picture : g_SystemDateFormats.front();
}

wxString DatePictureProblem(const wxString& picture)
{
    constexpr size_t kLongestPicture = 80;
    if (picture.empty()) {
        return "The format is empty.";
    }
    if (picture.length() > kLongestPicture) {
        return wxString::Format("Longer than %d characters.", static_cast<int>(kLongestPicture));
    }
    bool quoted = false;
    bool showsDate = false;
    for (const wxUniChar c : picture) {
        if (c == '\'') {
            quoted = !quoted;
        } else if (!quoted && (c == 'd' || c == 'M' || c == 'y')) {
            showsDate = true;
        }
    }
    if (quoted) {
        return "A quote (') is not closed.";
    }
    if (!showsDate) {
        return "No day (d), month (M) or year (y).";
    }
    return {};
}

wxString GetDateFormatPicture(DatePictureForm form)
{
    if (form == DatePictureForm::Chosen) {
        return GetDateFormatPicture(g_ChosenDateForm == DatePictureForm::Long
                                        ? DatePictureForm::Long
                                        : DatePictureForm::Short);
    }
    const bool longPicture = form == DatePictureForm::Long;
    g_SystemDateFormats.clear();
    wxString& cache = longPicture ? g_LongDateFormat : g_ShortDateFormat;
    wxString picture = cache;
    if (picture.empty()) {
        ProgramSettings().ReadString(ProgramSettings::kSettingsKey,
                                     longPicture ? "LongDateFormat" : "ShortDateFormat", picture);
    }
    for (const wxString& p : LocaleDatePictures(GetUserLocale(), form)) {
        g_SystemDateFormats.push_back(p);
    }
    // A picture the user typed stays while it can be used, listed by the locale or not.
    cache = DatePictureProblem(picture).empty() ? picture : MatchEnumeratedDateFormat(picture);
    return cache;
}

} // namespace varek

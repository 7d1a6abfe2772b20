// The user's formats as the options and the desktop give them: the digit marks of the
// options and the desktop's date locale.
#include "language/user_formats.h"

#include "core/app_options.h"
#include "core/text_utils.h"

namespace varek {

NumberFormat OptionsNumberFormat()
{
    NumberFormat format;
    format.thousandSeparator = g_AppOptions.thousandsSeparator;
    format.decimalSeparator = g_AppOptions.decimalSeparator;
    return format;
}

DateLocale UserFormats::GetUserDateLocale() const
{
    return GetUserLocale();
}

} // namespace varek

// The value formatters as the interpreter calls them, each given the user's formats: numbers,
// currency, words, ordinals and dates.
#include "language/format_bridge.h"

#include "core/text_utils.h"
#include "declension/declension_codes.h"
#include "language/calculator.h"
#include "language/letter_case.h"
#include "language/number_parts.h"
#include "language/number_words_en.h"
#include "language/number_words_ru.h"
#include "language/template_date.h"
#include "language/text_clip.h"
#include "language/user_formats.h"
#include "language/value_words.h"
#include "platform/date_format.h"

namespace varek::formats {

using namespace varek::text;

namespace {

DateSettings SettingsOf(const UserFormats& userFormats)
{
    DateSettings settings;
    settings.locale = userFormats.GetUserDateLocale();
    settings.shortPicture = userFormats.GetDatePicture(DatePictureForm::Short);
    settings.longPicture = userFormats.GetDatePicture(DatePictureForm::Long);
    settings.chosenForm = userFormats.GetChosenDateForm();
    return settings;
}

TemplateDate DateOf(const OleDateTime& date)
{
    TemplateDate templateDate;
    templateDate.SetDate(date);
    return templateDate;
}

} // namespace

// --- numbers ------------------------------------------------------------------------------

wxString IntegerPart(const wxString& value, const UserFormats& userFormats)
{
    return IntegerPartOf(value, userFormats.GetNumberFormat());
}

wxString FractionPart(const wxString& value, const UserFormats& userFormats)
{
    return FractionPartOf(value, userFormats.GetNumberFormat());
}

wxString GroupedNumber(const wxString& value, const UserFormats& userFormats)
{
    return FormatGroupedNumber(value, userFormats.GetNumberFormat());
}

wxString Currency(const wxString& value, const UserFormats& userFormats)
{
    return FormatCurrency(value, userFormats.GetNumberFormat(), userFormats.GetCurrencyFormat());
}

wxString NumberInWords(const wxString& value, bool russian, const UserFormats& userFormats,
                       FieldCaseCode fieldCase)
{
    return varek::NumberInWords(value, russian, userFormats.GetNumberFormat(),
                                userFormats.GetCurrencyFormat(), fieldCase);
}

wxString AmountInWords(const wxString& value, bool russian, const UserFormats& userFormats,
                       FieldCaseCode fieldCase)
{
    if (russian) {
        return RussianAmountInWords(value, kAmountMoney, userFormats.GetNumberFormat(),
                                    userFormats.GetCurrencyFormat(), fieldCase);
    }
    return EnglishAmountInWords(value, kAmountMoney, userFormats.GetNumberFormat(),
                                userFormats.GetCurrencyFormat());
}

wxString EnglishYearWords(const wxString& value, const UserFormats& userFormats)
{
    return EnglishAmountInWords(value, kAmountYear, userFormats.GetNumberFormat(),
                                userFormats.GetCurrencyFormat());
}

wxString OrdinalWithSuffix(const wxString& value, bool russian, const UserFormats& userFormats,
                           FieldCaseCode fieldCase)
{
    if (russian) {
        return RussianOrdinalWithSuffix(value, userFormats.GetNumberFormat(), fieldCase);
    }
    return varek::OrdinalWithSuffix(value, userFormats.GetNumberFormat());
}

wxString OrdinalInWords(const wxString& value, bool russian, const UserFormats& userFormats,
                        FieldCaseCode fieldCase)
{
    if (russian) {
        return RussianOrdinalInWords(value, userFormats.GetNumberFormat(), fieldCase);
    }
    return varek::EnglishOrdinalInWords(value, userFormats.GetNumberFormat());
}

// --- dates ----------------------------------------------------------------------------------

OleDateTime DateFromText(const wxString& value, const UserFormats& userFormats)
{
    return TemplateDate(value, userFormats.GetDateReading()).dateTime;
}

wxString FormatDate(const wxString& value, DatePictureForm form, const UserFormats& userFormats)
{
    return varek::FormatDate(value, form, SettingsOf(userFormats));
}

wxString FormatDate(const OleDateTime& date, DatePictureForm form, const UserFormats& userFormats)
{
    return varek::FormatDate(date, form, SettingsOf(userFormats));
}

wxString DateInWords(const OleDateTime& date, Transformation transformation)
{
    return varek::DateInWords(date, transformation);
}

wxString RussianDate(const OleDateTime& date, DatePictureForm form, const UserFormats& userFormats)
{
    return FormatRussianDate(date, form, SettingsOf(userFormats));
}

namespace {

// The neuter of a masculine ordinal in the nominative or accusative, as a day number is read
// ("первый" gives "первое", "второй" "второе", "третий" "третье").
wxString NeuterOrdinal(const wxString& masculine)
{
    if (masculine.EndsWith(L"ий")) {
        return masculine.Left(masculine.length() - 2) + L"ье";
    }
    if (masculine.EndsWith(L"ый") || masculine.EndsWith(L"ой")) {
        return masculine.Left(masculine.length() - 2) + L"ое";
    }
    return masculine;
}

} // namespace

wxString RussianDateInWords(const OleDateTime& date, FieldCaseCode fieldCase,
                            const UserFormats& userFormats)
{
    if (!date.IsValid()) {
        return wxString();
    }
    const NumberFormat format = userFormats.GetNumberFormat();
    wxString day = RussianOrdinalInWords(wxString::Format(L"%d", date.GetDay()), format, fieldCase);
    // The nominative and the accusative of a day agree with the neuter "число".
    const GrammaticalCase dayCase = ToGrammaticalCase(fieldCase);
    if (dayCase == GrammaticalCase::Nominative || dayCase == GrammaticalCase::Accusative) {
        day = NeuterOrdinal(day);
    }
    return day + L" " + MonthName(date.GetMonth(), DateLocale::Russian, MonthForm::Genitive) +
           L" " +
           RussianOrdinalInWords(wxString::Format(L"%d", date.GetYear()), format,
                                 FieldCaseCode::Genitive) +
           L" года";
}

wxString RussianMonthName(const OleDateTime& date, FieldCaseCode fieldCase)
{
    return date.IsValid() ? RussianMonthInCase(date.GetMonth(), fieldCase) : wxString();
}

wxString RussianWeekdayName(const OleDateTime& date, FieldCaseCode fieldCase)
{
    return date.IsValid() ? RussianWeekdayInCase(date.GetDayOfWeek(), fieldCase) : wxString();
}

wxString DateInWords(const wxString& value, Transformation transformation,
                     const UserFormats& userFormats)
{
    return FormatDateInWords(value, transformation, userFormats.GetDateReading());
}

wxString ApplyDateArithmetic(const wxString& expression, const DateSettings& settings)
{
    return varek::ApplyDateArithmetic(expression, settings);
}

wxString DateToDayNumber(const wxString& value, const UserFormats& userFormats)
{
    return varek::DateToDayNumber(value, userFormats.GetDateReading());
}

wxString FormatDay(const OleDateTime& date, DayForm form)
{
    return DateOf(date).FormatDay(form);
}

wxString WeekdayName(const OleDateTime& date)
{
    return DateOf(date).GetWeekdayName();
}

wxString MonthName(const OleDateTime& date)
{
    return DateOf(date).GetMonthName();
}

wxString DateVariable(const OleDateTime& date, const wxString& name)
{
    return DateOf(date).GetDateVariable(name);
}

// --- texts ----------------------------------------------------------------------------------

wxString Transform(const wxString& value, Transformation transformation, CommandKind kind,
                   const wxString& name, int firstIndex)
{
    return ApplyTransformation(value, transformation, kind, name, firstIndex);
}

wxString NamePart(const wxString& value, FormatCode code)
{
    return PersonNamePart(value, code);
}

wxString WordOf(const wxString& value, FormatCode code)
{
    return WordOfValue(value, code);
}

wxString FixedFormat(const wxString& value, CommandKind kind, const OleDateTime& date,
                     const UserFormats& userFormats)
{
    return FormatValue(value, kind, DateOf(date), userFormats.GetNumberFormat());
}

wxString
Pronoun(FormatCode code, const wxString& variableName, const wxString& value,
        const std::function<std::optional<NameGenderCode>(const wxString&)>& interviewGender,
        const std::function<std::optional<NameGenderCode>(const wxString&)>& assignedGender)
{
    return FormatPronoun(code, variableName, value, interviewGender, assignedGender);
}

wxString WrappedLine(const wxString& value, int line, int width)
{
    return LineOfWrappedText(value, line, width);
}

wxString EvaluateExpression(const wxString& expression)
{
    return EvaluateExpressionText(expression);
}

} // namespace varek::formats

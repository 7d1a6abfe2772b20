#include "tests/declension/shipped_dictionary.h"

#include "declension/declension.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>

namespace varek {
namespace {

// Adjectives in front of heads of each gender, with and without a complement, in every case:
// no declined word is a non-word. The shipped dictionary judges the words afterwards. The rules
// alone, without the dictionary's check, still make non-words of a few classes (a masculine in
// -ень taken for a feminine, -ой after ж where the ending is unstressed, a loan in -о that never
// changes): this runs with the check until they are mended.
struct Adjective {
    const wchar_t* masculine;
    const wchar_t* feminine;
    const wchar_t* neuter;
};
constexpr Adjective kAdjectives[] = {
    {L"новый", L"новая", L"новое"},
    {L"старший", L"старшая", L"старшее"},
    {L"детский", L"детская", L"детское"},
    {L"биржевой", L"биржевая", L"биржевое"},
    {L"районный", L"районная", L"районное"},
    {L"морской", L"морская", L"морское"},
    {L"ведущий", L"ведущая", L"ведущее"},
    {L"летний", L"летняя", L"летнее"},
    {L"внутренний", L"внутренняя", L"внутреннее"},
};

struct Head {
    const wchar_t* noun;
    GenderCode gender;
};
constexpr Head kHeads[] = {
    {L"директор", GenderCode::Masculine},      {L"перечень", GenderCode::Masculine},
    {L"представитель", GenderCode::Masculine}, {L"отдел", GenderCode::Masculine},
    {L"музей", GenderCode::Masculine},         {L"биржа", GenderCode::Feminine},
    {L"служба", GenderCode::Feminine},         {L"комиссия", GenderCode::Feminine},
    {L"модель", GenderCode::Feminine},         {L"табло", GenderCode::Neuter},
    {L"училище", GenderCode::Neuter},          {L"управление", GenderCode::Neuter},
};

constexpr const wchar_t* kComplements[] = {L"", L" по охране труда", L" изделий из камня"};

std::wstring_view View(const wxString& text)
{
    return std::wstring_view(text.wx_str(), text.length());
}

// The declined words of `printed` that are no word of the dictionary and were not typed.
wxString NonWords(const wxString& typed, const wxString& printed)
{
    wxString found;
    const wxArrayString typedWords = wxSplit(typed, L' ');
    for (const wxString& word : wxSplit(printed, L' ')) {
        if (typedWords.Index(word) == wxNOT_FOUND && !SystemList()->Knows(View(word.Lower())))
            found += word + L' ';
    }
    return found;
}

class GeneratedPhrases : public ShippedDictionary {};

TEST_F(GeneratedPhrases, NoNonWord)
{
    int nonWords = 0;
    for (const Adjective& adjective : kAdjectives) {
        for (const Head& head : kHeads) {
            const wchar_t* form = head.gender == GenderCode::Masculine  ? adjective.masculine
                                  : head.gender == GenderCode::Feminine ? adjective.feminine
                                                                        : adjective.neuter;
            for (const wchar_t* complement : kComplements) {
                const wxString typed = wxString(form) + L' ' + head.noun + complement;
                for (const int c : {2, 3, 4, 6, 7}) {
                    const wxString printed = DeclineFieldValue(
                        typed, ValueType::Phrase, NumberWordGender::Masculine, FieldCaseCode{c}, 0);
                    const wxString wrong = NonWords(typed, printed);
                    if (!wrong.empty() && ++nonWords <= 30)
                        ADD_FAILURE() << typed << " case " << c << ": " << printed;
                }
            }
        }
    }
    EXPECT_EQ(nonWords, 0);
}

} // namespace
} // namespace varek

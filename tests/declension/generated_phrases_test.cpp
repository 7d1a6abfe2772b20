// Generated phrases (adjectives, heads, complements and other kinds) that must decline to words
// the dictionary knows.
#include "tests/declension/phrase_forms.h"
#include "tests/declension/shipped_dictionary.h"

#include "declension/declension.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>
#include <wx/wxcrt.h>

#include <wx/arrstr.h>

namespace varek {
namespace {

// Adjectives in front of heads of each gender, with and without a complement, in every case:
// no declined word is a non-word, whether the declension checks its forms against the
// dictionary or not. The shipped dictionary judges the words afterwards.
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

// The parameter: whether the declension checks its forms against the dictionary. Without the
// check the rules alone must make no non-word either (the dictionary still judges afterwards).
class GeneratedPhrases : public ShippedDictionary, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ShippedDictionary::SetUp();
        if (!GetParam())
            declension::SetRussianWordList(nullptr);
    }
};

TEST_P(GeneratedPhrases, NoNonWord)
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
                    const wxString printed =
                        DeclineFieldValue(typed, ValueType::Phrase, NumberWordGender::Masculine,
                                          FieldCaseCode{c}, Animacy::Inanimate);
                    const wxString wrong = NonWords(typed, printed);
                    if (!wrong.empty() && ++nonWords <= 30)
                        ADD_FAILURE() << typed << " case " << c << ": " << printed;
                }
            }
        }
    }
    EXPECT_EQ(nonWords, 0);
}

// Determiners in front of heads of each gender, alone and with a particle between (то же
// лицо): the head takes the form it takes alone, and no declined word is a non-word.
constexpr Adjective kDeterminers[] = {
    {L"тот", L"та", L"то"},
    {L"этот", L"эта", L"это"},
    {L"такой", L"такая", L"такое"},
    {L"весь", L"вся", L"всё"},
    {L"наш", L"наша", L"наше"},
    {L"свой", L"своя", L"своё"},
    {L"каждый", L"каждая", L"каждое"},
};

// The last word of a text.
std::wstring_view LastWord(const wxString& text)
{
    const std::wstring_view view = View(text);
    return view.substr(view.rfind(L' ') + 1);
}

TEST_P(GeneratedPhrases, DeterminersAgreeWithTheirHeadAcrossAParticle)
{
    int wrong = 0;
    for (const Adjective& determiner : kDeterminers) {
        for (const Head& head : kHeads) {
            const wchar_t* form = head.gender == GenderCode::Masculine  ? determiner.masculine
                                  : head.gender == GenderCode::Feminine ? determiner.feminine
                                                                        : determiner.neuter;
            for (const wchar_t* particle : {L"", L" же"}) {
                const wxString typed = wxString(form) + particle + L' ' + head.noun;
                for (const int c : {2, 3, 6, 7}) {
                    const auto decline = [c](const wxString& text) {
                        return DeclineFieldValue(text, ValueType::Phrase,
                                                 NumberWordGender::Masculine, FieldCaseCode{c},
                                                 Animacy::Inanimate);
                    };
                    const wxString printed = decline(typed);
                    const wxString alone = decline(head.noun);
                    if ((LastWord(printed) != View(alone) || !NonWords(typed, printed).empty()) &&
                        ++wrong <= 30)
                        ADD_FAILURE() << typed << " case " << c << ": " << printed;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The other kinds of phrase in every case: possessive adjectives, participles with their
// objects, hyphenated compounds, towns behind their word. No declined word is a non-word.
constexpr const wchar_t* kOtherKinds[] = {
    L"козий сыр",
    L"волчья яма",
    L"лисьи норы",
    L"медвежий угол",
    L"рыбий жир",
    L"птичья ферма",
    L"возглавляющий отдел",
    L"занимающий должность",
    L"курирующий направление",
    L"заведующий складом",
    L"исполняющий обязанности директора",
    L"инженер-технолог",
    L"генерал-майор",
    L"артист-декламатор",
    L"фитнес-тренер",
    L"бизнес-центр",
    L"интернет-магазин",
    L"водитель-экспедитор",
    L"вагон-ресторан",
    L"сыродел-мастер",
    L"йога-инструктор",
    L"зумба-тренер",
    L"руководящий группой",
    L"командующий войсками",
    L"то же лицо",
    L"одно и то же лицо",
    L"город Ростов",
    L"город Пушкин",
    L"город Великие Луки",
    L"город Раменское",
    L"село Ивановское",
    L"посёлок Красный Бор",
};

// The declined words of `printed`, part by part across hyphens, that are no word of the
// dictionary where the typed part is one in lower case (a name, whose forms the dictionary
// holds as a surname's, or a compound part it lacks cannot be judged).
wxString NonWordsByParts(const wxString& typed, const wxString& printed)
{
    wxString found;
    const wxArrayString typedWords = wxSplit(typed, L' ');
    const wxArrayString printedWords = wxSplit(printed, L' ');
    if (typedWords.size() != printedWords.size())
        return printed;
    for (std::size_t i = 0; i < printedWords.size(); ++i) {
        const wxArrayString typedParts = wxSplit(typedWords[i], L'-');
        const wxArrayString printedParts = wxSplit(printedWords[i], L'-');
        for (std::size_t k = 0; k < printedParts.size() && k < typedParts.size(); ++k) {
            if (printedParts[k] != typedParts[k] && !typedParts[k].empty() &&
                !wxIsupper(typedParts[k][0]) && SystemList()->Knows(View(typedParts[k].Lower())) &&
                !SystemList()->Knows(View(printedParts[k].Lower())))
                found += printedParts[k] + L' ';
        }
    }
    return found;
}

TEST_P(GeneratedPhrases, NoNonWordInOtherKinds)
{
    int nonWords = 0;
    for (const wchar_t* typed : kOtherKinds) {
        for (const int c : {2, 3, 4, 6, 7}) {
            const wxString printed =
                DeclineFieldValue(typed, ValueType::Phrase, NumberWordGender::Masculine,
                                  FieldCaseCode{c}, Animacy::Inanimate);
            const wxString wrong = NonWordsByParts(typed, printed);
            if (!wrong.empty() && ++nonWords <= 30)
                ADD_FAILURE() << typed << " case " << c << ": " << printed;
        }
    }
    EXPECT_EQ(nonWords, 0);
}

// The classes of endings whose forms the rules alone once got wrong, on words of each: nouns in
// -ень, masculine with the е dropped or kept and feminine, a person's with its accusative; nouns
// in -жа and -ж with the unstressed -ей, -ем and the stressed -ой, -ом; loans in -о that never
// change.
TEST_P(GeneratedPhrases, EachClassOfEndingsDeclinesToWords)
{
    ExpectForms({
        {L"поручень", {L"поручня", L"поручню", L"поручень", L"поручнем", L"поручне"}},
        {L"стержень", {L"стержня", L"стержню", L"стержень", L"стержнем", L"стержне"}},
        {L"слепень", {L"слепня", L"слепню", L"слепня", L"слепнем", L"слепне"}},
        {L"бюллетень", {L"бюллетеня", L"бюллетеню", L"бюллетень", L"бюллетенем", L"бюллетене"}},
        {L"женьшень", {L"женьшеня", L"женьшеню", L"женьшень", L"женьшенем", L"женьшене"}},
        {L"ступень", {L"ступени", L"ступени", L"ступень", L"ступенью", L"ступени"}},
        {L"голень", {L"голени", L"голени", L"голень", L"голенью", L"голени"}},
        {L"сажень", {L"сажени", L"сажени", L"сажень", L"саженью", L"сажени"}},
        {L"спаржа", {L"спаржи", L"спарже", L"спаржу", L"спаржей", L"спарже"}},
        {L"рогожа", {L"рогожи", L"рогоже", L"рогожу", L"рогожей", L"рогоже"}},
        {L"госпожа", {L"госпожи", L"госпоже", L"госпожу", L"госпожой", L"госпоже"}},
        {L"паранджа", {L"паранджи", L"парандже", L"паранджу", L"паранджой", L"парандже"}},
        {L"дюжий парень",
         {L"дюжего парня", L"дюжему парню", L"дюжего парня", L"дюжим парнем", L"дюжем парне"}},
        {L"нож", {L"ножа", L"ножу", L"нож", L"ножом", L"ноже"}},
        {L"тираж", {L"тиража", L"тиражу", L"тираж", L"тиражом", L"тираже"}},
        {L"монтаж", {L"монтажа", L"монтажу", L"монтаж", L"монтажом", L"монтаже"}},
        {L"саботаж", {L"саботажа", L"саботажу", L"саботаж", L"саботажем", L"саботаже"}},
        {L"коттедж", {L"коттеджа", L"коттеджу", L"коттедж", L"коттеджем", L"коттедже"}},
        {L"манеж", {L"манежа", L"манежу", L"манеж", L"манежем", L"манеже"}},
        {L"плато", {L"плато", L"плато", L"плато", L"плато", L"плато"}},
        {L"сальдо", {L"сальдо", L"сальдо", L"сальдо", L"сальдо", L"сальдо"}},
        {L"скерцо", {L"скерцо", L"скерцо", L"скерцо", L"скерцо", L"скерцо"}},
        {L"шевро", {L"шевро", L"шевро", L"шевро", L"шевро", L"шевро"}},
    });
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheCheck, GeneratedPhrases, ::testing::Bool());

} // namespace
} // namespace varek

// A counted unit's name (a currency's unit or its hundredth) in every case of the singular and
// the plural, made from the forms the user typed for it. Those forms show whether and how the
// noun declines ("лев"/"левов" is not the animal's "льва"), so each word is declined by the
// endings of its class from what was typed rather than guessed as a phrase.
#include "declension/declension.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include <wx/arrstr.h>

#include "declension/declension_codes.h"
#include "declension/words/word_analysis.h"

namespace varek {

// Named, not anonymous: the folder is built as one unit, and these words are common.
namespace counted_unit_rules {

// The ending tables below are written in the case columns, nominative first.
using namespace case_columns;

bool OneOf(wchar_t c, const wchar_t* letters)
{
    for (const wchar_t* p = letters; *p; ++p)
        if (*p == c)
            return true;
    return false;
}

bool IsConsonant(wchar_t c)
{
    return OneOf(c, L"бвгджзйклмнпрстфхцчшщ");
}

bool IsAdjective(const wxString& w)
{
    return w.EndsWith(L"ий") || w.EndsWith(L"ый") || w.EndsWith(L"ой") || w.EndsWith(L"ая") ||
           w.EndsWith(L"яя");
}

// The gender numbers agree with where none was kept: that of the noun of the first form,
// feminine when it ends in -а or -я ("крона", "шведская крона", "рупия"; "рубль", "фунт
// стерлингов", "евро" not).
GenderCode GenderOfWords(const wxString& firstForm)
{
    for (const wxString& word : wxSplit(firstForm, ' ', 0)) {
        if (word.empty() || IsAdjective(word))
            continue;
        const wchar_t last = static_cast<wchar_t>(word.Lower().Last().GetValue());
        return last == L'а' || last == L'я' ? GenderCode::Feminine : GenderCode::Masculine;
    }
    return GenderCode::Masculine;
}

// An adjective of a currency's name in the singular of an oblique case or the accusative
// ("белорусский рубль": "белорусского", "белорусским").
wxString AdjectiveSingular(const wxString& w, int caseIndex)
{
    const wxString stem = w.Left(w.length() - 2);
    const wchar_t before = stem.empty() ? 0 : static_cast<wchar_t>(stem.Last().GetValue());
    const bool hushing = OneOf(before, L"жчшщ");
    if (w.EndsWith(L"ая") || w.EndsWith(L"яя")) {
        const bool soft = w.EndsWith(L"яя") || hushing;
        static const wchar_t* const kHard[kCaseCount] = {L"ая", L"ой", L"ой", L"ую", L"ой", L"ой"};
        static const wchar_t* const kSoft[kCaseCount] = {L"яя", L"ей", L"ей", L"юю", L"ей", L"ей"};
        if (w.EndsWith(L"ая") && hushing)
            return stem + (caseIndex == kAcc   ? L"ую"
                           : caseIndex == kNom ? L"ая"
                                               : kSoft[caseIndex]);
        return stem + (soft ? kSoft : kHard)[caseIndex];
    }
    if (caseIndex == kNom || caseIndex == kAcc)
        return w;
    const bool guttural = OneOf(before, L"гкх");
    const bool soft = w.EndsWith(L"ий") && !guttural && !hushing;
    static const wchar_t* const kHard[kCaseCount] = {L"", L"ого", L"ому", L"", L"ым", L"ом"};
    static const wchar_t* const kSoft[kCaseCount] = {L"", L"его", L"ему", L"", L"им", L"ем"};
    if (soft || hushing)
        return stem + (hushing && w.EndsWith(L"ой") ? kHard : kSoft)[caseIndex];
    if (guttural && caseIndex == kIns)
        return stem + L"им";
    return stem + kHard[caseIndex];
}

// A currency's noun in the singular of a case: "рубль" -> "рубля", "копейка" -> "копейку".
// Words in a vowel other than а and я (евро, тенге) do not decline; a feminine noun in -ь
// declines as "лошадь" does.
wxString NounSingular(const wxString& w, int caseIndex, GenderCode gender)
{
    if (w.length() < 2 || caseIndex == kNom)
        return w;
    const wchar_t last = static_cast<wchar_t>(w.Last().GetValue());
    const wxString stem = w.Left(w.length() - 1);
    const wchar_t before = static_cast<wchar_t>(stem.Last().GetValue());
    if (last == L'ь' && gender == GenderCode::Feminine) {
        static const wchar_t* const kEndings[kCaseCount] = {L"ь", L"и", L"и", L"ь", L"ью", L"и"};
        return stem + kEndings[caseIndex];
    }
    if (last == L'ь' || last == L'й') {
        static const wchar_t* const kEndings[kCaseCount] = {L"", L"я", L"ю", L"", L"ем", L"е"};
        if (caseIndex == kAcc)
            return w;
        if (caseIndex == kPrep && w.EndsWith(L"ий"))
            return stem + L"и";
        return stem + kEndings[caseIndex];
    }
    if (last == L'а') {
        const bool hushing = OneOf(before, L"жчшщц");
        const wchar_t* const endings[kCaseCount] = {
            L"а", OneOf(before, L"гкхжчшщ") ? L"и" : L"ы", L"е", L"у", hushing ? L"ей" : L"ой",
            L"е"};
        return stem + endings[caseIndex];
    }
    if (last == L'я') {
        const bool iya = before == L'и';
        const wchar_t* const endings[kCaseCount] = {L"я", L"и",  iya ? L"и" : L"е",
                                                    L"ю", L"ей", iya ? L"и" : L"е"};
        return stem + endings[caseIndex];
    }
    if (IsConsonant(last)) {
        static const wchar_t* const kEndings[kCaseCount] = {L"", L"а", L"у", L"", L"ом", L"е"};
        if (caseIndex == kIns && OneOf(last, L"жчшщц"))
            return w + L"ем";
        return w + kEndings[caseIndex];
    }
    return w;
}

// A currency's noun in the plural of an oblique case; `genitive` is the currency's own
// genitive plural ("рублей", "копеек"), which no rule makes.
wxString NounPlural(const wxString& w, const wxString& genitive, int caseIndex)
{
    if (caseIndex == kGen || caseIndex == kNom || caseIndex == kAcc)
        return genitive;
    if (w.length() < 2)
        return w;
    const wchar_t last = static_cast<wchar_t>(w.Last().GetValue());
    wxString stem;
    bool soft = false;
    if (last == L'ь' || last == L'й' || last == L'я') {
        stem = w.Left(w.length() - 1);
        soft = !OneOf(static_cast<wchar_t>(stem.Last().GetValue()), L"жчшщ");
    } else if (last == L'а') {
        stem = w.Left(w.length() - 1);
    } else if (IsConsonant(last)) {
        stem = w;
    } else {
        return w;
    }
    static const wchar_t* const kHard[kCaseCount] = {L"", L"", L"ам", L"", L"ами", L"ах"};
    static const wchar_t* const kSoft[kCaseCount] = {L"", L"", L"ям", L"", L"ями", L"ях"};
    return stem + (soft ? kSoft : kHard)[caseIndex];
}

// A noun's forms in the cases of the singular and the plural as the dictionaries give them.
struct DictionaryNounForms {
    wxString singular[kCaseCount];
    wxString plural[kCaseCount];
};
// The dictionaries' forms of each word of a name, by its place; none for a word they do not
// pin down.
using NameWordForms = std::vector<std::optional<DictionaryNounForms>>;

// The forms of a typed noun by the dictionaries' readings of it that agree with what was typed:
// a noun in the nominative singular `one` whose genitive plural is `many` ("лев"/"левов" is not
// the animal, whose is "львов"). nullopt where no reading agrees, two that agree differ, or the
// word is typed with a capital or ё, which the dictionaries' forms would not keep. The
// accusative of a thing is its nominative, the plural's nominative and accusative `many` (what
// a number governs).
std::optional<DictionaryNounForms> DictionaryFormsOf(const wxString& one, const wxString& many,
                                                     const declension::DeclensionSources& sources)
{
    using namespace declension;
    const auto plain = [](const wxString& w) {
        return w == w.Lower() && w.find(L'ё') == wxString::npos;
    };
    if (!sources.HasDictionaries() || !plain(one) || !plain(many))
        return std::nullopt;
    std::optional<DictionaryNounForms> agreed;
    const WordParse& parse = AnalyseWord(one.ToStdWstring(), sources);
    for (const WordReading& reading : parse) {
        const WordTags& tags = reading.tags;
        if (tags.part != PartOfSpeech::Noun || !tags.HasCase(GrammaticalCase::Nominative) ||
            tags.number != GrammarNumber::Singular)
            continue;
        const auto form = [&](int caseIndex, GrammarNumber number) {
            return parse.FormOf(reading, {static_cast<GrammaticalCase>(caseIndex + 1), number});
        };
        if (form(kGen, GrammarNumber::Plural) != many)
            continue;
        DictionaryNounForms forms;
        forms.singular[kNom] = forms.singular[kAcc] = one;
        // A feminine noun's accusative has an ending of its own (крону), the same for a thing and
        // a being; another's is the nominative of a thing.
        std::vector<int> cases = {kGen, kDat, kIns, kPrep};
        if (tags.gender == GrammarGender::Feminine)
            cases.push_back(kAcc);
        for (int c = 0; c < kCaseCount; ++c)
            forms.plural[c] = many;
        for (const int c : cases) {
            const std::optional<wxString> singular = form(c, GrammarNumber::Singular);
            const std::optional<wxString> plural = form(c, GrammarNumber::Plural);
            if (!singular || (!plural && c != kAcc))
                return std::nullopt;
            forms.singular[c] = *singular;
            if (c != kGen && c != kAcc)
                forms.plural[c] = *plural;
        }
        if (agreed && (!std::equal(std::begin(forms.singular), std::end(forms.singular),
                                   std::begin(agreed->singular)) ||
                       !std::equal(std::begin(forms.plural), std::end(forms.plural),
                                   std::begin(agreed->plural))))
            return std::nullopt;
        agreed = forms;
    }
    return agreed;
}

NameWordForms DictionaryFormsOfWords(const wxString& one, const wxString& many,
                                     const declension::DeclensionSources& sources)
{
    const wxArrayString singularWords = wxSplit(one, ' ', 0);
    const wxArrayString pluralWords = wxSplit(many, ' ', 0);
    NameWordForms forms(singularWords.size());
    if (singularWords.size() != pluralWords.size())
        return forms;
    for (size_t i = 0; i < singularWords.size(); ++i)
        if (singularWords[i] != pluralWords[i] && !IsAdjective(singularWords[i]))
            forms[i] = DictionaryFormsOf(singularWords[i], pluralWords[i], sources);
    return forms;
}

// The singular (`plural` false) or the plural of a case of a currency's name, each word
// declined by itself: an adjective, a noun, or a word that the singular and the genitive plural
// share and that stays ("фунт стерлингов"). `one` and `many` are the forms after 1 and after 5.
wxString DeclinedCurrencyWords(const wxString& one, const wxString& many, bool plural,
                               int caseIndex, GenderCode gender, const NameWordForms& dictionary)
{
    if (plural && caseIndex == kGen)
        return many;
    const wxArrayString singularWords = wxSplit(one, ' ', 0);
    const wxArrayString pluralWords = wxSplit(many, ' ', 0);
    if (singularWords.size() != pluralWords.size())
        return plural ? many : one;
    wxString out;
    for (size_t i = 0; i < singularWords.size(); ++i) {
        const wxString& s = singularWords[i];
        const wxString& p = pluralWords[i];
        if (i > 0)
            out << ' ';
        if (s == p) {
            out << s;
        } else if (IsAdjective(s)) {
            if (!plural)
                out << AdjectiveSingular(s, caseIndex);
            else if (p.EndsWith(L"х"))
                out << p.Left(p.length() - 1)
                    << (caseIndex == kDat   ? L"м"
                        : caseIndex == kIns ? L"ми"
                                            : L"х");
            else
                out << p;
        } else {
            if (dictionary[i])
                out << (plural ? dictionary[i]->plural : dictionary[i]->singular)[caseIndex];
            else
                out << (plural ? NounPlural(s, p, caseIndex) : NounSingular(s, caseIndex, gender));
        }
    }
    return out;
}

// The genitive singular of a currency's noun from its nominative singular `one` and genitive
// plural `many`, which show whether it declines and what its stem is: "крона"/"крон" ->
// "кроны", "лев"/"левов" -> "лева" (not the animal's "льва"), "шекель"/"шекелей" -> "шекеля",
// "эре"/"эре" -> "эре". Empty where the two forms do not tell it.
wxString GenitiveSingular(const wxString& one, const wxString& many, GenderCode gender)
{
    if (one == many)
        return one; // a noun that does not decline: эре, евро, тенге
    if (one.length() < 2)
        return wxString();
    const wxString lower = one.Lower();
    const wchar_t last = static_cast<wchar_t>(lower.Last().GetValue());
    const wchar_t before = static_cast<wchar_t>(lower[lower.length() - 2].GetValue());
    const wxString stem = one.Left(one.length() - 1);
    switch (last) {
    case L'а':
        return stem + (OneOf(before, L"гкхжчшщ") ? L"и" : L"ы");
    case L'я':
        return stem + L"и";
    case L'ь':
        return stem + (gender == GenderCode::Feminine ? L"и" : L"я");
    case L'й':
        return stem + L"я";
    default:
        break;
    }
    if (!IsConsonant(last))
        return wxString(); // a word in another vowel that still changes: nothing tells how
    // The genitive plural shows the stem, a vowel that drops included ("конец"/"концов").
    if (many.StartsWith(one))
        return one + L"а";
    for (const wchar_t* ending : {L"ов", L"ев", L"ей"})
        if (many.length() > 3 && many.EndsWith(ending))
            return many.Left(many.length() - 2) + L"а";
    return wxString();
}

// The form of a name after 2, 3 and 4, word by word: a noun in the genitive singular, an
// adjective as in the genitive plural ("два белорусских рубля", "две шведских кроны").
wxString FormAfterTwo(const wxString& one, const wxString& many, GenderCode gender,
                      const NameWordForms& dictionary)
{
    const wxArrayString singularWords = wxSplit(one, ' ', 0);
    const wxArrayString pluralWords = wxSplit(many, ' ', 0);
    if (one.empty() || singularWords.size() != pluralWords.size())
        return wxString();
    wxString out;
    for (size_t i = 0; i < singularWords.size(); ++i) {
        const wxString& s = singularWords[i];
        const wxString& p = pluralWords[i];
        wxString word;
        if (s == p)
            word = s;
        else if (IsAdjective(s))
            word = p.EndsWith(L"х") ? p : wxString();
        else
            word = dictionary[i] ? dictionary[i]->singular[kGen] : GenitiveSingular(s, p, gender);
        if (word.empty())
            return wxString();
        if (i > 0)
            out << ' ';
        out << word;
    }
    return out;
}

} // namespace counted_unit_rules

CountedUnitForms DeclineCountedUnit(const wxString& one, const wxString& many,
                                    const wxString& afterTwo, GenderCode gender)
{
    return DeclineCountedUnit(one, many, afterTwo, gender,
                              declension::DeclensionSources::Installed());
}

CountedUnitForms DeclineCountedUnit(const wxString& one, const wxString& many,
                                    const wxString& afterTwo, GenderCode gender,
                                    const declension::DeclensionSources& sources)
{
    using namespace counted_unit_rules;
    CountedUnitForms forms;
    forms.gender = gender == GenderCode::Masculine || gender == GenderCode::Feminine ||
                           gender == GenderCode::Neuter
                       ? gender
                       : GenderOfWords(one);
    const NameWordForms dictionary = DictionaryFormsOfWords(one, many, sources);
    forms.afterTwo =
        afterTwo.empty() ? FormAfterTwo(one, many, forms.gender, dictionary) : afterTwo;
    for (int c = 0; c < kCaseCount; ++c) {
        forms.singular[c] =
            c == kNom ? one : DeclinedCurrencyWords(one, many, false, c, forms.gender, dictionary);
        forms.plural[c] = DeclinedCurrencyWords(one, many, true, c, forms.gender, dictionary);
    }
    return forms;
}

} // namespace varek

#include "declension/declension.h"
#include "declension/text_utils.h"

#include <string_view>

namespace varek {

using namespace declension;

namespace {

bool InClass(std::wstring_view letters, wchar_t c)
{
    return c != 0 && letters.find(c) != std::wstring_view::npos;
}

constexpr std::wstring_view kVowels = L"аеёиоуыэюяАЕЁИОУЫЭЮЯ";
constexpr std::wstring_view kVoiceless = L"пфкхтсцчшщПФКХТСЦЧШЩ";
constexpr std::wstring_view kVoiced = L"бвгджзлмнрБВГДЖЗЛМНР";
constexpr std::wstring_view kGutturals = L"гкжхГКЖХ";
constexpr std::wstring_view kHushing = L"чшщЧШЩ";

// A name's declension: the cut, then the endings for the field cases 2, 3, 4 and 5, 6, 7.
struct NamePattern {
    unsigned cut;
    std::wstring_view endings[5];
};

enum class NamePatternId {
    NotDeclined,
    Ov,
    Hard,
    Ich,
    EtsY,
    Ets,
    Soft,
    AdjGkzh,
    AdjN,
    AdjY,
    AdjI,
    APlain,
    AGkzh,
    AHush,
    Ya,
    FemSurname,
    FemAdj,
    FemAdjHush,
};

// Indexed by NamePatternId (NotDeclined first). Толстой -> Толстым in the prepositional (AdjY)
// and Любовь -> Любовя (Soft) are the forms this system has always written.
constexpr NamePattern kNamePatterns[] = {
    {0, {}},
    {0, {L"а", L"у", L"а", L"ым", L"е"}},
    {0, {L"а", L"у", L"а", L"ом", L"е"}},
    {0, {L"а", L"у", L"а", L"ем", L"е"}},
    {2, {L"йца", L"йцу", L"йца", L"йцем", L"йце"}},
    {2, {L"ца", L"цу", L"ца", L"цом", L"це"}},
    {1, {L"я", L"ю", L"я", L"ем", L"е"}},
    {2, {L"ого", L"ому", L"ого", L"им", L"ом"}},
    {2, {L"ого", L"ому", L"ого", L"ым", L"ом"}},
    {2, {L"ого", L"ому", L"ого", L"ым", L"ым"}},
    {2, {L"ого", L"ому", L"ого", L"им", L"ым"}},
    {1, {L"ы", L"е", L"у", L"ой", L"е"}},
    {1, {L"и", L"е", L"у", L"ой", L"е"}},
    {1, {L"и", L"е", L"у", L"ей", L"е"}},
    {1, {L"и", L"е", L"ю", L"ей", L"е"}},
    {1, {L"ой", L"ой", L"у", L"ой", L"ой"}},
    {2, {L"ой", L"ой", L"ую", L"ой", L"ой"}},
    {2, {L"ей", L"ей", L"ую", L"ей", L"ей"}},
};

class NameLetters {
public:
    explicit NameLetters(std::wstring_view word) : word_(word) {}
    // The n-th character from the end (1 = the last); before the start stands the first.
    wchar_t FromEnd(std::size_t n) const
    {
        if (word_.empty())
            return 0;
        return n <= word_.size() ? word_[word_.size() - n] : word_.front();
    }
    bool EndsWith(std::wstring_view text) const { return word_.ends_with(text); }
    bool EndsWithAny(std::initializer_list<std::wstring_view> texts) const
    {
        for (const std::wstring_view text : texts) {
            if (word_.ends_with(text))
                return true;
        }
        return false;
    }

private:
    std::wstring_view word_;
};

NamePatternId ByLetterBeforeA(wchar_t c)
{
    if (InClass(kGutturals, c))
        return NamePatternId::AGkzh;
    if (InClass(kHushing, c))
        return NamePatternId::AHush;
    return NamePatternId::APlain;
}

NamePatternId ChooseFeminine(const NameLetters& w)
{
    switch (ToLowerChar(w.FromEnd(1))) {
    case L'я':
        if (w.EndsWithAny({L"ная", L"лая", L"кая", L"вая", L"мая"}))
            return NamePatternId::FemAdj;
        if (w.EndsWithAny({L"щая", L"шая"}))
            return NamePatternId::FemAdjHush;
        return NamePatternId::Ya;
    case L'а':
        if (w.EndsWithAny({L"ова", L"ева", L"ёва", L"ина", L"ына"}))
            return NamePatternId::FemSurname;
        return ByLetterBeforeA(w.FromEnd(2));
    case L'ь':
        return NamePatternId::Soft;
    default:
        return NamePatternId::NotDeclined;
    }
}

NamePatternId ChooseMasculine(const NameLetters& w)
{
    const wchar_t last = w.FromEnd(1);
    if (InClass(kVowels, last)) {
        if (last == L'а') {
            if (w.EndsWithAny({L"ина", L"ева", L"ова"}))
                return ChooseFeminine(w);
            return ByLetterBeforeA(w.FromEnd(2));
        }
        if (last == L'я')
            return InClass(kVowels, w.FromEnd(2)) ? NamePatternId::NotDeclined : NamePatternId::Ya;
        return NamePatternId::NotDeclined;
    }
    if (InClass(kVoiceless, last)) {
        if (w.EndsWith(L"ич"))
            return NamePatternId::Ich;
        if (w.EndsWith(L"ец"))
            return InClass(kVowels, w.FromEnd(3)) ? NamePatternId::EtsY : NamePatternId::Ets;
        if (w.EndsWithAny({L"их", L"ых"}))
            return NamePatternId::NotDeclined;
        return NamePatternId::Hard;
    }
    if (InClass(kVoiced, last)) {
        if (w.EndsWithAny({L"ов", L"ев", L"ёв", L"ин", L"ын"}))
            return NamePatternId::Ov;
        return NamePatternId::Hard;
    }
    switch (ToLowerChar(last)) {
    case L'ь':
        return NamePatternId::Soft;
    case L'й': {
        if (w.EndsWithAny({L"ый", L"ой"})) {
            const wchar_t before = w.FromEnd(3);
            if (InClass(kGutturals, before))
                return NamePatternId::AdjGkzh;
            return before == L'н' ? NamePatternId::AdjN : NamePatternId::AdjY;
        }
        if (InClass(kVoiceless, w.FromEnd(3)))
            return w.EndsWith(L"кий") ? NamePatternId::AdjGkzh : NamePatternId::AdjI;
        return NamePatternId::Soft;
    }
    default:
        return NamePatternId::NotDeclined;
    }
}

wxString ApplyNamePattern(const wxString& word, NamePatternId id, FieldCaseCode caseCode)
{
    const int c = static_cast<int>(caseCode);
    if (id == NamePatternId::NotDeclined || c == 1)
        return word;
    const NamePattern& pattern = kNamePatterns[static_cast<std::size_t>(id)];
    const std::size_t length = word.length();
    wxString result(word.wx_str(), length > pattern.cut ? length - pattern.cut : 0);
    if (c >= 2 && c <= 7) {
        constexpr int kColumn[] = {0, 1, 2, 2, 3, 4};
        const std::wstring_view ending = pattern.endings[kColumn[c - 2]];
        result.append(ending.data(), ending.size());
    }
    return result;
}

// The patronymic endings for the field cases 2..7, masculine (appended) and feminine (in place
// of the final а).
constexpr std::wstring_view kPatronymicMasculine[] = {L"а", L"у", L"а", L"а", L"ем", L"е"};
constexpr std::wstring_view kPatronymicFeminine[] = {L"ы", L"е", L"у", L"у", L"ой", L"е"};

wxString ApplyPatronymicEnding(const wxString& patronymic, FieldCaseCode caseCode)
{
    const int c = static_cast<int>(caseCode);
    if (c < 2 || c > 7)
        return patronymic;
    const std::wstring_view p = View(patronymic);
    if (p.ends_with(L"ич")) {
        const std::wstring_view ending = kPatronymicMasculine[c - 2];
        wxString result = patronymic;
        result.append(ending.data(), ending.size());
        return result;
    }
    if (p.ends_with(L"на")) {
        const std::wstring_view ending = kPatronymicFeminine[c - 2];
        wxString result(p.data(), p.size() - 1);
        result.append(ending.data(), ending.size());
        return result;
    }
    return patronymic;
}

} // namespace

wxString DeclinePersonNamePart(const wxString& namePart, NumberWordGender personGender,
                               FieldCaseCode caseCode)
{
    const NameLetters letters(View(namePart));
    const NamePatternId id = personGender == NumberWordGender::Masculine ? ChooseMasculine(letters)
                                                                         : ChooseFeminine(letters);
    return ApplyNamePattern(namePart, id, caseCode);
}

wxString DeclinePatronymic(const wxString& patronymic, FieldCaseCode caseCode)
{
    const wxString p = TrimWhiteSpace(patronymic);
    if (p.length() < 2 || p[1] == L'.')
        return patronymic;
    return ApplyPatronymicEnding(p, caseCode);
}

wxString DeclineNamePhrase(const wxString& phrase, FieldCaseCode caseCode)
{
    if (phrase.length() < 2 || phrase[1] == L'.')
        return phrase;
    const wxString q = TrimWhiteSpace(phrase);
    const std::wstring_view view = View(q);
    const std::wstring_view e = view.substr(view.size() >= 2 ? view.size() - 2 : 0);
    const std::size_t space = view.find(L' ');
    if (space == std::wstring_view::npos)
        return DeclineWordPreservingCase(q, caseCode, 0);
    const wxString first = Slice(q, 0, space);
    wxString rest = Slice(q, space + 1);
    if (e == L"ич" || e == L"на")
        rest = ApplyPatronymicEnding(rest, caseCode);
    return DeclineWordPreservingCase(first, caseCode, 0) + L" " + rest;
}

wxString DeclineFieldValue(const wxString& value, ValueType valueType,
                           NumberWordGender personGender, FieldCaseCode caseCode,
                           AnimacyFlag animacy)
{
    wxString v = value;
    v.Replace(L"\"", wxString());
    v = TrimWhiteSpace(v);
    if (v.length() > 255)
        return v;

    int initialsSpace = -1;
    bool withInitials = false;
    const std::size_t length = v.length();
    if (length > 2 && v[length - 1] == L'.') {
        if (v[length - 3] == L'.') {
            // A surname with initials (Иванов И.И.): a person's name whatever the type, whose
            // gender the surname tells.
            initialsSpace = v.Find(L' ');
            const wxString surname =
                TrimWhiteSpaceEnd(initialsSpace == wxNOT_FOUND
                                      ? wxString()
                                      : Slice(v, 0, static_cast<std::size_t>(initialsSpace)));
            const std::wstring_view s = View(surname);
            personGender = s.ends_with(L"а") || s.ends_with(L"я") ? NumberWordGender::Feminine
                                                                  : NumberWordGender::Masculine;
            valueType = ValueType::PersonName;
            withInitials = true;
        } else if (View(v).ends_with(L" г.")) {
            const int split = valueType != ValueType::NumberInWords ? FindPhraseSplit(v) : -1;
            if (split == -1)
                return DeclinePhrase(v, caseCode, valueType, animacy);
            const std::size_t at = static_cast<std::size_t>(split);
            return DeclinePhrase(Slice(v, 0, at), caseCode, valueType, animacy) + Slice(v, at);
        } else {
            // An abbreviation with a final dot stays as it is, without its dots.
            std::size_t end = length;
            while (end > 0 && v[end - 1] == L'.')
                --end;
            return TrimWhiteSpaceEnd(Slice(v, 0, end));
        }
    }
    if (!withInitials && v == L"вкл")
        return v;

    wxString tail;
    if (valueType != ValueType::NumberInWords) {
        const int split = FindPhraseSplit(v);
        if (split != -1) {
            const std::size_t at = static_cast<std::size_t>(split);
            tail = Slice(v, at);
            v = Slice(v, 0, at);
        }
    }

    if (valueType == ValueType::PersonName) {
        const int hyphen = v.Find(L'-');
        if (hyphen != wxNOT_FOUND) {
            const std::size_t at = static_cast<std::size_t>(hyphen);
            v = DeclinePersonNamePart(Slice(v, 0, at), personGender, caseCode) + L"-" +
                DeclinePersonNamePart(Slice(v, at + 1), personGender, caseCode);
        } else if (withInitials && initialsSpace != wxNOT_FOUND) {
            const std::size_t at = static_cast<std::size_t>(initialsSpace);
            v = DeclinePersonNamePart(Slice(v, 0, at), personGender, caseCode) + L" " +
                Slice(v, at + 1);
        } else {
            v = DeclinePersonNamePart(v, personGender, caseCode);
        }
    } else {
        v = DeclinePhrase(v, caseCode, valueType, animacy);
    }
    return v + tail;
}

} // namespace varek

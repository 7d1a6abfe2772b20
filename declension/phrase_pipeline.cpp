// A field's value declined: the pipeline every phrase, title and name goes through, in order.
//
// 1. SplitIntoTokens cuts the typed text into words, the parts of a hyphenated word, numbers,
//    initials, abbreviations, punctuation, quotes, brackets and runs of spaces, each an offset
//    into the typed text: nothing typed is lost or copied, so the last step can give back the
//    typed spacing.
// 2. MarkQuotesThatGo marks the double quotes round a value, which are not printed (those of a
//    name behind the words it names, предприятие "Заря", are), and gives the text the later
//    steps read: every run of spaces one space.
// 3. FindGroups (phrase_groups.cpp) finds the groups of words that decline together and what
//    never changes between them. Its markers are asked in a fixed order, each for one shape: a
//    value in brackets or quotes, a place's name, a place behind its settlement's word, a quoted
//    name that ends the value (it stays), a number in figures or in words and the words it
//    counts, a participle or a list behind a comma, two nouns across a dash, words in front of
//    the head that stay (надлежащим образом, ген.), a person's name at the end. A value no shape
//    takes is a head: a person's name, or a phrase whose head noun FindPhraseSplit finds; the
//    words that agree with the head go with it, its complement (изделий из камня, по охране
//    труда, a legal form, a name in quotes) stays, and a conjunction or a bracketed second name
//    right behind the head opens a second group in the same case. Each group declines by one
//    strategy, and a group that is a value of its own goes through the markers again.
// 4. DecideAnimacyAndGender settles what a group declines as: a person's gender by the surname
//    in front of initials, a place as a thing. Inside a phrase the head noun's animacy is
//    decided once from one ordered list of sources (HeadAnimacy in phrase.cpp: the rows, the
//    table of nouns, the dictionary's derived words, the lists of persons), and the words in
//    front of it agree.
// 5. InflectGroups declines each group by its strategy with the word steps of phrase.cpp
//    (DeclinePhrase, DeclineWordPreservingCase), the name rules and the places' rules.
// 6. CheckForms puts each group's words together, and keeps a value's form only where it keeps
//    every typed word and figure (PrintedOrTyped), else prints it as typed; each word's form has
//    already been checked against the dictionary (CheckedForm) in step 5, falling back to the
//    typed word.
// 7. Reassemble gives back the typed spacing (tabs, no-break spaces, runs of spaces); the
//    capitals and punctuation are the typed ones already, as steps 5 and 6 keep them.

#include "declension/phrase_pipeline.h"

#include "declension/places.h"
#include "declension/text_utils.h"
#include "declension/typed_words.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace varek {

using namespace declension;

wxString DeclineFieldValue(const wxString& value, ValueType valueType,
                           NumberWordGender personGender, FieldCaseCode caseCode,
                           Animacy animacy)
{
    const wxString typed = TrimWhiteSpace(value);
    const std::wstring_view typedView = View(typed);
    std::vector<Token> tokens = SplitIntoTokens(typedView);           // 1
    const wxString text = MarkQuotesThatGo(typedView, tokens);        // 2
    if (typed.length() > 255 && PrintedTyped(typedView, tokens).length() > 255)
        return PrintedTyped(typedView, tokens);
    Group group = FindGroups(text, {valueType, personGender, caseCode, animacy}); // 3
    DecideAnimacyAndGender(group);                                    // 4
    InflectGroups(group);                                             // 5
    CheckForms(group);                                                // 6
    return Reassemble(typedView, tokens, group.form);                 // 7
}

namespace declension {

namespace {

bool IsSeparator(wchar_t c)
{
    return IsWhiteSpace(c) || c == L'\u00a0' || c == L'\u202f';
}

TokenKind KindOfCharacter(wchar_t c)
{
    if (IsSeparator(c))
        return TokenKind::Space;
    if (IsLetter(c))
        return TokenKind::Word;
    if (c >= L'0' && c <= L'9')
        return TokenKind::Number;
    if (std::wstring_view(L"«»\"„“").find(c) != std::wstring_view::npos)
        return TokenKind::Quote;
    if (std::wstring_view(L"()[]").find(c) != std::wstring_view::npos)
        return TokenKind::Bracket;
    return TokenKind::Punctuation;
}

// Where the token of `kind` that starts at `at` ends.
std::size_t EndOfToken(std::wstring_view typed, std::size_t at, TokenKind kind)
{
    std::size_t end = at + 1;
    if (kind == TokenKind::Space || kind == TokenKind::Word) {
        while (end < typed.size() && KindOfCharacter(typed[end]) == kind)
            ++end;
    } else if (kind == TokenKind::Number) {
        // 1.5, 10,25: a dot or comma between figures is the number's.
        while (end < typed.size() &&
               (KindOfCharacter(typed[end]) == TokenKind::Number ||
                ((typed[end] == L'.' || typed[end] == L',') && end + 1 < typed.size() &&
                 KindOfCharacter(typed[end + 1]) == TokenKind::Number)))
            ++end;
    }
    return end;
}

// A word's kind by its letters and the dot behind it: one capital with its dot is an initial, a
// short lower-case word with its dot or a word of capitals an abbreviation.
Token WordToken(std::wstring_view typed, std::size_t start, std::size_t end)
{
    const std::wstring_view word = typed.substr(start, end - start);
    const bool dot = end < typed.size() && typed[end] == L'.';
    if (dot && word.size() == 1 && IsUpperLetter(word[0]))
        return {start, 2, TokenKind::Initial};
    if (dot && word.size() <= 5 && IsLowerLetter(word[0]))
        return {start, word.size() + 1, TokenKind::Abbreviation};
    if (word.size() >= 2 && std::all_of(word.begin(), word.end(), IsUpperLetter))
        return {start, word.size(), TokenKind::Abbreviation};
    return {start, word.size(), TokenKind::Word};
}

} // namespace

std::vector<Token> SplitIntoTokens(std::wstring_view typed)
{
    std::vector<Token> tokens;
    tokens.reserve(typed.size() / 3 + 1);
    for (std::size_t at = 0; at < typed.size();) {
        const TokenKind kind = KindOfCharacter(typed[at]);
        const std::size_t end = EndOfToken(typed, at, kind);
        tokens.push_back(kind == TokenKind::Word ? WordToken(typed, at, end)
                                                 : Token{at, end - at, kind});
        at = tokens.back().start + tokens.back().length;
    }
    return tokens;
}

wxString MarkQuotesThatGo(std::wstring_view typed, std::vector<Token>& tokens)
{
    const bool quotesGo = !IsQuotedNameBehindWords(typed);
    wxString text;
    text.reserve(typed.size());
    for (Token& token : tokens) {
        token.dropped = quotesGo && token.kind == TokenKind::Quote && typed[token.start] == L'"';
        if (token.dropped)
            continue;
        if (token.kind != TokenKind::Space) {
            const std::wstring_view chars = token.In(typed);
            text.append(chars.data(), chars.size());
        } else if (!text.empty() && text.Last() != L' ') {
            text += L' ';
        }
    }
    if (!text.empty() && text.Last() == L' ')
        text.RemoveLast();
    return text;
}

wxString PrintedTyped(std::wstring_view typed, const std::vector<Token>& tokens)
{
    wxString printed;
    printed.reserve(typed.size());
    for (const Token& token : tokens) {
        if (!token.dropped) {
            const std::wstring_view chars = token.In(typed);
            printed.append(chars.data(), chars.size());
        }
    }
    return TrimWhiteSpace(printed);
}

namespace {

void GiveGender(Group& group, NumberWordGender gender)
{
    group.request.gender = gender;
    for (Group& part : group.parts)
        GiveGender(part, gender);
}

} // namespace

void DecideAnimacyAndGender(Group& group)
{
    if (group.surnameEnd) {
        const wxString surname = TrimWhiteSpaceEnd(Slice(group.text, 0, *group.surnameEnd));
        const std::wstring_view s = View(surname);
        GiveGender(group, s.ends_with(L'а') || s.ends_with(L'я') ? NumberWordGender::Feminine
                                                                 : NumberWordGender::Masculine);
    }
    if (group.strategy == Strategy::Place)
        group.request.animacy = Animacy::Inanimate; // a place is a thing, named as a person is
    for (Group& part : group.parts)
        DecideAnimacyAndGender(part);
}

namespace {

// An abbreviation without the dots it ends in.
wxString WithoutFinalDots(const wxString& text)
{
    std::size_t end = text.length();
    while (end > 0 && text[end - 1] == L'.')
        --end;
    return TrimWhiteSpaceEnd(Slice(text, 0, end));
}

wxString FormByStrategy(const Group& group)
{
    const Request& r = group.request;
    switch (group.strategy) {
    case Strategy::Phrase:
        return DeclinePhrase(group.text, r.caseCode, r.valueType, r.animacy);
    case Strategy::PersonName:
        return DeclinePersonName(group.text, r.gender, r.caseCode, group.initialsSpace);
    case Strategy::FullName:
        return DeclineFullName(group.text, r.caseCode);
    case Strategy::Place:
        return DeclinePlacePhrase(group.text, r.caseCode, r.animacy);
    case Strategy::LonePlace:
        return DeclinePlaceName(group.text, r.caseCode);
    case Strategy::LoneSurname:
        return DeclineSurname(group.text, GenderCode::Unset, r.caseCode);
    case Strategy::Figure:
        return group.form;
    case Strategy::Abbreviation:
        return WithoutFinalDots(group.text);
    case Strategy::Parts:
    case Strategy::Stays:
        break;
    }
    return group.text;
}

} // namespace

void InflectGroups(Group& group)
{
    for (Group& part : group.parts)
        InflectGroups(part);
    if (group.strategy != Strategy::Parts)
        group.form = FormByStrategy(group);
}

void CheckForms(Group& group)
{
    if (group.strategy == Strategy::Parts) {
        wxString form;
        std::size_t at = 0;
        const Group* previous = nullptr;
        for (Group& part : group.parts) {
            CheckForms(part);
            form += Slice(group.text, at, part.begin - at);
            const bool headChanged =
                previous != nullptr &&
                previous->form != Slice(group.text, previous->begin, previous->end - previous->begin);
            form += part.typedUnlessHeadChanged && !headChanged
                        ? TrimWhiteSpace(Slice(group.text, part.begin, part.end - part.begin))
                        : part.form;
            at = part.end;
            previous = &part;
        }
        group.form = form + Slice(group.text, at);
    }
    if (group.value)
        group.form = PrintedOrTyped(group.text, group.form);
}

wxString Reassemble(std::wstring_view typed, const std::vector<Token>& tokens,
                    const wxString& form)
{
    // The typed separators, one for each space of the text step 2 gave.
    std::vector<wxString> separators;
    wxString pending;
    bool other = false;
    bool words = false;
    for (const Token& token : tokens) {
        if (token.dropped)
            continue;
        const std::wstring_view chars = token.In(typed);
        if (token.kind == TokenKind::Space) {
            pending.append(chars.data(), chars.size());
            continue;
        }
        if (words && !pending.empty()) {
            other = other || pending != L" ";
            separators.push_back(pending);
        }
        pending.clear();
        words = true;
    }
    if (!other)
        return form;
    if (static_cast<std::size_t>(form.Freq(L' ')) != separators.size())
        return PrintedOrTyped(PrintedTyped(typed, tokens), form); // the words changed in number
    wxString result;
    std::size_t next = 0;
    for (const wchar_t c : View(form)) {
        if (c == L' ')
            result += separators[next++];
        else
            result += c;
    }
    return PrintedOrTyped(PrintedTyped(typed, tokens), result);
}

} // namespace declension
} // namespace varek

// The vowel classifiers' shared patterns: the alternatives of an ending's positions and the
// word as the plain endings spell it.

#include "declension/word_rules/long_vowel_rules.h"
#include "declension/word_rules/long_words.h"

#include <algorithm>

namespace varek::declension {

namespace {

constexpr std::wstring_view kRussianLowerLetters = L"абвгдежзийклмнопрстуфхцчшщъыьэюяё";

// The alternatives of one pattern position, read from `pattern` at `at`, which is moved on.
std::wstring ReadPosition(std::wstring_view pattern, std::size_t& at)
{
    std::wstring position;
    bool negated = false;
    if (pattern[at] == L'^' && at + 1 < pattern.size() && pattern[at + 1] == L'[') {
        negated = true;
        ++at;
    }
    if (pattern[at] == L'[') {
        const std::size_t close = pattern.find(L']', at);
        const std::size_t end = close == std::wstring_view::npos ? pattern.size() : close;
        const std::wstring_view listed = pattern.substr(at + 1, end - at - 1);
        at = end == pattern.size() ? end : end + 1;
        if (!negated)
            return std::wstring(listed);
        for (wchar_t letter : kRussianLowerLetters) {
            if (listed.find(letter) == std::wstring_view::npos)
                position += letter;
        }
        position += kOtherCharacter;
        return position;
    }
    if (pattern[at] == L'*') {
        ++at;
        position = kRussianLowerLetters;
        position += kOtherCharacter;
        return position;
    }
    position = pattern[at];
    ++at;
    return position;
}

// The word as the plain endings spell it: every character that is no lower-case Russian letter
// becomes kOtherCharacter. Returns false (and leaves `out` alone) when there is none.
bool NormaliseOthers(std::wstring_view word, std::wstring& out)
{
    if (std::all_of(word.begin(), word.end(), IsRussianLowerLetter))
        return false;
    out.assign(word);
    for (wchar_t& c : out) {
        if (!IsRussianLowerLetter(c))
            c = kOtherCharacter;
    }
    return true;
}

std::vector<std::wstring_view> SplitPatterns(std::wstring_view patterns)
{
    std::vector<std::wstring_view> list;
    while (!patterns.empty()) {
        const std::size_t space = patterns.find(L' ');
        const std::wstring_view one = patterns.substr(0, space);
        if (!one.empty())
            list.push_back(one);
        if (space == std::wstring_view::npos)
            break;
        patterns.remove_prefix(space + 1);
    }
    return list;
}

} // namespace

bool IsRussianLowerLetter(wchar_t c)
{
    return (c >= L'а' && c <= L'я') || c == L'ё';
}

std::vector<std::wstring> ExpandPattern(std::wstring_view pattern)
{
    std::vector<std::wstring> positions;
    for (std::size_t at = 0; at < pattern.size();)
        positions.push_back(ReadPosition(pattern, at));
    std::vector<std::wstring> keys{std::wstring()};
    for (const std::wstring& position : positions) {
        std::vector<std::wstring> longer;
        longer.reserve(keys.size() * position.size());
        for (const std::wstring& key : keys) {
            for (wchar_t letter : position)
                longer.push_back(key + letter);
        }
        keys = std::move(longer);
    }
    return keys;
}

VowelTable::VowelTable(std::span<const VowelRule> rows, std::vector<std::size_t> stopPositions)
    : rows_(rows), stopPositions_(std::move(stopPositions))
{
    struct Group {
        std::size_t row;
        bool whole;
        std::size_t firstKey;
        std::size_t keyCount;
    };
    std::vector<Group> groups;
    std::vector<std::wstring> keys;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        for (const bool whole : {false, true}) {
            Group group{row, whole, keys.size(), 0};
            for (std::wstring_view pattern : SplitPatterns(rows_[row].patterns)) {
                if ((pattern.front() == L'=') != whole)
                    continue;
                if (whole)
                    pattern.remove_prefix(1);
                ++patternCount_;
                for (std::wstring& key : ExpandPattern(pattern)) {
                    keys.push_back(std::move(key));
                    ++group.keyCount;
                }
            }
            if (group.keyCount > 0)
                groups.push_back(group);
        }
    }
    // One engine row per group: its keys joined by single spaces. The engine keeps views into
    // these strings and into rules_, so neither vector grows once the first view is taken.
    joined_.reserve(groups.size());
    for (const Group& group : groups) {
        std::wstring text;
        for (std::size_t i = 0; i < group.keyCount; ++i) {
            if (i > 0)
                text += L' ';
            text += keys[group.firstKey + i];
        }
        joined_.push_back(std::move(text));
    }
    rules_.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EndingRule rule;
        rule.ending = joined_[i];
        rule.flags = groups[i].whole ? kWholeWord : 0;
        rules_.push_back(rule);
        owners_.push_back(groups[i].row);
    }
    table_ = std::make_unique<EndingTable>(rules_);
}

const VowelRule* VowelTable::Match(std::wstring_view word) const
{
    std::wstring normalised;
    const EndingRule* rule =
        table_->Match(NormaliseOthers(word, normalised) ? std::wstring_view(normalised) : word);
    if (rule == nullptr)
        return nullptr;
    return &rows_[owners_[static_cast<std::size_t>(rule - rules_.data())]];
}

namespace {

// The word without its last `count` letters.
wxString WithoutLast(const wxString& word, std::size_t count)
{
    return word.Left(word.length() > count ? word.length() - count : 0);
}

// A row that asks the consonant classifiers about a stem or a singular of the word: the animacy
// they write, and for some rows the form they give, choose the row's outcome.
wxString ApplyProbeRow(const VowelRule& row, const WordContext& context, GenderCode& gender,
                       Animacy& animacy)
{
    const wxString& word = context.Word();
    Animacy probe = Animacy::Inanimate;
    switch (row.test) {
    case RowTest::ProbeStem:
        ClassifyLongConsonantWord(WithoutLast(word, 1), row.probeCase, gender, probe);
        return context.Apply(probe != Animacy::Inanimate ? row.then : row.otherwise);
    case RowTest::ProbeSingularFind:
    case RowTest::ProbeSingularEndsWith: {
        const wxString singular =
            WithoutLast(word, row.count) + wxString(row.extra.data(), row.extra.size());
        const wxString form = ClassifyLongConsonantWord(singular, row.probeCase, gender, probe);
        const wxString text(row.text.data(), row.text.size());
        const bool passed = row.test == RowTest::ProbeSingularFind
                                ? (form + L" ").Find(text) != wxNOT_FOUND
                                : form.EndsWith(text);
        if (passed)
            return context.Apply(probe != Animacy::Inanimate ? row.then : row.otherwise);
        return context.Apply(probe != Animacy::Inanimate ? row.third : row.fourth);
    }
    case RowTest::ProbeInstrumentalEnding: {
        const wxString form =
            ClassifyLongConsonantWord(WithoutLast(word, 1), row.probeCase, gender, probe);
        if (form.EndsWith(wxString(row.text.data(), row.text.size())))
            return context.Apply(probe != Animacy::Inanimate ? row.then : row.otherwise);
        // Declined as an adjective, whose accusative follows the animacy just written.
        animacy = probe;
        return context.Apply(row.third);
    }
    default:
        break;
    }
    return context.Unchanged();
}

} // namespace

wxString VowelTable::Classify(const wxString& word, GrammaticalCase grammaticalCase,
                              GenderCode& gender, Animacy& animacy) const
{
    const WordContext context(word, grammaticalCase, gender, animacy);
    for (std::size_t position : stopPositions_) {
        const wchar_t c = context.FromEnd(position);
        if (c != 0 && !IsRussianLowerLetter(c))
            return context.Unchanged();
    }
    const VowelRule* row = Match(context.Letters());
    if (row == nullptr)
        return context.Unchanged();

    const auto firstLetterIn = [&](std::wstring_view letters) {
        const wchar_t first = context.At(0);
        return first != 0 && letters.find(first) != std::wstring_view::npos;
    };
    switch (row->test) {
    case RowTest::None:
        return context.Apply(row->then);
    case RowTest::FirstLetter:
        return context.Apply(firstLetterIn(row->text) ? row->then : row->otherwise);
    case RowTest::FirstLetterElseShorterThan:
        if (firstLetterIn(row->text))
            return context.Apply(row->then);
        return context.Apply(context.Length() < row->count ? row->otherwise : row->third);
    case RowTest::ShorterThan:
        return context.Apply(context.Length() < row->count ? row->then : row->otherwise);
    case RowTest::Contains:
        return context.Apply(context.Contains(row->text) ? row->then : row->otherwise);
    case RowTest::WordIs:
        return context.Apply(context.Is(row->text) ? row->then : row->otherwise);
    case RowTest::GenitiveOfWord:
        if (grammaticalCase == GrammaticalCase::Genitive && context.Is(row->text)) {
            context.Apply(Out(Paradigm::None, row->then.gender, row->then.animacy));
            return word.Left(1) + wxString(row->extra.data(), row->extra.size());
        }
        return context.Apply(row->otherwise);
    case RowTest::ProbeStem:
    case RowTest::ProbeSingularFind:
    case RowTest::ProbeSingularEndsWith:
    case RowTest::ProbeInstrumentalEnding:
        return ApplyProbeRow(*row, context, gender, animacy);
    case RowTest::AppendWhenResultIs: {
        wxString form = context.Apply(row->then);
        if (form == wxString(row->text.data(), row->text.size()))
            form += wxString(row->extra.data(), row->extra.size());
        return form;
    }
    case RowTest::HandToKaI:
        return ClassifyLongKaI(word, grammaticalCase, gender, animacy);
    }
    return context.Unchanged();
}

} // namespace varek::declension

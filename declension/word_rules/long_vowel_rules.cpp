// The vowel classifiers' shared patterns: the alternatives of an ending's positions and the
// word as the plain endings spell it.

#include "declension/word_rules/long_vowel_rules.h"
#include "declension/word_rules/long_words.h"

#include <algorithm>

namespace varek::declension {

namespace {

constexpr std::wstring_view kRussianLowerLetters = L"абвгдежзийклмнопрстуфхцчшщъыьэюяё";

// The alternatives of one pattern position, read from `pattern` at `at`, which is moved on,
// into `position` (its room kept from the position read into it before).
void ReadPosition(std::wstring_view pattern, std::size_t& at, std::wstring& position)
{
    position.clear();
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
        if (!negated) {
            position.assign(listed);
            return;
        }
        for (wchar_t letter : kRussianLowerLetters) {
            if (listed.find(letter) == std::wstring_view::npos)
                position += letter;
        }
        position += kOtherCharacter;
        return;
    }
    if (pattern[at] == L'*') {
        ++at;
        position.assign(kRussianLowerLetters);
        position += kOtherCharacter;
        return;
    }
    position = pattern[at];
    ++at;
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

namespace {

// The room AppendExpandedPattern reads a pattern's positions into, kept from one pattern to
// the next.
struct PatternRoom {
    std::vector<std::wstring> positions;
    std::vector<std::size_t> letter; // the letter taken at each position
};

// Appends the plain endings one pattern stands for to `text`, each behind a space where `text`
// is not empty: the first position's letters change slowest, as the rows are written. Each
// ending is written in place, with no string of its own. Returns how many were appended.
std::size_t AppendExpandedPattern(std::wstring_view pattern, std::wstring& text, PatternRoom& room)
{
    std::vector<std::wstring>& positions = room.positions;
    std::size_t length = 0;
    for (std::size_t at = 0; at < pattern.size(); ++length) {
        if (length == positions.size())
            positions.emplace_back();
        ReadPosition(pattern, at, positions[length]);
    }
    std::size_t count = 1;
    for (std::size_t i = 0; i < length; ++i)
        count *= positions[i].size();
    if (count == 0)
        return 0;
    // Every ending has one letter per position; each is written straight into its place.
    const bool separated = !text.empty();
    const std::size_t at = text.size();
    text.resize(at + count * (length + 1) - (separated ? 0 : 1));
    wchar_t* out = text.data() + at;
    std::vector<std::size_t>& letter = room.letter;
    letter.assign(length, 0);
    for (std::size_t n = 0; n < count; ++n) {
        if (n > 0 || separated)
            *out++ = L' ';
        for (std::size_t i = 0; i < length; ++i)
            *out++ = positions[i][letter[i]];
        // The next ending: the last position's letter moves on first.
        for (std::size_t i = length; i-- > 0;) {
            if (++letter[i] < positions[i].size())
                break;
            letter[i] = 0;
        }
    }
    return count;
}

} // namespace

std::vector<std::wstring> ExpandPattern(std::wstring_view pattern)
{
    std::wstring text;
    PatternRoom room;
    AppendExpandedPattern(pattern, text, room);
    std::vector<std::wstring> keys;
    if (pattern.empty()) {
        keys.emplace_back(); // the one ending of no positions
        return keys;
    }
    for (std::size_t start = 0; start <= text.size() && !text.empty();) {
        const std::size_t space = std::min(text.find(L' ', start), text.size());
        keys.emplace_back(text.substr(start, space - start));
        start = space + 1;
    }
    return keys;
}

VowelTable::VowelTable(std::span<const VowelRule> rows, std::vector<std::size_t> stopPositions)
    : rows_(rows), stopPositions_(std::move(stopPositions))
{
    struct Group {
        std::size_t row;
        bool whole;
    };
    std::vector<Group> groups;
    PatternRoom room;
    // One engine row per group: its keys joined by single spaces. The engine keeps views into
    // these strings and into rules_, so neither vector grows once the first view is taken.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        for (const bool whole : {false, true}) {
            std::wstring text;
            std::size_t keyCount = 0;
            for (std::wstring_view pattern : SplitPatterns(rows_[row].patterns)) {
                if ((pattern.front() == L'=') != whole)
                    continue;
                if (whole)
                    pattern.remove_prefix(1);
                ++patternCount_;
                keyCount += AppendExpandedPattern(pattern, text, room);
            }
            if (keyCount > 0) {
                // Kept for the whole run: no room for growth.
                text.shrink_to_fit();
                groups.push_back({row, whole});
                joined_.push_back(std::move(text));
            }
        }
    }
    joined_.shrink_to_fit();
    rules_.reserve(groups.size());
    owners_.reserve(groups.size());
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

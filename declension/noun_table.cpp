#include "declension/noun_table.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

namespace varek::declension {

namespace {

// A letter as the table keeps it: lower case, ё as е.
wchar_t FoldLetter(wchar_t c)
{
    if (c >= L'А' && c <= L'Я')
        return static_cast<wchar_t>(c - L'А' + L'а');
    if (c == L'ё' || c == L'Ё')
        return L'е';
    return c;
}

void AppendUtf8(wchar_t c, std::string& out)
{
    const auto code = static_cast<std::uint32_t>(c);
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The word as a key: folded letters in UTF-8.
std::string_view Key(std::wstring_view word)
{
    thread_local std::string key;
    key.clear();
    for (const wchar_t c : word)
        AppendUtf8(FoldLetter(c), key);
    return key;
}

// Folds the Cyrillic capitals and ё of UTF-8 text in place; each keeps its length.
void FoldUtf8(std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        auto lead = static_cast<unsigned char>(text[i]);
        auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead == 0xD0 && next == 0x81) { // Ё
            text[i + 1] = static_cast<char>(0xB5);
        } else if (lead == 0xD1 && next == 0x91) { // ё
            text[i] = static_cast<char>(0xD0);
            text[i + 1] = static_cast<char>(0xB5);
        } else if (lead == 0xD0 && next >= 0x90 && next <= 0x9F) { // А..П
            text[i + 1] = static_cast<char>(next + 0x20);
        } else if (lead == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р..Я
            text[i] = static_cast<char>(0xD1);
            text[i + 1] = static_cast<char>(next - 0x20);
        } else {
            continue;
        }
        ++i;
    }
}

NounAnimacy AnimacyOf(std::string_view field)
{
    if (field == "a")
        return NounAnimacy::Person;
    if (field == "i")
        return NounAnimacy::Thing;
    if (field == "b")
        return NounAnimacy::Either;
    return NounAnimacy::Unknown;
}

wxString FromUtf8(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

} // namespace

struct RussianNounTable::Data {
    struct Entry {
        NounReadings readings;
        std::string_view pluralForms; // "gen dat ins prp", empty where the table has none
    };

    std::string text; // the file, folded; the keys and forms point into it
    std::unordered_map<std::string_view, Entry> byNominative;
    // A genitive plural's nominative; empty where two plurals share the genitive.
    std::unordered_map<std::string_view, std::string_view> byGenitivePlural;

    std::optional<PluralForms> Plural(std::string_view nominative) const
    {
        const auto found = byNominative.find(nominative);
        if (found == byNominative.end() || found->second.pluralForms.empty())
            return std::nullopt;
        std::string_view rest = found->second.pluralForms;
        PluralForms forms;
        forms.nominative = FromUtf8(nominative);
        wxString* targets[] = {&forms.genitive, &forms.dative, &forms.instrumental,
                               &forms.prepositional};
        for (wxString* target : targets) {
            const std::size_t space = rest.find(' ');
            *target = FromUtf8(rest.substr(0, space));
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            if (target->empty())
                return std::nullopt;
        }
        return forms;
    }
};

RussianNounTable::RussianNounTable(const wxString& path) : path_(path) {}

RussianNounTable::~RussianNounTable() = default;

std::shared_ptr<const RussianNounTable> RussianNounTable::Open(const wxString& path)
{
    return std::make_shared<const RussianNounTable>(path);
}

const RussianNounTable::Data* RussianNounTable::Loaded() const
{
    std::call_once(loadOnce_, [this] {
        std::ifstream in(std::string(path_.utf8_str()), std::ios::binary);
        if (!in)
            return;
        auto data = std::make_unique<Data>();
        data->text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            return;
        FoldUtf8(data->text);
        const std::string_view text = data->text;
        data->byNominative.reserve(
            static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') + 1));
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            std::string_view fields[4];
            std::size_t count = 0;
            for (std::size_t from = 0; count < 4 && from <= line.size(); ++count) {
                const std::size_t tab = std::min(line.find('\t', from), line.size());
                fields[count] = line.substr(from, tab - from);
                from = tab + 1;
            }
            const NounAnimacy animacy = count >= 3 ? AnimacyOf(fields[2]) : NounAnimacy::Unknown;
            if (fields[0].empty() || animacy == NounAnimacy::Unknown ||
                (fields[1] != "s" && fields[1] != "p"))
                continue; // not a line of the table
            // Two lines may fold to one key (счётчик, счетчик): where they differ, either.
            Data::Entry& entry = data->byNominative[fields[0]];
            NounAnimacy& reading =
                fields[1] == "s" ? entry.readings.singular : entry.readings.plural;
            reading = reading == NounAnimacy::Unknown || reading == animacy ? animacy
                                                                            : NounAnimacy::Either;
            if (fields[1] == "s")
                continue;
            if (count < 4 || std::count(fields[3].begin(), fields[3].end(), ' ') != 3)
                continue;
            entry.pluralForms = fields[3];
            const std::string_view genitive = fields[3].substr(0, fields[3].find(' '));
            const auto [at, added] = data->byGenitivePlural.emplace(genitive, fields[0]);
            if (!added && at->second != fields[0])
                at->second = std::string_view();
        }
        if (!data->byNominative.empty())
            data_ = std::move(data);
    });
    return data_.get();
}

bool RussianNounTable::Load() const
{
    return Loaded() != nullptr;
}

std::size_t RussianNounTable::EntryCount() const
{
    const Data* data = Loaded();
    return data != nullptr ? data->byNominative.size() : 0;
}

NounReadings RussianNounTable::Readings(std::wstring_view word) const
{
    const Data* data = Loaded();
    if (data == nullptr)
        return {};
    const auto found = data->byNominative.find(Key(word));
    return found != data->byNominative.end() ? found->second.readings : NounReadings{};
}

std::optional<PluralForms> RussianNounTable::PluralOf(std::wstring_view nominativePlural) const
{
    const Data* data = Loaded();
    if (data == nullptr)
        return std::nullopt;
    return data->Plural(Key(nominativePlural));
}

std::optional<PluralForms>
RussianNounTable::PluralByGenitive(std::wstring_view genitivePlural) const
{
    const Data* data = Loaded();
    if (data == nullptr)
        return std::nullopt;
    const auto found = data->byGenitivePlural.find(Key(genitivePlural));
    if (found == data->byGenitivePlural.end() || found->second.empty())
        return std::nullopt;
    return data->Plural(found->second);
}

namespace {

std::shared_ptr<const RussianNounTable>& InstalledTable()
{
    static std::shared_ptr<const RussianNounTable> table;
    return table;
}

} // namespace

std::shared_ptr<const RussianNounTable>
SetRussianNounTable(std::shared_ptr<const RussianNounTable> table)
{
    std::shared_ptr<const RussianNounTable> previous = std::move(InstalledTable());
    InstalledTable() = std::move(table);
    return previous;
}

const RussianNounTable* CurrentRussianNounTable()
{
    return InstalledTable().get();
}

} // namespace varek::declension

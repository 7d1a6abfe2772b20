// Word list numbering: reading the levels of word/numbering.xml (through overrides and style
// links), the code a template gives each level, and the labels the document shows, each number
// written in the nearest form a template has and each label bounded.

#include "converter/list_numbering.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "converter/package_parts.h"
#include "platform/text_primitives.h"

namespace varek {

namespace {

const DocxNode* Child(const DocxNode& node, const wchar_t* name)
{
    for (const DocxNode& child : node.children) {
        if (child.Is(name)) {
            return &child;
        }
    }
    return nullptr;
}

wxString Value(const DocxNode& node, const wchar_t* child, const wchar_t* attribute = L"val")
{
    wxString value;
    FindChildValue(node, child, attribute, value);
    return value;
}

// The indent of a properties element ("pPr" of a level or of a paragraph): left (or start)
// and hanging, each only when given.
void ReadIndent(const DocxNode& pPr, long& left, long& hanging)
{
    const DocxNode* ind = Child(pPr, L"ind");
    if (!ind) {
        return;
    }
    const wxString* value = ind->FindAttribute(L"left");
    if (!value) {
        value = ind->FindAttribute(L"start");
    }
    if (value) {
        left = LeadingInt(*value);
    }
    if (const wxString* h = ind->FindAttribute(L"hanging")) {
        hanging = LeadingInt(*h);
    }
}

// How deep list and style links are followed: a loop in a damaged part ends here.
constexpr int kMaxLinks = 8;

} // namespace

NumberingStyle ListLevelCode(const wxString& numFmt, const wxString& lvlText, int ilvl)
{
    const bool parenthesis = lvlText.StartsWith("(");
    const bool bracket = lvlText.EndsWith(")");
    if (numFmt == "decimal" || numFmt == "decimalZero") {
        int places = 0;
        for (wxUniChar c : lvlText) {
            places += c == '%' ? 1 : 0;
        }
        if (places == 1 && bracket && !parenthesis) {
            return NumberingStyle::DecimalParenthesis;
        }
        if (places == 0) {
            places = ilvl + 1;
        }
        return places <= 1   ? NumberingStyle::Decimal
               : places == 2 ? NumberingStyle::DecimalTwoLevels
                             : NumberingStyle::DecimalThreeLevels;
    }
    if (numFmt == "upperRoman") {
        return NumberingStyle::UpperRoman;
    }
    if (numFmt == "lowerRoman") {
        return parenthesis ? NumberingStyle::LowerRomanBothParentheses
               : bracket   ? NumberingStyle::LowerRomanParenthesis
                           : NumberingStyle::LowerRoman;
    }
    if (numFmt == "upperLetter") {
        return NumberingStyle::UpperLetter;
    }
    if (numFmt == "lowerLetter") {
        return parenthesis ? NumberingStyle::LowerLetterBothParentheses
               : bracket   ? NumberingStyle::LowerLetterParenthesis
                           : NumberingStyle::LowerLetter;
    }
    if (numFmt == "russianLower" || numFmt == "russianUpper") {
        return bracket ? NumberingStyle::CyrillicLetterParenthesis : NumberingStyle::CyrillicLetter;
    }
    if (numFmt == "ordinal") {
        return NumberingStyle::NumberWithSuffix;
    }
    if (numFmt == "ordinalText") {
        return NumberingStyle::OrdinalWords;
    }
    if (numFmt == "cardinalText") {
        return NumberingStyle::CardinalWords;
    }
    if (numFmt == "bullet") {
        return NumberingStyle::Bullet;
    }
    // "none", and formats a template has no numbers for.
    return NumberingStyle::None;
}

std::unique_ptr<ListNumbering> ListNumbering::Load(const wxString& folder)
{
    return Load(FindPackageParts(folder));
}

std::unique_ptr<ListNumbering> ListNumbering::Load(const PackageParts& parts)
{
    DocxXmlTree tree = DocxXmlTree::LoadOptionalPart(parts.PathOf(parts.numbering), false);
    if (!tree.Opened()) {
        return nullptr;
    }
    return std::make_unique<ListNumbering>(std::move(tree));
}

namespace {

// The level number an "ilvl" attribute gives, when it is one a paragraph can ask for: written
// as a number is written ("3", never "03" or "+3").
bool LevelNumber(const wxString* text, int& ilvl)
{
    long value = 0;
    if (!text || text->size() > 11 || !text->ToLong(&value) || value < INT_MIN || value > INT_MAX) {
        return false;
    }
    ilvl = static_cast<int>(value);
    return *text == wxString::Format("%d", ilvl);
}

// The "val" of the first child `child` of `node` that has one, as FindChildValue finds it,
// not copied.
const wxString* ChildValue(const DocxNode& node, const wchar_t* child)
{
    for (const DocxNode& element : node.children) {
        if (element.Is(child)) {
            if (const wxString* value = element.FindAttribute(L"val")) {
                return value;
            }
        }
    }
    return nullptr;
}

// At most `limit` characters of the value of `node`'s child `child`: a damaged or hostile
// part may give a book where a word is asked for.
wxString BoundedValue(const DocxNode& node, const wchar_t* child, size_t limit, bool& cut)
{
    cut = false;
    const wxString* value = ChildValue(node, child);
    if (!value) {
        return wxString();
    }
    cut = value->size() > limit;
    return cut ? value->substr(0, limit) : *value;
}

} // namespace

ListNumbering::ListNumbering(DocxXmlTree part) : tree(std::move(part))
{
    for (const DocxNode& child : tree.Root().children) {
        if (child.Is(L"abstractNum")) {
            const wxString* id = child.FindAttribute(L"abstractNumId");
            if (!id || !abstracts.emplace(*id, &child).second) {
                continue;
            }
            Levels& own = levels[&child];
            for (const DocxNode& level : child.children) {
                int ilvl = 0;
                if (level.Is(L"lvl") && LevelNumber(level.FindAttribute(L"ilvl"), ilvl)) {
                    own.emplace(ilvl, &level);
                }
            }
        }
    }
    for (const DocxNode& child : tree.Root().children) {
        const wxString* id = child.Is(L"num") ? child.FindAttribute(L"numId") : nullptr;
        if (!id || nums.count(*id) != 0) {
            continue;
        }
        List& list = nums[*id];
        const auto abstract = abstracts.find(Value(child, L"abstractNumId"));
        list.abstract = abstract == abstracts.end() ? nullptr : abstract->second;
        for (const DocxNode& override : child.children) {
            int ilvl = 0;
            if (!override.Is(L"lvlOverride") ||
                !LevelNumber(override.FindAttribute(L"ilvl"), ilvl)) {
                continue;
            }
            // The last override of a level gives its level, and the last start given its
            // start.
            Override& last = list.overrides[ilvl];
            last.level = Child(override, L"lvl");
            if (const wxString* start = ChildValue(override, L"startOverride")) {
                last.start = start;
            }
        }
    }
}

const DocxNode* ListNumbering::FindLevel(const DocxNode* abstract, int ilvl,
                                         const StyleIndex* styles, int depth) const
{
    if (!abstract || depth > kMaxLinks) {
        return nullptr;
    }
    if (const auto own = levels.find(abstract); own != levels.end()) {
        if (const auto level = own->second.find(ilvl); level != own->second.end()) {
            return level->second;
        }
    }
    // An abstract list that only links to a numbering style takes the list of that style.
    const wxString link = Value(*abstract, L"numStyleLink");
    wxString numId;
    int ignored = 0;
    if (link.empty() || !styles || !StyleListOf(*styles, link, numId, ignored)) {
        return nullptr;
    }
    auto num = nums.find(numId);
    if (num == nums.end()) {
        return nullptr;
    }
    const DocxNode* next = num->second.abstract;
    return !next || next == abstract ? nullptr : FindLevel(next, ilvl, styles, depth + 1);
}

bool ListNumbering::Find(const wxString& numId, int ilvl, const StyleIndex* styles,
                         ListLevel& level) const
{
    auto num = nums.find(numId);
    if (num == nums.end()) {
        return false;
    }
    const DocxNode* lvl = nullptr;
    const wxString* startOverride = nullptr;
    if (const auto override = num->second.overrides.find(ilvl);
        override != num->second.overrides.end()) {
        lvl = override->second.level;
        startOverride = override->second.start;
    }
    if (!lvl) {
        lvl = FindLevel(num->second.abstract, ilvl, styles, 0);
    }
    if (!lvl) {
        return false;
    }
    level = ListLevel();
    bool cut = false;
    level.format = BoundedValue(*lvl, L"numFmt", kMaxListFormat, cut);
    if (level.format == "custom") {
        for (const DocxNode& numFmt : lvl->children) {
            const wxString* sample =
                numFmt.Is(L"numFmt") ? numFmt.FindAttribute(L"format") : nullptr;
            if (sample) {
                level.custom = sample->substr(0, kMaxListFormat);
                break;
            }
        }
    }
    // Only the start of a picture is copied: a damaged or hostile one may be a book long.
    level.picture = BoundedValue(*lvl, L"lvlText", kMaxListPicture, level.pictureCut);
    level.legal = Child(*lvl, L"isLgl") != nullptr;
    level.code = ListLevelCode(level.format, level.picture, ilvl);
    const wxString start = startOverride && !startOverride->empty()
                               ? *startOverride
                               : BoundedValue(*lvl, L"start", 32, cut);
    level.start = start.empty() ? 1 : LeadingInt(start);
    if (const DocxNode* pPr = Child(*lvl, L"pPr")) {
        ReadIndent(*pPr, level.left, level.hanging);
    }
    return true;
}

namespace {

wxString RomanNumber(long value, bool lower)
{
    static const std::pair<long, const char*> kNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    wxString out;
    long rest = std::min(value, 3999L);
    for (const auto& [amount, numeral] : kNumerals) {
        for (; rest >= amount; rest -= amount) {
            out += numeral;
        }
    }
    return lower ? out.Lower() : out;
}

// The letter of the value's place in the alphabet, repeated once more for each time round:
// A to Z, then AA to ZZ.
wxString LetterNumber(long value, const wchar_t* alphabet, bool upper)
{
    const long letters = static_cast<long>(std::wcslen(alphabet));
    const long index = (value - 1) % letters;
    const long times = std::min((value - 1) / letters + 1, 100L);
    wxString out(wxUniChar(alphabet[index]), static_cast<size_t>(times));
    return upper ? out.Upper() : out;
}

wxString OrdinalNumber(long value)
{
    const long tens = value % 100;
    const long last = value % 10;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : last == 1              ? "st"
                         : last == 2              ? "nd"
                         : last == 3              ? "rd"
                                                  : "th";
    return wxString::Format("%ld%s", value, suffix);
}

// The value's decimal digits with '0' to '9' shown as `zero` to `zero` + 9.
wxString OtherDigits(long value, wchar_t zero)
{
    wxString out = wxString::Format("%ld", value);
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] >= '0' && out[i] <= '9') {
            out[i] = wxUniChar(static_cast<wxUint32>(zero + (out[i].GetValue() - '0')));
        }
    }
    return out;
}

// The formats whose numbers are decimal digits of another script.
struct DigitScript {
    const char* format;
    wchar_t zero;
};
constexpr DigitScript kDigitScripts[] = {
    {"decimalHalfWidth", L'0'}, {"decimalFullWidth", 0xFF10}, {"decimalFullWidth2", 0xFF10},
    {"thaiNumbers", 0x0E50},    {"hindiNumbers", 0x0966},
};

// The formats whose numbers from 1 to `last` are one character each, from `first` on; a
// larger number is shown in decimal digits.
struct EnclosedNumbers {
    const char* format;
    wchar_t first;
    long last;
};
constexpr EnclosedNumbers kEnclosedNumbers[] = {
    {"decimalEnclosedCircle", 0x2460, 20},   {"decimalEnclosedCircleChinese", 0x2460, 20},
    {"decimalEnclosedFullstop", 0x2488, 20}, {"decimalEnclosedParen", 0x2474, 20},
    {"ideographEnclosedCircle", 0x3220, 10},
};

// The numbers a word processor shows in a script or a form this program has: written so.
bool WriteShownNumber(const wxString& format, long value, wxString& out)
{
    static const wchar_t* const kLatin = L"abcdefghijklmnopqrstuvwxyz";
    static const wchar_t* const kRussian = L"абвгдежзиклмнопрстуфхцчшщэюя";
    static const wchar_t* const kChicago = L"*\u2020\u2021\u00a7";
    if (format.empty() || format == "decimal") {
        out = wxString::Format("%ld", value);
    } else if (format == "decimalZero") {
        out = wxString::Format("%02ld", value);
    } else if (format == "upperRoman" || format == "lowerRoman") {
        out = RomanNumber(value, format == "lowerRoman");
    } else if ((format == "upperLetter" || format == "lowerLetter") && value >= 1) {
        out = LetterNumber(value, kLatin, format == "upperLetter");
    } else if ((format == "russianUpper" || format == "russianLower") && value >= 1) {
        out = LetterNumber(value, kRussian, format == "russianUpper");
    } else if (format == "chicago" && value >= 1) {
        out = LetterNumber(value, kChicago, false);
    } else if (format == "ordinal") {
        out = OrdinalNumber(value);
    } else if (format == "hex") {
        out = wxString::Format("%lX", value);
    } else {
        for (const DigitScript& script : kDigitScripts) {
            if (format == script.format) {
                out = OtherDigits(value, script.zero);
                return true;
            }
        }
        for (const EnclosedNumbers& enclosed : kEnclosedNumbers) {
            if (format == enclosed.format && value >= 1 && value <= enclosed.last) {
                out = wxString(wxUniChar(static_cast<wxUint32>(enclosed.first + value - 1)));
                return true;
            }
        }
        return false;
    }
    return true;
}

} // namespace

ListNumberForm FormatListNumber(const wxString& format, long value, wxString& out)
{
    out.clear();
    if (WriteShownNumber(format, value, out)) {
        return ListNumberForm::AsShown;
    }
    if (format == "none" || format == "bullet") {
        return ListNumberForm::Nothing;
    }
    // Numbers in words are written as the template language's command that prints them, so
    // that the finished document shows words.
    if ((format == "cardinalText" || format == "ordinalText") && value >= 0) {
        out = wxString(format == "cardinalText" ? kCardinalWordsMark : kOrdinalWordsMark) +
              wxString::Format("%ld", value) + wxString(kWordsEndMark);
        return ListNumberForm::Words;
    }
    // The counting forms of other scripts, and any format this program does not know: the
    // nearest a template has is the number itself.
    out = wxString::Format("%ld", value);
    return ListNumberForm::Decimal;
}

namespace {

// The first labels of the number formats this program cannot write, as the word processor's
// numbering menu shows them: each format by its own script.
struct FormatSample {
    const char* format;
    const char* sample; // UTF-8
};
constexpr FormatSample kFormatSamples[] = {
    {"cardinalText", "One, Two, Three"},
    {"ordinalText", "First, Second, Third"},
    {"numberInDash", "- 1 -, - 2 -, - 3 -"},
    {"dollarText", "one and 00/100, two and 00/100, three and 00/100"},
    {"ideographDigital", "一, 二, 三"},
    {"japaneseCounting", "一, 二, 三"},
    {"japaneseDigitalTenThousand", "一, 二, 三"},
    {"japaneseLegal", "壱, 弐, 参"},
    {"aiueo", "ｱ, ｲ, ｳ"},
    {"aiueoFullWidth", "ア, イ, ウ"},
    {"iroha", "ｲ, ﾛ, ﾊ"},
    {"irohaFullWidth", "イ, ロ, ハ"},
    {"chineseCounting", "一, 二, 三"},
    {"chineseCountingThousand", "一, 二, 三"},
    {"chineseLegalSimplified", "壹, 贰, 叁"},
    {"taiwaneseCounting", "一, 二, 三"},
    {"taiwaneseCountingThousand", "一, 二, 三"},
    {"taiwaneseDigital", "一, 二, 三"},
    {"ideographLegalTraditional", "壹, 貳, 參"},
    {"ideographTraditional", "甲, 乙, 丙"},
    {"ideographZodiac", "子, 丑, 寅"},
    {"ideographZodiacTraditional", "甲子, 乙丑, 丙寅"},
    {"koreanDigital", "일, 이, 삼"},
    {"koreanCounting", "일, 이, 삼"},
    {"koreanLegal", "하나, 둘, 셋"},
    {"koreanDigital2", "一, 二, 三"},
    {"ganada", "가, 나, 다"},
    {"chosung", "ㄱ, ㄴ, ㄷ"},
    {"vietnameseCounting", "một, hai, ba"},
    {"hebrew1", "א, ב, ג"},
    {"hebrew2", "א, ב, ג"},
    {"arabicAlpha", "أ, ب, ت"},
    {"arabicAbjad", "أ, ب, ج"},
    {"hindiVowels", "अ, आ, इ"},
    {"hindiConsonants", "क, ख, ग"},
    {"hindiCounting", "एक, दो, तीन"},
    {"thaiLetters", "ก, ข, ค"},
    {"thaiCounting", "หนึ่ง, สอง, สาม"},
    {"bahtText", "หนึ่งบาทถ้วน, สองบาทถ้วน, สามบาทถ้วน"},
};

} // namespace

namespace {

// The first labels of `format` ("a, b, c"), as this program or the word processor's menu
// writes them; empty where neither knows the format.
wxString FormatSampleOf(const wxString& format, const wxString& custom)
{
    for (const FormatSample& known : kFormatSamples) {
        if (format == known.format) {
            return wxString::FromUTF8(known.sample);
        }
    }
    wxString sample;
    if (format == "custom") {
        // The document's own sample, without the dots that say the list goes on.
        sample = custom;
        sample.Trim();
        while (sample.EndsWith(".") || sample.EndsWith(L"…")) {
            sample.RemoveLast();
        }
        sample.Trim();
        if (sample.EndsWith(",")) {
            sample.RemoveLast();
        }
        return sample;
    }
    for (long value = 1; value <= 3 && !format.empty(); ++value) {
        wxString label;
        if (!WriteShownNumber(format, value, label)) {
            return wxString();
        }
        sample += (value == 1 ? "" : ", ") + label;
    }
    return sample;
}

} // namespace

wxString ListFormatName(const wxString& format, const wxString& custom)
{
    const wxString sample = FormatSampleOf(format, custom);
    if (!sample.empty()) {
        return "\"" + sample + "\"";
    }
    constexpr size_t kShown = 40;
    return "an unknown format \"" + (format.size() > kShown ? format.Left(kShown) + L"…" : format) +
           "\"";
}

bool IsNumberInWords(const wxString& label, long& value, bool& ordinal)
{
    if (label.size() < 3 || (label[0] != kCardinalWordsMark && label[0] != kOrdinalWordsMark) ||
        label.Last() != kWordsEndMark) {
        return false;
    }
    ordinal = label[0] == kOrdinalWordsMark;
    return label.substr(1, label.size() - 2).ToLong(&value);
}

void WriteWordsAsDigits(wxString& label)
{
    for (const wchar_t mark : {kCardinalWordsMark, kOrdinalWordsMark, kWordsEndMark}) {
        label.Replace(wxString(mark), wxString());
    }
}

void ListLabels::SettleWords(bool printed)
{
    std::vector<wxString> counted;
    std::vector<wxString> formats;
    formats.swap(lastWords);
    // Words the template's numbering prints are the words the document shows: nothing was
    // written otherwise.
    for (const wxString& format : formats) {
        CountForm(format, wxString(), printed ? ListNumberForm::AsShown : ListNumberForm::Decimal,
                  counted);
    }
}

void ListLabels::CountForm(const wxString& format, const wxString& custom, ListNumberForm form,
                           std::vector<wxString>& counted)
{
    if (form == ListNumberForm::AsShown || form == ListNumberForm::Nothing ||
        std::find(counted.begin(), counted.end(), format) != counted.end()) {
        return;
    }
    counted.push_back(format);
    lastOther = true;
    for (OtherForm& other : otherForms) {
        if (other.format == format && other.form == form) {
            ++other.items;
            return;
        }
    }
    otherForms.push_back({format, ListFormatName(format, custom), form, 1});
}

namespace {

// The number format and start of each level a picture's placeholders name, looked up once
// however many placeholders name it: a picture may repeat them hundreds of times.
// Its number too is written once: a level's number is the same wherever the label shows it.
struct PlaceFormat {
    bool looked = false;
    bool found = false;
    wxString format;
    wxString custom;
    long start = 1;
    wxString number;
};

// Cuts `label` to kMaxListLabel characters, and with it a number in words the cut went
// through.
void CutLabel(wxString& label)
{
    label.Truncate(kMaxListLabel);
    const size_t open = label.find_last_of(wxString(kCardinalWordsMark) + kOrdinalWordsMark);
    if (open != wxString::npos && label.find(kWordsEndMark, open) == wxString::npos) {
        label.Truncate(open);
    }
}

bool IsMark(wchar_t c)
{
    return c == kCardinalWordsMark || c == kOrdinalWordsMark || c == kWordsEndMark;
}

} // namespace

bool ListLabels::Expand(const ListNumbering& numbering, const wxString& numId, int ilvl,
                        const StyleIndex* styles, const ListLevel& level,
                        const std::array<long, 9>& count, wxString& label)
{
    std::array<PlaceFormat, 9> places;
    std::vector<wxString> counted;
    const wchar_t* const characters = level.picture.wc_str();
    const size_t size = level.picture.size();
    // The picture is read only until the label is full: what follows would be cut.
    for (size_t i = 0; i < size && label.size() <= kMaxListLabel; ++i) {
        const wchar_t c = characters[i];
        if (c != L'%' || i + 1 >= size || characters[i + 1] < L'1' || characters[i + 1] > L'9') {
            label += IsMark(c) ? L' ' : c;
            continue;
        }
        const size_t place = static_cast<size_t>(characters[++i] - L'1');
        PlaceFormat& named = places[place];
        if (!named.looked) {
            named.looked = true;
            const bool own = static_cast<int>(place) == ilvl;
            ListLevel other;
            named.found = own || numbering.Find(numId, static_cast<int>(place), styles, other);
            if (!named.found) {
                return false;
            }
            named.format = own ? level.format : other.format;
            named.custom = own ? level.custom : other.custom;
            named.start = own ? level.start : other.start;
            const wxString& format = level.legal ? wxString("decimal") : named.format;
            const long value = count[place] == 0 ? named.start : count[place];
            const ListNumberForm form = FormatListNumber(format, value, named.number);
            if (form != ListNumberForm::Words) {
                CountForm(format, named.custom, form, counted);
            } else if (std::find(lastWords.begin(), lastWords.end(), format) == lastWords.end()) {
                // Counted by the caller, who knows whether the template prints it.
                lastWords.push_back(format);
            }
        }
        label += named.number;
    }
    return true;
}

bool ListLabels::Next(const ListNumbering& numbering, const wxString& numId, int ilvl,
                      const StyleIndex* styles, const ListLevel& level, wxString& label)
{
    label.clear();
    lastCut = false;
    lastOther = false;
    lastWords.clear();
    if (ilvl < 0 || ilvl > 8) {
        return false;
    }
    std::array<long, 9>& count = counts[numId];
    const size_t at = static_cast<size_t>(ilvl);
    count[at] = count[at] == 0 ? level.start : count[at] + 1;
    for (size_t deeper = at + 1; deeper < count.size(); ++deeper) {
        count[deeper] = 0;
    }
    if (level.format == "bullet") {
        label = level.picture;
    } else if (!Expand(numbering, numId, ilvl, styles, level, count, label)) {
        label.clear();
        return false;
    }
    if (level.pictureCut || label.size() > kMaxListLabel) {
        CutLabel(label);
        ++cutLabels;
        lastCut = true;
    }
    return true;
}

std::int16_t ListItemIndent(const DocxNode& paragraph, const ListLevel& level)
{
    long left = level.left;
    long hanging = level.hanging;
    for (const DocxNode& pPr : paragraph.children) {
        if (pPr.Is(L"pPr")) {
            ReadIndent(pPr, left, hanging);
        }
    }
    return static_cast<std::int16_t>(left > hanging ? std::min((left - hanging) / 50, 32767L) : 0);
}

bool ParagraphListOf(const DocxNode& pPr, wxString& numId, int& ilvl)
{
    const DocxNode* numPr = Child(pPr, L"numPr");
    if (!numPr || !FindChildValue(*numPr, L"numId", L"val", numId)) {
        return false;
    }
    ilvl = static_cast<int>(LeadingInt(Value(*numPr, L"ilvl")));
    return true;
}

bool StyleListOf(const StyleIndex& styles, const wxString& styleId, wxString& numId, int& ilvl)
{
    wxString id = styleId;
    bool levelFound = false;
    ilvl = 0;
    for (int depth = 0; depth <= kMaxLinks && !id.empty(); ++depth) {
        const std::vector<const DocxNode*>* found = styles.Find(L"paragraph", id);
        if (!found || found->empty()) {
            return false;
        }
        const DocxNode& style = *found->front();
        wxString parent;
        for (const DocxNode& child : style.children) {
            if (child.Is(L"pPr")) {
                if (const DocxNode* numPr = Child(child, L"numPr")) {
                    wxString level;
                    if (!levelFound && FindChildValue(*numPr, L"ilvl", L"val", level)) {
                        ilvl = static_cast<int>(LeadingInt(level));
                        levelFound = true;
                    }
                    if (FindChildValue(*numPr, L"numId", L"val", numId)) {
                        return true;
                    }
                }
            } else if (child.Is(L"basedOn")) {
                parent = child.FindAttribute(L"val") ? *child.FindAttribute(L"val") : wxString();
            }
        }
        id = parent;
    }
    return false;
}

} // namespace varek

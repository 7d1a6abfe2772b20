#include "converter/list_numbering.h"

#include <algorithm>
#include <cwchar>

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
    wxString path = folder.EndsWith("/") ? folder : folder + "/";
    DocxXmlTree tree = DocxXmlTree::LoadOptionalPart(path + "word/numbering.xml", false);
    if (!tree.Opened()) {
        return nullptr;
    }
    return std::make_unique<ListNumbering>(std::move(tree));
}

ListNumbering::ListNumbering(DocxXmlTree part) : tree(std::move(part))
{
    for (const DocxNode& child : tree.Root().children) {
        if (child.Is(L"num")) {
            if (const wxString* id = child.FindAttribute(L"numId")) {
                nums.emplace(*id, &child);
            }
        } else if (child.Is(L"abstractNum")) {
            if (const wxString* id = child.FindAttribute(L"abstractNumId")) {
                abstracts.emplace(*id, &child);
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
    const wxString level = wxString::Format("%d", ilvl);
    for (const DocxNode& child : abstract->children) {
        if (child.Is(L"lvl")) {
            const wxString* at = child.FindAttribute(L"ilvl");
            if (at && *at == level) {
                return &child;
            }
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
    auto next = abstracts.find(Value(*num->second, L"abstractNumId"));
    return next == abstracts.end() || next->second == abstract
               ? nullptr
               : FindLevel(next->second, ilvl, styles, depth + 1);
}

bool ListNumbering::Find(const wxString& numId, int ilvl, const StyleIndex* styles,
                         ListLevel& level) const
{
    auto num = nums.find(numId);
    if (num == nums.end()) {
        return false;
    }
    const wxString wanted = wxString::Format("%d", ilvl);
    const DocxNode* lvl = nullptr;
    wxString startOverride;
    for (const DocxNode& override : num->second->children) {
        const wxString* at = override.FindAttribute(L"ilvl");
        if (override.Is(L"lvlOverride") && at && *at == wanted) {
            lvl = Child(override, L"lvl");
            FindChildValue(override, L"startOverride", L"val", startOverride);
        }
    }
    if (!lvl) {
        auto abstract = abstracts.find(Value(*num->second, L"abstractNumId"));
        lvl = FindLevel(abstract == abstracts.end() ? nullptr : abstract->second, ilvl, styles, 0);
    }
    if (!lvl) {
        return false;
    }
    level = ListLevel();
    level.format = Value(*lvl, L"numFmt");
    level.picture = Value(*lvl, L"lvlText");
    level.legal = Child(*lvl, L"isLgl") != nullptr;
    level.code = ListLevelCode(level.format, level.picture, ilvl);
    const wxString start = startOverride.empty() ? Value(*lvl, L"start") : startOverride;
    level.start = start.empty() ? 1 : LeadingInt(start);
    if (const DocxNode* pPr = Child(*lvl, L"pPr")) {
        ReadIndent(*pPr, level.left, level.hanging);
    }
    return true;
}

bool FormatListNumber(const wxString& format, long value, wxString& out)
{
    static const wchar_t* const kRussian = L"абвгдежзиклмнопрстуфхцчшщэюя";
    out.clear();
    if (format.empty() || format == "decimal") {
        out = wxString::Format("%ld", value);
    } else if (format == "decimalZero") {
        out = wxString::Format("%02ld", value);
    } else if (format == "upperRoman" || format == "lowerRoman") {
        static const std::pair<long, const char*> kNumerals[] = {
            {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
            {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
        long rest = std::min(value, 3999L);
        for (const auto& [amount, numeral] : kNumerals) {
            for (; rest >= amount; rest -= amount) {
                out += numeral;
            }
        }
        if (format == "lowerRoman") {
            out.MakeLower();
        }
    } else if (format == "upperLetter" || format == "lowerLetter" || format == "russianLower" ||
               format == "russianUpper") {
        // The letter of the value's place in the alphabet, repeated once more for each time
        // round: A to Z, then AA to ZZ.
        const bool russian = format.StartsWith("russian");
        const long letters = russian ? static_cast<long>(std::wcslen(kRussian)) : 26;
        if (value < 1) {
            return false;
        }
        const long index = (value - 1) % letters;
        const long times = std::min((value - 1) / letters + 1, 100L);
        const wxUniChar letter =
            russian ? wxUniChar(kRussian[index]) : wxUniChar(static_cast<wxUint32>('a' + index));
        out = wxString(letter, static_cast<size_t>(times));
        if (format == "upperLetter" || format == "russianUpper") {
            out.MakeUpper();
        }
    } else if (format == "ordinal") {
        const long tens = value % 100;
        const long last = value % 10;
        const char* suffix = tens >= 11 && tens <= 13 ? "th"
                             : last == 1              ? "st"
                             : last == 2              ? "nd"
                             : last == 3              ? "rd"
                                                      : "th";
        out = wxString::Format("%ld%s", value, suffix);
    } else if (format == "none") {
        return true;
    } else {
        return false;
    }
    return true;
}

bool ListLabels::Next(const ListNumbering& numbering, const wxString& numId, int ilvl,
                      const StyleIndex* styles, const ListLevel& level, wxString& label)
{
    label.clear();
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
        return true;
    }
    // Each level a placeholder names is looked up once, however many placeholders name it:
    // a picture may repeat them thousands of times.
    struct PlaceFormat {
        bool looked = false;
        bool found = false;
        wxString format;
        long start = 1;
    };
    std::array<PlaceFormat, 9> places;
    const wxString& picture = level.picture;
    const wchar_t* const characters = picture.wc_str();
    const size_t size = picture.size();
    label.reserve(size);
    for (size_t i = 0; i < size; ++i) {
        const wchar_t c = characters[i];
        if (c != L'%' || i + 1 >= size || characters[i + 1] < L'1' || characters[i + 1] > L'9') {
            label += c;
            continue;
        }
        const size_t place = static_cast<size_t>(characters[i + 1] - L'1');
        ++i;
        PlaceFormat& at = places[place];
        if (!at.looked) {
            at.looked = true;
            if (static_cast<int>(place) == ilvl) {
                at.found = true;
                at.format = level.format;
                at.start = level.start;
            } else {
                ListLevel other;
                at.found = numbering.Find(numId, static_cast<int>(place), styles, other);
                at.format = std::move(other.format);
                at.start = other.start;
            }
        }
        if (!at.found) {
            label.clear();
            return false;
        }
        const long value = count[place] == 0 ? at.start : count[place];
        wxString number;
        if (!FormatListNumber(level.legal ? wxString("decimal") : at.format, value, number)) {
            label.clear();
            return false;
        }
        label += number;
    }
    return true;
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

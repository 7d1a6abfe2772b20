// A paragraph of the document made a template item: its runs read and marked up (formats,
// braces kept as text, note marks), its properties, its numbering checked against the label
// the document shows, and its default face.

#include "converter/paragraph_conversion.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <set>
#include <string_view>

#include "converter/conversion_notes.h"
#include "converter/raised_text.h"
#include "converter/styles.h"
#include "converter/template_braces.h"
#include "converter/typed_number.h"
#include "converter/word_check.h"
#include "core/html_text.h"
#include "core/model_codes.h"
#include "core/number_label.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"

namespace varek {

bool IsSwitchedOn(const DocxNode& property)
{
    const wxString* val = property.FindAttribute(L"val");
    return !val || (*val != "0" && *val != "false" && *val != "off");
}

namespace {

bool IsUnderlined(const DocxNode& property)
{
    const wxString* val = property.FindAttribute(L"val");
    return !val || (*val != "none" && *val != "0" && *val != "false");
}

const DocxNode* FindChild(const DocxNode& node, const wchar_t* name)
{
    for (const DocxNode& child : node.children) {
        if (child.Is(name)) {
            return &child;
        }
    }
    return nullptr;
}

std::wstring_view View(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.size());
}

wxString Wrap(const wxString& text, const RunFormat& format)
{
    wxString result = text;
    if (format.bold) {
        result = "{b:}" + result + "{:b}";
    }
    if (format.italic) {
        result = "{i:}" + result + "{:i}";
    }
    if (format.underline) {
        result = "{u:}" + result + "{:u}";
    }
    return result;
}

long Attribute(const DocxNode& node, const wchar_t* child, const wchar_t* attribute, bool& found)
{
    wxString value;
    found = FindChildValue(node, child, attribute, value);
    return found ? LeadingInt(value) : 0;
}

// The room a long run's text keeps for the format commands around it, so that a paragraph of
// one run is wrapped where it stands; a short run's text is copied at no cost, and room kept
// in each of many would add up.
constexpr size_t kWrapRoom = 32;
constexpr size_t kLongRun = 4096;

// The characters of a document's text that an item's text would read as markup, as the
// entities that show them.
// With `braces`, its braces too: a list's label is never a command.
void AppendEscaped(wxString& out, const wxString& text, bool braces = false)
{
    const wchar_t* const characters = text.wc_str();
    const size_t size = text.size();
    // What the entities add, counted first: the text may be long, and room grown by
    // doubling, or kept spare, would be held as long as the text.
    size_t added = 0;
    for (size_t i = 0; i < size; ++i) {
        if (braces && (characters[i] == L'{' || characters[i] == L'}')) {
            added += 5;
        } else if (const wchar_t* entity = HtmlEntityFor(characters[i], HtmlRule::Markup)) {
            added += std::wcslen(entity) - 1;
        }
    }
    if (out.empty()) {
        out.reserve(size + added + (size >= kLongRun ? kWrapRoom : 0));
    }
    if (added == 0) {
        out += text; // most text holds none of them
        return;
    }
    for (const wxUniChar c : text) {
        if (braces && (c == '{' || c == '}')) {
            out += c == '{' ? kTextOpeningBrace : kTextClosingBrace;
            continue;
        }
        const wchar_t* const entity = HtmlEntityFor(c.GetValue(), HtmlRule::Markup);
        if (entity) {
            out += entity;
        } else {
            out += c;
        }
    }
}

// The label the template prints for an item of numbering code `code`, counted on `counters`.
wxString TemplateLabel(int code, NumberingCounters& counters)
{
    const NumberingCode numbering = NumberingCode::FromStored(static_cast<std::int16_t>(code));
    if (numbering.restart) {
        counters.fill(0);
    }
    return FormatNumberLabel(numbering.style, counters, nullptr);
}

// Whether the template's numbering `code`, counted on `counters`, prints the number in words
// that `shown` is: the same kind of words, and the same number.
bool PrintsWords(int code, NumberingCounters& counters, const wxString& shown)
{
    long value = 0;
    bool ordinal = false;
    if (!IsNumberInWords(shown, value, ordinal)) {
        return false;
    }
    const NumberingStyle style = NumberingCode::FromStored(static_cast<std::int16_t>(code)).style;
    if (style != (ordinal ? NumberingStyle::OrdinalWords : NumberingStyle::CardinalWords)) {
        return false;
    }
    NumberingCounters trial = counters;
    TemplateLabel(code, trial);
    if (trial[4] != value) {
        return false;
    }
    counters = trial;
    return true;
}

// Whether the rendering shows the item's text at all (an item without a visible character is
// left out, and so is its number).
bool ShowsText(const wxString& text)
{
    const wchar_t* const begin = text.wc_str();
    const size_t size = text.size();
    for (size_t i = 0; i < size; ++i) {
        const wchar_t c = begin[i];
        if (c == L'{') {
            // The format commands and line breaks the converter writes show nothing.
            const std::wstring_view rest(begin + i, size - i);
            bool command = false;
            for (const std::wstring_view markup :
                 {L"{b:}", L"{:b}", L"{i:}", L"{:i}", L"{u:}", L"{:u}", L"{\\}"}) {
                if (rest.starts_with(markup)) {
                    i += markup.size() - 1;
                    command = true;
                    break;
                }
            }
            if (command) {
                continue;
            }
        }
        if (c == L'<') {
            // The colours the converter writes show nothing of their own.
            const std::wstring_view rest(begin + i, size - i);
            if (rest.starts_with(kColourTag) || rest.starts_with(L"</font>")) {
                const size_t close = text.find(L'>', i);
                i = close == wxString::npos ? size : close;
                continue;
            }
        }
        if (c != L' ' && c != L'\t' && c != L'\r' && c != L'\n') {
            return true;
        }
    }
    return false;
}

// Whether a run's "color" value is one the page shows: six hexadecimal digits, not black (the
// page's own) and not "auto".
bool IsShownColour(const wxString& value)
{
    return value.size() == 6 &&
           value.find_first_not_of("0123456789abcdefABCDEF") == wxString::npos && value != "000000";
}

// Whether `text` holds a brace other than those of the line breaks the converter writes.
bool HoldsTypedBrace(const wxString& text)
{
    for (size_t at = text.find_first_of(L"{}"); at != wxString::npos;
         at = text.find_first_of(L"{}", at + 1)) {
        if (text.compare(at, 3, L"{\\}") == 0) {
            at += 2;
            continue;
        }
        return true;
    }
    return false;
}

// A bullet a document gives in a symbol font's own code points shows as the usual bullet.
wxString BulletText(const wxString& picture)
{
    if (picture.empty() || (picture[0] >= 0xF000 && picture[0] <= 0xF0FF)) {
        return wxString(wxUniChar(0x2022));
    }
    return picture;
}

// The level a "vertAlign" value puts text at.
TextLevel LevelOf(const wxString& value)
{
    return value == "superscript" ? TextLevel::Raised
           : value == "subscript" ? TextLevel::Lowered
                                  : TextLevel::Line;
}

// The format and level the run properties `rPr` give, where they are silent their character
// style's (read only with `result`): a word in a strong style is bold, and the words around it
// not. A superscript or subscript alignment gives the level whatever the shift; otherwise a
// baseline shift other than nought raises or lowers the text, also under a "baseline"
// alignment, which only keeps the text at its full size, as word processors draw it.
void ReadRunFormat(const DocxNode& rPr, const ConversionResult* result, RunFormat& format,
                   TextLevel& level)
{
    bool bold = false;
    bool italic = false;
    StyleLook own;
    const wxString* style = nullptr;
    for (const DocxNode& property : rPr.children) {
        if (property.Is(L"b")) {
            format.bold = IsSwitchedOn(property);
            bold = true;
        } else if (property.Is(L"i")) {
            format.italic = IsSwitchedOn(property);
            italic = true;
        } else if (property.Is(L"u")) {
            format.underline = IsUnderlined(property);
        } else if (property.Is(L"vertAlign")) {
            if (const wxString* val = property.FindAttribute(L"val")) {
                own.aligned = LevelOf(*val);
            }
        } else if (property.Is(L"position")) {
            if (const wxString* val = property.FindAttribute(L"val")) {
                own.shift = LeadingInt(*val);
            }
        } else if (property.Is(L"rStyle")) {
            style = property.FindAttribute(L"val");
        }
    }
    if (result && style && !style->empty()) {
        const StyleLook& look = CharacterStyleLook(*result, *style);
        if (!bold && look.bold) {
            format.bold = *look.bold;
        }
        if (!italic && look.italic) {
            format.italic = *look.italic;
        }
        own.FillFrom(look);
    }
    if (own.aligned && *own.aligned != TextLevel::Line) {
        level = *own.aligned;
    } else if (own.shift && *own.shift != 0) {
        level = *own.shift > 0 ? TextLevel::Raised : TextLevel::Lowered;
    } else {
        level = TextLevel::Line;
    }
}

} // namespace

RunPiece ReadRun(const DocxNode& run, ConversionResult* result, bool escaped, size_t limit,
                 const RunFormat& base)
{
    RunPiece piece;
    piece.format = base;
    if (run.Is(L"oMath") || run.Is(L"oMathPara")) {
        // An equation of plain text is that text; another stands as a mark, so that the
        // words around it never meet.
        wxString text;
        if (!EquationText(run, text)) {
            text = kEquationMark;
        }
        if (text.size() > limit) {
            text.Truncate(limit);
        }
        escaped ? AppendEscaped(piece.text, text) : void(piece.text += text);
        piece.marked = !piece.text.empty();
        return piece;
    }
    TextLevel level = TextLevel::Line;
    wxString atLevel;
    wxString colour;
    // Appends what the run shows: off the line in the raised or lowered characters of its
    // level, or marked as superscript or subscript where a character has none.
    const auto append = [&](const wxString* text) {
        if (level != TextLevel::Line) {
            atLevel = *text;
            if (!WriteAtLevel(atLevel, level)) {
                if (piece.levelMarkedUp.empty()) {
                    piece.levelMarkedUp = *text;
                }
                if (escaped) {
                    // The markup the editor's own Superscript and Subscript write.
                    const size_t room = limit - piece.text.size();
                    const wxString tag = level == TextLevel::Raised ? "sup" : "sub";
                    piece.text += "<" + tag + ">";
                    AppendEscaped(piece.text, atLevel.substr(0, room));
                    piece.text += "</" + tag + ">";
                    return;
                }
            }
            text = &atLevel;
        }
        const wxString& typed = *text;
        if (typed.size() > limit - piece.text.size()) {
            // Only the start of the text is asked for: no copy of the rest.
            const wxString start = typed.substr(0, limit - piece.text.size());
            escaped ? AppendEscaped(piece.text, start) : void(piece.text += start);
        } else if (escaped) {
            AppendEscaped(piece.text, typed);
        } else {
            piece.text += typed;
        }
    };
    for (const DocxNode& child : run.children) {
        if (piece.text.size() >= limit) {
            break;
        }
        if (child.Is(L"rPr")) {
            ReadRunFormat(child, result, piece.format, level);
            FindChildValue(child, L"color", L"val", colour);
        } else if (child.Is(L"t")) {
            if (!child.children.empty()) {
                append(&child.children.front().name);
            } else if (const wxString* space = child.FindAttribute(L"space");
                       space && *space == "preserve") {
                // The reader drops text that is only white space; one blank comes back
                // here. Text that was kept has its blanks already, and a blank added to it
                // would split a command typed across runs.
                piece.text += " ";
            }
        } else if (child.Is(L"br") || child.Is(L"cr")) {
            piece.text += "{\\}";
        } else if (child.Is(L"tab")) {
            piece.text += "\t";
        } else if (child.Is(L"noBreakHyphen")) {
            const wxString hyphen(wxUniChar(0x2011));
            append(&hyphen);
        } else if (child.Is(L"sym")) {
            const wxString symbol = SymbolCharacter(child);
            append(&symbol);
        } else if (child.Is(L"footnoteReference") || child.Is(L"endnoteReference")) {
            const wxString* id = child.FindAttribute(L"id");
            const wxString key = id ? *id : wxString();
            const wxString number =
                result
                    ? wxString::Format("%d", result->NoteNumber(child.Is(L"endnoteReference"), key))
                    : key;
            // A reference the document puts in brackets of its own has no second pair.
            if (ShownText(View(piece.text)).EndsWith("[")) {
                piece.text += number;
            } else {
                piece.noteMark = piece.text.empty();
                piece.text += "[" + number + "]";
            }
        } else if ((child.Is(L"footnoteRef") || child.Is(L"endnoteRef")) && result &&
                   result->currentNote > 0) {
            piece.text += wxString::Format("[%d]", result->currentNote);
        }
    }
    // A colour of the run's own shows as the editor's font colour writes it. Around a brace
    // (a command may go on in the next run) it would break the command: it is dropped there.
    if (escaped && IsShownColour(colour) && ShowsText(piece.text)) {
        if (HoldsTypedBrace(piece.text)) {
            piece.colourDropped = true;
        } else {
            piece.text = "<font color=\"#" + colour.Lower() + "\">" + piece.text + "</font>";
        }
    }
    piece.marked = !piece.text.empty() && piece.text != "\t";
    return piece;
}

wxString ConvertRunText(const DocxNode& run, bool plain, ConversionResult* result, size_t limit)
{
    RunPiece piece = ReadRun(run, result, !plain, limit);
    if (plain || !piece.marked) {
        return piece.text;
    }
    return Wrap(piece.text, piece.format);
}

bool EquationText(const DocxNode& equation, wxString& text)
{
    for (const DocxNode& child : equation.children) {
        const wxString& name = child.name;
        if (child.Is(L"t")) {
            if (!child.children.empty()) {
                text += child.children.front().name;
            } else if (const wxString* space = child.FindAttribute(L"space");
                       space && *space == "preserve") {
                text += " "; // text of blanks only, which the reader leaves out
            }
        } else if (child.Is(L"oMath")) {
            // The equations of a display each stand on their own.
            if (!text.empty()) {
                text += " ";
            }
            if (!EquationText(child, text)) {
                return false;
            }
        } else if (child.Is(L"r")) {
            if (!EquationText(child, text)) {
                return false;
            }
        } else if (!name.EndsWith("Pr") && !child.Is(L"bookmarkStart") &&
                   !child.Is(L"bookmarkEnd") && !child.Is(L"proofErr")) {
            return false; // a fraction, an index, a root, a bracket...
        }
    }
    return true;
}

const DocxNode* ChosenAlternative(const DocxNode& alternateContent)
{
    const DocxNode* chosen = FindChild(alternateContent, L"Choice");
    return chosen ? chosen : FindChild(alternateContent, L"Fallback");
}

void CollectRunsOf(const DocxNode& child, std::vector<const DocxNode*>& runs)
{
    if (child.Is(L"r") || child.Is(L"oMath") || child.Is(L"oMathPara")) {
        runs.push_back(&child);
    } else if (child.Is(L"hyperlink") || child.Is(L"smartTag") || child.Is(L"ins") ||
               child.Is(L"moveTo") || child.Is(L"fldSimple") || child.Is(L"sdtContent") ||
               child.Is(L"customXml") || child.Is(L"dir") || child.Is(L"bdo")) {
        CollectParagraphRuns(child, runs);
    } else if (child.Is(L"sdt")) {
        if (const DocxNode* content = FindChild(child, L"sdtContent")) {
            CollectParagraphRuns(*content, runs);
        }
    } else if (child.Is(L"AlternateContent")) {
        if (const DocxNode* chosen = ChosenAlternative(child)) {
            CollectParagraphRuns(*chosen, runs);
        }
    }
}

void CollectParagraphRuns(const DocxNode& paragraph, std::vector<const DocxNode*>& runs)
{
    for (const DocxNode& child : paragraph.children) {
        CollectRunsOf(child, runs);
    }
}

namespace {

// Where the Symbol font puts its letters and signs (codes 0x20 to 0xFF of its encoding);
// 0 where the font has a piece of a large bracket or nothing.
const wchar_t kSymbolFont[224] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A,
    0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA,
    0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    // 0x80
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284,
    0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x232A, 0x222B,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

} // namespace

wxString SymbolCharacter(const DocxNode& sym)
{
    const wxString* text = sym.FindAttribute(L"char");
    unsigned long code = 0;
    if (!text || !text->ToULong(&code, 16) || code == 0 || code > 0x10FFFF) {
        return wxString();
    }
    const wxString* font = sym.FindAttribute(L"font");
    // Symbol fonts give their characters as F000 + the font's own code.
    const unsigned long own = code >= 0xF000 && code <= 0xF0FF ? code - 0xF000 : code;
    if (font && font->CmpNoCase("Symbol") == 0 && own >= 0x20 && own <= 0xFF &&
        kSymbolFont[own - 0x20] != 0) {
        return wxString(wxUniChar(kSymbolFont[own - 0x20]));
    }
    return wxString(wxUniChar(static_cast<wxUint32>(code)));
}

namespace {

// Appends text[from, to) to `out`, wrapped in the commands of `format`, without a copy of
// the stretch.
void AppendWrapped(wxString& out, const wxString& text, size_t from, size_t to,
                   const RunFormat& format)
{
    if (format.underline) {
        out += L"{u:}";
    }
    if (format.italic) {
        out += L"{i:}";
    }
    if (format.bold) {
        out += L"{b:}";
    }
    out.append(text.wc_str() + from, to - from);
    if (format.bold) {
        out += L"{:b}";
    }
    if (format.italic) {
        out += L"{:i}";
    }
    if (format.underline) {
        out += L"{:u}";
    }
}

} // namespace

namespace {

// The commands that open and close a stretch of format `c` (a format's code, as MarkUpRuns
// keeps it per character).
struct FormatCommands {
    wxString open;
    wxString close;
};

FormatCommands CommandsOf(const RunFormat& format)
{
    FormatCommands commands;
    AppendWrapped(commands.open, wxString(), 0, 0, format);
    const size_t middle = commands.open.find(L"{:");
    if (middle != wxString::npos) {
        commands.close = commands.open.substr(middle);
        commands.open.erase(middle);
    }
    return commands;
}

// Removes every `pair` from `text`, left to right as a replacement of all of them by nothing
// would, in place: no second string of a long text.
void RemoveAll(wxString& text, const wchar_t* pair)
{
    const size_t length = std::wcslen(pair);
    size_t next = text.find(pair);
    if (next == wxString::npos) {
        return;
    }
    size_t kept = next;
    while (next != wxString::npos) {
        const size_t from = next + length;
        next = text.find(pair, from);
        const size_t to = next == wxString::npos ? text.size() : next;
        // Moves what follows the pair down over it, within the string's own room.
        text.replace(kept, to - from, text.wc_str() + from, to - from);
        kept += to - from;
    }
    text.Truncate(kept);
}

// The pieces that hold text, by their place.
std::vector<size_t> PiecesHoldingText(const std::vector<RunPiece>& pieces)
{
    std::vector<size_t> holding;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (!pieces[k].text.empty()) {
            holding.push_back(k);
        }
    }
    return holding;
}

// Every character of a command in braces takes the format of its "{", that is of the outermost
// closed pair around it. The pairs inside a "{" still open wait for it, and those it encloses
// are dropped once it closes, so that braces nested deep fill each character once.
void FormatBracesAsTheirOpening(const std::vector<RunPiece*>& parts,
                                std::vector<unsigned char>& formats)
{
    std::vector<size_t> open;
    std::vector<std::pair<size_t, size_t>> closed;
    const auto fill = [&formats](const std::pair<size_t, size_t>& pair) {
        std::fill(formats.begin() + static_cast<std::ptrdiff_t>(pair.first) + 1,
                  formats.begin() + static_cast<std::ptrdiff_t>(pair.second) + 1,
                  formats[pair.first]);
    };
    size_t at = 0;
    for (const RunPiece* part : parts) {
        const wchar_t* const characters = part->text.wc_str();
        const size_t size = part->text.size();
        for (size_t i = 0; i < size; ++i, ++at) {
            if (characters[i] == L'{') {
                open.push_back(at);
            } else if (characters[i] == L'}' && !open.empty()) {
                const size_t start = open.back();
                open.pop_back();
                // The pairs it encloses closed before it: they end the list.
                while (!closed.empty() && closed.back().first > start) {
                    closed.pop_back();
                }
                closed.emplace_back(start, at);
                if (open.empty()) {
                    std::for_each(closed.begin(), closed.end(), fill);
                    closed.clear();
                }
            }
        }
    }
    std::for_each(closed.begin(), closed.end(), fill);
}

// The text of `parts`, `length` characters of one format throughout (the long paragraphs have
// it), in `result` with the format's commands `all` around it: where it stands when one piece
// holds it all. Each piece is given back once copied.
void JoinInOneFormat(const std::vector<RunPiece*>& parts, const FormatCommands& all, size_t length,
                     wxString& result)
{
    const size_t size = length + all.open.size() + all.close.size();
    if (parts.size() == 1 && parts.front()->text.capacity() >= size) {
        result.swap(parts.front()->text);
        result.insert(0, all.open);
    } else {
        result.reserve(size);
        result += all.open;
        for (RunPiece* part : parts) {
            result += part->text;
            wxString().swap(part->text);
        }
    }
    result += all.close;
}

} // namespace

wxString MarkUpRuns(std::vector<RunPiece> pieces)
{
    // Each character's format, as one byte: the text may be long, and it is held besides.
    const auto code = [](const RunPiece& piece) {
        const RunFormat& format = piece.format;
        return piece.marked
                   ? static_cast<unsigned char>((format.bold ? 1 : 0) | (format.italic ? 2 : 0) |
                                                (format.underline ? 4 : 0))
                   : static_cast<unsigned char>(0);
    };
    const auto format = [](unsigned char c) {
        return RunFormat{(c & 1) != 0, (c & 2) != 0, (c & 4) != 0};
    };
    std::vector<size_t> holding = PiecesHoldingText(pieces);
    // The text is that of these pieces in order. They are read where they stand and each is
    // given back once copied, so that the text is never held whole twice.
    std::vector<RunPiece*> parts;
    parts.reserve(holding.size());
    size_t length = 0;
    for (const size_t k : holding) {
        parts.push_back(&pieces[k]);
        length += pieces[k].text.size();
    }
    std::vector<size_t>().swap(holding);
    // One string is returned from every path, so that it is built in place of the result:
    // the toolkit's string has no move, and returning another would copy it.
    wxString result;
    if (std::all_of(parts.begin(), parts.end(),
                    [&](const RunPiece* part) { return code(*part) == code(*parts.front()); })) {
        JoinInOneFormat(parts,
                        CommandsOf(parts.empty() ? RunFormat() : format(code(*parts.front()))),
                        length, result);
        return result;
    }
    std::vector<unsigned char> formats;
    formats.reserve(length);
    for (const RunPiece* part : parts) {
        formats.insert(formats.end(), part->text.size(), code(*part));
    }
    FormatBracesAsTheirOpening(parts, formats);
    FormatCommands commands[8];
    for (unsigned char c = 0; c < 8; ++c) {
        commands[c] = CommandsOf(format(c));
    }
    // The exact length first: a marked-up text grown by doubling would hold up to twice its
    // room while it grows.
    size_t marked = 0;
    for (size_t start = 0, i = 1; i <= length; ++i) {
        if (i == length || formats[i] != formats[start]) {
            const FormatCommands& stretch = commands[formats[start]];
            marked += i - start + stretch.open.size() + stretch.close.size();
            start = i;
        }
    }
    result.reserve(marked);
    // Copies the next `count` characters of the pieces, giving back each piece once copied.
    size_t part = 0;
    size_t offset = 0;
    const auto copy = [&](size_t count) {
        while (count > 0) {
            wxString& text = parts[part]->text;
            const size_t taken = std::min(count, text.size() - offset);
            result.append(text.wc_str() + offset, taken);
            offset += taken;
            count -= taken;
            if (offset == text.size()) {
                wxString().swap(text);
                ++part;
                offset = 0;
            }
        }
    };
    for (size_t start = 0, i = 1; i <= length; ++i) {
        if (i == length || formats[i] != formats[start]) {
            const FormatCommands& stretch = commands[formats[start]];
            result += stretch.open;
            copy(i - start);
            result += stretch.close;
            start = i;
        }
    }
    return result;
}

void RemoveEmptyFormatPairs(wxString& text)
{
    if (text.find(L"}{") == wxString::npos) {
        return; // no two commands meet: nothing to remove, and no text scanned three times
    }
    RemoveAll(text, L"{:u}{u:}");
    RemoveAll(text, L"{:i}{i:}");
    RemoveAll(text, L"{:b}{b:}");
}

RunFormat CollectRunFormat(DocxNode& block, const DocxNode& run, const ConversionResult& result)
{
    wxString characterStyle;
    std::optional<bool> bold;
    std::optional<bool> italic;
    for (const DocxNode& rPr : run.children) {
        if (!rPr.Is(L"rPr")) {
            continue;
        }
        wxString value;
        if (block.fontName.empty() && FindChildValue(rPr, L"rFonts", L"ascii", value)) {
            block.fontName = value;
        }
        // The size for complex scripts is that of a run marked as their text only.
        if (block.fontSize == 0 && (FindChildValue(rPr, L"sz", L"val", value) ||
                                    ((FindChild(rPr, L"cs") || FindChild(rPr, L"rtl")) &&
                                     FindChildValue(rPr, L"szCs", L"val", value)))) {
            block.fontSize = static_cast<int>(LeadingInt(value) / 2);
        }
        for (const DocxNode& property : rPr.children) {
            if (property.Is(L"b")) {
                bold = IsSwitchedOn(property);
            } else if (property.Is(L"i")) {
                italic = IsSwitchedOn(property);
            }
        }
        FindChildValue(rPr, L"rStyle", L"val", characterStyle);
    }

    const StyleIndex& styles = result.StyleTable();
    if (block.fontName.empty()) {
        wxString id = characterStyle;
        if (LookUpStyleValue(styles, L"character", L"rFonts", L"ascii", id)) {
            block.fontName = id;
        }
    }
    // A size no run gives comes from the paragraph's style, or the document's defaults, when
    // the paragraph is converted: not from the defaults here, which would hide its style's.
    if (block.fontSize == 0 && !characterStyle.empty()) {
        block.fontSize = CharacterStyleLook(result, characterStyle).size;
    }
    RunFormat format;
    const StyleLook* look =
        characterStyle.empty() ? nullptr : &CharacterStyleLook(result, characterStyle);
    format.bold = bold ? *bold : look && look->bold.value_or(false);
    format.italic = italic ? *italic : look && look->italic.value_or(false);
    return format;
}

void RunsEmphasis::Add(const DocxNode& run, const RunFormat& format)
{
    for (const DocxNode& child : run.children) {
        // Text the reader kept is never blanks only.
        if (child.Is(L"t") && !child.children.empty()) {
            shown = true;
            bold = bold && format.bold;
            italic = italic && format.italic;
            return;
        }
    }
}

void RunsEmphasis::ApplyTo(DocxNode& block) const
{
    block.bold = shown && bold;
    block.italic = shown && italic;
}

bool FindParagraphList(const DocxNode& paragraph, const ConversionResult& result,
                       ListParagraph& list)
{
    if (!result.numbering) {
        return false;
    }
    const DocxNode* pPr = FindChild(paragraph, L"pPr");
    if (!pPr) {
        return false;
    }
    const StyleIndex& styles = result.StyleTable();
    bool found = ParagraphListOf(*pPr, list.numId, list.ilvl);
    if (!found) {
        wxString style;
        found = FindChildValue(*pPr, L"pStyle", L"val", style) &&
                StyleListOf(styles, style, list.numId, list.ilvl);
        // A paragraph may name its level while its style names the list.
        if (const DocxNode* numPr = FindChild(*pPr, L"numPr")) {
            wxString level;
            if (FindChildValue(*numPr, L"ilvl", L"val", level)) {
                list.ilvl = static_cast<int>(LeadingInt(level));
            }
        }
    }
    // List 0 is no list: it takes a paragraph out of its style's list.
    return found && list.numId != "0" &&
           result.numbering->Find(list.numId, list.ilvl, &styles, list.level);
}

wxString ParagraphRunsText(const DocxNode& paragraph, ConversionResult* result,
                           const RunFormat& base)
{
    std::vector<const DocxNode*> runs;
    CollectParagraphRuns(paragraph, runs);
    return RunsText(runs, result, base);
}

namespace {

// Follows the field marks of `run` on `fields` (see ConversionResult::fieldsRead); whether the
// run's text is then part of a field's result.
bool FollowFieldMarks(const DocxNode& run, std::vector<bool>& fields)
{
    for (const DocxNode& child : run.children) {
        const wxString* type = child.Is(L"fldChar") ? child.FindAttribute(L"fldCharType") : nullptr;
        if (!type) {
            continue;
        }
        if (*type == "begin") {
            fields.push_back(false);
        } else if (*type == "separate" && !fields.empty()) {
            fields.back() = true;
        } else if (*type == "end" && !fields.empty()) {
            fields.pop_back();
        }
    }
    return std::find(fields.begin(), fields.end(), true) != fields.end();
}

// The braces of a field's result stored as text, each pair (or lone brace) counted and named
// as an expression kept as text.
void KeepFieldResultBracesAsText(wxString& text, TextBraces& notes)
{
    if (text.find_first_of(L"{}") == wxString::npos) {
        return;
    }
    wxString kept;
    kept.reserve(text.size() + 16);
    const std::wstring_view view = View(text);
    bool opened = false;
    for (size_t i = 0; i < view.size(); ++i) {
        const wchar_t c = view[i];
        if (c == L'{' || (c == L'}' && !opened)) {
            ++notes.expressions;
            if (notes.expressionExamples.size() < notes.maxExamples) {
                const size_t close = c == L'{' ? view.find(L'}', i) : i;
                notes.expressionExamples.push_back(
                    ShownText(view.substr(i, close == view.npos ? view.npos : close + 1 - i)));
            }
        }
        opened = opened || c == L'{';
        if (c == L'{') {
            kept += kTextOpeningBrace;
        } else if (c == L'}') {
            kept += kTextClosingBrace;
        } else {
            kept += c;
        }
    }
    text.swap(kept);
}

} // namespace

wxString RunsText(const std::vector<const DocxNode*>& runs, ConversionResult* result,
                  const RunFormat& base)
{
    std::vector<RunPiece> pieces;
    pieces.reserve(runs.size());
    size_t lastShown = wxString::npos; // the last piece that holds text
    for (const DocxNode* run : runs) {
        // Taken over by a swap: the toolkit's string has no move, so a moved piece would
        // copy its text.
        RunPiece piece = ReadRun(*run, result, true, wxString::npos, base);
        if (result && FollowFieldMarks(*run, result->fieldsRead)) {
            KeepFieldResultBracesAsText(piece.text, result->textBraces);
        }
        pieces.emplace_back();
        pieces.back().text.swap(piece.text);
        pieces.back().format = piece.format;
        pieces.back().marked = piece.marked;
        if (result && !piece.levelMarkedUp.empty()) {
            result->levelMarkedUp.Add(piece.levelMarkedUp);
        }
        wxString& text = pieces.back().text;
        if (result && piece.colourDropped) {
            result->coloursDropped.Add(ShownText(View(text)));
        }
        // A note's mark right after a bracket the document typed, in a run of its own (the
        // bracket raised with the reference, say), loses its own brackets.
        if (piece.noteMark && lastShown != wxString::npos &&
            ShownText(View(pieces[lastShown].text)).EndsWith("[")) {
            text.erase(text.find(']'), 1);
            text.erase(0, 1);
        }
        if (!text.empty()) {
            lastShown = pieces.size() - 1;
        }
    }
    wxString text = MarkUpRuns(std::move(pieces));
    // A brace that opens or closes no command, or a pair the template language reads as none,
    // is text: read as markup it would hide the rest of the paragraph, or what it holds.
    KeepTextBracesAsText(text, result ? &result->textBraces : nullptr);
    if (result && std::wmemchr(text.wc_str(), L'{', text.size())) {
        result->typedCommands += CountTypedCommands(text, result->typedCommandExamples, 3);
    }
    return text;
}

namespace {

// The face a run-properties element names: its "ascii" font, else its theme font.
bool RunPropertiesFont(const DocxNode& rPr, const ConversionResult& result, wxString& face)
{
    const DocxNode* fonts = FindChild(rPr, L"rFonts");
    if (!fonts) {
        return false;
    }
    if (const wxString* ascii = fonts->FindAttribute(L"ascii")) {
        face = *ascii;
        return !face.empty();
    }
    if (const wxString* theme = fonts->FindAttribute(L"asciiTheme")) {
        face = theme->StartsWith("major") ? result.themeFonts.major : result.themeFonts.minor;
        return !face.empty();
    }
    return false;
}

} // namespace

wxString DefaultRunFont(const ConversionResult& result, const wxString& paragraphStyle)
{
    const StyleIndex& styles = result.StyleTable();
    wxString id = paragraphStyle;
    if (id.empty()) {
        // The paragraph takes the document's default paragraph style.
        id = styles.DefaultId(L"paragraph");
    }
    wxString face;
    for (int depth = 0; depth < 16 && !id.empty(); ++depth) {
        const std::vector<const DocxNode*>* found = styles.Find(L"paragraph", id);
        if (!found || found->empty()) {
            break;
        }
        const DocxNode& style = *found->front();
        if (const DocxNode* rPr = FindChild(style, L"rPr");
            rPr && RunPropertiesFont(*rPr, result, face)) {
            return face;
        }
        id.clear();
        FindChildValue(style, L"basedOn", L"val", id);
    }
    for (const DocxNode* defaults : styles.Defaults()) {
        if (const DocxNode* runDefault = FindChild(*defaults, L"rPrDefault")) {
            if (const DocxNode* rPr = FindChild(*runDefault, L"rPr");
                rPr && RunPropertiesFont(*rPr, result, face)) {
                return face;
            }
        }
    }
    return result.themeFonts.minor;
}

wxString ConversionResult::CellListLabel(const DocxNode& paragraph)
{
    ListParagraph list;
    wxString label;
    if (!FindParagraphList(paragraph, *this, list) ||
        !listLabels.Next(*numbering, list.numId, list.ilvl, &StyleTable(), list.level, label) ||
        label.empty()) {
        return wxString();
    }
    // A cell's label is text: a number in words is written in digits.
    listLabels.SettleWords(false);
    NoteListLabel(paragraph);
    WriteWordsAsDigits(label);
    wxString text;
    AppendEscaped(text, list.level.format == "bullet" ? BulletText(label) : label, true);
    return text + " ";
}

void ConversionResult::NoteListLabel(const DocxNode& paragraph)
{
    if (listLabels.LastWasCut()) {
        cutLabels.Add(cutLabels.examples.empty() ? FirstWords(paragraph) : wxString());
    }
    if (listLabels.LastHadOtherForm()) {
        otherForms.Add(otherForms.examples.empty() ? FirstWords(paragraph) : wxString());
    }
}

namespace {

// The first six characters from the first one not blank of the text as typed: `typed` was
// cut from its start, and `text` holds the rest after what stands in its place.
wxString TypedStart(const CutNumber& typed, const wxString& text)
{
    const wchar_t* const blanks = L" \t\r\n";
    const size_t start = typed.cut.find_first_not_of(blanks);
    if (start != wxString::npos) {
        wxString head = typed.cut.substr(start, 6);
        if (head.size() < 6 && typed.kept <= text.size()) {
            head += text.substr(typed.kept, 6 - head.size());
        }
        return head;
    }
    const size_t rest = text.find_first_not_of(blanks, typed.kept);
    return rest == wxString::npos ? wxString() : text.substr(rest, 6);
}

// The label of a paragraph whose number was typed: the number's word (`typed` was cut from
// the start of `text`).
wxString TypedLabel(const CutNumber* typed, const wxString& text, const wxString& typedWord)
{
    // "Статья 5." is read as the number 5: the word before it is part of the label.
    if (typed && TypedStart(*typed, text) == L"Статья") {
        return L"Статья " + typedWord;
    }
    return typedWord;
}

// The template would print another label (or none) than the document shows: the item is not
// numbered, its typed number is put back, and the label of its list (`listLabel`, empty for
// none) stands as text before it, where the list puts its numbers (`listIndent`).
void KeepLabelAsText(const DocxNode& paragraph, ParagraphEdit& itemEdit, const CutNumber* typed,
                     const wxString& listLabel, bool bullet, std::int16_t listIndent)
{
    itemEdit.SetNumberingValue(0);
    itemEdit.SetLeftIndent(listIndent);
    if (paragraph.numbering != 0 && typed) {
        // With the number that was cut from it, put back in place.
        itemEdit.EditText().replace(0, typed->kept, typed->cut);
    }
    if (!listLabel.empty()) {
        wxString label;
        AppendEscaped(label, bullet ? BulletText(listLabel) : listLabel, true);
        itemEdit.SetText(label + " " + itemEdit.Text());
    }
}

} // namespace

void KeepLabelsAsShown(const DocxNode& paragraph, ConversionResult& result, TemplateItem& item,
                       const CutNumber* typed, const wxString& typedWord)
{
    ParagraphEdit itemEdit(item);
    result.printedLabel.clear();
    wxString shown;
    bool known = true;
    bool bullet = false;
    ListParagraph list;
    const bool inList = !paragraph.typedNumber && FindParagraphList(paragraph, result, list);
    if (inList) {
        known = result.listLabels.Next(*result.numbering, list.numId, list.ilvl,
                                       &result.StyleTable(), list.level, shown);
        bullet = list.level.format == "bullet";
    } else if (paragraph.typedNumber) {
        shown = TypedLabel(typed, itemEdit.Text(), typedWord);
    }
    // A list's item keeps the list's indent however its label is written.
    const std::int16_t listIndent = inList ? ListItemIndent(paragraph, list.level) : 0;
    if (itemEdit.NumberingValue() == 0 && shown.empty()) {
        if (inList) {
            itemEdit.SetLeftIndent(listIndent);
        }
        return;
    }
    const auto prints = [&](int code, NumberingCounters& counters) {
        const bool numbered = code != 0 && ShowsText(itemEdit.Text());
        if (numbered && PrintsWords(code, counters, shown)) {
            return true;
        }
        const wxString printed = numbered ? TemplateLabel(code, counters) : wxString();
        return bullet ? printed.StartsWith("&bull;") : !known || printed == shown;
    };
    // Counts the label's numbers as the template prints them or as text, and notes the
    // paragraph where the label was cut or written otherwise.
    const auto settle = [&](bool printed) {
        if (inList) {
            result.listLabels.SettleWords(printed);
            result.NoteListLabel(paragraph);
        }
    };
    NumberingCounters counters = result.templateCounters;
    if (prints(itemEdit.NumberingValue(), counters)) {
        if (inList) {
            itemEdit.SetLeftIndent(listIndent);
        }
        result.templateCounters = counters;
        result.printedLabel = paragraph.typedNumber ? shown : wxString();
        settle(true);
        return;
    }
    settle(false);
    WriteWordsAsDigits(shown);
    // A typed series that starts again ("1." after "3.") restarts the template's numbering.
    const NumberingCode stored = NumberingCode::FromStored(itemEdit.NumberingValue());
    counters = result.templateCounters;
    if (paragraph.typedNumber && itemEdit.NumberingValue() != 0 && !stored.restart &&
        prints(itemEdit.NumberingValue() + NumberingCode::kRestart, counters)) {
        itemEdit.SetNumberingValue(
            static_cast<std::int16_t>(itemEdit.NumberingValue() + NumberingCode::kRestart));
        result.templateCounters = counters;
        result.printedLabel = shown;
        return;
    }
    KeepLabelAsText(paragraph, itemEdit, typed, inList ? shown : wxString(), bullet, listIndent);
}

void StyleLook::FillFrom(const StyleLook& under)
{
    if (!bold) {
        bold = under.bold;
    }
    if (!italic) {
        italic = under.italic;
    }
    if (size == 0) {
        size = under.size;
    }
    if (alignment < 0) {
        alignment = under.alignment;
    }
    if (!aligned) {
        aligned = under.aligned;
    }
    if (!shift) {
        shift = under.shift;
    }
}

namespace {

// The item's alignment value of a "jc" value: left, centred, right, justified.
int AlignmentOf(const wxString& value)
{
    if (value == "center") {
        return 1;
    }
    if (value == "right") {
        return 2;
    }
    return value == "both" ? 3 : 0;
}

// What run properties (`rPr`) give of a look: bold, italic and size (in half-points).
void ReadRunLook(const DocxNode& rPr, StyleLook& look)
{
    for (const DocxNode& property : rPr.children) {
        if (property.Is(L"b")) {
            look.bold = IsSwitchedOn(property);
        } else if (property.Is(L"i")) {
            look.italic = IsSwitchedOn(property);
        } else if (property.Is(L"vertAlign")) {
            if (const wxString* val = property.FindAttribute(L"val")) {
                look.aligned = LevelOf(*val);
            }
        } else if (property.Is(L"position")) {
            if (const wxString* val = property.FindAttribute(L"val")) {
                look.shift = LeadingInt(*val);
            }
        }
    }
    wxString value;
    // The size for complex scripts ("szCs") is not the text's: it follows its own chain.
    if (FindChildValue(rPr, L"sz", L"val", value)) {
        // The file format's own bounds: 1 to 1638 points.
        const long points = LeadingInt(value) / 2;
        look.size = points >= 1 && points <= 1638 ? static_cast<int>(points) : 0;
    }
}

// The look a style element gives by itself.
StyleLook OwnLook(const DocxNode& style)
{
    StyleLook look;
    for (const DocxNode& child : style.children) {
        if (child.Is(L"rPr")) {
            ReadRunLook(child, look);
        } else if (child.Is(L"pPr")) {
            wxString value;
            if (FindChildValue(child, L"jc", L"val", value)) {
                look.alignment = AlignmentOf(value);
            }
        }
    }
    return look;
}

// The document's defaults of run and paragraph properties.
StyleLook DefaultsLook(const StyleIndex& styles)
{
    StyleLook look;
    for (const DocxNode* defaults : styles.Defaults()) {
        for (const DocxNode& group : defaults->children) {
            if (group.Is(L"rPrDefault") || group.Is(L"pPrDefault")) {
                StyleLook own = OwnLook(group);
                own.FillFrom(look);
                look = own;
            }
        }
    }
    return look;
}

// The look of the style `styleId` of `type`, worked out along the styles it is based on: the
// styles not yet in `looks` are read once each, from the chain's end down, each over the one
// it is based on, and kept. A paragraph style's linked character style comes between its own
// properties and those of the style it is based on.
const StyleLook& ResolveLook(const ConversionResult& result, const wchar_t* type,
                             const wxString& styleId, std::map<wxString, StyleLook>& looks)
{
    if (const auto known = looks.find(styleId); known != looks.end()) {
        return known->second;
    }
    const bool paragraph = std::wcscmp(type, L"paragraph") == 0;
    const StyleIndex& styles = result.StyleTable();
    std::vector<std::pair<wxString, const DocxNode*>> chain;
    std::set<wxString> seen;
    std::optional<StyleLook> base;
    for (wxString at = styleId; !at.empty();) {
        if (const auto known = looks.find(at); known != looks.end()) {
            base = known->second;
            break;
        }
        const std::vector<const DocxNode*>* found = styles.Find(type, at);
        if (!seen.insert(at).second || !found || found->empty()) {
            break;
        }
        chain.emplace_back(at, found->front());
        at.clear();
        FindChildValue(*found->front(), L"basedOn", L"val", at);
    }
    if (!base) {
        base = paragraph ? DefaultsLook(styles) : StyleLook();
    }
    for (size_t k = chain.size(); k-- > 0;) {
        StyleLook look = OwnLook(*chain[k].second);
        wxString link;
        if (paragraph && FindChildValue(*chain[k].second, L"link", L"val", link)) {
            look.FillFrom(CharacterStyleLook(result, link));
        }
        look.FillFrom(*base);
        base = look;
        looks[chain[k].first] = look;
    }
    return looks.emplace(styleId, *base).first->second;
}

// The looks kept belong to the style table they were read from.
void KeepLooksOf(const ConversionResult& result)
{
    if (result.looksOf != &result.Styles()) {
        result.paragraphLooks.clear();
        result.characterLooks.clear();
        result.looksOf = &result.Styles();
    }
}

} // namespace

const StyleLook& CharacterStyleLook(const ConversionResult& result, const wxString& styleId)
{
    KeepLooksOf(result);
    return ResolveLook(result, L"character", styleId, result.characterLooks);
}

const StyleLook& ParagraphStyleLook(const ConversionResult& result, const wxString& styleId)
{
    KeepLooksOf(result);
    if (!styleId.empty()) {
        return ResolveLook(result, L"paragraph", styleId, result.paragraphLooks);
    }
    if (const auto known = result.paragraphLooks.find(styleId);
        known != result.paragraphLooks.end()) {
        return known->second;
    }
    // A paragraph that names no style has the document's default paragraph style.
    wxString id = result.StyleTable().DefaultId(L"paragraph");
    if (id.empty()) {
        id = "Normal";
    }
    const StyleLook look = ResolveLook(result, L"paragraph", id, result.paragraphLooks);
    return result.paragraphLooks.emplace(wxString(), look).first->second;
}

namespace {

// Whether a run of the paragraph that shows text switches `property` ("b", "i") off, by
// itself or through its character style: the paragraph then is not so as a whole, and each of
// its other runs shows what the paragraph's style gives in its own format commands.
bool SomeRunSwitchesOff(const DocxNode& paragraph, const ConversionResult& result,
                        const wchar_t* property)
{
    std::vector<const DocxNode*> runs;
    CollectParagraphRuns(paragraph, runs);
    for (const DocxNode* run : runs) {
        if (!run->Is(L"r") || !FindChild(*run, L"t")) {
            continue;
        }
        wxString characterStyle;
        if (const DocxNode* rPr = FindChild(*run, L"rPr")) {
            if (const DocxNode* own = FindChild(*rPr, property)) {
                if (!IsSwitchedOn(*own)) {
                    return true;
                }
                continue;
            }
            FindChildValue(*rPr, L"rStyle", L"val", characterStyle);
        }
        if (characterStyle.empty()) {
            continue;
        }
        const StyleLook& look = CharacterStyleLook(result, characterStyle);
        const std::optional<bool>& on = std::wcscmp(property, L"b") == 0 ? look.bold : look.italic;
        if (on.has_value() && !*on) {
            return true;
        }
    }
    return false;
}

// What the paragraph's style shows that the paragraph and its runs do not say otherwise: its
// alignment, bold, italic and size. True when the size came from the style. The bold and
// italic that the style gives only some of the runs are given in `runs`, for the runs' own
// format commands.
bool ApplyStyleLook(const DocxNode& paragraph, const ConversionResult& result,
                    ParagraphEdit& itemEdit, RunFormat& runs)
{
    const StyleLook& look = ParagraphStyleLook(result, itemEdit.StyleId());
    const DocxNode* pPr = FindChild(paragraph, L"pPr");
    wxString value;
    if (look.alignment >= 0 && !(pPr && FindChildValue(*pPr, L"jc", L"val", value))) {
        itemEdit.SetAlignmentValue(static_cast<std::int16_t>(look.alignment));
    }
    if (!paragraph.bold && look.bold.value_or(false)) {
        runs.bold = SomeRunSwitchesOff(paragraph, result, L"b");
        if (!runs.bold) {
            itemEdit.SetBold(700);
        }
    }
    if (!paragraph.italic && look.italic.value_or(false)) {
        runs.italic = SomeRunSwitchesOff(paragraph, result, L"i");
        if (!runs.italic) {
            itemEdit.SetItalic(1);
        }
    }
    if (itemEdit.FontSize() == 0 && look.size > 0) {
        itemEdit.SetFontSize(static_cast<std::int16_t>(look.size));
        return true;
    }
    return false;
}

} // namespace

namespace {

// The alignment, style, indent and spacing of the paragraph's properties, and the font of its
// runs; the spacing after it is carried to the next paragraph's spacing before.
void ReadParagraphProperties(const DocxNode& paragraph, ConversionContext& carried,
                             ParagraphEdit& itemEdit)
{
    for (const DocxNode& pPr : paragraph.children) {
        if (!pPr.Is(L"pPr")) {
            continue;
        }
        wxString value;
        if (FindChildValue(pPr, L"jc", L"val", value)) {
            itemEdit.SetAlignmentValue(static_cast<std::int16_t>(AlignmentOf(value)));
        }
        wxString styleId = itemEdit.StyleId();
        FindChildValue(pPr, L"pStyle", L"val", styleId);
        itemEdit.SetStyleId(styleId);
        bool found = false;
        long firstLine = Attribute(pPr, L"ind", L"firstLine", found);
        if (found) {
            itemEdit.SetFirstLineIndent(static_cast<double>(firstLine / 50));
        }
        long line = Attribute(pPr, L"spacing", L"line", found);
        if (found) {
            itemEdit.SetLineSpacing(static_cast<std::int16_t>(line / 48));
        }
        long before = Attribute(pPr, L"spacing", L"before", found);
        if (found) {
            itemEdit.SetSpaceBefore(
                static_cast<std::int16_t>(before / 48 + carried.previousSpacingAfter));
            carried.previousSpacingAfter = 0;
        }
        long after = Attribute(pPr, L"spacing", L"after", found);
        carried.previousSpacingAfter = found ? static_cast<int>(after / 48) : 0;
    }
    // What the runs give, whether or not the paragraph has properties of its own.
    itemEdit.SetFontFace(paragraph.fontName);
    itemEdit.SetFontSize(static_cast<std::int16_t>(paragraph.fontSize));
    if (paragraph.bold) {
        itemEdit.SetBold(700);
    }
    if (paragraph.italic) {
        itemEdit.SetItalic(1);
    }
}

// A numbered paragraph: the number typed at its start cut (into `typedWord`, and what was cut
// into `typed`), its style, and the indent and restart of the list it is in.
void ApplyParagraphNumbering(const DocxNode& paragraph, ConversionResult& result,
                             ParagraphEdit& itemEdit, wxString& typedWord, CutNumber& typed)
{
    ListParagraph list;
    const bool inList = !paragraph.typedNumber && FindParagraphList(paragraph, result, list);
    // A number typed at the start was recognised on the paragraph as a whole; where the
    // numbering comes from elsewhere, a single letter is cut only where a list starts. A
    // word list shows its label before the text as typed: nothing is cut ("A. Nonymous" in a
    // bulleted list keeps its "A.").
    int kind = kTypedNumberStrip;
    if (!inList) {
        TypedListState noList;
        StripTypedNumber(itemEdit.EditText(), kind, paragraph.typedNumber ? nullptr : &noList,
                         &typedWord, &typed);
    }
    itemEdit.SetNumberingValue(static_cast<std::int16_t>(paragraph.numbering));
    if (paragraph.typedNumber) {
        itemEdit.SetNumberingValue(static_cast<std::int16_t>(TypedNumberStyle(typedWord, kind)));
    }
    if (inList && static_cast<int>(list.level.code) == paragraph.numbering) {
        itemEdit.SetLeftIndent(ListItemIndent(paragraph, list.level));
        // The first paragraph of a list starts its numbers afresh, unless the list goes
        // on from an earlier one.
        if (result.listsStarted.insert(list.numId).second &&
            list.level.code != NumberingStyle::Bullet && list.level.start <= 1) {
            itemEdit.SetNumberingValue(
                static_cast<std::int16_t>(itemEdit.NumberingValue() + NumberingCode::kRestart));
        }
    }
}

// The first-line indent and the spacing the paragraph's style gives, where the paragraph
// gives none.
void ApplyStyleIndentAndSpacing(const StyleIndex& styles, ParagraphEdit& itemEdit)
{
    if (itemEdit.FirstLineIndent() == 0) {
        wxString id = itemEdit.StyleId();
        if (LookUpStyleValue(styles, L"paragraph", L"ind", L"firstLine", id)) {
            itemEdit.SetFirstLineIndent(static_cast<std::uint16_t>(LeadingInt(id) / 50));
        }
    }
    if (itemEdit.SpaceBefore() == 0) {
        wxString id = itemEdit.StyleId();
        if (LookUpStyleValue(styles, L"paragraph", L"spacing", L"before", id)) {
            itemEdit.SetSpaceBefore(static_cast<std::int16_t>(LeadingInt(id) / 50));
        }
        id = itemEdit.StyleId();
        if (LookUpStyleValue(styles, L"paragraph", L"spacing", L"after", id)) {
            itemEdit.SetSpaceBefore(
                static_cast<std::int16_t>(itemEdit.SpaceBefore() + LeadingInt(id) / 50));
        }
    }
}

// Whether paragraph properties `pPr` set a tab stop that aligns the text after it other than
// to the left (a date on the right of the line, a centred title).
bool HasAlignedTabStop(const DocxNode& pPr)
{
    const DocxNode* tabs = FindChild(pPr, L"tabs");
    if (!tabs) {
        return false;
    }
    return std::any_of(tabs->children.begin(), tabs->children.end(), [](const DocxNode& tab) {
        const wxString* val = tab.Is(L"tab") ? tab.FindAttribute(L"val") : nullptr;
        return val && (*val == "right" || *val == "end" || *val == "center" || *val == "decimal");
    });
}

// Names the paragraph where the page cannot lay it out as the document does: text at a right,
// centred or decimal tab stop (its own or its style's) and a first line hanging left of the
// rest outside a list, whose label the template lays out.
void NoteLayoutLeftOut(const DocxNode& paragraph, ConversionResult& result, const wxString& text)
{
    const DocxNode* pPr = FindChild(paragraph, L"pPr");
    const StyleIndex& styles = result.StyleTable();
    wxString styleId;
    if (pPr) {
        FindChildValue(*pPr, L"pStyle", L"val", styleId);
    }
    if (text.find(L'\t') != wxString::npos) {
        bool aligned = pPr && HasAlignedTabStop(*pPr);
        wxString id = styleId.empty() ? styles.DefaultId(L"paragraph") : styleId;
        for (int depth = 0; depth < 16 && !aligned && !id.empty(); ++depth) {
            const std::vector<const DocxNode*>* found = styles.Find(L"paragraph", id);
            if (!found || found->empty()) {
                break;
            }
            const DocxNode* stylePr = FindChild(*found->front(), L"pPr");
            aligned = stylePr && HasAlignedTabStop(*stylePr);
            id.clear();
            FindChildValue(*found->front(), L"basedOn", L"val", id);
        }
        if (aligned) {
            result.alignedTabs.Add(FirstWords(paragraph));
        }
    }
    wxString hanging = styleId;
    const bool hangs = pPr && FindChildValue(*pPr, L"ind", L"hanging", hanging)
                           ? LeadingInt(hanging) > 0
                           : LookUpStyleValue(styles, L"paragraph", L"ind", L"hanging", hanging) &&
                                 LeadingInt(hanging) > 0;
    ListParagraph list;
    if (hangs && !FindParagraphList(paragraph, result, list)) {
        result.hangingIndents.Add(FirstWords(paragraph));
    }
}

} // namespace

void ConvertParagraph(const DocxNode& paragraph, ConversionResult& result, TemplateItem& item)
{
    ParagraphEdit itemEdit(item);
    ConversionContext& carried = result.context;
    const StyleIndex& styles = result.StyleTable();
    ReadParagraphProperties(paragraph, carried, itemEdit);
    RunFormat style;
    const bool sizeOfStyle = ApplyStyleLook(paragraph, result, itemEdit, style);
    if (itemEdit.FontFace().empty()) {
        // No run names a face: the paragraph's style, else the document's default, gives it,
        // so that every paragraph shows in the face the document shows it in.
        itemEdit.SetFontFace(paragraph.fontName.empty() ? DefaultRunFont(result, itemEdit.StyleId())
                                                        : paragraph.fontName);
    }

    wxString runs = ParagraphRunsText(paragraph, &result, style);
    NoteLayoutLeftOut(paragraph, result, runs);
    if (itemEdit.Text().empty()) {
        itemEdit.EditText().swap(runs); // a long paragraph is not copied again
    } else {
        itemEdit.EditText() += runs;
    }
    wxString().swap(runs);
    // What is cut from the text with a number (only a numbered paragraph's can be cut).
    CutNumber typed;
    wxString typedWord; // the number typed at the start, when the paragraph has one

    if (itemEdit.Text().size() > 5 &&
        (itemEdit.Text().StartsWith("\t") || itemEdit.Text().StartsWith("    "))) {
        itemEdit.SetFirstLineIndent(carried.lastIndent);
    }

    if (paragraph.numbering != 0) {
        ApplyParagraphNumbering(paragraph, result, itemEdit, typedWord, typed);
    } else {
        wxString id = itemEdit.StyleId();
        if (LookUpStyleValue(styles, L"paragraph", L"numId", L"val", id)) {
            itemEdit.SetNumberingValue(static_cast<std::int16_t>(LeadingInt(id)));
        }
    }

    KeepLabelsAsShown(paragraph, result, item, paragraph.numbering != 0 ? &typed : nullptr,
                      typedWord);

    ApplyStyleIndentAndSpacing(styles, itemEdit);

    itemEdit.SetIncludedValue(1);
    if (itemEdit.FontSize() != 0) {
        // Only a size the paragraph gives itself goes on to the paragraphs that give none.
        if (!sizeOfStyle) {
            carried.lastFontSize = itemEdit.FontSize();
        }
    } else {
        itemEdit.SetFontSize(static_cast<std::int16_t>(carried.lastFontSize));
    }
    if (itemEdit.FirstLineIndent() != 0) {
        carried.lastIndent = static_cast<int>(itemEdit.FirstLineIndent());
    }
    RemoveEmptyFormatPairs(itemEdit.EditText());
    // The text was built by appending and is kept until the whole template is written:
    // spare room it grew is given back. Giving it back copies the text, so a long text
    // built to its size keeps the little it has.
    wxString& text = itemEdit.EditText();
    if (text.capacity() - text.size() > std::max<size_t>(text.size() / 8, 64)) {
        text.Shrink();
    }
}

} // namespace varek

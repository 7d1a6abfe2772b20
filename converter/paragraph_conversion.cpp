#include "converter/paragraph_conversion.h"

#include "converter/styles.h"
#include "converter/typed_number.h"
#include "core/template_model.h"

namespace varek {

namespace {

// An on/off property ("b", "i"): present and not switched off by its "val".
bool IsSwitchedOn(const DocxNode& property)
{
    const wxString* val = property.FindAttribute(L"val");
    return !val || (*val != "0" && *val != "false" && *val != "off");
}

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

// A yes to a presence question about a character style, unless the style switches the
// property off with its "val".
bool StyleSwitchesOn(const StyleIndex& styles, const wxString& styleId, const wchar_t* property)
{
    wxString id = styleId;
    if (!LookUpStyleValue(styles, L"character", property, L"", id)) {
        return false;
    }
    id = styleId;
    if (LookUpStyleValue(styles, L"character", property, L"val", id)) {
        return id != "0" && id != "false" && id != "off";
    }
    return true;
}

} // namespace

RunPiece ReadRun(const DocxNode& run)
{
    RunPiece piece;
    for (const DocxNode& child : run.children) {
        if (child.Is(L"rPr")) {
            for (const DocxNode& property : child.children) {
                if (property.Is(L"b")) {
                    piece.format.bold = IsSwitchedOn(property);
                } else if (property.Is(L"i")) {
                    piece.format.italic = IsSwitchedOn(property);
                } else if (property.Is(L"u")) {
                    piece.format.underline = IsUnderlined(property);
                }
            }
        } else if (child.Is(L"t")) {
            if (!child.children.empty()) {
                piece.text += child.children.front().name;
            } else if (const wxString* space = child.FindAttribute(L"space");
                       space && *space == "preserve") {
                // The reader drops text that is only white space; one blank comes back
                // here. Text that was kept has its blanks already, and a blank added to it
                // would split a command typed across runs.
                piece.text += " ";
            }
        } else if (child.Is(L"br")) {
            piece.text += "{\\}";
        } else if (child.Is(L"tab")) {
            piece.text += "\t";
        }
    }
    piece.marked = !piece.text.empty() && piece.text != "\t";
    return piece;
}

wxString ConvertRunText(const DocxNode& run, bool plain)
{
    RunPiece piece = ReadRun(run);
    if (plain || !piece.marked) {
        return piece.text;
    }
    return Wrap(piece.text, piece.format);
}

void CollectParagraphRuns(const DocxNode& paragraph, std::vector<const DocxNode*>& runs)
{
    for (const DocxNode& child : paragraph.children) {
        if (child.Is(L"r")) {
            runs.push_back(&child);
        } else if (child.Is(L"hyperlink") || child.Is(L"smartTag") || child.Is(L"ins") ||
                   child.Is(L"fldSimple") || child.Is(L"sdtContent")) {
            CollectParagraphRuns(child, runs);
        } else if (child.Is(L"sdt")) {
            if (const DocxNode* content = FindChild(child, L"sdtContent")) {
                CollectParagraphRuns(*content, runs);
            }
        }
    }
}

wxString MarkUpRuns(const std::vector<RunPiece>& pieces)
{
    wxString text;
    std::vector<RunFormat> formats;
    for (const RunPiece& piece : pieces) {
        text += piece.text;
        formats.insert(formats.end(), piece.text.size(), piece.marked ? piece.format : RunFormat());
    }
    // Every character of a command in braces takes the format of its "{".
    std::vector<size_t> open;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            open.push_back(i);
        } else if (text[i] == '}' && !open.empty()) {
            size_t start = open.back();
            open.pop_back();
            for (size_t k = start + 1; k <= i; ++k) {
                formats[k] = formats[start];
            }
        }
    }
    wxString result;
    size_t start = 0;
    for (size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || !(formats[i] == formats[start])) {
            result += Wrap(text.Mid(start, i - start), formats[start]);
            start = i;
        }
    }
    return result;
}

void RemoveEmptyFormatPairs(wxString& text)
{
    text.Replace("{:u}{u:}", "");
    text.Replace("{:i}{i:}", "");
    text.Replace("{:b}{b:}", "");
}

void CollectRunFormat(DocxNode& block, const DocxNode& run, const ConversionResult& result)
{
    wxString characterStyle;
    for (const DocxNode& rPr : run.children) {
        if (!rPr.Is(L"rPr")) {
            continue;
        }
        wxString value;
        if (block.fontName.empty() && FindChildValue(rPr, L"rFonts", L"ascii", value)) {
            block.fontName = value;
        }
        if (block.fontSize == 0) {
            if (FindChildValue(rPr, L"sz", L"val", value) ||
                FindChildValue(rPr, L"szCs", L"val", value)) {
                block.fontSize = static_cast<int>(LeadingInt(value) / 2);
            }
        }
        for (const DocxNode& property : rPr.children) {
            if (property.Is(L"b") && !block.bold) {
                block.bold = IsSwitchedOn(property);
            } else if (property.Is(L"i") && !block.italic) {
                block.italic = IsSwitchedOn(property);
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
    if (block.fontSize == 0) {
        wxString id = characterStyle;
        if (LookUpStyleValue(styles, L"character", L"sz", L"val", id)) {
            block.fontSize = static_cast<int>(LeadingInt(id) / 2);
        }
    }
    if (!characterStyle.empty()) {
        if (!block.bold) {
            block.bold = StyleSwitchesOn(styles, characterStyle, L"b");
        }
        if (!block.italic) {
            block.italic = StyleSwitchesOn(styles, characterStyle, L"i");
        }
    }
}

void ConvertParagraph(const DocxNode& paragraph, ConversionResult& result, CPun& item)
{
    ConversionContext& carried = result.context;
    const StyleIndex& styles = result.StyleTable();
    for (const DocxNode& pPr : paragraph.children) {
        if (!pPr.Is(L"pPr")) {
            continue;
        }
        wxString value;
        if (FindChildValue(pPr, L"jc", L"val", value)) {
            item.alignment = value == "center" ? 1 : value == "right" ? 2 : value == "both" ? 3 : 0;
        }
        FindChildValue(pPr, L"pStyle", L"val", item.body);
        bool found = false;
        long firstLine = Attribute(pPr, L"ind", L"firstLine", found);
        if (found) {
            item.indent = static_cast<double>(firstLine / 50);
        }
        long line = Attribute(pPr, L"spacing", L"line", found);
        if (found) {
            item.spacing = static_cast<std::int16_t>(line / 48);
        }
        long before = Attribute(pPr, L"spacing", L"before", found);
        if (found) {
            item.topMargin = static_cast<std::int16_t>(before / 48 + carried.previousSpacingAfter);
            carried.previousSpacingAfter = 0;
        }
        long after = Attribute(pPr, L"spacing", L"after", found);
        carried.previousSpacingAfter = found ? static_cast<int>(after / 48) : 0;

        item.fontFace = paragraph.fontName;
        item.fontSize = static_cast<std::int16_t>(paragraph.fontSize);
        if (paragraph.bold) {
            item.bold = 700;
        }
        if (paragraph.italic) {
            item.italic = 1;
        }
    }

    std::vector<const DocxNode*> runs;
    CollectParagraphRuns(paragraph, runs);
    std::vector<RunPiece> pieces;
    pieces.reserve(runs.size());
    for (const DocxNode* run : runs) {
        pieces.push_back(ReadRun(*run));
    }
    item.text += MarkUpRuns(pieces);

    if (item.text.size() > 5 && (item.text.StartsWith("\t") || item.text.StartsWith("    "))) {
        item.indent = carried.lastIndent;
    }

    if (paragraph.numbering != 0) {
        int kind = kTypedNumberStrip;
        item.text = DetectTypedNumber(item.text, kind);
        item.code = static_cast<std::int16_t>(paragraph.numbering);
    } else {
        wxString id = item.body;
        if (LookUpStyleValue(styles, L"paragraph", L"numId", L"val", id)) {
            item.code = static_cast<std::int16_t>(LeadingInt(id));
        }
    }

    if (item.indent == 0) {
        wxString id = item.body;
        if (LookUpStyleValue(styles, L"paragraph", L"ind", L"firstLine", id)) {
            item.indent = static_cast<std::uint16_t>(LeadingInt(id) / 50);
        }
    }
    if (item.topMargin == 0) {
        wxString id = item.body;
        if (LookUpStyleValue(styles, L"paragraph", L"spacing", L"before", id)) {
            item.topMargin = static_cast<std::int16_t>(LeadingInt(id) / 50);
        }
        id = item.body;
        if (LookUpStyleValue(styles, L"paragraph", L"spacing", L"after", id)) {
            item.topMargin = static_cast<std::int16_t>(item.topMargin + LeadingInt(id) / 50);
        }
    }

    item.onOff = 1;
    if (item.fontSize != 0) {
        carried.lastFontSize = item.fontSize;
    } else {
        item.fontSize = static_cast<std::int16_t>(carried.lastFontSize);
    }
    if (item.indent != 0) {
        carried.lastIndent = static_cast<int>(item.indent);
    }
    RemoveEmptyFormatPairs(item.text);
    // The text was built by appending and is kept until the whole template is written:
    // whatever spare room it grew is given back.
    item.text.Shrink();
}

} // namespace varek

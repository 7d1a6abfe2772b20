// The body of a document made a section of groups and items as it streams in: blocks read
// with tracked changes accepted, text boxes after their anchors, notes after the body, each
// block checked for the words it shows and named when any are missing.

#include "converter/document_conversion.h"

#include <algorithm>
#include <cwctype>
#include <functional>
#include <numeric>
#include <tuple>
#include <vector>

#include "converter/list_numbering.h"
#include "converter/package_parts.h"
#include "converter/paragraph_conversion.h"
#include "converter/progress.h"
#include "converter/styles.h"
#include "converter/table_conversion.h"
#include "converter/typed_number.h"
#include "converter/word_check.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"

namespace varek {

ConversionResult::ConversionResult() : styles(std::make_unique<DocxXmlTree>()) {}

ConversionResult::~ConversionResult() = default;

int ConversionResult::NoteNumber(bool endnote, const wxString& id)
{
    for (size_t i = 0; i < notes.size(); ++i) {
        if (notes[i].endnote == endnote && notes[i].id == id) {
            return static_cast<int>(i) + 1;
        }
    }
    notes.push_back({endnote, id});
    return static_cast<int>(notes.size());
}

namespace {

// "a, b and c".
wxString JoinedList(const std::vector<wxString>& parts)
{
    wxString text;
    for (size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    }
    return text;
}

} // namespace

wxString LeftOut::Describe() const
{
    const std::tuple<int, const char*, const char*> kinds[] = {
        {pictures, "picture", "pictures"},
        {equations, "equation", "equations"},
        {charts, "chart", "charts"},
        {comments, "comment", "comments"},
        {shapes, "shape without text", "shapes without text"},
        {rules, "horizontal rule", "horizontal rules"}};
    std::vector<wxString> parts;
    for (const auto& [count, one, many] : kinds) {
        if (count > 0) {
            parts.push_back(Counted(count, one, many));
        }
    }
    return JoinedList(parts);
}

int LeftOut::Fields() const
{
    return std::accumulate(fields.begin(), fields.end(), 0);
}

wxString LeftOut::DescribeFields() const
{
    static const char* const kNames[][2] = {{"date", "dates"},
                                            {"citation", "citations"},
                                            {"bibliography", "bibliographies"},
                                            {"table of contents", "tables of contents"},
                                            {"index", "indexes"},
                                            {"page number", "page numbers"},
                                            {"cross-reference", "cross-references"},
                                            {"caption number", "caption numbers"},
                                            {"merge field", "merge fields"},
                                            {"form field", "form fields"},
                                            {"document property", "document properties"},
                                            {"other field", "other fields"}};
    static_assert(std::size(kNames) == static_cast<size_t>(FieldKind::Count));
    std::vector<wxString> parts;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (fields[k] > 0) {
            parts.push_back(Counted(fields[k], kNames[k][0], kNames[k][1]));
        }
    }
    return JoinedList(parts);
}

FieldKind FieldKindOf(const wxString& instruction)
{
    // The instruction's first word, up to a blank or a switch ("DATE\@ ...").
    wxString word;
    for (const wxUniChar c : instruction) {
        if (std::iswalpha(static_cast<wint_t>(c.GetValue()))) {
            word += c;
        } else if (!word.empty() || !std::iswspace(static_cast<wint_t>(c.GetValue()))) {
            break;
        }
    }
    word.MakeUpper();
    if (word == "ADDIN") {
        // Reference managers' citations and bibliographies.
        const wxString rest = instruction.Upper();
        return rest.Contains("BIBL") ? FieldKind::Bibliography : FieldKind::Citation;
    }
    static const std::pair<const char*, FieldKind> kKinds[] = {
        {"HYPERLINK", FieldKind::Count},
        {"DATE", FieldKind::Date},
        {"TIME", FieldKind::Date},
        {"CREATEDATE", FieldKind::Date},
        {"SAVEDATE", FieldKind::Date},
        {"PRINTDATE", FieldKind::Date},
        {"CITATION", FieldKind::Citation},
        {"BIBLIOGRAPHY", FieldKind::Bibliography},
        {"TOC", FieldKind::Contents},
        {"INDEX", FieldKind::Index},
        {"PAGE", FieldKind::PageNumber},
        {"NUMPAGES", FieldKind::PageNumber},
        {"SECTIONPAGES", FieldKind::PageNumber},
        {"REF", FieldKind::CrossReference},
        {"PAGEREF", FieldKind::CrossReference},
        {"NOTEREF", FieldKind::CrossReference},
        {"SEQ", FieldKind::Caption},
        {"MERGEFIELD", FieldKind::MergeField},
        {"FORMTEXT", FieldKind::FormField},
        {"FORMCHECKBOX", FieldKind::FormField},
        {"FORMDROPDOWN", FieldKind::FormField},
        {"FILLIN", FieldKind::FormField},
        {"ASK", FieldKind::FormField},
        {"DOCVARIABLE", FieldKind::DocumentProperty},
        {"DOCPROPERTY", FieldKind::DocumentProperty},
        {"USERNAME", FieldKind::DocumentProperty},
        {"USERINITIALS", FieldKind::DocumentProperty},
        {"USERADDRESS", FieldKind::DocumentProperty},
        {"AUTHOR", FieldKind::DocumentProperty},
        {"TITLE", FieldKind::DocumentProperty},
        {"SUBJECT", FieldKind::DocumentProperty},
        {"FILENAME", FieldKind::DocumentProperty},
        {"LASTSAVEDBY", FieldKind::DocumentProperty}};
    for (const auto& [name, kind] : kKinds) {
        if (word == name) {
            return kind;
        }
    }
    return FieldKind::Other;
}

namespace {

const DocxNode* FindChild(const DocxNode& node, const wchar_t* name)
{
    for (const DocxNode& child : node.children) {
        if (child.Is(name)) {
            return &child;
        }
    }
    return nullptr;
}

// A change tracked on a paragraph's mark ("pPr"/"rPr"/"ins" or "del"): none, inserted or
// deleted. A deleted mark joins the paragraph to the next one.
enum class MarkChange { None, Inserted, Deleted };

MarkChange ParagraphMarkChange(const DocxNode& paragraph)
{
    const DocxNode* pPr = FindChild(paragraph, L"pPr");
    const DocxNode* rPr = pPr ? FindChild(*pPr, L"rPr") : nullptr;
    if (!rPr) {
        return MarkChange::None;
    }
    return FindChild(*rPr, L"del")   ? MarkChange::Deleted
           : FindChild(*rPr, L"ins") ? MarkChange::Inserted
                                     : MarkChange::None;
}

// Puts the content of `first`, whose mark was deleted, at the start of `next`: the joined
// paragraph keeps the properties of the mark that stays, `next`'s.
void JoinParagraphs(DocxNode& first, DocxNode& next)
{
    std::vector<DocxNode> joined;
    joined.reserve(first.children.size() + next.children.size());
    auto rest = next.children.begin();
    if (rest != next.children.end() && rest->Is(L"pPr")) {
        joined.push_back(std::move(*rest));
        ++rest;
    }
    for (DocxNode& child : first.children) {
        if (!child.Is(L"pPr")) {
            joined.push_back(std::move(child));
        }
    }
    for (; rest != next.children.end(); ++rest) {
        joined.push_back(std::move(*rest));
    }
    next.children = std::move(joined);
}

// The paragraphs and tables of the body in reading order; those inside block-level content
// controls count as the body's own.
void CollectBlocks(DocxNode& container, std::vector<DocxNode*>& blocks)
{
    for (DocxNode& child : container.children) {
        if (child.Is(L"p") || child.Is(L"tbl")) {
            blocks.push_back(&child);
        } else if (child.Is(L"sdt") || child.Is(L"customXml")) {
            for (DocxNode& part : child.children) {
                if (part.Is(L"sdtContent")) {
                    CollectBlocks(part, blocks);
                }
            }
            if (child.Is(L"customXml")) {
                CollectBlocks(child, blocks);
            }
        }
    }
}

// Whether `node` holds an element named `name` at any depth.
bool HoldsElement(const DocxNode& node, const wchar_t* name)
{
    return std::any_of(node.children.begin(), node.children.end(), [&](const DocxNode& child) {
        return child.Is(name) || HoldsElement(child, name);
    });
}

// Counts the shapes of an old-style drawing (`pict` or a group in it) that hold neither text
// nor a picture: lines, rectangles and rules drawn for their look alone.
void CountDrawnShapes(const DocxNode& drawing, LeftOut& left)
{
    for (const DocxNode& shape : drawing.children) {
        if (shape.Is(L"group")) {
            CountDrawnShapes(shape, left);
            continue;
        }
        const bool drawn = shape.Is(L"line") || shape.Is(L"rect") || shape.Is(L"roundrect") ||
                           shape.Is(L"oval") || shape.Is(L"shape") || shape.Is(L"polyline") ||
                           shape.Is(L"arc") || shape.Is(L"curve");
        if (!drawn || HoldsElement(shape, L"txbxContent") || HoldsElement(shape, L"imagedata")) {
            continue;
        }
        const wxString* rule = shape.FindAttribute(L"hr");
        ++(rule && (*rule == "t" || *rule == "true") ? left.rules : left.shapes);
    }
}

// A field's mark: where it begins, its result is separated from its instruction, or it ends.
// Only the outermost field of a nest is counted, by its instruction's first text.
void ReadFieldMark(const DocxNode& mark, LeftOut& left)
{
    const wxString* type = mark.FindAttribute(L"fldCharType");
    if (!type) {
        return;
    }
    if (*type == "begin") {
        if (left.fieldDepth++ == 0) {
            left.fieldKnown = false;
        }
    } else if (*type == "end" && left.fieldDepth > 0) {
        --left.fieldDepth;
    }
}

void CountField(const wxString& instruction, LeftOut& left)
{
    const FieldKind kind = FieldKindOf(instruction);
    if (kind != FieldKind::Count) {
        ++left.fields[static_cast<size_t>(kind)];
    }
}

// One walk over a block: counts in `left` what it holds that the template cannot (pictures,
// charts, equations, comments, shapes without text) and the fields whose results it keeps as
// text, and collects the paragraphs and tables of the text boxes
// anchored in it, in reading order; the text boxes inside those are theirs, not the block's.
// Only the first character of most names is looked at, and text and properties are not
// entered: every block of a document passes here.
void ScanBlock(DocxNode& node, LeftOut& left, std::vector<DocxNode*>& boxes)
{
    for (DocxNode& child : node.children) {
        const wchar_t* name = child.name.wc_str();
        switch (name[0]) {
        case 't':
            if (name[1] == 0) {
                continue; // a run's text
            }
            if (child.Is(L"txbxContent")) {
                const size_t before = boxes.size();
                CollectBlocks(child, boxes);
                left.textBoxes += boxes.size() > before ? 1 : 0;
                continue;
            }
            break;
        case 'r':
        case 'p':
            if (child.Is(L"rPr") || child.Is(L"pPr")) {
                continue;
            }
            if (child.Is(L"pic")) {
                ++left.pictures;
                continue;
            }
            if (child.Is(L"pict")) {
                CountDrawnShapes(child, left);
            }
            break;
        case 'w':
            if (child.Is(L"wsp") && !HoldsElement(child, L"txbxContent")) {
                ++left.shapes;
                continue;
            }
            break;
        case 'f':
            if (child.Is(L"fldChar")) {
                ReadFieldMark(child, left);
                continue;
            }
            if (child.Is(L"fldSimple") && left.fieldDepth == 0) {
                if (const wxString* instruction = child.FindAttribute(L"instr")) {
                    CountField(*instruction, left);
                }
            }
            break;
        case 'A':
            if (child.Is(L"AlternateContent")) {
                if (const DocxNode* chosen = ChosenAlternative(child)) {
                    ScanBlock(const_cast<DocxNode&>(*chosen), left, boxes);
                }
                continue;
            }
            break;
        case 'o':
            if (child.Is(L"oMathPara") || child.Is(L"oMath")) {
                // An equation of plain text is imported as its text.
                wxString text;
                left.equations += EquationText(child, text) ? 0 : 1;
                continue;
            }
            break;
        case 'c':
            if (child.Is(L"commentReference")) {
                ++left.comments;
                continue;
            }
            break;
        case 'i':
            if (child.Is(L"imagedata")) {
                ++left.pictures;
                continue;
            }
            if (child.Is(L"instrText")) {
                if (left.fieldDepth == 1 && !left.fieldKnown && !child.children.empty()) {
                    left.fieldKnown = true;
                    CountField(child.children.front().name, left);
                }
                continue;
            }
            if (child.Is(L"ins")) {
                ++left.trackedChanges;
            }
            break;
        case 'd':
            if (child.Is(L"del")) {
                ++left.trackedChanges;
                continue; // deleted text is not read, nor what it anchors
            }
            break;
        case 'm':
            if (child.Is(L"moveFrom")) {
                ++left.trackedChanges;
                continue;
            }
            if (child.Is(L"moveTo")) {
                ++left.trackedChanges;
            }
            break;
        case 'g':
            if (child.Is(L"graphicData")) {
                const wxString* uri = child.FindAttribute(L"uri");
                if (uri && uri->EndsWith(L"/chart")) {
                    ++left.charts;
                    continue;
                }
            }
            break;
        default:
            break;
        }
        if (!child.children.empty()) {
            ScanBlock(child, left, boxes);
        }
    }
}

// The blocks with the blocks of their text boxes after each, at any depth; what they leave
// out is counted in `left`.
std::vector<DocxNode*> WithTextBoxes(const std::vector<DocxNode*>& blocks, LeftOut& left)
{
    std::vector<DocxNode*> all;
    for (DocxNode* block : blocks) {
        all.push_back(block);
        std::vector<DocxNode*> boxes;
        ScanBlock(*block, left, boxes);
        if (!boxes.empty()) {
            for (DocxNode* box : WithTextBoxes(boxes, left)) {
                all.push_back(box);
            }
        }
    }
    return all;
}

int ProgressStep()
{
    // No blocks at all: nothing advances, and nothing is divided by zero.
    return g_BlockCounter > 0 ? (1000 - g_BlockCounter) / g_BlockCounter : 0;
}

// The marks of one paragraph or table (centred, numbering, fonts), from it and the styles.
void AnnotateBlock(DocxNode& block, const StyleIndex& styles, ConversionResult& result)
{
    if (block.Is(L"p")) {
        for (const DocxNode& pPr : block.children) {
            if (!pPr.Is(L"pPr")) {
                continue;
            }
            wxString value;
            if (FindChildValue(pPr, L"jc", L"val", value) && value == "center") {
                block.centered = 1;
            }
            wxString style;
            if (FindChildValue(pPr, L"pStyle", L"val", style) &&
                LookUpStyleValue(styles, L"paragraph", L"numId", L"val", style)) {
                block.numbering = static_cast<int>(LeadingInt(style));
            }
        }
        ListParagraph list;
        if (block.numbering == 0 && FindParagraphList(block, result, list) &&
            list.level.code != NumberingStyle::None) {
            block.numbering = static_cast<int>(list.level.code);
        }
        std::vector<const DocxNode*> runs;
        CollectParagraphRuns(block, runs);
        // A typed number stands at the start: only the start of the text is read, however
        // long the paragraph.
        constexpr size_t kStartRead = 256;
        wxString plain;
        RunsEmphasis emphasis;
        for (const DocxNode* run : runs) {
            if (run->Is(L"r")) {
                emphasis.Add(*run, CollectRunFormat(block, *run, result));
            }
            if (plain.size() < kStartRead) {
                plain += ConvertRunText(*run, true, &result, kStartRead - plain.size());
            }
        }
        if (plain.size() >= kStartRead) {
            // No word is cut where the reading stopped.
            const size_t blank = plain.find_last_of(L" \t\u00A0");
            plain.erase(blank == wxString::npos ? 0 : blank);
            plain += L" …";
        }
        emphasis.ApplyTo(block);
        if (block.numbering == 0) {
            if (plain.empty() || plain == "\t") {
                block.numbering = kEmptyParagraph;
            } else {
                int kind = 0;
                DetectTypedNumber(plain, kind, &result.context.typedList);
                block.numbering = kind;
                block.typedNumber = kind != kTypedNumberNone;
            }
        }
        return;
    }
    std::vector<const DocxNode*> paragraphs;
    CollectTableParagraphs(block, paragraphs);
    RunsEmphasis emphasis;
    for (const DocxNode* paragraph : paragraphs) {
        std::vector<const DocxNode*> runs;
        CollectParagraphRuns(*paragraph, runs);
        for (const DocxNode* run : runs) {
            if (run->Is(L"r")) {
                emphasis.Add(*run, CollectRunFormat(block, *run, result));
            }
        }
    }
    emphasis.ApplyTo(block);
}

void AnnotateBlockList(const std::vector<DocxNode*>& blocks, ConversionResult& result)
{
    const int step = ProgressStep();
    const StyleIndex& styles = result.StyleTable();
    for (DocxNode* block : blocks) {
        AdvanceProgress(block->Is(L"p") ? step : step + 1);
        AnnotateBlock(*block, styles, result);
    }
}

DocxNode* FindBody(DocxNode& document)
{
    for (DocxNode& child : document.children) {
        if (child.Is(L"body")) {
            return &child;
        }
    }
    return nullptr;
}

constexpr int kMaxGroupItems = 0xFFFF;

// Groups and items made from the blocks in reading order. A block's marks must be set
// before it is added; no block depends on the marks of a later one.
class SectionBuilder {
public:
    explicit SectionBuilder(ConversionResult& result, const GroupHandler* takeGroup = nullptr)
        : result(result), takeGroup(takeGroup)
    {
        result.section = std::make_unique<TemplatePart>();
    }

    // The item the block became; null for an empty paragraph, which only adds a line break
    // to the item before it.
    const TemplateItem* Add(DocxNode& block)
    {
        TemplatePart& section = *result.section;
        if (block.Is(L"p")) {
            if (block.numbering == kEmptyParagraph) {
                if (current) {
                    TemplateItem* last = current->items.IsEmpty()
                                             ? &current->format
                                             : current->items.GetAt(current->items.GetSize() - 1);
                    ParagraphEdit(*last).SetText(AppendParagraphBreak(ParagraphView(*last).Text()));
                    centredRun = false;
                }
                return nullptr;
            }
            if (block.numbering == 1 || (block.centered == 1 && !centredRun)) {
                if (block.centered == 1) {
                    centredRun = true;
                }
                TemplateGroup* previous = current;
                current = section.groups.AddNew();
                ConvertParagraph(block, result, current->format);
                if (previous && previous->items.IsEmpty()) {
                    ParagraphEdit(*previous->items.AddNew()).SetIncludedValue(1);
                }
                HandOverFinished();
                return &current->format;
            }
            MakeRoomForItem(section);
            if (block.centered == 1) {
                centredRun = true;
            }
            TemplateItem* item = current->items.AddNew();
            ConvertParagraph(block, result, *item);
            return item;
        }
        MakeRoomForItem(section);
        TemplateItem* item = current->items.AddNew();
        ConvertTable(block, *item, &result);
        return item;
    }

    void Finish()
    {
        if (current && current->items.IsEmpty()) {
            ParagraphEdit(*current->items.AddNew()).SetIncludedValue(1);
        }
        current = nullptr;
        HandOverFinished();
    }

private:
    // Every group but the current one is finished: later blocks change the current group
    // only.
    void HandOverFinished()
    {
        if (!takeGroup) {
            return;
        }
        TemplatePart& section = *result.section;
        while (section.groups.GetSize() > (current ? 1 : 0)) {
            (*takeGroup)(section.groups.Detach(0));
            ++result.groupsHandedOver;
        }
    }

    // A group holds at most kMaxGroupItems items (its count is stored in 16 bits): a longer
    // run of items goes on in a group of its own, which prints nothing of itself.
    void MakeRoomForItem(TemplatePart& section)
    {
        if (!current) {
            OpenFirstGroup(section);
        } else if (current->items.GetSize() >= kMaxGroupItems) {
            const bool centred = centredRun;
            OpenFirstGroup(section);
            centredRun = centred;
            HandOverFinished();
        }
    }

    void OpenFirstGroup(TemplatePart& section)
    {
        current = section.groups.AddNew();
        ParagraphEdit(current->format).SetIncludedValue(1);
        centredRun = false;
    }

    ConversionResult& result;
    const GroupHandler* takeGroup;
    TemplateGroup* current = nullptr;
    bool centredRun = false;
};

void ConvertBlockList(const std::vector<DocxNode*>& blocks, ConversionResult& result)
{
    const int step = ProgressStep();
    SectionBuilder builder(result);
    for (DocxNode* block : blocks) {
        AdvanceProgress(block->Is(L"p") ? step : step + 1);
        builder.Add(*block);
    }
    builder.Finish();
}

// The notes referred to in the text, each after the other in the order of their first
// references; a note's own references add notes at the end.
void ConvertNotes(ConversionResult& result, const wxString& base,
                  const std::function<void(DocxNode&)>& convert)
{
    if (result.notes.empty()) {
        return;
    }
    const PackageParts& parts = PackagePartsOf(result, base);
    DocxXmlTree footnotes = DocxXmlTree::LoadOptionalPart(parts.PathOf(parts.footnotes), true);
    DocxXmlTree endnotes = DocxXmlTree::LoadOptionalPart(parts.PathOf(parts.endnotes), true);
    result.droppedCharacters += footnotes.DroppedCharacters() + endnotes.DroppedCharacters();
    const auto find = [](DocxXmlTree& part, const wchar_t* name, const wxString& id) {
        for (DocxNode& note : part.Root().children) {
            const wxString* at = note.FindAttribute(L"id");
            if (note.Is(name) && at && *at == id) {
                return &note;
            }
        }
        return static_cast<DocxNode*>(nullptr);
    };
    for (size_t i = 0; i < result.notes.size(); ++i) {
        const NoteReference reference = result.notes[i];
        DocxNode* note = reference.endnote ? find(endnotes, L"endnote", reference.id)
                                           : find(footnotes, L"footnote", reference.id);
        if (!note) {
            continue;
        }
        std::vector<DocxNode*> blocks;
        CollectBlocks(*note, blocks);
        NoteCause& moved = reference.endnote ? result.endnotesMoved : result.footnotesMoved;
        moved.Add(moved.examples.empty() ? FirstWordsOfAny(blocks) : wxString());
        result.currentNote = static_cast<int>(i) + 1;
        for (DocxNode* block : blocks) {
            convert(*block);
        }
        result.currentNote = 0;
    }
}

// The major and minor Latin faces of the package's theme.
void LoadThemeFonts(ConversionResult& result, const wxString& base)
{
    const PackageParts& parts = PackagePartsOf(result, base);
    const DocxXmlTree theme = DocxXmlTree::LoadOptionalPart(parts.PathOf(parts.theme), false);
    std::function<void(const DocxNode&)> find = [&](const DocxNode& node) {
        for (const DocxNode& child : node.children) {
            if (child.Is(L"majorFont") || child.Is(L"minorFont")) {
                wxString face;
                if (FindChildValue(child, L"latin", L"typeface", face)) {
                    (child.Is(L"majorFont") ? result.themeFonts.major : result.themeFonts.minor) =
                        face;
                }
            } else {
                find(child);
            }
        }
    };
    find(theme.Root());
}

} // namespace

// Names `block` as the first that holds what was left out, or the first tracked change,
// where it is and `result.leftOut` counted more of them than `before`.
void NoteWhereLeftOut(const DocxNode& block, const LeftOut& before, ConversionResult& result)
{
    const LeftOut& now = result.leftOut;
    if (now.Count() > before.Count() && result.leftOutAt.examples.empty()) {
        result.leftOutAt.Add(FirstWords(block));
    }
    if (now.trackedChanges > before.trackedChanges && result.trackedAt.examples.empty()) {
        result.trackedAt.Add(FirstWords(block));
    }
    if (now.Fields() > before.Fields() && result.fieldsAt.examples.empty()) {
        // A field of a form's blanks (", ,") names nothing to find it by: a later one is named.
        const wxString words = FirstWords(block);
        if (std::any_of(words.begin(), words.end(), [](const wxUniChar c) {
                return std::iswalnum(static_cast<wint_t>(c.GetValue())) != 0;
            })) {
            result.fieldsAt.Add(words);
        }
    }
}

// A box of a form's punctuation alone (", ,") would tell the user nothing to find it by.
wxString FirstWordsOfAny(const std::vector<DocxNode*>& blocks)
{
    for (const DocxNode* block : blocks) {
        wxString words = FirstWords(*block);
        if (std::any_of(words.begin(), words.end(), [](const wxUniChar c) {
                return std::iswalnum(static_cast<wint_t>(c.GetValue())) != 0;
            })) {
            return words;
        }
    }
    return wxString();
}

std::vector<DocxNode*> TextBoxBlocks(DocxNode& block, LeftOut& left)
{
    std::vector<DocxNode*> all = WithTextBoxes({&block}, left);
    all.erase(all.begin());
    return all;
}

wxString AppendParagraphBreak(const wxString& text)
{
    if (text.size() > 2 && text.EndsWith("{}")) {
        return text.Left(text.size() - 2) + "{\\}{}";
    }
    return text + "\r\n\r\n{\\}{}";
}

void AnnotateBlocks(DocxNode& body, ConversionResult& result)
{
    std::vector<DocxNode*> blocks;
    CollectBlocks(body, blocks);
    AnnotateBlockList(blocks, result);
}

void ConvertDocumentTree(ConversionResult& result, DocxXmlTree& document)
{
    result.documentOpened = document.Opened();
    if (document.Root().children.empty()) {
        return;
    }
    DocxNode* body = FindBody(document.Root());
    std::vector<DocxNode*> blocks;
    if (body) {
        CollectBlocks(*body, blocks);
    }
    blocks = WithTextBoxes(blocks, result.leftOut);
    AnnotateBlockList(blocks, result);
    ConvertBlockList(blocks, result);
}

void ConvertDocument(ConversionResult& result, const wxString& folder,
                     const GroupHandler& takeGroup)
{
    wxString base = folder.EndsWith("/") ? folder : folder + "/";
    const PackageParts& parts = PackagePartsOf(result, base);
    result.styles =
        std::make_unique<DocxXmlTree>(DocxXmlTree::LoadStylesPart(parts.PathOf(parts.styles)));
    result.numbering = ListNumbering::Load(parts);
    LoadThemeFonts(result, base);
    const StyleIndex& styles = result.StyleTable();
    // Each block is converted as soon as it is read: the document is never held whole.
    SectionBuilder builder(result, takeGroup ? &takeGroup : nullptr);
    // The words the block being converted shows, counted down by those its items hold.
    WordCounts words;
    std::function<void(DocxNode&)> convertWithBoxes = [&](DocxNode& block) {
        std::vector<DocxNode*> boxes;
        const LeftOut before = result.leftOut;
        ScanBlock(block, result.leftOut, boxes);
        NoteWhereLeftOut(block, before, result);
        if (const int moved = result.leftOut.textBoxes - before.textBoxes; moved > 0) {
            NoteCause& boxesMoved = result.textBoxesMoved;
            boxesMoved.Add(boxesMoved.examples.empty() ? FirstWordsOfAny(boxes) : wxString(),
                           moved);
        }
        AnnotateBlock(block, styles, result);
        result.printedLabel.clear();
        if (const TemplateItem* item = builder.Add(block)) {
            CountTemplateWords(ParagraphView(*item).Text(), words);
            CountWords(result.printedLabel, words, -1);
        }
        // A text box's paragraphs follow the paragraph that anchors it.
        for (DocxNode* box : boxes) {
            convertWithBoxes(*box);
        }
    };
    // The converter checks itself: every word a block shows must be in what it became.
    const std::function<void(DocxNode&)> convert = [&](DocxNode& block) {
        words.clear();
        CountDocumentWords(block, words);
        convertWithBoxes(block);
        if (const int missing = MissingWords(words); missing > 0) {
            result.lostParagraphs.Add(result.lostParagraphs.examples.size() < kNoteExamples
                                          ? FirstWords(block)
                                          : wxString());
            result.lostWords += missing;
        }
    };
    // The body's blocks as they read with every tracked change accepted: a paragraph whose
    // mark was deleted waits for the next one and goes into it.
    DocxNode waiting;
    bool joining = false;
    const std::function<void(DocxNode&)> accept = [&](DocxNode& block) {
        if (joining) {
            joining = false;
            if (block.Is(L"p")) {
                JoinParagraphs(waiting, block);
            } else {
                convert(waiting);
            }
        }
        if (block.Is(L"p")) {
            const MarkChange change = ParagraphMarkChange(block);
            if (change != MarkChange::None) {
                ++result.leftOut.trackedChanges;
                if (result.trackedAt.examples.empty()) {
                    result.trackedAt.examples.push_back(FirstWords(block));
                }
            }
            if (change == MarkChange::Deleted) {
                waiting = std::move(block);
                joining = true;
                return;
            }
        }
        convert(block);
    };
    DocxXmlTree document = DocxXmlTree::LoadDocumentInBlocks(parts.PathOf(parts.document), accept);
    result.documentOpened = document.Opened();
    result.documentDamaged = document.Opened() && document.StoppedAtFault();
    result.documentFaultLine = document.FaultLine();
    result.documentFault = document.FaultText();
    result.droppedCharacters += document.DroppedCharacters();
    if (document.Root().children.empty()) {
        result.section.reset();
        return;
    }
    // Blocks the reader never saw the end of (it stopped at a fault) are taken as read.
    if (DocxNode* body = FindBody(document.Root())) {
        std::vector<DocxNode*> rest;
        CollectBlocks(*body, rest);
        for (DocxNode* block : rest) {
            accept(*block);
        }
    }
    if (joining) {
        convert(waiting);
    }
    ConvertNotes(result, base, convert);
    builder.Finish();
}

} // namespace varek

#include "converter/document_conversion.h"

#include <vector>

#include "converter/paragraph_conversion.h"
#include "converter/progress.h"
#include "converter/styles.h"
#include "converter/table_conversion.h"
#include "converter/typed_number.h"
#include "core/template_model.h"

namespace varek {

ConversionResult::ConversionResult() : styles(std::make_unique<DocxXmlTree>()) {}

ConversionResult::~ConversionResult() = default;

namespace {

// The paragraphs and tables of the body in reading order; those inside block-level content
// controls count as the body's own.
void CollectBlocks(DocxNode& container, std::vector<DocxNode*>& blocks)
{
    for (DocxNode& child : container.children) {
        if (child.Is(L"p") || child.Is(L"tbl")) {
            blocks.push_back(&child);
        } else if (child.Is(L"sdt")) {
            for (DocxNode& part : child.children) {
                if (part.Is(L"sdtContent")) {
                    CollectBlocks(part, blocks);
                }
            }
        }
    }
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
        std::vector<const DocxNode*> runs;
        CollectParagraphRuns(block, runs);
        wxString plain;
        for (const DocxNode* run : runs) {
            CollectRunFormat(block, *run, result);
            plain += ConvertRunText(*run, true);
        }
        if (block.numbering == 0) {
            if (plain.empty() || plain == "\t") {
                block.numbering = kEmptyParagraph;
            } else {
                int kind = 0;
                DetectTypedNumber(plain, kind);
                block.numbering = kind;
            }
        }
        return;
    }
    for (const DocxNode& row : block.children) {
        if (!row.Is(L"tr")) {
            continue;
        }
        for (const DocxNode& cell : row.children) {
            if (!cell.Is(L"tc")) {
                continue;
            }
            for (const DocxNode& paragraph : cell.children) {
                if (!paragraph.Is(L"p")) {
                    continue;
                }
                std::vector<const DocxNode*> runs;
                CollectParagraphRuns(paragraph, runs);
                for (const DocxNode* run : runs) {
                    CollectRunFormat(block, *run, result);
                }
            }
        }
    }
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

// Groups and items made from the blocks in reading order. A block's marks must be set
// before it is added; no block depends on the marks of a later one.
class SectionBuilder {
public:
    explicit SectionBuilder(ConversionResult& result, const GroupHandler* takeGroup = nullptr)
        : result(result), takeGroup(takeGroup)
    {
        result.section = std::make_unique<CRaz>();
    }

    void Add(DocxNode& block)
    {
        CRaz& section = *result.section;
        if (block.Is(L"p")) {
            if (block.numbering == kEmptyParagraph) {
                if (current) {
                    CPun* last = current->items.IsEmpty()
                                     ? &current->format
                                     : current->items.GetAt(current->items.GetSize() - 1);
                    last->text = AppendParagraphBreak(last->text);
                    centredRun = false;
                }
            } else if (block.numbering == 1 || (block.centered == 1 && !centredRun)) {
                if (block.centered == 1) {
                    centredRun = true;
                }
                CPar* previous = current;
                current = section.groups.AddNew();
                ConvertParagraph(block, result, current->format);
                if (previous && previous->items.IsEmpty()) {
                    previous->items.AddNew()->onOff = 1;
                }
                HandOverFinished();
            } else {
                if (!current) {
                    OpenFirstGroup(section);
                }
                if (block.centered == 1) {
                    centredRun = true;
                }
                ConvertParagraph(block, result, *current->items.AddNew());
            }
        } else {
            if (!current) {
                OpenFirstGroup(section);
            }
            ConvertTable(block, *current->items.AddNew());
        }
    }

    void Finish()
    {
        if (current && current->items.IsEmpty()) {
            current->items.AddNew()->onOff = 1;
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
        CRaz& section = *result.section;
        while (section.groups.GetSize() > (current ? 1 : 0)) {
            (*takeGroup)(section.groups.Detach(0));
            ++result.groupsHandedOver;
        }
    }

    void OpenFirstGroup(CRaz& section)
    {
        current = section.groups.AddNew();
        current->format.onOff = 1;
        centredRun = false;
    }

    ConversionResult& result;
    const GroupHandler* takeGroup;
    CPar* current = nullptr;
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

} // namespace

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
    AnnotateBlockList(blocks, result);
    ConvertBlockList(blocks, result);
}

void ConvertDocument(ConversionResult& result, const wxString& folder,
                     const GroupHandler& takeGroup)
{
    wxString base = folder.EndsWith("/") ? folder : folder + "/";
    result.styles = std::make_unique<DocxXmlTree>(DocxXmlTree::LoadStyles(base));
    const StyleIndex& styles = result.StyleTable();
    // Each block is converted as soon as it is read: the document is never held whole.
    SectionBuilder builder(result, takeGroup ? &takeGroup : nullptr);
    const auto convert = [&](DocxNode& block) {
        AnnotateBlock(block, styles, result);
        builder.Add(block);
    };
    DocxXmlTree document = DocxXmlTree::LoadDocumentInBlocks(base + "word/document.xml", convert);
    result.documentOpened = document.Opened();
    result.documentDamaged = document.Opened() && document.StoppedAtFault();
    result.documentFaultLine = document.FaultLine();
    result.documentFault = document.FaultText();
    if (document.Root().children.empty()) {
        result.section.reset();
        return;
    }
    // Blocks the reader never saw the end of (it stopped at a fault) are taken as read.
    if (DocxNode* body = FindBody(document.Root())) {
        std::vector<DocxNode*> rest;
        CollectBlocks(*body, rest);
        for (DocxNode* block : rest) {
            convert(*block);
        }
    }
    builder.Finish();
}

} // namespace varek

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

void AnnotateBlockList(const std::vector<DocxNode*>& blocks, ConversionResult& result)
{
    const int step = ProgressStep();
    const DocxNode& styles = result.Styles();
    for (DocxNode* block : blocks) {
        if (block->Is(L"p")) {
            AdvanceProgress(step);
            for (const DocxNode& pPr : block->children) {
                if (!pPr.Is(L"pPr")) {
                    continue;
                }
                wxString value;
                if (FindChildValue(pPr, L"jc", L"val", value) && value == "center") {
                    block->centered = 1;
                }
                wxString style;
                if (FindChildValue(pPr, L"pStyle", L"val", style) &&
                    LookUpStyleValue(styles, L"paragraph", L"numId", L"val", style)) {
                    block->numbering = static_cast<int>(LeadingInt(style));
                }
            }
            std::vector<const DocxNode*> runs;
            CollectParagraphRuns(*block, runs);
            wxString plain;
            for (const DocxNode* run : runs) {
                CollectRunFormat(*block, *run, result);
                plain += ConvertRunText(*run, true);
            }
            if (block->numbering == 0) {
                if (plain.empty() || plain == "\t") {
                    block->numbering = kEmptyParagraph;
                } else {
                    int kind = 0;
                    DetectTypedNumber(plain, kind);
                    block->numbering = kind;
                }
            }
        } else {
            AdvanceProgress(step + 1);
            for (const DocxNode& row : block->children) {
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
                            CollectRunFormat(*block, *run, result);
                        }
                    }
                }
            }
        }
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

CPar& OpenFirstGroup(CRaz& section, bool& centredRun)
{
    CPar* group = section.groups.AddNew();
    group->format.onOff = 1;
    centredRun = false;
    return *group;
}

void ConvertBlockList(const std::vector<DocxNode*>& blocks, ConversionResult& result)
{
    const int step = ProgressStep();
    CRaz& section = *result.section;
    CPar* current = nullptr;
    bool centredRun = false;
    for (DocxNode* block : blocks) {
        if (block->Is(L"p")) {
            AdvanceProgress(step);
            if (block->numbering == kEmptyParagraph) {
                if (current) {
                    CPun* last = current->items.IsEmpty()
                                     ? &current->format
                                     : current->items.GetAt(current->items.GetSize() - 1);
                    last->text = AppendParagraphBreak(last->text);
                    centredRun = false;
                }
            } else if (block->numbering == 1 || (block->centered == 1 && !centredRun)) {
                if (block->centered == 1) {
                    centredRun = true;
                }
                CPar* previous = current;
                current = section.groups.AddNew();
                ConvertParagraph(*block, result, current->format);
                if (previous && previous->items.IsEmpty()) {
                    previous->items.AddNew()->onOff = 1;
                }
            } else {
                if (!current) {
                    current = &OpenFirstGroup(section, centredRun);
                }
                if (block->centered == 1) {
                    centredRun = true;
                }
                ConvertParagraph(*block, result, *current->items.AddNew());
            }
        } else {
            AdvanceProgress(step + 1);
            if (!current) {
                current = &OpenFirstGroup(section, centredRun);
            }
            ConvertTable(*block, *current->items.AddNew());
        }
    }
    if (current && current->items.IsEmpty()) {
        current->items.AddNew()->onOff = 1;
    }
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
    result.section = std::make_unique<CRaz>();
    ConvertBlockList(blocks, result);
}

void ConvertDocument(ConversionResult& result, const wxString& folder)
{
    wxString base = folder.EndsWith("/") ? folder : folder + "/";
    result.styles = std::make_unique<DocxXmlTree>(DocxXmlTree::LoadStyles(base));
    DocxXmlTree document = DocxXmlTree::LoadDocument(base + "word/document.xml");
    result.documentOpened = document.Opened();
    ConvertDocumentTree(result, document);
}

} // namespace varek

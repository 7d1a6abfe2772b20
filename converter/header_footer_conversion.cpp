#include "converter/header_footer_conversion.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "converter/paragraph_conversion.h"
#include "converter/table_conversion.h"
#include "converter/word_check.h"
#include "core/header_footer_view.h"
#include "core/template_content.h"

namespace varek {

namespace {

// Stands for a page number field in a paragraph's text until the text is made.
const wchar_t kPageNumberMark = 0xE000;
const wchar_t* const kPageNumberCommand = L"{page number}";

// The last `size` bytes of the file (all of a shorter one); false when it cannot be read.
bool ReadFileTail(const wxString& path, long size, std::string& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.utf8_str().data(), "rb"),
                                                         &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        return false;
    }
    const long length = std::ftell(file.get());
    const long start = length > size ? length - size : 0;
    if (length < 0 || std::fseek(file.get(), start, SEEK_SET) != 0) {
        return false;
    }
    bytes.resize(static_cast<size_t>(length - start));
    return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

// A reference from the last section's properties to a header or footer part.
struct PartReference {
    bool footer = false;
    wxString type; // "default", "first" or "even"
    wxString id;   // the relationship's id
};

// The value of attribute `name` (any prefix) in the tag text `tag`.
wxString TagAttribute(const std::string& tag, const std::string& name)
{
    for (size_t at = tag.find(name + "=\""); at != std::string::npos;
         at = tag.find(name + "=\"", at + 1)) {
        if (at > 0 && (tag[at - 1] == ':' || tag[at - 1] == ' ')) {
            const size_t start = at + name.size() + 2;
            const size_t end = tag.find('"', start);
            if (end != std::string::npos) {
                return wxString::FromUTF8(tag.substr(start, end - start));
            }
        }
    }
    return wxString();
}

// The header and footer references of the document's last section. The section's properties
// close the body, after every block: they are read from the end of the part, so that the
// header is known before the body is converted and the body is still read once, as it
// streams.
std::vector<PartReference> LastSectionReferences(const wxString& documentPath)
{
    std::vector<PartReference> references;
    std::string bytes;
    if (!ReadFileTail(documentPath, 256 * 1024, bytes)) {
        return references;
    }
    size_t section = std::string::npos;
    for (size_t at = bytes.rfind("sectPr"); at != std::string::npos && at > 0;
         at = at >= 7 ? bytes.rfind("sectPr", at - 1) : std::string::npos) {
        // An opening tag: "<w:sectPr" or "<sectPr", not a closing one.
        const size_t open = bytes.rfind('<', at);
        if (open != std::string::npos && bytes[open + 1] != '/' && bytes.find('>', open) > at) {
            section = open;
            break;
        }
    }
    if (section == std::string::npos) {
        return references;
    }
    for (const char* kind : {"headerReference", "footerReference"}) {
        for (size_t at = bytes.find(kind, section); at != std::string::npos;
             at = bytes.find(kind, at + 1)) {
            const size_t end = bytes.find('>', at);
            if (end == std::string::npos || bytes[at - 1] == '/') {
                continue;
            }
            const std::string tag = bytes.substr(at, end - at);
            PartReference reference;
            reference.footer = kind[0] == 'f';
            reference.type = TagAttribute(tag, "type");
            reference.id = TagAttribute(tag, "id");
            if (!reference.id.empty()) {
                references.push_back(reference);
            }
        }
    }
    return references;
}

// The part a relationship id of the document part names, below "word/".
wxString RelationshipTarget(const DocxXmlTree& relationships, const wxString& id)
{
    for (const DocxNode& relationship : relationships.Root().children) {
        const wxString* at = relationship.FindAttribute(L"Id");
        const wxString* target = relationship.FindAttribute(L"Target");
        if (at && target && *at == id) {
            wxString path = *target;
            if (path.StartsWith("/")) {
                return path.Mid(1);
            }
            return "word/" + path;
        }
    }
    return wxString();
}

// A copy of the paragraph whose page number fields (simple or complex) are one run holding
// kPageNumberMark in place of the number they show.
DocxNode WithPageNumberMarks(const DocxNode& paragraph)
{
    DocxNode copy;
    copy.name = paragraph.name;
    DocxNode mark;
    mark.name = L"r";
    DocxNode text;
    text.name = L"t";
    DocxNode data;
    data.name = wxString(kPageNumberMark);
    text.children.push_back(data);
    mark.children.push_back(text);

    const auto isPageField = [](const wxString& instruction) {
        wxString code = instruction;
        code.Trim(false);
        return code.Upper().StartsWith("PAGE") && !code.Upper().StartsWith("PAGEREF");
    };
    enum class State { Text, Instruction, PageResult, OtherResult };
    State state = State::Text;
    wxString instruction;
    for (const DocxNode& child : paragraph.children) {
        if (child.Is(L"fldSimple")) {
            const wxString* instr = child.FindAttribute(L"instr");
            copy.children.push_back(instr && isPageField(*instr) ? mark : child);
            continue;
        }
        if (!child.Is(L"r")) {
            if (state != State::PageResult) {
                copy.children.push_back(child);
            }
            continue;
        }
        const DocxNode* fieldCharacter = nullptr;
        for (const DocxNode& part : child.children) {
            if (part.Is(L"fldChar")) {
                fieldCharacter = &part;
            } else if (part.Is(L"instrText") && state == State::Instruction &&
                       !part.children.empty()) {
                instruction += part.children.front().name;
            }
        }
        if (fieldCharacter) {
            const wxString* type = fieldCharacter->FindAttribute(L"fldCharType");
            const wxString kind = type ? *type : wxString();
            if (kind == "begin") {
                state = State::Instruction;
                instruction.clear();
            } else if (kind == "separate") {
                state = isPageField(instruction) ? State::PageResult : State::OtherResult;
                if (state == State::PageResult) {
                    copy.children.push_back(mark);
                }
            } else if (kind == "end") {
                if (state == State::Instruction && isPageField(instruction)) {
                    copy.children.push_back(mark); // a field without a shown result
                }
                state = State::Text;
            }
            continue;
        }
        if (state == State::Text || state == State::OtherResult) {
            copy.children.push_back(child);
        }
    }
    return copy;
}

// Appends `text` to the place `slot`, on a line of its own.
void AddToSlot(HeaderFooterTexts& texts, size_t slot, const wxString& text)
{
    if (text.empty()) {
        return;
    }
    texts[slot] += (texts[slot].empty() ? "" : "{\\}") + text;
}

// The texts of a header or footer part, and the words it shows and those the texts hold.
HeaderFooterTexts ConvertPart(DocxXmlTree& part, ConversionResult& result, WordCounts& shown)
{
    HeaderFooterTexts texts;
    std::vector<const DocxNode*> paragraphs;
    std::function<void(const DocxNode&)> collect = [&](const DocxNode& node) {
        for (const DocxNode& child : node.children) {
            if (child.Is(L"p")) {
                paragraphs.push_back(&child);
            } else if (child.Is(L"tbl")) {
                CollectTableParagraphs(child, paragraphs);
            } else if (child.Is(L"sdt") || child.Is(L"sdtContent") || child.Is(L"customXml")) {
                collect(child);
            }
        }
    };
    collect(part.Root());
    for (const DocxNode* paragraph : paragraphs) {
        const DocxNode marked = WithPageNumberMarks(*paragraph);
        CountDocumentWords(marked, shown);
        wxString text = ParagraphRunsText(marked, &result);
        text.Replace(wxString(kPageNumberMark), kPageNumberCommand);
        std::vector<wxString> kept(1);
        for (const wxUniChar c : text) {
            if (c == '\t') {
                kept.emplace_back();
            } else {
                kept.back() += c;
            }
        }
        for (wxString& piece : kept) {
            piece.Trim().Trim(false);
        }
        if (kept.size() == 1) {
            wxString alignment;
            for (const DocxNode& pPr : paragraph->children) {
                if (pPr.Is(L"pPr")) {
                    FindChildValue(pPr, L"jc", L"val", alignment);
                }
            }
            const size_t slot = alignment == "center"                        ? 1
                                : alignment == "right" || alignment == "end" ? 2
                                                                             : 0;
            AddToSlot(texts, slot, kept[0]);
        } else {
            for (size_t i = 0; i < kept.size(); ++i) {
                AddToSlot(texts, i < 2 ? i : 2, kept[i]);
            }
        }
    }
    return texts;
}

} // namespace

ConvertedHeaders ConvertHeadersAndFooters(const wxString& folder, ConversionResult& result)
{
    ConvertedHeaders converted;
    const wxString base = folder.EndsWith("/") ? folder : folder + "/";
    const std::vector<PartReference> references = LastSectionReferences(base + "word/document.xml");
    if (references.empty()) {
        return converted;
    }
    const DocxXmlTree relationships =
        DocxXmlTree::LoadOptionalPart(base + "word/_rels/document.xml.rels", false);
    for (const PartReference& reference : references) {
        const wxString target = RelationshipTarget(relationships, reference.id);
        if (target.empty() || target.Contains("..")) {
            continue;
        }
        DocxXmlTree part = DocxXmlTree::LoadOptionalPart(base + target, true);
        if (!part.Opened()) {
            continue;
        }
        WordCounts shown;
        WordCounts made;
        const HeaderFooterTexts texts = ConvertPart(part, result, shown);
        if (shown.empty() && (texts[0] + texts[1] + texts[2]).empty()) {
            continue; // an empty header shows nothing
        }
        const wxString what = reference.footer ? "footer" : "header";
        if (reference.type != "default" && !reference.type.empty()) {
            result.headersLeftOut.push_back(
                (reference.type == "first" ? "first-page " : reference.type + "-page ") + what);
            continue;
        }
        for (const wxString& text : texts) {
            CountTemplateWords(text, made);
        }
        if (const int missing = MissingWords(shown, made); missing > 0) {
            ++result.lostParagraphs;
            result.lostWords += missing;
        }
        (reference.footer ? converted.footer : converted.header) = texts;
        (reference.footer ? converted.hasFooter : converted.hasHeader) = true;
    }
    return converted;
}

void ApplyHeadersAndFooters(const ConvertedHeaders& headers, TemplateContent& body)
{
    TemplatePart* setup = body.pageSetup.GetAt(0);
    if (!setup) {
        return;
    }
    HeaderFooterEdit edit(*setup);
    edit.AddMissingParagraphs();
    const auto fill = [&](HeaderFooterParagraph which, const HeaderFooterTexts& texts) {
        if (std::optional<HeaderFooterParagraphEdit> paragraph = edit.Paragraph(which)) {
            paragraph->SetLeftText(texts[0]);
            paragraph->SetCentreText(texts[1]);
            paragraph->SetRightText(texts[2]);
        }
    };
    if (headers.hasHeader) {
        fill(HeaderFooterParagraph::Header, headers.header);
    }
    if (headers.hasFooter) {
        fill(HeaderFooterParagraph::Footer, headers.footer);
    }
}

} // namespace varek

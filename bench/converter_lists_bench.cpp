// Conversion of documents made to cost more than their size through their styles and lists:
// a chain of styles each based on the next, a list level whose number format or picture is
// a megabyte long, one list of thousands of levels, one list of thousands of overrides, each
// over 2 000 paragraphs. The complexity fit shows whether the time stays linear in the chain,
// the format, the levels or the overrides (a walk per paragraph would make it quadratic).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "converter/conversion_result.h"
#include "converter/document_conversion.h"
#include "converter/docx_xml_tree.h"
#include "converter/list_numbering.h"
#include "converter/progress.h"
#include "core/template_model.h"

namespace {

constexpr int kParagraphs = 2000;

const char* const kNamespace =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

std::string Part(const std::string& root, const std::string& xml)
{
    return "<?xml version=\"1.0\"?><w:" + root + " " + kNamespace + ">" + xml + "</w:" + root + ">";
}

std::string Paragraph(const std::string& text, const std::string& pPr)
{
    return "<w:p><w:pPr>" + pPr + "</w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

std::string Listed(int i, int ilvl)
{
    return Paragraph("Item " + std::to_string(i), "<w:numPr><w:ilvl w:val=\"" +
                                                      std::to_string(ilvl) +
                                                      "\"/><w:numId w:val=\"1\"/></w:numPr>");
}

std::string Level(int ilvl, const std::string& format, const std::string& picture)
{
    return "<w:lvl w:ilvl=\"" + std::to_string(ilvl) +
           "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"" + format + "\"/><w:lvlText w:val=\"" +
           picture + "\"/><w:pPr><w:ind w:left=\"" + std::to_string(720 * (ilvl % 9 + 1)) +
           "\" w:hanging=\"360\"/></w:pPr></w:lvl>";
}

std::string NineLevels()
{
    std::string levels;
    std::string picture;
    for (int ilvl = 0; ilvl < 9; ++ilvl) {
        picture += "%" + std::to_string(ilvl + 1) + ".";
        levels += Level(ilvl, "decimal", picture);
    }
    return levels;
}

std::string Numbering(const std::string& levels, const std::string& overrides = "")
{
    return Part("numbering", "<w:abstractNum w:abstractNumId=\"0\">" + levels +
                                 "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId "
                                 "w:val=\"0\"/>" +
                                 overrides + "</w:num>");
}

// Converts the body `body` with the styles part `styles` and the numbering part `numbering`
// (none when empty); the items it made.
int ConvertOnce(const std::string& body, const std::string& styles, const std::string& numbering)
{
    varek::ResetProgressCounters();
    varek::DocxXmlTree tree = varek::DocxXmlTree::ParseDocument(
        "<?xml version=\"1.0\"?><w:document " + std::string(kNamespace) + "><w:body>" + body +
        "</w:body></w:document>");
    varek::ConversionResult result;
    result.styles = std::make_unique<varek::DocxXmlTree>(
        varek::DocxXmlTree::ParseStyles(Part("styles", styles)));
    if (!numbering.empty()) {
        result.numbering = std::make_unique<varek::ListNumbering>(
            varek::DocxXmlTree::ParseOptionalPart(numbering, false));
    }
    varek::ConvertDocumentTree(result, tree);
    int items = 0;
    for (const auto& group : result.section->groups) {
        items += 1 + group->GetCount();
    }
    return items;
}

void Measure(benchmark::State& state, const std::string& body, const std::string& styles,
             const std::string& numbering)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertOnce(body, styles, numbering));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() *
                                                 (body.size() + styles.size() + numbering.size())));
    state.SetComplexityN(state.range(0));
}

// A chain of `range` paragraph styles each based on the next, the last giving the indent,
// bold and a size; the paragraphs take styles at the chain's start.
void BM_StyleChain(benchmark::State& state)
{
    const int chain = static_cast<int>(state.range(0));
    std::string styles;
    for (int i = 0; i < chain; ++i) {
        styles += "<w:style w:type=\"paragraph\" w:styleId=\"Chain" + std::to_string(i) + "\">" +
                  (i + 1 < chain ? "<w:basedOn w:val=\"Chain" + std::to_string(i + 1) + "\"/>"
                                 : "<w:pPr><w:ind w:firstLine=\"720\"/></w:pPr>"
                                   "<w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr>") +
                  "</w:style>";
    }
    std::string body;
    for (int i = 0; i < kParagraphs; ++i) {
        body += Paragraph("Clause " + std::to_string(i),
                          "<w:pStyle w:val=\"Chain" + std::to_string(i % 7) + "\"/>");
    }
    Measure(state, body, styles, "");
}

BENCHMARK(BM_StyleChain)
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A list whose nine levels each have a number format `range` characters long, every label
// naming the levels above its own, and a list whose picture is that long.
void BM_LongListFormat(benchmark::State& state)
{
    const size_t length = static_cast<size_t>(state.range(0));
    std::string levels;
    std::string picture;
    for (int ilvl = 0; ilvl < 9; ++ilvl) {
        picture += "%" + std::to_string(ilvl + 1) + ".";
        levels += Level(ilvl, std::string(length, static_cast<char>('a' + ilvl)), picture);
    }
    const std::string numbering = Part(
        "numbering", "<w:abstractNum w:abstractNumId=\"0\">" + levels +
                         "</w:abstractNum><w:abstractNum w:abstractNumId=\"1\">" +
                         Level(0, "decimal", "%1." + std::string(length, 'x')) +
                         "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/>"
                         "</w:num><w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>");
    std::string body;
    for (int i = 0; i < kParagraphs; ++i) {
        body += i % 10 == 9 ? Paragraph("Item", "<w:numPr><w:ilvl w:val=\"0\"/><w:numId "
                                                "w:val=\"2\"/></w:numPr>")
                            : Listed(i, i % 9);
    }
    Measure(state, body, "", numbering);
}

BENCHMARK(BM_LongListFormat)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

std::string NineLevelBody()
{
    std::string body;
    for (int i = 0; i < kParagraphs; ++i) {
        body += Listed(i, i % 9);
    }
    return body;
}

// One list of `range` levels, those the paragraphs use last.
void BM_ManyListLevels(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::string levels;
    for (int i = 0; i < count - 9; ++i) {
        levels += Level(100 + i, "lowerRoman", "%1.%2.%3.");
    }
    Measure(state, NineLevelBody(), "", Numbering(levels + NineLevels()));
}

BENCHMARK(BM_ManyListLevels)
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One list of `range` overrides of its nine levels, each with its level and start.
void BM_ManyListOverrides(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::string overrides;
    for (int i = 0; i < count; ++i) {
        const int ilvl = i % 9;
        overrides += "<w:lvlOverride w:ilvl=\"" + std::to_string(ilvl) +
                     "\"><w:startOverride w:val=\"" + std::to_string(i % 5 + 1) + "\"/>" +
                     Level(ilvl, i % 2 ? "upperLetter" : "decimal", "%1.%2.%3.%4.%5.%6.%7.%8.%9.") +
                     "</w:lvlOverride>";
    }
    Measure(state, NineLevelBody(), "", Numbering(NineLevels(), overrides));
}

BENCHMARK(BM_ManyListOverrides)
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

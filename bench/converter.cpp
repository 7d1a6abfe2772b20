// Conversion of a generated document: pages of numbered clauses, formatted runs split the
// way Word splits them, and a table per page. Reports MB/s of document XML and paragraphs/s;
// the complexity fit shows whether the conversion stays linear in the document's size.

#include <string>

#include <benchmark/benchmark.h>

#include "converter/conversion_result.h"
#include "converter/document_conversion.h"
#include "converter/docx_xml_tree.h"
#include "converter/progress.h"
#include "core/template_model.h"

namespace {

constexpr int kParagraphsPerPage = 14;

std::string Run(const std::string& text, const std::string& rPr = "")
{
    return "<w:r>" + (rPr.empty() ? "" : "<w:rPr>" + rPr + "</w:rPr>") +
           "<w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

std::string Document(int pages)
{
    std::string body;
    for (int page = 1; page <= pages; ++page) {
        const std::string n = std::to_string(page);
        body += "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" +
                Run(n + ". Раздел " + n, "<w:b/>") + "</w:p>";
        for (int i = 1; i < kParagraphsPerPage - 2; ++i) {
            body += "<w:p><w:pPr><w:spacing w:before=\"120\" w:after=\"60\" w:line=\"276\"/>"
                    "<w:ind w:firstLine=\"709\"/></w:pPr>" +
                    Run(n + "." + std::to_string(i) + ". ") +
                    Run("Арендатор обязуется вносить плату ") + Run("в размере {", "<w:b/>") +
                    Run("сумма", "<w:b/><w:i/>") + Run(" прописью}", "<w:u w:val=\"single\"/>") +
                    Run(" рублей не позднее пятого числа каждого месяца.") + "</w:p>";
        }
        body += "<w:p/>";
        body += "<w:tbl><w:tblGrid><w:gridCol w:w=\"2400\"/><w:gridCol w:w=\"3600\"/></w:tblGrid>"
                "<w:tr><w:tc><w:p>" +
                Run("Арендодатель") +
                "</w:p></w:tc><w:tc><w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr>" +
                Run("Арендатор") + "</w:p></w:tc></w:tr></w:tbl>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
           "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
           body + "</w:body></w:document>";
}

void BM_ConvertDocument(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    const std::string xml = Document(pages);
    for (auto _ : state) {
        varek::ResetProgressCounters();
        varek::DocxXmlTree tree = varek::DocxXmlTree::ParseDocument(xml);
        varek::ConversionResult result;
        varek::ConvertDocumentTree(result, tree);
        benchmark::DoNotOptimize(result.section->groups.GetSize());
    }
    const double paragraphs = static_cast<double>(pages) * kParagraphsPerPage;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
    state.counters["paragraphs/s"] =
        benchmark::Counter(paragraphs, benchmark::Counter::kIsIterationInvariantRate);
    state.SetComplexityN(pages);
}

BENCHMARK(BM_ConvertDocument)
    ->RangeMultiplier(2)
    ->Range(125, 500)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

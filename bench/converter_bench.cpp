// Conversion of a generated document: pages of numbered clauses, formatted runs split the
// way Word splits them, and a table per page. Reports MB/s of document XML and paragraphs/s;
// the complexity fit shows whether the conversion stays linear in the document's size.
// Documents made to cost more than their size: one long paragraph (of one run, and of many
// runs of changing formats), a list level whose number picture repeats its placeholder many
// times (and pictures of 180 000 placeholders over many paragraphs), a large header. Each reports
// the peak memory one conversion takes beyond what the process held (peak_MB, and per byte of text:
// peak_per_byte), measured on one more run after the timed ones; the complexity fit shows whether
// the time stays linear. Instructions: run one case under `valgrind --tool=callgrind
// --collect-atstart=no
// --toggle-collect='varek::Convert*'`.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "converter/conversion_result.h"
#include "converter/converter_run.h"
#include "converter/document_conversion.h"
#include "converter/docx_xml_tree.h"
#include "converter/header_footer_conversion.h"
#include "converter/list_numbering.h"
#include "converter/progress.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "platform/messages.h"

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

// A line "Key:  123 kB" of /proc/self/status, in KB; -1 when it cannot be read.
long StatusKb(const char* key)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return -1;
    }
    long kb = -1;
    char line[256];
    const size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, key, length) == 0 && line[length] == ':') {
            kb = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

// The memory one run of `work` takes, as counters: the process's high-water mark is set to
// what it holds after the allocator gave back its free memory, and read after the run.
void CountPeakMemory(benchmark::State& state, const std::function<void()>& work, size_t textBytes)
{
    malloc_trim(0);
    std::FILE* clear = std::fopen("/proc/self/clear_refs", "w");
    const bool reset = clear && std::fputs("5", clear) >= 0;
    if (clear) {
        std::fclose(clear);
    }
    const long before = StatusKb("VmRSS");
    work();
    const long peak = StatusKb("VmHWM");
    if (!reset || before < 0 || peak < 0) {
        state.SkipWithError("the peak memory cannot be measured here");
        return;
    }
    const double bytes = static_cast<double>(peak - before) * 1024.0;
    state.counters["peak_MB"] = bytes / (1024.0 * 1024.0);
    state.counters["peak_per_byte"] = bytes / static_cast<double>(textBytes);
}

std::string Wrapped(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
           "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
           body + "</w:body></w:document>";
}

// Converts the body of `xml` whole, with the list numbering `numbering` (none when empty).
size_t ConvertOnce(const std::string& xml, const std::string& numbering = "")
{
    varek::ResetProgressCounters();
    varek::DocxXmlTree tree = varek::DocxXmlTree::ParseDocument(xml);
    varek::ConversionResult result;
    if (!numbering.empty()) {
        result.numbering = std::make_unique<varek::ListNumbering>(
            varek::DocxXmlTree::ParseOptionalPart(numbering, false));
    }
    varek::ConvertDocumentTree(result, tree);
    size_t stored = 0;
    for (const auto& group : result.section->groups) {
        for (const auto& item : group->items) {
            stored += varek::ParagraphView(*item).Text().size();
        }
    }
    return stored;
}

// Converts the document `xml` of one long paragraph of `bytes` bytes of text, which must keep
// its `characters` characters, and counts its time and peak memory.
void MeasureParagraph(benchmark::State& state, const std::string& xml, size_t characters,
                      size_t bytes)
{
    size_t stored = 0;
    bool refused = false;
    for (auto _ : state) {
        try {
            stored = ConvertOnce(xml);
        } catch (const varek::DocxPartTooLarge& tooLarge) {
            // A paragraph whose tree would pass the memory the trees may hold is refused
            // whole.
            state.SkipWithError(tooLarge.what());
            refused = true;
            break;
        }
    }
    if (refused) {
        return;
    }
    if (stored < characters) {
        state.SkipWithError("the paragraph lost text");
        return;
    }
    CountPeakMemory(
        state, [&xml] { ConvertOnce(xml); }, bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetComplexityN(static_cast<int64_t>(bytes));
}

// One paragraph of one run of `length` bytes: words of Latin and Cyrillic letters, a few
// braces and characters the template escapes among them.
void BM_LongParagraph(benchmark::State& state)
{
    const size_t length = static_cast<size_t>(state.range(0));
    std::string text;
    text.reserve(length + 64);
    static const char* const kWords[] = {"lease ",   "{clause} ", "аренда ", "rent &lt; 5 ",
                                         "payment ", "срок ",     "{ ",      "} "};
    for (size_t i = 0; text.size() < length; ++i) {
        text += kWords[i % 8];
    }
    const std::string xml = Wrapped("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">" +
                                    text + "</w:t></w:r></w:p>");
    // The characters the text holds ("&lt;" stays four of them, escaped as it is stored).
    size_t characters = 0;
    for (const char byte : text) {
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    text.clear();
    text.shrink_to_fit();
    MeasureParagraph(state, xml, characters, length);
}

BENCHMARK(BM_LongParagraph)
    ->RangeMultiplier(4)
    ->Range(1 << 20, 16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One paragraph of `length` bytes of text in runs of a few words each, their formats
// changing from run to run as in a text marked up by hand: plain, bold, italic, bold and
// underlined. Commands in braces start in one run and end in another.
void BM_LongMixedParagraph(benchmark::State& state)
{
    const size_t length = static_cast<size_t>(state.range(0));
    static const char* const kWords[] = {"lease ",   "{clause} ", "аренда ", "rent &lt; 5 ",
                                         "payment ", "срок ",     "{ ",      "} "};
    static const char* const kFormats[] = {"", "<w:rPr><w:b/></w:rPr>", "<w:rPr><w:i/></w:rPr>",
                                           "<w:rPr><w:b/><w:u w:val=\"single\"/></w:rPr>"};
    std::string runs;
    size_t textBytes = 0;
    size_t characters = 0;
    for (size_t i = 0; textBytes < length; ++i) {
        std::string text;
        for (size_t k = 0; k < 5; ++k) {
            text += kWords[(i + k) % 8];
        }
        textBytes += text.size();
        for (const char byte : text) {
            characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
        }
        runs += std::string("<w:r>") + kFormats[i % 4] + "<w:t xml:space=\"preserve\">" + text +
                "</w:t></w:r>";
    }
    const std::string xml = Wrapped("<w:p>" + runs + "</w:p>");
    runs.clear();
    runs.shrink_to_fit();
    MeasureParagraph(state, xml, characters, textBytes);
}

BENCHMARK(BM_LongMixedParagraph)
    ->RangeMultiplier(4)
    ->Range(1 << 20, 16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One paragraph of one run of `length` bytes of braces that are no command, which the text
// keeps: an object of JSON nested a quarter of the length deep, then sets and objects side by
// side. Each pair is judged once, whatever it holds.
void BM_TextBraces(benchmark::State& state)
{
    const size_t length = static_cast<size_t>(state.range(0));
    std::string text;
    text.reserve(length + 64);
    text.append(length / 8, '{');
    text += "\"key\": 1";
    text.append(length / 8, '}');
    while (text.size() < length) {
        text += " {a; b} {\"id\": 7, \"ok\": [1, 2]} {f, g}";
    }
    const std::string xml =
        Wrapped("<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>");
    const size_t characters = text.size();
    text.clear();
    text.shrink_to_fit();
    MeasureParagraph(state, xml, characters, length);
}

BENCHMARK(BM_TextBraces)
    ->RangeMultiplier(4)
    ->Range(1 << 18, 4 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Eighteen list paragraphs on nine levels whose number pictures each hold `places`
// placeholders of that level and those above it ("%1.%2.%1." ...).
void BM_ManyPlaceholders(benchmark::State& state)
{
    const int places = static_cast<int>(state.range(0));
    std::string levels;
    for (int ilvl = 0; ilvl < 9; ++ilvl) {
        std::string picture;
        for (int k = 0; k < places; ++k) {
            picture += "%" + std::to_string(k % (ilvl + 1) + 1) + ".";
        }
        levels += "<w:lvl w:ilvl=\"" + std::to_string(ilvl) +
                  "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"" +
                  picture + "\"/></w:lvl>";
    }
    const std::string numbering =
        "<?xml version=\"1.0\"?><w:numbering "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:abstractNum w:abstractNumId=\"0\">" +
        levels +
        "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
        "</w:numbering>";
    std::string body;
    for (int i = 0; i < 18; ++i) {
        body += "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(i % 9) +
                "\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr><w:r><w:t>Item</w:t></w:r></w:p>";
    }
    const std::string xml = Wrapped(body);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertOnce(xml, numbering));
    }
    CountPeakMemory(
        state, [&] { ConvertOnce(xml, numbering); }, numbering.size());
    state.SetComplexityN(places);
}

BENCHMARK(BM_ManyPlaceholders)
    ->RangeMultiplier(3)
    ->Range(1000, 9000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// `paragraphs` list paragraphs on nine levels whose number pictures hold 180 000
// placeholders in all (20 000 each): the labels they expand to would be a gigabyte; each is
// cut, so time and memory stay linear in the paragraphs and bounded in the picture.
void BM_ManyPlaceholderParagraphs(benchmark::State& state)
{
    const int paragraphs = static_cast<int>(state.range(0));
    std::string levels;
    for (int ilvl = 0; ilvl < 9; ++ilvl) {
        std::string picture;
        for (int k = 0; k < 20000; ++k) {
            picture += "%" + std::to_string(k % (ilvl + 1) + 1) + ".";
        }
        levels += "<w:lvl w:ilvl=\"" + std::to_string(ilvl) +
                  "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"" +
                  picture + "\"/></w:lvl>";
    }
    const std::string numbering =
        "<?xml version=\"1.0\"?><w:numbering "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:abstractNum w:abstractNumId=\"0\">" +
        levels +
        "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
        "</w:numbering>";
    std::string body;
    for (int i = 0; i < paragraphs; ++i) {
        body += "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(i % 9) +
                "\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr><w:r><w:t>Item</w:t></w:r></w:p>";
    }
    const std::string xml = Wrapped(body);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertOnce(xml, numbering));
    }
    CountPeakMemory(
        state, [&] { ConvertOnce(xml, numbering); }, numbering.size() + xml.size());
    state.SetComplexityN(paragraphs);
}

BENCHMARK(BM_ManyPlaceholderParagraphs)
    ->RangeMultiplier(4)
    ->Range(125, 2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Converts the header part holding `header` (its paragraphs) of a package the document's last
// section names, and counts its time and peak memory; `least` is the fewest characters the
// centred text must keep.
void MeasureHeader(benchmark::State& state, const std::string& header, size_t least,
                   int64_t complexity)
{
    const std::string w =
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    const std::string part = "<?xml version=\"1.0\"?><w:hdr " + w + ">" + header + "</w:hdr>";
    const std::string document =
        "<?xml version=\"1.0\"?><w:document " + w +
        " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<w:body><w:p><w:r><w:t>Body</w:t></w:r></w:p><w:sectPr><w:headerReference "
        "w:type=\"default\" r:id=\"rId1\"/></w:sectPr></w:body></w:document>";
    const std::string relationships =
        "<?xml version=\"1.0\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Id=\"rId1\" Type=\"header\" Target=\"header1.xml\"/></Relationships>";
    char pattern[] = "/tmp/varek-bench-header-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const wxString folder = wxString::FromUTF8(pattern) + "/";
    wxFileName::Mkdir(folder + "word/_rels", 0700, wxPATH_MKDIR_FULL);
    for (const auto& [name, bytes] :
         {std::pair<const char*, const std::string*>{"word/document.xml", &document},
          {"word/_rels/document.xml.rels", &relationships},
          {"word/header1.xml", &part}}) {
        wxFFileOutputStream out(folder + name);
        out.Write(bytes->data(), bytes->size());
    }
    const auto convert = [&folder] {
        varek::ConversionResult result;
        const varek::ConvertedHeaders headers = varek::ConvertHeadersAndFooters(folder, result);
        return headers.header[1].size();
    };
    size_t shown = 0;
    bool refused = false;
    for (auto _ : state) {
        try {
            shown = convert();
        } catch (const varek::DocxPartTooLarge& tooLarge) {
            state.SkipWithError(tooLarge.what());
            refused = true;
            break;
        }
    }
    if (refused) {
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        return;
    }
    if (shown < least) {
        state.SkipWithError("the header lost its text");
    } else {
        CountPeakMemory(
            state, [&convert] { convert(); }, part.size());
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * part.size()));
        state.SetComplexityN(complexity);
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

// A package whose header part holds `paragraphs` paragraphs of a few runs each, with a page
// number field in every tenth; the document's last section names it.
void BM_LargeHeader(benchmark::State& state)
{
    const int paragraphs = static_cast<int>(state.range(0));
    std::string header;
    for (int i = 0; i < paragraphs; ++i) {
        header += "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr>"
                  "<w:t xml:space=\"preserve\">Acme &amp; Sons, line " +
                  std::to_string(i) + " </w:t></w:r><w:r><w:t>of the letterhead</w:t></w:r>";
        if (i % 10 == 0) {
            header += "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PAGE "
                      "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                      "<w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
        }
        header += "</w:p>";
    }
    MeasureHeader(state, header, header.size() / 20, paragraphs);
}

BENCHMARK(BM_LargeHeader)
    ->RangeMultiplier(4)
    ->Range(2000, 32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A header of one centred paragraph of `length` bytes in one run: its memory is a few times its
// text however long it is.
void BM_LongHeaderParagraph(benchmark::State& state)
{
    const size_t length = static_cast<size_t>(state.range(0));
    std::string text;
    text.reserve(length + 16);
    static const char* const kWords[] = {"Acme ", "&amp; ", "Sons ", "аренда ", "срок "};
    for (size_t i = 0; text.size() < length; ++i) {
        text += kWords[i % 5];
    }
    const std::string header = "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t "
                               "xml:space=\"preserve\">" +
                               text + "</w:t></w:r></w:p>";
    MeasureHeader(state, header, length / 4, static_cast<int64_t>(length));
}

BENCHMARK(BM_LongHeaderParagraph)
    ->RangeMultiplier(4)
    ->Range(1 << 20, 16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Packages made to cost far more than their size, each run through the whole converter as
// docx2kvr runs it: a numbering part and a styles part of many megabytes of small elements,
// refused once their trees would pass the memory the trees may hold, and a zip bomb, refused
// by the sizes it declares before anything is unpacked. Each reports the time of a refusal and
// the peak memory of one (peak_MB; per byte of the package file: peak_per_byte).

// Keeps the run's last message instead of showing it.
class KeptMessage : public varek::MessageSink {
public:
    KeptMessage() : previous(varek::SetMessageSink(this)) {}
    ~KeptMessage() override { varek::SetMessageSink(previous); }
    KeptMessage(const KeptMessage&) = delete;
    KeptMessage& operator=(const KeptMessage&) = delete;
    void Message(const wxString& text, varek::MessageKind) override { last = text; }
    varek::Answer Ask(const wxString&, varek::QuestionButtons) override
    {
        return varek::Answer::Cancel;
    }
    wxString last;

private:
    varek::MessageSink* previous;
};

const char* const kBenchWordNamespace =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// A package of a one-paragraph document and the parts `more`, each packed.
bool WriteBenchPackage(const wxString& path,
                       const std::vector<std::pair<std::string, std::string>>& more)
{
    wxFFileOutputStream file(path);
    wxZipOutputStream zip(file);
    const std::string document = std::string("<?xml version=\"1.0\"?><w:document ") +
                                 kBenchWordNamespace +
                                 "><w:body><w:p><w:r><w:t>Text</w:t></w:r></w:p></w:body>"
                                 "</w:document>";
    zip.PutNextEntry("word/document.xml");
    zip.Write(document.data(), document.size());
    for (const auto& [name, bytes] : more) {
        zip.PutNextEntry(wxString::FromUTF8(name));
        zip.Write(bytes.data(), bytes.size());
    }
    return zip.Close() && file.Close();
}

// A numbering or styles part of about `megabytes` MB of small elements.
std::string LargeBenchPart(const std::string& part, size_t megabytes)
{
    std::string xml = "<?xml version=\"1.0\"?><w:" + part + " " + kBenchWordNamespace + ">";
    xml.reserve((megabytes << 20) + 4096);
    std::string levels;
    for (int ilvl = 0; ilvl < 9; ++ilvl) {
        const std::string n = std::to_string(ilvl);
        levels += "<w:lvl w:ilvl=\"" + n +
                  "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
                  "<w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/>"
                  "</w:pPr></w:lvl>";
    }
    for (int id = 0; xml.size() < (megabytes << 20); ++id) {
        const std::string n = std::to_string(id);
        xml += part == "numbering"
                   ? "<w:abstractNum w:abstractNumId=\"" + n + "\">" + levels + "</w:abstractNum>"
                   : "<w:style w:type=\"paragraph\" w:styleId=\"S" + n +
                         "\"><w:name w:val=\"Style " + n +
                         "\"/><w:basedOn w:val=\"Normal\"/><w:pPr><w:spacing w:after=\"120\"/>"
                         "</w:pPr><w:rPr><w:b/><w:sz w:val=\"24\"/></w:rPr></w:style>";
    }
    return xml + "</w:" + part + ">";
}

// Runs the converter on the package `make` writes until it is refused with a message that
// holds `told`.
void MeasureRefusal(benchmark::State& state, const std::function<bool(const wxString&)>& make,
                    const char* told)
{
    char pattern[] = "/tmp/varek-bench-hostile-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const wxString folder = wxString::FromUTF8(pattern) + "/";
    const wxString input = folder + "hostile.docx";
    if (!make(input)) {
        state.SkipWithError("the package could not be made");
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        return;
    }
    KeptMessage message;
    varek::ConverterRunOptions options;
    options.workRoot = folder + "work";
    const auto run = [&] { return varek::RunConverter(input, options); };
    int code = 0;
    for (auto _ : state) {
        code = run();
    }
    if (code != 1 || !message.last.Contains(told)) {
        state.SkipWithError(("not refused as it should be: " + message.last).utf8_str().data());
    } else {
        const auto size = static_cast<size_t>(wxFileName::GetSize(input).GetValue());
        CountPeakMemory(
            state, [&run] { run(); }, size);
        state.counters["package_MB"] = static_cast<double>(size) / (1 << 20);
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

void BM_HugeNumberingPart(benchmark::State& state)
{
    const auto megabytes = static_cast<size_t>(state.range(0));
    MeasureRefusal(
        state,
        [megabytes](const wxString& path) {
            return WriteBenchPackage(
                path, {{"word/numbering.xml", LargeBenchPart("numbering", megabytes)}});
        },
        "word/numbering.xml would take more than");
}

BENCHMARK(BM_HugeNumberingPart)->Arg(94)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HugeStylesPart(benchmark::State& state)
{
    const auto megabytes = static_cast<size_t>(state.range(0));
    MeasureRefusal(
        state,
        [megabytes](const wxString& path) {
            return WriteBenchPackage(path,
                                     {{"word/styles.xml", LargeBenchPart("styles", megabytes)}});
        },
        "word/styles.xml would take more than");
}

BENCHMARK(BM_HugeStylesPart)->Arg(37)->Unit(benchmark::kMillisecond)->Iterations(3);

// `entries` entries of 10 MB of zeros, named as XML parts; packed once and copied packed.
void BM_ZipBomb(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    MeasureRefusal(
        state,
        [entries](const wxString& path) {
            const wxString one = path + ".one";
            if (!WriteBenchPackage(one, {{"customXml/item.xml", std::string(10 << 20, '\0')}})) {
                return false;
            }
            wxFFileOutputStream file(path);
            wxZipOutputStream zip(file);
            bool ok = true;
            for (int i = 0; ok && i < entries; ++i) {
                wxFFileInputStream in(one);
                wxZipInputStream source(in);
                std::unique_ptr<wxZipEntry> entry(source.GetNextEntry());
                // The first entry is the document, kept once; the zeros are copied each time.
                if (i > 0 && entry) {
                    entry.reset(source.GetNextEntry());
                }
                if (!entry) {
                    return false;
                }
                if (i > 0) {
                    entry->SetName(wxString::Format("customXml/item%d.xml", i));
                }
                ok = zip.CopyEntry(entry.release(), source);
            }
            wxRemoveFile(one);
            return zip.Close() && file.Close() && ok;
        },
        "was refused: its parts would unpack to");
}

BENCHMARK(BM_ZipBomb)->Arg(1001)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The converter's whole run on one DOCX file that another program wrote, copied into a folder
// of its own; the template it writes is removed before each run.
void BM_CorpusFile(benchmark::State& state, const std::string& path)
{
    char pattern[] = "/tmp/varek-bench-corpus-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const wxString folder = wxString::FromUTF8(pattern) + "/";
    const wxString input = folder + "in.docx";
    if (!wxCopyFile(wxString::FromUTF8(path), input)) {
        state.SkipWithError("the file could not be copied");
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        return;
    }
    KeptMessage message;
    varek::ConverterRunOptions options;
    options.workRoot = folder + "work";
    options.year = 2026;
    int code = 0;
    for (auto _ : state) {
        wxRemoveFile(folder + "in.kvr");
        code = varek::RunConverter(input, options);
    }
    if (code != 0) {
        state.SkipWithError(("not converted: " + message.last).utf8_str().data());
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

// One case for each DOCX file below the folder VAREK_CONVERTER_CORPUS names (the corpus
// scripts/converter-corpus.sh makes), named by its path there; none without it. The fixed cost
// each file pays shows in instructions: run the cases under `valgrind --tool=callgrind
// --collect-atstart=no --toggle-collect='varek::RunConverter*'`.
const bool kCorpusFilesRegistered = [] {
    const char* corpus = std::getenv("VAREK_CONVERTER_CORPUS");
    if (corpus == nullptr || !std::filesystem::is_directory(corpus)) {
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
        if (entry.is_regular_file() && entry.path().extension() == ".docx") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        const std::string name =
            "BM_CorpusFile/" + std::filesystem::relative(file, corpus).string();
        benchmark::RegisterBenchmark(name.c_str(), BM_CorpusFile, file.string())
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

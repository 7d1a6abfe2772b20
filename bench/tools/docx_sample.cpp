// Writes a generated DOCX for whole-run timings of the converter:
//   docx_sample PARAGRAPHS FILE.docx
// Numbered clauses in styles that inherit from one another, runs split the way a word
// processor splits them, a centred heading and a small table every page, and a style table
// as large as a word processor's own, with the styles in use at its end.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace {

const char kNamespace[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

std::string Run(const std::string& text, const std::string& rPr = "")
{
    return "<w:r>" + (rPr.empty() ? "" : "<w:rPr>" + rPr + "</w:rPr>") +
           "<w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

std::string Styles()
{
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                  "<w:styles ") +
                      kNamespace +
                      "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\"/>"
                      "<w:sz w:val=\"22\"/></w:rPr></w:rPrDefault></w:docDefaults>"
                      "<w:latentStyles w:count=\"376\">";
    for (int i = 0; i < 376; ++i) {
        xml += "<w:lsdException w:name=\"Latent " + std::to_string(i) +
               "\" w:uiPriority=\"99\" w:unhideWhenUsed=\"1\"/>";
    }
    xml += "</w:latentStyles>";
    // Styles a template carries without using them.
    for (int i = 0; i < 150; ++i) {
        const std::string id = "Unused" + std::to_string(i);
        xml += "<w:style w:type=\"paragraph\" w:styleId=\"" + id + "\"><w:name w:val=\"" + id +
               "\"/><w:basedOn w:val=\"Normal\"/><w:pPr><w:spacing w:after=\"120\"/></w:pPr>"
               "<w:rPr><w:sz w:val=\"20\"/></w:rPr></w:style>";
    }
    xml += "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
           "w:val=\"Normal\"/><w:rPr><w:rFonts w:ascii=\"Times New Roman\"/><w:sz w:val=\"24\"/>"
           "</w:rPr></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
           "<w:basedOn w:val=\"Normal\"/><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:b/>"
           "<w:sz w:val=\"28\"/></w:rPr></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"BodyText\"><w:name w:val=\"Body Text\"/>"
           "<w:basedOn w:val=\"Normal\"/><w:pPr><w:ind w:firstLine=\"709\"/></w:pPr></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"Clause\"><w:name w:val=\"Clause\"/>"
           "<w:basedOn w:val=\"BodyText\"/><w:pPr><w:spacing w:before=\"120\"/></w:pPr></w:style>"
           "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:name w:val=\"Strong\"/>"
           "<w:rPr><w:b/></w:rPr></w:style>"
           "</w:styles>";
    return xml;
}

std::string Document(int paragraphs)
{
    constexpr int kPerPage = 14;
    std::string body;
    int written = 0;
    for (int page = 1; written < paragraphs; ++page) {
        const std::string n = std::to_string(page);
        body += "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" + Run(n + ". Раздел " + n) +
                "</w:p>";
        ++written;
        for (int i = 1; i < kPerPage - 1 && written < paragraphs; ++i, ++written) {
            const std::string number = n + "." + std::to_string(i) + ". ";
            body += "<w:p><w:pPr><w:pStyle w:val=\"Clause\"/></w:pPr>" + Run(number) +
                    Run("Арендатор обязуется вносить плату ") +
                    Run("в размере {", "<w:rStyle w:val=\"Strong\"/>") +
                    Run("сумма", "<w:b/><w:i/>") + Run(" прописью}", "<w:u w:val=\"single\"/>") +
                    Run(" рублей не позднее " + std::to_string(i % 28 + 1) +
                        " числа каждого месяца.") +
                    "</w:p>";
        }
        if (written < paragraphs) {
            body += "<w:tbl><w:tblGrid><w:gridCol w:w=\"2400\"/><w:gridCol w:w=\"3600\"/>"
                    "</w:tblGrid><w:tr><w:tc><w:p>" +
                    Run("Арендодатель") + "</w:p></w:tc><w:tc><w:p><w:pPr><w:jc w:val=\"right\"/>"
                    "</w:pPr>" + Run("Арендатор " + n) + "</w:p></w:tc></w:tr></w:tbl>";
            ++written;
        }
    }
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<w:document ") +
           kNamespace + "><w:body>" + body + "<w:sectPr/></w:body></w:document>";
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const int paragraphs = argc == 3 ? std::atoi(argv[1]) : 0;
    if (paragraphs <= 0) {
        std::fputs("Usage: docx_sample PARAGRAPHS FILE.docx\n", stderr);
        return 2;
    }
    wxInitializer init;
    wxFFileOutputStream file(wxString::FromUTF8(argv[2]));
    if (!file.IsOk()) {
        return 1;
    }
    wxZipOutputStream zip(file);
    // A whole package, as other readers of DOCX files insist on: content types and
    // relationships beside the two parts the converter reads.
    const std::pair<const char*, std::string> entries[] = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default "
         "Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
         "Extension=\"xml\" ContentType=\"application/xml\"/><Override "
         "PartName=\"/word/document.xml\" "
         "ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/><Override "
         "PartName=\"/word/styles.xml\" "
         "ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
        {"word/_rels/document.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
         "Target=\"styles.xml\"/></Relationships>"},
        {"word/document.xml", Document(paragraphs)},
        {"word/styles.xml", Styles()},
    };
    for (const auto& [name, content] : entries) {
        zip.PutNextEntry(name);
        zip.Write(content.data(), content.size());
    }
    return zip.Close() && file.Close() ? 0 : 1;
}

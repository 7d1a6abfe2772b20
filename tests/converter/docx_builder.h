#pragma once

// Small DOCX packages made by the tests themselves.

#include <string>
#include <utility>
#include <vector>

#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace varek::testing {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

inline bool WriteZip(const wxString& path, const ZipEntries& entries)
{
    wxFFileOutputStream file(path);
    if (!file.IsOk()) {
        return false;
    }
    wxZipOutputStream zip(file);
    for (const auto& [name, content] : entries) {
        zip.PutNextEntry(wxString::FromUTF8(name));
        zip.Write(content.data(), content.size());
    }
    return zip.Close() && file.Close();
}

inline const char* kWordNamespace =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
// The namespace of relationship ids ("r:id" of header references).
inline const char* kRelationshipNamespace =
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// A document part whose body holds `bodyXml` (w: prefixed elements).
inline std::string DocumentXml(const std::string& bodyXml)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<w:document ") +
           kWordNamespace + " " + kRelationshipNamespace + "><w:body>" + bodyXml +
           "</w:body></w:document>";
}

inline std::string StylesXml(const std::string& stylesXml)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:styles ") + kWordNamespace +
           ">" + stylesXml + "</w:styles>";
}

// A paragraph of plain runs: each text becomes one run.
inline std::string Paragraph(const std::vector<std::string>& runs, const std::string& pPr = "")
{
    std::string xml = "<w:p>";
    if (!pPr.empty()) {
        xml += "<w:pPr>" + pPr + "</w:pPr>";
    }
    for (const std::string& text : runs) {
        xml += "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
    }
    return xml + "</w:p>";
}

// A paragraph of one run in level `ilvl` of the word list `numId`.
inline std::string ListedParagraph(const std::string& text, int numId, int ilvl)
{
    return Paragraph({text}, "<w:numPr><w:ilvl w:val=\"" + std::to_string(ilvl) +
                                 "\"/><w:numId w:val=\"" + std::to_string(numId) +
                                 "\"/></w:numPr>");
}

// Level `ilvl` of an abstract list (numbering part): starting at 1, with its number format
// and label picture, and with its indent (a hanging one of 360) when `left` is not 0.
inline std::string ListLevelXml(int ilvl, const std::string& format, const std::string& picture,
                                int left = 0)
{
    std::string xml = "<w:lvl w:ilvl=\"" + std::to_string(ilvl) +
                      "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"" + format +
                      "\"/><w:lvlText w:val=\"" + picture + "\"/>";
    if (left != 0) {
        xml += "<w:pPr><w:ind w:left=\"" + std::to_string(left) + "\" w:hanging=\"360\"/></w:pPr>";
    }
    return xml + "</w:lvl>";
}

// The namespaces of drawings, text boxes, equations and alternate content besides w:, as a
// word processor declares them on its document element.
inline const char* kDrawingNamespaces =
    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\" "
    "xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
    "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" "
    "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
    "xmlns:v=\"urn:schemas-microsoft-com:vml\"";

// A document part whose body may hold drawings, text boxes and equations.
inline std::string DrawingDocumentXml(const std::string& bodyXml)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<w:document ") +
           kWordNamespace + " " + kDrawingNamespaces + "><w:body>" + bodyXml +
           "</w:body></w:document>";
}

// A part of the package whose root element `root` (w: prefixed) holds `xml`.
inline std::string PartXml(const std::string& root, const std::string& xml)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:") + root + " " +
           kWordNamespace + ">" + xml + "</w:" + root + ">";
}

// The document part's relationships: each (id, target) pair, a target below "word/".
inline std::string RelationshipsXml(const std::vector<std::pair<std::string, std::string>>& targets)
{
    std::string xml = "<?xml version=\"1.0\"?><Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const auto& [id, target] : targets) {
        xml += "<Relationship Id=\"" + id + "\" Type=\"part\" Target=\"" + target + "\"/>";
    }
    return xml + "</Relationships>";
}

// The package's own relationships, naming the part `mainPart` ("word/document2.xml") its main
// document, as Word for the web and other writers do with names of their own.
inline std::string PackageRelationshipsXml(const std::string& mainPart)
{
    return "<?xml version=\"1.0\"?><Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
           "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
           "relationships/officeDocument\" Target=\"/" +
           mainPart + "\"/></Relationships>";
}

// The type of a word-processing document's main part.
inline const char* kDocumentMainType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// The package's content types: XML by default, the part `partName` ("/word/document2.xml")
// of the type `type`.
inline std::string ContentTypesXml(const std::string& partName, const std::string& type)
{
    return "<?xml version=\"1.0\"?><Types "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default "
           "Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"" +
           partName + "\" ContentType=\"" + type + "\"/></Types>";
}

// A section's properties naming header and footer parts: each (element, type, id), the
// element "headerReference" or "footerReference".
inline std::string SectionXml(const std::vector<std::vector<std::string>>& references)
{
    std::string xml = "<w:sectPr>";
    for (const std::vector<std::string>& r : references) {
        xml += "<w:" + r.at(0) + " w:type=\"" + r.at(1) + "\" r:id=\"" + r.at(2) + "\"/>";
    }
    return xml + "<w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>";
}

inline bool WriteDocx(const wxString& path, const std::string& bodyXml,
                      const std::string& stylesXml = "", const ZipEntries& moreParts = {})
{
    ZipEntries entries{{"[Content_Types].xml", "<Types/>"},
                       {"word/document.xml", DocumentXml(bodyXml)}};
    entries.emplace_back("word/styles.xml", StylesXml(stylesXml));
    entries.insert(entries.end(), moreParts.begin(), moreParts.end());
    return WriteZip(path, entries);
}

// A fresh temporary folder, removed with what it holds.
class TempFolder {
public:
    TempFolder()
    {
        wxString pattern = wxFileName::GetTempDir() + "/varek-converter-XXXXXX";
        std::string bytes(pattern.utf8_str().data());
        path = wxString::FromUTF8(mkdtemp(bytes.data())) + "/";
    }
    ~TempFolder() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    wxString path;
};

} // namespace varek::testing

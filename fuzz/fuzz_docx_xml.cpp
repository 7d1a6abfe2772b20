// The DOCX XML reader on any bytes, as the document part, the style part and the list
// numbering part, the conversion of what it read into a template, what its commands read of
// its assignments, and the closing message, which stays within its length whatever the input.
#include <cstdlib>

#include "converter/conversion_notes.h"
#include "converter/conversion_result.h"
#include "converter/document_conversion.h"
#include "converter/docx_xml_tree.h"
#include "converter/list_numbering.h"
#include "converter/progress.h"
#include "converter/template_skeleton.h"
#include "core/template_model.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    varek::ResetProgressCounters();
    varek::ConversionResult result;
    result.styles = std::make_unique<varek::DocxXmlTree>(varek::DocxXmlTree::ParseStyles(xml));
    result.numbering =
        std::make_unique<varek::ListNumbering>(varek::DocxXmlTree::ParseOptionalPart(xml, false));
    varek::DocxXmlTree document = varek::DocxXmlTree::ParseDocument(xml);
    varek::ConvertDocumentTree(result, document);
    varek::ResolveAssignments(result.textBraces.assignments);
    if (result.section && !result.section->groups.IsEmpty()) {
        varek::ConvertedTemplate converted;
        converted.BuildSkeleton(*result.section, 2024);
    }
    const wxString notes = varek::ClosingNotes(result, "in.docx");
    if (std::string(notes.utf8_str()).size() > varek::kMaxClosingMessage) {
        std::abort();
    }
    return 0;
}

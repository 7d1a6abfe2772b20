#pragma once

// The document's default header and footer made the template's texts, and the variants
// and other sections' parts named.

#include <array>

#include <wx/string.h>

#include "converter/conversion_result.h"

namespace varek {

class TemplateContent;

// The texts of a header or a footer: left, centre and right.
using HeaderFooterTexts = std::array<wxString, 3>;

// The document's default header and footer (those of its last section), as the template's
// header and footer texts: a paragraph's text goes left, centred or right as the paragraph is
// aligned, and a text split by tabs fills the three places in turn; several paragraphs are
// separated by line breaks, and a page number field becomes the template's page number. The
// first-page and even-page variants that hold text are named in `result.headersLeftOut`, and
// words the texts lack are counted in its check.
struct ConvertedHeaders {
    bool hasHeader = false;
    bool hasFooter = false;
    HeaderFooterTexts header;
    HeaderFooterTexts footer;
};
ConvertedHeaders ConvertHeadersAndFooters(const wxString& folder, ConversionResult& result);

// Puts the converted header and footer into a template's page set-up (a header or footer the
// document has none of keeps the template's default). The texts are taken from `headers`,
// not copied.
void ApplyHeadersAndFooters(ConvertedHeaders& headers, TemplateContent& body);

} // namespace varek

#pragma once

#include <functional>
#include <memory>

#include "converter/docx_xml_tree.h"
#include "converter/styles.h"

namespace varek {

class CPar;
class CRaz;

// Takes a finished group of the converted section over.
using GroupHandler = std::function<void(std::unique_ptr<CPar> group)>;

// Values carried from one paragraph to the next through a whole conversion.
struct ConversionContext {
    int previousSpacingAfter = 0;
    int lastIndent = 10;
    int lastFontSize = 12;
};

// What a conversion produces: the converted section (none until the conversion makes one)
// and the style table it answered its questions from.
class ConversionResult {
public:
    ConversionResult();
    ~ConversionResult();
    ConversionResult(const ConversionResult&) = delete;
    ConversionResult& operator=(const ConversionResult&) = delete;

    const DocxNode& Styles() const { return styles->Root(); }
    // The index of Styles(), made on first use and again whenever `styles` was replaced.
    const StyleIndex& StyleTable() const
    {
        if (!styleIndex || &styleIndex->Root() != &styles->Root()) {
            styleIndex = std::make_unique<StyleIndex>(styles->Root());
        }
        return *styleIndex;
    }

    std::unique_ptr<CRaz> section;
    std::unique_ptr<DocxXmlTree> styles;
    ConversionContext context;
    // False when the document part could not be opened (its loader showed why).
    bool documentOpened = false;
    // The document part was read only up to a fault: where, and why.
    bool documentDamaged = false;
    int documentFaultLine = 0;
    wxString documentFault;
    // Groups handed to a GroupHandler instead of being kept in `section`.
    int groupsHandedOver = 0;

private:
    mutable std::unique_ptr<StyleIndex> styleIndex;
};

} // namespace varek

// RenderedParagraph, the paragraph's format texts the table commands take their font from.
#pragma once

#include <wx/string.h>

namespace varek {

// The paragraph format texts the paragraph renderer leaves for the commands of one paragraph.
struct ParagraphFormatTexts {
    wxString fontFamily;         // "Arial"
    wxString fontSize = L"12.0"; // "%d.0"
    wxString fontWeight;         // "700" bold, "400" otherwise
    wxString fontStyle;          // "italic" when italic
    wxString lineHeight;         // inches, "%f"; empty or 0 when not set
};

// The paragraph the renderer is writing while the interpreter expands its text: its label and
// format, and the SPAN a clause block leaves open in it. The defaults: no label, the format's
// defaults, nothing left open.
class RenderedParagraph {
public:
    virtual ~RenderedParagraph() = default;
    // The label the paragraph is about to receive, without advancing.
    virtual wxString FormatCurrentItemNumber() { return wxString(); }
    virtual ParagraphFormatTexts GetParagraphFormat() const { return {}; }
    // A clause block opened a SPAN that the paragraph renderer must close.
    virtual void SetPendingSpan() {}
};

} // namespace varek

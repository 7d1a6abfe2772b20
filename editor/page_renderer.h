#pragma once

#include <cstddef>
#include <memory>

#include <wx/string.h>

namespace varek {

class CVarekDoc;

// The rows of a register table the view's design page lays out at its load; the page adds the
// others after its load, a part at a time (a table of thousands of rows takes the web engine
// seconds to lay out).
inline constexpr size_t kRegisterRowsAtLoad = 150;

// The pages of one document as the editing view loads them: the design page (Home and
// Design) and the finished document (Edit).
class PageRenderer {
public:
    virtual ~PageRenderer() = default;
    virtual wxString RenderDesignPage(int documentMode) = 0;
    virtual wxString RenderDocumentPage() = 0;
    // The finished document as the print preview lays it out.
    virtual wxString RenderPrintDocument() = 0;
    // The look the pages are coloured with, and the look of the last rendering.
    virtual void SetApplicationLook(int look) = 0;
    virtual int GetRenderedLook() const = 0;
};

std::unique_ptr<PageRenderer> MakePageRenderer(CVarekDoc& doc);

} // namespace varek

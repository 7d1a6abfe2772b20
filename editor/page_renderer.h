// PageRenderer, the design page of a view and the register rows sent to it after its load.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include <wx/string.h>

#include "render/page_kind.h"

namespace varek {

class TemplateDocument;

// The rows of a register table the view's design page holds at its load, a screenful; the view
// sends it the others after its load, a part at a time (a table of thousands of rows takes the
// program seconds to build and the web engine seconds to lay out).
inline constexpr size_t kRegisterRowsAtLoad = 60;

// Register rows a design page waits for, as the page's table rows, and the text of the row
// that then says how many are still to come (empty after the last part).
struct RegisterRowsPart {
    wxString rows;
    wxString notice;
};

// The pages of one document as the editing view loads them: the design page (Home and
// Design) and the finished document (Edit).
class PageRenderer {
public:
    virtual ~PageRenderer() = default;
    virtual wxString RenderDesignPage(PageKind page) = 0;
    virtual wxString RenderDocumentPage() = 0;
    // The finished document as the print preview lays it out.
    virtual wxString RenderPrintDocument() = 0;
    // The stamp of the document page the Edit tab would make now (DocumentPageStamp).
    virtual wxString CurrentPageStamp() = 0;
    // The look the pages are coloured with, and the look of the last rendering.
    virtual void SetApplicationLook(int look) = 0;
    virtual int GetRenderedLook() const = 0;
    // The next `count` rows (all with SIZE_MAX) of those the last design page still waits
    // for; nothing when it waits for none.
    virtual std::optional<RegisterRowsPart> TakeRegisterRows(size_t count) = 0;
};

std::unique_ptr<PageRenderer> MakePageRenderer(TemplateDocument& doc);

} // namespace varek

// PageRenderer, the design page of a view and the register rows sent to it after its load.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include <wx/string.h>

#include "render/page_kind.h"

namespace varek {

class TemplateDocument;

// The rows of a register table the view's design page holds at its load, a screenful, and the
// part the page asks for at a time as it scrolls to the others (a table of thousands of rows
// takes the program seconds to build, and the web engine seconds to lay out and hundreds of
// megabytes to hold). The page holds the parts near what it shows and lets the others go.
inline constexpr size_t kRegisterRowsAtLoad = 60;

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
    // The feed of the register table the last design page shows in parts (its table names
    // it); 0 when it shows none so.
    virtual unsigned RegisterRowsFeed() const = 0;
    // The rows of that table from `first` on, `count` at most (all with SIZE_MAX), as the
    // page's rows; nothing when there is no feed or the register can no longer be read.
    virtual std::optional<wxString> RegisterRowsAt(size_t first, size_t count) = 0;
};

std::unique_ptr<PageRenderer> MakePageRenderer(TemplateDocument& doc);

} // namespace varek

// What a rendered page is for: the design desk or the finished document.
#pragma once

namespace varek {

// What a rendered page is for: the design desk (the sheet with its margins, the selection script
// and the links of the pieces) or the finished document.
enum class PageKind { Design = 0, Document = 1 };

// Whether a document page keeps its content table (the page's width and font around the body).
enum class ContentTable { Kept, LeftOut };

} // namespace varek

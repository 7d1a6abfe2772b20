// ExternalMethod, the numbers of the methods pages call on window.external.
#pragma once

#include <cstdint>

namespace varek {

// The program's numbers for the methods pages call on window.external; a page calls a method
// by its name, and the editing view routes a checked call by its number. "InitPreviewData"
// (13) and any name not listed are Unknown.
enum class ExternalMethod : std::int32_t {
    // "Bing": a click on the design page (arguments in PageCallCode) opens the structure
    // editor at the piece clicked.
    DesignPageClick = 1,
    // "CardKontr": opens the card of the record a register page lists.
    OpenRecordCard = 2,
    // "Direc": opens the document stored with a record of the register.
    OpenRecordDocument = 3,
    // "DirRekv": does nothing.
    IgnoredRecordCall = 4,
    // "Stolbzy": a click on a register's column heading opens the register's field list.
    OpenFieldList = 5,
    // "RunMasterOnLoad": a loaded page asks for the template's interview to be run.
    RunMasterOnLoad = 6,
    // "TextRefresh": the page's text changed; the refresh counter counts it.
    TextRefresh = 7,
    // "Address": does nothing.
    Address = 8,
    // "NewPageSetup": opens the page set-up dialog.
    NewPageSetup = 9,
    // "NewPrintMy": the print preview's print button; served by the preview itself.
    NewPrintMy = 10,
    // "SetHeaderAndFooter": opens the header and footer dialog.
    SetHeaderAndFooter = 11,
    // "CountNewPage": does nothing.
    CountNewPage = 12,
    // "ReopenHTML": makes the page as printed, without direct-access marks.
    ReopenHtml = 14,
    // "PutZoomNumber": stores the page's zoom in the program settings.
    PutZoomNumber = 15,
    // "GetMyHeader": the print preview asks for a page's header; served by the preview.
    GetMyHeader = 16,
    // "GetMyFooter": the print preview asks for a page's footer; served by the preview.
    GetMyFooter = 17,
    // "GetPageParam": the print preview asks for a page measure; served by the preview.
    GetPageParam = 18,
    // Any other name: does nothing.
    Unknown = 68,
};

} // namespace varek

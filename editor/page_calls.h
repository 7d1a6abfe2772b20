#pragma once

namespace varek {

// Numbers of the methods pages call on window.external: "Bing" 1, "CardKontr" 2, "Direc" 3,
// "DirRekv" 4, "Stolbzy" 5, "RunMasterOnLoad" 6, "TextRefresh" 7, "Address" 8,
// "NewPageSetup" 9, "NewPrintMy" 10, "SetHeaderAndFooter" 11, "CountNewPage" 12,
// "ReopenHTML" 14, "PutZoomNumber" 15, "GetMyHeader" 16, "GetMyFooter" 17, "GetPageParam" 18;
// any other name 68. The editing view routes a checked call by its number.
enum ExternalMethod : int {
    // A click on the design page (window.external.Bing, arguments in PageCallCode): opens
    // the structure editor at the piece clicked.
    kExternalDesignPageClick = 1,
    kExternalOpenRecordCard = 2,
    kExternalOpenRecordDocument = 3,
    kExternalIgnoredRecordCall = 4,
    kExternalOpenFieldList = 5,
    kExternalRunMasterOnLoad = 6,
    kExternalTextRefresh = 7,
    kExternalAddress = 8,
    kExternalNewPageSetup = 9,
    kExternalNewPrintMy = 10,
    kExternalSetHeaderAndFooter = 11,
    kExternalCountNewPage = 12,
    kExternalReopenHtml = 14,
    kExternalPutZoomNumber = 15,
    kExternalGetMyHeader = 16,
    kExternalGetMyFooter = 17,
    kExternalGetPageParam = 18,
    kExternalUnknown = 68,
};

} // namespace varek

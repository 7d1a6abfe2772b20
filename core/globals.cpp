// The program's long-lived global values: the Roman item numbers, the date pictures in use and
// the names of the methods pages call.
#include "core/globals.h"

namespace varek {

const std::array<wxString, 31> g_RomanNumerals = {
    "",     "I",     "II",   "III", "IV",   "V",     "VI",     "VII",   "VIII", "IX", "X",
    "XI",   "XII",   "XIII", "XIV", "XV",   "XVI",   "XVII",   "XVIII", "XIX",  "XX", "XXI",
    "XXII", "XXIII", "XXIV", "XXV", "XXVI", "XXVII", "XXVIII", "XXIX",  "XXX"};
std::vector<wxString> g_SystemDateFormats;
wxString g_MonospaceFontName;
wxString g_LongDateFormat;
wxString g_ShortDateFormat;
const std::array<wxString, 18> g_ExternalMethodNames = {"Bing",
                                                        "Address",
                                                        "CardKontr",
                                                        "Direc",
                                                        "DirRekv",
                                                        "Stolbzy",
                                                        "RunMasterOnLoad",
                                                        "TextRefresh",
                                                        "NewPageSetup",
                                                        "NewPrintMy",
                                                        "SetHeaderAndFooter",
                                                        "CountNewPage",
                                                        "InitPreviewData",
                                                        "ReopenHTML",
                                                        "PutZoomNumber",
                                                        "GetMyHeader",
                                                        "GetMyFooter",
                                                        "GetPageParam"};
TemplateDocument* g_CurrentDoc = nullptr;

} // namespace varek

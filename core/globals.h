// The program's long-lived state not owned by one object: Roman numerals, the date pictures in
// use, the monospaced font, the page methods' names and the current document.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace varek {

class TemplateDocument;

// The maker's web site, where newer versions of the program can be had.
inline constexpr const char* kMakerSite = "www.vareksoft.example";

// The program's long-lived state that is not owned by one object. Built before start-up,
// in the order declared here, and destroyed after the program ends.

// Entry 0 empty, entries 1 to 30 "I" to "XXX": the Roman item numbers.
extern const std::array<wxString, 31> g_RomanNumerals;
// The date pictures of the user's locale, and the long and short one in use.
extern std::vector<wxString> g_SystemDateFormats;
extern wxString g_LongDateFormat;
extern wxString g_ShortDateFormat;
// The monospaced font of the editor's windows, chosen at start-up (the installed families
// are among the screen facts, core/screen_facts.h).
extern wxString g_MonospaceFontName;
// The names of the methods pages call on window.external, in method-number order from 1
// ("InitPreviewData", the 13th, has no handler of its own).
extern const std::array<wxString, 18> g_ExternalMethodNames;
// The document the current command works on (set by each view command).
extern TemplateDocument* g_CurrentDoc;

} // namespace varek

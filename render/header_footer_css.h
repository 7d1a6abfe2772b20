// The page and header/footer style block stored in front of a document kept in a register.
#pragma once

#include <wx/string.h>

namespace varek {

class TemplateTree;
class TemplateDocument;

// The page and header/footer block that is stored in front of a document kept in a register:
// ".HEADERFOOTERI { key:value; ... }\r\n" with the page size, margins, header and footer fonts,
// offsets, separators, texts and switches of the page set-up tree (part 0's format item and
// its groups 0 to 5).
//
// Header and footer texts are written with '&', '<', '>', ';', ':' and line breaks as
// character entities, so that a text holding "<DIV", "; " or a key cannot cut the block or the
// stored page short. Readers decode those entities; blocks written before, with raw texts,
// still read.

// The block of the page set-up tree. A template tree without part 0 or its six groups writes the
// defaults for what is missing.
wxString BuildHeaderFooterCss(const TemplateTree& pageSetup);
// The block of a document: what the application gives DocumentHost::GetPageCssBlock.
wxString BuildPageCssBlock(const TemplateDocument& doc);

// The raw value of `key` ("headerSizei:") in the block held in `styleText`; "" when the block
// or the key is missing.
wxString GetHeaderFooterValue(const wxString& styleText, const wxString& key);
// The value read as a decimal integer with an optional sign; 0 when empty or not a number.
int GetHeaderFooterInt(const wxString& styleText, const wxString& key);
// A text value with the writer's entities turned back into characters.
wxString GetHeaderFooterText(const wxString& styleText, const wxString& key);

// Rebuilds part 0 of the page set-up (page values and six header/footer groups) from the block
// when part 0 has no header/footer groups (no part, or at most one group): a new part is put
// in front of the existing ones. Does nothing otherwise.
void RestorePageSettingsFromCss(TemplateTree& pageSetup, const wxString& styleText);

// The text cut at its last "</DI" (upper case only) with "</DIV>" appended; unchanged when it
// has none.
wxString TrimAfterLastDiv(const wxString& text);

// Where the page starts in a stored register text: the first "<DIV" (any letter case: texts
// stored from the web view write "<div") after the block (a block written before texts were
// encoded may hold "<DIV" in a header text); wxNOT_FOUND when none.
int FindStoredPageStart(const wxString& stored);

} // namespace varek

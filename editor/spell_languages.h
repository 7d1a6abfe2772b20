// SpellLanguages, the two spelling languages the main frame holds, and their menu items.
#pragma once

#include <optional>
#include <vector>

#include <wx/string.h>

#include "core/command_numbers.h"
#include "core/service_slot.h"

namespace varek {

// The two spelling languages the main frame holds: codes ("en_GB"; empty: none) and the code
// page of each dictionary. The codes are kept in the settings, the code pages are not.
struct SpellLanguages {
    wxString language1 = "en_GB";
    wxString language2;
    int codePage1 = 65001;
    int codePage2 = 28591;
};

// One item of the "Dictionaries" menu: its command, text, language code (empty for "Do Not
// Use") and code page (0: left as it is).
struct SpellLanguageItem {
    int id;
    bool second; // an item of the "Second Dictionary" submenu
    const char* text;
    const char* code;
    int codePage;
};

// The languages in use: the main frame's while it is up, else the defaults.
inline SpellLanguages& GetSpellLanguages()
{
    return InstalledOrDefault<SpellLanguages>();
}

// The menu's items in menu order: the first dictionaries, then the second ones.
const std::vector<SpellLanguageItem>& GetSpellLanguageItems();
// Null when `id` carries no item.
const SpellLanguageItem* FindSpellLanguageItem(int id);

// A language command: sets the code page and the language it chooses, writes "spelllang1" or
// "spelllang2", and keeps the two languages different (the second gives way). False when `id`
// carries no item.
bool ApplySpellLanguageCommand(int id, SpellLanguages& languages);
// The check mark of a language item; nothing when `id` carries no item.
std::optional<bool> IsSpellLanguageChecked(int id, const SpellLanguages& languages);

} // namespace varek

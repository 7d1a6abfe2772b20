// The spelling language items of the menu and the command that chooses one.
#include "editor/spell_languages.h"

#include <algorithm>

#include "core/program_settings.h"

namespace varek {

const std::vector<SpellLanguageItem>& GetSpellLanguageItems()
{
    static const std::vector<SpellLanguageItem> items = {
        {32945, false, "English (Australia)", "en_AU", 28591},
        {32946, false, "English (Canada)", "en_CA", 28591},
        {32947, false, "English (Great Britain)", "en_GB", 65001},
        {32948, false, "English (South Africa)", "en_ZA", 28591},
        {32949, false, "English (United States)", "en_US", 28591},
        {32950, false, "French", "fr_FR", 28591},
        {32951, false, "German (Austria)", "de_AT", 28591},
        {32952, false, "German (Germany)", "de_DE", 28591},
        {32953, false, "German (Switzerland)", "de_CH", 28591},
        {32954, false, "Italian", "it_IT", 28591},
        {32955, false, "Russian (Belarus)", "ru_BE", 65001},
        {32956, false, "Russian (Russia)", "ru_RU", 65001},
        {32957, false, "Russian (Ukraine)", "ru_UK", 65001},
        {32959, false, "Spanish", "es_ES", 28591},
        {32960, true, "Do Not Use", "", 0},
        {32961, true, "English (Australia)", "en_AU", 28591},
        {32962, true, "English (Canada)", "en_CA", 28591},
        {32963, true, "English (Great Britain)", "en_GB", 65001},
        {32964, true, "English (South Africa)", "en_ZA", 28591},
        {32965, true, "English (United States)", "en_US", 28591},
        {32966, true, "French", "fr_FR", 28591},
        {32967, true, "German (Austria)", "de_AT", 28591},
        {32970, true, "German (Germany)", "de_DE", 28591},
        {32969, true, "German (Switzerland)", "de_CH", 28591},
        {32971, true, "Italian", "it_IT", 28591},
        {32972, true, "Russian (Belarus)", "ru_BE", 65001},
        {32973, true, "Russian (Russia)", "ru_RU", 65001},
        {32974, true, "Russian (Ukraine)", "ru_UK", 65001},
        {32976, true, "Spanish", "es_ES", 28591},
    };
    return items;
}

const SpellLanguageItem* FindSpellLanguageItem(int id)
{
    const auto& items = GetSpellLanguageItems();
    auto found = std::find_if(items.begin(), items.end(),
                              [id](const SpellLanguageItem& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

bool ApplySpellLanguageCommand(int id, SpellLanguages& languages)
{
    const SpellLanguageItem* item = FindSpellLanguageItem(id);
    if (item == nullptr) {
        return false;
    }
    wxString code = item->code;
    ProgramSettings reg;
    if (!item->second) {
        languages.codePage1 = item->codePage;
        if (!code.empty()) {
            reg.SetString("spelllang1", code);
            languages.language1 = code;
        }
        if (languages.language2 == languages.language1) {
            languages.language2.clear();
            reg.SetString("spelllang2", wxString());
        }
        return true;
    }
    if (item->codePage != 0) {
        languages.codePage2 = item->codePage;
    }
    if (code == languages.language1) {
        code.clear();
    }
    reg.SetString("spelllang2", code);
    languages.language2 = code;
    return true;
}

std::optional<bool> IsSpellLanguageChecked(int id, const SpellLanguages& languages)
{
    const SpellLanguageItem* item = FindSpellLanguageItem(id);
    if (item == nullptr) {
        return std::nullopt;
    }
    return wxString(item->code) == (item->second ? languages.language2 : languages.language1);
}

} // namespace varek

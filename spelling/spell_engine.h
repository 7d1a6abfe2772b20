// SpellEngine and SpellEngineSet: the Hunspell library loaded at run time and a dictionary of
// each language.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

class wxDynamicLibrary;
class wxMBConv;

namespace varek {

// The Hunspell library loaded at run time and the exports we call, resolved by name.
struct SpellLibrary {
    struct Hunhandle;
    using CreateFn = Hunhandle* (*)(const char* affixPath, const char* dictionaryPath);
    using DestroyFn = void (*)(Hunhandle*);
    using SpellFn = int (*)(Hunhandle*, const char* word);
    using SuggestFn = int (*)(Hunhandle*, char*** list, const char* word);
    using FreeListFn = void (*)(Hunhandle*, char*** list, int count);
    using GetDicEncodingFn = char* (*)(Hunhandle*);
    using AddFn = int (*)(Hunhandle*, const char* word);
    using AddWithAffixFn = int (*)(Hunhandle*, const char* word, const char* example);

    ~SpellLibrary();

    std::unique_ptr<wxDynamicLibrary> module;
    CreateFn create = nullptr;
    DestroyFn destroy = nullptr;
    SpellFn spell = nullptr;
    SuggestFn suggest = nullptr;
    FreeListFn freeList = nullptr;
    GetDicEncodingFn getDicEncoding = nullptr;
    AddFn add = nullptr;
    AddWithAffixFn addWithAffix = nullptr; // optional
};

// Loads the spelling library from WorkFolders::GetSpellLibraryPath (the program's folders,
// else the system loader) and resolves its exports. Null when the library cannot be loaded or
// a required export is missing. A library once bound stays loaded for the process.
std::shared_ptr<const SpellLibrary> BindSpellLibrary();
std::shared_ptr<const SpellLibrary> BindSpellLibrary(const wxString& libraryPath);

// One Hunspell engine (one language). Words are converted to and from the dictionary's own
// encoding; a word that encoding cannot hold is never in the dictionary.
class SpellEngine {
public:
    // Null when either file is missing or Hunspell refuses them.
    static std::unique_ptr<SpellEngine> Create(std::shared_ptr<const SpellLibrary> library,
                                               const wxString& affixPath,
                                               const wxString& dictionaryPath);
    ~SpellEngine();
    SpellEngine(const SpellEngine&) = delete;
    SpellEngine& operator=(const SpellEngine&) = delete;

    bool Spell(const wxString& word) const;
    // In Hunspell's order; strings the dictionary's encoding cannot decode are left out.
    std::vector<wxString> Suggest(const wxString& word) const;
    const wxString& GetEncoding() const { return encoding; }

private:
    SpellEngine() = default;
    bool Encode(const wxString& word, std::string& bytes) const;

    std::shared_ptr<const SpellLibrary> library;
    SpellLibrary::Hunhandle* handle = nullptr;
    wxString encoding;
    std::unique_ptr<wxMBConv> conv; // null: UTF-8
};

// The engines of the two chosen spelling languages (either code may be empty).
struct SpellEngineSet {
    std::vector<std::unique_ptr<SpellEngine>> engines; // first language first
    bool firstLoaded = false;
    bool secondLoaded = false;

    SpellEngine* First() const { return firstLoaded ? engines.front().get() : nullptr; }
    SpellEngine* Second() const { return secondLoaded ? engines.back().get() : nullptr; }
};

// Binds the library and creates the engines; dictionaries from WorkFolders::GetAffixPath and
// GetDictionaryPath. Nothing is reported: an unavailable language leaves its slot empty.
SpellEngineSet CreateSpellEngines(const wxString& language1, const wxString& language2);
SpellEngineSet CreateSpellEngines(const wxString& language1, const wxString& language2,
                                  const wxString& libraryPath);

// What the spell check needs that is missing: the spelling library, or the dictionaries of
// both languages (a missing second one alone is no obstacle). Nothing when it can run.
std::optional<wxString> DescribeMissingSpellEngine(const wxString& language1,
                                                   const wxString& language2);
std::optional<wxString> DescribeMissingSpellEngine(const wxString& language1,
                                                   const wxString& language2,
                                                   const wxString& libraryPath);

// The language table: the name shown for a code ("ru_RU" -> "Russian (Russia)"; a code not in
// the table is shown as it is) and the code page of its dictionary (65001 or 28591).
wxString GetLanguageDisplayName(const wxString& code);
int GetLanguageCodePage(const wxString& code);

wxString Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(const wxString& text);

} // namespace varek

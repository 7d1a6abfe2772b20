// The Hunspell library bound at run time, its dictionaries opened by language, and words
// checked and suggested in the dictionary's character set.
#include "spelling/spell_engine.h"

#include <map>

#include <wx/dynlib.h>
#include <wx/filename.h>
#include <wx/strconv.h>

#include "core/work_folders.h"
#include "platform/bounded_file.h"

namespace varek {

SpellLibrary::~SpellLibrary() = default;

namespace {

template <typename Fn> void Resolve(wxDynamicLibrary& module, const char* name, Fn& target)
{
    // A missing export is an answer, not an error worth a log line.
    target = module.HasSymbol(name) ? reinterpret_cast<Fn>(module.GetSymbol(name)) : nullptr;
}

// Hunspell opens the files itself, by path, and reads whatever it finds there: a pipe put in the
// user's dictionary folder would stop the program in the kernel's open, a link to a device would
// be read without end. Each file is checked first as every other data file is (a regular file,
// not larger than the largest real dictionaries), without reading it.
constexpr std::uint64_t kMaxAffixBytes = 16u << 20;
constexpr std::uint64_t kMaxDictionaryBytes = 64u << 20;

bool IsReadableDictionaryFile(const wxString& path, std::uint64_t limit)
{
    MappedFile file;
    return MapDataFile(path, limit, file) == DataFileRead::Read;
}

// Hunspell names some encodings in its own way ("microsoft-cp1251", "ISCII-DEVANAGARI").
wxString CharsetName(wxString name)
{
    name.Trim().Trim(false);
    if (name.Lower().StartsWith("microsoft-cp")) {
        return "CP" + name.Mid(12);
    }
    return name;
}

bool IsUtf8Name(const wxString& name)
{
    const wxString lower = name.Lower();
    return lower.empty() || lower == "utf-8" || lower == "utf8";
}

} // namespace

std::shared_ptr<const SpellLibrary> BindSpellLibrary()
{
    return BindSpellLibrary(g_WorkFolders.GetSpellLibraryPath());
}

std::shared_ptr<const SpellLibrary> BindSpellLibrary(const wxString& libraryPath)
{
    // Bound once per path: the library is never unloaded while an engine may use it.
    static std::map<wxString, std::shared_ptr<const SpellLibrary>> bound;
    if (auto found = bound.find(libraryPath); found != bound.end()) {
        return found->second;
    }
    if (libraryPath.empty()) { // dlopen would hand back the program itself
        return nullptr;
    }
    auto library = std::make_shared<SpellLibrary>();
    library->module = std::make_unique<wxDynamicLibrary>();
    // Verbatim: a bare name goes to the system loader as it is, a path is opened as given.
    if (!library->module->Load(libraryPath, wxDL_NOW | wxDL_VERBATIM | wxDL_QUIET)) {
        return nullptr;
    }
    wxDynamicLibrary& module = *library->module;
    Resolve(module, "Hunspell_create", library->create);
    Resolve(module, "Hunspell_destroy", library->destroy);
    Resolve(module, "Hunspell_spell", library->spell);
    Resolve(module, "Hunspell_suggest", library->suggest);
    Resolve(module, "Hunspell_free_list", library->freeList);
    Resolve(module, "Hunspell_get_dic_encoding", library->getDicEncoding);
    Resolve(module, "Hunspell_add", library->add);
    Resolve(module, "Hunspell_add_with_affix", library->addWithAffix);
    if (!library->create || !library->destroy || !library->spell || !library->suggest ||
        !library->freeList || !library->getDicEncoding || !library->add) {
        return nullptr;
    }
    bound[libraryPath] = library;
    return library;
}

std::unique_ptr<SpellEngine> SpellEngine::Create(std::shared_ptr<const SpellLibrary> library,
                                                 const wxString& affixPath,
                                                 const wxString& dictionaryPath)
{
    // Hunspell makes an empty engine of missing files, which would call every word wrong.
    if (!library || !IsReadableDictionaryFile(affixPath, kMaxAffixBytes) ||
        !IsReadableDictionaryFile(dictionaryPath, kMaxDictionaryBytes)) {
        return nullptr;
    }
    // File names on Linux are UTF-8 bytes, whatever the locale.
    const std::string affix = affixPath.utf8_string();
    const std::string dictionary = dictionaryPath.utf8_string();
    SpellLibrary::Hunhandle* handle = library->create(affix.c_str(), dictionary.c_str());
    if (!handle) {
        return nullptr;
    }
    std::unique_ptr<SpellEngine> engine(new SpellEngine);
    engine->library = std::move(library);
    engine->handle = handle;
    const char* encoding = engine->library->getDicEncoding(handle);
    engine->encoding = CharsetName(wxString::FromAscii(encoding ? encoding : ""));
    if (!IsUtf8Name(engine->encoding)) {
        auto conv = std::make_unique<wxCSConv>(engine->encoding);
        // An encoding iconv does not know: the affix file's words are taken as Latin-1.
        engine->conv = conv->IsOk() ? std::move(conv) : std::make_unique<wxCSConv>("ISO-8859-1");
    }
    return engine;
}

SpellEngine::~SpellEngine()
{
    library->destroy(handle);
}

bool SpellEngine::Encode(const wxString& word, std::string& bytes) const
{
    if (!conv) {
        bytes = word.utf8_string();
        return true;
    }
    const wxScopedCharBuffer buffer = word.mb_str(*conv);
    if (!buffer.data() || (buffer.length() == 0 && !word.empty())) {
        return false;
    }
    bytes.assign(buffer.data(), buffer.length());
    return true;
}

bool SpellEngine::Spell(const wxString& word) const
{
    std::string bytes;
    return Encode(word, bytes) && library->spell(handle, bytes.c_str()) != 0;
}

std::vector<wxString> SpellEngine::Suggest(const wxString& word) const
{
    std::vector<wxString> result;
    std::string bytes;
    if (!Encode(word, bytes)) {
        return result;
    }
    char** list = nullptr;
    const int count = library->suggest(handle, &list, bytes.c_str());
    for (int i = 0; i < count && list; ++i) {
        const wxString text = conv ? wxString(list[i], *conv) : wxString::FromUTF8(list[i]);
        if (!text.empty()) {
            result.push_back(text);
        }
    }
    library->freeList(handle, &list, count);
    return result;
}

SpellEngineSet CreateSpellEngines(const wxString& language1, const wxString& language2)
{
    return CreateSpellEngines(language1, language2, g_WorkFolders.GetSpellLibraryPath());
}

SpellEngineSet CreateSpellEngines(const wxString& language1, const wxString& language2,
                                  const wxString& libraryPath)
{
    SpellEngineSet set;
    const std::shared_ptr<const SpellLibrary> library = BindSpellLibrary(libraryPath);
    if (!library) {
        return set;
    }
    for (const auto& [language, loaded] :
         {std::pair<const wxString&, bool*>{language1, &set.firstLoaded},
          std::pair<const wxString&, bool*>{language2, &set.secondLoaded}}) {
        if (language.empty()) {
            continue;
        }
        auto engine = SpellEngine::Create(library, g_WorkFolders.GetAffixPath(language),
                                          g_WorkFolders.GetDictionaryPath(language));
        if (engine) {
            set.engines.push_back(std::move(engine));
            *loaded = true;
        }
    }
    return set;
}

std::optional<wxString> DescribeMissingSpellEngine(const wxString& language1,
                                                   const wxString& language2)
{
    return DescribeMissingSpellEngine(language1, language2, g_WorkFolders.GetSpellLibraryPath());
}

std::optional<wxString> DescribeMissingSpellEngine(const wxString& language1,
                                                   const wxString& language2,
                                                   const wxString& libraryPath)
{
    if (!BindSpellLibrary(libraryPath)) {
        return wxString::Format("The spelling library \"%s\" cannot be loaded. Install "
                                "Hunspell to check spelling.",
                                libraryPath);
    }
    if (CreateSpellEngines(language1, language2, libraryPath).engines.empty()) {
        const wxString language = language1.empty() ? language2 : language1;
        if (language.empty()) {
            return wxString("No spelling dictionary is chosen. Choose one in Dictionaries.");
        }
        return wxString::Format("The %s dictionary is missing: \"%s\" and \"%s\" cannot be "
                                "read. Install it or choose another dictionary.",
                                GetLanguageDisplayName(language),
                                g_WorkFolders.GetDictionaryPath(language),
                                g_WorkFolders.GetAffixPath(language));
    }
    return std::nullopt;
}

namespace {

struct LanguageRow {
    const char* code;
    const char* name; // null: the code itself
    int codePage;
};

constexpr LanguageRow kLanguages[] = {
    {"ru_RU", "Russian (Russia)", 65001},
    {"ru_BE", "Russian (Belarus)", 65001},
    {"ru_UK", "Russian (Ukraine)", 65001},
    {"tt_RU", nullptr, 65001},
    {"kk_KZ", nullptr, 65001},
    {"de_AT", "German (Austria)", 28591},
    {"de_CH", "German (Switzerland)", 28591},
    {"de_DE", "German (Germany)", 28591},
    {"en_AU", "English (Australia)", 28591},
    {"en_CA", "English (Canada)", 28591},
    {"en_GB", "English (Great Britain)", 65001},
    {"en_US", "English (USA)", 28591},
    {"en_ZA", "English (South Africa)", 28591},
    {"es_ES", "Spanish", 28591},
    {"it_IT", "Italian", 28591},
    {"fr_FR", "French", 28591},
    {"pt_BR", "Portuguese (Brazil)", 28591},
};

const LanguageRow* FindLanguage(const wxString& code)
{
    for (const LanguageRow& row : kLanguages) {
        if (code == row.code) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

wxString GetLanguageDisplayName(const wxString& code)
{
    const LanguageRow* row = FindLanguage(code);
    return row && row->name ? wxString(row->name) : code;
}

int GetLanguageCodePage(const wxString& code)
{
    const LanguageRow* row = FindLanguage(code);
    return row ? row->codePage : 65001;
}

wxString Utf8ToWide(std::string_view utf8)
{
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

std::string WideToUtf8(const wxString& text)
{
    return text.utf8_string();
}

} // namespace varek

// The sources a value's declension reads, taken from what is installed once for the value
// (declension_sources.h).

#include "declension/declension_sources.h"

#include "declension/images/lexicon.h"
#include "declension/images/noun_table.h"
#include "declension/images/word_grammar.h"
#include "declension/images/word_list.h"

namespace varek::declension {

DeclensionSources DeclensionSources::Installed()
{
    DeclensionSources sources;
    sources.words = &CurrentLexicon();
    sources.dictionary = CurrentRussianWordList();
    sources.nouns = CurrentRussianNounTable();
    sources.grammar = CurrentWordGrammar();
    sources.firstNames = InstalledFirstNames();
    sources.abbreviations = &InstalledAbbreviations();
    return sources;
}

namespace detail {
std::atomic<std::uint64_t> g_sourcesInstalled{0};
} // namespace detail

void InstallSpellingDictionary(const wxString& image, const wxString& affix,
                               const wxString& dictionary)
{
    SetRussianWordList(!image.empty() ? RussianWordList::OpenImage(image)
                                      : RussianWordList::Open(affix, dictionary));
}

void InstallNounTable(const wxString& image)
{
    SetRussianNounTable(RussianNounTable::OpenImage(image));
}

wxString DeclensionSources::Expand(const wxString& abbreviation) const
{
    return abbreviations != nullptr && *abbreviations ? (*abbreviations)(abbreviation)
                                                      : abbreviation;
}

bool DeclensionSources::KnowsFirstName(std::wstring_view lower) const
{
    return firstNames != nullptr && firstNames->Find(lower).has_value();
}

bool DeclensionSources::LexiconRefused() const
{
    return grammar != nullptr && grammar->Refused();
}

} // namespace varek::declension

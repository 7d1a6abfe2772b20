#pragma once

// The Russian nouns of a morphological dictionary: for each nominative, singular or plural,
// whether it names a living being, and for a plural its oblique forms. Neither the declension
// rules nor the spelling dictionary know a noun's animacy (выключатель, датчик, кофейник are
// things; обвинитель, спасатель are persons), and the rules take some plurals for other words
// (обмороки, укрытия).
//
// The table is a text file made at build time from the Russian analysers of the Apertium
// language pairs packaged for Debian (apertium-bel-rus, apertium-rus-ukr; GPL-3+), one
// nominative a line, its fields parted by tabs:
//
//   водитель <TAB> s <TAB> a
//   выключатель <TAB> s <TAB> i
//   письма <TAB> p <TAB> i <TAB> писем письмам письмами письмах
//
// s or p for a singular or a plural; a (animate), i (inanimate), or b where two nouns of that
// spelling differ (вестник: a messenger and a journal); a plural's genitive, dative,
// instrumental and prepositional when every noun of that spelling has the same.
//
//   auto nouns = RussianNounTable::Open(path);
//   nouns->Readings(L"выключатель").singular -> NounAnimacy::Thing
//   nouns->PluralOf(L"письма")->dative        -> "письмам"
//
// Letters are compared without case and with ё as е (the dictionary mostly writes е). The table
// is kept in one byte form (declension/images/lexicon_image.h): the build makes it beside the text
// and the program maps that file (OpenImage), ready at once; a text table (Open) is read, bounded
// in size, and laid out in that form in memory. Either is read on the first question; a missing
// file leaves the table empty, and so does one refused (no regular file, too large) or damaged,
// with one message.

#include "declension/word_tags.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

class RussianNounTable {
public:
    // A table read from its text on first use.
    static std::shared_ptr<const RussianNounTable> Open(const wxString& path);
    // A table mapped from the file MakeRussianNounTableImage wrote, on first use.
    static std::shared_ptr<const RussianNounTable> OpenImage(const wxString& path);

    NounReadings Readings(std::wstring_view word) const;
    // The plural forms of a nominative plural (письма), or of the genitive plural a number
    // word governs (писем); nullopt where the table has none or two nouns' differ.
    std::optional<PluralForms> PluralOf(std::wstring_view nominativePlural) const;
    std::optional<PluralForms> PluralByGenitive(std::wstring_view genitivePlural) const;

    // Reads the file now (the first question would); false when it holds no noun.
    bool Load() const;
    std::size_t EntryCount() const;

    RussianNounTable(const wxString& path, bool image);
    ~RussianNounTable();
    RussianNounTable(const RussianNounTable&) = delete;
    RussianNounTable& operator=(const RussianNounTable&) = delete;

private:
    struct Data;
    const Data* Loaded() const;

    wxString path_;
    bool image_ = false;
    mutable std::once_flag loadOnce_;
    mutable std::unique_ptr<Data> data_;
};

// The table's byte form made from its text; empty when the text holds no noun.
std::string MakeRussianNounTableImage(std::string_view text);

// Installs the table the declension asks (null: none), and returns the previous one. Not for
// use while another thread declines.
std::shared_ptr<const RussianNounTable>
SetRussianNounTable(std::shared_ptr<const RussianNounTable> table);
const RussianNounTable* CurrentRussianNounTable();

} // namespace varek::declension

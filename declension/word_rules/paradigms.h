#pragma once

// The inflection paradigms: every declension pattern the classifiers choose from, kept as one
// table of constants (paradigms.cpp) and applied by one routine.

#include "declension/declension_codes.h"
#include "declension/ending_rows.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

enum ParadigmFlag : std::uint8_t {
    // The forms are whole words that replace the input; there is no cut.
    kWholeWordMember = 1,
    // Every ё of the stem becomes е (the capital Ё stays), for every case value.
    kYoToYeInStem = 2,
};

struct ParadigmDef {
    std::string_view name;
    std::uint8_t cut;   // final characters removed to get the stem (stem members)
    std::uint8_t flags; // ParadigmFlag bits
    // Ending appended to the stem, or the whole form, for the cases 1..6.
    std::array<std::wstring_view, 6> forms;
    // Bit c-1 set: the form of case c is the input word itself, unchanged and uncut.
    std::uint8_t keepWordMask;
    // Bit c-1 set: the form of case c is forms[c-1] alone, the stem discarded.
    std::uint8_t wholeFormMask;
    // The accusative follows the animacy argument: forms[3] when it is 0, this one otherwise.
    bool takesAnimacy;
    std::wstring_view animateAccusative;
};

// The whole family, indexed by Paradigm.
std::span<const ParadigmDef> ParadigmTable();

const ParadigmDef& GetParadigm(Paradigm paradigm);

// The form of the word for the case. Cases outside 1..6 give the stem (stem members) or the word
// unchanged (whole-word members); `animacy` matters only to members with takesAnimacy (non-zero
// is animate). Paradigm::None returns the word. Never fails, for any word, the empty one too.
wxString ApplyParadigm(Paradigm paradigm, const wxString& word, GrammaticalCase grammaticalCase,
                       Animacy animacy = Animacy::Inanimate);

} // namespace varek::declension

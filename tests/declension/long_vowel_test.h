#pragma once

// Case tables of the vowel-final long-word classifiers. A row names the paradigm a word must
// get and the cells it must write; the check runs the word through the long-word entry point
// for every case value 0..7 and compares with the paradigm applied directly.

#include "declension/word_rules/long_vowel_rules.h"
#include "declension/word_rules/long_words.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <span>
#include <string>

namespace varek::declension::vowel_testing {

// The animacy cell starts at this value, so a row can tell a written 0 from an untouched cell.
inline constexpr int kUntouched = -7;
// The gender cell starts at Unset (0), the value no classifier writes.
inline constexpr int kNoGender = 0;

struct VowelCase {
    const wchar_t* word;
    Paradigm paradigm;          // Paradigm::None: the word comes back unchanged
    int gender;                 // kNoGender: not written
    int animacy = kUntouched;   // kUntouched: not written
    int animacyIn = kUntouched; // what the caller left in the animacy cell
};

inline std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

inline void CheckVowelCases(std::span<const VowelCase> cases)
{
    for (const VowelCase& c : cases) {
        SCOPED_TRACE(Utf8(c.word));
        const Animacy after{c.animacy == kUntouched ? c.animacyIn : c.animacy};
        for (int value = 0; value <= 7; ++value) {
            const auto grammaticalCase = static_cast<GrammaticalCase>(value);
            GenderCode gender = GenderCode::Unset;
            Animacy animacy{c.animacyIn};
            const wxString form = ClassifyLongVowelWord(c.word, grammaticalCase, gender, animacy);
            // Every row writes its animacy before the paradigm builds the form.
            EXPECT_EQ(Utf8(form), Utf8(ApplyParadigm(c.paradigm, c.word, grammaticalCase, after)))
                << "case " << value;
            EXPECT_EQ(static_cast<int>(gender), c.gender) << "case " << value;
            EXPECT_EQ(animacy, after) << "case " << value;
        }
    }
}

// A form spelled out, for rows whose form no paradigm alone gives, and to pin a paradigm down.
struct FormCase {
    const wchar_t* word;
    int grammaticalCase;
    const wchar_t* form;
    int gender;
    int animacy = kUntouched;
    int animacyIn = kUntouched;
};

inline void CheckFormCases(std::span<const FormCase> cases)
{
    for (const FormCase& c : cases) {
        SCOPED_TRACE(Utf8(c.word) + " case " + std::to_string(c.grammaticalCase));
        GenderCode gender = GenderCode::Unset;
        Animacy animacy{c.animacyIn};
        const wxString form = ClassifyLongVowelWord(
            c.word, static_cast<GrammaticalCase>(c.grammaticalCase), gender, animacy);
        EXPECT_EQ(Utf8(form), Utf8(c.form));
        EXPECT_EQ(static_cast<int>(gender), c.gender);
        EXPECT_EQ(static_cast<int>(animacy), c.animacy == kUntouched ? c.animacyIn : c.animacy);
    }
}

// What the consonant classifier of a singular reports, as the plural classifiers ask it:
// whether it left a non-zero animacy, and the form it returned.
struct ProbeAnswer {
    bool animate;
    int animacy; // as the classifier left a cell that held 0
    wxString form;
};

inline ProbeAnswer AskConsonantClassifier(const wxString& singular, GrammaticalCase grammaticalCase)
{
    GenderCode gender = GenderCode::Unset;
    Animacy animacy{0};
    wxString form = ClassifyLongConsonantWord(singular, grammaticalCase, gender, animacy);
    return {animacy == Animacy::Animate, static_cast<int>(animacy), form};
}

} // namespace varek::declension::vowel_testing

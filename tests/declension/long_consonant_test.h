#pragma once

// The case tables of the long consonant-final classifiers: each row declines one word through the
// long-word entry point and checks the form and both cells.

#include "declension/word_rules/long_words.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <span>

namespace varek::declension::testing {

// The animacy cell starts at this value, so a row can tell a written 0 from an untouched cell.
inline constexpr int kUntouched = -7;
// The gender cell starts at Unset (0), the value that no classifier writes.
inline constexpr int kNoGender = 0;

struct LongWordCase {
    const wchar_t* word;
    int grammaticalCase; // 0 probes only the cells
    const wchar_t* form;
    int gender;                 // kNoGender: not written
    int animacy;                // kUntouched: not written
    int animacyIn = kUntouched; // what the caller left in the animacy cell
};

inline void CheckLongWordCases(std::span<const LongWordCase> cases)
{
    for (const LongWordCase& c : cases) {
        SCOPED_TRACE(wxString(c.word).utf8_string() + " case " + std::to_string(c.grammaticalCase));
        GenderCode gender = GenderCode::Unset;
        Animacy animacy{c.animacyIn};
        const wxString form = ClassifyLongConsonantWord(
            c.word, static_cast<GrammaticalCase>(c.grammaticalCase), gender, animacy);
        EXPECT_EQ(form.utf8_string(), wxString(c.form).utf8_string());
        EXPECT_EQ(static_cast<int>(gender), c.gender);
        EXPECT_EQ(static_cast<int>(animacy), c.animacy == kUntouched ? c.animacyIn : c.animacy);

        // Only the form depends on the case: every case value writes the same cells.
        for (int other = 0; other <= 7; ++other) {
            GenderCode otherGender = GenderCode::Unset;
            Animacy otherAnimacy{c.animacyIn};
            ClassifyLongConsonantWord(c.word, static_cast<GrammaticalCase>(other), otherGender,
                                      otherAnimacy);
            EXPECT_EQ(otherGender, gender) << "case " << other;
            EXPECT_EQ(otherAnimacy, animacy) << "case " << other;
        }
    }
}

} // namespace varek::declension::testing

#pragma once

// Tables of typed phrases and the forms a field prints of them, for the declension tests.

#include "declension/declension.h"
#include "declension/images/noun_table.h"
#include "declension/images/word_list.h"

#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace varek {

// A phrase with its genitive, dative, accusative, instrumental and prepositional.
struct Forms {
    const wchar_t* typed;
    const wchar_t* forms[5];
};

inline void ExpectForms(std::initializer_list<Forms> rows)
{
    constexpr int kFieldCase[] = {2, 3, 4, 6, 7};
    for (const Forms& row : rows) {
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(DeclineFieldValue(row.typed, ValueType::Phrase, NumberWordGender::Masculine,
                                        FieldCaseCode{kFieldCase[i]}, Animacy::Inanimate),
                      row.forms[i])
                << row.typed << " case " << kFieldCase[i];
        }
    }
}

// The same with no spelling dictionary and no table of nouns installed: the rules alone.
inline void ExpectFormsByTheRulesAlone(std::initializer_list<Forms> rows)
{
    const auto list = declension::SetRussianWordList(nullptr);
    const auto nouns = declension::SetRussianNounTable(nullptr);
    ExpectForms(rows);
    declension::SetRussianWordList(list);
    declension::SetRussianNounTable(nouns);
}

// A phrase with its form in one case.
struct FormInCase {
    const wchar_t* typed;
    FieldCaseCode caseCode;
    const wchar_t* form;
};

inline void ExpectFormsInCases(std::initializer_list<FormInCase> rows)
{
    for (const FormInCase& row : rows) {
        EXPECT_EQ(DeclineFieldValue(row.typed, ValueType::Phrase, NumberWordGender::Masculine,
                                    row.caseCode, Animacy::Inanimate),
                  row.form)
            << row.typed << " case " << static_cast<int>(row.caseCode);
    }
}

} // namespace varek

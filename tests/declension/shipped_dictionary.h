#pragma once

// The Russian spelling dictionary the program ships (scripts/install-deps.sh installs it) and
// the table of nouns, both in the form the build lays out for mapping, as the program reads
// them, for the tests of the declension's word check.

#include "declension/images/noun_table.h"
#include "declension/images/word_list.h"

#include <gtest/gtest.h>

#include <memory>

namespace varek {

inline std::shared_ptr<const declension::RussianWordList> SystemList()
{
    static const auto list = declension::RussianWordList::OpenImage(
        wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.spelling.bin"));
    return list;
}

inline std::shared_ptr<const declension::RussianNounTable> ShippedNounTable()
{
    static const auto table = declension::RussianNounTable::OpenImage(
        wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.nouns.bin"));
    return table;
}

// Installs the shipped dictionary and table of nouns for one test and puts the previous ones
// back.
class ShippedDictionary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SystemList()->Load()) << "the Russian spelling dictionary is not installed";
        ASSERT_TRUE(ShippedNounTable()->Load()) << "the build made no table of nouns";
        previous = declension::SetRussianWordList(SystemList());
        previousNouns = declension::SetRussianNounTable(ShippedNounTable());
    }
    void TearDown() override
    {
        declension::SetRussianWordList(previous);
        declension::SetRussianNounTable(previousNouns);
    }

    std::shared_ptr<const declension::RussianWordList> previous;
    std::shared_ptr<const declension::RussianNounTable> previousNouns;
};

} // namespace varek

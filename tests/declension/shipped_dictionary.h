#pragma once

// The Russian spelling dictionary the program ships (scripts/install-deps.sh installs it), for
// the tests of the declension's word check.

#include "declension/word_list.h"

#include <gtest/gtest.h>

#include <memory>

namespace varek {

inline std::shared_ptr<const declension::RussianWordList> SystemList()
{
    static const auto list = declension::RussianWordList::Open(L"/usr/share/hunspell/ru_RU.aff",
                                                               L"/usr/share/hunspell/ru_RU.dic");
    return list;
}

// Installs the shipped dictionary for one test and puts the previous list back.
class ShippedDictionary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SystemList()->Load()) << "the Russian spelling dictionary is not installed";
        previous = declension::SetRussianWordList(SystemList());
    }
    void TearDown() override { declension::SetRussianWordList(previous); }

    std::shared_ptr<const declension::RussianWordList> previous;
};

} // namespace varek

#pragma once

// The first names the program ships in the service database the build makes from serv.sql,
// installed as the program installs them at start, for the tests of persons' names.

#include "declension/declension.h"

#include <gtest/gtest.h>

#include <memory>

namespace varek {

inline std::shared_ptr<const FirstNameTable> ShippedFirstNames()
{
    static const auto table =
        LoadFirstNameTable(wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/data/serv.mdb"));
    return table;
}

// Installs the shipped first names while it lives and puts the previous table back.
class InstalledShippedFirstNames {
public:
    InstalledShippedFirstNames() : previous_(SetFirstNameTable(ShippedFirstNames()))
    {
        EXPECT_NE(ShippedFirstNames(), nullptr) << "the build made no serv.mdb";
        EXPECT_GT(ShippedFirstNames()->size(), 100u) << "serv.mdb holds no first names";
    }
    ~InstalledShippedFirstNames() { SetFirstNameTable(previous_); }
    InstalledShippedFirstNames(const InstalledShippedFirstNames&) = delete;
    InstalledShippedFirstNames& operator=(const InstalledShippedFirstNames&) = delete;

private:
    std::shared_ptr<const FirstNameTable> previous_;
};

} // namespace varek

// The main of the headless test programs: a UTF-8 character type, then GoogleTest.
#include <clocale>

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    // Case mapping of Cyrillic text needs a UTF-8 character type; numbers never go
    // through the C locale's LC_NUMERIC.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    wxInitializer wx;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Forms from documents the declension's rules were not written against: a table of its own,
// tests/fixtures/declension/held_out_forms.txt, written as real_forms.txt is (read its header) from
// documents that table does not hold, so that its rate says what the rules do on text nobody
// mended them by. Its rows carry no kinds and the test does not name the rows that miss: it prints
// the forms, documents and rate, and fails only when the rate falls below its floor. With
// VAREK_SHOW_HELD_OUT=1 it lists the misses. The rate of both tables together is printed too.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/language/real_form_table.h"
#include "tests/language/russian_field_cases.h"
#include "tests/language/service_database_sources.h"
#include "tests/support/printed_as_typed_check.h"

using namespace varek;
using namespace varek::testing;

namespace {

// The held-out rate, in per cent, the tree had when the floor was last set, rounded down to a
// tenth, less a margin: the test catches a slide, not a single miss.
constexpr double kHeldOutFloor = 95.9;

struct HeldOutRate {
    std::size_t forms = 0;
    std::size_t right = 0;
    std::vector<std::string> misses;

    double Percent() const { return forms == 0 ? 0.0 : 100.0 * right / forms; }
};

HeldOutRate RateOf(const RealFormTable& table)
{
    HeldOutRate rate;
    for (const RealFormRow& row : table.rows) {
        // A form the last check printed as typed is a miss like another, counted, not named.
        PrintedAsTypedCheck::Allowed counted;
        const std::string printed = DeclinedRealForm(row);
        ++rate.forms;
        if (printed == row.form) {
            ++rate.right;
            continue;
        }
        rate.misses.push_back("line " + std::to_string(row.line) + ": " + row.fieldCase + " " +
                              row.value + " -> " + printed + " (expected: " + row.form + "; " +
                              row.document + ")");
    }
    return rate;
}

class HeldOutDocumentForms : public RussianFieldTest {
protected:
    void SetUp() override
    {
        RussianFieldTest::SetUp();
        // The forms are those the program prints with every source; a build that could not lay
        // out the open dictionary prints others.
        if (!InstallProgramLexicons())
            GTEST_SKIP() << "built without the open dictionary (scripts/install-deps.sh)";
        service.emplace("varek_held_out_forms");
    }

    void TearDown() override
    {
        service.reset();
        RussianFieldTest::TearDown();
    }

    std::optional<InstalledServiceDatabase> service;
};

TEST_P(HeldOutDocumentForms, RateStaysAtOrAboveItsFloor)
{
    const RealFormTable heldOut =
        ReadRealFormTable(VAREK_FIXTURES "/declension/held_out_forms.txt");
    for (const std::string& error : heldOut.errors)
        ADD_FAILURE() << error;
    EXPECT_GE(heldOut.skipped, 0) << "the table says how many wrong forms it left out";
    EXPECT_TRUE(heldOut.kinds.empty()) << "the held-out table names no kinds of miss";
    // A sample worth its name: many forms from many documents.
    EXPECT_GE(heldOut.rows.size(), 400u);
    EXPECT_GE(heldOut.documents, 80);

    const HeldOutRate rate = RateOf(heldOut);
    const RealFormTable seen = ReadRealFormTable(VAREK_FIXTURES "/declension/real_forms.txt");
    const HeldOutRate seenRate = RateOf(seen);
    const std::size_t forms = rate.forms + seenRate.forms;
    const std::size_t right = rate.right + seenRate.right;

    std::ostringstream report;
    report << "held-out forms: " << rate.forms << " from " << heldOut.documents << " documents ("
           << heldOut.skipped << " wrong forms left out): " << rate.right << " right ("
           << rate.Percent() << " %)\n"
           << "with real_forms.txt: " << forms << " forms: " << right << " right ("
           << (forms == 0 ? 0.0 : 100.0 * right / forms) << " %)\n";
    const char* show = std::getenv("VAREK_SHOW_HELD_OUT");
    if (show != nullptr && std::string(show) == "1") {
        for (const std::string& miss : rate.misses)
            report << "    " << miss << "\n";
    }
    std::cout << report.str();

    EXPECT_GE(rate.Percent(), kHeldOutFloor)
        << "the held-out rate fell below its floor (VAREK_SHOW_HELD_OUT=1 lists the misses)";
}

// The spelling dictionary on, as the program installs it.
INSTANTIATE_TEST_SUITE_P(SpellingDictionaryOn, HeldOutDocumentForms, ::testing::Values(true));

} // namespace

// Tests of the table of nouns: animacy by nominative, plurals' forms, a missing file.
#include "declension/images/noun_table.h"

#include "tests/declension/shipped_dictionary.h"
#include "tests/support/limited_process.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace varek {
namespace {

using declension::NounAnimacy;
using declension::RussianNounTable;

// A table written by hand, byte for byte as the build writes it, with the lines a reader must
// pass over.
class SmallNounTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = std::filesystem::temp_directory_path() /
               ("varek_noun_table_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".nouns");
        std::ofstream(path, std::ios::binary) << "Водитель\ts\ta\n"
                                                 "выключатель\ts\ti\n"
                                                 "вестник\ts\tb\n"
                                                 "счётчик\ts\ta\n"
                                                 "счетчик\ts\ti\n"
                                                 "письма\tp\ti\tписем письмам письмами письмах\r\n"
                                                 "сестры\tp\ta\tсестер сестрам сестрами сестрах\n"
                                                 "стекла\tp\ti\tстекол стеклам стеклами стеклах\n"
                                                 "стекла\ts\ti\n"
                                                 "бора\tp\ti\tбор борам борами борах\n"
                                                 "боры\tp\ti\tбор борам борами борах\n"
                                                 "усы\tp\ti\tусов усам усами\n"
                                                 "\n"
                                                 "мусор\n"
                                                 "слово\tq\ta\n"
                                                 "дерево\ts\tz\n";
    }
    void TearDown() override { std::filesystem::remove(path); }

    wxString Path() const { return wxString::FromUTF8(path.string()); }

    std::filesystem::path path;
};

TEST_F(SmallNounTable, ReadsEachNominativesAnimacyWithoutCaseAndWithYoAsYe)
{
    const auto table = RussianNounTable::Open(Path());
    ASSERT_TRUE(table->Load());
    EXPECT_EQ(table->EntryCount(), 10u); // the two spellings of счётчик are one entry
    const struct {
        const wchar_t* word;
        NounAnimacy singular;
        NounAnimacy plural;
    } rows[] = {
        {L"водитель", NounAnimacy::Person, NounAnimacy::Unknown},
        {L"ВОДИТЕЛЬ", NounAnimacy::Person, NounAnimacy::Unknown},
        {L"выключатель", NounAnimacy::Thing, NounAnimacy::Unknown},
        {L"вестник", NounAnimacy::Either, NounAnimacy::Unknown},
        // Two lines that fold to one key and differ: either.
        {L"счётчик", NounAnimacy::Either, NounAnimacy::Unknown},
        {L"сёстры", NounAnimacy::Unknown, NounAnimacy::Person},
        {L"стёкла", NounAnimacy::Thing, NounAnimacy::Thing},
        {L"слово", NounAnimacy::Unknown, NounAnimacy::Unknown},
        {L"дерево", NounAnimacy::Unknown, NounAnimacy::Unknown},
        {L"мусор", NounAnimacy::Unknown, NounAnimacy::Unknown},
    };
    for (const auto& row : rows) {
        const declension::NounReadings readings = table->Readings(row.word);
        EXPECT_EQ(readings.singular, row.singular) << row.word;
        EXPECT_EQ(readings.plural, row.plural) << row.word;
    }
}

TEST_F(SmallNounTable, GivesAPluralsFormsByItsNominativeOrItsGenitive)
{
    const auto table = RussianNounTable::Open(Path());
    const std::optional<declension::PluralForms> letters = table->PluralOf(L"письма");
    ASSERT_TRUE(letters); // the line ended in CR LF
    EXPECT_EQ(letters->nominative, L"письма");
    EXPECT_EQ(letters->genitive, L"писем");
    EXPECT_EQ(letters->dative, L"письмам");
    EXPECT_EQ(letters->instrumental, L"письмами");
    EXPECT_EQ(letters->prepositional, L"письмах");

    const std::optional<declension::PluralForms> sisters = table->PluralByGenitive(L"сестёр");
    ASSERT_TRUE(sisters);
    EXPECT_EQ(sisters->nominative, L"сестры");
    EXPECT_EQ(sisters->dative, L"сестрам");
    EXPECT_EQ(table->PluralByGenitive(L"ПИСЕМ")->nominative, L"письма");

    // Two plurals of one genitive tell no nominative; a line short of a form gives none.
    EXPECT_FALSE(table->PluralByGenitive(L"бор"));
    EXPECT_TRUE(table->PluralOf(L"боры"));
    EXPECT_FALSE(table->PluralOf(L"усы"));
    EXPECT_FALSE(table->PluralOf(L"выключатель"));
}

TEST_F(SmallNounTable, AMissingFileLeavesTheTableEmpty)
{
    const auto table = RussianNounTable::Open(Path() + L".none");
    EXPECT_FALSE(table->Load());
    EXPECT_EQ(table->EntryCount(), 0u);
    EXPECT_EQ(table->Readings(L"водитель").singular, NounAnimacy::Unknown);
    EXPECT_FALSE(table->PluralOf(L"письма"));
    EXPECT_FALSE(table->PluralByGenitive(L"писем"));
}

// The table laid out from its text, written to a file and mapped again, answers as it did.
TEST_F(SmallNounTable, ATableMappedFromItsWrittenImageAnswersAsTheText)
{
    const auto text = RussianNounTable::Open(Path());
    std::ifstream in(path, std::ios::binary);
    const std::filesystem::path imagePath = path.string() + ".bin";
    std::ofstream(imagePath, std::ios::binary) << declension::MakeRussianNounTableImage(
        std::string(std::istreambuf_iterator<char>(in), {}));
    const auto image = RussianNounTable::OpenImage(wxString::FromUTF8(imagePath.string()));
    ASSERT_TRUE(image->Load());
    EXPECT_EQ(image->EntryCount(), text->EntryCount());
    for (const wchar_t* word : {L"водитель", L"Вестник", L"счётчик", L"сёстры", L"стекла",
                                L"письма", L"писем", L"бор", L"боры", L"усы", L"мусор", L""}) {
        EXPECT_EQ(image->Readings(word).singular, text->Readings(word).singular) << word;
        EXPECT_EQ(image->Readings(word).plural, text->Readings(word).plural) << word;
        const auto forms = [](const std::optional<declension::PluralForms>& f) {
            return f ? f->nominative + L" " + f->genitive + L" " + f->dative + L" " +
                           f->instrumental + L" " + f->prepositional
                     : wxString();
        };
        EXPECT_EQ(forms(image->PluralOf(word)), forms(text->PluralOf(word))) << word;
        EXPECT_EQ(forms(image->PluralByGenitive(word)), forms(text->PluralByGenitive(word)))
            << word;
    }
    std::filesystem::remove(imagePath);
}

// The build's writer of the table, fed by a stand-in for lt-paradigm that lists a few nouns as
// an analyser would: homonyms, a plural of two forms, ё spelt both ways, a form missing.
TEST(NounTableWriter, WritesEachNominativeWithItsAnimacyAndAPluralsFormsWhereTheyAreOne)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("varek_noun_writer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path paradigm = folder / "paradigm.sh";
    std::ofstream(paradigm, std::ios::binary) << "#!/bin/sh\n"
                                                 "cat >/dev/null\n"
                                                 "cat <<'LINES'\n"
                                                 "водитель<n><m><aa><sg><nom>:водитель\n"
                                                 "вестник<n><m><aa><sg><nom>:вестник\n"
                                                 "вестник<n><m><nn><sg><nom>:вестник\n"
                                                 "письмо<n><nt><nn><pl><nom>:письма\n"
                                                 "письмо<n><nt><nn><pl><gen>:писем\n"
                                                 "письмо<n><nt><nn><pl><dat>:письмам\n"
                                                 "письмо<n><nt><nn><pl><ins>:письмами\n"
                                                 "письмо<n><nt><nn><pl><prp>:письмах\n"
                                                 "сестра<n><f><aa><pl><nom>:сестры\n"
                                                 "сестра<n><f><aa><pl><nom>:сёстры\n"
                                                 "сестра<n><f><aa><pl><gen>:сестер\n"
                                                 "сестра<n><f><aa><pl><gen>:сестёр\n"
                                                 "сестра<n><f><aa><pl><dat>:сестрам\n"
                                                 "сестра<n><f><aa><pl><ins>:сестрами\n"
                                                 "сестра<n><f><aa><pl><prp>:сестрах\n"
                                                 "сын<n><m><aa><pl><nom>:сыновья\n"
                                                 "сын<n><m><aa><pl><nom>:сыны\n"
                                                 "сын<n><m><aa><pl><gen>:сыновей\n"
                                                 "сын<n><m><aa><pl><gen>:сынов\n"
                                                 "сын<n><m><aa><pl><dat>:сыновьям\n"
                                                 "сын<n><m><aa><pl><ins>:сыновьями\n"
                                                 "сын<n><m><aa><pl><prp>:сыновьях\n"
                                                 "усы<n><m><nn><pl><nom>:усы\n"
                                                 "усы<n><m><nn><pl><gen>:усов\n"
                                                 "Минск<np><top><m><sg><nom>:Минск\n"
                                                 "LINES\n";
    std::filesystem::permissions(paradigm, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    const std::filesystem::path output = folder / "ru_RU.nouns";
    testing::LimitedProcess script({"/bin/sh",
                                    VAREK_SOURCE_DIR "/resources/lexicon/make_noun_table.sh",
                                    paradigm.string(), output.string(), "analyser.bin"},
                                   {}, RLIM_INFINITY, (folder / "errors.txt").string());
    ASSERT_TRUE(script.Wait().Succeeded()) << "the script " << script.Wait().Describe() << ":\n"
                                           << script.Errors();
    std::ifstream in(output, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "вестник\ts\tb\n"
                       "водитель\ts\ta\n"
                       "письма\tp\ti\tписем письмам письмами письмах\n"
                       "сестры\tp\ta\tсестер сестрам сестрами сестрах\n"
                       "сыновья\tp\ta\n"
                       "сыны\tp\ta\n"
                       "усы\tp\ti\n");
    std::filesystem::remove_all(folder);
}

// The table the build makes from the packaged analysers: the nouns a contract uses are in it.
TEST(ShippedNounTable, HoldsTheNounsOfBothNumbersWithTheirAnimacyAndPlurals)
{
    const auto table = ShippedNounTable();
    ASSERT_TRUE(table->Load()) << "the build made no table of nouns";
    EXPECT_GT(table->EntryCount(), 50000u);
    EXPECT_EQ(table->Readings(L"водитель").singular, NounAnimacy::Person);
    EXPECT_EQ(table->Readings(L"обвинитель").singular, NounAnimacy::Person);
    EXPECT_EQ(table->Readings(L"двигатель").singular, NounAnimacy::Thing);
    EXPECT_EQ(table->Readings(L"датчик").singular, NounAnimacy::Thing);
    EXPECT_EQ(table->Readings(L"арендаторы").plural, NounAnimacy::Person);
    const std::optional<declension::PluralForms> services = table->PluralOf(L"услуги");
    ASSERT_TRUE(services);
    EXPECT_EQ(services->genitive, L"услуг");
    EXPECT_EQ(services->instrumental, L"услугами");
    EXPECT_EQ(table->PluralByGenitive(L"дней")->nominative, L"дни");
}

} // namespace
} // namespace varek

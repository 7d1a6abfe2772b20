// Cases of long words ending in б, в, г, д, ж and з.
#include "tests/declension/long_consonant_test.h"

namespace varek::declension::testing {
namespace {

// Long words in б, в, г, д, ж, з.
constexpr LongWordCase kLongConsonantBToZCases[] = {
    {L"сугроб", 2, L"сугроба", 1, 0},
    {L"сугроб", 4, L"сугроб", 1, 0},
    {L"ястреб", 4, L"ястреба", 1, 1},
    {L"короб", 4, L"короб", 1, 0},    // the whole word
    {L"скороб", 4, L"скороба", 1, 1}, // a longer word in короб
    {L"захлёб", 4, L"захлёб", 1, kUntouched},
    {L"захлёб", 2, L"захлёба", 1, kUntouched, 1},
    {L"пролюб", 4, L"пролюба", 1, 0}, // animate paradigm, animacy 0 reported
    {L"иванов", 2, L"иванова", 1, 0},
    {L"иванов", 5, L"ивановым", 1, 0},
    {L"иванов", 4, L"иванов", 1, 0},
    {L"попов", 4, L"попова", 1, 1},
    {L"попов", 5, L"поповым", 1, 1},
    {L"ярослав", 4, L"ярослава", 1, 1},
    {L"рукав", 4, L"рукав", 1, 1}, // inanimate paradigm, animacy 1 reported
    {L"волхв", 4, L"волхва", 1, 0},
    {L"биолог", 4, L"биолога", 1, 1},
    {L"монолог", 4, L"монолог", 1, 0},
    {L"полог", 4, L"полог", 1, 0},
    {L"диалог", 4, L"диалог", 1, 0},
    {L"пищевод", 4, L"пищевод", 1, 0},
    {L"овощевод", 4, L"овощевода", 1, 1},
    {L"мореход", 4, L"морехода", 1, 1},
    {L"переход", 4, L"переход", 1, 0},
    {L"пешеход", 4, L"пешехода", 1, 1},
    {L"повод", 4, L"повод", 1, 0},
    {L"довод", 4, L"довод", 1, 0},
    {L"провод", 4, L"провод", 1, 0},
    {L"садовод", 4, L"садовода", 1, 1},
    {L"овод", 4, L"овода", 1, 1}, // four letters, as a plural classifier passes it
    {L"сброд", 4, L"сброд", 1, 0},
    {L"рсброд", 4, L"рсброд", 1, 0},
    {L"весброд", 4, L"весброда", 1, 1},
    {L"взвод", 4, L"взвод", 1, 0},
    {L"развзвод", 4, L"развзвода", 1, 1},
    {L"демид", 4, L"демида", 1, 1},
    {L"андемид", 4, L"андемид", 1, 0},
    {L"гараж", 2, L"гаража", 1, 0},
    {L"гараж", 4, L"гараж", 1, 0},
    {L"сторож", 4, L"сторожа", 1, 1},
    {L"дикообраз", 4, L"дикообраза", 1, 1},
    {L"образ", 4, L"образ", 1, 0},
    {L"клуб", 0, L"клуб", 1, 0},
    // Final pairs without a group, and a capital among the letters read.
    {L"грожб", 2, L"грожб", kNoGender, kUntouched},
    {L"правд", 2, L"правд", kNoGender, kUntouched},
    {L"кашз", 2, L"кашз", kNoGender, kUntouched},
    {L"сугРоб", 2, L"сугРоб", kNoGender, kUntouched},
};

TEST(LongConsonantBToZ, Cases)
{
    CheckLongWordCases(kLongConsonantBToZCases);
}

} // namespace
} // namespace varek::declension::testing

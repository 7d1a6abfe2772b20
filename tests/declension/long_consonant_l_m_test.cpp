// Cases of long words ending in л and м.
#include "tests/declension/long_consonant_test.h"

namespace varek::declension::testing {
namespace {

// Long words in л and м.
constexpr LongWordCase kLongConsonantLMCases[] = {
    {L"генерал", 4, L"генерала", 1, 1},
    {L"минерал", 4, L"минерал", 1, 0},
    {L"мнерал", 4, L"мнерал", 1, 0},
    {L"нерал", 4, L"нерала", 1, 1},
    {L"шакал", 4, L"шакала", 1, 1},
    {L"канал", 4, L"канал", 1, 0},
    {L"котел", 2, L"котла", 1, 0},
    {L"котел", 4, L"котел", 1, 0},
    {L"котёл", 1, L"котел", 1, 0},
    {L"котёл", 2, L"котла", 1, 0},
    {L"дятел", 4, L"дятла", 1, 1},
    {L"щегол", 2, L"щегла", 1, 1},
    {L"щегол", 4, L"щегол", 1, 1},
    {L"посол", 4, L"посла", 1, 1},
    {L"хохол", 2, L"хохла", 1, 0},
    {L"хохол", 4, L"хохол", 1, 0},
    {L"буйвол", 4, L"буйвола", 1, 1},
    {L"дьявол", 4, L"дьявола", 1, 1},
    {L"символ", 2, L"символа", 1, 0}, // вол: the plain masculine paradigm
    {L"символ", 4, L"символ", 1, 0},
    {L"мазёл", 2, L"мазёл", 1, kUntouched},
    {L"мазёл", 4, L"мазёл", 1, kUntouched, 1},
    {L"козёл", 4, L"козла", 1, 1},
    {L"новосёл", 4, L"новосёла", 1, 1},
    // Only the last five letters are read: the capital К is not among them.
    {L"Кирилл", 4, L"Кирилла", 1, 1},
    {L"кирилл", 4, L"кирилла", 1, 1},
    {L"кИрилл", 4, L"кИрилл", 1, 0},
    {L"подъем", 2, L"подъема", 1, kUntouched},
    {L"подъём", 2, L"подъёма", 1, kUntouched},
    {L"поднаем", 2, L"поднайма", 1, kUntouched},
    {L"поднаём", 2, L"поднайма", 1, kUntouched},
    {L"поднайм", 2, L"поднайма", 1, kUntouched},
    {L"поднаём", 1, L"поднаем", 1, kUntouched},
    {L"поднайм", 1, L"поднаем", 1, kUntouched},
    {L"узнаем", 2, L"узнаема", 1, kUntouched},
    {L"вадим", 4, L"вадима", 1, 1},
    {L"отчим", 4, L"отчима", 1, 1},
    {L"режим", 4, L"режим", 1, 0},
    {L"агроном", 4, L"агронома", 1, 1},
    {L"гастроном", 4, L"гастронома", 1, 1},
    {L"эконом", 4, L"эконом", 1, 0},
    {L"стол", 0, L"стол", 1, 0},
    {L"грабл", 2, L"грабл", kNoGender, kUntouched},
    {L"гимнм", 2, L"гимнм", kNoGender, kUntouched},
    {L"кошм", 2, L"кошм", kNoGender, kUntouched},
};

TEST(LongConsonantLM, Cases)
{
    CheckLongWordCases(kLongConsonantLMCases);
}

} // namespace
} // namespace varek::declension::testing

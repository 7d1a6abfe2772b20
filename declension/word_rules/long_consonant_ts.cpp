// The ending tables of words of five letters or more in ц.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in ц, nearly all in ец: whether the е drops (отец, отца), whether the stem then takes ь
// or й (палец, пальца; боец, бойца), whether the instrumental ends in ом or ем (купцом,
// владельцем), and whether the word is animate.
constexpr EndingRule kLongTseRows[] = {
    // [дзлмнрс]ец, [ао]тец, [аеиор]жец
    {L"дец зец лец мец нец рец сец авец атец отец рпец лопец ьянец ккец ажец ежец ижец ожец "
     L"ржец любец ашец асец исец",
     DeclSgMascAnim_ets_tsa_Itsem, kMasculine, kAnimate},
    // Stressed on the stem: месяцем, кварцем, шприцем, абзацем.
    {L"есяц альц ельц ильц варц герц приц бзац рзац", DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
    {L"грец брец", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // [дкт]рец, [жзрс]нец, [гдрш]лец, [жл]жец, [рт]вец
    {L"ринц", DeclSgMascAnim_0_a_Iem, kMasculine, kAnimate}, // принцем
    {L"рабрец дрец крец трец жнец знец рнец снец глец длец рлец шлец жжец лжец рдец рвец "
     L"твец остец ьстец",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"игрец", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    // [уы]рец
    {L"ларец урец ырец ипец ыпец солонец свинец варенец леденец разец бец лебец",
     DeclSgMasc_ets_tsa_Itsom, kMasculine, kInanimate},
    {L"торец дворец чепец конец венец резец сосец", DeclSgMasc_ets_tsa_Itsom, kMasculine,
     kInanimate, kWholeWord},
    {L"пец унец ебец ыбец губец раотец стец есец", DeclSgMascAnim_ets_tsa_Itsom, kMasculine,
     kAnimate},
    {L"творец борец самец косец писец", DeclSgMascAnim_ets_tsa_Itsom, kMasculine, kAnimate,
     kWholeWord},
    // [еи]тец
    {L"перец рганец ованец янец рвонец остинец детинец эсминец мизинец аусенец саженец озец "
     L"етец итец естец сосец косец",
     DeclSgMasc_ets_tsa_Itsem, kMasculine, kInanimate},
    {L"осец шанец танец ранец фланец сланец", DeclSgMasc_ets_tsa_Itsem, kMasculine, kInanimate,
     kWholeWord},
    // [бвгджзклнпрст]иец, [гдзмнпртх]еец, [вглмнтх]аец
    {L"боец гоец биец виец гиец диец жиец зиец киец лиец ниец пиец риец сиец тиец геец деец "
     L"зеец меец неец пеец реец теец хеец ваец гаец лаец маец наец таец хаец",
     DeclSgMascAnim_ets_ytsa_Iytsem, kMasculine, kAnimate},
    // The inanimate pattern, yet reported animate.
    {L"гонец звонец", DeclSgMasc_ets_tsa_Itsom, kMasculine, kAnimate, kWholeWord},
    // [оуэя]лец
    {L"алец олец улец элец ялец", DeclSgMascAnim_ets_jtsa_Ijtsem, kMasculine, kAnimate},
    // The animate pattern, yet reported inanimate.
    {L"удалец", DeclSgMascAnim_ets_jtsa_Ijtsom, kMasculine, kInanimate},
    {L"палец", DeclSgMasc_ets_jtsa_Ijtsem, kMasculine, kInanimate, kWholeWord},
    {L"малец", DeclSgMascAnim_ets_jtsa_Ijtsom, kMasculine, kAnimate, kWholeWord},
    // The second outcomes of the guarded rows below.
    {L"елец илец", DeclSgMascAnim_ets_jtsa_Ijtsem, kMasculine, kAnimate}, // владелец
    {L"носец", DeclSgMasc_ets_tsa_Itsem, kMasculine, kInanimate},         // миноносец
    {L"евец ивец овец", DeclSgMascAnim_ets_tsa_Itsem, kMasculine, kAnimate},
    {L"давец", DeclSgMascAnim_ets_tsa_Itsem, kMasculine, kAnimate}, // перепродавец
};

bool ContainsStrel(const WordContext& w)
{
    return w.Contains(L"стрел");
}

const GuardedRule kLongTseGuarded[] = {
    // [еи]лец: жилец, стрелец, самострелец.
    {L"елец", [](const WordContext& w) { return w.Length() < 6 || ContainsStrel(w); },
     DeclSgMascAnim_ets_jtsa_Ijtsom, kMasculine, kAnimate},
    {L"илец", [](const WordContext& w) { return w.Length() < 6 || ContainsStrel(w); },
     DeclSgMascAnim_ets_jtsa_Ijtsom, kMasculine, kAnimate},
    // оруженосец, знаменосец, книгоносец; рогоносец, богоносец.
    {L"носец",
     [](const WordContext& w) {
         return FirstLetterIn(w, L"озкп") || w.Contains(L"рогонос") || w.Contains(L"богонос");
     },
     DeclSgMascAnim_ets_tsa_Itsem, kMasculine, kAnimate},
    // [еио]вец: певец, пловец.
    {L"евец", [](const WordContext& w) { return w.Length() < 7; }, DeclSgMascAnim_ets_tsa_Itsom,
     kMasculine, kAnimate},
    {L"ивец", [](const WordContext& w) { return w.Length() < 7; }, DeclSgMascAnim_ets_tsa_Itsom,
     kMasculine, kAnimate},
    {L"овец", [](const WordContext& w) { return w.Length() < 7; }, DeclSgMascAnim_ets_tsa_Itsom,
     kMasculine, kAnimate},
    // продавец.
    {L"давец", [](const WordContext& w) { return w.Length() < 9; }, DeclSgMascAnim_ets_tsa_Itsom,
     kMasculine, kAnimate},
    // Whole words of seven letters: скворец; холодец, молодец, колодец.
    {L"кворец", [](const WordContext& w) { return w.Length() == 7; }, DeclSgMascAnim_ets_tsa_Itsom,
     kMasculine, kAnimate, kWholeWordRank},
    {L"лодец", [](const WordContext& w) { return w.Length() == 7 && !FirstLetterIn(w, L"км"); },
     DeclSgMasc_ets_tsa_Itsom, kMasculine, kInanimate, kWholeWordRank},
    {L"лодец", [](const WordContext& w) { return w.Length() == 7 && FirstLetterIs(w, L'м'); },
     DeclSgMascAnim_ets_tsa_Itsom, kMasculine, kAnimate, kWholeWordRank},
    {L"лодец", [](const WordContext& w) { return w.Length() == 7 && FirstLetterIs(w, L'к'); },
     DeclSgMasc_ets_tsa_Itsem, kMasculine, kInanimate, kWholeWordRank},
    // ^[кнс]осец
    {L"осец", [](const WordContext& w) { return LetterFromEndNotIn(w, 5, L"кнс"); },
     DeclSgMasc_ets_tsa_Itsem, kMasculine, kInanimate, 5},
    // Patterns that are left alone: the word unchanged, nothing reported.
    {L"рец", [](const WordContext& w) { return LetterFromEndNotIn(w, 4, L"абгдеикотуы"); },
     Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 4},
    {L"пец", [](const WordContext& w) { return LetterFromEndNotIn(w, 4, L"еиоруы"); },
     Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 4},
    {L"нец", [](const WordContext& w) { return LetterFromEndNotIn(w, 4, L"аежзиорсуыя"); },
     Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 4},
    {L"мец", [](const WordContext& w) { return LetterFromEndNotIn(w, 4, L"аеиоуья"); },
     Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 4},
    {L"лец", [](const WordContext& w) { return LetterFromEndNotIn(w, 4, L"агдеиорушэя"); },
     Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 4},
    {L"зец", [](const WordContext& w) { return LetterFromEndNotIn(w, 4, L"аеиоэ"); },
     Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 4},
    {L"дец", [](const WordContext& w) { return LetterFromEndNotIn(w, 4, L"аеиноря"); },
     Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 4},
    {L"бец", [](const WordContext& w) { return LetterFromEndNotIn(w, 4, L"елуыю"); },
     Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 4},
    {L"сец", [](const WordContext& w) { return LetterFromEndNotIn(w, 4, L"аеио"); }, Paradigm::None,
     kGenderNotWritten, kAnimacyNotWritten, 4},
};

} // namespace

const ConsonantRules& LongRulesTse()
{
    static const ConsonantRules rules(kLongTseRows, kLongTseGuarded);
    return rules;
}

wxString ClassifyLongTse(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                         Animacy& animacy)
{
    return LongRulesTse().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension

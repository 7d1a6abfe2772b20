// The ending tables of words of five letters or more in п and с.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in п.
constexpr EndingRule kLongPeRows[] = {
    // ...ап
    {L"икап", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"улап трап", DeclSgMasc_0_a_Iom, kMasculine, kAnimate},
    {L"отрап стап ацап", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...еп
    {L"вдеп клеп ереп креп ртеп ацеп ицеп тцеп ищеп сщеп тщеп", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"шлеп шнеп", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ип
    {L"олип хлип крип атип дтип етип отип нцип", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...йп
    {L"тайп", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...лп
    {L"толп", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...мп
    {L"тамп", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...оп
    {L"фиоп лекоп докоп ископ клоп олоп опоп троп", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"дкоп екоп окоп скоп алоп хлоп ироп кроп итоп отоп стоп", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    // ...пп
    {L"рапп рипп", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...уп
    {L"акуп дкуп екуп икуп ткуп ыкуп тлуп улуп труп уруп ступ тчуп", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"ощуп", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ып
    {L"асып есып исып осып ссып", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ьп
    {L"альп", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...яп
    {L"отяп", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

// Words in с. Two endings begin with a hyphen: пол-час.
constexpr EndingRule kLongEsRows[] = {
    // ...ас
    {L"абас мбас рбас нгас угас адас реас нзас риас шиас вкас ркас алас глас "
     L"тлас имас омас смас хмас анас инас апас ипас йпас мпас рпас ыпас врас "
     L"грас крас мрас трас фрас атас стас утас ифас нфас -час очас тчас учас",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"егас акас евкас екас еркас елас опас арас орас пуас", DeclSgMascAnim_0_a_Iom, kMasculine,
     kAnimate},
    // ...бс
    {L"лебс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...гс
    {L"ингс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ес
    {L"абес обес -вес авес бвес ввес евес звес ивес овес твес ывес ргес одес "
     L"риес алес елес улес амес дмес омес рмес ьмес знес дрес ерес атес етес "
     L"итес отес ачес ечес счес юшес",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"лбес кобес невес ковес ловес ркес кулес нетес нотес", DeclSgMascAnim_0_a_Iom, kMasculine,
     kAnimate},
    // ...ис
    {L"ибис рбис авис овис рвис едис азис изис озис алис елис жлис илис ллис "
     L"олис улис емис омис рмис енис ннис онис рнис ипис спис япис арис брис "
     L"ирис орис прис асис ксис псис рсис ктис птис ттис ефис ахис",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"иибис чибис ирбис чрбис денис борис етис", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"стрис иссис", Paradigm::None, kFeminine, kAnimate},
    // ...йс
    {L"лвйс рвйс ьвйс гнйс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...кс
    {L"лакс макс накс ракс декс лекс пекс рекс текс цекс дикс ликс микс никс "
     L"рикс фикс бокс вокс докс кокс локс люкс",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"сакс еликс инкс одокс", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...лс
    {L"галс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...мс
    {L"римс люмс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...нс
    {L"ванс данс еанс жанс канс ланс манс нанс ранс санс танс юанс генс ленс "
     L"сенс минс нонс аянс ьянс",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"фонс кунс", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ос
    {L"рбос ликос имос ченос бинос онос атрос восос косос", DeclSgMascAnim_0_a_Iom, kMasculine,
     kAnimate},
    {L"огос ндос ьдос акос бкос дкос екос икос окос ркос скос ткос ыкос елос "
     L"илос ллос олос емос рмос смос анос днос енос знос инос тнос ынос янос "
     L"брос ерос ирос орос прос трос асос дсос есос исос осос тсос нтос отос "
     L"ртос стос штос афос ифос офос",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"истос", Paradigm::None, kMasculine, kAnimacyNotWritten},
    // ...пс
    {L"лапс напс непс тепс цепс гипс липс мопс нопс ропс топс", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    // ...рс
    {L"берс верс лерс нерс перс ферс форс курс сурс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...сс
    {L"басс ласс ресс цесс мисс цисс росс русс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"оросс прусс", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ус
    {L"раус нгус индус риус зулус симус орус лтус", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"иисус", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    {L"ебус ибус йбус обус убус авус агус егус игус ргус адус идус ндус одус "
     L"леус реус азус езус озус диус ниус пиус вкус дкус екус икус окус скус "
     L"ткус укус ыкус илус ллус олус улус имус кмус омус рмус смус умус анус "
     L"инус ннус онус унус ноус ооус ипус нпус рпус юпус арус брус ерус ирус "
     L"сорус трус урус ярус исус ксус псус атус итус ктус нтус",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"иисус", Paradigm::None, kMasculine, kAnimacyNotWritten},
    // ...ыс
    {L"умыс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ьс
    {L"альс ельс ульс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...юс
    {L"олюс шлюс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...яс
    {L"пляс тряс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ёс
    {L"етёс отёс ачёс ечёс счёс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"нетёс нотёс", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

const GuardedRule kLongEsGuarded[] = {
    {L"истос", [](const WordContext& w) { return w.Is(L"христос"); }, DeclNounChrist, kMasculine,
     kAnimate, kWholeWordRank},
    {L"донос", [](const WordContext& w) { return w.Length() <= 6; }, DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"понос", [](const WordContext& w) { return w.Length() <= 6; }, DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"ронос", [](const WordContext& w) { return w.Length() <= 6; }, DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"интус", [](const WordContext& w) { return FirstLetterIs(w, L'с'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"отряс", [](const WordContext& w) { return FirstLetterIs(w, L'л'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
};

} // namespace

const ConsonantRules& LongRulesPe()
{
    static const ConsonantRules rules(kLongPeRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongPe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesPe().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesEs()
{
    static const ConsonantRules rules(kLongEsRows, kLongEsGuarded);
    return rules;
}

wxString ClassifyLongEs(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesEs().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension

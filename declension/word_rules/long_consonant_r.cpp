// The ending tables of words of five letters or more in р.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in р.
constexpr EndingRule kLongErRows[] = {
    // ...ар
    {L"ибар мбар авар ревар звар мовар товар твар ьвар агар егар адар идар "
     L"одар удар ожар азар екар окар ллар шмар инар онар упар орар ьсар атар "
     L"ктар ртар вуар дуар луар суар туар ахар ьюар",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"евар ивар овар рвар чегар ьдар назар хазар акар лкар емар омар ьмар "
     L"линар нинар рнар унар ссар рсар усар итар гуар захар рхар йцар вчар "
     L"нчар очар ычар",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...бр
    {L"тебр либр лябр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"зюбр", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
    // ...вр
    {L"завр лавр тавр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"девр невр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...гр
    {L"енгр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...др
    {L"кадр андр индр аэдр иэдр оэдр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"сандр мудр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ир
    {L"мбир авир евир увир агир нгир бдир ддир едир ндир ажир ижир нжир ожир "
     L"езир изир узир елир олир емир имир омир енир онир рнир апир ксир нсир "
     L"итир ктир нтир отир ртир стир ефир офир пфир рфир кшир ншир пшир",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"адир андир рдир сажир акир нкир скир шкир ювелир димир зимир умир "
     L"нонир воир мпир асир ссир атир етир ертир ошир",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...йр
    {L"вайр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...кр
    {L"иакр накр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ор
    {L"бор вор гор задор здор идор теор ажор зор иор йор кор лор мор нор пор "
     L"рор сор атор втор итор ктор нтор птор стор утор ятор фор хор цор",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"хобор адор едор видор ндор ёдор визор ензор юниор айор бкор енкор "
     L"ецкор лькор помор тенор донор курор грессор фессор новатор ерватор "
     L"лигатор рргатор видатор ендатор визатор онализатор утилизатор "
     L"ганизатор ханизатор сенизатор лонизатор ернизатор таризатор уляризатор "
     L"ематизатор виатор гиатор ладиатор ниатор приатор циатор ликатор "
     L"зификатор ьсификатор стификатор вокатор ламатор ниматор еформатор "
     L"нформатор менатор сенатор динатор ернатор сипатор урпатор авратор "
     L"дератор ператор тератор нспиратор иоратор коратор торатор стратор "
     L"куратор ассатор уататор гитатор антатор ентатор устатор умфатор автор "
     L"битор дитор зитор ритор титор йтор дактор пектор ректор виктор диктор "
     L"доктор ндуктор руктор ментор льптор пастор вестор екутор кифор анцор "
     L"ьор",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"оратор", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    {L"лектор", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    {L"багор бугор вихор", DeclSgMasc_or_ra, kMasculine, kInanimate},
    {L"векор вёкор", DeclSgMascAnim_or_ra, kMasculine, kAnimate},
    // ...тр
    {L"еатр метр петр литр питр титр ектр ентр мотр астр естр гистр ястр мутр "
     L"льтр",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"иатр сетр битр истр нстр сётр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ур
    {L"раур абур мбур обур ажур онур шнур ппур рпур всур итур нтур отур ещур "
     L"ищур",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"агур вгур йгур одур азур екур окур скур укур емур имур атур ртур ащур",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ыр
    {L"атыр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...эр
    {L"муэр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...юр
    {L"рдюр икюр елюр рмюр ипюр итюр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...яр
    {L"аляр лляр пляр тляр уляр тояр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"маляр гляр иляр оляр сляр куляр вояр дьяр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ер
    {L"раер рбер авер овер увер ргер адер лидер айдер одер ардер ажер джер "
     L"ижер яжер тазер ризер тизер позер лиер айер акер мекер никер пикер "
     L"юнкер докер рокер оскер валер ублер глер олер шулер флер цлер лемер "
     L"цемер цимер рмер умер хмер юмер енер инер йнер ионер ронер ртнер унер "
     L"ьнер сапер тапер кипер йпер опер юрер оксер юсер кетер летер итер "
     L"актер лтер нтер отер ортер гстер йстер еттер фтер хтер афер офер ахер "
     L"ехер ицер йцер нчер тчер учер дшер ишер ушер ящер льер мьер ньер рьер "
     L"тьер ьюер",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"ббер евер ивер квер рвер свер твер ьвер ггер нгер югер ягер едер идер "
     L"йдер ндер рдер ьдер нажер нжер ужер азер езер изер йзер озер узер ейер "
     L"екер икер нкер окер ркер скер алер блер илер йлер клер ллер колер плер "
     L"улер амер бмер емер змер имер ммер омер анер ейнер онер рнер тнер апер "
     L"епер ипер мпер ппер исер йсер ксер нсер ссер атер етер литер питер "
     L"ктер птер ртер стер ттер утер ьтер ютер ефер ифер йфер пфер уфер ьфер "
     L"охер нцер рцер уцер ечер ичер ешер ошер ршер арьер",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"обер", DeclSgMascAnim_er_ra, kMasculine, kAnimate},
    {L"ковер шатер ветер", DeclSgMasc_er_ra, kMasculine, kInanimate},
    {L"костер", DeclSgMasc_er_ra, kMasculine, kInanimate, kWholeWord},
    {L"матер", Paradigm::None, kMasculine, kInanimate},
    // ...ёр
    {L"обёр", DeclSgMascAnim_er_ra, kMasculine, kAnimate},
    {L"авёр адёр одёр ажёр ижёр яжёр азёр изёр никёр скёр ублёр глёр олёр "
     L"флёр имёр инёр йнёр онёр рнёр тнёр унёр сапёр тапёр опёр ксёр ссёр "
     L"кетёр летёр бретёр итёр ктёр нтёр отёр птёр ортёр фтёр хтёр офёр ишёр "
     L"ушёр",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"овёр икёр блёр илёр клёр улёр апёр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"озёр", DeclSgMascAnim_0_a_Iom, kGenderNotWritten, kAnimate},
    {L"шатёр", DeclSgMasc_er_ra, kMasculine, kInanimate},
    {L"костёр", DeclSgMasc_er_ra, kMasculine, kInanimate, kWholeWord},
    {L"етёр", Paradigm::None, kMasculine, kAnimacyNotWritten},
};

const GuardedRule kLongErGuarded[] = {
    {L"визор", [](const WordContext& w) { return w.Contains(L"телев"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"тектор", [](const WordContext& w) { return w.Contains(L"архи"); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"овер", [](const WordContext& w) { return FirstLetterIs(w, L'п'); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"айзер", [](const WordContext& w) { return FirstLetterIs(w, L'к'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"ример", [](const WordContext& w) { return FirstLetterIs(w, L'г'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"айнер", [](const WordContext& w) { return FirstLetterIs(w, L'л'); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"ернер", [](const WordContext& w) { return FirstLetterIs(w, L'г'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"ретер", [](const WordContext& w) { return FirstLetterIs(w, L'б'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"оньер", [](const WordContext& w) { return FirstLetterIs(w, L'ш'); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"ионер", [](const WordContext& w) { return w.Contains(L"кондиц"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"ссер", [](const WordContext& w) { return w.Contains(L"режисс"); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"лотер", [](const WordContext& w) { return w.Contains(L"электро"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"ортер", [](const WordContext& w) { return w.Contains(L"трансп"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"ерьер", [](const WordContext& w) { return w.Contains(L"интер"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"лнтёр", [](const WordContext& w) { return w.Contains(L"электро"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kAnimate},
    {L"лотёр", [](const WordContext& w) { return w.Contains(L"электро"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kAnimate},
    {L"ортёр", [](const WordContext& w) { return w.Contains(L"трансп"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"астер", [](const WordContext& w) { return w.Length() == 6; }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"истер", [](const WordContext& w) { return w.Length() == 6; }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"аптер", [](const WordContext& w) { return w.Length() == 6; }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"витер", [](const WordContext& w) { return w.Length() == 6; }, DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"ольер", [](const WordContext& w) { return w.Length() == 6; }, DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"йстер", [](const WordContext& w) { return w.Length() < 9; }, DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
};

} // namespace

const ConsonantRules& LongRulesEr()
{
    static const ConsonantRules rules(kLongErRows, kLongErGuarded);
    return rules;
}

wxString ClassifyLongEr(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesEr().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension

#include "declension/short_words.h"

#include <iterator>
#include <vector>

namespace varek::declension {

namespace {

using enum Paradigm;

// Words of two, three and four letters are recognised whole: each list is closed
// and leaves every other word of its length alone. Since the length is fixed, an entry as long as
// the word names one whole word; Len4Ie also has two three-letter endings. The gender and
// animacy of a row belong to the row and need not match the paradigm's type.

// clang-format off
constexpr EndingRule kLen2Rules[] = {
    {L"ад ар ах ил ох ум ус юг юз яд яр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ас еж ёж уж як ян", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"он", DeclPronHe, kMasculine, kInanimate},
    {L"ты", DeclPronYouSg, kMasculine, kAnimate},
    {L"та", DeclSgFem_a_oy, kFeminine, kInanimate},
    {L"то", DeclSgAdjNeut_o_ogo_Iem, kNeuter, kInanimate},
    {L"те", DeclPlAdj_0_kh, kPlural, kInanimate},
    {L"щи", DeclPl_i_ey, kPlural, kInanimate},
    {L"мы", DeclPronWe, kPlural, kAnimate},
    {L"вы", DeclPronYouPl, kPlural, kAnimate},
};

constexpr EndingRule kLen3ARules[] = {
    {L"юра яна", DeclSgFem_a_y_Ioy, kMasculine, kAnimate},
    {L"еда ива ода уфа хна эра юла яма", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"ада аза аса ева ира яга", DeclSgFem_a_y_Ioy, kFeminine, kAnimate},
    {L"она", DeclPronShe, kFeminine, kInanimate},
    {L"уха", DeclSgFem_a_i_Ioy, kFeminine, kInanimate},
    {L"эта", DeclSgFem_a_oy, kFeminine, kInanimate},
    {L"оба", DeclNumBoth, kPlural, kInanimate},
    {L"два", DeclNumTwo, kPlural, kInanimate},
    {L"юга", DeclPl_a_ov, kPlural, kInanimate},
};

constexpr EndingRule kLen3IRules[] = {
    {L"бои буи кии паи хуи чаи", DeclPlSoft_i_ev, kPlural, kInanimate},
    {L"дни ели оси пни яви", DeclPlSoft_i_ey_Iyami, kPlural, kInanimate},
    {L"ежи ужи", DeclPlAnim_i_ey, kPlural, kAnimate},
    {L"вши", DeclPlAnim_i_ey, kPlural, kInanimate},
    {L"геи гои", DeclPlSoftAnim_i_ev, kPlural, kAnimate},
    {L"реи шеи", DeclPlSoft_i_y, kPlural, kInanimate},
    {L"очи уши", DeclPl_i_ey, kPlural, kInanimate},
    {L"яки", DeclPlAnim_i_ov, kPlural, kAnimate},
    {L"феи", DeclPlSoftAnim_i_y, kPlural, kAnimate},
    {L"уми", DeclPl_y_ov, kPlural, kInanimate},
    {L"три", DeclNumThree, kPlural, kInanimate},
    {L"они", DeclPronThey, kPlural, kInanimate},
    {L"мои эти", DeclPlAdj_0_kh, kPlural, kAnimacyNotWritten},
};

constexpr EndingRule kLen3YeruRules[] = {
    {L"азы ары лбы рвы рты сны умы усы швы яды яры", DeclPl_y_ov, kPlural, kInanimate},
    {L"оды узы эры", DeclPl_y_0, kPlural, kInanimate},
    {L"асы псы", DeclPlAnim_y_ov, kPlural, kAnimate},
    {L"осы", DeclPlAnim_y_0, kPlural, kAnimate},
};

constexpr EndingRule kLen3OtherRules[] = {
    {L"акр акт аул аут баз бак бал бар бас бег бич", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"боб бок бор бук бур быт вал век вес вид воз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"вуз вяз газ гам ген год гол гуд гул дар док", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"дом дон дот дуб дух душ дым жар жим жир зад", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"зал зев зоб зов зуб зуд икс ион иск йод кал", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"код кол ком кон куб куш лад лаз лак лес лик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"лов лом лот луг лук луч люк мак мат мах мед", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"мел мех меч мёд миг мир миф мол мор мох мыс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"мяч низ нос нюх опт паз пар пас пат пах пик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"пир пол пуд пул пуп пух пыл раз рев рёв рис", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"риф рог род рок ром рык ряд сад сан сев сок", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"сор суд сук суп сыр таз тип тир тиф ток тол", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"том тон туз тук тур тыл тын тюк уют фен фол", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"фон фут хер ход хор цех чад чан час чек чин", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"чих чуб шаг шар шик шип шиш шок шум щит щуп", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ямб ярд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"бес бог бык вол вор гад гид дед дог ерш жид", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"жук зав зам йог кит кок кот кум лещ лис лор", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"лох маг мул мэр пан поп пэр раб рак сом сын", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"сэр хам хан хек хях чех чиж шах шеф шут", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"ёрш", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kYoToYeBeforeParadigm},
    {L"сыч", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
    {L"бой буй вой кий лай май пай рай рой хуй чай", DeclSgMasc_y_ya_Pe, kMasculine, kInanimate},
    {L"нож пыж", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"паж", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"муж", DeclSgMascAnim_0_a_Iem, kMasculine, kAnimate},
    {L"гей гой", DeclSgMascAnim_jy_ya, kMasculine, kAnimate},
    {L"ваш наш", DeclSgAdjMasc_0_ego, kMasculine, kInanimate},
    {L"лед лёд", DeclSgMasc_ed_jda, kMasculine, kInanimate},
    {L"лен лён", DeclSgMasc_en_jna, kMasculine, kInanimate},
    {L"пес пёс", DeclSgMasc_es_sa, kMasculine, kAnimate},
    {L"ров шов", DeclSgMasc_ov_va, kMasculine, kInanimate},
    {L"лоб", DeclSgMasc_ob_ba, kMasculine, kInanimate},
    {L"сон", DeclSgMasc_on_na, kMasculine, kInanimate},
    {L"рот", DeclSgMasc_ot_ta, kMasculine, kInanimate},
    {L"лев", DeclSgMascAnim_ev_jva, kMasculine, kAnimate},
    {L"кто", DeclPronWho, kMasculine, kAnimate},
    {L"сам", DeclSgAdjMasc_0_ogo, kMasculine, kAnimate},
    {L"тот", DeclSgAdjMasc_ot_ogo, kMasculine, kInanimate},
    {L"мой", DeclPronMy, kMasculine, kInanimate, kAnimacyAfterParadigm},
    {L"сей", DeclSgAdjMasc_ey_ego, kMasculine, kInanimate, kAnimacyAfterParadigm},
    {L"аня зоя оля рая фея эля юля", DeclSgFem_ya_i_De, kFeminine, kAnimate},
    {L"рея соя тля шея", DeclSgFem_ya_i_De, kFeminine, kInanimate},
    {L"ель ось явь", DeclSgFemSoft_j_i_Ijyu, kFeminine, kInanimate},
    {L"вся моя", DeclSgFem_ya_ey, kFeminine, kInanimate},
    {L"дно зло иго око ухо эхо", DeclSgNeut_o_a_Iom, kNeuter, kInanimate},
    {L"мое моё", DeclSgAdjNeut_e_ego, kNeuter, kInanimate},
    {L"оно", DeclPronHe, kNeuter, kInanimate},
    {L"что", DeclPronWhat, kNeuter, kInanimate},
    {L"сие", DeclSgAdjNeut_ie_ego, kNeuter, kInanimate},
    {L"это", DeclSgAdjNeut_o_ogo_Iim, kNeuter, kInanimate},
    {L"имя", DeclSgNeut_ya_eni, kNeuter, kInanimate},
    {L"сто", DeclNumHundredNinety, kPlural, kInanimate},
    {L"две", DeclNumTwo, kPlural, kInanimate},
    {L"все", DeclPlAdj_0_kh, kPlural, kAnimacyNotWritten},
};

constexpr EndingRule kLen4OtherRules[] = {
    {L"блеф вдох верх грех гриф грош жмых ключ ковш", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"корж крах обух орех плац плащ плющ прах пращ", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"прыщ рейх свищ сейф слух смех стих торф хрящ", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"шарф шкаф штоф штуф этаж", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"рвач", DeclSgMasc_0_a_Iom, kMasculine, kAnimate},
    {L"врач граф грач жнец жрец клещ лжец морж олух", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"псих сикх скиф ткач усач чтец шейх эльф", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"крыж", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
    {L"борщ вояж герц клич марш матч овощ плач пляж", DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
    {L"пунш путч стаж фарш шарж шпиц", DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
    {L"неуч паяц фриц", DeclSgMascAnim_0_a_Iem, kMasculine, kAnimate},
    {L"отец юнец", DeclSgMascAnim_ets_tsa_Itsom, kMasculine, kAnimate},
    {L"боец", DeclSgMascAnim_ets_ytsa_Iytsom, kMasculine, kAnimate},
    {L"заяц", DeclSgMascAnim_yats_ytsa, kMasculine, kAnimate},
    {L"елец", DeclSgMasc_ets_jtsa_Ijtsom, kMasculine, kInanimate},
    {L"своё твоё", DeclSgAdjNeut_e_ego, kNeuter, kInanimate},
};

constexpr EndingRule kLen4ARules[] = {
    {L"вова гена дима жора иуда папа рома сема сёма тёма", DeclSgFem_a_y_Ioy, kMasculine, kAnimate},
    {L"фома", DeclSgFem_a_y_Ioy, kMasculine, kAnimate},
    {L"леша лёша миша паша саша", DeclSgFem_a_i_Iey, kMasculine, kAnimate},
    {L"юнга", DeclSgFem_a_i_Ioy, kMasculine, kAnimate},
    {L"айва арба арфа аура база беда бита ваза вата", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"вена вера виза вода гора губа дата доза дуда", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"дума дура дыба дыра дюна езда жара жила жопа", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"зала зима зола зона игла игра иена изба икра", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"йота кара кипа кира кода кома кора коса лава", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"лада лапа липа лира лоза луна лупа мгла мена", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"мера мзда мина мода мура мята нива нора нота", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"орда оспа охра пава пара пена пила поза пора", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"пята рада рама рана раса репа риза рита роба", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"роза роса рота руда руна ряса сера сила сода", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"софа сума тара тема тина туба тула тьма узда", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"уйма урна фаза фара фата фура хата хула цена", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"чета чита чума шина шуба щепа юрта язва яхта", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"яшма", DeclSgFem_a_y_Ioy, kFeminine, kInanimate},
    {L"алла анна баба дама дева дива дина жаба жена зина", DeclSgFem_a_y_Ioy, kFeminine, kAnimate},
    {L"инна киса коза кума лама лара лена лида лиза лиса", DeclSgFem_a_y_Ioy, kFeminine, kAnimate},
    {L"люба мама мила муза нина овца пума раба рыба сева", DeclSgFem_a_y_Ioy, kFeminine, kAnimate},
    {L"сова цыпа шура эмма", DeclSgFem_a_y_Ioy, kFeminine, kAnimate},
    {L"арка бяка веха дека дуга душа елка ёлка жига", DeclSgFem_a_i_Ioy, kFeminine, kInanimate},
    {L"йога лига лыжа межа моча мука нега нога нуга", DeclSgFem_a_i_Ioy, kFeminine, kInanimate},
    {L"пика река рига рука сага соха тога тяга фига", DeclSgFem_a_i_Ioy, kFeminine, kInanimate},
    {L"фуга чека щека юбка юшка явка ямка", DeclSgFem_a_i_Ioy, kFeminine, kInanimate},
    {L"вика инга лука муха сука утка щука", DeclSgFem_a_i_Ioy, kFeminine, kAnimate},
    {L"гуща дача жижа каша кожа куча куща ложа лужа", DeclSgFem_a_i_Iey, kFeminine, kInanimate},
    {L"маша ниша ноша пища пуща рожа роща сажа суша", DeclSgFem_a_i_Iey, kFeminine, kInanimate},
    {L"туча туша чача чаша чаща", DeclSgFem_a_i_Iey, kFeminine, kInanimate},
    {L"даша теща тёща", DeclSgFem_a_i_Iey, kFeminine, kAnimate},
    {L"одна", DeclSgFem_a_oy, kFeminine, kInanimate},
    {L"ядра", DeclPl_ra_er, kFeminine, kInanimate},
    {L"бега бока века веса дома леса луга меха рога сома суда", DeclPl_a_ov, kPlural, kInanimate},
    {L"тома тона цеха", DeclPl_a_ov, kPlural, kInanimate},
    {L"вина дела жала лета села сёла тела уста", DeclPl_a_0, kPlural, kInanimate},
    {L"чада", DeclPlAnim_a_0, kPlural, kAnimate},
    {L"лица", DeclPlAnim_a_0, kPlural, kInanimate},
    {L"окна", DeclPl_na_on, kPlural, kInanimate},
    {L"года", DeclPl_y_let, kPlural, kInanimate},
    {L"яйца", DeclPl_ytsa_its, kPlural, kInanimate},
};

constexpr EndingRule kLen4BeRules[] = {
    {L"герб горб гриб гроб клуб лимб нимб ромб румб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"сгиб сруб ухаб ушиб хлеб штаб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"араб глеб краб серб сноб", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

constexpr EndingRule kLen4VeRules[] = {
    {L"гнев киев клев клёв клюв кров нерв нрав плов", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"слив смыв срыв сшив улов хлев шкив штив", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"удав яков", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

constexpr EndingRule kLen4GheRules[] = {
    {L"бриг визг гонг грог долг итог круг лязг мозг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"морг ожог очаг плуг ранг ринг слог смог снег", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"стог стяг торг утюг флаг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"враг друг олег", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

constexpr EndingRule kLen4DeRules[] = {
    {L"анод блуд бред брод ввод вред вход град диод", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"зонд клад корд неуд обед обод плед плод пруд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"рейд свод след спад стыд сход труд увод уезд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"уход фонд форд этюд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"бард ирод курд лорд овод удод урод фред швед", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

constexpr EndingRule kLen4IeRules[] = {
    {L"алые иные оные юные ярые", DeclPlAdj_e_kh, kPlural, kAnimacyNotWritten},
    {L"горе море поле", DeclSgNeut_e_ya_Pe, kNeuter, kInanimate},
    {L"ваше свое твое", DeclSgAdjNeut_e_ego, kNeuter, kInanimate},
    {L"двое трое", DeclNumCollectiveTwoThree, kPlural, kInanimate},
    {L"ложе", DeclSgNeut_e_i, kNeuter, kInanimate},
    {L"афе еле", Paradigm::None, kNeuter, kAnimacyNotWritten},
};

constexpr EndingRule kLen4ZeRules[] = {
    {L"блюз бриз ввоз втуз глаз груз джаз диез обоз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"приз своз сказ союз срез увоз указ урез ценз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"шлюз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
};

constexpr EndingRule kLen4IRules[] = {
    {L"боли были веси выси вязи гели дали дани доли", DeclPlSoft_i_ey_Iyami, kPlural, kInanimate},
    {L"зыби зяби кили копи лари люли ляли мази мели", DeclPlSoft_i_ey_Iyami, kPlural, kInanimate},
    {L"нити ноли нули огни пади пени пути рати рези", DeclPlSoft_i_ey_Iyami, kPlural, kInanimate},
    {L"роли рули сани сели сени сети сини сипи соли", DeclPlSoft_i_ey_Iyami, kPlural, kInanimate},
    {L"тени топи угли цели цепи шали шири щели юани", DeclPlSoft_i_ey_Iyami, kPlural, kInanimate},
    {L"ясли", DeclPlSoft_i_ey_Iyami, kPlural, kInanimate},
    {L"веки вехи дачи деки дуги души каши кожи кучи кущи лиги", DeclPl_i_0, kPlural, kInanimate},
    {L"ложи лужи лыжи муки неги ниши ноги ноши пики пущи реки", DeclPl_i_0, kPlural, kInanimate},
    {L"рожи рощи руки саги сохи тоги туги тучи туши тяги фиги", DeclPl_i_0, kPlural, kInanimate},
    {L"фуги чаши чащи щеки щёки", DeclPl_i_0, kPlural, kInanimate},
    {L"баки буки доки духи иски лаки лики луки люки маки махи", DeclPl_i_ov, kPlural, kInanimate},
    {L"мехи миги очки соки токи тюки чеки чихи шаги шоки", DeclPl_i_ov, kPlural, kInanimate},
    {L"быки рыки", DeclPl_i_ov, kPlural, kAnimate},
    {L"бати гуси дяди зяти кони лани лоси луни рыси", DeclPlSoftAnim_i_ey_Iyami, kPlural, kAnimate},
    {L"тати тети тёти тяти хори цари", DeclPlSoftAnim_i_ey_Iyami, kPlural, kAnimate},
    {L"пяди", DeclPlSoftAnim_i_ey_Iyami, kPlural, kInanimate},
    {L"вещи лучи межи мечи мощи мячи ножи ночи печи пыжи речи", DeclPl_i_ey, kPlural, kInanimate},
    {L"сечи течи шиши", DeclPl_i_ey, kPlural, kInanimate},
    {L"ерши", DeclPl_i_ey, kPlural, kAnimate},
    {L"боги доги жуки йоги коки лохи ляхи маги раки хеки чехи", DeclPlAnim_i_ov, kPlural, kAnimate},
    {L"шахи", DeclPlAnim_i_ov, kPlural, kAnimate},
    {L"бани бури гири дули дыни зори мили пули сиси хари", DeclPlSoft_i_j, kPlural, kInanimate},
    {L"няни сони", DeclPlSoft_i_j, kPlural, kAnimate},
    {L"бяки мухи суки тещи тёщи щуки юнги", DeclPlAnim_i_0, kPlural, kAnimate},
    {L"елеи клеи обои сбои слои удои ульи", DeclPlSoft_i_ev, kPlural, kInanimate},
    {L"бичи лещи мужи мыши пажи сычи чижи", DeclPlAnim_i_ey, kPlural, kAnimate},
    {L"арки елки ёлки юбки явки ямки", DeclPl_ki_ok, kPlural, kInanimate},
    {L"утки", DeclPlAnim_ki_ok, kPlural, kAnimate},
    {L"ушки юшки", DeclPl_ki_ek, kPlural, kInanimate},
    {L"арии идеи сваи стаи унии", DeclPlSoft_i_y, kPlural, kInanimate},
    {L"змеи швеи", DeclPlSoftAnim_i_y, kPlural, kAnimate},
    {L"дети люди", DeclPlSoftAnim_i_ey_Ijmi, kPlural, kAnimate},
    {L"ваши наши одни", DeclPlAdjAnim_i_ikh, kPlural, kInanimate},
    {L"сами", DeclPlAdjAnim_i_ikh, kPlural, kAnimate},
    {L"свои твои", DeclPlAdj_0_kh, kPlural, kAnimacyNotWritten},
};

constexpr EndingRule kLen4ShortIRules[] = {
    {L"гной елей зной иней клей край опий сбой слой", DeclSgMasc_y_ya_Pe, kMasculine, kInanimate},
    {L"убой удой", DeclSgMasc_y_ya_Pe, kMasculine, kInanimate},
    {L"улей", DeclSgMasc_ey_jya, kMasculine, kInanimate},
    {L"змей змий юрий", DeclSgMascAnim_jy_ya, kMasculine, kAnimate},
    {L"свой твой", DeclPronYourOrOwn, kMasculine, kInanimate, kAnimacyAfterParadigm},
    {L"алый оный юный ярый", DeclSgAdjMasc_yy_ogo, kMasculine, kAnimacyNotWritten},
    {L"злой иной", DeclSgAdjMasc_oy_ogo_Iym, kMasculine, kAnimacyNotWritten},
    {L"экий", DeclSgAdjMasc_iy_ogo, kMasculine, kAnimacyNotWritten},
};

constexpr EndingRule kLen4KaRules[] = {
    {L"арык банк блик блок брак воск диск ейск ерик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"звук злак знак клик клок клык крик крюк лоск", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"маяк мрак омск орск отек парк писк полк пуск", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"риск смак срок стек сток стук стык сыск танк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"толк трек трюк урок урюк усик флик фрак цинк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"цирк шелк шёлк шлак шнек шток штык язык ялик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ящик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"внук волк грек дьяк едок ежик ёжик инок ишак", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"марк панк паук", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"боек боёк буек буёк паек паёк чаек чаёк", DeclSgMasc_ek_yka, kMasculine, kInanimate},
    {L"отёк", DeclSgMasc_0_a_Iom, kGenderNotWritten, kAnimacyNotWritten},
};

constexpr EndingRule kLen4ElRules[] = {
    {L"балл галл голл жезл овал спил стол стул укол", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"урал фалл фолл холл цикл этил", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"баул", DeclSgMasc_0_a_Iom, kMasculine, kAnimate},
    {L"идол карл", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"орел орёл осел осёл", DeclSgMascAnim_el_la, kMasculine, kAnimate},
    {L"узел", DeclSgMasc_el_la, kMasculine, kInanimate},
    {L"угол", DeclSgMasc_ol_la, kMasculine, kInanimate},
};

constexpr EndingRule kLen4EmRules[] = {
    {L"атом бром гейм гром джем дюйм изюм корм крем", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ритм сейм срам трюм хлам холм храм хром шарм", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"шжем шрам", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"гном ефим клим наум", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"адам", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
    {L"заем заём займ наем наём найм", DeclSgMasc_em_yma, kMasculine, kInanimate},
};

constexpr EndingRule kLen4EnRules[] = {
    {L"баян блин гимн гран дерн дёрн звон клан клен", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"клён клин клон кран крен неон озон пион план", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"плен сгон стан стон тмин трон угон ужин уран", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"урон хрен этан", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"буян воин врун гунн иван лгун слон улан финн", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"член", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"джин", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
    {L"овен", DeclSgMascAnim_en_na, kMasculine, kInanimate},
    {L"один", DeclNumOne, kMasculine, kInanimate},
};

constexpr EndingRule kLen4ORules[] = {
    {L"веко вино дело диво дуло жало жито лето лицо лыко", DeclSgNeut_o_a_Iom, kNeuter, kInanimate},
    {L"мыло мясо небо окно очко перо пиво пузо руно рыло", DeclSgNeut_o_a_Iom, kNeuter, kInanimate},
    {L"сало село сено сито тело утро ушко худо чадо чело", DeclSgNeut_o_a_Iom, kNeuter, kInanimate},
    {L"чудо шило ядро яйцо ярмо", DeclSgNeut_o_a_Iom, kNeuter, kInanimate},
    {L"одно", DeclSgAdjNeutAnim_o_ogo, kNeuter, kInanimate},
    {L"кино", Paradigm::None, kNeuter, kInanimate},
};

constexpr EndingRule kLen4PeRules[] = {
    {L"джип драп залп кляп крап окоп серп сноп стоп", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"темп трап труп храп хрип этап", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"адип арап карп клоп осип", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

constexpr EndingRule kLen4ErRules[] = {
    {L"ажур амур веер взор гофр двор жанр кадр кедр", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"литр метр сбор сидр спор титр убор угар удар", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"узор укор упор фетр фтор хлор шифр шнур эфир", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"юмор ящур", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"бобр дояр егор зубр мавр негр омар петр тигр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"эмир эсер ящер", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"пётр", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kYoToYeBeforeParadigm},
};

constexpr EndingRule kLen4EsRules[] = {
    {L"бокс брус вкус внос ворс галс гипс глас гюйс", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"загс ирис квас кейс кекс кокс курс люкс маис", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"морс мусс опус офис пасс пейс пенс пирс плес", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"плёс плис плюс пляс пояс рапс рейс секс скос", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"снос соус торс трос ужас укос укус улус унос", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"утес утёс флюс форс хаос шанс эпос эфес ярус", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"исус", DeclSgMasc_0_a_Iom, kMasculine, kAnimate},
    {L"марс фарс", DeclSgMasc_0_a_Iom, kGenderNotWritten, kAnimacyNotWritten},
    {L"барс босс мопс перс пупс росс русс стас трус", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"сакс", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
    {L"овес овёс", DeclSgMasc_es_sa, kMasculine, kInanimate},
    {L"мисс", Paradigm::None, kFeminine, kAnimate},
};

constexpr EndingRule kLen4TeRules[] = {
    {L"агат азот альт бант бинт блат болт борт бунт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"бюст ватт винт гнет гнёт гост грот дзот дуст", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"дуэт жакт жгут зонт кант кнут корт куст лист", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"лифт люфт март мост наст обет окот омут опыт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"осот пакт плот порт пост рант рост сбыт свет", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"скит скот слет слёт сорт счет счёт такт тент", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"тест торт тост улет улёт учет учёт ушат факт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"фант финт флот форт фунт цвет цент шест шмат", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"шпат шрот штат шунт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"азат аист брат енот жмот крот плут поэт сват", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"скат черт чёрт шиит якут", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"этот", DeclSgAdjMascAnim_ot_ogo, kMasculine, kInanimate},
};

constexpr EndingRule kLen4YeruRules[] = {
    {L"ямбы бобы зобы дубы зубы кубы чубы зовы зады лады сады", DeclPl_y_ov, kPlural, kInanimate},
    {L"виды коды роды ходы ярды пуды суды льды ряды газы лазы", DeclPl_y_ov, kPlural, kInanimate},
    {L"пазы тазы низы возы вузы тузы вязы балы валы залы углы", DeclPl_y_ov, kPlural, kInanimate},
    {L"узлы голы колы молы полы фолы аулы пулы тылы шумы дымы", DeclPl_y_ov, kPlural, kInanimate},
    {L"саны чаны гены фены чины ионы коны фоны тыны типы шипы", DeclPl_y_ov, kPlural, kInanimate},
    {L"пупы супы щупы бары дары нары шары жиры миры пиры тиры", DeclPl_y_ov, kPlural, kInanimate},
    {L"акры боры хоры сыры басы пасы часы весы иксы носы мысы", DeclPl_y_ov, kPlural, kInanimate},
    {L"маты паты щиты акты унты боты лоты ауты футы мифы рифы", DeclPl_y_ov, kPlural, kInanimate},
    {L"тифы", DeclPl_y_ov, kPlural, kInanimate},
    {L"избы робы арбы губы тубы шубы дыбы лавы язвы дивы нивы", DeclPl_y_0, kPlural, kInanimate},
    {L"беды веды кеды узды воды моды орды дуды руды базы вазы", DeclPl_y_0, kPlural, kInanimate},
    {L"разы фазы визы ризы дозы позы розы иглы вилы жилы пилы", DeclPl_y_0, kPlural, kInanimate},
    {L"силы темы зимы уймы думы раны вены иены мены цены мины", DeclPl_y_0, kPlural, kInanimate},
    {L"шины зоны урны луны руны дюны лапы репы кипы липы жопы", DeclPl_y_0, kPlural, kInanimate},
    {L"лупы пары фары чары игры меры лиры икры горы норы поры", DeclPl_y_0, kPlural, kInanimate},
    {L"шоры фуры дыры расы косы росы бусы лясы рясы даты латы", DeclPl_y_0, kPlural, kInanimate},
    {L"хаты биты ноты роты соты юрты путы яхты пяты софы арфы", DeclPl_y_0, kPlural, kInanimate},
    {L"рабы завы львы гады деды гиды жиды волы орлы ослы мулы", DeclPlAnim_y_ov, kPlural, kAnimate},
    {L"замы хамы сомы паны ханы овны попы угры воры мэры пэры", DeclPlAnim_y_ov, kPlural, kAnimate},
    {L"сэры бесы киты анты готы коты шуты шефы юнцы отцы", DeclPlAnim_y_ov, kPlural, kAnimate},
    {L"бабы жабы рыбы девы совы иуды козы музы дамы ламы мамы", DeclPlAnim_y_0, kPlural, kAnimate},
    {L"пумы жены жёны папы цыпы дуры куры лисы", DeclPlAnim_y_0, kPlural, kAnimate},
    {L"буры туры", DeclPl_y_ov, kPlural, kAnimate},
    {L"годы", DeclPl_y_let, kPlural, kInanimate},
    {L"овцы", DeclPlAnim_tsy_ets, kPlural, kAnimate},
    {L"рамы", DeclPl_y_0, kGenderNotWritten, kAnimacyNotWritten},
};

constexpr EndingRule kLen4SoftSignRules[] = {
    {L"зыбь зябь рябь новь падь медь пядь мазь", DeclSgFemSoft_j_i_Ijyu, kFeminine, kInanimate},
    {L"резь вязь даль шаль мель цель щель боль", DeclSgFemSoft_j_i_Ijyu, kFeminine, kInanimate},
    {L"моль роль соль толь быль пыль тюль дань", DeclSgFemSoft_j_i_Ijyu, kFeminine, kInanimate},
    {L"лань рань лень сень тень синь вонь цепь", DeclSgFemSoft_j_i_Ijyu, kFeminine, kInanimate},
    {L"копь топь сыпь гарь ширь корь дурь русь", DeclSgFemSoft_j_i_Ijyu, kFeminine, kInanimate},
    {L"высь рысь рать сеть нить жуть муть суть", DeclSgFemSoft_j_i_Ijyu, kFeminine, kInanimate},
    {L"печь речь сечь течь дичь ночь тишь сушь", DeclSgFemSoft_j_i_Ijyu, kFeminine, kInanimate},
    {L"тушь чушь вещь мощь", DeclSgFemSoft_j_i_Ijyu, kFeminine, kInanimate},
    {L"вошь мышь", DeclSgFemSoft_j_i_Ijyu, kFeminine, kAnimate},
    {L"семь пять", DeclSgFemSoft_j_i_Ijyu, kPlural, kInanimate},
    {L"конь лунь царь хорь лось гусь тать зять", DeclSgMascAnim_jy_ya, kMasculine, kAnimate},
    {L"июнь", DeclSgMascAnim_jy_ya, kMasculine, kInanimate},
    {L"ноль куль нуль руль июль юань ларь", DeclSgMasc_j_ya, kMasculine, kInanimate},
    {L"гель сель киль", DeclSgMasc_j_ya, kFeminine, kInanimate},
    {L"ложь рожь", DeclSgFemSoft_ozhj_zhi, kFeminine, kInanimate},
    {L"день пень", DeclSgMasc_enj_nya, kMasculine, kInanimate},
    {L"мать дочь", DeclSgFemSoft_j_eri, kFeminine, kAnimate},
    {L"темь", DeclSgFemSoft_j_eni, kFeminine, kInanimate},
    {L"путь", DeclSgFemSoft_j_i_Iem, kMasculine, kInanimate},
    {L"весь", DeclPronAll, kFeminine, kInanimate},
};

constexpr EndingRule kLen4YaRules[] = {
    {L"свая стая идея шлея ария геля лиля миля филя", DeclSgFem_ya_i_De, kFeminine, kInanimate},
    {L"воля доля дуля пуля люля ляля баня пеня соня", DeclSgFem_ya_i_De, kFeminine, kInanimate},
    {L"тоня дыня хвоя варя заря харя гиря буря леся", DeclSgFem_ya_i_De, kFeminine, kInanimate},
    {L"сися катя", DeclSgFem_ya_i_De, kFeminine, kInanimate},
    {L"федя дядя коля толя ваня саня веня женя леня боря", DeclSgFem_ya_i_De, kMasculine, kAnimate},
    {L"вася батя витя тятя илья", DeclSgFem_ya_i_De, kMasculine, kAnimate},
    {L"надя швея змея уния майя валя галя таня няня лёня", DeclSgFem_ya_i_De, kFeminine, kAnimate},
    {L"тетя тётя", DeclSgFem_ya_i_De, kFeminine, kAnimate},
    {L"семя темя вымя", DeclSgNeut_ya_eni, kFeminine, kInanimate},
    {L"азия", DeclSgFem_ya_i_Di, kFeminine, kInanimate},
    {L"юлия", DeclSgFem_ya_i_Di, kFeminine, kAnimate},
    {L"твоя", DeclSgFem_ya_ey, kFeminine, kInanimate},
    {L"поля моря", DeclPlSoft_ya_ey, kPlural, kInanimate},
    {L"края", DeclPlSoft_ya_ev, kPlural, kInanimate},
    {L"себя", DeclPronSelf, kMasculine, kAnimate},
    {L"дитя", DeclSgMascAnim_jy_ya, kMasculine, kAnimate},
};
// clang-format on

} // namespace

std::span<const ShortWordTable> ShortWordTables()
{
    static constexpr ShortWordTable kTables[] = {
        {ShortWordClass::Len2, "Len2", kLen2Rules},
        {ShortWordClass::Len3A, "Len3A", kLen3ARules},
        {ShortWordClass::Len3I, "Len3I", kLen3IRules},
        {ShortWordClass::Len3Yeru, "Len3Yeru", kLen3YeruRules},
        {ShortWordClass::Len3Other, "Len3Other", kLen3OtherRules},
        {ShortWordClass::Len4Other, "Len4Other", kLen4OtherRules},
        {ShortWordClass::Len4A, "Len4A", kLen4ARules},
        {ShortWordClass::Len4Be, "Len4Be", kLen4BeRules},
        {ShortWordClass::Len4Ve, "Len4Ve", kLen4VeRules},
        {ShortWordClass::Len4Ghe, "Len4Ghe", kLen4GheRules},
        {ShortWordClass::Len4De, "Len4De", kLen4DeRules},
        {ShortWordClass::Len4Ie, "Len4Ie", kLen4IeRules},
        {ShortWordClass::Len4Ze, "Len4Ze", kLen4ZeRules},
        {ShortWordClass::Len4I, "Len4I", kLen4IRules},
        {ShortWordClass::Len4ShortI, "Len4ShortI", kLen4ShortIRules},
        {ShortWordClass::Len4Ka, "Len4Ka", kLen4KaRules},
        {ShortWordClass::Len4El, "Len4El", kLen4ElRules},
        {ShortWordClass::Len4Em, "Len4Em", kLen4EmRules},
        {ShortWordClass::Len4En, "Len4En", kLen4EnRules},
        {ShortWordClass::Len4O, "Len4O", kLen4ORules},
        {ShortWordClass::Len4Pe, "Len4Pe", kLen4PeRules},
        {ShortWordClass::Len4Er, "Len4Er", kLen4ErRules},
        {ShortWordClass::Len4Es, "Len4Es", kLen4EsRules},
        {ShortWordClass::Len4Te, "Len4Te", kLen4TeRules},
        {ShortWordClass::Len4Yeru, "Len4Yeru", kLen4YeruRules},
        {ShortWordClass::Len4SoftSign, "Len4SoftSign", kLen4SoftSignRules},
        {ShortWordClass::Len4Ya, "Len4Ya", kLen4YaRules},
    };
    static_assert(
        [] {
            for (std::size_t i = 0; i < std::size(kTables); ++i) {
                if (static_cast<std::size_t>(kTables[i].wordClass) != i) {
                    return false;
                }
            }
            return true;
        }(),
        "the lists are in the order of ShortWordClass");
    return kTables;
}

wxString ClassifyShortWord(ShortWordClass wordClass, const wxString& word,
                           GrammaticalCase grammaticalCase, GenderCode& gender,
                           Animacy& animacy)
{
    static const std::vector<EndingTable> kBuilt = [] {
        std::vector<EndingTable> built;
        for (const ShortWordTable& table : ShortWordTables()) {
            built.emplace_back(table.rules);
        }
        return built;
    }();
    return WordContext(word, grammaticalCase, gender, animacy)
        .Apply(kBuilt[static_cast<std::size_t>(wordClass)]);
}

} // namespace varek::declension

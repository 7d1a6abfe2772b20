// Tests of each step of the phrase pipeline, from tokens and marks to reassembly.
#include "declension/phrase/phrase_pipeline.h"
#include "tests/declension/shipped_dictionary.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <string>

namespace varek::declension {
namespace {

// One table a step of the pipeline DeclineFieldValue runs, on phrases as people type them.

using PhrasePipeline = ShippedDictionary;

constexpr const wchar_t* kKindNames[] = {L"word",    L"number",       L"code",
                                         L"initial", L"abbreviation", L"sign",
                                         L"quote",   L"bracket",      L"space"};

std::wstring DescribeTokens(std::wstring_view typed, const std::vector<Token>& tokens)
{
    std::wstring out;
    for (const Token& token : tokens) {
        out += kKindNames[static_cast<int>(token.kind)];
        out += token.dropped ? L"- " : L" ";
        out += token.kind == TokenKind::Space ? std::wstring(L"_") : std::wstring(token.In(typed));
        out += L" | ";
    }
    return out;
}

// Step 1: every typed character is in one token, in order, of the kind it reads as.
TEST(PhrasePipelineTokens, TypedTextSplitsIntoTokens)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* tokens;
    };
    for (const Case& c : {
             Case{L"Усть-Кут", L"word Усть | sign - | word Кут | "},
             Case{L"ООО «Ладога»",
                  L"abbreviation ООО | space _ | quote « | word Ладога | quote » | "},
             Case{L"Сидоренко П.А.", L"word Сидоренко | space _ | initial П. | initial А. | "},
             Case{L"зам. начальника", L"abbreviation зам. | space _ | word начальника | "},
             Case{L"12,5 га", L"number 12,5 | space _ | word га | "},
             Case{L"Т2 лазер CO2 5ти", L"code Т2 | space _ | word лазер | space _ | code CO2 | "
                                       L"space _ | number 5 | word ти | "},
             Case{L"оператор (наладчик)\tЧПУ",
                  L"word оператор | space _ | bracket ( | word наладчик | bracket ) | space _ | "
                  L"abbreviation ЧПУ | "},
         }) {
        const std::wstring_view typed = c.typed;
        const std::vector<Token> tokens = SplitIntoTokens(typed);
        EXPECT_EQ(DescribeTokens(typed, tokens), c.tokens) << c.typed;
        std::size_t at = 0;
        for (const Token& token : tokens) {
            EXPECT_EQ(token.start, at) << c.typed;
            at += token.length;
        }
        EXPECT_EQ(at, typed.size()) << c.typed;
    }
}

// Step 2: double quotes round a value go, those of a name behind the words it names stay; the
// text the later steps read has one space for each run of spaces.
TEST(PhrasePipelineMarks, QuotesThatGoAndOneSpaceARun)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* text;
        const wchar_t* printedTyped;
    };
    for (const Case& c : {
             Case{L"\"старший кладовщик\"", L"старший кладовщик", L"старший кладовщик"},
             Case{L"кооператив \"Рассвет\"", L"кооператив \"Рассвет\"", L"кооператив \"Рассвет\""},
             Case{L"\"Рассвет\" кооператив", L"Рассвет кооператив", L"Рассвет кооператив"},
             Case{L"ведущий\t\u00a0 экономист", L"ведущий экономист", L"ведущий\t\u00a0 экономист"},
         }) {
        const std::wstring_view typed = c.typed;
        std::vector<Token> tokens = SplitIntoTokens(typed);
        EXPECT_EQ(MarkWhatStays(typed, tokens), c.text) << c.typed;
        EXPECT_EQ(PrintedTyped(typed, tokens), c.printedTyped) << c.typed;
    }
}

// Step 2: what no later step may change: the text in quotes, nested quotes too, but for the
// quotes round the whole value; a legal form in capitals; figures. A form that changed one of
// them is refused.
TEST(PhrasePipelineMarks, TextInQuotesLegalFormsAndFiguresStay)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* staying;
    };
    for (const Case& c : {
             Case{L"кооператив «Рассвет»", L"«|Рассвет|»|"},
             Case{L"«Положение о «Порядке» закупок»", L"«|Порядке|»|"},
             Case{L"ИП Соколова Е.В.", L"ИП|"},
             Case{L"приказ № 15 от 3 марта", L"15|3|"},
             Case{L"\"главный механик\"", L""},
         }) {
        const std::wstring_view typed = c.typed;
        std::vector<Token> tokens = SplitIntoTokens(typed);
        MarkWhatStays(typed, tokens);
        std::wstring staying;
        for (const Token& token : tokens) {
            if (token.stays)
                staying += std::wstring(token.In(typed)) + L"|";
        }
        EXPECT_EQ(staying, c.staying) << c.typed;
    }
    const std::wstring_view typed = L"кооператив «Рассвет»";
    std::vector<Token> tokens = SplitIntoTokens(typed);
    MarkWhatStays(typed, tokens);
    EXPECT_TRUE(KeepsWhatStays(typed, tokens, L"кооператива «Рассвет»"));
    EXPECT_FALSE(KeepsWhatStays(typed, tokens, L"кооператива «Рассвета»"));
}

constexpr const wchar_t* kStrategyNames[] = {
    L"parts",      L"phrase",       L"person", L"full-name", L"place",
    L"lone-place", L"lone-surname", L"figure", L"stays",     L"abbreviation"};

// A group as "strategy(text)", a group of parts as [part|typed between|part].
std::wstring DescribeGroup(const Group& group)
{
    if (group.strategy != Strategy::Parts)
        return std::wstring(kStrategyNames[static_cast<int>(group.strategy)]) + L"(" +
               std::wstring(group.text.wc_str()) + L")";
    std::wstring out = L"[";
    std::size_t at = 0;
    for (const Group& part : group.parts) {
        out += std::wstring(group.text.Mid(at, part.begin - at).wc_str()) + L"|" +
               DescribeGroup(part) + L"|";
        at = part.end;
    }
    return out + std::wstring(group.text.Mid(at).wc_str()) + L"]";
}

// Step 3: the groups that decline each by their own rules, and what stays between them.
TEST_F(PhrasePipeline, GroupsAndWhatStaysBetweenThem)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* groups;
    };
    for (const Case& c : {
             Case{L"кладовщик или грузчик", L"[|phrase(кладовщик)| или |phrase(грузчик)|]"},
             Case{L"слесарь (ремонтник) цеха", L"[|phrase(слесарь)| (|phrase(ремонтник)|) цеха]"},
             Case{L"мастер участка сборки", L"[|phrase(мастер у)|частка сборки]"},
             Case{L"инженер – конструктор", L"[|phrase(инженер)| – |phrase(конструктор)|]"},
             Case{L"товарищество \"Нива\"", L"[|phrase(товарищество)| \"Нива\"]"},
             Case{L"пос. Заречный и Тульская область",
                  L"[|place(пос. Заречный)| и |phrase(Тульская область)|]"},
             Case{L"прораб Кузнецова Л.В.", L"[|phrase(прораб)| |full-name(Кузнецова Л.В.)|]"},
             Case{L"тех. отдел", L"[тех. |phrase(отдел)|]"},
         }) {
        EXPECT_EQ(DescribeGroup(FindGroups(c.text, Request{ValueType::Phrase,
                                                           NumberWordGender::Masculine,
                                                           FieldCaseCode::Genitive,
                                                           Animacy::Inanimate,
                                                           {}})),
                  c.groups)
            << c.text;
    }
}

// Step 4: a surname in front of initials, where no name rule took the value whole, gives its
// gender to the name whatever the caller asked; a place is a thing whatever the caller asked.
TEST_F(PhrasePipeline, GenderAndAnimacyOncePerGroup)
{
    const Request asked{ValueType::PersonName,
                        NumberWordGender::Masculine,
                        FieldCaseCode::Dative,
                        Animacy::Animate,
                        {}};
    Group woman = FindGroups(L"белова т.с.", asked);
    DecideAnimacyAndGender(woman);
    EXPECT_EQ(woman.request.gender, NumberWordGender::Feminine);
    InflectGroups(woman);
    CheckForms(woman);
    EXPECT_EQ(woman.form, L"беловой т.с.");
    Group man = FindGroups(L"белов т.с.", {ValueType::PersonName,
                                           NumberWordGender::Feminine,
                                           FieldCaseCode::Dative,
                                           Animacy::Animate,
                                           {}});
    DecideAnimacyAndGender(man);
    EXPECT_EQ(man.request.gender, NumberWordGender::Masculine);
    Group place = FindGroups(L"село Ключи", {ValueType::Phrase,
                                             NumberWordGender::Masculine,
                                             FieldCaseCode::Dative,
                                             Animacy::Animate,
                                             {}});
    DecideAnimacyAndGender(place);
    EXPECT_EQ(place.strategy, Strategy::Place);
    EXPECT_EQ(place.request.animacy, Animacy::Inanimate);
}

// Steps 5 and 6: each group inflected by its strategy; a qualifier behind a comma in the
// accusative follows its head (a person's genitive when the head changed, else as typed), and a
// value's form that would lose a typed word prints as typed.
TEST_F(PhrasePipeline, GroupsInflectedAndChecked)
{
    struct Case {
        const wchar_t* text;
        FieldCaseCode caseCode;
        const wchar_t* form;
    };
    for (const Case& c : {
             Case{L"кассир, назначенный приказом", FieldCaseCode::Accusative,
                  L"кассира, назначенного приказом"},
             Case{L"акт, подписанный сторонами", FieldCaseCode::Accusative,
                  L"акт, подписанный сторонами"},
             Case{L"акт, подписанный сторонами", FieldCaseCode::Dative,
                  L"акту, подписанному сторонами"},
             Case{L"Смирнова О.Н.", FieldCaseCode::Dative, L"Смирновой О.Н."},
             Case{L"д. Новоселки", FieldCaseCode::Accusative, L"д. Новоселки"},
             Case{L"пос. Солнечный", FieldCaseCode::Instrumental, L"пос. Солнечным"},
         }) {
        Group group = FindGroups(c.text, Request{ValueType::Phrase,
                                                 NumberWordGender::Masculine,
                                                 c.caseCode,
                                                 Animacy::Inanimate,
                                                 {}});
        DecideAnimacyAndGender(group);
        InflectGroups(group);
        CheckForms(group);
        EXPECT_EQ(group.form, c.form) << c.text;
    }
}

// Step 7: the value comes back with the typed spacing, capitals and punctuation.
TEST_F(PhrasePipeline, TypedSpacingCapitalsAndPunctuationComeBack)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* genitive;
    };
    for (const Case& c : {
             Case{L"старший\tкладовщик", L"старшего\tкладовщика"},
             Case{L"Ведущий\u00a0экономист  отдела", L"Ведущего\u00a0экономиста  отдела"},
             Case{L"(главный технолог)", L"(главного технолога)"},
             Case{L"  \"Директор по закупкам\"  ", L"Директора по закупкам"},
             Case{L"СТАРШИЙ ТЕХНОЛОГ", L"СТАРШЕГО ТЕХНОЛОГА"},
         }) {
        EXPECT_EQ(DeclineFieldValue(c.typed, ValueType::Phrase, NumberWordGender::Masculine,
                                    FieldCaseCode::Genitive, Animacy::Inanimate),
                  c.genitive)
            << c.typed;
    }
}

} // namespace
} // namespace varek::declension

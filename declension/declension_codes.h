#pragma once

// The codes the declension engine and its callers exchange: cases, genders, animacy.

#include <optional>

namespace varek {

// The case inside the engine: what every paradigm and classifier takes. Values outside 1..6
// are legal and make a paradigm return its stem (or the unchanged word, for whole-word members):
// 0 is what the plural classifiers pass when they want only a word's gender and animacy.
enum class GrammaticalCase : int {
    Nominative = 1,
    Genitive = 2,
    Dative = 3,
    Accusative = 4,
    Instrumental = 5,
    Prepositional = 6,
};

// Case 0: no ending is appended; used to probe a word for its gender, animacy and stem.
inline constexpr GrammaticalCase kProbeCase = GrammaticalCase{0};

// The case as a template field asks for it: 1..7, with 4 and 5 both the accusative; None when
// the field asks for no case (its words stay as written, numbers and dates in the nominative).
enum class FieldCaseCode : int {
    None = 0,
    Nominative = 1,
    Genitive = 2,
    Dative = 3,
    Accusative = 4,
    AccusativeToo = 5,
    Instrumental = 6,
    Prepositional = 7,
};

// A field's case above 4 is lowered by one (5 and 4 are both the accusative), one below 1
// becomes the nominative; 8 and above become engine cases of 7 and above (stems only).
constexpr GrammaticalCase ToGrammaticalCase(FieldCaseCode code)
{
    const int value = static_cast<int>(code);
    if (value < 1)
        return GrammaticalCase::Nominative;
    if (value > 4)
        return GrammaticalCase{value - 1};
    return GrammaticalCase{value};
}

// The six cases as the columns of a table of forms, nominative first: the tables of number
// words, of the months' and weekdays' names and of a counted unit's forms are written so.
namespace case_columns {

enum Column : int { kNom, kGen, kDat, kAcc, kIns, kPrep, kCaseCount };

// The column of a field's case: both accusative codes read the accusative's; no case, and a code
// past the prepositional, the nominative's.
constexpr int ColumnOf(FieldCaseCode code)
{
    const int value = static_cast<int>(code);
    return value < 1 || value > 7 ? kNom : static_cast<int>(ToGrammaticalCase(code)) - 1;
}

} // namespace case_columns

// Whether a field's case asks for a word's form other than the nominative: one of the six codes
// from the genitive to the prepositional.
constexpr bool IsObliqueCase(FieldCaseCode code)
{
    switch (code) {
    case FieldCaseCode::Genitive:
    case FieldCaseCode::Dative:
    case FieldCaseCode::Accusative:
    case FieldCaseCode::AccusativeToo:
    case FieldCaseCode::Instrumental:
    case FieldCaseCode::Prepositional:
        return true;
    case FieldCaseCode::None:
    case FieldCaseCode::Nominative:
        break;
    }
    return false;
}

// The declension's gender. Classifiers write only 1..4; Unset means no rule decided it.
enum class GenderCode : int {
    Unset = 0,
    Masculine = 1,
    Feminine = 2,
    Neuter = 3,
    Plural = 4,
};

// Whether a noun names a being (its accusative is its genitive, as of its adjectives) or a thing.
// A cell may hold another value (a caller's sentinel); the paradigms take every value but
// Inanimate as animate.
enum class Animacy : int {
    Inanimate = 0,
    Animate = 1,
};

constexpr Animacy AnimacyOf(bool animate)
{
    return animate ? Animacy::Animate : Animacy::Inanimate;
}

// The gender of the template language's number words (один/одна/одно, два/две).
enum class NumberWordGender : int {
    Feminine = 0,
    Masculine = 1,
    Neuter = 2,
    Plural = 3,
};

constexpr NumberWordGender ToNumberWordGender(GenderCode gender)
{
    switch (gender) {
    case GenderCode::Feminine:
        return NumberWordGender::Feminine;
    case GenderCode::Neuter:
        return NumberWordGender::Neuter;
    case GenderCode::Plural:
        return NumberWordGender::Plural;
    case GenderCode::Unset:
    case GenderCode::Masculine:
        break;
    }
    return NumberWordGender::Masculine;
}

// The gender of a first name in the service table `names` and in the interview. A different
// scale from GenderCode: never compare the two, convert with ToGenderCode.
enum class NameGenderCode : int {
    Female = 1,
    Male = 2,
    Unisex = 3,
};

// The name gender a stored number stands for (the interview's variables and the assignments keep
// it as a number, read with its fraction dropped); none for 0 and for any number that is no code.
constexpr std::optional<NameGenderCode> NameGenderCodeOf(double stored)
{
    if (!(stored >= 1 && stored < 4))
        return std::nullopt;
    switch (static_cast<int>(stored)) {
    case 1:
        return NameGenderCode::Female;
    case 2:
        return NameGenderCode::Male;
    default:
        return NameGenderCode::Unisex;
    }
}

// A unisex name (or any unknown value) decides no gender.
constexpr GenderCode ToGenderCode(NameGenderCode gender)
{
    switch (gender) {
    case NameGenderCode::Female:
        return GenderCode::Feminine;
    case NameGenderCode::Male:
        return GenderCode::Masculine;
    case NameGenderCode::Unisex:
        break;
    }
    return GenderCode::Unset;
}

constexpr GenderCode ToGenderCode(std::optional<NameGenderCode> gender)
{
    return gender ? ToGenderCode(*gender) : GenderCode::Unset;
}

// How ArrangeNameParts writes a name's legal form: as typed, or with its abbreviation expanded
// (the codes the template language's name fields use).
enum class LegalFormWriting : int {
    Abbreviated = 0,
    Expanded = 3,
};

} // namespace varek

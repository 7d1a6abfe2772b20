// The codes a classified command carries: its kind, transformation, index form and the
// condition keywords.
#pragma once

namespace varek {

// The codes a classified command of the template language carries. They are the interpreter's
// own (no file stores them), with the values they have always had.

// What a command is: a field of a variable or a named field, a literal, a statement, a table
// command. The field evaluation reads a field's value as a date or a number by setting these
// kinds too.
enum class CommandKind : int {
    Variable = 0,
    Date = 51,
    LegalPerson = 52,
    FullName = 53,
    Surname = 54,
    FirstName = 55,
    Position = 56,
    Number = 57,
    Assignment = 58,
    Block = 59,
    Picture = 60,
    RegisterList = 62,
    RegisterCount = 63,
    RegisterPeriod = 64,
    Markup = 65,
    Condition = 66,
    Quoted = 69,
    TableCell = 71,
    TableRow = 72,
    TableStart = 73,
    TableEnd = 74,
    PageNumber = 77,
    ControlTable = 78,
};

// What is done to a field's letters: the letter case its name was written in (a name in
// capitals gives the value in capitals, "Name" capitalises its first letter, "nAME" gives
// lower case, "NamE" capitalises each English word), or the abbreviation prefixes.
enum class Transformation : int {
    None = 0,
    Abbreviation = 6, // "ABBREVIATION:", "ABBR:"
    Initials = 7,     // "INITIALS:"
    AllCapitals = 102,
    FirstCapital = 103,
    InnerCapitals = 104,
    FirstAndLastCapitals = 105,
};

// The element suffix of a field: "[3]" one word, "[2по4]" a range of words.
enum class IndexForm : int { None = 0, Range = 107, Single = 109 };

// The keywords of a condition.
enum class ConditionKeyword : int {
    None = 0,
    And = 4,
    Or = 5,
    Not = 6,
    If = 7,
    Then = 8,
    Else = 9,
};

} // namespace varek

// The codes the template model keeps in its 16-bit fields (template type, view mode, part
// kind, alignment, numbering, variable kind), with their stored values.
#pragma once

#include <cstdint>

namespace varek {

// The codes that the template model keeps in its 16-bit fields, with the stored values and the
// stored type. A file may hold any other value: it converts to the enum unnamed and back
// unchanged. Nothing here validates or clamps; a reader that needs a fallback switches with a
// default.

// The page set-up tree's own `code`.
enum class TemplateType : std::int16_t {
    StoredDocument = 0,   // a document kept in a register and reopened from it; a new object
    DocumentVariant = 1,  // read as Document everywhere
    Register = 2,         // the page is the register's table, rows by date
    Document = 3,         // the ordinary template with an interview
    RegisterByNumber = 4, // read as Register; rows by number
};

constexpr bool IsDocumentLike(TemplateType type)
{
    return type == TemplateType::DocumentVariant || type == TemplateType::Document;
}

constexpr bool IsRegisterLike(TemplateType type)
{
    return type == TemplateType::Register || type == TemplateType::RegisterByNumber;
}

// The page set-up tree's own `leftMargin`: the tab the document was left on.
enum class ViewMode : std::int16_t { Home = 0, Design = 1, Edit = 2 };

// A template text part's `code`: only 1 marks the main part.
enum class PartKind : std::int16_t { Ordinary = 0, Main = 1 };

// A paragraph's `alignment`; the renderer writes any other value as left.
enum class Alignment : std::int16_t { Left = 0, Centred = 1, Right = 2, Justified = 3 };

// The label before a numbered paragraph. The style is what is left of an unsigned 16-bit code
// after the flags, so it takes 16 unsigned bits of its own.
enum class NumberingStyle : std::uint16_t {
    None = 0,
    Decimal = 1,                     // "1."
    DecimalTwoLevels = 2,            // "1.1."
    DecimalThreeLevels = 3,          // "1.1.1."
    DecimalParenthesis = 4,          // "1)"
    UpperRoman = 5,                  // "I."
    LowerRoman = 6,                  // "i."
    LowerRomanParenthesis = 7,       // "i)"
    LowerRomanBothParentheses = 8,   // "(i)"
    UpperLetter = 9,                 // "A."
    LowerLetter = 10,                // "a."
    LowerLetterParenthesis = 11,     // "a)"
    LowerLetterBothParentheses = 12, // "(a)"
    NumberWithSuffix = 13,           // "1st"
    OrdinalWords = 14,               // "First"
    OrdinalWordsCapitals = 15,       // "FIRST"
    CardinalWords = 16,              // "One"
    CardinalWordsCapitals = 17,      // "ONE"
    Bullet = 18,
    CyrillicLetter = 19,            // "а."
    CyrillicLetterParenthesis = 20, // "а)"
};

// The letter before the first one of each alphabet: label k is base + k.
inline constexpr wchar_t kUpperLetterBeforeA = L'A' - 1;    // 64
inline constexpr wchar_t kLowerLetterBeforeA = L'a' - 1;    // 96
inline constexpr wchar_t kCyrillicLetterBeforeA = L'а' - 1; // 1071

// A stored numbering code (an item's `code`, a part's `extraText` as decimal text), read as
// unsigned 16 bits: style, + 100 when the numbering restarts, + 1000 for a number column (the
// dialog's "Outline"). The 1000 is taken off first, then the 100, so 1100 and more have both.
struct NumberingCode {
    constexpr NumberingCode(NumberingStyle style = NumberingStyle::None, bool restart = false,
                            bool numberColumn = false)
        : style(style), restart(restart), numberColumn(numberColumn)
    {
    }

    static constexpr NumberingCode FromStored(std::int16_t stored)
    {
        unsigned value = static_cast<std::uint16_t>(stored);
        const bool column = value >= kNumberColumn;
        if (column) {
            value -= kNumberColumn;
        }
        const bool restarts = value >= kRestart;
        if (restarts) {
            value -= kRestart;
        }
        return {static_cast<NumberingStyle>(value), restarts, column};
    }

    // Wraps to 16 bits like the stored field, so every code read comes back as it was.
    constexpr std::int16_t ToStored() const
    {
        const unsigned value = static_cast<unsigned>(style) + (restart ? kRestart : 0u) +
                               (numberColumn ? kNumberColumn : 0u);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFFu));
    }

    bool operator==(const NumberingCode&) const = default;

    NumberingStyle style;
    bool restart;
    bool numberColumn;

    static constexpr unsigned kRestart = 100;
    static constexpr unsigned kNumberColumn = 1000;
};

// A variable's `code` in an interview, a form description or a record form.
enum class VariableKind : std::int16_t {
    Text = 0,
    Date = 1,
    List = 2,
    Number = 3,
    Nested = 4,
    Record = 5, // the variable dialog's "Dialog" button writes it
    CheckBoxes = 6,
    RadioButtons = 7,
    PromptOnly = 8,
    Picture = 9,
    Separator = 10,
};

// Whether a stored kind is one of the named ones; readers that take any other code as Text ask
// this first.
constexpr bool IsNamedKind(VariableKind kind)
{
    switch (kind) {
    case VariableKind::Text:
    case VariableKind::Date:
    case VariableKind::List:
    case VariableKind::Number:
    case VariableKind::Nested:
    case VariableKind::Record:
    case VariableKind::CheckBoxes:
    case VariableKind::RadioButtons:
    case VariableKind::PromptOnly:
    case VariableKind::Picture:
    case VariableKind::Separator:
        return true;
    }
    return false;
}

} // namespace varek

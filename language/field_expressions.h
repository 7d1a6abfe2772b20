// FieldExpressions, each statement's expression cut once into its kept text and its names.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "language/interview_values.h"
#include "language/short_text_map.h"
#include "language/template_command.h"

namespace varek {

// An expression of a statement cut once into the text it keeps and the fields it names: how
// an expression is cut depends on nothing but its text, and a template repeats its
// expressions in every item.
struct FieldExpression {
    struct Piece {
        // Kept as it is, before the field.
        wxString literal;
        // The field after the literal; -1 when none.
        int field = -1;
    };
    std::vector<Piece> pieces;
    std::vector<TemplateCommand> fields;
    // What each field found the last time, beside it.
    std::vector<FieldHint> hints;
    // The length of the text the expression gives besides its fields' values.
    size_t literalLength = 0;
};

// The expressions one parser has cut and the commands it has classified, looked up by their
// text. Entries are never dropped while the parser lives (an expression or command being
// evaluated may be the one a nested value looks up), and no more are kept once there are many.
class FieldExpressions {
public:
    FieldExpression* Find(std::wstring_view text);
    // Whether an expression of this length is kept when it is stored now.
    bool Keeps(size_t length) const;
    // Keeps `expression` under `text`; null when no more are kept (it is then left as it was).
    FieldExpression* Store(std::wstring_view text, FieldExpression&& expression);
    // What a command text was found to be.
    struct KnownCommand {
        // Null for a statement, which needs nothing of its classification but its kind.
        std::unique_ptr<TemplateCommand> command;
        // A statement that is only names and plain text: no list, no quotes, no arithmetic,
        // no assignment, no line breaks. Its value is its expression's.
        bool plainExpression = false;
        // The plain expression's cut, once it was made.
        mutable FieldExpression* expression = nullptr;
    };
    // A command classified before; null when the text was not.
    const KnownCommand* FindCommand(std::wstring_view text) const;
    // Keeps what `command` is under `text`; null when no more are kept.
    const KnownCommand* StoreCommand(std::wstring_view text, const TemplateCommand& command);

private:
    static constexpr size_t kMostKept = 4096;
    static constexpr size_t kLongestText = 256;
    ShortTextMap<FieldExpression> entries;
    ShortTextMap<KnownCommand> commands;
};

} // namespace varek

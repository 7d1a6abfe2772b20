// The digit marks of typed number answers rewritten when the options' separators change.
#pragma once

#include <functional>

#include "core/model_codes.h"
#include "language/number_parts.h"

namespace varek {

class TemplateTree;

// The digit marks of a number answer as the user typed it, rewritten for other separators:
// "1,250.50" typed with "," and "." becomes "1 250,50" for a space and ",". Only the number the
// text begins with changes (a sign or a currency symbol before it and words after it stay); a
// text with template commands, or one whose number holds a mark of neither kind, is left alone.
// Returns whether the text changed.
bool ConvertNumberAnswer(wxString& text, const NumberFormat& from, const NumberFormat& to);

// Rewrites the answer of every variable of `kind` in the interview, nested interviews included;
// `rewrite` returns whether it changed the text. Returns how many answers changed.
int RewriteAnswers(TemplateTree& interview, VariableKind kind,
                   const std::function<bool(wxString&)>& rewrite);

// Every number variable of the interview (nested interviews included) gets its answer
// rewritten by ConvertNumberAnswer, so that answers keep their value when the separators
// change. Returns how many answers changed.
int ConvertNumberAnswers(TemplateTree& interview, const NumberFormat& from, const NumberFormat& to);

} // namespace varek

// The steps of an expansion the interpreter keeps to itself (a condition reduced, an IF form,
// a field reference substituted, two initial capitals mended), reached by the language's tests.
#pragma once

#include "language/template_interpreter.h"

namespace varek {

struct InterpreterProbe {
    static int ReduceCondition(TemplateInterpreter& parser, const wxString& text)
    {
        return parser.ReduceCondition(text);
    }
    static wxString EvaluateIfForm(TemplateInterpreter& parser, const wxString& text)
    {
        return parser.EvaluateIfForm(text);
    }
    static wxString DispatchCondition(TemplateInterpreter& parser, const wxString& text)
    {
        return parser.DispatchCondition(text);
    }
    static wxString SubstituteFieldReferences(TemplateInterpreter& parser, const wxString& text)
    {
        return parser.SubstituteFieldReferences(text);
    }
    static wxString FixTwoInitialCapitals(const wxString& text)
    {
        return TemplateInterpreter::FixTwoInitialCapitals(text);
    }
};

} // namespace varek

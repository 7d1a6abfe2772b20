// The document the interpreter's benchmarks expand their texts for.
#pragma once

#include "core/interview_view.h"
#include "core/template_model.h"
#include "language/template_interpreter.h"

namespace varek::bench {

// A document of one interview page whose answers the benchmark sets, dated 5 March 2013, its
// paragraphs in 12-point Arial; its formats stay as they are while a parser lives, as the
// renderer's do.
class AnsweredDocument : public AssembledDocument, public RenderedParagraph, public UserFormats {
public:
    AnsweredDocument() { interview.parts.AddNew(); }
    // A new answer `name` holding `value`: the variable, for answering it afresh.
    TemplateGroup* Add(const wchar_t* name, const wxString& value)
    {
        TemplateGroup* variable = interview.GetAt(0)->groups.AddNew();
        VariableEdit(*variable).SetName(name);
        VariableEdit(*variable).SetValue(value);
        return variable;
    }
    TemplateTree* GetInterviewTemplateTree() override { return &interview; }
    TemplateGroup* GetAssignedVariables() override { return &assigned; }
    OleDateTime GetDocumentDate() const override { return OleDateTime(2013, 3, 5); }
    ParagraphFormatTexts GetParagraphFormat() const override
    {
        return {"Arial", "12.0", "400", "", ""};
    }
    unsigned long GetFormatsVersion() const override { return 1; }

    TemplateTree interview;
    TemplateGroup assigned;
};

} // namespace varek::bench

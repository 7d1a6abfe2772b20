// Interview pages and variables built in code for tests.
#pragma once

// Interview pages and variables built in code, for tests that need a template's model.

#include <cstdint>

#include <wx/string.h>

#include "core/interview_view.h"
#include "core/model_codes.h"
#include "core/template_model.h"

namespace varek::testing {

// A text for the builders: a wxString, or a literal in UTF-8.
struct BuilderText {
    BuilderText(const wxString& text) : text(text) {}
    BuilderText(const char* utf8) : text(wxString::FromUTF8(utf8)) {}
    wxString text;
};

// A page at the end of `tree`'s parts, `width` wide with labels `labelWidth` wide.
inline TemplatePart* AddPage(TemplateTree& tree, const BuilderText& name, double width = 400,
                             int labelWidth = 150)
{
    TemplatePart* page = tree.parts.AddNew();
    InterviewPageEdit(*page).SetName(name.text);
    InterviewPageEdit(*page).SetWidth(width);
    InterviewPageEdit(*page).SetLabelWidth(static_cast<std::int16_t>(labelWidth));
    return page;
}

// A variable of `kind` at the end of `page`'s groups, with its value and prompt.
inline TemplateGroup* AddVariable(TemplatePart& page, const BuilderText& name,
                                  VariableKind kind = VariableKind::Text,
                                  const BuilderText& value = "", const BuilderText& prompt = "")
{
    TemplateGroup* v = page.groups.AddNew();
    VariableEdit(*v).SetName(name.text);
    VariableEdit(*v).SetKindValue(static_cast<std::int16_t>(kind));
    VariableEdit(*v).SetValue(value.text);
    VariableEdit(*v).SetPrompt(prompt.text);
    return v;
}

// A variable as the interview's editor makes one: prompted by its name, as wide as its page
// allows (width -1), hidden while `hideCondition` holds.
inline TemplateGroup* AddInterviewVariable(TemplatePart* page, VariableKind kind,
                                           const BuilderText& name, const BuilderText& value = "",
                                           const BuilderText& hideCondition = "")
{
    TemplateGroup* v = AddVariable(*page, name, kind, value, name);
    VariableEdit(*v).SetHideCondition(hideCondition.text);
    VariableEdit(*v).SetRecordLink(-1);
    return v;
}

} // namespace varek::testing

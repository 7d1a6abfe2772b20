// A document in memory for the interpreter's tests, with the real declension.
#pragma once

#include <map>

#include "core/interview_view.h"
#include "core/model_codes.h"
#include "core/template_model.h"
#include "language/interpreter_doors.h"

namespace varek::testing {

// A document for the interpreter: an interview of one page, the assigned variables, a fixed
// date, the paragraph format, the user's formats, the direct-access switches and a register's
// period, all in memory. The declension is the real one.
class FakeHost : public AssembledDocument,
                 public RenderedParagraph,
                 public UserFormats,
                 public DirectAccessFlags,
                 public RegisterReports {
public:
    FakeHost() { interview.parts.AddNew(); }

    // Adds an interview variable; returns it for options and nested fields.
    TemplateGroup& AddVariable(const wxString& name, const wxString& value,
                               VariableKind kind = VariableKind::Text, double gender = 0)
    {
        TemplateGroup* variable = interview.GetAt(0)->groups.AddNew();
        VariableEdit(*variable).SetName(name);
        VariableEdit(*variable).SetValue(value);
        VariableEdit(*variable).SetKindValue(static_cast<std::int16_t>(kind));
        VariableEdit(*variable).SetNameGender(gender);
        return *variable;
    }
    static TemplateGroup& AddField(TemplateGroup& variable, const wxString& name,
                                   const wxString& value)
    {
        if (variable.nested.GetCount() == 0) {
            variable.nested.parts.AddNew();
        }
        TemplateGroup* field = variable.nested.GetAt(0)->groups.AddNew();
        VariableEdit(*field).SetName(name);
        VariableEdit(*field).SetValue(value);
        return *field;
    }

    ViewMode GetViewMode() const override { return viewMode; }
    TemplateTree* GetInterviewTemplateTree() override
    {
        return interviewTree != nullptr ? interviewTree : &interview;
    }
    TemplateGroup* GetAssignedVariables() override { return &assigned; }
    OleDateTime GetDocumentDate() const override { return documentDate; }
    wxString GetNextNumberText() const override { return nextNumber; }
    ParagraphFormatTexts GetParagraphFormat() const override { return paragraph; }
    void SetPendingSpan() override { pendingSpan = true; }
    wxString ResolvePicturePath(const wxString& name) override
    {
        return pictureFolder.empty() ? wxString() : pictureFolder + "/" + name;
    }
    NumberFormat GetNumberFormat() const override { return numberFormat; }
    CurrencyFormat GetCurrencyFormat() const override { return currency; }
    DateLocale GetUserDateLocale() const override { return locale; }
    wxString GetDatePicture(DatePictureForm form) const override
    {
        const wxString& picture = form == DatePictureForm::Long ? longPicture : shortPicture;
        return picture.empty() ? DefaultDatePicture(locale, form) : picture;
    }
    unsigned long GetFormatsVersion() const override { return formatsVersion; }
    DirectAccessState GetDirectAccessState() const override { return directAccess; }
    void SetDirectAccessState(DirectAccessState state) override { directAccess = state; }
    bool GetDirectTextAccess() const override { return directTextAccess; }
    wxString FormatCurrentItemNumber() override { return "2.1."; }
    wxString GetRegisterPeriodRu() override { return wxString::FromUTF8("январь"); }
    wxString GetRegisterPeriodEn() override { return "January"; }

    TemplateTree interview;
    // Another interview handed to the interpreter instead of `interview`, when set.
    TemplateTree* interviewTree = nullptr;
    TemplateGroup assigned;
    ViewMode viewMode = ViewMode::Home;
    OleDateTime documentDate{2013, 3, 5};
    wxString nextNumber = "17";
    ParagraphFormatTexts paragraph{"Arial", "12.0", "400", "", ""};
    bool pendingSpan = false;
    wxString pictureFolder;
    NumberFormat numberFormat;
    CurrencyFormat currency;
    DateLocale locale = DateLocale::Russian;
    // The user's date pictures; empty: the locale's first.
    wxString shortPicture;
    wxString longPicture;
    // 0: the formats are compared at every check, as a host that counts no changes.
    unsigned long formatsVersion = 0;
    DirectAccessState directAccess = DirectAccessState::Off;
    bool directTextAccess = false;
};

inline wxString U8(const char* s)
{
    return wxString::FromUTF8(s);
}

} // namespace varek::testing

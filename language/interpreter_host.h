#pragma once

#include <wx/string.h>

#include "core/date_picture.h"
#include "core/model_codes.h"
#include "core/page_setup_view.h"
#include "declension/declension_codes.h"
#include "language/number_parts.h"
#include "platform/date_format.h"
#include "platform/ole_date.h"

namespace varek {

class TemplateTree;
class TemplateGroup;

// The paragraph format texts the paragraph renderer leaves for the commands of one paragraph.
struct ParagraphFormatTexts {
    wxString fontFamily;         // "Arial"
    wxString fontSize = L"12.0"; // "%d.0"
    wxString fontWeight;         // "700" bold, "400" otherwise
    wxString fontStyle;          // "italic" when italic
    wxString lineHeight;         // inches, "%f"; empty or 0 when not set
};

// Everything the interpreter reads from the world around it: the document being assembled,
// the options, the main frame's direct-access flags, the register reports and the Russian
// declension. The document implements it; tests implement a small fake. Every method has a
// neutral default so that a host overrides only what it has.
class InterpreterHost {
public:
    virtual ~InterpreterHost() = default;

    // --- the document -------------------------------------------------------------------
    // 0 Home, 1 Design, 2 Edit. In Design results are coloured.
    virtual ViewMode GetViewMode() const { return ViewMode::Home; }
    // The interview tree (the third template tree of the body); null when there is none.
    virtual TemplateTree* GetInterviewTemplateTree() { return nullptr; }
    // The group whose items are the variables assigned in template text; null when there is
    // none (assignments are then dropped).
    virtual TemplateGroup* GetAssignedVariables() { return nullptr; }
    virtual OleDateTime GetDocumentDate() const { return OleDateTime::Now(); }
    virtual wxString GetNextNumberText() const { return wxString(); }
    // The register period kept in the page set-up.
    virtual RegisterPeriod GetRegisterPeriod() const { return {}; }
    // The label the paragraph being rendered is about to receive, without advancing.
    virtual wxString FormatCurrentItemNumber() { return wxString(); }
    virtual ParagraphFormatTexts GetParagraphFormat() const { return {}; }
    // A clause block opened a SPAN that the paragraph renderer must close.
    virtual void SetPendingSpan() {}
    // The absolute path of a picture named in a template; empty when it cannot be found.
    virtual wxString ResolvePicturePath(const wxString& name) { return name; }
    virtual bool FileExists(const wxString& path) const;

    // --- the options and the locale ----------------------------------------------------
    // Separators and currency of the options.
    virtual NumberFormat GetNumberFormat() const { return {}; }
    virtual CurrencyFormat GetCurrencyFormat() const { return {}; }
    // The user's locale: reads all-numeric dates and names months and weekdays.
    virtual DateLocale GetUserDateLocale() const;
    // The user's long or short date picture ("d MMMM yyyy", "dd.MM.yyyy").
    virtual wxString GetDatePicture(DatePictureForm form) const
    {
        return DefaultDatePicture(GetUserDateLocale(), form);
    }
    // How dates in figures are read: in the order the short picture writes them.
    DateReading GetDateReading() const
    {
        return DateReading(GetUserDateLocale(), GetDatePicture(DatePictureForm::Short));
    }
    // The form DatePictureForm::Chosen stands for: Short or Long.
    virtual DatePictureForm GetChosenDateForm() const { return DatePictureForm::Short; }
    // Changes whenever what the five getters above give may have changed, so that a parser
    // compares them only then: the currency words and date pictures are new strings at every
    // call. 0 when the host does not count its changes; they are then compared at every check.
    virtual unsigned long GetFormatsVersion() const { return 0; }

    // --- the main frame --------------------------------------------------------------------
    // The current direct-access state; the interview lookup clears it while it expands a
    // value and restores it afterwards.
    virtual int GetDirectAccessState() const { return 0; }
    virtual void SetDirectAccessState(int /*state*/) {}
    // Direct access to text: clause blocks show the hand cursor.
    virtual bool GetDirectTextAccess() const { return false; }

    // --- register reports ------------------------------------------------------------------
    virtual wxString BuildRegisterTableHtml() { return wxString(); }
    // BuildRegisterTableHtml for a table command standing on its own in the template text: the
    // host may leave a marker in place of the rows and write them into the finished page
    // itself, each row having passed through the cleaning of an expanded command and
    // through the passes the page goes through after.
    virtual wxString BuildRegisterTableRowsLater() { return BuildRegisterTableHtml(); }
    virtual wxString GetRegisterRecordCount() { return wxString(); }
    virtual wxString GetRegisterPeriodRu() { return wxString(); }
    virtual wxString GetRegisterPeriodEn() { return wxString(); }

    // --- Russian declension ------------------------------------------------------------------
    // The parts of a legal person's name arranged, the legal form written as `writing` says.
    virtual wxString ArrangeNameParts(const wxString& value, LegalFormWriting writing);
    // `value` declined into the grammatical case `fieldCase` (1 to 7, 4 and 5 accusative);
    // valueType 0 a phrase, 1 a person's name, 4 a number phrase; gender as GenderCode
    // (2 feminine; for person names every other value is masculine).
    virtual wxString DeclineFieldValue(const wxString& value, int valueType, int gender,
                                       int fieldCase);
    // A full name (surname, first name and patronymic in either order, two of them, or a
    // surname with initials) declined part by part; gender as GenderCode (the interview's),
    // 0 when unknown (the name then tells it).
    virtual wxString DeclineFullName(const wxString& value, int fieldCase, int gender = 0);
    // A surname on its own declined as a surname; gender as GenderCode, 0 when unknown (the
    // surname's ending then tells it).
    virtual wxString DeclineSurname(const wxString& value, int gender, int fieldCase);
};

} // namespace varek

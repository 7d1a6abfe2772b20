// The doors the dialog engine asks its dialog through: items, options, buttons, answers,
// records, the record editor's steps and the card's record.
#pragma once

#include <wx/string.h>

#include "core/dialog_indexes.h"
#include "interview/dialog_plan.h"

namespace varek {

// What the dialog engine asks of the dialog it shows, one small door per kind of question. A
// dialog implements the doors it needs and hands them to its engine (DialogEngine::UseHooksOf);
// the engine asks the others' defaults (in brackets), which show nothing and do nothing.

// The items of the page, as the engine plans and lays them out.
class PageItemQueries {
public:
    virtual ~PageItemQueries() = default;
    virtual bool IsSeparator(ItemIndex) { return false; }
    virtual ItemKind GetItemType(ItemIndex) { return VariableKind::Text; }
    virtual int GetItemHeight(ItemIndex) { return 0; }
    virtual int GetItemTop(ItemIndex) { return 0; }
    virtual wxString GetItemPrompt(ItemIndex) { return {}; }
    virtual wxString GetItemValue(ItemIndex) { return {}; }
    virtual wxString GetItemName(ItemIndex) { return {}; }
    virtual int GetItemLines(ItemIndex) { return 1; }
    virtual bool IsItemHidden(ItemIndex) { return false; }
};

// The check boxes and radio buttons of an item.
class ItemOptionQueries {
public:
    virtual ~ItemOptionQueries() = default;
    virtual int GetOptionCount(ItemIndex) { return 1; }
    virtual bool IsOptionChecked(ItemIndex, OptionIndex) { return false; }
    virtual int GetOptionHeight(ItemIndex, OptionIndex) { return 16; }
    virtual wxString GetOptionText(ItemIndex, OptionIndex) { return {}; }
    virtual bool IsOptionHidden(ItemIndex, OptionIndex) { return false; }
};

// The buttons of a run of several pages, and Define.
class PageButtons {
public:
    virtual ~PageButtons() = default;
    virtual bool ShowDefineButton() { return false; }
    virtual bool HasSeveralPages() { return false; }
    virtual bool CanGoNext() { return false; }
    virtual bool CanGoBack() { return false; }
    virtual bool DefineFocusedVariable() { return false; }
};

// What the user changed in an answer.
class AnswerChanges {
public:
    virtual ~AnswerChanges() = default;
    virtual void SetItemValue(ItemIndex, const wxString&) {}
    virtual void OnNestedItemChanged(ItemIndex, const wxString&) {}
    virtual void OnRadioOptionClicked(ItemIndex, OptionIndex) {}
    virtual void OnCheckOptionClicked(ItemIndex, OptionIndex) {}
    virtual void ClearItem(ItemIndex) {}
};

// The answers that stand for a record of the user's databases or a nested interview: the
// choosers behind their buttons and what follows a typed or chosen record.
class RecordItemActions {
public:
    virtual ~RecordItemActions() = default;
    virtual wxString ChooseRecord(ItemIndex) { return {}; }
    virtual void OnRecordChosen(ItemIndex) {}
    virtual void OnRecordEditKillFocus(ItemIndex, const wxString&) {}
    virtual void LookUpNameGender(const wxString&, ItemIndex) {}
    virtual wxString EditNestedDialog(ItemIndex) { return {}; }
    // Record editor: the second button of a nested item, and of a record item.
    virtual wxString EditNestedDialog2(ItemIndex) { return {}; }
    virtual wxString EditRecordItems(ItemIndex) { return {}; }
};

// The record editor: before Next or Previous ends the page; the two steps of OK.
class RecordEditorSteps {
public:
    virtual ~RecordEditorSteps() = default;
    virtual void OnPageButton() {}
    virtual void SaveRecord() {}
    virtual void SaveFormDescription() {}
};

// What the register card's buttons do with its record.
class CardRecord {
public:
    virtual ~CardRecord() = default;
    // False (after a message) when the card could not be stored.
    virtual bool SaveCard() { return true; }
    // After a saved card's OK: false keeps the card open (it has told the user why).
    virtual bool AcceptCard() { return true; }
    virtual bool ShowFieldList() { return false; }
    // Delete: 1 when the record was deleted (the run ends), 2 otherwise.
    virtual int DeleteRecord() { return 2; }
    virtual int GetRecordId() { return 0; }
    virtual void SetRegisterName(const wxString&) {}
};

} // namespace varek

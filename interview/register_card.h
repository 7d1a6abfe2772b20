// RegisterCard, the card of a stored document's register record, without windows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <wx/string.h>

#include "interview/dialog_engine.h"

namespace varek {

class TemplateGroup;
class TemplateDocument;
class Recordset;
class SqliteDatabase;
struct RecordEdit;

// The register card of a stored document, without windows: the variables of the interview's
// first page that are marked for the card (their onOff flag), shown and edited beside the
// record `recordId` of a register table. The variable's position i on the page (the first 30
// only) decides its column: 0 "NumberS" (and its leading integer in "Number"), 1 "Date",
// 2 to 29 "f1" to "f28".
class RegisterCard : public DialogEngine, public PageItemQueries, public CardRecord {
public:
    RegisterCard(SqliteDatabase& registers, const wxString& table, std::int64_t recordId,
                 TemplateDocument& document, bool registerMode, WindowPlacement parent);
    ~RegisterCard() override;

    // Position on the first page of card item k, -1 when there is none.
    int PositionOf(ItemIndex k) const;
    int CardItemCount() const { return static_cast<int>(positions.size()); }

    void OnInitDialog() override;
    void PrepareHeader() override;
    ItemKind GetItemType(ItemIndex k) override;
    int GetItemTop(ItemIndex k) override;
    wxString GetItemPrompt(ItemIndex k) override;
    wxString GetItemName(ItemIndex k) override;
    // The item's column of the record as text, every character as stored ("<" is text) but one
    // a text box cannot hold, shown as its mark ("␀" for a NUL); "<ERROR>" when it cannot be
    // read.
    wxString GetItemValue(ItemIndex k) override;
    // The refusal of a text longer than its column: the item's name, the column's limit and
    // the length typed.
    wxString TooLongMessage(ItemIndex k, size_t length, size_t limit);

    // OK: writes the edit of every item into its column as typed, all in one transaction. False
    // (after a message) when a text is longer than its column, a date cannot be read, a changed
    // number is taken by another record of the register, or the database refuses: nothing is
    // written. A field left as shown keeps what is stored, the character its mark stood for
    // included.
    bool SaveCard() override;
    // The same from given texts, one per card item.
    bool SaveValues(const std::vector<wxString>& texts);
    // Asks, then deletes this card's record: 1 when deleted (the run ends), 2 otherwise.
    int DeleteRecord() override;
    int GetRecordId() override;
    bool ShowFieldList() override;
    void SetRegisterName(const wxString& name) override { registerName = name; }
    wxString GetRegisterName() const { return registerName; }
    void StoreWidths(int newWidth, int newLabelWidth) override;

    bool AcceptCard() override;

    // Run on OK after the card was saved: empty when the record went where it belongs, else
    // what to tell the user (the card then stays open with its values). None: OK only saves.
    std::function<wxString()> accept;

    // The field list of the document (the card is shown again after OK); none: Define does
    // nothing.
    std::function<bool(TemplateDocument&, WindowPlacement)> fieldList;

private:
    TemplateGroup* VariableOf(ItemIndex k) const;
    std::unique_ptr<Recordset> OpenRecord();
    // The edit of the record that `texts` make, checked field by field; none (after a
    // message) when a text is longer than its column or a date cannot be read.
    std::optional<RecordEdit> EditOf(const std::vector<wxString>& texts);

    SqliteDatabase& registers;
    wxString table;
    std::int64_t recordId;
    TemplateDocument& document;
    wxString registerName;
    std::vector<int> positions;
};

} // namespace varek

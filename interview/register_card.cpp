// The register card of a stored document: its fields laid out, shown and stored into the
// register's record, deleted, and its text found.
#include "interview/register_card.h"

#include <algorithm>

#include "core/date_picture.h"
#include "core/dialog_metrics.h"
#include "core/html_text.h"
#include "core/interview_view.h"
#include "core/screen_facts.h"
#include "core/template_document.h"
#include "core/text_utils.h"
#include "language/template_date.h"
#include "language/user_formats.h"
#include "platform/database.h"
#include "platform/date_format.h"
#include "platform/message_text.h"
#include "platform/messages.h"
#include "platform/text_primitives.h"
#include "registers/register_numbers.h"
#include "registers/register_records.h"

namespace varek {

namespace {

constexpr int kCardPositions = 30;

wxString ColumnOf(int position)
{
    if (position == 0) {
        return "NumberS";
    }
    if (position == 1) {
        return "Date";
    }
    return wxString::Format("f%d", position - 1);
}

// A stored text as a text box can hold it: every character as it is, but one a box would end at
// or cannot show (a NUL, another control character) as its visible mark.
wxString ShownInBox(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (const wxUniChar c : text) {
        out += ShownCharacter(c);
    }
    return out;
}

} // namespace

// The card keeps references to the database and the document, so both must outlive it. It hands
// itself to the engine as the source of its hooks, and has no items until PrepareHeader fills
// positions.
RegisterCard::RegisterCard(SqliteDatabase& registers, const wxString& table, std::int64_t recordId,
                           TemplateDocument& document, bool registerMode, WindowPlacement parent)
    : DialogEngine(EngineForm::Card, parent), registers(registers), table(table),
      recordId(recordId), document(document)
{
    UseHooksOf(*this);
    this->registerMode = registerMode;
}

RegisterCard::~RegisterCard() = default;

TemplateGroup* RegisterCard::VariableOf(ItemIndex k) const
{
    // An item outside the card gives position -1 and so no variable; the item queries below turn
    // that into an empty text or the Text kind.
    const int position = PositionOf(k);
    const TemplatePart* page = document.body.interview.GetAt(0);
    return position >= 0 && page != nullptr ? page->GetAt(position) : nullptr;
}

int RegisterCard::PositionOf(ItemIndex k) const
{
    return k.value >= 0 && k.value < CardItemCount() ? positions[static_cast<size_t>(k.value)] : -1;
}

std::unique_ptr<Recordset> RegisterCard::OpenRecord()
{
    // Each call reads the record anew, so showing a value, saving and asking for the id all see
    // what the register holds at that moment.
    return ReadRegisterRecord(registers, table, recordId);
}

void RegisterCard::OnInitDialog()
{
    PrepareHeader();
    Relayout();
}

void RegisterCard::PrepareHeader()
{
    DialogEngine::PrepareHeader();
    heading.title =
        registerMode ? "   Keep in '" + registerName + "'" : wxString("   Document Card");
    heading.fontFace = "Tahoma";
    heading.fontSize = 8;
    // Emptied first, so that preparing the header again does not list the items twice.
    positions.clear();
    TemplatePart* page = document.body.interview.GetAt(0);
    const int count = page != nullptr ? std::min<int>(page->groups.GetSize(), kCardPositions) : 0;
    for (int i = 0; i < count; ++i) {
        // Item numbers run without gaps while positions may skip. With positions 0, 1 and 4
        // marked, item 2 is position 4, and its column is "f3".
        if (VariableView(*page->GetAt(i)).IsInRegisterTable()) {
            positions.push_back(i);
        }
    }
    heading.itemCount = CardItemCount();
    // Counts 5 controls for the card, one more outside register mode, 3 for each item, and one
    // extra for each item that is not plain text. Three items, one of them not text, give 6 + 9 +
    // 1 = 16 on a document card. GetItemType looks the items up in positions, so that list must be
    // complete by now.
    heading.controlCount = 5 + (registerMode ? 0 : 1) + 3 * heading.itemCount;
    for (ItemIndex k{0}; k.value < heading.itemCount; ++k.value) {
        heading.controlCount += GetItemType(k) != VariableKind::Text ? 1 : 0;
    }
    geometry.x = 0;
    geometry.y = 0;
    if (page != nullptr) {
        InterviewPageEdit form(*page);
        // Only when both widths are 0 do the defaults apply, and they are set on the document's
        // page itself, not just in the geometry. A page with one width set keeps both as they are.
        if (form.Width() == 0 && form.LabelWidth() == 0) {
            form.SetWidth(450);
            form.SetLabelWidth(150);
        }
        geometry.width = static_cast<int>(form.Width());
        geometry.labelWidth = form.LabelWidth();
    } else {
        geometry.width = 450;
        geometry.labelWidth = 150;
    }
    const float s = GetScreen().Scale();
    geometry.lineHeight = TruncateToInt(24 * s);
    geometry.lineGap = 1;
    // The least height keeps a card with few items from shrinking. At scale 1 it is 6 * 27 + 22 =
    // 184 in register mode and 219 otherwise. Three items need 3 * 25 + 73 + 12 = 160 and get the
    // least height; six need 235 and get that.
    const int least =
        registerMode ? TruncateToInt(6 * 27 * s) + 22 : TruncateToInt(7 * 27 * s) + 30;
    geometry.height =
        std::max(heading.itemCount * (geometry.lineHeight + 1) + 73 + TruncateToInt(12 * s), least);
}

ItemKind RegisterCard::GetItemType(ItemIndex k)
{
    const TemplateGroup* v = VariableOf(k);
    const VariableKind kind = v != nullptr ? VariableView(*v).Kind() : VariableKind::Text;
    // A kind that IsNamedKind does not accept is treated as Text, so the item still gets a row and
    // its value is still saved.
    return IsNamedKind(kind) ? kind : VariableKind::Text;
}

int RegisterCard::GetItemTop(ItemIndex k)
{
    // Rows follow each other at the line height plus the gap, the same step the card's height is
    // reckoned with: at scale 1 the tops are 9, 34 and 59.
    return k.value * (geometry.lineHeight + geometry.lineGap) + 9;
}

wxString RegisterCard::GetItemPrompt(ItemIndex k)
{
    const TemplateGroup* v = VariableOf(k);
    if (v == nullptr) {
        return {};
    }
    wxString name = VariableView(*v).Name();
    name.Replace("{/}", " ");
    name.Replace("{\\}", " ");
    name.Replace("{}", " ");
    // One pass turns each pair of spaces into one, so longer runs need several: four spaces become
    // two, then one. The loop ends when a pass replaces nothing.
    while (name.Replace("  ", " ") > 0) {
    }
    return name;
}

wxString RegisterCard::GetItemName(ItemIndex k)
{
    return GetItemPrompt(k);
}

wxString RegisterCard::GetItemValue(ItemIndex k)
{
    const TemplateGroup* v = VariableOf(k);
    if (v == nullptr) {
        return {};
    }
    const int position = PositionOf(k);
    wxString text;
    try {
        std::unique_ptr<Recordset> rs = OpenRecord();
        // The value belongs to the recordset, so it is turned into text while rs is still alive.
        const DbValue& value = rs->GetValue(ColumnOf(position));
        // The date column holds a number, shown by the picture of the variable's own date form; a
        // null date gives an empty text.
        if (position == 1) {
            if (!value.IsNull()) {
                const OleDateTime date(value.AsDouble());
                text = FormatDatePicture(date, GetDateFormatPicture(VariableView(*v).DateForm()),
                                         GetUserLocale());
            }
        } else {
            text = value.IsNull() ? wxString() : value.AsText();
        }
    } catch (const DatabaseError&) {
        text = "<ERROR>";
        return text;
    }
    return ShownInBox(text);
}

wxString RegisterCard::TooLongMessage(ItemIndex k, size_t length, size_t limit)
{
    // A prompt of nothing but spaces trims to empty, and the message then names the column, such
    // as "f3", so the user can still tell which field is meant.
    wxString name = GetItemPrompt(k);
    name.Trim(true).Trim(false);
    return wxString::Format("The field \"%s\" of the card can keep at most %zu characters; it "
                            "holds %zu. Shorten it and press OK again. Nothing was saved.",
                            name.empty() ? ColumnOf(PositionOf(k)) : ValueForMessage(name), limit,
                            length);
}

bool RegisterCard::SaveCard()
{
    std::vector<wxString> texts;
    for (ItemIndex k{0}; k.value < CardItemCount(); ++k.value) {
        // With a page the texts come from its boxes; without one the stored values stand in.
        // Separators get an entry too, because EditOf finds each text by its item number.
        texts.push_back(GetPage() != nullptr ? GetPage()->GetText(ValueId(k)) : GetItemValue(k));
    }
    return SaveValues(texts);
}

bool RegisterCard::SaveValues(const std::vector<wxString>& texts)
{
    try {
        // All fields are checked before anything is written. An empty result means EditOf has
        // already told the user why, so no second message follows.
        std::optional<RecordEdit> edit = EditOf(texts);
        if (!edit) {
            return false;
        }
        if (const wxString refusal = EditRegisterRecord(registers, table, recordId, *edit);
            !refusal.empty()) {
            ShowMessage(refusal, MessageKind::Warning);
            return false;
        }
        return true;
    } catch (const DatabaseError& e) {
        ShowMessage(DescribeRegisterError(registers.GetPath(), e), MessageKind::Error);
        return false;
    }
}

std::optional<RecordEdit> RegisterCard::EditOf(const std::vector<wxString>& texts)
{
    const std::unique_ptr<Recordset> stored = OpenRecord();
    RecordEdit edit;
    // Stops at the shorter of the two lists; items without a given text are left out of the edit.
    for (ItemIndex k{0}; k.value < CardItemCount() && k.value < static_cast<int>(texts.size());
         ++k.value) {
        if (GetItemType(k) == VariableKind::Separator) {
            continue;
        }
        const int position = PositionOf(k);
        const wxString& text = texts[static_cast<size_t>(k.value)];
        // The date is exempt from the length check because it is stored as a number, not as the
        // typed text. For the others a limit of 0 means that none applies.
        if (position != 1) {
            // A text past its column is refused whole, never cut: the card names the field.
            const size_t limit = RegisterTextLimit(registers, table, ColumnOf(position));
            if (limit > 0 && text.length() > limit) {
                ShowMessage(TooLongMessage(k, text.length(), limit), MessageKind::Warning);
                return std::nullopt;
            }
        }
        if (position == 0) {
            // The number goes in as a pair, the integer read from the text and the text itself, so
            // that both columns change together.
            edit.number.emplace(NumberOfNumberText(text), text);
        } else if (position == 1) {
            const TemplateDate date(text, GetUserDateReading());
            if (!date.dateTime.IsValid()) {
                ShowMessage(wxString::Format("\"%s\" is not a date.", ValueForMessage(text)),
                            MessageKind::Warning);
                return std::nullopt;
            }
            edit.date = date.dateTime.GetValue();
        } else {
            const DbValue& value = stored->GetValue(ColumnOf(position));
            const wxString storedText = value.IsNull() ? wxString() : value.AsText();
            // A box shows a character it cannot hold as its mark: the field left as it was
            // shown keeps what is stored, the mark never replaces the character.
            if (text == ShownInBox(storedText) && text != storedText) {
                continue;
            }
            edit.texts.emplace_back(ColumnOf(position), text);
        }
    }
    return edit;
}

bool RegisterCard::AcceptCard()
{
    if (!accept) {
        return true;
    }
    // The record is already stored when this runs, so a refusal keeps the card open but does not
    // take the saved values back.
    const wxString refusal = accept();
    if (refusal.empty()) {
        return true;
    }
    ShowMessage(refusal, MessageKind::Warning);
    return false;
}

int RegisterCard::DeleteRecord()
{
    if (AskQuestion("Do you want to delete the record of this document?") != Answer::Yes) {
        return 2;
    }
    try {
        // Only this card's own record, whatever else the caller's view of the register held.
        DeleteRegisterRecord(registers, table, recordId);
    } catch (const DatabaseError& e) {
        ShowMessage(DescribeRegisterError(registers.GetPath(), e), MessageKind::Error);
        return 2;
    }
    // Reached only once the record is gone: a refused question or a database error returns 2 above
    // and leaves the document and the outcome untouched.
    document.modified = true;
    outcome.accepted = true;
    return 1;
}

int RegisterCard::GetRecordId()
{
    try {
        std::unique_ptr<Recordset> rs = OpenRecord();
        // The id comes from the record's "BookID" column, not from recordId; 0 tells the caller
        // that it could not be read.
        return static_cast<int>(rs->GetLong("BookID"));
    } catch (const DatabaseError&) {
        return 0;
    }
}

bool RegisterCard::ShowFieldList()
{
    // The list opens over the card's own window once there is a page, before that over the card's
    // parent.
    return fieldList ? fieldList(document, GetPage() != nullptr ? GetPage()->GetWindow() : parent)
                     : false;
}

void RegisterCard::StoreWidths(int newWidth, int newLabelWidth)
{
    // The widths go into the document's first page, where PrepareHeader reads them for the next
    // layout; without a page they are dropped.
    if (TemplatePart* page = document.body.interview.GetAt(0)) {
        InterviewPageEdit form(*page);
        form.SetWidth(newWidth);
        form.SetLabelWidth(static_cast<std::int16_t>(newLabelWidth));
    }
}

} // namespace varek

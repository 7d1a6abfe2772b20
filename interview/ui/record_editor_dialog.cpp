// The record editor: its form laid out one line per field, and the record written on OK.
#include "interview/ui/record_editor_dialog.h"

#include <algorithm>

#include "core/dialog_metrics.h"
#include "core/interview_view.h"
#include "core/screen_facts.h"
#include "core/work_folders.h"
#include "databases/database_manager.h"
#include "databases/table_definition.h"
#include "interview/dialog_plan.h"
#include "platform/messages.h"

namespace varek {

namespace {

bool HasOptionsKind(ItemKind kind)
{
    return kind == VariableKind::CheckBoxes || kind == VariableKind::RadioButtons;
}

} // namespace

RecordEditorDialog::RecordEditorDialog(SqliteDatabase& db, Recordset& rs, TableDefinition& def,
                                       std::int64_t recordId, wxWindow* parent)
    : RecordEditorFormWindow(parent),
      form(db, rs, def, recordId, g_WorkFolders.GetFormDescriptionPath(def.GetName()))
{
    UseHooksOf(*this);
}

void RecordEditorDialog::OnCommand(int id, ControlEvent event)
{
    if (id == kIdOk && event == ControlEvent::Clicked) {
        // The record first: when it cannot be written the editor stays open, nothing is kept.
        if (!form.SaveRecord()) {
            return;
        }
        saving = true;
        RecordEditorFormWindow::OnCommand(id, event);
        saving = false;
        return;
    }
    RecordEditorFormWindow::OnCommand(id, event);
}

void RecordEditorDialog::OnInitDialog()
{
    RecordEditorFormWindow::OnInitDialog();
    Layout();
    Relayout();
}

int RecordEditorDialog::PlaceItems(int top)
{
    const float s = GetScreen().Scale();
    double total = top;
    for (ItemIndex i{0}; i.value < form.GetItemCount(); ++i.value) {
        VariableEdit field(*form.GetField(i));
        const ItemKind kind = GetItemType(i);
        if (HasOptionsKind(kind)) {
            total += 1;
            field.SetTop(static_cast<std::int16_t>(TruncateToInt(total)));
            const int options = GetOptionCount(i);
            total = TruncateToInt(total + (options <= 1 ? 24 * s + 2 : 20 * s * options + 2));
        } else {
            field.SetTop(static_cast<std::int16_t>(TruncateToInt(total)));
            const int lines = GetItemLines(i);
            total =
                TruncateToInt(total + (kind == VariableKind::Text && lines > 1 ? 17 * s * lines + 1
                                                                               : 24 * s + 1));
        }
    }
    return TruncateToInt(total);
}

void RecordEditorDialog::PrepareHeader()
{
    RecordEditorFormWindow::PrepareHeader();
    const TemplatePart* page = form.GetPage();
    if (page == nullptr) {
        heading.title = "Dialog";
        heading.fontFace = "Tahoma";
        heading.fontSize = 8;
        heading.itemCount = 0;
        heading.controlCount = 4;
        return;
    }
    const InterviewPageView format(form.GetFormPart());
    heading.title = InterviewPageView(*page).Name();
    heading.fontFace = format.FontFace();
    heading.fontSize = format.FontSize();
    heading.itemCount = form.GetItemCount();
    geometry.width = TruncateToInt(format.Width());
    geometry.labelWidth = format.LabelWidth();
    heading.groupCaption.clear();
    heading.hasGroupCaption = false;
    const int last = PlaceItems(20);
    int controls = 2;
    for (ItemIndex i{0}; i.value < heading.itemCount; ++i.value) {
        const ItemKind kind = GetItemType(i);
        switch (kind) {
        case VariableKind::Text:
            controls += 3;
            break;
        case VariableKind::Date:
        case VariableKind::List:
        case VariableKind::Number:
            controls += 4;
            break;
        case VariableKind::Record:
            controls += 5;
            break;
        case VariableKind::CheckBoxes:
        case VariableKind::RadioButtons:
            controls += GetOptionCount(i) + 1;
            break;
        case VariableKind::Separator:
            controls += 2;
            break;
        default:
            break;
        }
    }
    heading.controlCount = controls + 1;
    geometry.x = geometry.y = 0;
    geometry.height = last + 85;
    geometry.smallButtonWidth = 14;
}

void RecordEditorDialog::Layout()
{
    PrepareHeader();
    if (form.GetPage() == nullptr) {
        return;
    }
    const float s = GetScreen().Scale();
    const bool unit = s == 1.0f;
    const int last = PlaceItems(20);
    const int H = TruncateToInt(96 * s) + last;
    geometry.height = geometry.windowHeight = H;
    geometry.groupBoxHeight = H - TruncateToInt(96 * s) + 7;
    geometry.buttonsTop = H - TruncateToInt(72 * s) - (unit ? 4 : 2);
    geometry.buttonsHeight = TruncateToInt(27 * s);
    geometry.rightReserve = unit ? 4 : 13;
    geometry.width = std::max(geometry.width, 185);
    InterviewPageEdit(form.GetFormPart()).SetWidth(geometry.width);
}

void RecordEditorDialog::SaveRecord()
{
    // Written by OnCommand before the engine's OK goes on; nothing is left to do here.
    if (!saving) {
        form.SaveRecord();
    }
}

void RecordEditorDialog::SaveFormDescription()
{
    form.SaveFormDescription();
}

bool EditRecordInForm(DatabaseManager& data, std::int64_t id, wxWindow* owner)
{
    try {
        TableDefinition def(data.GetDatabase());
        def.Open(data.GetTable());
        RecordEditorDialog editor(data.GetDatabase(), *data.GetRecordset(), def, id, owner);
        return editor.DoModal().accepted;
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description(), MessageKind::Error);
        return false;
    }
}

void RecordEditorDialog::StoreWidths(int newWidth, int newLabelWidth)
{
    StoreWidthsIn(&form.GetFormPart(), newWidth, newLabelWidth);
}

} // namespace varek

#include "databases/ui/record_editor_dialog.h"

#include <algorithm>

#include "core/dialog_metrics.h"
#include "core/work_folders.h"
#include "databases/table_definition.h"
#include "interview/dialog_plan.h"

namespace varek {

namespace {

constexpr int kSeparator = 10;

bool HasOptionsKind(int kind)
{
    return kind == 6 || kind == 7;
}

} // namespace

RecordEditorDialog::RecordEditorDialog(SqliteDatabase& db, Recordset& rs, TableDefinition& def,
                                       std::int64_t recordId, wxWindow* parent)
    : RecordEditorFormWindow(parent),
      form(db, rs, def, recordId, g_WorkFolders.GetFormDescriptionPath(def.GetName()))
{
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
    const float s = g_ScreenScale;
    double total = top;
    for (int i = 0; i < form.GetItemCount(); ++i) {
        TemplateItem& item = *form.GetItem(i);
        const int kind = GetItemType(i);
        if (HasOptionsKind(kind)) {
            total += 1;
            item.topMargin = static_cast<std::int16_t>(TruncateToInt(total));
            const int options = GetOptionCount(i);
            total = TruncateToInt(total + (options <= 1 ? 24 * s + 2 : 20 * s * options + 2));
        } else {
            item.topMargin = static_cast<std::int16_t>(TruncateToInt(total));
            const int lines = GetItemLines(i);
            total = TruncateToInt(
                total + (kind == kFormText && lines > 1 ? 17 * s * lines + 1 : 24 * s + 1));
        }
    }
    return TruncateToInt(total);
}

void RecordEditorDialog::PrepareHeader()
{
    RecordEditorFormWindow::PrepareHeader();
    const TemplatePart* page = form.GetPage();
    if (page == nullptr) {
        title = "Dialog";
        fontFace = "Tahoma";
        fontSize = 8;
        itemCount = 0;
        controlCount = 4;
        return;
    }
    const TemplateItem& format = form.GetFormat();
    title = page->format.caption;
    fontFace = format.fontFace;
    fontSize = format.fontSize;
    itemCount = itemCount2 = form.GetItemCount();
    width = TruncateToInt(format.width);
    labelWidth = format.leftMargin;
    groupCaption.clear();
    hasGroupCaption = false;
    const int last = PlaceItems(20);
    int controls = 2;
    for (int i = 0; i < itemCount; ++i) {
        const int kind = GetItemType(i);
        if (kind == kFormText) {
            controls += 3;
        } else if (kind >= 1 && kind <= 3) {
            controls += 4;
        } else if (kind == 5) {
            controls += 5;
        } else if (HasOptionsKind(kind)) {
            controls += GetOptionCount(i) + 1;
        } else if (kind == kSeparator) {
            controls += 2;
        }
    }
    controlCount = controls + 1;
    x = y = 0;
    height = last + 85;
    smallButtonWidth = 14;
}

void RecordEditorDialog::Layout()
{
    PrepareHeader();
    if (form.GetPage() == nullptr) {
        return;
    }
    const float s = g_ScreenScale;
    const bool unit = s == 1.0f;
    const int last = PlaceItems(20);
    const int H = TruncateToInt(96 * s) + last;
    height = windowHeight = H;
    groupBoxHeight = H - TruncateToInt(96 * s) + 7;
    buttonsTop = H - TruncateToInt(72 * s) - (unit ? 4 : 2);
    buttonsHeight = TruncateToInt(27 * s);
    rightReserve = unit ? 4 : 13;
    spacing1 = unit ? 10 : 0;
    spacing2 = unit ? 4 : 0;
    width = std::max(width, 185);
    form.GetFormat().width = width;
}

bool RecordEditorDialog::IsSeparator(int i)
{
    return GetItemType(i) == kSeparator;
}

int RecordEditorDialog::GetItemType(int i)
{
    const TemplateItem* item = form.GetItem(i);
    return item != nullptr && item->code >= 0 && item->code <= 10 ? item->code : 0;
}

int RecordEditorDialog::GetItemHeight(int i)
{
    const TemplateItem* item = form.GetItem(i);
    return item != nullptr ? item->fontSize : 14;
}

int RecordEditorDialog::GetItemTop(int i)
{
    const TemplateItem* item = form.GetItem(i);
    return item != nullptr ? item->topMargin : 0;
}

int RecordEditorDialog::GetOptionCount(int i)
{
    const TemplatePart* page = form.GetPage();
    const TemplateGroup* group = page != nullptr ? page->GetAt(i) : nullptr;
    return group != nullptr ? group->GetCount() : 1;
}

int RecordEditorDialog::IsOptionChecked(int i, int j)
{
    const TemplatePart* page = form.GetPage();
    const TemplateGroup* group = page != nullptr ? page->GetAt(i) : nullptr;
    const TemplateItem* option = group != nullptr ? group->items.GetAt(j) : nullptr;
    return option != nullptr ? option->onOff : 0;
}

wxString RecordEditorDialog::GetOptionText(int i, int j)
{
    const TemplatePart* page = form.GetPage();
    const TemplateGroup* group = page != nullptr ? page->GetAt(i) : nullptr;
    const TemplateItem* option = group != nullptr ? group->items.GetAt(j) : nullptr;
    return option != nullptr ? option->text : wxString();
}

wxString RecordEditorDialog::GetItemPrompt(int i)
{
    const TemplateItem* item = form.GetItem(i);
    return item != nullptr ? item->fontFace : wxString();
}

wxString RecordEditorDialog::GetItemValue(int i)
{
    const TemplateItem* item = form.GetItem(i);
    return item != nullptr ? item->text : wxString();
}

wxString RecordEditorDialog::GetItemName(int i)
{
    const TemplateItem* item = form.GetItem(i);
    return item != nullptr ? item->caption : wxString();
}

int RecordEditorDialog::GetItemLines(int i)
{
    const TemplateItem* item = form.GetItem(i);
    if (item == nullptr) {
        return 1;
    }
    const int kind = GetItemType(i);
    if (kind == kFormText && item->bold != 0) {
        return item->bold;
    }
    if (HasOptionsKind(kind) && GetOptionCount(i) > 0) {
        return GetOptionCount(i);
    }
    return 1;
}

int RecordEditorDialog::IsItemHidden(int i)
{
    const TemplateItem* item = form.GetItem(i);
    return item != nullptr ? item->spacing : 0;
}

void RecordEditorDialog::SetItemValue(int i, const wxString& text)
{
    form.SetItemValue(i, text);
}

void RecordEditorDialog::OnRadioOptionClicked(int i, int j)
{
    form.OnRadioOptionClicked(i, j);
}

void RecordEditorDialog::OnCheckOptionClicked(int i, int j)
{
    form.OnCheckOptionClicked(i, j);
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

void RecordEditorDialog::StoreWidths(int newWidth, int newLabelWidth)
{
    form.GetFormat().width = newWidth;
    form.GetFormat().leftMargin = static_cast<std::int16_t>(newLabelWidth);
}

} // namespace varek

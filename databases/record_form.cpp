// The record editor's form: made from the table's fields when it has none, loaded, and the
// record's values read into it and written back.
#include "databases/record_form.h"

#include <filesystem>

#include "core/interview_view.h"
#include "core/option_answers.h"
#include "core/template_file.h"
#include "core/text_utils.h"
#include "databases/table_definition.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace varek {

namespace {

constexpr size_t kLongestNumber = 20;

bool IsEmptyFile(const wxString& path)
{
    std::error_code error;
    return std::filesystem::file_size(ToFsPath(path), error) == 0 && !error;
}

// Part 0 of a template tree, made when the template tree has none.
TemplatePart& FirstPart(TemplateTree& tree)
{
    if (tree.GetCount() == 0) {
        tree.parts.AddNew();
    }
    return *tree.GetAt(0);
}

} // namespace

VariableKind GuessItemKind(const wxString& value, bool firstField)
{
    if (firstField) {
        return VariableKind::Text;
    }
    if (IsDateText(value)) {
        return VariableKind::Date;
    }
    if (FindNumberEnd(value, 0) < 0) {
        return VariableKind::List;
    }
    return value.length() <= kLongestNumber ? VariableKind::Number : VariableKind::List;
}

std::int64_t FindRecordById(Recordset* rs, std::int64_t id)
{
    if (id <= 0 || rs == nullptr || rs->IsEmpty()) {
        return -1;
    }
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        if (rs->GetLong(0) == id) {
            return id;
        }
    }
    return -1;
}

RecordForm::RecordForm(SqliteDatabase& db, Recordset& rs, TableDefinition& def, std::int64_t id,
                       const wxString& descriptionPath)
    : db(db), rs(rs), table(def.GetName()), recordId(id), descriptionPath(descriptionPath)
{
    CreateDefaultForm(def);
    LoadFormDescription();
    InterviewPageEdit format(GetFormPart());
    const InterviewPageView kept(*stored.GetAt(0));
    format.SetWidth(kept.Width());
    format.SetLabelWidth(kept.LabelWidth());
}

void RecordForm::CreateDefaultForm(TableDefinition& def)
{
    const bool found = FindRecordById(&rs, recordId) > 0;
    form.parts.RemoveAll();
    TemplatePart& part = *form.parts.AddNew();
    InterviewPageEdit(part).SetFontFace("Tahoma");
    InterviewPageEdit(part).SetFontSize(8);
    TemplateGroup& group = *part.groups.AddNew();
    TemplatePart& page = *group.nested.parts.AddNew();
    InterviewPageEdit(page).SetName(" " + TitleCaseEnglish(table));
    for (int i = 1; i < def.GetFieldCount(); ++i) {
        const wxString name = def.GetFieldInfo(i).name;
        VariableEdit field(*page.groups.AddNew());
        field.SetName(name);
        field.SetPrompt(name);
        field.SetValue(found && i < rs.GetFieldCount() ? rs.GetText(i) : wxString());
        field.SetKind(GuessItemKind(field.Value(), i == 1));
    }
}

void RecordForm::LoadFormDescription()
{
    // An empty file is as good as none: it is made again with the default sizes.
    const bool usable = FileExists(descriptionPath) && !IsEmptyFile(descriptionPath);
    if (usable) {
        try {
            // An unreadable file was told by the reader; the default sizes follow, and the file
            // is left as it is (it may be a pipe, a device or someone's large file).
            descriptionRefused = !SerializeObjectFile(stored, descriptionPath, FileDirection::Load);
        } catch (const CArchiveException&) {
            descriptionRefused = true;
            ShowMessage(ObjectFileErrorText(descriptionPath, "the file is damaged."),
                        MessageKind::Error);
        }
    }
    if (stored.GetCount() == 0) {
        for (TemplatePart* part : {&FirstPart(stored), &GetFormPart()}) {
            InterviewPageEdit format(*part);
            format.SetWidth(kDefaultFormWidth);
            format.SetLabelWidth(kDefaultLabelWidth);
        }
        if (!usable) {
            wxString error;
            if (WriteFileAtomically(descriptionPath, std::string(), &error)) {
                SaveFormDescription();
            } else {
                ShowMessage(error, MessageKind::Error);
            }
        }
    }
}

TemplatePart& RecordForm::GetFormPart()
{
    return FirstPart(form);
}

TemplatePart* RecordForm::GetPage() const
{
    const TemplatePart* part = form.GetAt(0);
    const TemplateGroup* group = part != nullptr ? part->GetAt(0) : nullptr;
    return group != nullptr ? group->nested.GetAt(0) : nullptr;
}

int RecordForm::GetItemCount() const
{
    const TemplatePart* page = GetPage();
    return page != nullptr ? page->groups.GetSize() : 0;
}

TemplateGroup* RecordForm::GetField(ItemIndex index) const
{
    const TemplatePart* page = GetPage();
    return page != nullptr ? page->groups.GetAt(index.value) : nullptr;
}

void RecordForm::SetItemValue(ItemIndex index, const wxString& value)
{
    if (TemplateGroup* field = GetField(index)) {
        VariableEdit(*field).SetValue(value);
    }
}

void RecordForm::OnCheckOptionClicked(ItemIndex index, OptionIndex option)
{
    if (TemplateGroup* group = GetField(index)) {
        VariableEdit field(*group);
        ToggleCheckOption(field, option);
    }
}

void RecordForm::OnRadioOptionClicked(ItemIndex index, OptionIndex option)
{
    if (TemplateGroup* group = GetField(index)) {
        VariableEdit field(*group);
        ChooseRadioOption(field, option);
    }
}

bool RecordForm::SaveRecord()
{
    try {
        rs.ReadAgain(); // a record deleted meanwhile must not be taken for present
    } catch (const DatabaseError& e) {
        ShowMessage(e.Description(), MessageKind::Error);
        return false;
    }
    if (FindRecordById(&rs, recordId) < 0) {
        ShowMessage("The record was not found.", MessageKind::Error);
        return false;
    }
    try {
        Transaction transaction(db);
        rs.Edit();
        for (ItemIndex i{0}; i.value < GetItemCount(); ++i.value) {
            const VariableView field(*GetField(i));
            rs.SetValue(field.Name(), DbValue(field.Value()));
        }
        rs.Update();
        transaction.Commit();
    } catch (const DatabaseError& e) {
        rs.CancelUpdate();
        ShowMessage(e.Description(), MessageKind::Error);
        return false;
    }
    return true;
}

bool RecordForm::SaveFormDescription()
{
    if (descriptionRefused) {
        return false; // told when it was read
    }
    InterviewPageEdit kept(FirstPart(stored));
    const InterviewPageView format(GetFormPart());
    kept.SetWidth(format.Width());
    kept.SetLabelWidth(format.LabelWidth());
    if (!FileExists(descriptionPath)) {
        wxString error;
        if (!WriteFileAtomically(descriptionPath, std::string(), &error)) {
            ShowMessage(error, MessageKind::Error);
            return false;
        }
    }
    return SerializeObjectFile(stored, descriptionPath, FileDirection::Store);
}

} // namespace varek

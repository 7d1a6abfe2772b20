// The documents of the registers as their windows reach them, each through the registers file
// of the current registers folder, its failures told with the file and why.

#include "registers/document_records.h"

#include "core/application_host.h"
#include "core/html_text.h"
#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "core/template_text_view.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "registers/register_numbers.h"
#include "registers/registers_check.h"
#include "registers/registers_file.h"

namespace varek {

void ComputeNextDocumentNumber(TemplateDocument& doc)
{
    const wxString file = RegistersFilePath();
    if (!FileExists(file)) {
        return;
    }
    SqliteDatabase db;
    wxString error;
    int code = 0;
    if (!OpenRegistersFile(db, SqliteDatabase::OpenMode::ReadOnly, &error, &code)) {
        ShowMessage(DescribeRegisterOpenFailure(file, error, code), MessageKind::Error);
        return;
    }
    // A document of the register is shown: the check before the run's first write runs now,
    // off the windows' thread, and is done by the time the document is stored.
    StartRegistersCheck(file);
    std::int64_t next = 1;
    try {
        const wxString name = PageSetupView(doc.body.pageSetup).RegisterName();
        const std::optional<wxString> table = db.FindTable(name);
        if (!table) {
            ShowMessage("The register \"" + name + "\" is not in the registers file \"" + file +
                            "\".",
                        MessageKind::Error);
            return;
        }
        next = ReadRegisterNumbering(db, *table).next.value_or(0);
    } catch (const DatabaseError& e) {
        ShowMessage(ExplainRegisterError(file, e), MessageKind::Error);
        return;
    }
    doc.nextNumber = next;
    // A register with no number left to give shows none: the store's card asks for one.
    doc.nextNumberText =
        next == 0 ? wxString() : wxString::Format("%lld", static_cast<long long>(next));
}

bool StoreTextInRegister(TemplateDocument& doc, std::int32_t recordId, const wxString& table)
{
    const wxString kNotStored = " The edits were not stored; the document stays open.";
    const wxString file = RegistersFilePath();
    if (!FileExists(file)) {
        ShowMessage("The register file " + file + " is missing." + kNotStored, MessageKind::Error);
        return false;
    }
    SqliteDatabase db;
    wxString error;
    int code = 0;
    if (!OpenRegistersFile(db, SqliteDatabase::OpenMode::ReadWrite, &error, &code)) {
        ShowMessage(DescribeRegisterOpenFailure(file, error, code) + kNotStored,
                    MessageKind::Error);
        return false;
    }
    if (const wxString refusal = RefusalToWrite(db); !refusal.empty()) {
        ShowMessage(refusal + kNotStored, MessageKind::Error);
        return false;
    }
    try {
        auto rs = db.OpenTable(table, QuoteIdentifier("BOOKID") + " = ?", {recordId},
                               QuoteIdentifier("BOOKID"));
        if (rs->IsEmpty()) {
            ShowMessage("The record of this document is no longer in the register \"" + table +
                            "\"." + kNotStored,
                        MessageKind::Error);
            return false;
        }
        rs->MoveFirst();
        wxString html = doc.GetView() ? doc.GetView()->GetEditorBodyHtml() : wxString();
        TemplateTextEdit(doc.body.templateText).SetEditedPage(html);
        int first = FindNoCase(html, "<DIV");
        if (first != wxNOT_FOUND) {
            html = html.Mid(static_cast<size_t>(first));
            int last = FindLastNoCase(html, "</DIV>");
            if (last != wxNOT_FOUND) {
                html = html.Left(static_cast<size_t>(last) + 6);
            }
        }
        wxString text = GetApplication().PageCssBlock(doc) + "\r\n" + html;
        int bodyField = rs->FindField("Body");
        rs->Edit();
        rs->SetValue(bodyField >= 0 ? bodyField : 4, text);
        rs->Update();
    } catch (const DatabaseError& e) {
        const wxString damaged = CheckAfterFailedRead(file, e);
        ShowMessage((damaged.empty() ? e.Description() : damaged) + kNotStored, MessageKind::Error);
        return false;
    }
    return true;
}

bool StoreTextInRegisterIfModified(TemplateDocument& doc)
{
    if (!doc.IsModified()) {
        return true;
    }
    const wxString& title = doc.GetTitle();
    int colon = title.Find(':');
    wxString table = colon == wxNOT_FOUND ? wxString() : title.Left(static_cast<size_t>(colon));
    return StoreTextInRegister(doc, doc.registerRecordId, table);
}

StoredRecord ReadStoredRecord(const wxString& table, std::int32_t recordId)
{
    StoredRecord record;
    const wxString file = RegistersFilePath();
    if (!wxFileExists(file)) {
        return record;
    }
    SqliteDatabase db;
    wxString reason;
    int code = 0;
    if (!OpenRegistersFile(db, SqliteDatabase::OpenMode::ReadOnly, &reason, &code)) {
        ShowMessage(CannotOpenDatabaseMessage(file, reason, code), MessageKind::Error);
        record.outcome = StoredRecord::Outcome::Unreadable;
        return record;
    }
    const auto fieldText = [](const Recordset& rs, const wxString& name, int index) {
        const int field = rs.FindField(name);
        const int at = field >= 0 ? field : index;
        return at < rs.GetFieldCount() ? rs.GetText(at) : wxString();
    };
    try {
        auto rs = db.OpenTable(table, QuoteIdentifier("BookID") + " = ?", {recordId},
                               QuoteIdentifier("BookID"));
        record.outcome = StoredRecord::Outcome::Missing;
        if (!rs->IsEmpty()) {
            rs->MoveFirst();
            record.body = fieldText(*rs, "Body", 4);
            record.firstField = fieldText(*rs, "f1", 5);
            record.outcome = StoredRecord::Outcome::Found;
        }
    } catch (const DatabaseError& e) {
        const wxString damaged = CheckAfterFailedRead(file, e);
        ShowMessage(damaged.empty() ? e.Description() : damaged, MessageKind::Error);
        record.outcome = StoredRecord::Outcome::Failed;
    }
    return record;
}

namespace {

LinkedRecord FindLinkedRecordIn(SqliteDatabase& db, SqliteDatabase::OpenMode mode,
                                const wxString& title, std::int32_t recordId)
{
    LinkedRecord found;
    wxString reason;
    int code = 0;
    if (!OpenRegistersFile(db, mode, &reason, &code)) {
        ShowMessage("Database failed\n" +
                        DescribeRegisterOpenFailure(RegistersFilePath(), reason, code),
                    MessageKind::Error);
        found.outcome = LinkedRecord::Outcome::FileFailed;
        return found;
    }
    try {
        const std::optional<wxString> table = db.FindTable(title);
        if (!table ||
            db.OpenTable(*table, QuoteIdentifier("BookID") + " = ?", {recordId})->IsEmpty()) {
            return found;
        }
        found.table = *table;
        found.outcome = LinkedRecord::Outcome::Found;
    } catch (const DatabaseError& e) {
        if (const wxString damaged = CheckAfterFailedRead(db.GetPath(), e); !damaged.empty()) {
            ShowMessage(damaged, MessageKind::Error);
        }
        found.outcome = LinkedRecord::Outcome::ReadFailed;
    }
    return found;
}

} // namespace

LinkedRecord FindLinkedRecord(const wxString& title, std::int32_t recordId)
{
    SqliteDatabase db;
    return FindLinkedRecordIn(db, SqliteDatabase::OpenMode::ReadOnly, title, recordId);
}

LinkedRecord OpenLinkedRecordCard(const wxString& title, std::int32_t recordId)
{
    auto db = std::make_unique<SqliteDatabase>();
    LinkedRecord found =
        FindLinkedRecordIn(*db, SqliteDatabase::OpenMode::ReadWrite, title, recordId);
    if (found.outcome == LinkedRecord::Outcome::Found) {
        found.registers = std::move(db);
    }
    return found;
}

} // namespace varek

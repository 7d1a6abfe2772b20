// The register "Contracts" made in the work folders for the editor's register tests.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "core/work_folders.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "registers/register_table_reader.h"
#include "registers/registers_file.h"

namespace varek::testing {

// The register "Contracts" in the work folders' registers: its table, and its template whose
// card shows the number, the date and the client, the client written as `clientText`.
inline void MakeContractsRegister(const wxString& clientText)
{
    std::filesystem::create_directories(ToFsPath(g_WorkFolders.registers.current));
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersFilePath(), SqliteDatabase::OpenMode::Create));
    // The program's own start-up may have made the table already.
    CreateRegisterTable(db, "Contracts");
    TemplateContent body;
    body.SetDefaults(2);
    TemplatePart* page = body.interview.GetAt(0);
    page->groups.RemoveAll();
    for (const char* name : {"Number", "Date", "Client"}) {
        TemplateItem& field = page->groups.AddNew()->format;
        ParagraphEdit(field).SetName(name);
        ParagraphEdit(field).SetFontFace(name);
        ParagraphEdit(field).SetIncludedValue(1);
    }
    VariableEdit(*page->GetAt(1)).SetKind(VariableKind::Date);
    ParagraphEdit(page->GetAt(2)->format).SetText(clientText);
    ASSERT_TRUE(SaveTemplateFile(g_WorkFolders.GetRegisterTemplatePath("Contracts"), body));
}

} // namespace varek::testing

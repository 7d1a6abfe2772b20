#include "registers/registers_file.h"

#include <wx/filefn.h>

#include "core/work_folders.h"

namespace varek {

wxString g_PathRegisters;

wxString RegistersFileIn(const wxString& folder)
{
    return folder + kRegistersFileName;
}

wxString RegistersFilePath()
{
    return RegistersFileIn(g_WorkFolders.registers.current);
}

bool RegistersFileExists()
{
    return wxFileExists(RegistersFilePath());
}

bool OpenRegistersFile(SqliteDatabase& db, SqliteDatabase::OpenMode mode, wxString* error,
                       int* engineCode)
{
    return db.Open(RegistersFilePath(), mode, error, engineCode);
}

} // namespace varek

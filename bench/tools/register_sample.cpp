// Writes a registers folder for whole-run measurements of a register's page:
//   register_sample FOLDER RECORDS
// FOLDER/archives.mdb with the register "Letters" of RECORDS documents dated through 2026 (each
// with a page of 1 KB and three card fields), and its register template FOLDER/Letters.kvr
// listing the register for 2026.

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <wx/ffile.h>
#include <wx/init.h>

#include "bench/support/sample_letters.h"
#include "core/template_document.h"
#include "platform/database.h"
#include "registers/register_table_reader.h"

using namespace varek;

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    if (argc != 3) {
        std::fprintf(stderr, "usage: register_sample FOLDER RECORDS\n");
        return 2;
    }
    wxInitializer wx;
    const wxString folder = wxString::FromUTF8(argv[1]) + "/";
    const int records = std::atoi(argv[2]);
    SqliteDatabase db;
    if (!db.Open(folder + "archives.mdb", SqliteDatabase::OpenMode::Create) ||
        !CreateRegisterTable(db, "Letters")) {
        std::fprintf(stderr, "cannot make the registers file in %s\n", argv[1]);
        return 1;
    }
    const wxString body(' ', 1024);
    try {
        AddRegisterRecords(db, "Letters", records, [&body](int i) {
            return bench::SampleLetter(i, body, wxString::Format("Letter of intent %d", i + 1));
        });
    } catch (const DatabaseError& e) {
        std::fprintf(stderr, "cannot fill the register: %s\n", e.what());
        return 1;
    }
    TemplateDocument doc;
    doc.body.SetDefaults(2, 2026);
    const wxString path = folder + "Letters.kvr";
    wxFFile(path, "wb").Close();
    if (!doc.LoadStoreFile(path, FileDirection::Store, false)) {
        std::fprintf(stderr, "cannot write %s\n", path.utf8_str().data());
        return 1;
    }
    return 0;
}

#pragma once

// The service database the program makes from serv.sql, made in a folder of its own and installed
// as the program installs it at start: its abbreviations for the interpreter, its first names for
// the declension. Everything is put back when the object goes.

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "language/abbreviations.h"
#include "platform/atomic_file.h"
#include "platform/database.h"

namespace varek::testing {

class InstalledServiceDatabase {
public:
    // `name` tells this test's folder from another's running at the same time.
    explicit InstalledServiceDatabase(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(dir_);
        const wxString path = wxString::FromUTF8((dir_ / "serv.mdb").string());
        std::string sql;
        EXPECT_TRUE(ReadWholeFile(VAREK_SOURCE_DIR "/resources/sql/serv.sql", sql));
        {
            SqliteDatabase db;
            EXPECT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
            EXPECT_EQ(sqlite3_exec(db.GetHandle(), sql.c_str(), nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        SetAbbreviationDatabase(path);
    }

    ~InstalledServiceDatabase()
    {
        SetAbbreviationDatabase(wxString());
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    InstalledServiceDatabase(const InstalledServiceDatabase&) = delete;
    InstalledServiceDatabase& operator=(const InstalledServiceDatabase&) = delete;

private:
    std::filesystem::path dir_;
};

} // namespace varek::testing

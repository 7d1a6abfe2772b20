// A small database layer over SQLite in the shape of database, table definitions, recordsets,
// fields and transactions; every value is bound, every outside name checked.
#pragma once

// A small database layer in the shape of the Jet/DAO objects the system was designed around
// (database, table definitions, recordsets, fields, auto-increment ids), over SQLite.
//
// Rules that hold for every user of this layer:
// - every value reaches SQL as a bound parameter ('?' in the SQL text, a DbValue in `params`);
// - every table or field name that comes from outside the code is resolved against the schema
//   (FindTable, FindField; Unicode case-insensitive) and written with QuoteIdentifier;
// - a missing file is never created by Open unless OpenMode::Create is asked for;
// - failures of the engine are thrown as DatabaseError, whose Description() is the text to show.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <wx/string.h>

struct sqlite3;

namespace varek {

// What kind of trouble an engine result code stands for, as a user is told about it.
enum class DbTrouble {
    None,
    Busy,
    ReadOnly,
    Damaged,
    DiskFull,
    FileSizeLimit,
    InputOutput,
    CannotOpen,
    NotAFile,
    // A value the file's table does not take (a rule of the table, a value too large).
    ValueRefused,
    Other
};
// `systemError`: the errno behind an input/output error, when the engine kept it; a disk that
// is full or a file-size limit reached then name their own trouble.
DbTrouble TroubleOf(int engineCode, int systemError = 0);

// "Can't open the database." followed by the file and why it did not open: `reason` and
// `engineCode` as SqliteDatabase::Open gave them (a file that is missing, unreadable, damaged,
// locked, or no regular file each told as such, the engine's own words after them).
wxString CannotOpenDatabaseMessage(const wxString& path, const wxString& reason = {},
                                   int engineCode = 0);

// The result code of an open refused before the engine saw the path: the file, or the journal
// beside it, is no regular file (a folder, a pipe, a device), which the engine would wait on
// or fail to read.
constexpr int kNotARegularFileCode = 14 | (64 << 8);
// The result code of an open refused because a journal or log beside the file could be neither
// judged nor set aside (no room for the copy it is judged on, a folder that cannot be written):
// the reason Open gives is then the whole message, in whole sentences.
constexpr int kSideFileRefusedCode = 14 | (65 << 8);

class DatabaseError : public std::runtime_error {
public:
    // `engineCode`: the engine's result code, when the engine gave the error; `systemError`
    // the errno it kept for an input/output error.
    explicit DatabaseError(const wxString& description, int engineCode = 0, int systemError = 0);
    const wxString& Description() const { return description; }
    // True when another connection held the file longer than the busy timeout: the same
    // work may succeed when tried again.
    bool IsBusy() const;
    // The engine's result code (extended), 0 when the error is the program's own.
    int EngineCode() const { return engineCode; }
    int SystemError() const { return systemError; }
    DbTrouble Trouble() const { return TroubleOf(engineCode, systemError); }

private:
    wxString description;
    int engineCode = 0;
    int systemError = 0;
};

// One value of a field or a parameter: null, integer, floating point, text or binary.
class DbValue {
public:
    enum class Kind { Null, Integer, Real, Text, Blob };

    DbValue() = default;
    template <std::integral T> DbValue(T v) : data(static_cast<std::int64_t>(v)) {}
    DbValue(double v) : data(v) {}
    DbValue(const wxString& v) : data(v) {}
    DbValue(const wchar_t* v) : data(wxString(v)) {}
    DbValue(const char* utf8) : data(wxString::FromUTF8(utf8)) {}
    static DbValue Blob(std::string bytes);

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }

    // Conversions in the manner of DAO's variants: null gives 0 or the empty text; a text
    // gives the number it starts with (0 when none); a real is truncated towards zero.
    std::int64_t AsLong() const;
    double AsDouble() const;
    // Numbers are written without the C locale: 12, -3, 2.5.
    wxString AsText() const;
    const std::string& AsBlob() const; // empty for a value that is not binary

    bool operator==(const DbValue& other) const = default;

private:
    struct BlobBytes {
        std::string bytes;
        bool operator==(const BlobBytes&) const = default;
    };
    std::variant<std::monostate, std::int64_t, double, wxString, BlobBytes> data;
};

using DbParams = std::vector<DbValue>;

// Field types, numbered as DAO numbers them.
enum class FieldType {
    Boolean = 1,
    Long = 4,
    Double = 7,
    Date = 8, // kept as an OLE day number (days since 30 Dec 1899) in a real
    Text = 10,
    LongBinary = 11,
    Memo = 12,
};

struct FieldInfo {
    wxString name;
    FieldType type = FieldType::Text;
    int size = 255; // characters of a Text field; 0 for the others
    bool autoIncrement = false;
};

// Writes a name as a quoted SQL identifier: "name", with every '"' doubled.
wxString QuoteIdentifier(const wxString& name);

// Compares two names the way the system compares table and field names: without regard to
// letter case, Cyrillic included.
bool SameName(const wxString& a, const wxString& b);

class SqliteDatabase;

// The rows of a query, read to the end when the recordset opens, with a current position.
// A recordset opened on a table (SqliteDatabase::OpenTable) is updatable: AddNew or Edit, then
// SetValue, then Update writes the record; Delete removes the current one.
class Recordset {
public:
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    long GetRecordCount() const { return static_cast<long>(rows.size()); }
    bool IsEmpty() const { return rows.empty(); }
    bool IsEOF() const { return rows.empty() || position >= static_cast<long>(rows.size()); }
    bool IsBeforeFirst() const { return rows.empty() || position < 0; }
    void MoveFirst() { position = 0; }
    void MoveLast() { position = static_cast<long>(rows.size()) - 1; }
    void MoveNext()
    {
        position = position < static_cast<long>(rows.size()) ? position + 1 : position;
    }
    void MovePrevious() { position = position >= 0 ? position - 1 : position; }
    long GetPosition() const { return position; }
    void SetPosition(long index) { position = index; }

    int GetFieldCount() const { return static_cast<int>(names.size()); }
    const wxString& GetFieldName(int index) const;
    // Index of the field of that name (case-insensitive), -1 when there is none.
    int FindField(const wxString& name) const;

    // Values of the current record (or of the edit buffer between AddNew/Edit and Update).
    // Throw DatabaseError when there is no current record or no such field.
    const DbValue& GetValue(int index) const;
    const DbValue& GetValue(const wxString& name) const;
    wxString GetText(int index) const { return GetValue(index).AsText(); }
    wxString GetText(const wxString& name) const { return GetValue(name).AsText(); }
    std::int64_t GetLong(int index) const { return GetValue(index).AsLong(); }
    std::int64_t GetLong(const wxString& name) const { return GetValue(name).AsLong(); }

    bool IsUpdatable() const { return !table.empty(); }
    void AddNew();
    void Edit();
    void SetValue(int index, const DbValue& value);
    void SetValue(const wxString& name, const DbValue& value);
    // Writes the edit buffer. After AddNew the new record, as the database holds it (its
    // auto-increment id filled in), is appended to the rows and becomes the current record.
    void Update();
    void CancelUpdate();
    // Deletes the current record from the table and from the rows; the position then stands
    // on the record that followed it.
    void Delete();
    // Runs the query again and reads its rows afresh (what other writers changed included);
    // the position returns to the first record. No statement stays open between calls.
    void ReadAgain();

private:
    friend class SqliteDatabase;
    enum class EditMode { None, AddNew, Edit };
    Recordset(SqliteDatabase& db, const wxString& sql, const DbParams& params,
              const wxString& table);
    int RequireField(const wxString& name) const;
    // Refuses a text the field cannot keep: longer than the field, or holding a NUL.
    void CheckText(const wxString& name, const DbValue& value) const;
    void RequireCurrent() const;

    void Read();

    SqliteDatabase& db;
    wxString querySql;
    DbParams queryParams;
    wxString table;                // quoted-ready real table name; empty for a read-only recordset
    std::vector<FieldInfo> fields; // table recordsets: the schema, for the Text sizes
    std::vector<wxString> names;
    std::vector<std::vector<DbValue>> rows;
    std::vector<std::int64_t> rowIds; // table recordsets only
    long position = 0;
    EditMode editMode = EditMode::None;
    std::vector<DbValue> buffer;
    std::vector<bool> changed;
};

class SqliteDatabase {
public:
    enum class OpenMode { ReadOnly, ReadWrite, Create };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // The files opened from now on are the program's own (the registers file, the service
    // database): every write of them begins, in its own transaction, by marking the file's
    // header (a fresh random mark in its user version, the mark before it in its application
    // id), and a journal or log found beside them is judged with those marks too
    // (LookBesideDatabase). Never for a user's own database, whose header fields are its own.
    void MarkWritesOfOwnFile() { ownFile = true; }

    // What a play of a journal or log beside a file of the program's own must leave for the
    // file's owner to take it: `check` is handed the file as it lies and the copy the side file
    // was played into (both read-only) and returns, in the user's words, what the copy holds
    // that the program could never have written (empty: nothing). Asked after the engine's full
    // check of the copy and the comparison of its schema, as a side file is judged on Open.
    using PlayedCopyCheck =
        std::function<wxString(SqliteDatabase& asItLies, SqliteDatabase& playedCopy)>;
    void CheckPlayedCopiesWith(PlayedCopyCheck check) { playedCopyCheck = std::move(check); }

    // Opens the file; ReadOnly and ReadWrite never create it. A file that is missing or not a
    // database gives false and the reason in `error` (the engine's result code in
    // `engineCode`); so does a path that is no regular file, refused before the engine opens
    // it (kNotARegularFileCode). Sets a busy timeout (kBusyTimeoutMs) so that two programs
    // sharing a file wait for each other's short writes. A journal or log beside the file is
    // played into it only when playing it into a copy first shows what an interrupted write of
    // this program can leave: the copy passes the engine's full check (its indexes agree with
    // its records) and every record is the same but the one the write was writing; any other is
    // set aside, the copy kept beside the file and the user told (TakeSideFileNotes). A rollback
    // journal is judged only as the engine is about to play it: found hot, under the engine's
    // exclusive lock of the file, so that the journal of another connection's write under way
    // never is; what the engine then plays is the very copy of it that was judged. So on every
    // connection opened here, for a journal that comes to lie beside the file later too. A file
    // that a program left in the middle of a write (it crashed or was killed: the rollback
    // journal beside it is still hot) is so rolled back to its last committed state first, in
    // every mode, so that a read-only open reads it too. Where that cannot be done (the folder is
    // read-only for this user), a read-only open reads a private copy of the file rolled back in
    // its place, and RecoveryNote() says that the last change may be missing.
    bool Open(const wxString& path, OpenMode mode = OpenMode::ReadWrite, wxString* error = nullptr,
              int* engineCode = nullptr);
    // Opens the file read-only as it lies: nothing beside it is looked at or played, so what it
    // reads may be a write's half (for judging a side file against the file, never for use).
    bool OpenAsItLies(const wxString& file);
    void Close();
    bool IsOpen() const { return handle != nullptr; }
    const wxString& GetPath() const { return path; }
    // True when the file was opened (or fell back to) read-only.
    bool IsReadOnly() const;
    // Empty, unless the open read a copy of a file left in the middle of a write (see Open):
    // then the words for the user, naming the file.
    const wxString& RecoveryNote() const { return recoveryNote; }
    void SetBusyTimeout(int milliseconds);

    // A few seconds: a user waiting longer than that for a file another program holds is better
    // told so.
    static constexpr int kBusyTimeoutMs = 3000;
    // The description of a write of a value longer than its Text field.
    static wxString TextTooLongMessage(const wxString& field);
    // The description of a write of a text holding a NUL character, which the recordset refuses.
    static wxString NulInTextMessage(const wxString& field);
    // The collation of record lists: Unicode letters without regard to case (ORDER BY x
    // COLLATE NOCASE_UNICODE).
    static constexpr const char* kNoCaseCollation = "NOCASE_UNICODE";

    // Runs one statement with bound parameters; returns the number of rows it changed.
    int Execute(const wxString& sql, const DbParams& params = {});
    // First column of the first row, or a null value when the query returns no row.
    DbValue QueryValue(const wxString& sql, const DbParams& params = {});
    // Runs a query and hands its rows to `visit` one at a time as they are read, none kept:
    // for reports over many records. The row's values are valid during the call only.
    void ForEachRow(const wxString& sql, const DbParams& params,
                    const std::function<void(const std::vector<DbValue>& row)>& visit);
    // A read-only recordset of any query.
    std::unique_ptr<Recordset> OpenRecordset(const wxString& sql, const DbParams& params = {});
    // An updatable recordset of one table: "SELECT * FROM <table> [WHERE where] [ORDER BY
    // orderBy]". The table name is resolved against the schema (DatabaseError when missing);
    // `where` and `orderBy` are SQL written by the program, with '?' for every value.
    std::unique_ptr<Recordset> OpenTable(const wxString& table, const wxString& where = {},
                                         const DbParams& params = {}, const wxString& orderBy = {});
    std::int64_t LastInsertId() const;

    // Schema. Names compare without regard to case; the results carry the stored spelling.
    std::vector<wxString> GetTableNames(); // user tables, in creation order
    std::optional<wxString> FindTable(const wxString& name);
    bool TableExists(const wxString& name) { return FindTable(name).has_value(); }
    std::vector<FieldInfo> GetFields(const wxString& table); // DatabaseError when missing
    std::optional<wxString> FindField(const wxString& table, const wxString& field);

    // Table definitions. Names are quoted, never checked for the system's naming rules (the
    // caller does that); an existing table or field of the same name is an error. A Text
    // field keeps its size: a longer value is refused (TextTooLongMessage), by the recordset and,
    // for the tables made here, by the file itself.
    void CreateTable(const wxString& name, const std::vector<FieldInfo>& fields);
    void DeleteTable(const wxString& name);
    void RenameTable(const wxString& oldName, const wxString& newName);
    void AddField(const wxString& table, const FieldInfo& field);
    void DeleteField(const wxString& table, const wxString& field);
    void RenameField(const wxString& table, const wxString& oldName, const wxString& newName);

    // Transactions. Immediate takes the write lock at once, so that "read the highest number,
    // then insert" cannot interleave with another program doing the same.
    enum class TransactionKind { Deferred, Immediate };
    void BeginTransaction(TransactionKind kind = TransactionKind::Deferred);
    void Commit();
    void Rollback();

    sqlite3* GetHandle() const { return handle; }

private:
    friend class Recordset;
    void RequireOpen() const;
    static void RollBackAnUnfinishedWrite(const wxString& path);
    // `judged`: a journal the engine would play into the file is judged first (see Open);
    // false only for a private copy of the program's own making.
    bool OpenHandle(const wxString& file, int flags, wxString* error, int* engineCode,
                    bool judged = true);
    bool OpenRolledBackCopy(wxString* error, int* engineCode);
    wxString RequireTable(const wxString& name);
    void MarkWrite();
    void BeginMarked(const std::string& begin);
    // After a statement: when the marked write under way ended (`committed` by this statement,
    // else rolled back), the program's record of its writes says so.
    void NoteIfWriteEnded(bool committed);

    [[noreturn]] void Fail(const wxString& what) const;

    sqlite3* handle = nullptr;
    wxString path;
    wxString recoveryNote;
    wxString copyFolder; // the private copy's folder, removed on Close
    bool marksWrites = false;
    bool ownFile = false;
    PlayedCopyCheck playedCopyCheck;
    wxString realPath; // of an own file marked on its writes: the key of the record of its writes
    std::uint32_t writeFrom = 0; // the marks of the marked write under way: the one it began from
    std::uint32_t writeMark = 0; // and its own; 0 when none is under way
};

// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(SqliteDatabase& db, SqliteDatabase::TransactionKind kind =
                                                 SqliteDatabase::TransactionKind::Deferred);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    SqliteDatabase& db;
    bool done = false;
};

// True when `db` is open and holds a table named like `name` less its trailing digits
// ("Table12" looks for "Table"); false for a null or closed database and on any error.
bool TableExistsLessTrailingDigits(SqliteDatabase* db, const wxString& name);

// Whether the file at `path` opens in `mode` and its schema reads (the engine opens files
// lazily: a file that is no database fails only on its first read). A read-write open that the
// engine quietly turned read-only does not count.
bool OpensAndReads(const wxString& path, SqliteDatabase::OpenMode mode);

} // namespace varek

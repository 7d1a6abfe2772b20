// The SQLite database layer: statements with bound values, checked table and field names,
// recordsets, transactions and the messages a failing engine call gives.
#include "platform/database.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cwctype>
#include <tuple>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <wx/filename.h>

#include "platform/committed_writes.h"
#include "platform/message_text.h"
#include "platform/side_files.h"
#include "platform/text_primitives.h"

namespace varek {

namespace {

std::string ToUtf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

// What the engine hands over as text, as this program can write it again: a file written by
// another program may hold bytes that are no strict UTF-8, each such piece read as U+FFFD, and
// nothing before or after it lost.
wxString FromUtf8(const char* text, int bytes = -1)
{
    if (text == nullptr) {
        return {};
    }
    return FromUtf8Replacing(bytes < 0 ? std::string_view(text)
                                       : std::string_view(text, static_cast<size_t>(bytes)));
}

// Why a write to the file of `db` failed, as an errno, when the engine could not say (it keeps
// the errno of some failures only, and gives a write cut short by a file-size limit as a disk
// or network error, or as a full disk): a disk with next to no room left, else a limit of the
// size of the files this process may write. 0 when neither holds.
int WriteFailureCause(sqlite3* db)
{
    const char* file = sqlite3_db_filename(db, "main");
    if (file == nullptr || *file == '\0') {
        return 0;
    }
    std::string folder(file);
    const size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash + 1);
    // What a failed store gave back (its journal) is free again by now: "next to no room" is
    // generous.
    constexpr std::uint64_t kNearlyFull = std::uint64_t{8} << 20;
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0 &&
        static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < kNearlyFull) {
        return ENOSPC;
    }
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        return EFBIG;
    }
    return 0;
}

wxString TakeJournalRefusal();

// The engine's error on `db`, with the errno behind a failed write or read; where the engine
// failed because a journal beside the file could be neither judged nor set aside, why.
DatabaseError EngineError(sqlite3* db, int rc)
{
    if (const wxString refusal = TakeJournalRefusal(); !refusal.empty()) {
        return DatabaseError(refusal, kSideFileRefusedCode);
    }
    int cause = sqlite3_system_errno(db);
    const int primary = rc & 0xFF;
    if ((primary == SQLITE_IOERR || primary == SQLITE_FULL) && cause != ENOSPC && cause != EDQUOT &&
        cause != EFBIG) {
        if (const int found = WriteFailureCause(db); found != 0) {
            cause = found;
        }
    }
    return DatabaseError(FromUtf8(sqlite3_errmsg(db)), rc, cause);
}

// One prepared statement; finalised when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const wxString& sql) : db(db)
    {
        const std::string text = ToUtf8(sql);
        // The engine reads a statement up to its first NUL: what follows (a condition, a
        // quoted name's end) would be dropped without a word.
        if (text.find('\0') != std::string::npos) {
            throw DatabaseError("The statement holds a NUL character (character code 0): a name "
                                "in it holds one, which no name of a table or field may.");
        }
        const char* tail = nullptr;
        const int rc =
            sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size() + 1), &stmt, &tail);
        if (rc != SQLITE_OK) {
            throw EngineError(db, rc);
        }
        // One statement per call: a second one hidden in the text is refused. The constructor
        // is left by the exception, so the prepared statement is finalised here.
        for (; tail != nullptr && *tail != '\0'; ++tail) {
            if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
                sqlite3_finalize(stmt);
                throw DatabaseError("Only one SQL statement may be run at a time.");
            }
        }
        if (stmt == nullptr) {
            throw DatabaseError("Empty SQL statement.");
        }
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(const DbParams& params)
    {
        if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt)) {
            throw DatabaseError(wxString::Format("The statement needs %d values, %d were given.",
                                                 sqlite3_bind_parameter_count(stmt),
                                                 static_cast<int>(params.size())));
        }
        for (size_t i = 0; i < params.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            const DbValue& value = params[i];
            int rc = SQLITE_OK;
            switch (value.GetKind()) {
            case DbValue::Kind::Null:
                rc = sqlite3_bind_null(stmt, index);
                break;
            case DbValue::Kind::Integer:
                rc = sqlite3_bind_int64(stmt, index, value.AsLong());
                break;
            case DbValue::Kind::Real:
                rc = sqlite3_bind_double(stmt, index, value.AsDouble());
                break;
            case DbValue::Kind::Text: {
                const std::string text = ToUtf8(value.AsText());
                rc = sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
            case DbValue::Kind::Blob:
                rc = sqlite3_bind_blob64(stmt, index, value.AsBlob().data(), value.AsBlob().size(),
                                         SQLITE_TRANSIENT);
                break;
            }
            if (rc != SQLITE_OK) {
                throw EngineError(db, rc);
            }
        }
    }

    bool Begins() const { return ::strncasecmp(Text(), "BEGIN", 5) == 0; }
    // Whether it commits the transaction under way (COMMIT, END).
    bool Commits() const
    {
        return ::strncasecmp(Text(), "COMMIT", 6) == 0 || ::strncasecmp(Text(), "END", 3) == 0;
    }
    const char* Text() const
    {
        const char* text = sqlite3_sql(stmt);
        while (std::isspace(static_cast<unsigned char>(*text))) {
            ++text;
        }
        return text;
    }
    // Whether running it changes the file (a setting of the connection, or the start or end
    // of a transaction, does not).
    bool Writes() const
    {
        const char* text = Text();
        if (sqlite3_stmt_readonly(stmt) != 0) {
            return false;
        }
        for (const char* word :
             {"PRAGMA", "BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"}) {
            if (::strncasecmp(text, word, std::strlen(word)) == 0) {
                return false;
            }
        }
        return true;
    }

    // True while a row is available.
    bool Step()
    {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc == SQLITE_DONE) {
            return false;
        }
        throw EngineError(db, rc);
    }

    int ColumnCount() const { return sqlite3_column_count(stmt); }
    wxString ColumnName(int i) const { return FromUtf8(sqlite3_column_name(stmt, i)); }

    DbValue Column(int i) const
    {
        switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return DbValue(static_cast<std::int64_t>(sqlite3_column_int64(stmt, i)));
        case SQLITE_FLOAT:
            return DbValue(sqlite3_column_double(stmt, i));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            return DbValue(FromUtf8(text, sqlite3_column_bytes(stmt, i)));
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, i));
            const int size = sqlite3_column_bytes(stmt, i);
            return DbValue::Blob(bytes != nullptr ? std::string(bytes, size) : std::string());
        }
        default:
            return DbValue();
        }
    }

private:
    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

wxString Upper(const wxString& text)
{
    wxString result = text;
    result.MakeUpper();
    return result;
}

FieldType TypeFromDeclaration(const wxString& declared, int* size)
{
    const wxString type = Upper(declared).Trim().Trim(false);
    *size = 0;
    if (type.StartsWith("VARCHAR") || type.StartsWith("TEXT") || type.StartsWith("CHAR")) {
        long n = 255;
        const int open = type.Find('(');
        if (open != wxNOT_FOUND) {
            type.Mid(open + 1).BeforeFirst(')').ToLong(&n);
        }
        *size = static_cast<int>(n);
        return FieldType::Text;
    }
    if (type == "INTEGER" || type == "INT" || type == "LONG" || type == "BIGINT") {
        return FieldType::Long;
    }
    if (type == "BOOLEAN" || type == "BIT") {
        return FieldType::Boolean;
    }
    if (type == "DOUBLE" || type == "REAL" || type == "FLOAT") {
        return FieldType::Double;
    }
    if (type == "DATETIME" || type == "DATE") {
        return FieldType::Date;
    }
    if (type == "LONGTEXT" || type == "MEMO" || type == "CLOB") {
        return FieldType::Memo;
    }
    if (type == "BLOB" || type == "LONGBINARY") {
        return FieldType::LongBinary;
    }
    *size = 255;
    return FieldType::Text;
}

wxString Declaration(const FieldInfo& field)
{
    if (field.autoIncrement) {
        return "INTEGER PRIMARY KEY AUTOINCREMENT";
    }
    switch (field.type) {
    case FieldType::Boolean:
        return "BOOLEAN";
    case FieldType::Long:
        return "INTEGER";
    case FieldType::Double:
        return "DOUBLE";
    case FieldType::Date:
        return "DATETIME";
    case FieldType::Text: {
        // The size is kept by the file too, so that no writer can store a longer text.
        const int size = field.size > 0 ? field.size : 255;
        return wxString::Format("VARCHAR(%d) CHECK (length(%s) <= %d)", size,
                                QuoteIdentifier(field.name), size);
    }
    case FieldType::LongBinary:
        return "BLOB";
    case FieldType::Memo:
        return "LONGTEXT";
    }
    return "VARCHAR(255)";
}

// A name the layer can quote and that does not stand for the row id of every table.
void CheckNewName(const wxString& name)
{
    if (wxString(name).Trim().Trim(false).empty() || name.Find(wxUniChar(0)) != wxNOT_FOUND) {
        throw DatabaseError("The name is empty.");
    }
    for (const char* reserved : {"rowid", "_rowid_", "oid"}) {
        if (SameName(name, reserved)) {
            throw DatabaseError("The name '" + name + "' is reserved.");
        }
    }
    if (Upper(name).StartsWith("SQLITE_")) {
        throw DatabaseError("The name '" + name + "' is reserved.");
    }
}

// What stands at `name` when it is no regular file ("a folder", "a pipe (FIFO)"…); empty for
// a regular file or none.
wxString IrregularKind(const std::string& name)
{
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return {};
    }
    if (S_ISDIR(info.st_mode)) {
        return "a folder";
    }
    if (S_ISFIFO(info.st_mode)) {
        return "a pipe (FIFO)";
    }
    if (S_ISSOCK(info.st_mode)) {
        return "a socket";
    }
    return S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device" : "a special file";
}

// Whether the database file's header says it keeps a write-ahead log.
bool KeepsALog(const std::string& name)
{
    unsigned char header[20] = {};
    std::ifstream in(name, std::ios::binary);
    return in.read(reinterpret_cast<char*>(header), sizeof header) &&
           std::memcmp(header, "SQLite format 3", 16) == 0 && (header[18] == 2 || header[19] == 2);
}

// A file the engine keeps beside the database under its name that is no regular file, with
// what the engine keeps there, as a whole sentence after "beside it, "; empty when none. The
// shared-memory index counts only where the engine uses it (a file that keeps a log, or a log
// beside it).
wxString IrregularSideFile(const wxString& filePath)
{
    const std::string name = ToUtf8(filePath);
    const bool logged = KeepsALog(name) || ::access((name + "-wal").c_str(), F_OK) == 0 ||
                        !IrregularKind(name + "-wal").empty();
    const struct {
        const char* ending;
        const char* keeps;
        bool counts;
    } sides[] = {
        {"-journal", "its rollback journal", true},
        {"-wal", "its write-ahead log", true},
        {"-shm", "the index of its write-ahead log", logged},
    };
    for (const auto& side : sides) {
        if (const wxString kind = IrregularKind(name + side.ending); side.counts && !kind.empty()) {
            return "\"" + filePath + side.ending + "\" is " + kind +
                   ", not a regular file, and the database keeps " + side.keeps +
                   " under that name. Move it away from the file and try again";
        }
    }
    return {};
}

// Orders texts as the user reads them: letters without regard to case, Cyrillic included.
int CompareNoCase(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const wxString x = FromUtf8(static_cast<const char*>(a), lengthA);
    const wxString y = FromUtf8(static_cast<const char*>(b), lengthB);
    auto i = x.begin();
    auto j = y.begin();
    for (; i != x.end() && j != y.end(); ++i, ++j) {
        const wint_t p = std::towlower(static_cast<wint_t>((*i).GetValue()));
        const wint_t q = std::towlower(static_cast<wint_t>((*j).GetValue()));
        if (p != q) {
            return p < q ? -1 : 1;
        }
    }
    if (i == x.end() && j == y.end()) {
        return 0;
    }
    return i == x.end() ? -1 : 1;
}

} // namespace

// ---------------------------------------------------------------------------------------------

wxString SqliteDatabase::TextTooLongMessage(const wxString& field)
{
    return "The field '" + field +
           "' is too small to accept the amount of data you attempted to add. Try inserting or "
           "pasting less data.";
}

wxString SqliteDatabase::NulInTextMessage(const wxString& field)
{
    return "The field '" + field +
           "' holds a NUL character (character code 0), which a field cannot keep: programs "
           "that read the field would lose everything after it. Remove the character and try "
           "again.";
}

DatabaseError::DatabaseError(const wxString& description, int engineCode, int systemError)
    : std::runtime_error(ToUtf8(description)), description(description), engineCode(engineCode),
      systemError(systemError)
{
}

wxString CannotOpenDatabaseMessage(const wxString& path, const wxString& reason, int engineCode)
{
    if (engineCode == kSideFileRefusedCode && !reason.empty()) {
        return "Can't open the database. " + reason;
    }
    wxString why;
    switch (TroubleOf(engineCode)) {
    case DbTrouble::NotAFile:
        if (const wxString kind = IrregularKind(ToUtf8(path)); !kind.empty()) {
            why = "is not a regular file but " + kind;
        } else if (const wxString side = IrregularSideFile(path); !side.empty()) {
            why = "cannot be opened: beside it, " + side;
        } else {
            why = "is not a regular file: a folder, a pipe or a device stands in its place (or "
                  "in place of a file the database keeps beside it)";
        }
        break;
    case DbTrouble::Damaged:
        why = "is damaged or is not a database file";
        break;
    case DbTrouble::Busy:
        why = "is locked by another program";
        break;
    case DbTrouble::ReadOnly:
        why = "cannot be written: the file or its folder is read-only for you";
        break;
    default: {
        const std::string name = ToUtf8(path);
        struct stat info {};
        if (::stat(name.c_str(), &info) != 0) {
            const int error = errno;
            why = error == ENOENT ? wxString("is missing")
                                  : "cannot be reached: " + wxString(std::strerror(error));
        } else if (::access(name.c_str(), R_OK) != 0) {
            const int error = errno;
            why = "cannot be read: " + wxString(std::strerror(error));
        } else {
            why = "could not be opened";
        }
    }
    }
    wxString text = "Can't open the database. The file \"" + path + "\" " + why + ".";
    if (!reason.empty() && TroubleOf(engineCode) != DbTrouble::NotAFile) {
        text += " (" + reason + ")";
    }
    return text;
}

DbTrouble TroubleOf(int engineCode, int systemError)
{
    if (engineCode == kNotARegularFileCode) {
        return DbTrouble::NotAFile;
    }
    switch (engineCode & 0xFF) {
    case SQLITE_OK:
        return DbTrouble::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbTrouble::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return DbTrouble::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DbTrouble::Damaged;
    case SQLITE_FULL:
        return systemError == EFBIG ? DbTrouble::FileSizeLimit : DbTrouble::DiskFull;
    case SQLITE_IOERR:
        // The engine tells a full disk apart on some writes only (a file-size limit, or a
        // journal that cannot be synced, is an input/output error); the errno says which.
        if (systemError == ENOSPC || systemError == EDQUOT) {
            return DbTrouble::DiskFull;
        }
        if (systemError == EFBIG) {
            return DbTrouble::FileSizeLimit;
        }
        return DbTrouble::InputOutput;
    case SQLITE_CANTOPEN:
        return DbTrouble::CannotOpen;
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
        return DbTrouble::ValueRefused;
    default:
        return DbTrouble::Other;
    }
}

bool DatabaseError::IsBusy() const
{
    return TroubleOf(engineCode) == DbTrouble::Busy;
}

DbValue DbValue::Blob(std::string bytes)
{
    DbValue value;
    value.data = BlobBytes{std::move(bytes)};
    return value;
}

DbValue::Kind DbValue::GetKind() const
{
    return static_cast<Kind>(data.index());
}

std::int64_t DbValue::AsLong() const
{
    switch (GetKind()) {
    case Kind::Integer:
        return std::get<std::int64_t>(data);
    case Kind::Real:
        return static_cast<std::int64_t>(std::get<double>(data));
    case Kind::Text: {
        const std::string text = ToUtf8(wxString(std::get<wxString>(data)).Trim(false));
        const char* begin = text.data();
        if (!text.empty() && text[0] == '+') {
            ++begin;
        }
        std::int64_t result = 0;
        const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), result);
        if (ec == std::errc() && end < text.data() + text.size() && (*end == '.' || *end == 'e')) {
            return static_cast<std::int64_t>(AsDouble());
        }
        return ec == std::errc() ? result : 0;
    }
    default:
        return 0;
    }
}

double DbValue::AsDouble() const
{
    switch (GetKind()) {
    case Kind::Integer:
        return static_cast<double>(std::get<std::int64_t>(data));
    case Kind::Real:
        return std::get<double>(data);
    case Kind::Text: {
        const std::string text = ToUtf8(wxString(std::get<wxString>(data)).Trim(false));
        const char* begin = text.data();
        if (!text.empty() && text[0] == '+') {
            ++begin;
        }
        double result = 0;
        const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), result);
        return ec == std::errc() ? result : 0.0;
    }
    default:
        return 0.0;
    }
}

wxString DbValue::AsText() const
{
    switch (GetKind()) {
    case Kind::Integer:
        return wxString::Format("%lld", static_cast<long long>(std::get<std::int64_t>(data)));
    case Kind::Real: {
        char buffer[64];
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(data));
        return ec == std::errc() ? wxString(buffer, end - buffer) : wxString();
    }
    case Kind::Text:
        return std::get<wxString>(data);
    case Kind::Blob: {
        // Another program may keep a text as bytes of no strict UTF-8: each such piece reads
        // as U+FFFD, nothing around it lost.
        return FromUtf8Replacing(std::get<BlobBytes>(data).bytes);
    }
    default:
        return {};
    }
}

const std::string& DbValue::AsBlob() const
{
    static const std::string empty;
    return GetKind() == Kind::Blob ? std::get<BlobBytes>(data).bytes : empty;
}

wxString QuoteIdentifier(const wxString& name)
{
    wxString quoted = name;
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

bool SameName(const wxString& a, const wxString& b)
{
    if (a.length() != b.length()) {
        return false;
    }
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        const wchar_t x = static_cast<wchar_t>((*i).GetValue());
        const wchar_t y = static_cast<wchar_t>((*j).GetValue());
        if (x != y && std::towlower(x) != std::towlower(y)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

Recordset::Recordset(SqliteDatabase& db, const wxString& sql, const DbParams& params,
                     const wxString& table)
    : db(db), querySql(sql), queryParams(params), table(table)
{
    if (!table.empty()) {
        fields = db.GetFields(table);
    }
    Read();
}

void Recordset::Read()
{
    db.RequireOpen();
    Statement stmt(db.handle, querySql);
    stmt.Bind(queryParams);
    std::vector<wxString> newNames;
    std::vector<std::vector<DbValue>> newRows;
    std::vector<std::int64_t> newIds;
    const int first = table.empty() ? 0 : 1; // a table recordset reads the row id first
    for (int i = first; i < stmt.ColumnCount(); ++i) {
        newNames.push_back(stmt.ColumnName(i));
    }
    while (stmt.Step()) {
        std::vector<DbValue> row;
        row.reserve(newNames.size());
        for (int i = first; i < stmt.ColumnCount(); ++i) {
            row.push_back(stmt.Column(i));
        }
        newRows.push_back(std::move(row));
        if (first == 1) {
            newIds.push_back(stmt.Column(0).AsLong());
        }
    }
    names = std::move(newNames);
    rows = std::move(newRows);
    rowIds = std::move(newIds);
    position = 0;
    editMode = EditMode::None;
    buffer.clear();
    changed.clear();
}

void Recordset::ReadAgain()
{
    if (!table.empty()) {
        fields = db.GetFields(table);
    }
    Read();
}

Recordset::~Recordset() = default;

const wxString& Recordset::GetFieldName(int index) const
{
    if (index < 0 || index >= GetFieldCount()) {
        throw DatabaseError(wxString::Format("Item %d not found in this collection.", index));
    }
    return names[index];
}

int Recordset::FindField(const wxString& name) const
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (SameName(names[i], name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Recordset::RequireField(const wxString& name) const
{
    const int index = FindField(name);
    if (index < 0) {
        throw DatabaseError("Item '" + ValueForMessage(name) + "' not found in this collection.");
    }
    return index;
}

void Recordset::RequireCurrent() const
{
    if (IsEOF() || IsBeforeFirst()) {
        throw DatabaseError("No current record.");
    }
}

const DbValue& Recordset::GetValue(int index) const
{
    GetFieldName(index);
    if (editMode != EditMode::None) {
        return buffer[index];
    }
    RequireCurrent();
    return rows[position][index];
}

const DbValue& Recordset::GetValue(const wxString& name) const
{
    return GetValue(RequireField(name));
}

void Recordset::AddNew()
{
    if (!IsUpdatable()) {
        throw DatabaseError("Database or object is read-only.");
    }
    editMode = EditMode::AddNew;
    buffer.assign(names.size(), DbValue());
    changed.assign(names.size(), false);
}

void Recordset::Edit()
{
    if (!IsUpdatable()) {
        throw DatabaseError("Database or object is read-only.");
    }
    RequireCurrent();
    editMode = EditMode::Edit;
    buffer = rows[position];
    changed.assign(names.size(), false);
}

void Recordset::SetValue(int index, const DbValue& value)
{
    GetFieldName(index);
    if (editMode == EditMode::None) {
        throw DatabaseError("Update or CancelUpdate without AddNew or Edit.");
    }
    buffer[index] = value;
    changed[index] = true;
}

void Recordset::SetValue(const wxString& name, const DbValue& value)
{
    SetValue(RequireField(name), value);
}

void Recordset::Update()
{
    if (editMode == EditMode::None) {
        throw DatabaseError("Update or CancelUpdate without AddNew or Edit.");
    }
    DbParams params;
    wxString columns;
    wxString values;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!changed[i]) {
            continue;
        }
        CheckText(names[i], buffer[i]);
        if (!columns.empty()) {
            columns += ", ";
            values += ", ";
        }
        if (editMode == EditMode::AddNew) {
            columns += QuoteIdentifier(names[i]);
            values += "?";
        } else {
            columns += QuoteIdentifier(names[i]) + " = ?";
        }
        params.push_back(buffer[i]);
    }
    const wxString quotedTable = QuoteIdentifier(table);
    std::int64_t rowId = 0;
    if (editMode == EditMode::AddNew) {
        if (columns.empty()) {
            db.Execute("INSERT INTO " + quotedTable + " DEFAULT VALUES");
        } else {
            db.Execute("INSERT INTO " + quotedTable + " (" + columns + ") VALUES (" + values + ")",
                       params);
        }
        rowId = db.LastInsertId();
    } else {
        rowId = rowIds[position];
        if (!columns.empty()) {
            params.emplace_back(rowId);
            if (db.Execute("UPDATE " + quotedTable + " SET " + columns + " WHERE rowid = ?",
                           params) == 0) {
                throw DatabaseError("Record is deleted.");
            }
        }
    }
    // Read the record back as the database keeps it (auto-increment id, type affinity).
    Recordset fresh(db, "SELECT rowid, * FROM " + quotedTable + " WHERE rowid = ?", {rowId}, table);
    if (fresh.rows.size() == 1 && fresh.names.size() == names.size()) {
        if (editMode == EditMode::AddNew) {
            rows.push_back(std::move(fresh.rows[0]));
            rowIds.push_back(rowId);
            position = static_cast<long>(rows.size()) - 1;
        } else {
            rows[position] = std::move(fresh.rows[0]);
        }
    }
    editMode = EditMode::None;
    buffer.clear();
    changed.clear();
}

void Recordset::CheckText(const wxString& name, const DbValue& value) const
{
    if (value.GetKind() != DbValue::Kind::Text) {
        return;
    }
    const wxString& text = value.AsText();
    if (text.find(wxUniChar(0)) != wxString::npos) {
        throw DatabaseError(SqliteDatabase::NulInTextMessage(name));
    }
    for (const FieldInfo& field : fields) {
        if (field.type == FieldType::Text && field.size > 0 && SameName(field.name, name) &&
            text.length() > static_cast<size_t>(field.size)) {
            throw DatabaseError(SqliteDatabase::TextTooLongMessage(field.name));
        }
    }
}

void Recordset::CancelUpdate()
{
    editMode = EditMode::None;
    buffer.clear();
    changed.clear();
}

void Recordset::Delete()
{
    if (!IsUpdatable()) {
        throw DatabaseError("Database or object is read-only.");
    }
    RequireCurrent();
    db.Execute("DELETE FROM " + QuoteIdentifier(table) + " WHERE rowid = ?", {rowIds[position]});
    rows.erase(rows.begin() + position);
    rowIds.erase(rowIds.begin() + position);
    editMode = EditMode::None;
}

// ---------------------------------------------------------------------------------------------

SqliteDatabase::~SqliteDatabase()
{
    Close();
}

namespace {

// The reason a path is refused before the engine opens it, or empty: a pipe in place of the
// file (or of a file the engine keeps beside it) would block the open, a device or a folder
// never read as one.
wxString IrregularFileReason(const wxString& filePath)
{
    if (const wxString kind = IrregularKind(ToUtf8(filePath)); !kind.empty()) {
        return "Cannot open " + filePath + ": it is not a regular file but " + kind + ".";
    }
    if (const wxString side = IrregularSideFile(filePath); !side.empty()) {
        return "Cannot open " + filePath + ": beside it, " + side + ".";
    }
    return {};
}

} // namespace

namespace {

struct SideFileNotes {
    std::mutex mutex;
    std::map<std::string, std::vector<wxString>> byFile;
};

SideFileNotes& Notes()
{
    static SideFileNotes notes;
    return notes;
}

// Keeps `note` for whoever opens the file `path` next, in this run (TakeSideFileNotes) and,
// should this run end before it is told, in the next: the side file it tells of is set aside
// already, and nothing else would ever tell of it.
void AddSideFileNote(const wxString& path, const wxString& note)
{
    KeepUntoldNote(RealPathOf(path), note);
    SideFileNotes& notes = Notes();
    const std::lock_guard lock(notes.mutex);
    notes.byFile[ToUtf8(path)].push_back(note);
}

wxString SetAsideMessage(const wxString& path, const wxString& sideFile, const wxString& why,
                         const wxString& newName)
{
    return "Beside the database file \"" + path + "\" lay \"" + sideFile +
           "\", which is not its own (" + why +
           "). It was not played into the file, which is as it was, but set aside as \"" + newName +
           "\". If the file was put back from a backup copy, the set-aside file is left over "
           "from before and may be deleted; otherwise keep it and ask whoever looks after the "
           "file.";
}

// A name beside `path` that no file has yet.
wxString FreeNameBeside(const wxString& path, const wxString& ending)
{
    for (int n = 1;; ++n) {
        const wxString name = path + ending + (n == 1 ? wxString() : wxString::Format("-%d", n));
        if (!wxFileName::Exists(name, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW)) {
            return name;
        }
    }
}

// An engine connection of its own, closed when it goes.
struct RawConnection {
    sqlite3* db = nullptr;
    RawConnection(const wxString& uri, int flags, const char* vfs = nullptr)
    {
        if (sqlite3_open_v2(ToUtf8(uri).c_str(), &db, flags | SQLITE_OPEN_URI, vfs) !=
            SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~RawConnection() { sqlite3_close(db); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
};

// The file as it lies, read without playing or taking anything beside it.
wxString AsItLiesUri(const wxString& path)
{
    wxString uri = path;
    uri.Replace("%", "%25");
    uri.Replace("?", "%3f");
    uri.Replace("#", "%23");
    return "file:" + uri + "?immutable=1";
}

bool SameColumn(sqlite3_stmt* a, sqlite3_stmt* b, int column)
{
    const int type = sqlite3_column_type(a, column);
    if (type != sqlite3_column_type(b, column)) {
        return false;
    }
    switch (type) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(a, column) == sqlite3_column_int64(b, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(a, column) == sqlite3_column_double(b, column);
    default: {
        const void* x = sqlite3_column_blob(a, column);
        const int size = sqlite3_column_bytes(a, column);
        const void* y = sqlite3_column_blob(b, column);
        return size == sqlite3_column_bytes(b, column) &&
               (size == 0 || std::memcmp(x, y, static_cast<size_t>(size)) == 0);
    }
    }
}

// The rows in which two databases differ, table by table and row id by row id.
struct RowDifference {
    int rows = 0;         // rows one holds and the other lacks, or holds with other values
    int mostInATable = 0; // the most of them in one table
    int gone = 0;         // rows only the first holds
    int added = 0;        // rows only the second holds
    wxString first;       // the first of them, in the user's words
    bool whole = true;    // both could be read to the end, with the same tables and columns
};

RowDifference CompareRows(const wxString& beforeUri, const wxString& afterUri)
{
    RowDifference difference;
    const RawConnection was(beforeUri, SQLITE_OPEN_READONLY);
    const RawConnection is(afterUri, SQLITE_OPEN_READONLY);
    const auto tablesOf = [](sqlite3* db, std::vector<std::string>& tables) {
        sqlite3_stmt* list = nullptr;
        const bool read =
            db != nullptr &&
            sqlite3_prepare_v2(db,
                               "SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                               "NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                               -1, &list, nullptr) == SQLITE_OK;
        int rc = SQLITE_DONE;
        while (read && (rc = sqlite3_step(list)) == SQLITE_ROW) {
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        }
        sqlite3_finalize(list);
        return read && rc == SQLITE_DONE;
    };
    std::vector<std::string> tables;
    std::vector<std::string> tablesAfter;
    if (!tablesOf(was.db, tables) || !tablesOf(is.db, tablesAfter) || tables != tablesAfter) {
        difference.whole = false;
        difference.first = "the file's tables";
        return difference;
    }
    for (const std::string& table : tables) {
        const wxString name = FromUtf8(table.c_str());
        const std::string sql =
            "SELECT rowid, * FROM " + ToUtf8(QuoteIdentifier(name)) + " ORDER BY rowid";
        sqlite3_stmt* a = nullptr;
        sqlite3_stmt* b = nullptr;
        const bool prepared =
            sqlite3_prepare_v2(was.db, sql.c_str(), -1, &a, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(is.db, sql.c_str(), -1, &b, nullptr) == SQLITE_OK;
        if (!prepared) {
            // A table of no row ids has no record to keep by number.
            sqlite3_finalize(a);
            sqlite3_finalize(b);
            continue;
        }
        if (sqlite3_column_count(a) != sqlite3_column_count(b)) {
            difference.whole = false;
            difference.first = "the columns of the table \"" + name + "\"";
        }
        int inThisTable = 0;
        const auto note = [&](sqlite3_int64 id, const char* what) {
            difference.mostInATable = std::max(difference.mostInATable, ++inThisTable);
            if (++difference.rows == 1) {
                difference.first = wxString::Format("the record %lld of the table \"",
                                                    static_cast<long long>(id)) +
                                   name + "\" " + what;
            }
        };
        int stepA = sqlite3_step(a);
        int stepB = sqlite3_step(b);
        while (difference.whole && (stepA == SQLITE_ROW || stepB == SQLITE_ROW)) {
            const sqlite3_int64 idA = stepA == SQLITE_ROW ? sqlite3_column_int64(a, 0) : 0;
            const sqlite3_int64 idB = stepB == SQLITE_ROW ? sqlite3_column_int64(b, 0) : 0;
            if (stepB != SQLITE_ROW || (stepA == SQLITE_ROW && idA < idB)) {
                note(idA, "would be gone");
                ++difference.gone;
                stepA = sqlite3_step(a);
            } else if (stepA != SQLITE_ROW || idB < idA) {
                note(idB, "would come back or be added");
                ++difference.added;
                stepB = sqlite3_step(b);
            } else {
                bool same = true;
                for (int column = 1; same && column < sqlite3_column_count(a); ++column) {
                    same = SameColumn(a, b, column);
                }
                if (!same) {
                    note(idA, "would be changed");
                }
                stepA = sqlite3_step(a);
                stepB = sqlite3_step(b);
            }
        }
        difference.whole = difference.whole && stepA == SQLITE_DONE && stepB == SQLITE_DONE;
        sqlite3_finalize(a);
        sqlite3_finalize(b);
        if (!difference.whole) {
            if (difference.first.empty()) {
                difference.first = "the table \"" + name + "\"";
            }
            return difference;
        }
    }
    return difference;
}

// Whether the engine's full check of the database at `uri` finds nothing wrong: every page
// whole and every index holding exactly the rows of its table.
bool PassesFullCheck(const wxString& uri)
{
    const RawConnection db(uri, SQLITE_OPEN_READONLY);
    if (db.db == nullptr) {
        return false;
    }
    sqlite3_create_collation_v2(db.db, SqliteDatabase::kNoCaseCollation, SQLITE_UTF8, nullptr,
                                CompareNoCase, nullptr);
    sqlite3_stmt* check = nullptr;
    bool ok =
        sqlite3_prepare_v2(db.db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW &&
        std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    ok = ok && sqlite3_step(check) == SQLITE_DONE;
    sqlite3_finalize(check);
    return ok;
}

// The schema of the database at `uri` (every table, index, view and trigger with its SQL, by
// kind and name), or none when it cannot be read.
std::optional<std::vector<std::array<std::string, 3>>> SchemaOf(const wxString& uri)
{
    const RawConnection db(uri, SQLITE_OPEN_READONLY);
    sqlite3_stmt* list = nullptr;
    if (db.db == nullptr ||
        sqlite3_prepare_v2(db.db,
                           "SELECT type, name, coalesce(sql, '') FROM sqlite_master ORDER BY "
                           "type, name",
                           -1, &list, nullptr) != SQLITE_OK) {
        sqlite3_finalize(list);
        return std::nullopt;
    }
    std::vector<std::array<std::string, 3>> schema;
    int rc = SQLITE_DONE;
    while ((rc = sqlite3_step(list)) == SQLITE_ROW) {
        std::array<std::string, 3> entry;
        for (int i = 0; i < 3; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(list, i));
            entry[static_cast<size_t>(i)] = text != nullptr ? text : "";
        }
        schema.push_back(std::move(entry));
    }
    sqlite3_finalize(list);
    return rc == SQLITE_DONE ? std::optional(std::move(schema)) : std::nullopt;
}

// What playing a side file does to the schema of the file (`before`, the copy played into
// `after`), in the user's words; empty when it changes nothing. `madeOnlyOf`: set to whether
// every entry it adds, drops or changes is a table or an index, as the program makes them.
wxString SchemaChange(const wxString& before, const wxString& after, bool* madeOnlyOfTables)
{
    *madeOnlyOfTables = false;
    const auto was = SchemaOf(before);
    const auto is = SchemaOf(after);
    if (!was || !is) {
        return "it leaves a file whose schema cannot be read";
    }
    wxString first;
    bool tablesOnly = true;
    const auto note = [&](const std::array<std::string, 3>& entry, const char* what) {
        tablesOnly = tablesOnly && (entry[0] == "table" || entry[0] == "index");
        if (first.empty()) {
            first = "the " + wxString::FromUTF8(entry[0]) + " \"" + FromUtf8(entry[1].c_str()) +
                    "\" " + what;
        }
    };
    auto a = was->begin();
    auto b = is->begin();
    while (a != was->end() || b != is->end()) {
        const bool onlyBefore =
            b == is->end() ||
            (a != was->end() && std::tie((*a)[0], (*a)[1]) < std::tie((*b)[0], (*b)[1]));
        const bool onlyAfter = !onlyBefore && (a == was->end() || std::tie((*b)[0], (*b)[1]) <
                                                                      std::tie((*a)[0], (*a)[1]));
        if (onlyBefore) {
            note(*a++, "would be dropped");
        } else if (onlyAfter) {
            note(*b++, "would be added");
        } else {
            if ((*a)[2] != (*b)[2]) {
                note(*b, "would be changed");
            }
            ++a;
            ++b;
        }
    }
    *madeOnlyOfTables = tablesOnly;
    return first.empty() ? wxString() : "it changes the file's schema: " + first;
}

// Empty when `copy`, the file `real` with its side file played in, differs from the file as it
// lies only as an interrupted write of this program can leave it: it passes the full check, its
// schema is the file's (no table, index, view or trigger added, dropped or changed), the play
// changes one record at most in each table, the way such a write's side file does, and
// `check` (the owner's, for a file of its own) finds nothing in the copy that the program could
// never have written. A write of this program adds one record (with what belongs to it in
// other tables): its journal takes that record away again and changes nothing else; a log
// holds the writes that committed and adds their records. The one exception is a file that
// fails the check as it lies (a write stopped half-way through its pages, which only the play
// makes whole): it takes a play that changes more records, or its tables, though never one
// that adds a view or trigger, nor one `check` objects to. `ownWrite`: the program's record
// shows the side file is that of its own write, which may have changed any records (an edit,
// a deletion): only the full check, the schema and `check` judge its play. `whyWhereWhole`
// objects to it where the file as it lies passes the full check. Else what the play would do,
// in the user's words.
wxString PlayedEffectObjection(const wxString& real, const wxString& copy, bool log,
                               const SqliteDatabase::PlayedCopyCheck& check, bool ownWrite,
                               const wxString& whyWhereWhole)
{
    if (!PassesFullCheck(AsItLiesUri(copy))) {
        return "played into a copy, it leaves a file whose indexes do not agree with its "
               "records, or whose pages are not whole";
    }
    const bool whole = PassesFullCheck(AsItLiesUri(real));
    if (whole && !whyWhereWhole.empty()) {
        return whyWhereWhole;
    }
    bool tablesOnly = false;
    if (const wxString schema = SchemaChange(AsItLiesUri(real), AsItLiesUri(copy), &tablesOnly);
        !schema.empty() && (whole || !tablesOnly)) {
        return "played into a copy, " + schema;
    }
    const RowDifference difference = CompareRows(AsItLiesUri(real), AsItLiesUri(copy));
    const int expected = log ? difference.added : difference.gone;
    const bool asAWriteLeavesIt =
        difference.whole && difference.mostInATable <= 1 && expected == difference.rows;
    if (!asAWriteLeavesIt && whole && !ownWrite) {
        if (!difference.whole) {
            return "played into a copy, it changes " + difference.first;
        }
        if (difference.rows == 1) {
            return "played into a copy, " + difference.first +
                   ", where a write of this program that "
                   "stopped half-way only " +
                   (log ? "adds" : "takes away") + " the record it wrote";
        }
        return wxString::Format("played into a copy, it changes %d records (", difference.rows) +
               difference.first +
               "), where a write of this program that stopped half-way changes one record of a "
               "table at most";
    }
    if (check) {
        SqliteDatabase asItLies;
        SqliteDatabase played;
        if (!asItLies.OpenAsItLies(real) || !played.OpenAsItLies(copy)) {
            return "played into a copy, it leaves a file that cannot be read to see what it "
                   "holds";
        }
        try {
            if (const wxString found = check(asItLies, played); !found.empty()) {
                return "played into a copy, " + found;
            }
        } catch (const DatabaseError& e) {
            return "played into a copy, it leaves a file that cannot be read to see what it "
                   "holds (" +
                   e.Description() + ")";
        }
    }
    return {};
}

// Why a copy of the file could not be made beside it, from the errno of the failure.
wxString NoCopyReason(int failure)
{
    switch (failure) {
    case ENOSPC:
    case EDQUOT:
        return "There is no room on the disk for the copy of the file it must first be played "
               "into, to see what it does.";
    case EACCES:
    case EPERM:
    case EROFS:
        return "Neither the file's folder nor a temporary folder can be written, so no copy of "
               "the file can be made to play it into first and see what it does.";
    case EFBIG:
        return "The copy of the file it must first be played into would be larger than the "
               "files you may write.";
    default:
        return "No copy of the file could be made to play it into first and see what it does (" +
               wxString::FromUTF8(std::strerror(failure)) + ").";
    }
}

// A fresh random mark for a write of a file of the program's own; never 0 (no mark).
std::uint32_t FreshMark()
{
    std::random_device random;
    std::uint32_t fresh = 0;
    while (fresh == 0) {
        fresh = static_cast<std::uint32_t>(random());
    }
    return fresh;
}

// The name of the engine's file layer this program opens databases through: the engine's own,
// except that a rollback journal the engine is about to play is judged first, and what is
// played is the very copy that was judged (OpenJournalToPlay).
constexpr const char* kJudgingVfs = "varek-judging";

// Lets the engine play the side file beside the file of the program's own `real`, and commits
// a fresh mark at once: the write that stopped half-way started from the mark the file now
// holds again, and the next write must not start from it too, or that write's journal would
// be known as its own. Once after a stop, never on a store. Where the file cannot be written
// here, the engine's own play as the file opens is left to do it.
void PlayAndMarkAfresh(const wxString& real)
{
    const RawConnection db(real, SQLITE_OPEN_READWRITE, kJudgingVfs);
    if (db.db == nullptr) {
        return;
    }
    sqlite3_busy_timeout(db.db, SqliteDatabase::kBusyTimeoutMs);
    if (sqlite3_exec(db.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return;
    }
    sqlite3_stmt* read = nullptr;
    std::int64_t now = 0;
    if (sqlite3_prepare_v2(db.db, "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW) {
        now = sqlite3_column_int64(read, 0);
    }
    sqlite3_finalize(read);
    const std::uint32_t fresh = FreshMark();
    const std::string mark =
        "PRAGMA application_id = " + std::to_string(static_cast<std::int32_t>(now)) +
        "; PRAGMA user_version = " + std::to_string(static_cast<std::int32_t>(fresh));
    const auto was = static_cast<std::uint32_t>(now);
    if (sqlite3_exec(db.db, mark.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db.db, "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    NoteWriteBegun(real, was, fresh);
    if (sqlite3_exec(db.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db.db, "ROLLBACK", nullptr, nullptr, nullptr);
        NoteWriteEnded(real, fresh, was);
        return;
    }
    NoteWriteEnded(real, fresh, fresh);
}

// PlayAndMarkAfresh, and any refusal of a journal that came to lie beside the file meanwhile
// forgotten: it is refused again, and told, as the file opens.
void PlayAndMarkAfreshQuietly(const wxString& real)
{
    PlayAndMarkAfresh(real);
    TakeJournalRefusal();
}

// The copies a side file is judged on: the file as it lay, and the file with the side file
// played into it.
struct JudgedCopy {
    int failure = 0;      // the errno of the failure when no copy could be made; else 0
    wxString objection;   // what the play does that an interrupted write of this program never
                          // does; empty when nothing
    wxString copy;        // the copy played into (kept beside the file when objected to)
    wxString tempFolder;  // where the copies are when the file's folder cannot be written
};

// Removes what the judge left of `judged`: every copy, or every copy but the played one.
void RemoveJudgedCopies(const JudgedCopy& judged, bool keepPlayed)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* left : {"-wal", "-shm", "-journal", "-as-it-lay"}) {
        fs::remove(fs::path(ToUtf8(judged.copy + left)), ec);
    }
    if (!keepPlayed) {
        fs::remove(fs::path(ToUtf8(judged.copy)), ec);
        if (!judged.tempFolder.empty()) {
            fs::remove_all(fs::path(ToUtf8(judged.tempFolder)), ec);
        }
    }
}

// Plays `sideFile` (the journal or log beside the file `real`, or the copy of it that is to be
// played) into a copy of the file made beside it, and judges the play against a second copy of
// the file as it lay: the marks' objection `why` of a file of the program's own where there is
// one, else PlayedEffectObjection (`ownWrite`: the record shows it is the program's own
// write's). Nothing of the file is opened by the judge but through the engine's own file
// layer, so that the locks this process holds on it stay held.
JudgedCopy JudgeOnACopy(const wxString& real, const wxString& sideFile, bool log,
                        const wxString& why, const SqliteDatabase::PlayedCopyCheck& check,
                        bool ownWrite = false, const wxString& whyWhereWhole = {})
{
    namespace fs = std::filesystem;
    JudgedCopy judged;
    // A name none of whose copies' names is taken: a judge killed as it copied leaves some.
    for (int n = 1; judged.copy.empty(); ++n) {
        const wxString name =
            real + ".played-copy" + (n == 1 ? wxString() : wxString::Format("-%d", n));
        bool free = true;
        for (const char* part : {"", "-as-it-lay", "-journal", "-wal", "-shm"}) {
            free = free && !wxFileName::Exists(name + part,
                                               wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW);
        }
        if (free) {
            judged.copy = name;
        }
    }
    const wxString ending = log ? "-wal" : "-journal";
    std::error_code ec;
    const auto makeCopies = [&] {
        const wxString asItLay = judged.copy + "-as-it-lay";
        int failure = CopyDatabaseFile(real, asItLay);
        if (failure == 0 && !fs::copy_file(fs::path(ToUtf8(asItLay)),
                                           fs::path(ToUtf8(judged.copy)), ec)) {
            failure = ec.value() != 0 ? ec.value() : EIO;
        }
        if (failure == 0 && !fs::copy_file(fs::path(ToUtf8(sideFile)),
                                           fs::path(ToUtf8(judged.copy + ending)), ec)) {
            failure = ec.value() != 0 ? ec.value() : EIO;
        }
        if (failure != 0) {
            RemoveJudgedCopies(judged, false);
        }
        return failure;
    };
    judged.failure = makeCopies();
    if (judged.failure == EACCES || judged.failure == EPERM || judged.failure == EROFS) {
        // Judged on copies in a temporary folder.
        std::string name = ToUtf8(wxFileName::GetTempDir()) + "/varekdb-XXXXXX";
        if (::mkdtemp(name.data()) != nullptr) {
            judged.tempFolder = wxString::FromUTF8(name);
            judged.copy = judged.tempFolder + "/played-copy";
            const int again = makeCopies();
            judged.failure = again == 0 ? 0 : judged.failure;
        }
    }
    if (judged.failure != 0) {
        return judged;
    }
    {
        // The engine plays the side file as the copy is first read; closing it ends the log.
        const RawConnection played(judged.copy, SQLITE_OPEN_READWRITE);
        if (played.db != nullptr) {
            sqlite3_exec(played.db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                         nullptr);
            sqlite3_exec(played.db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        }
    }
    for (const char* left : {"-wal", "-shm", "-journal"}) {
        fs::remove(fs::path(ToUtf8(judged.copy + left)), ec);
    }
    judged.objection = !why.empty() ? why
                                    : PlayedEffectObjection(judged.copy + "-as-it-lay", judged.copy,
                                                            log, check, ownWrite, whyWhereWhole);
    RemoveJudgedCopies(judged, !judged.objection.empty());
    return judged;
}

// Why the file `path` is not opened: the side file beside it can be neither judged nor set
// aside.
wxString SideFileRefusal(const wxString& path, const wxString& sideFile, const wxString& why)
{
    return "Cannot open " + path + ": beside it lies \"" + sideFile +
           "\", a journal or log left in the middle of a write by a program that stopped. " + why +
           " Nothing was played into the file and nothing was changed. Make room, or move the "
           "file and \"" +
           sideFile + "\" together to a folder you can write, and try again.";
}

// What the user is told of a side file set aside as `aside`, its play kept in `copy`.
wxString PlayedCopyNote(const wxString& real, const wxString& sideFile, const wxString& objection,
                        bool log, const wxString& aside, const wxString& copy)
{
    return "Beside the database file \"" + real + "\" lay \"" + sideFile +
           "\", which was not played into the file: " + objection +
           (log ? wxString(". The file was used as it was: a write that log holds, committed by "
                           "whichever program wrote it, is in the copy only. The ")
                : wxString(". The file was used as it was and holds every record it held. The ")) +
           "file beside it was set aside as \"" + aside +
           "\", and the copy of the file with it played in is kept as \"" + copy +
           "\". If the file was put back from a backup copy, both are left over from before and "
           "may be deleted; otherwise keep them and ask whoever looks after the file whether a "
           "record of the copy is missing from the file.";
}

// Copies the file `from` to `to` (which must not exist), with what the file copied was (its
// device and inode) in `copied`: 0, or the errno of the failure.
int CopyHeld(const std::string& from, const std::string& to, struct stat* copied)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return errno;
    }
    struct stat info {};
    int failure = ::fstat(in, &info) == 0 ? 0 : errno;
    *copied = info;
    const int out = failure == 0 ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)
                                 : -1;
    if (failure == 0 && out < 0) {
        failure = errno;
    }
    std::vector<char> buffer(1 << 16);
    while (failure == 0) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            failure = got < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; failure == 0 && done < got;) {
            const ssize_t wrote = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (wrote < 0 && errno != EINTR) {
                failure = errno;
            } else if (wrote > 0) {
                done += wrote;
            }
        }
    }
    if (out >= 0 && ::close(out) != 0 && failure == 0) {
        failure = errno;
    }
    ::close(in);
    if (failure != 0 && out >= 0) {
        ::unlink(to.c_str());
    }
    return failure;
}

// Whether `name` is the very file `was` (not another put in its place).
bool StillTheFile(const std::string& name, const struct stat& was)
{
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 && info.st_dev == was.st_dev &&
           info.st_ino == was.st_ino;
}

// A free name beside the file `real` for the copy of a side file that is judged and played,
// ending in `ending` after a dot: the engine's file layer takes the name before a last '-' for
// the database a journal or log belongs to.
wxString HeldName(const wxString& real, const char* ending)
{
    wxString held;
    for (int n = 1; held.empty() || wxFileName::Exists(held, wxFILE_EXISTS_ANY |
                                                                  wxFILE_EXISTS_NO_FOLLOW);
         ++n) {
        held = real + wxString::Format("-judged%d.", n) + ending;
    }
    return held;
}

// The log the program's own connection on this thread is to play, as it was judged: the
// engine's file layer refuses to open another under its name (JudgingOpen).
struct ExpectedLog {
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
    bool other = false; // another lay under the name when the engine came to open it
};

thread_local ExpectedLog t_expectedLog;

std::function<void(bool)>& JudgingHook();

bool LookAfterSideFiles(const wxString& path, const wxString& real, bool ownFile,
                        const SqliteDatabase::PlayedCopyCheck& check, wxString* error,
                        int* engineCode, int round = 0);

// Judges the log beside the file `real` (first looked at as `look`) on a copy of it taken once
// (LookAtLogCopy, then JudgeOnACopy). A play an interrupted write of this program can leave is
// played: for a file of the program's own, that very copy is put in the log's place and played
// at once (PlayAndMarkAfresh), whatever lay under the log's name meanwhile set aside and told;
// for another, the log is left to the engine as the file opens. Any other: the log is set
// aside, the played copy kept, the file used as it is, and the user told. False, with the
// reason, when the file must not be opened.
bool JudgeLogByPlaying(const wxString& path, const wxString& real, const SideFileLook& look,
                       bool ownFile, const SqliteDatabase::PlayedCopyCheck& check,
                       wxString* error, int* engineCode, int round)
{
    const wxString& sideFile = look.sideFile;
    const std::string log = ToUtf8(sideFile);
    const auto refuse = [&](const wxString& why) {
        if (error != nullptr) {
            *error = SideFileRefusal(path, sideFile, why);
        }
        if (engineCode != nullptr) {
            *engineCode = kSideFileRefusedCode;
        }
        return false;
    };
    if (JudgingHook()) {
        JudgingHook()(false);
    }
    const wxString held = HeldName(real, "log");
    const std::string heldName = ToUtf8(held);
    struct stat judgedLog {};
    const int failure = CopyHeld(log, heldName, &judgedLog);
    // A log gone while it was looked at was folded into the file by the program that closed
    // it last: nothing is left for the engine to play.
    if (failure == ENOENT) {
        return true;
    }
    const auto removeHeld = [&] { ::unlink(heldName.c_str()); };
    if (failure != 0) {
        return refuse(NoCopyReason(failure));
    }
    const SideFileLook copyLook = LookAtLogCopy(real, held, ownFile);
    if (copyLook.verdict == SideFileVerdict::None) {
        removeHeld(); // in use by a connection, or nothing the engine would play
        return true;
    }
    JudgedCopy judged;
    wxString objection = copyLook.why;
    if (copyLook.verdict == SideFileVerdict::ToJudge) {
        judged = JudgeOnACopy(real, held, true, copyLook.why, check, copyLook.ownWrite);
        if (judged.failure != 0) {
            removeHeld();
            return refuse(NoCopyReason(judged.failure));
        }
        objection = judged.objection;
    }
    if (JudgingHook()) {
        JudgingHook()(true);
    }
    // What lies under the log's name now that is not the log judged is set aside, never played.
    const auto setAsideAnother = [&] {
        if (StillTheFile(log, judgedLog)) {
            return;
        }
        if (const wxString aside = SetSideFileAside(sideFile); !aside.empty()) {
            AddSideFileNote(path, SetAsideMessage(real, sideFile,
                                                  "it came to lie there while the log before it "
                                                  "was judged, and was never judged itself",
                                                  aside));
        }
    };
    if (objection.empty()) {
        if (!ownFile) {
            removeHeld();
            return true;
        }
        setAsideAnother();
        if (::rename(heldName.c_str(), log.c_str()) != 0) {
            removeHeld();
            return refuse("It cannot be put back in its place to be played (" +
                          wxString::FromUTF8(std::strerror(errno)) + ").");
        }
        struct stat placed {};
        ::lstat(log.c_str(), &placed);
        t_expectedLog = ExpectedLog{log, placed.st_dev, placed.st_ino, false};
        PlayAndMarkAfreshQuietly(real);
        const bool other = t_expectedLog.other;
        t_expectedLog = ExpectedLog{};
        // Another log put in the place of the judged one before the engine opened it: judged
        // in its turn, a few times at most.
        if (other && round < 4) {
            return LookAfterSideFiles(path, real, ownFile, check, error, engineCode, round + 1);
        }
        return !other || refuse("It was put in the place of the log judged again and again.");
    }
    wxString aside;
    int notAside = EACCES; // judged in a temporary folder: the file's own cannot be written
    if (judged.tempFolder.empty()) {
        if (StillTheFile(log, judgedLog)) {
            aside = SetSideFileAside(sideFile, &notAside);
            removeHeld();
        } else {
            aside = FreeNameBeside(sideFile, ".set-aside");
            if (::rename(heldName.c_str(), ToUtf8(aside).c_str()) != 0) {
                notAside = errno;
                aside.clear();
            }
        }
    }
    if (aside.empty()) {
        removeHeld();
        RemoveJudgedCopies(judged, false);
        return refuse("It is not known to be the file's own (" + objection +
                      "), and it cannot be set aside: " + WhyNotSetAside(notAside) + ".");
    }
    AddSideFileNote(path, judged.copy.empty()
                              ? SetAsideMessage(real, sideFile, objection, aside)
                              : PlayedCopyNote(real, sideFile, objection, true, aside, judged.copy));
    return true;
}

// What a connection of this process judges a journal beside a file with, by the file's real
// path: the path it was opened by (its notes are kept under it), whether the file is one of the
// program's own, and the owner's check of a played copy.
struct FileJudging {
    wxString openedPath;
    bool ownFile = false;
    SqliteDatabase::PlayedCopyCheck check;
};

struct Judgings {
    std::mutex mutex;
    std::map<std::string, FileJudging> byFile;
};

Judgings& JudgingsOfFiles()
{
    static Judgings judgings;
    return judgings;
}

void RegisterJudging(const wxString& real, const wxString& opened, bool ownFile,
                     const SqliteDatabase::PlayedCopyCheck& check)
{
    Judgings& judgings = JudgingsOfFiles();
    const std::lock_guard lock(judgings.mutex);
    FileJudging& judging = judgings.byFile[ToUtf8(real)];
    // A file of the program's own stays its own, whichever connection opens it.
    if (judging.ownFile && !ownFile) {
        return;
    }
    judging = FileJudging{opened, ownFile, check};
}

FileJudging JudgingOf(const std::string& real)
{
    Judgings& judgings = JudgingsOfFiles();
    const std::lock_guard lock(judgings.mutex);
    const auto found = judgings.byFile.find(real);
    return found != judgings.byFile.end() ? found->second
                                          : FileJudging{wxString::FromUTF8(real), false, {}};
}

// What the judge of a journal the engine is playing on this thread did.
struct JournalPlay {
    std::string name;   // the journal's name, from its judgement until the engine is done with it
    dev_t device = 0;   // the journal that lay under that name when it was judged
    ino_t inode = 0;
    bool played = false; // the judged copy was handed to the engine to play
    wxString refusal;    // why the file must not be used, when the judge refused it
    bool noLog = false;  // the connection is one that only plays a journal: no log is opened
};

thread_local JournalPlay t_journalPlay;

wxString TakeJournalRefusal()
{
    wxString refusal;
    refusal.swap(t_journalPlay.refusal);
    return refusal;
}

std::function<void(bool)>& JudgingHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

sqlite3_vfs* g_engineVfs = nullptr;

// The engine is about to play the rollback journal `name` into its file: it found the journal
// hot (no writer holds the file, so it is no journal of a write under way) and holds the file's
// exclusive lock, so that no other connection reads or writes the file until it is done. The
// journal is copied once; the copy is judged (LookAtJournalToPlay, then played into a copy of
// the file: JudgeOnACopy) and, when it is the file's own, that very copy is what the engine
// plays, whatever comes to lie under the journal's name meanwhile. One that is not the file's
// own is set aside and the engine handed an empty journal: nothing is played.
int OpenJournalToPlay(const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* engine = g_engineVfs;
    JournalPlay& play = t_journalPlay;
    const std::string journal(name);
    const std::string realFile = journal.substr(0, journal.size() - std::strlen("-journal"));
    const FileJudging judging = JudgingOf(realFile);
    const wxString real = wxString::FromUTF8(realFile);
    const wxString sideFile = wxString::FromUTF8(journal);
    play.name = journal;
    play.played = false;
    play.refusal.clear();
    if (JudgingHook()) {
        JudgingHook()(false);
    }
    const auto refuse = [&](const wxString& why) {
        play.name.clear();
        play.refusal = SideFileRefusal(judging.openedPath, sideFile, why);
        return SQLITE_CANTOPEN;
    };
    // The journal, copied once beside it (else in a temporary folder). Its name ends in a part
    // of its own after a dot: the engine's file layer takes the name before a last '-' for the
    // database a journal belongs to.
    wxString held = HeldName(real, "journal");
    wxString heldFolder;
    struct stat judgedJournal {};
    int failure = CopyHeld(journal, ToUtf8(held), &judgedJournal);
    if (failure == EACCES || failure == EPERM || failure == EROFS) {
        std::string folder = ToUtf8(wxFileName::GetTempDir()) + "/varekdb-XXXXXX";
        if (::mkdtemp(folder.data()) != nullptr) {
            heldFolder = wxString::FromUTF8(folder);
            held = heldFolder + "/journal";
            failure = CopyHeld(journal, ToUtf8(held), &judgedJournal);
        }
    }
    play.device = judgedJournal.st_dev;
    play.inode = judgedJournal.st_ino;
    const auto removeHeld = [&] {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(ToUtf8(held)), ec);
        if (!heldFolder.empty()) {
            std::filesystem::remove_all(std::filesystem::path(ToUtf8(heldFolder)), ec);
        }
    };
    // An empty journal in its place: the engine plays nothing.
    const auto playNothing = [&] {
        removeHeld();
        return engine->xOpen(engine, nullptr, file,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                 SQLITE_OPEN_DELETEONCLOSE | SQLITE_OPEN_TEMP_JOURNAL,
                             outFlags);
    };
    if (failure == ENOENT) {
        return playNothing(); // gone: the journal of a write that has just ended
    }
    if (failure != 0) {
        return refuse(NoCopyReason(failure));
    }
    const SideFileLook look = LookAtJournalToPlay(real, held, judging.ownFile);
    wxString objection;
    JudgedCopy judged;
    if (look.verdict == SideFileVerdict::Foreign) {
        objection = look.why;
    } else if (look.verdict == SideFileVerdict::ToJudge) {
        judged = JudgeOnACopy(real, held, false, look.why, judging.check, look.ownWrite,
                              look.whyWhereWhole);
        if (judged.failure != 0) {
            removeHeld();
            return refuse(NoCopyReason(judged.failure));
        }
        objection = judged.objection;
    }
    if (JudgingHook()) {
        JudgingHook()(true);
    }
    if (objection.empty()) {
        const int rc = engine->xOpen(engine, ToUtf8(held).c_str(), file,
                                     flags | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE,
                                     outFlags);
        if (!heldFolder.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::path(ToUtf8(heldFolder)), ec);
        }
        play.played = rc == SQLITE_OK;
        return rc;
    }
    // Set aside: the journal judged where it still lies under its name, else the copy of it
    // (the name then holds another, which is set aside in its turn when the engine is done).
    struct stat info {};
    const bool stillThere = ::lstat(journal.c_str(), &info) == 0 && info.st_dev == play.device &&
                            info.st_ino == play.inode;
    int notAside = EACCES; // judged in a temporary folder: the file's own cannot be written
    wxString aside;
    if (heldFolder.empty() && judged.tempFolder.empty()) {
        if (stillThere) {
            aside = SetSideFileAside(sideFile, &notAside);
        } else {
            aside = FreeNameBeside(sideFile, ".set-aside");
            if (::rename(ToUtf8(held).c_str(), ToUtf8(aside).c_str()) != 0) {
                notAside = errno;
                aside.clear();
            }
        }
    }
    if (aside.empty()) {
        RemoveJudgedCopies(judged, false);
        removeHeld();
        return refuse("It is not known to be the file's own (" + objection +
                      "), and it cannot be set aside: " + WhyNotSetAside(notAside) + ".");
    }
    AddSideFileNote(judging.openedPath,
                    judged.copy.empty() || look.verdict == SideFileVerdict::Foreign
                        ? SetAsideMessage(real, sideFile, objection, aside)
                        : PlayedCopyNote(real, sideFile, objection, false, aside, judged.copy));
    return playNothing();
}

int JudgingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* engine = g_engineVfs;
    // The engine opens a journal to play it read-write and without creating it; a journal of
    // its own write it creates.
    constexpr int kKind = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (name != nullptr &&
        (flags & kKind) == (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE) &&
        std::string_view(name).ends_with("-journal")) {
        return OpenJournalToPlay(name, file, flags, outFlags);
    }
    // A write's own journal under the name of one played before (whose play the engine left
    // unfinished): that play is over, and the write's journal is the write's to remove.
    if (name != nullptr && (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0 &&
        t_journalPlay.name == name) {
        t_journalPlay.name.clear();
    }
    if ((flags & SQLITE_OPEN_WAL) != 0 && t_journalPlay.noLog) {
        return SQLITE_CANTOPEN;
    }
    const int rc = engine->xOpen(engine, name, file, flags, outFlags);
    ExpectedLog& expected = t_expectedLog;
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_WAL) != 0 && name != nullptr &&
        expected.name == name) {
        struct stat info {};
        if (::lstat(name, &info) != 0 || info.st_dev != expected.device ||
            info.st_ino != expected.inode) {
            file->pMethods->xClose(file);
            expected.other = true;
            return SQLITE_CANTOPEN;
        }
    }
    return rc;
}

int JudgingDelete(sqlite3_vfs*, const char* name, int syncFolder)
{
    sqlite3_vfs* engine = g_engineVfs;
    JournalPlay& play = t_journalPlay;
    if (name == nullptr || play.name.empty() || play.name != name) {
        return engine->xDelete(engine, name, syncFolder);
    }
    // The engine is done with the journal it was handed: what lies under its name is removed
    // only when it is the journal that was judged.
    play.name.clear();
    struct stat info {};
    if (::lstat(name, &info) != 0) {
        return errno == ENOENT ? SQLITE_OK : engine->xDelete(engine, name, syncFolder);
    }
    if (info.st_dev == play.device && info.st_ino == play.inode) {
        return engine->xDelete(engine, name, syncFolder);
    }
    const std::string journal(name);
    const wxString real =
        wxString::FromUTF8(journal.substr(0, journal.size() - std::strlen("-journal")));
    const wxString aside = SetSideFileAside(wxString::FromUTF8(journal));
    if (!aside.empty()) {
        AddSideFileNote(JudgingOf(ToUtf8(real)).openedPath,
                        SetAsideMessage(real, wxString::FromUTF8(journal),
                                        "it came to lie there while the journal before it was "
                                        "judged and played, and was never judged itself",
                                        aside));
    }
    return SQLITE_OK;
}

void RegisterJudgingVfs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_engineVfs = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs judging = *g_engineVfs;
        judging.zName = kJudgingVfs;
        judging.pNext = nullptr;
        judging.xOpen = JudgingOpen;
        judging.xDelete = JudgingDelete;
        sqlite3_vfs_register(&judging, 0);
    });
}

// Has the engine play a rollback journal beside the file `real` (whose connections judge it
// with `judging`) as it plays one on any first read of the file: only when no writer holds the
// file, under its exclusive lock, through the judge (OpenJournalToPlay). A file of the
// program's own whose own journal was played is marked afresh. False, with the reason, when
// the journal can be neither judged nor set aside.
bool PlayJournalThroughTheJudge(const wxString& real, bool ownFile, wxString* error,
                                int* engineCode)
{
    RegisterJudgingVfs();
    JournalPlay play;
    {
        // Where the file cannot be written here, the play is left to a connection that can; a
        // read-only open reads a copy rolled back in its place.
        const RawConnection db(real, SQLITE_OPEN_READWRITE, kJudgingVfs);
        if (db.db == nullptr) {
            return true;
        }
        sqlite3_busy_timeout(db.db, SqliteDatabase::kBusyTimeoutMs);
        t_journalPlay = JournalPlay{};
        t_journalPlay.noLog = true;
        sqlite3_exec(db.db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        play = t_journalPlay;
        t_journalPlay = JournalPlay{};
    }
    if (!play.refusal.empty()) {
        if (error != nullptr) {
            *error = play.refusal;
        }
        if (engineCode != nullptr) {
            *engineCode = kSideFileRefusedCode;
        }
        return false;
    }
    if (play.played && ownFile) {
        PlayAndMarkAfreshQuietly(real);
    }
    return true;
}

} // namespace

wxString TakeSideFileNotes(const wxString& path)
{
    // Those kept by any run, this one's among them, then this run's that could not be kept.
    std::vector<wxString> untold = TakeUntoldNotes(RealPathOf(path));
    {
        SideFileNotes& notes = Notes();
        const std::lock_guard lock(notes.mutex);
        if (const auto found = notes.byFile.find(ToUtf8(path)); found != notes.byFile.end()) {
            for (const wxString& note : found->second) {
                if (std::find(untold.begin(), untold.end(), note) == untold.end()) {
                    untold.push_back(note);
                }
            }
            notes.byFile.erase(found);
        }
    }
    wxString text;
    for (const wxString& note : untold) {
        text += (text.empty() ? "" : "\n\n") + note;
    }
    return text;
}

void SetJournalJudgingHookForTests(std::function<void(bool judged)> hook)
{
    JudgingHook() = std::move(hook);
}

namespace {

// Judges every journal or log beside the file `path` (whose real path is `real`) before the
// engine sees it: a journal as the engine plays it (PlayJournalThroughTheJudge), a log that
// cannot belong to the file set aside, one that may played into a copy first
// (JudgeLogByPlaying). False, with the reason, when the file must not be opened. One thread
// at a time looks beside a file.
std::mutex& SideFileLooking()
{
    static std::mutex looking;
    return looking;
}

bool LookAfterSideFiles(const wxString& path, const wxString& real, bool ownFile,
                        const SqliteDatabase::PlayedCopyCheck& check, wxString* error,
                        int* engineCode, int round)
{
    // The index of the log is the file's own only under this one name: a link to another file
    // (another database's index, which a program using that database holds) would have the
    // engine read this file's log through another's index, and take that program's hold for
    // a hold on this file's log.
    const wxString index = real + "-shm";
    struct stat info {};
    if (::lstat(ToUtf8(index).c_str(), &info) == 0 &&
        (S_ISLNK(info.st_mode) || (S_ISREG(info.st_mode) && info.st_nlink > 1))) {
        int notAside = 0;
        const wxString aside = SetSideFileAside(index, &notAside);
        if (aside.empty()) {
            if (error != nullptr) {
                *error = "Cannot open " + path + ": beside it lies \"" + index +
                         "\", the index of its write-ahead log, which is a link to another "
                         "file, and it cannot be set aside: " +
                         WhyNotSetAside(notAside) +
                         ". Nothing was changed. Move that file away from the database file and "
                         "try again.";
            }
            if (engineCode != nullptr) {
                *engineCode = kSideFileRefusedCode;
            }
            return false;
        }
        AddSideFileNote(path, "Beside the database file \"" + real + "\" lay \"" + index +
                                  "\", the index of its write-ahead log, which is a link to "
                                  "another file, so it may be another database's index. It was "
                                  "set aside as \"" +
                                  aside +
                                  "\" and not used: the file's own index is made afresh from its "
                                  "log, and the file the link led to is untouched.");
    }
    // A rollback journal is judged as the engine plays it.
    if (struct stat journal {};
        ::stat(ToUtf8(real + "-journal").c_str(), &journal) == 0 && journal.st_size > 0 &&
        !PlayJournalThroughTheJudge(real, ownFile, error, engineCode)) {
        return false;
    }
    const SideFileLook look = LookAtLogBeside(real, ownFile);
    switch (look.verdict) {
    case SideFileVerdict::None:
    case SideFileVerdict::Unchanged:
        return true;
    case SideFileVerdict::Foreign: {
        int notAside = 0;
        const wxString newName = SetSideFileAside(look.sideFile, &notAside);
        if (newName.empty()) {
            if (error != nullptr) {
                *error = "Cannot open " + path + ": beside it lies \"" + look.sideFile +
                         "\", which is not its own (" + look.why +
                         "), and it cannot be set aside: " + WhyNotSetAside(notAside) +
                         ". Nothing was played into the file. Move that file elsewhere, or put "
                         "the database file back from a backup copy, and try again.";
            }
            if (engineCode != nullptr) {
                *engineCode = kSideFileRefusedCode;
            }
            return false;
        }
        AddSideFileNote(path, SetAsideMessage(real, look.sideFile, look.why, newName));
        break;
    }
    case SideFileVerdict::ToJudge: {
        if (!JudgeLogByPlaying(path, real, look, ownFile, check, error, engineCode, round)) {
            return false;
        }
        // Left in place to be played by the engine.
        const wxString side = look.sideFile;
        if (wxFileName::Exists(side, wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_NO_FOLLOW)) {
            return true;
        }
        break;
    }
    }
    // Another log may have come to lie in the place of the one set aside.
    return LookAfterSideFiles(path, real, ownFile, check, error, engineCode);
}

} // namespace

bool SqliteDatabase::Open(const wxString& filePath, OpenMode mode, wxString* error, int* engineCode)
{
    Close();
    if (filePath.empty()) {
        if (error != nullptr) {
            *error = "No database file was given.";
        }
        return false;
    }
    if (filePath != ":memory:") {
        if (const wxString reason = IrregularFileReason(filePath); !reason.empty()) {
            if (error != nullptr) {
                *error = reason;
            }
            if (engineCode != nullptr) {
                *engineCode = kNotARegularFileCode;
            }
            return false;
        }
    }
    // A journal or log beside the file that is not proved its own is never played into it.
    // One thread at a time looks. The engine looks beside the file a link leads to.
    if (filePath != ":memory:") {
        const std::lock_guard lookingLock(SideFileLooking());
        realPath = RealPathOf(filePath);
        RegisterJudging(realPath, filePath, ownFile, playedCopyCheck);
        if (!LookAfterSideFiles(filePath, realPath, ownFile, playedCopyCheck, error, engineCode)) {
            return false;
        }
    }
    int flags = 0;
    switch (mode) {
    case OpenMode::ReadOnly:
        flags = SQLITE_OPEN_READONLY;
        break;
    case OpenMode::ReadWrite:
        flags = SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::Create:
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    if (mode == OpenMode::ReadOnly) {
        RollBackAnUnfinishedWrite(filePath);
    }
    int code = 0;
    bool opened = OpenHandle(filePath, flags, error, &code);
    // A journal that is still hot after the rollback above: this user cannot write beside the
    // file, so no one here can put it right; its copy can be.
    if (!opened && mode == OpenMode::ReadOnly && code == SQLITE_READONLY_ROLLBACK) {
        opened = OpenRolledBackCopy(error, &code);
    }
    if (!opened) {
        Close();
        if (engineCode != nullptr) {
            *engineCode = code;
        }
    }
    marksWrites =
        opened && ownFile && filePath != ":memory:" && mode != OpenMode::ReadOnly && !IsReadOnly();
    return opened;
}

bool SqliteDatabase::OpenHandle(const wxString& file, int flags, wxString* error, int* engineCode,
                                bool judged)
{
    RegisterJudgingVfs();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(ToUtf8(file).c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX,
                                   judged ? kJudgingVfs : nullptr);
    if (rc != SQLITE_OK) {
        *engineCode = rc;
        if (error != nullptr) {
            *error = db != nullptr ? FromUtf8(sqlite3_errmsg(db)) : wxString("Out of memory.");
        }
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_create_collation_v2(db, kNoCaseCollation, SQLITE_UTF8, nullptr, CompareNoCase, nullptr);
    if (handle != nullptr) {
        sqlite3_close_v2(handle);
    }
    handle = db;
    if (path.empty()) {
        path = file;
    }
    // A file that is not a database opens without complaint; reading the schema tells.
    try {
        QueryValue("SELECT count(*) FROM sqlite_master");
    } catch (const DatabaseError& e) {
        if (error != nullptr) {
            *error = e.Description();
        }
        *engineCode = e.EngineCode();
        sqlite3_close_v2(handle);
        handle = nullptr;
        return false;
    }
    return true;
}

bool SqliteDatabase::OpenAsItLies(const wxString& file)
{
    Close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ToUtf8(AsItLiesUri(file)).c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_create_collation_v2(db, kNoCaseCollation, SQLITE_UTF8, nullptr, CompareNoCase, nullptr);
    handle = db;
    path = file;
    return true;
}

bool SqliteDatabase::OpenRolledBackCopy(wxString* error, int* engineCode)
{
    namespace fs = std::filesystem;
    const auto fail = [&](const wxString& why) {
        if (error != nullptr) {
            *error = "Cannot read " + path +
                     ": a program stopped in the middle of a write to it, and neither its folder "
                     "nor a temporary copy can be written to put it right (" +
                     why + ").";
        }
        *engineCode = SQLITE_READONLY_ROLLBACK;
        return false;
    };
    std::string name = ToUtf8(wxFileName::GetTempDir()) + "/varekdb-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        return fail(wxString::FromUTF8(std::strerror(errno)));
    }
    const fs::path folder(name);
    copyFolder = wxString::FromUTF8(name);
    std::error_code ec;
    const fs::path copy = folder / "copy.db";
    const fs::path source = fs::path(ToUtf8(path));
    fs::path journal = source;
    journal += "-journal";
    fs::path copyJournal = copy;
    copyJournal += "-journal";
    if (!fs::copy_file(source, copy, ec) || !fs::copy_file(journal, copyJournal, ec)) {
        return fail(wxString::FromUTF8(ec.message()));
    }
    const wxString copyPath = wxString::FromUTF8(copy.string());
    // The first read of a writer plays the journal back into the copy; the copy is then read
    // as the file is, read-only.
    wxString reason;
    if (!OpenHandle(copyPath, SQLITE_OPEN_READWRITE, &reason, engineCode, false)) {
        return fail(reason);
    }
    sqlite3_close_v2(handle);
    handle = nullptr;
    if (!OpenHandle(copyPath, SQLITE_OPEN_READONLY, &reason, engineCode, false)) {
        return fail(reason);
    }
    recoveryNote = path +
                   " was left in the middle of a write by a program that stopped, and its "
                   "folder cannot be written here to put it right: it is read as it was before "
                   "that write, so the last change made to it (the last record stored) may be "
                   "missing.";
    return true;
}

void SqliteDatabase::RollBackAnUnfinishedWrite(const wxString& filePath)
{
    // A read-only connection cannot play back a hot journal: every read would fail with
    // SQLITE_READONLY_ROLLBACK until some writer came by. A read-write connection rolls it
    // back under its lock on its first read. Where the folder is not writable it fails
    // quietly and the read-only open below tells why.
    std::string journal = ToUtf8(filePath) + "-journal";
    struct stat info {};
    if (::stat(journal.c_str(), &info) != 0 || info.st_size == 0) {
        return;
    }
    RegisterJudgingVfs();
    sqlite3* writer = nullptr;
    if (sqlite3_open_v2(ToUtf8(filePath).c_str(), &writer, SQLITE_OPEN_READWRITE, kJudgingVfs) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(writer, kBusyTimeoutMs);
        sqlite3_exec(writer, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close(writer);
    // A journal the judge refused is refused again, and told, as the file opens.
    TakeJournalRefusal();
}

void SqliteDatabase::Close()
{
    if (handle != nullptr) {
        sqlite3_close_v2(handle);
        handle = nullptr;
        // A write under way is rolled back as its connection closes.
        if (writeMark != 0) {
            NoteWriteEnded(realPath, writeMark, writeFrom);
            writeMark = 0;
        }
    }
    path.clear();
    recoveryNote.clear();
    if (!copyFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(ToUtf8(copyFolder)), ec);
        copyFolder.clear();
    }
}

bool SqliteDatabase::IsReadOnly() const
{
    return handle != nullptr && sqlite3_db_readonly(handle, "main") != 0;
}

void SqliteDatabase::SetBusyTimeout(int milliseconds)
{
    RequireOpen();
    sqlite3_busy_timeout(handle, milliseconds);
}

void SqliteDatabase::RequireOpen() const
{
    if (handle == nullptr) {
        throw DatabaseError("The database is not open.");
    }
}

void SqliteDatabase::Fail(const wxString& what) const
{
    throw DatabaseError(what);
}

int SqliteDatabase::Execute(const wxString& sql, const DbParams& params)
{
    RequireOpen();
    Statement stmt(handle, sql);
    if (marksWrites && sqlite3_get_autocommit(handle) != 0 && stmt.Begins()) {
        BeginMarked(stmt.Text());
        return 0;
    }
    if (marksWrites && sqlite3_get_autocommit(handle) != 0 && stmt.Writes()) {
        Transaction transaction(*this);
        stmt.Bind(params);
        while (stmt.Step()) {
        }
        const int changed = sqlite3_changes(handle);
        transaction.Commit();
        return changed;
    }
    stmt.Bind(params);
    try {
        while (stmt.Step()) {
        }
    } catch (const DatabaseError&) {
        NoteIfWriteEnded(false);
        throw;
    }
    const int changed = sqlite3_changes(handle);
    NoteIfWriteEnded(stmt.Commits());
    return changed;
}

void SqliteDatabase::NoteIfWriteEnded(bool committed)
{
    if (writeMark != 0 && handle != nullptr && sqlite3_get_autocommit(handle) != 0) {
        NoteWriteEnded(realPath, writeMark, committed ? writeMark : writeFrom);
        writeMark = 0;
    }
}

DbValue SqliteDatabase::QueryValue(const wxString& sql, const DbParams& params)
{
    RequireOpen();
    Statement stmt(handle, sql);
    stmt.Bind(params);
    if (stmt.Step() && stmt.ColumnCount() > 0) {
        return stmt.Column(0);
    }
    return DbValue();
}

void SqliteDatabase::ForEachRow(const wxString& sql, const DbParams& params,
                                const std::function<void(const std::vector<DbValue>& row)>& visit)
{
    RequireOpen();
    Statement stmt(handle, sql);
    stmt.Bind(params);
    std::vector<DbValue> row(static_cast<size_t>(stmt.ColumnCount()));
    while (stmt.Step()) {
        for (size_t i = 0; i < row.size(); ++i) {
            row[i] = stmt.Column(static_cast<int>(i));
        }
        visit(row);
    }
}

std::unique_ptr<Recordset> SqliteDatabase::OpenRecordset(const wxString& sql,
                                                         const DbParams& params)
{
    return std::unique_ptr<Recordset>(new Recordset(*this, sql, params, wxString()));
}

std::unique_ptr<Recordset> SqliteDatabase::OpenTable(const wxString& table, const wxString& where,
                                                     const DbParams& params,
                                                     const wxString& orderBy)
{
    const wxString real = RequireTable(table);
    wxString sql = "SELECT rowid, * FROM " + QuoteIdentifier(real);
    if (!where.empty()) {
        sql += " WHERE " + where;
    }
    if (!orderBy.empty()) {
        sql += " ORDER BY " + orderBy;
    }
    return std::unique_ptr<Recordset>(new Recordset(*this, sql, params, real));
}

std::int64_t SqliteDatabase::LastInsertId() const
{
    RequireOpen();
    return sqlite3_last_insert_rowid(handle);
}

std::vector<wxString> SqliteDatabase::GetTableNames()
{
    auto rs = OpenRecordset("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                            "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
    std::vector<wxString> result;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        result.push_back(rs->GetText(0));
    }
    return result;
}

std::optional<wxString> SqliteDatabase::FindTable(const wxString& name)
{
    for (const wxString& table : GetTableNames()) {
        if (SameName(table, name)) {
            return table;
        }
    }
    return std::nullopt;
}

wxString SqliteDatabase::RequireTable(const wxString& name)
{
    const auto real = FindTable(name);
    if (!real) {
        Fail("Item '" + name + "' not found in this collection.");
    }
    return *real;
}

std::vector<FieldInfo> SqliteDatabase::GetFields(const wxString& table)
{
    const wxString real = RequireTable(table);
    auto rs = OpenRecordset("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid", {real});
    long keys = 0;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        keys += rs->GetLong(2) > 0 ? 1 : 0;
    }
    std::vector<FieldInfo> fields;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        FieldInfo field;
        field.name = rs->GetText(0);
        field.type = TypeFromDeclaration(rs->GetText(1), &field.size);
        // A single INTEGER primary key is the row id: numbered automatically.
        field.autoIncrement =
            keys == 1 && rs->GetLong(2) == 1 && Upper(rs->GetText(1)).Trim() == "INTEGER";
        fields.push_back(field);
    }
    return fields;
}

std::optional<wxString> SqliteDatabase::FindField(const wxString& table, const wxString& field)
{
    if (!TableExists(table)) {
        return std::nullopt;
    }
    for (const FieldInfo& info : GetFields(table)) {
        if (SameName(info.name, field)) {
            return info.name;
        }
    }
    return std::nullopt;
}

void SqliteDatabase::CreateTable(const wxString& name, const std::vector<FieldInfo>& fields)
{
    RequireOpen();
    CheckNewName(name);
    if (TableExists(name)) {
        Fail("Table '" + name + "' already exists.");
    }
    if (fields.empty()) {
        Fail("A table needs at least one field.");
    }
    wxString columns;
    for (size_t i = 0; i < fields.size(); ++i) {
        CheckNewName(fields[i].name);
        for (size_t j = 0; j < i; ++j) {
            if (SameName(fields[i].name, fields[j].name)) {
                Fail("Field '" + fields[i].name + "' already exists.");
            }
        }
        if (i > 0) {
            columns += ", ";
        }
        columns += QuoteIdentifier(fields[i].name) + " " + Declaration(fields[i]);
    }
    Execute("CREATE TABLE " + QuoteIdentifier(name) + " (" + columns + ")");
}

void SqliteDatabase::DeleteTable(const wxString& name)
{
    Execute("DROP TABLE " + QuoteIdentifier(RequireTable(name)));
}

void SqliteDatabase::RenameTable(const wxString& oldName, const wxString& newName)
{
    const wxString real = RequireTable(oldName);
    CheckNewName(newName);
    if (SameName(real, newName)) {
        // Only the letter case changes: SQLite sees the same name, so go round a free one.
        const wxString step = real + "_renaming";
        Execute("ALTER TABLE " + QuoteIdentifier(real) + " RENAME TO " + QuoteIdentifier(step));
        Execute("ALTER TABLE " + QuoteIdentifier(step) + " RENAME TO " + QuoteIdentifier(newName));
        return;
    }
    if (TableExists(newName)) {
        Fail("Table '" + newName + "' already exists.");
    }
    Execute("ALTER TABLE " + QuoteIdentifier(real) + " RENAME TO " + QuoteIdentifier(newName));
}

void SqliteDatabase::AddField(const wxString& table, const FieldInfo& field)
{
    const wxString real = RequireTable(table);
    CheckNewName(field.name);
    if (field.autoIncrement) {
        Fail("An auto-increment field can only be made with its table.");
    }
    if (FindField(real, field.name)) {
        Fail("Field '" + field.name + "' already exists.");
    }
    Execute("ALTER TABLE " + QuoteIdentifier(real) + " ADD COLUMN " + QuoteIdentifier(field.name) +
            " " + Declaration(field));
}

void SqliteDatabase::DeleteField(const wxString& table, const wxString& field)
{
    const wxString real = RequireTable(table);
    const auto realField = FindField(real, field);
    if (!realField) {
        Fail("Item '" + field + "' not found in this collection.");
    }
    Execute("ALTER TABLE " + QuoteIdentifier(real) + " DROP COLUMN " + QuoteIdentifier(*realField));
}

void SqliteDatabase::RenameField(const wxString& table, const wxString& oldName,
                                 const wxString& newName)
{
    const wxString real = RequireTable(table);
    const auto realField = FindField(real, oldName);
    if (!realField) {
        Fail("Item '" + oldName + "' not found in this collection.");
    }
    CheckNewName(newName);
    if (!SameName(*realField, newName) && FindField(real, newName)) {
        Fail("Field '" + newName + "' already exists.");
    }
    Execute("ALTER TABLE " + QuoteIdentifier(real) + " RENAME COLUMN " +
            QuoteIdentifier(*realField) + " TO " + QuoteIdentifier(newName));
}

void SqliteDatabase::MarkWrite()
{
    const auto now = static_cast<std::uint32_t>(QueryValue("PRAGMA user_version").AsLong());
    const std::uint32_t fresh = FreshMark();
    Execute(wxString::Format("PRAGMA application_id = %d", static_cast<std::int32_t>(now)));
    Execute(wxString::Format("PRAGMA user_version = %d", static_cast<std::int32_t>(fresh)));
    // The file is held for this write from here on: no other write can be noted in between.
    writeFrom = now;
    writeMark = fresh;
    NoteWriteBegun(realPath, now, fresh);
}

void SqliteDatabase::BeginTransaction(TransactionKind kind)
{
    RequireOpen();
    const char* begin = kind == TransactionKind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN";
    if (!marksWrites || sqlite3_get_autocommit(handle) == 0) {
        Execute(begin);
        return;
    }
    BeginMarked(begin);
}

void SqliteDatabase::BeginMarked(const std::string& begin)
{
    if (const int rc = sqlite3_exec(handle, begin.c_str(), nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        throw EngineError(handle, rc);
    }
    // The mark is the write's first change, in its own transaction: the journal keeps the first
    // page as the write found it, and no further commit is paid for it.
    try {
        MarkWrite();
    } catch (const DatabaseError&) {
        if (sqlite3_get_autocommit(handle) == 0) {
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

void SqliteDatabase::Commit()
{
    Execute("COMMIT");
}

void SqliteDatabase::Rollback()
{
    Execute("ROLLBACK");
}

Transaction::Transaction(SqliteDatabase& db, SqliteDatabase::TransactionKind kind) : db(db)
{
    db.BeginTransaction(kind);
}

Transaction::~Transaction()
{
    if (!done) {
        try {
            db.Rollback();
        } catch (const DatabaseError&) {
            // The engine already rolled back (an error inside the transaction).
        }
    }
}

void Transaction::Commit()
{
    db.Commit();
    done = true;
}

bool TableExistsLessTrailingDigits(SqliteDatabase* db, const wxString& name)
{
    if (db == nullptr || !db->IsOpen()) {
        return false;
    }
    // The name less trailing blanks and trailing digits, never its first character.
    wxString table = name;
    table.Trim();
    while (table.length() > 1 && table.Last() >= '0' && table.Last() <= '9') {
        table.RemoveLast();
    }
    try {
        return db->TableExists(table);
    } catch (const DatabaseError&) {
        return false;
    }
}

bool OpensAndReads(const wxString& path, SqliteDatabase::OpenMode mode)
{
    SqliteDatabase db;
    if (!db.Open(path, mode)) {
        return false;
    }
    try {
        db.QueryValue("SELECT count(*) FROM sqlite_master");
        return mode == SqliteDatabase::OpenMode::ReadOnly || !db.IsReadOnly();
    } catch (const DatabaseError&) {
        return false;
    }
}

} // namespace varek

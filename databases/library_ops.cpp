// The library dialog's work: names checked, registers created, renamed and deleted, templates
// moved and copied, documents converted.
#include "databases/library_ops.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include <wx/filename.h>
#include <wx/utils.h>

#include "core/template_document.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "registers/register_tables.h"

namespace fs = std::filesystem;

namespace varek {

const char* const kNameMustNotMessage =
    "The name must not contain any of these characters:\n\n . : ! ? | * ' \" [ ] \\ / < >";
const char* const kNameMayNotMessage =
    "The name may not contain any of these characters:\n\n . : ! ? | * ' \" [ ] \\ / < >";
const char* const kNameTooLongMessage = "A name in the library must be shorter than 64 characters.";

bool HasForbiddenNameChar(const wxString& name)
{
    const wxString forbidden = wxString::FromUTF8(kForbiddenNameChars);
    for (wxUniChar c : name) {
        if (forbidden.Find(c) != wxNOT_FOUND) {
            return true;
        }
    }
    return false;
}

wxString CheckLibraryItemName(const wxString& name, bool mustNot, bool limitLength)
{
    if (HasForbiddenNameChar(name)) {
        return mustNot ? kNameMustNotMessage : kNameMayNotMessage;
    }
    if (limitLength && name.length() > kLibraryLabelLimit) {
        return kNameTooLongMessage;
    }
    return {};
}

wxString CheckLibraryName(const wxString& name)
{
    wxString trimmed = name;
    trimmed.Trim().Trim(false);
    if (trimmed.empty()) {
        return "Please enter the name of the library.";
    }
    if (!IsSafeLabel(trimmed) || HasForbiddenNameChar(trimmed)) {
        return kNameMustNotMessage;
    }
    return {};
}

// --- registers ---------------------------------------------------------------------------------

namespace {

void SetError(wxString* error, const wxString& text)
{
    if (error) {
        *error = text;
    }
}

bool RemoveFile(const wxString& path, wxString* error)
{
    std::error_code ec;
    fs::remove(ToFsPath(path), ec);
    if (ec) {
        SetError(error, "Cannot delete " + path + ": " + wxString::FromUTF8(ec.message()));
        return false;
    }
    return true;
}

bool RenameFile(const wxString& from, const wxString& to, wxString* error)
{
    std::error_code ec;
    fs::rename(ToFsPath(from), ToFsPath(to), ec);
    if (ec) {
        SetError(error,
                 "Cannot move " + from + " to " + to + ": " + wxString::FromUTF8(ec.message()));
        return false;
    }
    return true;
}

} // namespace

bool CreateRegister(const wxString& dbPath, const wxString& name, const wxString& templatePath,
                    wxString* error)
{
    return AddRegisterTable(
        dbPath, name,
        [&templatePath](wxString* why) {
            TemplateDocument doc;
            if (!doc.CreateTemplateFile(TemplateType::Register, templatePath)) {
                SetError(why, "Cannot write " + templatePath);
                return false;
            }
            return true;
        },
        error);
}

bool RenameRegister(const wxString& dbPath, const wxString& oldName, const wxString& newName,
                    const wxString& oldPath, const wxString& newPath, wxString* error)
{
    if (oldName == newName && oldPath == newPath) {
        return true;
    }
    if (oldPath != newPath && PathExists(newPath)) {
        SetError(error, "The register \"" + newName + "\" exists already.");
        return false;
    }
    return RenameRegisterTable(
        dbPath, oldName, newName,
        [&](wxString* why) {
            return oldPath == newPath || !FileExists(oldPath) || RenameFile(oldPath, newPath, why);
        },
        error);
}

bool DeleteRegister(const wxString& dbPath, const wxString& name, const wxString& templatePath,
                    wxString* error)
{
    return RemoveRegisterTable(
        dbPath, name,
        [&templatePath](wxString* why) {
            return !FileExists(templatePath) || RemoveFile(templatePath, why);
        },
        error);
}

// --- template files ----------------------------------------------------------------------------

bool MoveTemplateFile(const wxString& oldPath, const wxString& newPath, wxString* error)
{
    if (oldPath == newPath) {
        return true;
    }
    if (PathExists(newPath)) {
        SetError(error, "A template named " + FileNameOfPath(newPath) + " exists already.");
        return false;
    }
    if (!FileExists(oldPath)) {
        return true;
    }
    return RenameFile(oldPath, newPath, error);
}

wxString FolderTextForChosenFile(const wxString& chosenPath, const wxString& libraryFolder)
{
    const wxString folder = FolderOfPath(ToSlashPath(chosenPath));
    const wxString library = AsFolder(libraryFolder);
    if (!library.empty() && folder.StartsWith(library)) {
        return folder.Mid(library.length());
    }
    wxString absolute = folder;
    while (absolute.length() > 1 && absolute.EndsWith("/")) {
        absolute.RemoveLast();
    }
    return absolute;
}

bool FindItemByLabel(const std::vector<LibraryItem>& items, const wxString& label)
{
    for (const LibraryItem& item : items) {
        if (item.label == label || FindItemByLabel(item.children, label)) {
            return true;
        }
    }
    return false;
}

wxString NextCopyName(const wxString& name, const wxString& folder, const LibraryTree* tree)
{
    wxString copy = name + " (copy)";
    while (copy.length() <= 256) {
        if (!PathExists(JoinPath(folder, copy + ".kvr")) &&
            !(tree && FindItemByLabel(tree->items, copy))) {
            return copy;
        }
        copy += " (copy)";
    }
    return {};
}

// --- the converter -----------------------------------------------------------------------------

namespace {

// True when a new file can be made in `folder` (tried, not guessed from the permissions).
bool CanCreateFileIn(const wxString& folder)
{
    const wxString probe = wxFileName::CreateTempFileName(folder + ".varek-probe-");
    if (probe.empty()) {
        return false;
    }
    wxRemoveFile(probe);
    return true;
}

} // namespace

WordConversionOutcome ConvertDocument(const wxString& converter, const wxString& docxPath)
{
    WordConversionOutcome result;
    result.templatePath = WithoutExtension(docxPath) + ".kvr";
    if (!IsAbsolutePath(converter) || !wxFileName::IsFileExecutable(converter)) {
        result.message =
            "The converter program is missing: " + converter + "\nPlease reinstall the program.";
        return result;
    }
    const wxString folder = FolderOfPath(result.templatePath);
    if (!CanCreateFileIn(folder)) {
        result.message = "The folder " + folder +
                         " cannot be written: the template of the document cannot be made there.";
        return result;
    }
    // The converter never replaces a template of the same name on its own: the user decides
    // first, and a yes is passed on to it. It writes the new file whole before it takes the
    // old one's place, so a failed run leaves the old template as it was.
    struct stat before {};
    const bool existed = lstat(result.templatePath.utf8_str().data(), &before) == 0;
    if (existed && AskQuestion("The template " + result.templatePath +
                                   " exists already. Do you want to replace it?",
                               QuestionButtons::ReplaceCancel) != Answer::Ok) {
        result.cancelled = true;
        return result;
    }
    // The path is the program's last argument: no shell sees it, so spaces and quotes in it
    // stay what they are.
    const wxCharBuffer program = converter.utf8_str();
    const wxCharBuffer document = docxPath.utf8_str();
    const char* withReplace[] = {program.data(), "--replace", document.data(), nullptr};
    const char* plain[] = {program.data(), document.data(), nullptr};
    // The program's windows are disabled meanwhile but go on drawing themselves: the
    // converter's progress window and message boxes stand over them, and an undrawn window
    // would keep whatever stood there before (the file chooser).
    const long code = wxExecute(const_cast<char**>(existed ? withReplace : plain), wxEXEC_SYNC);
    // A new template is another file than the one that was there (it is renamed into place).
    struct stat after {};
    const bool present = lstat(result.templatePath.utf8_str().data(), &after) == 0;
    const bool renewed =
        present && (!existed || after.st_ino != before.st_ino || after.st_dev != before.st_dev);
    result.ok = code == 0 && renewed;
    if (!result.ok) {
        result.message = "The document " + docxPath + " could not be converted into a template.";
        if (existed && present && !renewed) {
            result.message += "\nThe template " + result.templatePath + " was kept as it was.";
        }
    }
    return result;
}

// --- libraries ---------------------------------------------------------------------------------

wxString CreateLibrary(const wxString& templatesFolder, const wxString& requested)
{
    wxString name = requested;
    name.Trim().Trim(false);
    const wxString refused = CheckLibraryName(name);
    if (!refused.empty()) {
        return refused;
    }
    const wxString folder = AsFolder(templatesFolder) + name + "/";
    const wxString path = folder + name + ".ltr";
    if (PathExists(path)) {
        return "The library already exists.";
    }
    std::error_code ec;
    fs::create_directories(ToFsPath(folder), ec);
    if (ec || !CreateLibraryFile(path)) {
        return "Cannot create the new library.";
    }
    return {};
}

wxString RenameLibrary(const wxString& libraryFolder, const wxString& oldName,
                       const wxString& requested)
{
    wxString newName = requested;
    newName.Trim().Trim(false);
    const wxString refused = CheckLibraryName(newName);
    if (!refused.empty()) {
        return refused;
    }
    wxString a = oldName.Upper();
    wxString b = newName.Upper();
    a.Replace(" ", "");
    b.Replace(" ", "");
    if (a == b) {
        return {};
    }
    const wxString from = AsFolder(libraryFolder) + oldName + ".ltr";
    const wxString to = AsFolder(libraryFolder) + newName + ".ltr";
    if (PathExists(to)) {
        return "The library already exists.";
    }
    wxString error;
    if (!RenameFile(from, to, &error)) {
        return error;
    }
    return {};
}

} // namespace varek

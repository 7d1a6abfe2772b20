// Loading and saving template files and the texts of their errors.
#include "core/template_file.h"

#include <string>
#include <utility>

#include "core/globals.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace varek {

TemplateFileResult LoadTemplateFile(const wxString& path, TemplateContent& body)
{
    std::string bytes;
    if (!FileExists(path)) {
        return TemplateFileResult::CannotOpen;
    }
    switch (ReadBoundedFile(ToSlashPath(path), kMaxTemplateFileBytes, bytes)) {
    case BoundedFileResult::Read:
        break;
    case BoundedFileResult::TooLarge:
        return TemplateFileResult::TooLarge;
    case BoundedFileResult::CannotOpen:
    case BoundedFileResult::NotAFile:
        return TemplateFileResult::CannotOpen;
    }
    if (bytes.empty()) {
        return TemplateFileResult::EmptyFile;
    }
    try {
        CArchive ar(std::move(bytes));
        body.Serialize(ar);
    } catch (const CArchiveException&) {
        return TemplateFileResult::Damaged;
    }
    return body.GetLoadResult() == BodyLoadResult::Loaded ? TemplateFileResult::Loaded
                                                          : TemplateFileResult::NotReadable;
}

bool SaveTemplateFile(const wxString& path, TemplateContent& body, wxString* error)
{
    CArchive ar;
    try {
        body.Serialize(ar);
    } catch (const CArchiveException& e) {
        if (error) {
            *error = wxString::FromUTF8(e.what());
        }
        return false;
    }
    return WriteFileAtomically(ToSlashPath(path), ar.Bytes(), error);
}

wxString ObjectFileErrorText(const wxString& path, const wxString& reason)
{
    return "Cannot open the file " + path + ": " + reason;
}

bool SerializeObjectFile(CObject& object, const wxString& path, FileDirection direction)
{
    std::string bytes;
    if (!FileExists(path)) {
        ShowMessage(ObjectFileErrorText(path, PathExists(path) ? "it is not a regular file."
                                                               : "there is no such file."),
                    MessageKind::Error);
        return false;
    }
    wxString reason;
    if (direction == FileDirection::Load &&
        ReadDataFile(ToSlashPath(path), kMaxObjectFileBytes, bytes, nullptr, &reason) !=
            DataFileRead::Read) {
        ShowMessage(ObjectFileErrorText(path, reason), MessageKind::Error);
        return false;
    }
    if (direction == FileDirection::Load) {
        CArchive ar(std::move(bytes));
        object.Serialize(ar);
        return true;
    }
    CArchive ar;
    object.Serialize(ar);
    wxString error;
    if (!WriteFileAtomically(ToSlashPath(path), ar.Bytes(), &error)) {
        ShowMessage(error, MessageKind::Error);
        return false;
    }
    return true;
}

} // namespace varek

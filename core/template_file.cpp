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

VAREK_IMPLEMENT_SERIAL(CBody, CObject, "CBody")

CBody::CBody() : version(kTemplateVersion)
{
    for (int i = 0; i < 7; ++i) {
        workItems.AddNew();
    }
    workGroup.items.AddNew();
    workGroups.AddNew();
}

CBody::~CBody() = default;

void CBody::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        version = kTemplateVersion;
        ar.WriteString(version);
        WriteShell(ar, pageSetup);
        WriteShell(ar, templateText);
        WriteShell(ar, interview);
        version = kTemplateVersion;
        return;
    }
    wxString read = ar.ReadString();
    if (read == "KVR3.0") {
        loadResult = BodyLoadResult::Outdated;
        ShowMessage("Outdated format", MessageKind::Error);
        return;
    }
    if (read == "KVR4.0" || read == "KVR4.5") {
        TemplateTree newPageSetup;
        TemplateTree newText;
        TemplateTree newInterview;
        ReadShell(ar, newPageSetup);
        ReadShell(ar, newText);
        ReadShell(ar, newInterview);
        if (!ar.AtEnd()) {
            // A template is the three shells and nothing else: more bytes mean damage (or a
            // file of zeros that would read as empty shells).
            throw CArchiveException(CArchiveException::genericException);
        }
        pageSetup = std::move(newPageSetup);
        templateText = std::move(newText);
        interview = std::move(newInterview);
        version = read;
        loadResult = BodyLoadResult::Loaded;
        return;
    }
    if (read == "KVR5.0") {
        loadResult = BodyLoadResult::NeedsNewerProgram;
        ShowMessage(wxString::FromUTF8("Для работы с этим шаблоном нужно установить последнюю "
                                       "версию программы.\nОбновление программы есть на сайте ") +
                        kMakerSite,
                    MessageKind::Warning);
        return;
    }
    loadResult = BodyLoadResult::UnknownFormat;
    ShowMessage("Unknown format", MessageKind::Error);
}

int CBody::GetMainSectionIndex() const
{
    for (int i = 0; i < templateText.GetCount(); ++i) {
        if (templateText.GetAt(i)->format.code == 1) {
            return i;
        }
    }
    return 0;
}

TemplateFileResult LoadTemplateFile(const wxString& path, CBody& body)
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

bool SaveTemplateFile(const wxString& path, CBody& body, wxString* error)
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
    return "Error opening of file " + path + ": " + reason;
}

bool SerializeObjectFile(CObject& object, const wxString& path, int mode)
{
    std::string bytes;
    if (!FileExists(path)) {
        ShowMessage(ObjectFileErrorText(path, PathExists(path) ? "it is not a regular file."
                                                               : "there is no such file."),
                    MessageKind::Error);
        return false;
    }
    wxString reason;
    if (mode == 1 && ReadDataFile(ToSlashPath(path), kMaxObjectFileBytes, bytes, nullptr,
                                  &reason) != DataFileRead::Read) {
        ShowMessage(ObjectFileErrorText(path, reason), MessageKind::Error);
        return false;
    }
    if (mode == 1) {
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

// A template's three trees read and written, and the main section found.
#include "core/template_content.h"

#include <utility>

#include "core/globals.h"
#include "core/template_text_view.h"
#include "platform/archive.h"
#include "platform/messages.h"

namespace varek {

VAREK_IMPLEMENT_SERIAL(TemplateContent, CObject, "CBody")

TemplateContent::TemplateContent() : version(kTemplateVersion)
{
    for (int i = 0; i < 7; ++i) {
        workItems.AddNew();
    }
    workGroup.items.AddNew();
    workGroups.AddNew();
}

TemplateContent::~TemplateContent() = default;

void TemplateContent::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        version = kTemplateVersion;
        ar.WriteString(version);
        WriteTemplateTree(ar, pageSetup);
        WriteTemplateTree(ar, templateText);
        WriteTemplateTree(ar, interview);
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
        ReadTemplateTree(ar, newPageSetup);
        ReadTemplateTree(ar, newText);
        ReadTemplateTree(ar, newInterview);
        if (!ar.AtEnd()) {
            // A template is the three template trees and nothing else: more bytes mean damage (or a
            // file of zeros that would read as empty trees).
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

int TemplateContent::GetMainSectionIndex() const
{
    return TemplateTextView(templateText).FirstMainPart().value_or(0);
}

} // namespace varek

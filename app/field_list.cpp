// The register fields of a register template and the field list saved with the document.
#include "app/field_list.h"

#include "core/template_document.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "platform/messages.h"

namespace varek {

std::vector<TemplateGroup*> RegisterFields(TemplateDocument& doc)
{
    std::vector<TemplateGroup*> fields;
    const TemplatePart* page = doc.body.interview.GetAt(0);
    if (!page) {
        return fields;
    }
    for (int i = 0; i < kRegisterFieldCount && i < page->groups.GetSize(); ++i) {
        fields.push_back(page->groups.GetAt(i));
    }
    return fields;
}

wxString FieldListText(const wxString& name)
{
    wxString text = name;
    text.Replace("{/}", " ");
    text.Replace("{\\}", " ");
    text.Replace("{}", " ");
    text.Replace("  ", " ");
    return text;
}

bool SaveFieldListDocument(TemplateDocument& doc)
{
    const wxString& path = doc.GetPathName();
    if (path.empty()) {
        ShowMessage("The document has no file to save the field list in.", MessageKind::Error);
        return false;
    }
    wxString error;
    if (!SaveTemplateFile(path, doc.body, &error)) {
        ShowMessage(error, MessageKind::Error);
        return false;
    }
    return true;
}

} // namespace varek

#include "converter/template_skeleton.h"

#include <wx/datetime.h>

#include "core/template_model.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/ole_date.h"

namespace varek {

int CurrentYear()
{
    return wxDateTime::Now().GetYear();
}

void SetDefaultBody(CBody& body, int year)
{
    body.version = kTemplateVersion;

    CShell& page = body.pageSetup;
    page.format.code = 3; // a document template
    page.format.onOff = 0;
    page.format.spacing = 1;
    page.format.bold = 1;
    page.format.leftMargin = 1; // the stored view mode
    page.format.width = static_cast<double>(OleDayNumber(year, 1, 1));
    page.format.indent = static_cast<double>(OleDayNumber(year, 12, 31));

    CRaz& setup = *page.parts.AddNew();
    setup.format.caption = "PageSetup";
    setup.format.width = 210.0;   // page width, mm
    setup.format.fontSize = 297;  // page height, mm
    setup.format.bold = 15;       // bottom margin
    setup.format.alignment = 15;  // right margin
    setup.format.topMargin = 10;  // top margin
    setup.format.leftMargin = 19; // left margin
    for (int i = 0; i < 6; ++i) {
        setup.groups.AddNew();
    }
    CPun& header = setup.GetAt(0)->format;
    header.fontFace = "Arial";
    header.fontSize = 8;
    header.topMargin = 3;
    header.spacing = 0;
    header.text = "{page number}";
    CPun& footer = setup.GetAt(1)->format;
    footer.fontFace = "Arial";
    footer.fontSize = 8;
    footer.topMargin = 12;
    footer.spacing = 0;

    page.parts.AddNew()->groups.AddNew();
    CRaz& third = *page.parts.AddNew();
    for (int i = 0; i < 3; ++i) {
        third.groups.AddNew();
    }
    CRaz& fourth = *page.parts.AddNew();
    fourth.format.width = -1.0;
    fourth.format.indent = 0.0;

    CRaz& interviewPage = *body.interview.parts.AddNew();
    interviewPage.format.caption = "Document Details";
    interviewPage.format.fontFace = "Tahoma";
    interviewPage.format.fontSize = 8;
    interviewPage.format.width = 500.0;
    interviewPage.format.leftMargin = 150;
    CPun& variable = interviewPage.groups.AddNew()->format;
    variable.code = 0;
    variable.caption = "new variable1";
    variable.fontFace = "New Data";
    variable.fontSize = 14;
    variable.topMargin = 0;
}

void ConvertedTemplate::BuildSkeleton(const CRaz& section, int year)
{
    SetDefaultBody(body, year);

    CRaz& variables = *body.templateText.parts.AddNew();
    variables.format.caption = wxString::FromUTF8("[переменные/алгоритмы]");
    variables.format.onOff = 1;
    variables.format.fontFace = "Tahoma";
    variables.format.fontSize = 10;

    CRaz& main = *body.templateText.parts.AddNew();
    main.format.code = 1; // the main text
    main.format.caption = wxString::FromUTF8("Основной текст");
    for (const auto& group : section.groups) {
        CopyPar(*main.groups.AddNew(), *group);
    }

    CRaz& information = *body.templateText.parts.AddNew();
    information.format.caption = wxString::FromUTF8("[информация]");
    information.format.onOff = 1;
    information.format.fontFace = "Tahoma";
    information.format.fontSize = 10;
}

bool WriteTemplateFile(const wxString& path, ConvertedTemplate& document, wxString* error)
{
    // Stored here rather than through SaveTemplateFile: the path is used exactly as given,
    // a backslash in a Linux file name included.
    CArchive archive;
    try {
        document.body.Serialize(archive);
    } catch (const CArchiveException& e) {
        if (error) {
            *error = wxString::FromUTF8(e.what());
        }
        return false;
    }
    return WriteFileAtomically(path, archive.Bytes(), error);
}

} // namespace varek

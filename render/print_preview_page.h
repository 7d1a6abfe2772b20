// PrintPreviewPage, the HTML page that previews one document in page boxes.
#pragma once

#include <wx/string.h>

namespace varek {

class TemplateTree;

// The preview page of one document: the page measures of its page set-up written into the
// page's styles, the toolbar, and the script that lays the document out in page boxes.
class PrintPreviewPage {
public:
    // Computes the values from the page set-up tree and builds the page. A template tree without a
    // page item shows "Document failed." and builds the page with an A4 page.
    // `headerFooterDialog`: whether the Header & Footer button has a dialog to open (it is
    // disabled otherwise).
    PrintPreviewPage(const TemplateTree* pageSetup, int zoom, const wxString& tempFolder,
                     bool headerFooterDialog = false);

    // Writes the page to the file path (atomically); false, with the message
    // "Can't write the file <path>", when it cannot be written.
    [[nodiscard]] bool WriteTemplateFile() const;

    const wxString& GetText() const { return text; }
    // The text of the page's own script.
    wxString ScriptText() const;
    const wxString& GetFilePath() const { return filePath; }

    int zoom = 100;
    wxString pageWidth, pageHeight;
    wxString top, left, bottom, right;
    wxString layoutWidth, layoutHeight;
    wxString headerFont, headerSize;
    bool headerFooterEnabled = false;

private:
    void BuildText();

    wxString filePath;
    wxString text;
};

} // namespace varek

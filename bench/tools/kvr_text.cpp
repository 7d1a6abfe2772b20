// Prints the main text of a template file, one group heading or item per block, for the
// converter's corpus check (scripts/converter-corpus.sh):
//   kvr_text FILE.kvr             the text as stored
//   kvr_text --rendered FILE.kvr  the finished document the program renders from it
// Stored, each block is printed as it is (markup commands included), after the number label
// its numbering code gives it where the template is shown, and followed by an empty line.
// Rendered, the page's text is printed, a line per paragraph or table row.
// Exit code 1 when the file cannot be read as a template.

#include <clocale>
#include <cstdio>
#include <cstring>

#include <wx/init.h>

#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "core/template_text_view.h"
#include "render/document_renderer.h"
#include "render/page_text.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const bool rendered = argc == 3 && std::strcmp(argv[1], "--rendered") == 0;
    if (argc != 2 && !rendered) {
        std::fprintf(stderr, "usage: kvr_text [--rendered] FILE.kvr\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    wxInitializer init;
    varek::TemplateDocument document;
    varek::TemplateContent& body = document.body;
    if (varek::LoadTemplateFile(wxString::FromUTF8(path), body) !=
            varek::TemplateFileResult::Loaded ||
        body.templateText.GetCount() < 2) {
        std::fprintf(stderr, "kvr_text: not a template: %s\n", path);
        return 1;
    }
    if (rendered) {
        document.templateType = varek::PageSetupView(body.pageSetup).Type();
        varek::DocumentRenderer renderer(document);
        const wxString html = renderer.RenderDocumentHtml(varek::ContentTable::LeftOut);
        std::printf("%s\n", varek::PageText(html).utf8_str().data());
        return 0;
    }
    varek::NumberingCounters counters{};
    const auto print = [&counters](const varek::TemplateItem& item) {
        const varek::NumberingCode numbering = varek::TemplateTextView::Numbering(item);
        if (numbering.restart) {
            counters.fill(0);
        }
        wxString label = varek::FormatNumberLabel(numbering.style, counters);
        label.Replace("&bull;", "-");
        label.Replace("&nbsp;", "");
        const wxString text = label.empty() ? varek::ParagraphView(item).Text()
                                            : label + " " + varek::ParagraphView(item).Text();
        if (!text.empty()) {
            std::printf("%s\n\n", text.utf8_str().data());
        }
    };
    for (const auto& group : body.templateText.GetAt(1)->groups) {
        print(group->format);
        for (const auto& item : group->items) {
            print(*item);
        }
    }
    return 0;
}

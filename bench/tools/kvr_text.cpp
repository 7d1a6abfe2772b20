// Prints the main text of a template file, one group heading or item per block, for the
// converter's corpus check (scripts/converter-corpus.sh):
//   kvr_text FILE.kvr
// Each block is printed as it is stored (markup commands included), after the number label
// its numbering code gives it where the template is shown, and followed by an empty line.
// Exit code 1 when the file cannot be read as a template.

#include <clocale>
#include <cstdio>

#include <wx/init.h>

#include "core/template_file.h"
#include "core/template_model.h"
#include "core/template_text_view.h"
#include "render/document_renderer.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvr_text FILE.kvr\n");
        return 2;
    }
    wxInitializer init;
    varek::TemplateContent body;
    if (varek::LoadTemplateFile(wxString::FromUTF8(argv[1]), body) !=
            varek::TemplateFileResult::Loaded ||
        body.templateText.GetCount() < 2) {
        std::fprintf(stderr, "kvr_text: not a template: %s\n", argv[1]);
        return 1;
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
        const wxString text = label.empty() ? item.text : label + " " + item.text;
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

// The contract template the benchmarks work on, about one page of numbered paragraphs.
#pragma once

// The contract template the benchmarks work on: numbered groups "Раздел N" of four paragraphs,
// fifteen 11-point paragraphs making about one page.

#include <functional>

#include "core/paragraph_view.h"
#include "core/template_document.h"

namespace varek::bench {

constexpr int kItemsPerPage = 15;

// Makes `doc` a document template of `pages` pages. `fillItem` gives each paragraph its text
// (and any look of its own); it starts as a shown body paragraph in Times New Roman 11.
inline void
BuildContractTemplate(TemplateDocument& doc, int pages,
                      const std::function<void(TemplateItem& item, int index)>& fillItem)
{
    doc.body.SetDefaults(3, 2026);
    doc.templateType = TemplateType::Document;
    TemplatePart* main = doc.body.templateText.GetAt(doc.body.GetMainSectionIndex());
    main->groups.RemoveAll();
    for (int g = 0; g < pages * kItemsPerPage / 5; ++g) {
        TemplateGroup* group = main->groups.AddNew();
        ParagraphEdit(group->format).SetIncludedValue(1);
        ParagraphEdit(group->format).SetNumberingValue(g == 0 ? 101 : 1);
        ParagraphEdit(group->format)
            .SetText(wxString::Format(wxString::FromUTF8("Раздел %d"), g + 1));
        ParagraphEdit(group->format).SetFontFace("Times New Roman");
        ParagraphEdit(group->format).SetFontSize(12);
        ParagraphEdit(group->format).SetBold(1);
        for (int i = 0; i < 4; ++i) {
            TemplateItem* item = group->items.AddNew();
            ParagraphEdit(*item).SetIncludedValue(1);
            ParagraphEdit(*item).SetNumberingValue(2);
            ParagraphEdit(*item).SetFontFace("Times New Roman");
            ParagraphEdit(*item).SetFontSize(11);
            fillItem(*item, i);
        }
    }
}

} // namespace varek::bench

// The look of every new template: TemplateContent::SetDefaults.
#include <chrono>
#include <ctime>

#include "core/header_footer_view.h"
#include "core/interview_view.h"
#include "core/page_geometry.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "core/template_text_view.h"

namespace varek {

namespace {

// Whole days since 30 December 1899 (the OLE date scale) of a day of the given year.
double DaySerial(int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / std::chrono::month(month) /
                        std::chrono::day(day)};
    const sys_days origin{std::chrono::year(1899) / December / 30};
    return static_cast<double>((date - origin).count());
}

int CurrentYear()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

void ResetTemplateTree(TemplateTree& tree)
{
    tree.parts.RemoveAll();
    tree.format.Clear();
}

struct TextPart {
    const char* caption;
    bool main;
    const char* text;
    const char* fontFace;
    std::int16_t fontSize;
    std::int16_t italic;
    std::int16_t bold;
    Alignment alignment;
    std::int16_t topMargin;
};

void SetTextFormat(TemplateItem& p, const TextPart& t)
{
    ParagraphEdit paragraph(p);
    paragraph.SetName(t.caption);
    // An ordinary part, or an item without a number.
    paragraph.SetNumberingValue(0);
    paragraph.SetIncludedValue(1);
    paragraph.SetText(t.text);
    paragraph.SetFontFace(t.fontFace);
    paragraph.SetFontSize(t.fontSize);
    paragraph.SetItalic(t.italic);
    paragraph.SetBold(t.bold);
    paragraph.SetAlignmentValue(static_cast<std::int16_t>(t.alignment));
    paragraph.SetLeftIndent(0);
    paragraph.SetSpaceBefore(t.topMargin);
    paragraph.SetFirstLineIndent(0);
    paragraph.SetWidth(640);
}

void AddTextParts(TemplateTree& tree, const TextPart* parts, int count)
{
    for (int i = 0; i < count; ++i) {
        TemplatePart* part = tree.parts.InsertNew(i);
        SetTextFormat(part->format, parts[i]);
        if (parts[i].main) {
            TemplateTextEdit::SetMainPart(*part);
        }
    }
}

// Page set-up: the template type, view mode Design and this year as the register period;
// an A4 page and its header and footer groups.
void SetPageSetupDefaults(TemplateTree& pageSetup, TemplateType made, int year)
{
    PageSetupEdit setup(pageSetup);
    setup.SetType(made);
    setup.SetStoredViewMode(ViewMode::Design);
    setup.SetPeriod({DaySerial(year, 1, 1), DaySerial(year, 12, 31), DatePictureForm::Long});

    // Part 0: an A4 page (210 x 297 mm; margins top 12, bottom 19, left 19, right 19) and
    // its header and footer groups.
    TemplatePart* page = pageSetup.parts.InsertNew(0);
    PageItemEdit(page->format).SetFontFace("Arial");
    PageItemEdit(page->format).SetFontText("Arial");
    StorePageGeometry(page->format, {210, 297, {.top = 12, .bottom = 19, .left = 19, .right = 19}});
    for (int g = 0; g < 6; ++g) {
        page->groups.InsertNew(g);
    }
    HeaderFooterParagraphEdit header(page->GetAt(0)->format);
    header.SetFace("Arial");
    header.SetSize(8);
    header.SetDistance(3);
    header.SetSeparatorValue(0);
    header.SetCentreText("{page number}");
    HeaderFooterParagraphEdit footer(page->GetAt(1)->format);
    footer.SetFace("Arial");
    footer.SetSize(8);
    footer.SetDistance(12);
    footer.SetSeparatorValue(0);
    pageSetup.parts.InsertNew(1)->groups.InsertNew(0);
    TemplatePart* part2 = pageSetup.parts.InsertNew(2);
    for (int g = 0; g < 3; ++g) {
        part2->groups.InsertNew(g);
    }
}

// Interview: one page with one variable.
void SetInterviewDefaults(TemplateTree& interview)
{
    TemplatePart* details = interview.parts.InsertNew(0);
    InterviewPageEdit detailsPage(*details);
    detailsPage.SetName("Document Details");
    detailsPage.SetFontFace("Tahoma");
    detailsPage.SetFontSize(8);
    detailsPage.SetWidth(500);
    detailsPage.SetLabelWidth(150);
    VariableEdit variable(*details->groups.InsertNew(0));
    variable.SetName("new variable1");
    variable.SetPrompt("New Data");
    variable.SetKind(VariableKind::Text);
    variable.SetHeight(14);
    variable.SetTop(0);
}

// A document's title, body text and signature with one part; a register's title, period,
// table and count.
void SetTextDefaults(TemplateTree& templateText, TemplateType made)
{
    if (made == TemplateType::Document) {
        static const TextPart kDocument[] = {
            {"Title", false, "", "Times New Roman", 13, 0, 1, Alignment::Centred, 0},
            {"Body Text", true, "", "Times New Roman", 11, 0, 0, Alignment::Justified, 0},
            {"Signature", false, "", "Times New Roman", 11, 1, 0, Alignment::Left, 0},
        };
        AddTextParts(templateText, kDocument, 3);
        TemplateGroup* group = templateText.GetAt(1)->groups.InsertNew(0);
        SetTextFormat(group->format,
                      {"[part]", false, "", "Times New Roman", 12, 0, 1, Alignment::Centred, 0});
        SetTextFormat(*group->items.InsertNew(0),
                      {"New item", false,
                       "To change this text, go to the 'Design' tab and click this text.",
                       "Times New Roman", 11, 0, 0, Alignment::Justified, 0});
    } else if (made == TemplateType::Register) {
        static const TextPart kRegister[] = {
            {"Title", false, "REGISTER", "Tahoma", 11, 0, 1, Alignment::Centred, 0},
            {"Period of Archive", false, "{period of archive}", "Tahoma", 10, 0, 1,
             Alignment::Centred, 0},
            {"Table", true, "{table of archive}", "Tahoma", 9, 0, 0, Alignment::Justified, 5},
            {"Number of Records", false, "Number of Records: {number of records}", "Tahoma", 9, 1,
             0, Alignment::Left, 5},
        };
        AddTextParts(templateText, kRegister, 4);
    }
}

// The register card replaces the interview: 30 variables, the first five filled.
void SetRegisterCardDefaults(TemplateTree& interview)
{
    struct CardVariable {
        const char* caption;
        const char* text;
        VariableKind kind;
    };
    static const CardVariable kCard[] = {
        {"No.", "{document number}", VariableKind::Number},
        {"Date", "{today}", VariableKind::Date},
        {"Document", "{document}", VariableKind::List},
        {"Contact", "{name1}", VariableKind::List},
        {"Notes", "", VariableKind::List},
    };
    interview.parts.RemoveAll();
    TemplatePart* card = interview.parts.InsertNew(0);
    for (int g = 0; g < 30; ++g) {
        VariableEdit v(*card->groups.InsertNew(g));
        if (g < 5) {
            v.SetName(kCard[g].caption);
            v.SetValue(kCard[g].text);
            v.SetOnCard(true);
            v.SetKind(kCard[g].kind);
        }
    }
}

} // namespace

void TemplateContent::SetDefaults(int type)
{
    SetDefaults(type, CurrentYear());
}

void TemplateContent::SetDefaults(int type, int year)
{
    version = kTemplateVersion;
    // Only a stored document and a register have their own look; every other type is made a
    // document.
    TemplateType made = TemplateType::Document;
    for (const TemplateType own : {TemplateType::StoredDocument, TemplateType::Register}) {
        if (type == static_cast<int>(own)) {
            made = own;
        }
    }
    ResetTemplateTree(pageSetup);
    ResetTemplateTree(templateText);
    ResetTemplateTree(interview);

    SetPageSetupDefaults(pageSetup, made, year);
    SetInterviewDefaults(interview);
    SetTextDefaults(templateText, made);
    if (made == TemplateType::StoredDocument || made == TemplateType::Register) {
        SetRegisterCardDefaults(interview);
    }
}

} // namespace varek

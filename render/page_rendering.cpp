// The whole page of the editing view: its head, styles, colours and desk around the rendered
// sections, and the renderer's answers to the interpreter's doors.
#include <cstdint>

#include "core/app_options.h"
#include "core/date_picture.h"
#include "core/globals.h"
#include "core/header_footer_view.h"
#include "core/html_text.h"
#include "core/model_codes.h"
#include "core/page_geometry.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "core/template_text_view.h"
#include "core/work_folders.h"
#include "render/document_renderer.h"
#include "render/fixed_text.h"
#include "render/html_sanitiser.h"
#include "render/page_adapt.h"
#include "render/page_policy.h"

namespace varek {

namespace {

const char* const kSelectionScript =
    "<script> function returnFalse(e){  return false;}function cancelEvent(e){  "
    "if(e.preventDefault)e.preventDefault();  else e.returnValue=false;} function "
    "addHandler(e,event,action,param){  "
    "if(document.addEventListener)e.addEventListener(event,action,param);  else "
    "if(document.attachEvent)e.attachEvent('on'+event,action);  else e['on'+event]=action;} "
    "function removeHandler(e,event,action,param){  "
    "if(document.addEventListener)e.removeEventListener(event,action,param);  else "
    "if(document.attachEvent)e.detachEvent('on'+event,action);  else "
    "e['on'+event]=returnFalse;} addHandler(document,'mousedown',mouseDown,false);"
    "addHandler(document,'mouseup',mouseUp,false); function mouseDown(e){  e=e||event;  "
    "cancelEvent(e);  addHandler(document,'selectstart',returnFalse,false);} function "
    "mouseUp(e){  removeHandler(document,'selectstart',returnFalse,false);}</script>";

wxString Gradient(const wxString& from, const wxString& to, int type)
{
    return "filter:progid:DXImageTransform.Microsoft.Gradient(startColorStr=" + from +
           ", endColorStr=" + to + wxString::Format(", gradientType=%d);", type);
}

// A4 with the margins of a new page.
constexpr PageGeometry kA4WithMargins{210, 297, {10, 19, 19, 19}};

wxString Mm(double value)
{
    return FixedDecimalText(value) + "mm";
}

// A comment must not end early: "--" in a register name is broken up.
wxString CommentText(const wxString& text)
{
    wxString out = text;
    while (out.Replace("--", "- -") > 0) {
    }
    out.Replace(">", "&gt;");
    return out;
}

} // namespace

TemplateType DocumentRenderer::Type() const
{
    return doc.templateType;
}

ViewMode DocumentRenderer::ShownViewMode() const
{
    return doc.viewMode;
}

DocumentRenderer::Colours DocumentRenderer::ColoursOf(int look)
{
    struct LookColours {
        int look;
        Colours colours;
    };
    // Any other look (Blue, a fresh setting's 1) has Blue's colours.
    static const LookColours kLooks[] = {
        {kCmdLookBlack, {"#464646", "#464646", "#464646"}},
        {kCmdLookSilver, {"#AAAEB5", "#83858B", "#A8AAB2"}},
        {kCmdLookAqua, {"#B0B7C9", "#83858B", "#A8AAB2"}},
    };
    for (const LookColours& row : kLooks) {
        if (row.look == look) {
            return row.colours;
        }
    }
    return {"#A4C3EB", "#83858B", "#A8AAB2"};
}

PageGeometry DocumentRenderer::PageWithDefaults()
{
    TemplateItem& page = PageSetupEdit(doc.body.pageSetup).PageItem();
    if (!(ReadPageGeometry(page).width >= 1)) {
        StorePageGeometry(page, kA4WithMargins);
        TemplatePart& part = *doc.body.pageSetup.GetAt(0);
        while (part.groups.GetSize() < 2) {
            part.groups.AddNew();
        }
        HeaderFooterEdit headerFooter(part);
        for (const bool footer : {false, true}) {
            HeaderFooterParagraphEdit parameters = *headerFooter.Parameters(footer);
            parameters.SetDistance(footer ? 12 : 2);
            parameters.SetFace("Arial");
            parameters.SetSize(8);
        }
    }
    return ReadPageGeometry(page);
}

wxString DocumentRenderer::RenderHtml(PageKind page, ContentTable table)
{
    return WithRegisterRows([&] { return RenderHtmlText(page, table); });
}

wxString DocumentRenderer::RenderHtmlText(PageKind page, ContentTable table)
{
    doc.body.assignedVariables.items.RemoveAll();
    if (ShownViewMode() == ViewMode::Edit) {
        page = PageKind::Document;
    }
    if (doc.registerRecordId != 0) {
        return RenderRecordDocument(page);
    }
    wxString title = doc.GetTitle();
    title.Replace(".kvr", "");
    title.Replace(".KVR", "");
    if (title != doc.GetTitle()) {
        doc.SetTitle(title);
    }
    counters.fill(0);
    return BuildPage(nullptr, page, table);
}

wxString DocumentRenderer::WrapPageHtml(const wxString& body, PageKind page, ContentTable table)
{
    if (PageSetupView(doc.body.pageSetup).StoredViewMode() == ViewMode::Edit) {
        page = PageKind::Document;
    }
    return BuildPage(&body, page, table);
}

wxString DocumentRenderer::BuildPage(const wxString* storedBody, PageKind kind, ContentTable table)
{
    renderedLook = applicationLook;
    const Colours colours = ColoursOf(applicationLook);

    const PageGeometry page = PageWithDefaults();
    const PageMargins& margins = page.margins;
    const float width = static_cast<float>(page.width);
    const float contentWidth = width - static_cast<float>(margins.left + margins.right);
    const float contentHeight =
        static_cast<float>(page.height) - static_cast<float>(margins.top + margins.bottom);
    const wxString contentWidthText = Mm(contentWidth);
    const wxString leftText = Mm(margins.left);
    const wxString rightText = Mm(margins.right);
    const wxString contentHeightText = Mm(contentHeight);
    const wxString topText = Mm(margins.top);
    const wxString bottomText = Mm(margins.bottom);

    wxString pageStyle = ";width:" + contentWidthText + ";'";
    const TemplateTree& text = doc.body.templateText;
    // The page takes the font of the main part's first paragraph.
    if (const TemplatePart* section = TemplateTextView(text).MainPart()) {
        const TemplateGroup* firstGroup = section->GetAt(0);
        const TemplateItem* fontItem = &section->format;
        if (firstGroup) {
            fontItem = firstGroup->GetAt(0) ? firstGroup->GetAt(0) : &firstGroup->format;
        }
        wxString family;
        for (wxUniChar c : ParagraphView(*fontItem).FontFace()) {
            if (c != '\'' && c != '"' && c != '<' && c != '>' && c != ';') {
                family += c;
            }
        }
        const unsigned size = static_cast<std::uint16_t>(ParagraphView(*fontItem).FontSize());
        pageStyle = "'font-family:" + family + ";font-size:" + wxString::Format("%u.0pt", size) +
                    ";width:" + contentWidthText + ";'";
        styleFontFace = family;
        styleFontSize = wxString::Format("%u.0", size);
    }

    wxString out;
    out.reserve(4096);
    out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML><HEAD><META "
           "http-equiv=Content-Type content=\"text/html; charset=utf-8\"><TITLE></TITLE>";
    if (kind == PageKind::Design) {
        out += "<STYLE type=\"text/css\"> BODY { background-color: " + colours.desk +
               ";} TD { vertical-align:top; empty-cells: show;} </STYLE>";
        if (!storedBody) {
            out += "<!--ARCHIVE=" + CommentText(PageSetupView(doc.body.pageSetup).RegisterName()) +
                   "--> ";
            out += kSelectionScript;
            out += "<BODY onmousedown=\"mouseDown(this)\" onmouseup=\"mouseUp(this)\"> ";
        }
        AppendSheetStart(out, colours, topText, leftText, contentWidthText, rightText,
                         contentHeightText);
    } else {
        out += storedBody ? "<STYLE type=\"text/css\"> TD { vertical-align:top; empty-cells: "
                            "show;} </STYLE>"
                          : "<STYLE type=\"text/css\">  TD { vertical-align:top; "
                            "empty-cells:show;} </STYLE>";
        out += "</HEAD>\r\n\r\n<BODY>";
        if (table == ContentTable::Kept) {
            out += "<TABLE BORDER=0 CELLPADDING=2 CELLSPACING=0 STYLE=" + pageStyle +
                   "><TBODY><TR><TD>";
        }
    }

    if (storedBody) {
        out += *storedBody;
    } else {
        const TemplateType type = Type();
        for (int s = 0; s < text.GetCount(); ++s) {
            const TemplatePart& part = *text.GetAt(s);
            if (IsDocumentLike(type)) {
                // Every main part is written as one, not only the first.
                if (TemplateTextView::IsMainPart(part)) {
                    out += RenderMainSection(s);
                } else if (TemplateTextView::IsIncluded(part.format)) {
                    out += RenderSection(s);
                }
            } else if (IsRegisterLike(type)) {
                if (TemplateTextView::IsIncluded(part.format) ||
                    static_cast<PartKind>(ParagraphView(part.format).PartKindValue()) !=
                        PartKind::Ordinary) {
                    out += RenderSection(s);
                }
            }
        }
    }

    if (kind == PageKind::Design) {
        AppendSheetEnd(out, colours, bottomText);
    } else {
        if (table == ContentTable::Kept) {
            out += "</TD></TR></TBODY></TABLE>";
        }
        out += "</BODY></HTML>";
    }
    return out;
}

void DocumentRenderer::AppendSheetStart(wxString& out, const Colours& c, const wxString& top,
                                        const wxString& left, const wxString& contentWidth,
                                        const wxString& right, const wxString& contentHeight) const
{
    out += "<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0><TBODY><TR STYLE=\"height:" + top +
           ";\"><TD WIDTH=40%></TD><TD BGCOLOR=white STYLE=\"text-indent:" + left +
           ";border-top:1 solid #646464;border-left:1 solid #646464;\">&#160;</TD><TD "
           "BGCOLOR=white STYLE=\"text-indent:" +
           contentWidth +
           ";border-top:1 solid #646464;\">&#160;</TD><TD BGCOLOR=white "
           "STYLE=\"text-indent:" +
           right + ";border-top:1 solid #646464;border-right:1 solid #646464;\">&#160;</TD>";
    out += gradientShadows ? "<TD STYLE=\"text-indent:-3px;border-top:4 solid " + c.desk + ";" +
                                 Gradient(c.shadow, c.desk, 1) + "\">&#160;</TD>"
                           : wxString("<TD></TD>");
    out += "<TD WIDTH=40%></TD></TR><TR STYLE=\"height:" + contentHeight +
           ";\"><TD></TD><TD BGCOLOR=white STYLE=\"border-left:1 solid #646464;\">&#160;</TD><TD "
           "BGCOLOR=white STYLE=\"vertical-align:top;\">";
}

void DocumentRenderer::AppendSheetEnd(wxString& out, const Colours& c, const wxString& bottom) const
{
    out += "</TD><TD BGCOLOR=white STYLE=\"border-right:1 solid #646464;\">&#160;</TD>";
    out += gradientShadows
               ? "<TD STYLE=\"text-indent:-3px;" + Gradient(c.shadow, c.desk, 1) + "\"></TD>"
               : wxString("<TD></TD>");
    out += "</TR><TR STYLE=\"height:" + bottom +
           ";\"><TD></TD><TD BGCOLOR=white STYLE=\"border-left:1 solid #646464;border-bottom:1 "
           "solid #646464;\">&#160;</TD><TD BGCOLOR=white STYLE=\"border-bottom:1 solid "
           "#646464;\">&#160;</TD><TD BGCOLOR=white STYLE=\"border-right:1 solid "
           "#646464;border-bottom:1 solid #646464;\">&#160;</TD><TD STYLE=\"" +
           Gradient(c.shadow, c.desk, 1) +
           "\"></TD><TD></TD></TR><TR STYLE=\"height:2px;\"><TD></TD>";
    if (gradientShadows) {
        const wxString bottomCell = "<TD STYLE=\"" + Gradient(c.shadow, c.desk, 0) + "\"></TD>";
        out += bottomCell + bottomCell + bottomCell;
        out += "<TD STYLE=\"text-indent:-2px;" + Gradient(c.corner, c.desk, 1) + "\"></TD>";
    } else {
        out += "<TD></TD><TD></TD><TD></TD><TD></TD>";
    }
    out += "<TD></TD></TR></TBODY></TABLE>";
}

namespace {

struct Replacement {
    const char* from;
    const char* to;
};

// What the document page takes out of the page: the design's colours, cursors and scripts,
// then its links, then an empty row the design leaves.
const Replacement kDocumentReplacements[] = {
    {"floralwhite", "white"},
    {"color:#0000BD", "color:#000000"},
    {"color:#00007D", "color:#000000"},
    {"cursor:hand;", "cursor:default;"},
    {"color:honeydew;", "color:white;"},
    {"#9ACFBB", "#FFFFFF"},
    {"#EEEEEE", "#FFFFFF"},
    {"color:aliceblue;", "color:white;"},
    {"lightsteelblue", "white"},
    {"<SCRIPT> window.external.RunMasterOnLoad() </SCRIPT>", ""},
    {"<SCRIPT> function fnSetInfo() { window.event.returnValue = false; "
     "window.event.dataTransfer.effectAllowed = \"none\"; "
     "window.event.dataTransfer.dropEffect = \"none\"; } function fnSetInfo2() { "
     "window.event.returnValue = false; } </SCRIPT>",
     "\n"},
    {"<BODY ondragstart=\"fnSetInfo()\" oncopy=\"fnSetInfo2()\">", "<BODY>"},
};
const Replacement kDocumentReplacementsAfterLinks[] = {
    {"</TD></TR><TR>\r\n      </TD><TD  ", "<TR><TD "},
};
// The same for the page Edit mode starts from.
const Replacement kEditedReplacements[] = {
    {"floralwhite", "white"},
    {"color:#0000BD", "color:#000000"},
    {"color:#00007D", "color:#000000"},
    {"cursor:hand;", "cursor:default;"},
    {"#9ACFBB", "#FFFFFF"},
    {"#EEEEEE", "#FFFFFF"},
    {"color:aliceblue", "color:white"},
    {"=lightsteelblue", "=white"},
    {"='lightsteelblue'", "='white'"}, // the register table's head, its colour quoted
};

template <size_t N> void Replace(wxString& html, const Replacement (&replacements)[N])
{
    for (const Replacement& r : replacements) {
        html.Replace(r.from, r.to);
    }
}

// The first characters of what the replacements replace, and '<' for the links removed.
template <size_t... N> wxString Triggers(const Replacement (&... lists)[N])
{
    wxString triggers = "<";
    const auto add = [&triggers](const auto& list) {
        for (const Replacement& r : list) {
            if (triggers.find(r.from[0]) == wxString::npos) {
                triggers += r.from[0];
            }
        }
    };
    (add(lists), ...);
    return triggers;
}

void DocumentPagePasses(wxString& html)
{
    Replace(html, kDocumentReplacements);
    html = TemplateDocument::StripAnchors(html);
    Replace(html, kDocumentReplacementsAfterLinks);
}

void EditedPagePasses(wxString& html)
{
    Replace(html, kEditedReplacements);
    html = TemplateDocument::StripAnchors(html);
}

// The web view's adaptation changes links and cells ('<'), gradient filters and hand cursors.
const char* const kWebViewTriggers = "<fc";

void AdaptForWebView(wxString& html)
{
    html = AdaptPageForWebView(html);
}

} // namespace

bool DocumentRenderer::EditsFinishedDocument() const
{
    return ShownViewMode() == ViewMode::Edit && !IsRegisterLike(Type());
}

wxString DocumentRenderer::RenderDocumentHtml(ContentTable table)
{
    TemplateTextEdit text(doc.body.templateText);
    if (EditsFinishedDocument()) {
        if (!text.EditedPage().empty()) {
            doc.editedPageOutdated = !IsCurrentPageStamp(text.EditedPageStamp());
            return SanitiseHtml(text.EditedPage(), HtmlScope::Page);
        }
        const wxString html =
            WithRegisterRows([this] { return DocumentHtmlText(ContentTable::Kept); });
        text.SetEditedPage(html);
        text.SetEditedPageStamp(DocumentPageStamp(html));
        doc.editedPageOutdated = false;
        return html;
    }
    return WithRegisterRows([this, table] { return DocumentHtmlText(table); });
}

wxString DocumentRenderer::EditedDocumentHtmlText()
{
    wxString html = RenderHtmlText(PageKind::Document, ContentTable::Kept);
    ApplyPagePass(html, {EditedPagePasses, Triggers(kEditedReplacements)});
    return html;
}

wxString DocumentRenderer::DocumentHtmlText(ContentTable table)
{
    if (EditsFinishedDocument()) {
        return EditedDocumentHtmlText();
    }
    wxString html = RenderHtmlText(PageKind::Document, table);
    ApplyPagePass(html, {DocumentPagePasses,
                         Triggers(kDocumentReplacements, kDocumentReplacementsAfterLinks)});
    return html;
}

wxString DocumentRenderer::CurrentPageStamp()
{
    return DocumentPageStamp(WithRegisterRows([this] { return EditedDocumentHtmlText(); }));
}

bool DocumentRenderer::IsCurrentPageStamp(const wxString& madeFrom)
{
    // Pages kept by older versions carry nothing and are never called outdated; those kept
    // with the stamp of the template text and answers alone are checked against those.
    if (madeFrom.empty()) {
        return true;
    }
    if (!IsDocumentPageStamp(madeFrom)) {
        return madeFrom == EditedPageSourcesStamp(doc.body);
    }
    return madeFrom == CurrentPageStamp();
}

wxString DocumentRenderer::RenderHtmlForView(PageKind kind, size_t shownRows)
{
    struct Shown {
        size_t& rows;
        ~Shown() { rows = SIZE_MAX; }
    } shown{rowsShownAtLoad};
    rowsShownAtLoad = shownRows;
    DropRegisterRows();
    wxString page = WithRegisterRows([this, kind] {
        wxString html = RenderHtmlText(kind, ContentTable::Kept);
        ApplyPagePass(html, {AdaptForWebView, kWebViewTriggers});
        return html;
    });
    return page;
}

wxString DocumentRenderer::RenderDocumentHtmlForView()
{
    if (EditsFinishedDocument()) {
        // Edit mode keeps the page before it is adapted.
        DropRegisterRows();
        return AdaptPageForWebView(RenderDocumentHtml());
    }
    DropRegisterRows();
    return WithRegisterRows([this] {
        wxString html = DocumentHtmlText(ContentTable::Kept);
        ApplyPagePass(html, {AdaptForWebView, kWebViewTriggers});
        return html;
    });
}

wxString DocumentRenderer::GetCurrentHtml()
{
    if (PageSetupView(doc.body.pageSetup).StoredViewMode() == ViewMode::Edit) {
        return doc.GetView() ? doc.GetView()->GetEditorPageHtml() : wxString();
    }
    return RenderDocumentHtml();
}

// --- the interpreter's host

ViewMode DocumentRenderer::GetViewMode() const
{
    const ViewMode shown = ShownViewMode();
    return forPrint && shown == ViewMode::Design ? ViewMode::Home : shown;
}

TemplateTree* DocumentRenderer::GetInterviewTemplateTree()
{
    return &doc.body.interview;
}

TemplateGroup* DocumentRenderer::GetAssignedVariables()
{
    return &doc.body.assignedVariables;
}

OleDateTime DocumentRenderer::GetDocumentDate() const
{
    return doc.documentDate;
}

wxString DocumentRenderer::GetNextNumberText() const
{
    return doc.nextNumberText;
}

RegisterPeriod DocumentRenderer::GetRegisterPeriod() const
{
    const PageSetupView pageSetup(doc.body.pageSetup);
    RegisterPeriod period = pageSetup.Period();
    // The interpreter takes any mark of the long form, not only the 1 the calendar writes.
    period.form = pageSetup.PeriodFormValue() != 0 ? DatePictureForm::Long : DatePictureForm::Short;
    return period;
}

wxString DocumentRenderer::FormatCurrentItemNumber()
{
    return FormatItemNumber(current.code, current.group, current.item, current.section);
}

ParagraphFormatTexts DocumentRenderer::GetParagraphFormat() const
{
    ParagraphFormatTexts texts;
    texts.fontFamily = styleFontFace;
    texts.fontSize = styleFontSize;
    texts.fontWeight = styleFontWeight;
    texts.fontStyle = styleFontStyle;
    texts.lineHeight = styleLineHeight;
    return texts;
}

wxString DocumentRenderer::ResolvePicturePath(const wxString& name)
{
    return g_WorkFolders.ResolvePicturePath(name, doc.GetPathName());
}

NumberFormat DocumentRenderer::GetNumberFormat() const
{
    return OptionsNumberFormat();
}

CurrencyFormat DocumentRenderer::GetCurrencyFormat() const
{
    CurrencyFormat currency;
    currency.symbol = g_AppOptions.currencySymbol;
    currency.unitWords[0] = g_AppOptions.unitWord1;
    currency.unitWords[1] = g_AppOptions.unitWord2;
    currency.unitWords[2] = g_AppOptions.unitWord3;
    currency.fractionWords[0] = g_AppOptions.fractionWord1;
    currency.fractionWords[1] = g_AppOptions.fractionWord2;
    currency.fractionWords[2] = g_AppOptions.fractionWord3;
    currency.symbolPlacement = g_AppOptions.symbolPlacement;
    currency.unitGender = CurrencyGenderOf(g_AppOptions.unitGender);
    currency.fractionGender = CurrencyGenderOf(g_AppOptions.fractionGender);
    return currency;
}

wxString DocumentRenderer::GetDatePicture(DatePictureForm form) const
{
    return GetDateFormatPicture(form);
}

DatePictureForm DocumentRenderer::GetChosenDateForm() const
{
    return g_ChosenDateForm;
}

wxString DesignPageScriptText()
{
    const wxString script = kSelectionScript;
    return script.AfterFirst('>').BeforeLast('<');
}

} // namespace varek

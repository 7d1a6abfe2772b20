// The preview page of a document: page styles, toolbar and the script that lays the document
// out in page boxes with their headers and footers.
#include "render/print_preview_page.h"

#include <optional>
#include <string_view>

#include "core/header_footer_view.h"
#include "core/html_text.h"
#include "core/page_geometry.h"
#include "core/page_setup_view.h"
#include "core/template_model.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "render/page_policy.h"
#include "render/print_preview.h"

namespace varek {

namespace {

// A4 with margins of 19 mm: the page of a set-up that has none.
constexpr PageGeometry kA4{210, 297, {19, 19, 19, 19}};

// The page script: lays the document out in page boxes, fills headers and footers pushed by
// the program, zooms, and talks back through window.external.
const char* const kPreviewScript = R"JS(
var iNextPageToCreate = 1;
var iPageTotal = 0;
var iZoom = 100;
var curBox = null;
var placedOnPage = 0;
// The page's own elements are taken before any of the document is in the page, as the
// document's calls are (docCall, docPart): an id in the document's markup (a second id=page2)
// stands for none of them.
var byId = docCall('getElementById'), newElement = docCall('createElement');
var importNode = docCall('importNode');
var styleSheets = docPart('styleSheets');
var find = Doc.querySelectorAll, bodyOf = Object.getOwnPropertyDescriptor(Doc, 'body').get;
var ui = null;
// The pages laid out: each page's box, its layout box and the nodes of its header and footer.
var pages = [];
function Own() {
  if (!ui) {
    ui = { pagesize: byId('pagesize'), docstyles: byId('docstyles'), mybody: byId('mybody'),
           zoomcontainer: byId('varek-zoom'), zoomholder: byId('varek-zoom-holder'),
           zoomnumber: byId('zoomnumber'), print: byId('printbutton'),
           setup: byId('setupbutton'), headerfooter: byId('headerfooterbutton'),
           zoomin: byId('zoominbutton'), zoomout: byId('zoomoutbutton'),
           close: byId('closebutton') };
  }
  return ui;
}
function FindStyleRule(styleName) {
  var sheets = styleSheets();
  for (var i = 0; i < sheets.length; i++) {
    var rules = sheets[i].cssRules;
    for (var j = 0; j < rules.length; j++) {
      if (rules[j].selectorText == styleName) return rules[j];
    }
  }
  return null;
}
function SetPageParams(p) {
  var ps = FindStyleRule('.varek-page'), lr = FindStyleRule('.varek-layout');
  ps.style.width = p[0]; ps.style.height = p[1];
  lr.style.marginTop = p[2]; lr.style.marginLeft = p[3];
  lr.style.width = p[4]; lr.style.height = p[5];
  Own().pagesize.textContent = '@page { size: ' + p[0] + ' ' + p[1] +
    '; margin: 0; } @media print { .varek-page { height: calc(' + p[1] + ' - 1px); } }';
}
function AddNewPage() {
  var n = iNextPageToCreate;
  var page = newElement('div');
  page.id = 'page' + n; page.className = 'varek-page';
  var rect = newElement('div');
  rect.id = 'layoutrect' + n; rect.className = 'varek-layout';
  page.appendChild(rect);
  Own().mybody.appendChild(page);
  pages.push({ page: page, rect: rect, header: [], footer: [] });
  iNextPageToCreate = n + 1;
  curBox = rect; placedOnPage = 0;
  return rect;
}
// The pages laid out, as this script counts the ones it made.
function PageCount() { return pages.length; }
function Fits() { return curBox.scrollHeight <= curBox.clientHeight + 1; }
// A new page holding empty copies of the elements from the layout box down to `parent`.
function Reopen(parent) {
  var chain = [];
  for (var e = parent; e != curBox; e = e.parentNode) chain.unshift(e);
  var c = AddNewPage();
  for (var i = 0; i < chain.length; i++) {
    var copy = chain[i].cloneNode(false);
    if (copy.removeAttribute) copy.removeAttribute('id');
    c.appendChild(copy); c = copy;
  }
  return c;
}
var blockTags = /^(DIV|P|TABLE|TBODY|THEAD|TFOOT|TR|UL|OL|LI|H[1-6]|BLOCKQUOTE|PRE|CENTER)$/;
// Whether `node` holds several paragraphs, rows or blocks (under any chain of single
// wrappers), so that a page may end between them.
function Breakable(node) {
  for (var e = node; e && e.nodeType == 1; ) {
    if (e.tagName == 'TR') {
      // Cells stand side by side: a row breaks only inside its one cell.
      var cells = [];
      for (var c = e.firstChild; c; c = c.nextSibling) if (c.nodeType == 1) cells.push(c);
      if (cells.length != 1) return false;
      e = cells[0];
      continue;
    }
    var blocks = [], inline = 0;
    for (var c = e.firstChild; c; c = c.nextSibling) {
      if (c.nodeType == 1 && blockTags.test(c.tagName)) blocks.push(c);
      else if (c.nodeType == 1 || (c.nodeType == 3 && /\S/.test(c.data))) inline++;
    }
    if (blocks.length > 1) return true;
    if (blocks.length == 0 || inline > 0) return false;
    e = blocks[0];
  }
  return false;
}
// Puts `node` at the end of `parent`; returns the element that now stands for `parent`
// (a copy on a new page when the content went on there). What does not fit goes on to a new
// page whole, unless it holds several paragraphs: then the page ends between them, and no
// page is left half empty before a long item.
function Put(parent, node, depth) {
  parent.appendChild(node);
  if (Fits()) { placedOnPage++; return parent; }
  parent.removeChild(node);
  if (placedOnPage > 0 && !(depth < 32 && Breakable(node))) {
    parent = Reopen(parent);
    parent.appendChild(node);
    if (Fits()) { placedOnPage++; return parent; }
    parent.removeChild(node);
  }
  if (node.nodeType == 1 && node.childNodes.length > 0 && depth < 32) {
    var kids = Array.prototype.slice.call(node.childNodes);
    var shell = node.cloneNode(false);
    parent.appendChild(shell);
    var p = shell;
    for (var i = 0; i < kids.length; i++) p = Put(p, kids[i], depth + 1);
    return p.parentNode;
  }
  parent.appendChild(node);
  placedOnPage++;
  return parent;
}
function LoadDocument(html) {
  var parsed = new DOMParser().parseFromString(html, 'text/html');
  var body = bodyOf.call(parsed);
  var styles = Own().docstyles;
  styles.innerHTML = '';
  var sheets = find.call(parsed, 'style');
  for (var i = 0; i < sheets.length; i++) styles.appendChild(importNode(sheets[i], true));
  var nodes = [];
  if (body) {
    var scripts = body.querySelectorAll('script');
    for (var i = 0; i < scripts.length; i++) scripts[i].parentNode.removeChild(scripts[i]);
    nodes = Array.prototype.slice.call(body.childNodes);
  }
  ui.mybody.innerHTML = '';
  pages = [];
  iNextPageToCreate = 1;
  var box = AddNewPage();
  for (var i = 0; i < nodes.length; i++) box = Put(box, importNode(nodes[i], true), 0);
  ApplyZoom();
  iPageTotal = pages.length;
  window.external.PagesReady(iPageTotal);
}
// The nodes of `html`, parsed inert, put into `page` before `before` (at its end when null).
function PutNodes(page, html, before) {
  var holder = newElement('template');
  holder.innerHTML = html;
  var nodes = Array.prototype.slice.call(holder.content.childNodes);
  page.insertBefore(holder.content, before);
  return nodes;
}
function SetHeaderAndFooterOfPage(i, header, footer) {
  var p = pages[i - 1];
  if (!p) return;
  var old = p.header.concat(p.footer);
  for (var k = 0; k < old.length; k++) if (old[k].parentNode) old[k].parentNode.removeChild(old[k]);
  p.header = PutNodes(p.page, header, p.page.firstChild);
  p.footer = PutNodes(p.page, footer, null);
}
// The page total goes into the headers and footers this script put on its pages, and nowhere
// else: a span of the document of the same class is the document's text.
function AddPageTotalToPages() {
  for (var p = 0; p < pages.length; p++) {
    var nodes = pages[p].header.concat(pages[p].footer);
    for (var k = 0; k < nodes.length; k++) {
      if (nodes[k].nodeType != 1) continue;
      var spans = [nodes[k]].concat(Array.prototype.slice.call(nodes[k].getElementsByTagName('SPAN')));
      for (var i = 0; i < spans.length; i++)
        if (spans[i].tagName == 'SPAN' && spans[i].className == 'hfPageTotal')
          spans[i].textContent = iPageTotal;
    }
  }
}
function NewPrintMy() { window.external.NewPrintMy(); }
function NewPageSetup() { window.external.NewPageSetup(); }
function SetHeaderAndFooter() { window.external.SetHeaderAndFooter(); }
// The zoom scales the laid-out pages as a picture (the text keeps the line breaks of its
// full-size layout, so no line slips out of its page box); the holder takes the scaled size.
function ApplyZoom() {
  var zc = Own().zoomcontainer;
  var holder = ui.zoomholder;
  zc.style.transform = 'scale(' + (iZoom / 100) + ')';
  holder.style.width = Math.ceil(zc.offsetWidth * iZoom / 100) + 'px';
  holder.style.height = Math.ceil(zc.offsetHeight * iZoom / 100) + 'px';
}
function CurrentZoom() { return iZoom; }
function ShowZoom(z) {
  iZoom = z;
  ApplyZoom();
  ui.zoomnumber.value = z;
}
function Zoomer(how, ev) {
  if (how == 'in') {
    var z = CurrentZoom() + 1;
    if (z > 10000) return;
    window.external.PutZoomNumber(z); ShowZoom(z);
  } else if (how == 'out') {
    var z = CurrentZoom() - 1;
    if (z < 1) return;
    window.external.PutZoomNumber(z); ShowZoom(z);
  } else if (ev && ev.target === Own().zoomnumber && ev.keyCode == 13) {
    var text = ev.target.value;
    var value = parseInt(text, 10);
    if (String(value) == text && value >= 1 && value <= 10000) { iZoom = value; ApplyZoom(); }
  }
}
// The toolbar answers the user's own presses on its own buttons, found as the page was built
// (the policy runs no handler written in the page, and none is read from it).
document.addEventListener('DOMContentLoaded', function () {
  var own = Own();
  function on(element, type, action) {
    element.addEventListener(type, function (e) { if (e.isTrusted) action(e); }, false);
  }
  on(own.print, 'mouseup', NewPrintMy);
  on(own.setup, 'mouseup', NewPageSetup);
  on(own.headerfooter, 'mouseup', SetHeaderAndFooter);
  on(own.zoomin, 'mouseup', function () { Zoomer('in'); });
  on(own.zoomout, 'mouseup', function () { Zoomer('out'); });
  on(own.zoomnumber, 'keyup', function (e) { Zoomer('amount', e); });
  on(own.close, 'mouseup', function () { window.external.ClosePreview(); });
});
)JS";

} // namespace

PrintPreviewPage::PrintPreviewPage(const TemplateTree* pageSetup, int zoomPercent,
                                   const wxString& tempFolder, bool headerFooterDialog)
    : zoom(zoomPercent), headerFooterEnabled(headerFooterDialog),
      filePath(JoinPath(tempFolder, "tmplpr.htm"))
{
    const TemplatePart* part = pageSetup ? PageSetupView(*pageSetup).HeaderFooterPart() : nullptr;
    const std::optional<PageGeometry> stored =
        pageSetup ? PageSetupView(*pageSetup).Geometry() : std::nullopt;
    if (!stored) {
        ShowMessage("Document failed.", MessageKind::Error);
    }
    const PageGeometry page = stored.value_or(kA4);
    const float width = InchesOf(page.width);
    const float height = InchesOf(page.height) + 1.0f;
    const float t = InchesOf(page.margins.top);
    const float l = InchesOf(page.margins.left);
    const float b = InchesOf(page.margins.bottom);
    const float r = InchesOf(page.margins.right);
    pageWidth = FormatFloatFixed(width);
    pageHeight = FormatFloatFixed(height);
    top = FormatFloatFixed(t);
    left = FormatFloatFixed(l);
    bottom = FormatFloatFixed(b);
    right = FormatFloatFixed(r);
    layoutHeight = FormatFloatFixed(static_cast<double>(height) - (double{b} + double{t}));
    layoutWidth = FormatFloatFixed(static_cast<double>(width) - (double{r} + double{l}));
    const std::optional<HeaderFooterParagraphView> header =
        part ? HeaderFooterView(*part).Parameters(false) : std::nullopt;
    // The face goes into the page's style sheet.
    headerFont = header ? StyleFontFamily(header->Face()) : wxString("Arial");
    headerSize = wxString::Format("%d.0pt", header ? int{header->Size()} : 8);
    BuildText();
}

wxString PrintPreviewPage::ScriptText() const
{
    return "\n" + DocumentCallsScript() + wxString(kPreviewScript) +
           "iZoom = " + wxString::Format("%d", zoom) + ";\n";
}

void PrintPreviewPage::BuildText()
{
    wxString t;
    // The page's own classes and ids, which its style sheet names, begin with "varek-": the
    // sanitiser takes such names from every text a template brings, so the rules reach only
    // the page's own elements, and a template's element named as one of them looks as it is.
    t << "\n<HTML>\r\n<HEAD><TITLE>Varekdocs template</TITLE>\r\n"
      << "<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">\r\n"
      << "<STYLE TYPE=\"text/css\">\n"
      << "body\n{\n\tmargin:0px;\n\toverflow:hidden;\n\tbackground:#808080;\n}\n"
      << ".varek-layout\n{\n\tbackground:white;\n\tmargin-top:" << top
      << "in;\n\tmargin-left:" << left << "in;\n\twidth:" << layoutWidth
      << "in;\n\theight:" << layoutHeight << "in;\n\toverflow:hidden;\n\tposition:relative;\n}\n"
      << ".varek-page\n{\n\twidth:" << pageWidth << "in;\n\theight:" << pageHeight
      << "in;\n\tmargin:10px;\n\toverflow:hidden;\n\tposition:relative;\n\tbackground:white;"
         "\n\tborder-left:1px solid black;\n\tborder-top:1px solid black;"
         "\n\tborder-right:3px solid black;\n\tborder-bottom:3px solid black;\n}\n"
      << ".varek-header\n{\n\tposition:absolute;\n\tfont-family:" << headerFont
      << ";\n\tfont-size:" << headerSize
      << ";\n\tcolor:gray;\n\ttext-align:right;\n\ttop:.25in;\n\tleft:1in;\n}\n"
      << ".varek-footer\n{\n\tposition:absolute;\n\ttop:10.5in;\n\twidth:6in;\n\tleft:1in;"
         "\n\tfont-family:arial;\n\tfont-size:12px;\n\tcolor:gray;\n\tborder-top:1px solid "
         "gray;\n}\n"
      << "#varek-toolbar\n{\n\theight:40px;\n\tbackground-color:#C0C0C0;\n\tmargin:0px;"
         "\n\tpadding:4px;\n}\n"
      << "#varek-toolbar button\n{\n\theight:26px;\n\tfont-size:11px;\n\twhite-space:nowrap;\n}\n"
      << "#varek-zoom-holder\n{\n\toverflow:hidden;\n}\n"
      << "#varek-zoom\n{\n\tdisplay:inline-block;\n\ttransform-origin:0 0;\n}\n"
      << "#varek-pages\n{\n\tposition:absolute;\n\ttop:48px;\n\tbottom:0px;\n\twidth:100%;"
         "\n\toverflow:auto;\n\tbackground:#808080;\n}\n"
      << "@media print\n{\n\t#varek-toolbar { display:none; }"
         "\n\tbody, #varek-pages { position:static; overflow:visible; background:white; }"
         "\n\t#varek-zoom { transform:none !important; }"
         "\n\t#varek-zoom-holder { width:auto !important; height:auto !important; "
         "overflow:visible; }"
         "\n\t.varek-page { margin:0px; border:none; page-break-after:always; }"
         "\n\t.varek-page:last-child { page-break-after:auto; }\n}\n"
      // The sheet's height in whole pixels may be a fraction short of the page's: a printed
      // page as tall as the sheet would spill a blank sheet after the last one.
      << "</STYLE>\n<STYLE ID=\"pagesize\">@page { size: " << pageWidth << "in " << pageHeight
      << "in; margin: 0; } @media print { .varek-page { height: calc(" << pageHeight
      << "in - 1px); } }</STYLE>\n"
      << "<SCRIPT>" << ScriptText() << "</SCRIPT>\n</HEAD>\n";
    t << "<BODY>"
      << "<DIV ID=\"varek-toolbar\"><TABLE STYLE=\"height:100%;width:100%\"><TR>"
      << "<TD STYLE=\"width:1%\"></TD>"
      << "<TD STYLE=\"width:5%\"><BUTTON ID=\"printbutton\">"
         "&nbsp;&nbsp;&nbsp;&nbsp;Print...&nbsp;&nbsp;&nbsp;</BUTTON></TD>"
      << "<TD STYLE=\"width:5%\"><BUTTON ID=\"setupbutton\">Page Setup</BUTTON></TD>"
      << "<TD STYLE=\"width:5%\"><BUTTON ID=\"headerfooterbutton\""
      << (headerFooterEnabled ? "" : " DISABLED") << ">Header &amp; Footer</BUTTON></TD>"
      << "<TD STYLE=\"width:5%\"><BUTTON ID=\"zoominbutton\">&nbsp;Zoom&nbsp;In&nbsp;"
         "</BUTTON></TD>"
      << "<TD STYLE=\"width:5%;white-space:nowrap\"><INPUT ID=\"zoomnumber\" VALUE=\"" << zoom
      << "\" SIZE=1 MAXLENGTH=3 "
         // The web engine counts the padding into the width: three digits need the 28
         // pixels for the text alone.
         "STYLE=\"width:28px;height:24px;color:darkgray;font-weight:400;font-size:12px;"
         "border:1px solid gray;text-align:right;padding:3px;box-sizing:content-box;\">"
         "<SPAN ID=\"myper\" STYLE=\"color:white\">&nbsp;%</SPAN></TD>"
      << "<TD STYLE=\"width:3%\"><BUTTON ID=\"zoomoutbutton\">Zoom&nbsp;Out</BUTTON></TD>"
      << "<TD STYLE=\"width:5%\"><BUTTON ID=\"closebutton\">"
         "Close&nbsp;Preview</BUTTON></TD>"
      << "<TD STYLE=\"width:90%\"></TD></TR></TABLE></DIV>\n"
      << "<DIV ID=\"varek-pages\"><DIV ID=\"docstyles\"></DIV><DIV ID=\"varek-zoom-holder\"><DIV "
         "ID=\"varek-zoom\"><DIV ID=\"mybody\"><!-- Dynamically created pages go here. "
         "--></DIV></DIV></DIV></DIV>\n"
      << "</BODY>\n</HTML>";
    text = t;
}

bool PrintPreviewPage::WriteTemplateFile() const
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    if (!WriteFileAtomically(filePath, std::string_view(utf8.data(), utf8.length()))) {
        ShowMessage("Can't write the file " + filePath, MessageKind::Error);
        return false;
    }
    return true;
}

} // namespace varek

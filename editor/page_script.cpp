// The page helper script (window.VarekEditor) the editing view adds to its pages: font sizes,
// selection, formatting and the status it posts.
#include "editor/page_script.h"

#include "render/page_policy.h"
#include "render/print_preview.h"

namespace varek {

namespace {

// window.VarekEditor. Sizes are points; a FONT element's HTML size maps 1..7 to
// 10, 14, 16, 18, 24, 32, 48. "Inline" elements (A, B, U, I, EM, STRONG, NOBR) are skipped
// when the element at the selection is looked for, so a caret in bold text inside a FONT
// element reads the FONT element.
constexpr const char* kHelper = R"JS(
(function () {
if (window.VarekEditor) { return; }
var handlerName = "@HANDLER@";
// The page's nonce, given once by the program's script at the head of the page, before any of
// its markup: the program's own elements carry it in their mark, which no text of the page can
// know.
var ownMark = "@OWN_MARK@";
var pageNonce = null;
var linkCalls = [];
function isOwn(element) {
    return pageNonce !== null && element.getAttribute(ownMark) === pageNonce;
}
// The edits read back are the page's own body, whatever names its markup holds.
@DOCUMENT_CALLS@
var bodyOf = docPart("body"), headOf = docPart("head"), rootOf = docPart("documentElement");
var scrollerOf = docPart("scrollingElement"), sheetsOf = docPart("styleSheets");
var findAll = docCall("querySelectorAll"), newElement = docCall("createElement");
var newRange = docCall("createRange"), newFragment = docCall("createDocumentFragment");
var execCommand = docCall("execCommand"), hasFocus = docCall("hasFocus");
var commandSupported = docCall("queryCommandSupported");
var commandEnabled = docCall("queryCommandEnabled"), commandState = docCall("queryCommandState");
var commandValue = docCall("queryCommandValue");
// The text content of a node, and a parser of HTML into a document of its own (inert: nothing
// of it runs or loads), taken before any markup of the page is there.
var textOf = Object.getOwnPropertyDescriptor(Node.prototype, "textContent").get;
var bodyOfDocument = Object.getOwnPropertyDescriptor(Doc, "body").get;
var HtmlParser = DOMParser;
function scroller() { return scrollerOf() || rootOf(); }
var inlineTags = "<A><B><U><I><EM><STRONG><NOBR>";
var htmlSizes = { 1: 10, 2: 14, 3: 16, 4: 18, 5: 24, 6: 32, 7: 48 };
var statusCommands = ["bold", "italic", "underline", "subscript", "superscript",
    "justifyLeft", "justifyCenter", "justifyRight", "justifyFull", "selectAll",
    "insertImage", "fontName", "fontSize", "undo"];
var pendingPoints = 0;
var statusQueued = false;
// The text the user last selected. The page's selection collapses when another widget of the
// desktop takes the primary selection (the text of the font size box selected to type over
// it), which may come before the page hears that it lost the focus; the program's commands
// run while the focus is elsewhere then apply to this text. A selection collapsed by the
// user's own click or key in the page is a caret: then there is no such text.
var lastRange = null;
var userActing = false;

function post(text) {
    try {
        var handlers = window.webkit && window.webkit.messageHandlers;
        if (handlers && handlers[handlerName]) { handlers[handlerName].postMessage(text); }
    } catch (e) {}
}

function leadingInt(text) {
    var m = /^\s*([+-]?\d+)/.exec(text == null ? "" : String(text));
    return m ? parseInt(m[1], 10) : 0;
}

function embeddedStyleSheet() {
    for (var pass = 0; pass < 2; ++pass) {
        var sheets = sheetsOf();
        for (var i = 0; i < sheets.length; ++i) {
            if (!sheets[i].href) { return sheets[i]; }
        }
        var head = headOf();
        if (!head) { return null; }
        head.appendChild(newElement("STYLE"));
    }
    return null;
}

function findRuleStyle(sheet, selector) {
    var rules;
    try { rules = sheet.cssRules; } catch (e) { return null; }
    if (!rules) { return null; }
    for (var i = 0; i < rules.length; ++i) {
        var text = rules[i].selectorText;
        if (text && text.toUpperCase() === selector.toUpperCase()) { return rules[i].style; }
    }
    return null;
}

function defaultFontSize() {
    var sheet = embeddedStyleSheet();
    var style = sheet ? findRuleStyle(sheet, "BODY") : null;
    var size = style ? leadingInt(style.fontSize) : 0;
    return size < 4 ? 16 : size;
}

// An image or a table selected as an object.
function controlOf(range) {
    if (range.startContainer === range.endContainer && range.startContainer.nodeType === 1 &&
        range.endOffset === range.startOffset + 1) {
        var node = range.startContainer.childNodes[range.startOffset];
        if (node && node.nodeType === 1 && (node.tagName === "IMG" || node.tagName === "TABLE")) {
            return node;
        }
    }
    return null;
}

function selectedElement(evenIfEmpty) {
    var selection = window.getSelection();
    if (!selection || selection.rangeCount === 0) { return null; }
    var range = selection.getRangeAt(0);
    var control = controlOf(range);
    if (control) { return control; }
    if (!evenIfEmpty && range.toString() === "") { return null; }
    var node = range.commonAncestorContainer;
    return node.nodeType === 1 ? node : node.parentElement;
}

function skipInline(element) {
    while (element && element.nodeType === 1 &&
           inlineTags.indexOf("<" + element.tagName + ">") >= 0) {
        element = element.parentElement;
    }
    return element;
}

function fontSizeAtSelection() {
    var element = skipInline(selectedElement(true));
    while (element && element.tagName === "FONT") {
        var points = leadingInt(element.style.fontSize);
        if (points !== 0) { return points; }
        var mapped = htmlSizes[leadingInt(element.getAttribute("size"))];
        if (mapped) { return mapped; }
        element = skipInline(element.parentElement);
    }
    return defaultFontSize();
}

function applyFontSizeToFontTags(element, sizeText) {
    if (element.tagName === "FONT" && element.getAttribute("size")) {
        element.removeAttribute("size");
        element.style.fontSize = sizeText;
    }
    for (var i = 0; i < element.children.length; ++i) {
        applyFontSizeToFontTags(element.children[i], sizeText);
    }
}

// The engine knows only the HTML sizes 1..7: the selection gets size 7, then every FONT
// element with a size in the block is given the size in points.
function setFontSizePoints(points) {
    selectionBack();
    execCommand("styleWithCSS", false, false);
    if (!execCommand("fontSize", false, "7")) { return false; }
    var element = skipInline(selectedElement(true));
    if (!element) { return false; }
    applyFontSizeToFontTags(element, points + "pt");
    var selection = window.getSelection();
    // At a bare caret the FONT element comes with the next typed text.
    pendingPoints = selection && selection.isCollapsed ? points : 0;
    selectionAfter();
    queueStatus();
    return true;
}

function noteSelection() {
    var selection = window.getSelection();
    if (selection && selection.rangeCount > 0 && !selection.isCollapsed) {
        lastRange = selection.getRangeAt(0).cloneRange();
    } else if (userActing) {
        lastRange = null;
    }
}

function userStarts() { userActing = true; }
// The selection's change comes after the key or button went down, before it comes up.
function userEnds() { setTimeout(function () { userActing = false; }, 0); }

// Before a command of the program runs while the focus is elsewhere: the text the user last
// selected is selected again if the selection has collapsed since.
function selectionBack() {
    var selection = window.getSelection();
    if (!selection || !lastRange || lastRange.collapsed || hasFocus()) { return; }
    if (selection.rangeCount === 0 || selection.isCollapsed) {
        selection.removeAllRanges();
        selection.addRange(lastRange);
    }
}

// After a command of the program: what it left selected, if anything, is the selection.
function selectionAfter() {
    var selection = window.getSelection();
    lastRange = selection && selection.rangeCount > 0 && !selection.isCollapsed
        ? selection.getRangeAt(0).cloneRange() : null;
}

function ensureSelection() {
    var selection = window.getSelection();
    if (selection && selection.rangeCount === 0 && bodyOf()) {
        var range = newRange();
        range.setStart(bodyOf(), 0);
        range.collapse(true);
        selection.addRange(range);
    }
    return selection;
}

function replaceSelectionText(text) {
    selectionBack();
    var selection = ensureSelection();
    if (!selection || selection.rangeCount === 0) { return false; }
    if (controlOf(selection.getRangeAt(0))) { return false; }
    var done;
    if (text === "") {
        done = selection.isCollapsed ? false : execCommand("delete", false, null);
    } else {
        done = execCommand("insertText", false, text);
    }
    selectionAfter();
    queueStatus();
    return done;
}

function commandFlags(name) {
    var flags = 0;
    try {
        if (commandSupported(name)) { flags |= 1; }
        if (commandEnabled(name)) { flags |= 2; }
        if (commandState(name)) { flags |= 4; }
    } catch (e) {}
    return flags;
}

function status() {
    var parts = ["status"];
    for (var i = 0; i < statusCommands.length; ++i) {
        parts.push(statusCommands[i] + ":" + commandFlags(statusCommands[i]));
    }
    var editable = !!(bodyOf() && bodyOf().isContentEditable);
    var selection = window.getSelection();
    var selected = !!(selection && selection.rangeCount > 0 && !selection.isCollapsed);
    parts.push("copy:" + (selected ? 3 : 1));
    parts.push("cut:" + (selected && editable ? 3 : 1));
    parts.push("paste:" + (editable ? 3 : 1));
    parts.push("size:" + fontSizeAtSelection());
    var face = "";
    try { face = String(commandValue("fontName") || ""); } catch (e) {}
    // The engine's own generic families are no face a user can choose.
    if (face.indexOf("-webkit-") === 0) { face = ""; }
    parts.push("face:" + face.replace(/^["']|["']$/g, "").replace(/\|/g, " "));
    return parts.join("|");
}

function queueStatus() {
    if (statusQueued) { return; }
    statusQueued = true;
    setTimeout(function () { statusQueued = false; post(status()); }, 0);
}

// A copy of the edited body goes to the program once typing pauses (and at least every few
// seconds while it goes on), so that the edits outlive the page's process. Taking the copy
// of a large body costs: the next one waits at least fifty times as long as the last took.
var keepPause = 500, keepLongest = 3000;
var keepTimer = 0, keepFirst = 0, keepLast = 0, keepGap = 0;

function keepNow() {
    keepTimer = 0;
    var body = bodyOf();
    if (!body) { return; }
    var start = Date.now();
    post("kept:" + body.innerHTML);
    keepLast = Date.now();
    keepGap = (keepLast - start) * 50;
}

function keepSoon() {
    var now = Date.now();
    if (keepTimer) { clearTimeout(keepTimer); } else { keepFirst = now; }
    var due = Math.max(Math.min(now + keepPause, keepFirst + keepLongest), keepLast + keepGap);
    keepTimer = setTimeout(keepNow, Math.max(0, due - now));
}

// A register table of many rows is shown in parts: the page holds the rows near what it shows
// and lets the others go, each part it does not hold standing as an empty part of the table of
// the height it had (or of its rows at the height of the first rows), so that the table and
// its scroll bar keep their length. The program's own row after the rows the page showed at
// its load (a TR with the program's mark) names the table's feed, the rows in all and the
// rows of a part; a row the page's markup makes up is a row like any other. The page asks the
// program for a part ("rows:FEED:FIRST:COUNT") as it comes near the window, and the program
// answers with putRows. Held whole, the engine takes hundreds of megabytes for a register of
// thousands of records.
var rowsAtLoad = -1;
var feed = null;
var feedScheduled = false;
function laterRows() {
    var marked = findAll("tr[" + ownMark + "]");
    for (var i = 0; i < marked.length; ++i) {
        if (isOwn(marked[i]) && marked[i].hasAttribute("data-feed")) { return marked[i]; }
    }
    return null;
}
// The rows of the table that holds rows to come, the captions' row counted, that row not.
function tableRows() {
    var holder = laterRows();
    var table = holder && holder.closest("table");
    return table ? table.rows.length - 1 : -1;
}
// Runs `then` once the page has painted what it holds now.
function afterPaint(then) {
    requestAnimationFrame(function () { setTimeout(then, 0); });
}
function partRows(k) { return Math.min(feed.part, feed.total - k * feed.part); }
// The part `k` as an empty part of the table `height` pixels high.
function emptyPart(k, height) {
    var body = feed.parts[k];
    body.textContent = "";
    var cell = body.insertRow().insertCell();
    cell.colSpan = feed.columns;
    cell.style.cssText = "height:" + Math.max(0, Math.round(height)) +
        "px;padding:0;border:none;";
    feed.held[k] = false;
}
// Makes the table of the program's row of rows to come one of parts.
function setUpParts() {
    feed = null;
    var holder = laterRows();
    if (!holder) { return; }
    var body = holder.parentNode;
    var table = holder.closest("table");
    var id = +holder.getAttribute("data-feed");
    var total = +holder.getAttribute("data-total");
    var part = +holder.getAttribute("data-part");
    var columns = holder.cells[0].colSpan;
    body.removeChild(holder);
    if (!table || body.tagName !== "TBODY" || !(part > 0) || !(total > 0)) { return; }
    var shown = body.rows.length;
    var rowHeight = shown > 0 ? body.getBoundingClientRect().height / shown : 20;
    feed = { id: id, total: total, part: part, columns: columns, parts: [body], held: [true],
             asked: [false], rowHeight: rowHeight || 20, whole: false };
    var rest = newFragment();
    for (var k = 1; k * part < total; ++k) {
        var next = newElement("tbody");
        feed.parts.push(next);
        feed.held.push(false);
        feed.asked.push(false);
        rest.appendChild(next);
    }
    if (body.nextSibling) {
        table.insertBefore(rest, body.nextSibling);
    } else {
        table.appendChild(rest);
    }
    for (var n = 1; n < feed.parts.length; ++n) { emptyPart(n, partRows(n) * feed.rowHeight); }
}
// The parts near the window are asked for (a window's height above and below it), those far
// from it let go.
function feedParts() {
    feedScheduled = false;
    if (!feed || feed.whole) { return; }
    var height = window.innerHeight || 600;
    for (var k = 0; k < feed.parts.length; ++k) {
        var r = feed.parts[k].getBoundingClientRect();
        if (r.bottom >= -height && r.top <= 2 * height) {
            if (!feed.held[k] && !feed.asked[k]) {
                feed.asked[k] = true;
                post("rows:" + feed.id + ":" + k * feed.part + ":" + partRows(k));
            }
        } else if (feed.held[k] && (r.bottom < -4 * height || r.top > 5 * height)) {
            // Let go at the height it had: what the window shows stays where it is.
            emptyPart(k, r.height);
            if (r.bottom < 0) {
                window.scrollBy(0, feed.parts[k].getBoundingClientRect().height - r.height);
            }
        }
    }
}
function scheduleParts() {
    if (feedScheduled || !feed || feed.whole) { return; }
    feedScheduled = true;
    requestAnimationFrame(function () { setTimeout(feedParts, 0); });
}
function atEnd() {
    return window.scrollY + window.innerHeight >= scroller().scrollHeight - 2;
}
// The rows `text` of the table's feed `id` from row `first` on: the part they make is held
// (a part held already, or of another page's feed, stays as it is). A part above the window
// moves what the window shows by none of its height; a window at the table's end stays there.
function putRows(id, first, text) {
    if (!feed || feed.whole || id !== feed.id || first % feed.part !== 0) { return "no"; }
    var k = first / feed.part;
    if (k >= feed.parts.length || feed.held[k]) { return "no"; }
    var body = feed.parts[k];
    var before = body.getBoundingClientRect();
    var end = atEnd() && window.scrollY > 0;
    body.textContent = "";
    // Parsed as rows of the part, straight into the page: no copy of them is made.
    body.insertAdjacentHTML("beforeend", text);
    feed.held[k] = true;
    feed.asked[k] = false;
    if (end) {
        window.scrollTo(0, scroller().scrollHeight);
    } else if (before.bottom <= 0) {
        window.scrollBy(0, body.getBoundingClientRect().height - before.height);
    }
    scheduleParts();
    return "ok";
}
// All the rows of the table's feed `id`, which the page then keeps whole: it is read or
// searched whole.
function putAllRows(id, text) {
    if (!feed || feed.whole || id !== feed.id) { return "no"; }
    var first = feed.parts[0];
    for (var k = 1; k < feed.parts.length; ++k) {
        feed.parts[k].parentNode.removeChild(feed.parts[k]);
    }
    first.textContent = "";
    first.insertAdjacentHTML("beforeend", text);
    feed.parts = [first];
    feed.whole = true;
    return "ok";
}
// Whether a part near the window is still to come.
function rowsPending() {
    if (!feed || feed.whole) { return false; }
    if (feedScheduled) { return true; }
    var height = window.innerHeight || 600;
    for (var k = 0; k < feed.parts.length; ++k) {
        var r = feed.parts[k].getBoundingClientRect();
        if (r.bottom >= -height && r.top <= 2 * height && !feed.held[k]) { return true; }
    }
    return false;
}
window.addEventListener("scroll", scheduleParts, { passive: true });
window.addEventListener("resize", scheduleParts);
window.addEventListener("load", function () {
    rowsAtLoad = tableRows();
    setUpParts();
    scheduleParts();
    // The page tells when its first screen is painted (the empty page says nothing).
    if (location.href === "about:blank") { return; }
    afterPaint(function () { post("shown"); });
});

// Ctrl+Home and Ctrl+End go to the start and the end of a page not being edited, as Home and
// End do: the engine moves by them only in text being edited.
document.addEventListener("keydown", function (event) {
    if (!event.ctrlKey || event.altKey || event.shiftKey || event.metaKey ||
        (event.key !== "Home" && event.key !== "End")) { return; }
    var target = event.target;
    if ((bodyOf() && bodyOf().isContentEditable) ||
        (target && (target.isContentEditable || target.tagName === "INPUT" ||
                    target.tagName === "TEXTAREA"))) { return; }
    event.preventDefault();
    window.scrollTo(0, event.key === "Home" ? 0 : scroller().scrollHeight);
}, true);

function exec(command, value) {
    var done = false;
    selectionBack();
    try { done = execCommand(command, false, value === "" ? null : value); } catch (e) {}
    selectionAfter();
    queueStatus();
    return done;
}

document.addEventListener("contextmenu", function (event) {
    event.preventDefault();
    post("contextmenu");
}, true);
// A paste that brings nothing the engine reads (the clipboard's owner offers its text only in
// the desktop's older forms) is left to the program, which pastes the text.
document.addEventListener("paste", function (event) {
    var data = event.clipboardData;
    if (data && data.types && data.types.length === 0) {
        event.preventDefault();
        post("pasteText");
    }
}, true);
document.addEventListener("selectionchange", function () { noteSelection(); queueStatus(); });
document.addEventListener("mousedown", userStarts, true);
document.addEventListener("keydown", userStarts, true);
document.addEventListener("mouseup", userEnds, true);
document.addEventListener("keyup", userEnds, true);
document.addEventListener("keyup", queueStatus, true);
document.addEventListener("mouseup", queueStatus, true);
document.addEventListener("DOMContentLoaded", queueStatus);
document.addEventListener("input", function () {
    if (pendingPoints) {
        var element = skipInline(selectedElement(true));
        if (element) { applyFontSizeToFontTags(element, pendingPoints + "pt"); }
        pendingPoints = 0;
    }
    userEdited = true;
    post("edited");
    keepSoon();
}, true);
var userEdited = false;

// Whether the program's own link `link` is shown where the user clicked it (`event`), as the
// user saw it: the click is the user's own; the engine's hit test at its point finds the
// element clicked (or one inside it), inside the link, and the point lies in that element's
// own boxes (a part drawn outside them, "::after" stretched over the window, is no part of
// it); nothing from that element up to the page makes it see-through, moved, scaled, clipped,
// masked or blended, nor places it where the page's flow does not (fixed, absolute or sticky,
// but for the program's own elements); its words are of a size one reads and of another
// colour than what lies behind them; and nothing is painted over the point that the hit test
// passes through (an element that lets clicks through, an outline, a shadow, a reflection, a
// border drawn outside its box, a blur, a stroke or emphasis marks of words). What cannot be
// told is taken for not shown.
var styleOf = window.getComputedStyle.bind(window);
var elementAt = docCall("elementFromPoint"), elementsAt = docCall("elementsFromPoint");
var rectsOf = Element.prototype.getClientRects, boxOf = Element.prototype.getBoundingClientRect;
var holds = Node.prototype.contains, matchesOf = Element.prototype.querySelectorAll;
var allOf = docCall("getElementsByTagName");
function inBox(r, x, y, by) {
    return x >= r.left - by && x <= r.right + by && y >= r.top - by && y <= r.bottom + by;
}
function lengthOf(text) {
    var n = parseFloat(text);
    return isFinite(n) ? n : NaN;
}
// The colour a computed style gives ("rgb(…)", "rgba(…)") as [r, g, b, a]; null otherwise.
function colourOf(text) {
    var m = /^rgba?\(\s*([\d.]+)[,\s]+([\d.]+)[,\s]+([\d.]+)(?:\s*[,\/]\s*([\d.]+))?\s*\)$/
        .exec(String(text));
    if (!m) { return text === "transparent" ? [0, 0, 0, 0] : null; }
    return [+m[1], +m[2], +m[3], m[4] === undefined ? 1 : +m[4]];
}
function over(top, under) {
    var a = top[3];
    return [top[0] * a + under[0] * (1 - a), top[1] * a + under[1] * (1 - a),
            top[2] * a + under[2] * (1 - a), 1];
}
function luminance(c) {
    var part = function (v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * part(c[0]) + 0.7152 * part(c[1]) + 0.0722 * part(c[2]);
}
// Whether the point (`x`, `y`) lies on the border of `element` (any of its boxes where it
// is broken into several), or where that cannot be told.
function onBorder(element, style, x, y) {
    var sides = [style.borderTopWidth, style.borderRightWidth, style.borderBottomWidth,
                 style.borderLeftWidth].map(lengthOf);
    var widest = Math.max.apply(Math, sides);
    if (!isFinite(widest)) { return true; }
    if (widest <= 0) { return false; }
    var rects = rectsOf.call(element);
    for (var i = 0; i < rects.length; ++i) {
        var r = rects[i];
        var inner = rects.length > 1 ? { left: r.left + widest, right: r.right - widest,
                                         top: r.top + widest, bottom: r.bottom - widest }
                                     : { left: r.left + sides[3], right: r.right - sides[1],
                                         top: r.top + sides[0], bottom: r.bottom - sides[2] };
        if (inBox(r, x, y, 0) && !inBox(inner, x, y, 0)) { return true; }
    }
    return false;
}
// Whether words of `element`'s own (not of what it holds) lie at or near the point.
function ownWordsAt(element, style, x, y) {
    var near = (lengthOf(style.fontSize) || Infinity) / 4;
    for (var node = element.firstChild; node; node = node.nextSibling) {
        if (node.nodeType !== 3 || !/\S/.test(textOf.call(node))) { continue; }
        var range = newRange();
        range.selectNodeContents(node);
        var rects = range.getClientRects();
        for (var i = 0; i < rects.length; ++i) {
            if (inBox(rects[i], x, y, near)) { return true; }
        }
    }
    return false;
}
// Whether the marker of the list item `element` may be drawn at or near the height `y`: where
// it stands along its line is not told, only its line: that of the item's first content (or
// of its own top), as far above and below as the item's font reaches.
function markerNear(element, style, y) {
    if (!/list-item/.test(style.display) ||
        ((style.listStyleType || "none") === "none" &&
         (style.listStyleImage || "none") === "none")) {
        return false;
    }
    var size = lengthOf(style.fontSize);
    if (!isFinite(size)) { return true; }
    var r = boxOf.call(element), range = newRange();
    range.selectNodeContents(element);
    var first = range.getClientRects()[0] || r;
    return y >= Math.min(r.top, first.top) - size && y <= Math.max(r.top, first.bottom) + size;
}
// What lies behind the point (`x`, `y`) where the words of the program's link `link` (the
// element `hit` in it) are clicked: the colours of the elements there, from the top down to
// the first that hides what is below it, laid over the page's own; null where anything but a
// colour of the link's own background or of what holds it may be drawn there behind the
// words: an element that does not hold them (its words, its border, its picture, drawn over
// the backgrounds below the link's words), a border, a picture, an inner shadow, a
// background drawn only in words, words or a list's marker of what holds the link, or a
// colour that cannot be read.
function backdropAt(x, y, hit, link) {
    var stack = elementsAt(x, y), layers = [], base = null;
    for (var j = 0; j < stack.length; ++j) {
        var e = stack[j], s = styleOf(e);
        if (!holds.call(e, hit) || onBorder(e, s, x, y) || /inset/.test(s.boxShadow || "") ||
            /text/.test((s.backgroundClip || "") + (s.webkitBackgroundClip || "")) ||
            (e !== link && holds.call(e, link) &&
             (ownWordsAt(e, s, x, y) || markerNear(e, s, y)))) {
            return null;
        }
    }
    for (var i = 0; i < stack.length && !base; ++i) {
        var style = styleOf(stack[i]);
        if (style.backgroundImage !== "none") { return null; }
        var colour = colourOf(style.backgroundColor);
        if (!colour) { return null; }
        if (colour[3] >= 1) { base = colour; } else if (colour[3] > 0) { layers.push(colour); }
    }
    if (!base) {
        var root = rootOf(), body = bodyOf();
        var canvas = colourOf(styleOf(root).backgroundColor);
        if (canvas && canvas[3] === 0 && body) { canvas = colourOf(styleOf(body).backgroundColor); }
        if (!canvas) { return null; }
        base = over(canvas, [255, 255, 255, 1]);
    }
    for (var k = layers.length - 1; k >= 0; --k) { base = over(layers[k], base); }
    return base;
}
// Nothing from `element` up to the page hides, moves or scales it.
function chainShown(element) {
    for (var e = element; e && e.nodeType === 1; e = e.parentNode) {
        var s = styleOf(e);
        if (!(lengthOf(s.opacity) >= 1)) { return false; }
        var none = ["filter", "webkitFilter", "transform", "translate", "scale", "rotate",
                    "clipPath", "webkitClipPath", "maskImage", "webkitMaskImage",
                    "webkitMaskBoxImageSource"];
        for (var i = 0; i < none.length; ++i) {
            var value = s[none[i]];
            if (value !== undefined && value !== "" && value !== "none") { return false; }
        }
        if (s.zoom !== undefined && s.zoom !== "" && s.zoom !== "normal" &&
            lengthOf(s.zoom) !== 1) {
            return false;
        }
        if ((s.clip || "auto") !== "auto") { return false; }
        if ((s.mixBlendMode || "normal") !== "normal") { return false; }
        if (/^(fixed|absolute|sticky)$/.test(s.position) && !isOwn(e)) { return false; }
    }
    return true;
}
// The words of `element` (in the program's link `link`) are of a size one reads, and of a
// colour that stands out from what lies behind them at (`x`, `y`).
function wordsShown(element, link, x, y) {
    var s = styleOf(element);
    if (s.visibility !== "visible") { return false; }
    var size = lengthOf(s.fontSize);
    if (!(size >= 4 && size <= 400)) { return false; }
    var fill = colourOf(s.webkitTextFillColor || s.color);
    var behind = backdropAt(x, y, element, link);
    if (!fill || !behind) { return false; }
    var shown = over(fill, behind);
    var a = luminance(shown), b = luminance(behind);
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05) >= 1.25;
}
// The lengths (pixels) of a computed value, each shadow of a list apart.
function shadowsOf(text) {
    var shadows = [], depth = 0, from = 0;
    text = String(text);
    for (var i = 0; i <= text.length; ++i) {
        var c = text.charAt(i);
        if (c === "(") { ++depth; } else if (c === ")") { --depth; }
        if (i === text.length || (c === "," && depth === 0)) {
            var part = text.substring(from, i);
            var lengths = (part.match(/-?[\d.]+px/g) || []).map(parseFloat);
            shadows.push({ inset: /\binset\b/.test(part), lengths: lengths });
            from = i + 1;
        }
    }
    return shadows;
}
// The properties that paint outside what the hit test sees, or let clicks through.
var paintedNames = new RegExp("^(?:pointer-events|outline|box-shadow|text-shadow|filter|" +
    "-webkit-filter|-webkit-box-reflect|border-image|-webkit-border-image|" +
    "-webkit-mask-box-image|-webkit-text-stroke|text-emphasis|-webkit-text-emphasis)");
function declaresPainting(style) {
    for (var i = 0; i < style.length; ++i) {
        if (paintedNames.test(style[i])) { return true; }
    }
    return false;
}
// Whether `element` paints over (`x`, `y`) what the hit test there does not see, or lets
// clicks through anywhere.
function paintsOver(element, x, y) {
    var s = styleOf(element);
    if ((s.pointerEvents || "auto") !== "auto") { return true; }
    var r = boxOf.call(element);
    if (s.outlineStyle && s.outlineStyle !== "none") {
        var width = lengthOf(s.outlineWidth), offset = lengthOf(s.outlineOffset) || 0;
        if (!isFinite(width)) { return true; }
        if (width > 0 && inBox(r, x, y, offset + width) && !inBox(r, x, y, offset)) { return true; }
    }
    var shadows = s.boxShadow && s.boxShadow !== "none" ? shadowsOf(s.boxShadow) : [];
    for (var i = 0; i < shadows.length; ++i) {
        var l = shadows[i].lengths;
        if (shadows[i].inset) { continue; }
        if (l.length < 2) { return true; }
        var reach = Math.abs(l[2] || 0) + (l[3] || 0);
        var moved = { left: r.left + l[0], right: r.right + l[0], top: r.top + l[1],
                      bottom: r.bottom + l[1] };
        if (inBox(moved, x, y, reach) && !inBox(r, x, y, 0)) { return true; }
    }
    var words = s.textShadow && s.textShadow !== "none" ? shadowsOf(s.textShadow) : [];
    for (var k = 0; k < words.length; ++k) {
        var w = words[k].lengths;
        if (w.length < 2 || Math.abs(w[0]) + Math.abs(w[1]) + Math.abs(w[2] || 0) > 8) {
            return true;
        }
    }
    var filter = s.filter || s.webkitFilter || "none";
    if (filter !== "none" && /blur|drop-shadow/.test(filter)) {
        var spread = (filter.match(/-?[\d.]+px/g) || []).reduce(function (sum, v) {
            return sum + Math.abs(parseFloat(v));
        }, 0) * 3;
        var parts = [element].concat(Array.prototype.slice.call(matchesOf.call(element, "*")));
        for (var p = 0; p < parts.length; ++p) {
            if (inBox(boxOf.call(parts[p]), x, y, spread)) { return true; }
        }
    }
    // A stroke of the words (which paints over their own colour too, and is inherited) or
    // their emphasis marks reach past the boxes of the words of the element and of all it
    // holds: within that reach of any of them, the point may lie under them.
    var stroke = lengthOf(s.webkitTextStrokeWidth || "0");
    var emphasis = (s.webkitTextEmphasisStyle || s.textEmphasisStyle || "none") !== "none";
    if (!isFinite(stroke) || stroke > 0 || emphasis) {
        var wordsReach = isFinite(stroke) ? stroke : Infinity;
        if (emphasis) { wordsReach = Math.max(wordsReach, lengthOf(s.fontSize) || Infinity); }
        if (inBox(r, x, y, wordsReach)) { return true; }
        var held = matchesOf.call(element, "*");
        for (var h = 0; h < held.length; ++h) {
            if (inBox(boxOf.call(held[h]), x, y, wordsReach)) { return true; }
        }
    }
    if ((s.webkitBoxReflect || "none") !== "none") { return true; }
    var border = s.borderImageSource || s.webkitBorderImage || "none";
    if (border !== "none" && /[1-9]/.test(s.borderImageOutset || "1")) { return true; }
    return false;
}
// The rules of a style sheet that declare what may paint outside what the hit test sees: the
// elements they reach go into `found`; true where a rule's reach cannot be told (a part of an
// element, a frame of an animation, a nested rule, a selector the page cannot read).
function rulesPaint(rules, found, nested) {
    for (var i = 0; i < rules.length; ++i) {
        var rule = rules[i];
        var inner = null;
        if (rule.styleSheet) { return true; }
        try { inner = rule.cssRules; } catch (e) { return true; }
        if (inner && inner.length && rulesPaint(inner, found, nested || !!rule.style)) {
            return true;
        }
        if (!rule.style || !declaresPainting(rule.style)) { continue; }
        var selector = rule.selectorText;
        if (rule.type !== 1 || nested || typeof selector !== "string" ||
            /::|:(?:before|after|first-line|first-letter|marker|selection|backdrop)/i
                .test(selector)) {
            return true;
        }
        try {
            Array.prototype.push.apply(found, Array.prototype.slice.call(findAll(selector)));
        } catch (e) { return true; }
    }
    return false;
}
// Whether anything paints over (`x`, `y`) that the hit test there passes through.
function paintedOver(x, y) {
    if (allOf("svg").length > 0) { return true; }
    var found = [];
    var sheets = sheetsOf();
    for (var i = 0; i < sheets.length; ++i) {
        var rules;
        try { rules = sheets[i].cssRules; } catch (e) { return true; }
        if (!rules || rulesPaint(rules, found, false)) { return true; }
    }
    var styled = findAll("[style]");
    for (var k = 0; k < styled.length; ++k) {
        if (declaresPainting(styled[k].style)) { found.push(styled[k]); }
    }
    for (var m = 0; m < found.length; ++m) {
        if (paintsOver(found[m], x, y)) { return true; }
    }
    return false;
}
function shownWhereClicked(event, link) {
    try {
        var target = event.target, x = event.clientX, y = event.clientY;
        // The element under the pointer: the one clicked, or one inside it (a press and a
        // release on two parts of the link are a click on what holds both).
        var hit = elementAt(x, y);
        if (!event.isTrusted || !target || target.nodeType !== 1 || !hit ||
            !holds.call(link, target) || !holds.call(target, hit)) {
            return false;
        }
        var rects = rectsOf.call(hit), inside = false;
        for (var i = 0; i < rects.length && !inside; ++i) { inside = inBox(rects[i], x, y, 1); }
        return inside && chainShown(hit) && wordsShown(hit, link, x, y) && !paintedOver(x, y);
    } catch (e) {
        return false;
    }
}

// The page's policy lets no inline handler run. The program's own links (a design page's
// paragraphs, a register's rows), each marked with the page's nonce as the program loaded it
// (or sent its rows), run their call of window.external with whole numbers from here on the
// user's click where the link is shown (shownWhereClicked); an element without the mark,
// whatever its handler says, runs nothing.
var pageCall = /^\s*window\.external\.([A-Za-z]+)\(\s*(-?\d+(?:\s*,\s*-?\d+)*)?\s*\)\s*;?\s*$/;
document.addEventListener("click", function (event) {
    for (var element = event.target; element && element.nodeType === 1;
         element = element.parentNode) {
        if (!isOwn(element)) { continue; }
        var call = pageCall.exec(element.getAttribute("onclick") || "");
        var external = window.external;
        if (call && linkCalls.indexOf(call[1]) >= 0 && external &&
            typeof external[call[1]] === "function" && shownWhereClicked(event, element)) {
            external[call[1]].apply(external, call[2] ? call[2].split(",").map(Number) : []);
        }
        return;
    }
}, false);

window.VarekEditor = {
    // The page's nonce and the calls its links make, taken once: from the program's script
    // at the head of the page.
    own: function (nonce, calls) {
        if (pageNonce === null) {
            pageNonce = String(nonce);
            linkCalls = Array.prototype.slice.call(calls).map(String);
        }
        return "ok";
    },
    body: function () {
        try { document.ondragstart = null; } catch (e) {}
        var body = bodyOf();
        return body ? "B" + body.innerHTML : "";
    },
    // The text the page holds, and that of an HTML text read the same way.
    heldText: function () {
        var body = bodyOf();
        return body ? "T" + textOf.call(body) : "";
    },
    textOfHtml: function (html) {
        var body = bodyOfDocument.call(new HtmlParser().parseFromString(String(html), "text/html"));
        return "T" + (body ? textOf.call(body) : "");
    },
    // What the page shows its reader.
    shownText: function () {
        var root = rootOf();
        return root ? "T" + root.innerText : "";
    },
    setBody: function (html) {
        try { document.ondragstart = null; } catch (e) {}
        var body = bodyOf();
        if (!body) { return "no body"; }
        body.innerHTML = html;
        lastRange = null;
        setUpParts();
        scheduleParts();
        queueStatus();
        return "ok";
    },
    hasBody: function () { return bodyOf() ? "yes" : "no"; },
    putRows: putRows,
    putAllRows: putAllRows,
    // Whether the page was typed in since it loaded (asked when its note may not be in yet).
    wasEdited: function () { return userEdited ? "yes" : "no"; },
    // The rows of the register table at the page's load, and whether rows are still to come.
    rowsAtLoad: function () { return rowsAtLoad; },
    rowsPending: function () { return rowsPending() ? "yes" : "no"; },
    keepSoon: function () { keepSoon(); return "ok"; },
    exec: function (command, value) { return exec(command, value) ? "ok" : "no"; },
    replaceSelectionText: function (text) { return replaceSelectionText(text) ? "ok" : "no"; },
    setFontSizePoints: function (points) { return setFontSizePoints(points) ? "ok" : "no"; },
    fontSizeAtSelection: fontSizeAtSelection,
    defaultFontSize: defaultFontSize,
    embeddedStyleSheet: embeddedStyleSheet,
    status: status
};
})();
)JS";

constexpr const char* kDragBlocking = R"JS(
(function () {
function refuse(event) { event.preventDefault(); }
document.addEventListener("dragstart", refuse, true);
document.addEventListener("drop", refuse, true);
})();
)JS";

} // namespace

wxString EditorPageScript()
{
    wxString script = wxString::FromUTF8(kHelper);
    script.Replace("@HANDLER@", kEditorHandlerName);
    script.Replace("@OWN_MARK@", kOwnMark);
    script.Replace("@DOCUMENT_CALLS@", DocumentCallsScript());
    return script;
}

wxString DragBlockingScript()
{
    return wxString::FromUTF8(kDragBlocking);
}

namespace {

// `start` followed by the arguments in brackets: numbers as they are, texts through
// `appendText`.
template <class Call, class AppendText>
Call WithArguments(Call start, std::initializer_list<ScriptArg> args, AppendText appendText)
{
    Call call = std::move(start);
    call += "(";
    bool first = true;
    for (const ScriptArg& arg : args) {
        if (!first) {
            call += ", ";
        }
        first = false;
        if (const int* number = std::get_if<int>(&arg)) {
            call += std::to_string(*number);
        } else {
            appendText(call, std::get<wxString>(arg));
        }
    }
    call += ")";
    return call;
}

} // namespace

wxString ScriptCall(const wxString& function, std::initializer_list<ScriptArg> args)
{
    return WithArguments("VarekEditor." + function, args, [](wxString& call, const wxString& text) {
        call += JsStringLiteral(text);
    });
}

std::string ScriptCallUtf8(const wxString& function, std::initializer_list<ScriptArg> args)
{
    return WithArguments("VarekEditor." + function.utf8_string(), args,
                         [](std::string& call, const wxString& text) {
                             // Parts of this many characters are escaped wide, then kept in UTF-8.
                             constexpr size_t kPart = 64 * 1024;
                             call.reserve(call.size() + text.length() + text.length() / 4 + 16);
                             call += '\'';
                             for (size_t at = 0; at < text.length(); at += kPart) {
                                 // The part's literal without its quotes: no escape reaches across
                                 // parts.
                                 const wxString literal = JsStringLiteral(text.Mid(at, kPart));
                                 call += literal.Mid(1, literal.length() - 2).utf8_string();
                             }
                             call += '\'';
                         });
}

} // namespace varek

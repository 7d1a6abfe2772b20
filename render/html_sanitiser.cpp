// The markup a file brings read by libxml2's HTML parser and written back through an allow-list
// of elements, attributes, styles and addresses.
#include "render/html_sanitiser.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

namespace varek {

namespace {

// Elements kept with their attributes checked.
constexpr std::string_view kKeptElements[] = {
    "a",    "abbr", "address", "b",        "big",   "blockquote", "br",     "caption", "center",
    "cite", "code", "col",     "colgroup", "dd",    "del",        "dfn",    "div",     "dl",
    "dt",   "em",   "font",    "h1",       "h2",    "h3",         "h4",     "h5",      "h6",
    "hr",   "i",    "img",     "ins",      "kbd",   "li",         "nobr",   "ol",      "p",
    "pre",  "q",    "s",       "samp",     "small", "span",       "strike", "strong",  "style",
    "sub",  "sup",  "table",   "tbody",    "td",    "tfoot",      "th",     "thead",   "tr",
    "tt",   "u",    "ul",      "var",      "wbr",
};

// Elements that go with all they hold: what runs, loads, embeds, asks or redirects, and
// markup another parser reads otherwise (foreign vector and formula markup, raw texts).
constexpr std::string_view kDroppedWithContent[] = {
    "applet",   "audio",     "button", "canvas",  "dialog",   "form",     "frame",
    "frameset", "iframe",    "math",   "noembed", "noframes", "noscript", "object",
    "option",   "plaintext", "portal", "script",  "select",   "svg",      "template",
    "textarea", "title",     "video",  "xmp",     "head",
};

// Elements that go, and that hold nothing in the web engine (this parser may have put the
// text after them inside): what follows them stays.
constexpr std::string_view kDroppedEmpty[] = {
    "area", "base", "embed", "input", "keygen", "link", "meta", "param", "source", "track",
};

// Attributes every kept element may carry (values are looked at below where they matter).
constexpr std::string_view kKeptAttributes[] = {
    "align",   "alt",     "bgcolor", "border", "bordercolor", "cellpadding", "cellspacing",
    "class",   "clear",   "color",   "cols",   "colspan",     "dir",         "face",
    "frame",   "height",  "hspace",  "id",     "lang",        "noshade",     "nowrap",
    "rows",    "rowspan", "rules",   "size",   "span",        "start",       "style",
    "summary", "title",   "type",    "valign", "value",       "vspace",      "width",
};

template <size_t N> bool Listed(const std::string_view (&list)[N], std::string_view name)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

template <class Char> std::basic_string<Char> Lower(std::basic_string_view<Char> text)
{
    std::basic_string<Char> out(text);
    for (Char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<Char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string Lower(const char* text)
{
    return Lower(std::string_view(text));
}

std::string Lower(const std::string& text)
{
    return Lower(std::string_view(text));
}

// Functions of CSS that compute a value from what the style itself holds (colours, lengths,
// shapes, transforms, filters, selectors): none takes an address.
constexpr std::string_view kQuietFunctions[] = {
    "alpha",
    "attr",
    "blur",
    "brightness",
    "calc",
    "circle",
    "clamp",
    "color",
    "conic-gradient",
    "contrast",
    "counter",
    "counters",
    "cubic-bezier",
    "dir",
    "drop-shadow",
    "ellipse",
    "env",
    "fit-content",
    "format",
    "gradient",
    "grayscale",
    "has",
    "hsl",
    "hsla",
    "hue-rotate",
    "hwb",
    "inset",
    "invert",
    "is",
    "lab",
    "lang",
    "lch",
    "linear-gradient",
    "local",
    "matrix",
    "matrix3d",
    "max",
    "min",
    "minmax",
    "not",
    "nth-child",
    "nth-last-child",
    "nth-last-of-type",
    "nth-of-type",
    "oklab",
    "oklch",
    "opacity",
    "perspective",
    "polygon",
    "radial-gradient",
    "rect",
    "repeat",
    "repeating-linear-gradient",
    "repeating-radial-gradient",
    "rgb",
    "rgba",
    "rotate",
    "rotate3d",
    "rotatex",
    "rotatey",
    "rotatez",
    "saturate",
    "scale",
    "scale3d",
    "scalex",
    "scaley",
    "scalez",
    "sepia",
    "skew",
    "skewx",
    "skewy",
    "steps",
    "translate",
    "translate3d",
    "translatex",
    "translatey",
    "translatez",
    "var",
    "where",
    "-webkit-linear-gradient",
    "-webkit-radial-gradient",
};

bool IsCssNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// CSS that loads or runs anything: addresses, imports, the old engine's expressions and
// bindings. Escapes and entities, which could spell those, count as such too. The text is
// looked at both as written and without its comments: a "/*" in a string opens no comment, and
// a comment splits no word for the old engine.
bool IsQuietStyle(std::string_view css)
{
    if (css.find('\\') != std::string_view::npos || css.find('&') != std::string_view::npos) {
        return false;
    }
    const std::string written = Lower(css);
    // Every function the text names, wherever it stands (in a string or a comment too), is one
    // known to take no address.
    for (size_t open = written.find('('); open != std::string::npos;
         open = written.find('(', open + 1)) {
        size_t begin = open;
        while (begin > 0 && IsCssNameChar(written[begin - 1])) {
            --begin;
        }
        const std::string_view name = std::string_view(written).substr(begin, open - begin);
        if (!name.empty() && !Listed(kQuietFunctions, name)) {
            return false;
        }
    }
    std::string squeezed;
    squeezed.reserve(css.size());
    for (size_t i = 0; i < css.size(); ++i) {
        if (css.compare(i, 2, "/*") == 0) {
            const size_t end = css.find("*/", i + 2);
            if (end == std::string_view::npos) {
                break;
            }
            i = end + 1;
            continue;
        }
        const char c = css[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f') {
            squeezed += c;
        }
    }
    squeezed = Lower(squeezed);
    for (const std::string* text : std::initializer_list<const std::string*>{&written, &squeezed}) {
        for (const char* word : {"url(", "image(", "image-set(", "element(", "paint(", "@import",
                                 "expression", "javascript:", "behavior", "binding"}) {
            if (text->find(word) != std::string::npos) {
                return false;
            }
        }
    }
    return true;
}

// A style sheet written as it stands: quiet, and with no '<' but those of the comment marks
// old pages hide it in. A reader of markup that does not know where a style sheet ends reads no
// tag in it.
bool IsQuietSheet(std::string_view css)
{
    for (size_t lt = css.find('<'); lt != std::string_view::npos; lt = css.find('<', lt + 1)) {
        if (css.compare(lt, 4, "<!--") != 0) {
            return false;
        }
    }
    return IsQuietStyle(css);
}

// A picture's address: a file (a path, or a file: address, as pictures the template names are
// written) or a picture in the address itself. No other scheme, and no entity that might
// spell one.
bool IsPictureAddress(std::string_view url)
{
    std::string lower = Lower(url);
    lower.erase(std::remove_if(lower.begin(), lower.end(),
                               [](char c) { return static_cast<unsigned char>(c) <= ' '; }),
                lower.end());
    if (lower.rfind("data:", 0) == 0) {
        // A picture of dots only: a vector picture is markup of its own, which may load or run
        // what it names when another program opens it.
        for (const char* type : {"png", "jpeg", "jpg", "gif", "bmp", "webp"}) {
            const std::string start = std::string("data:image/") + type;
            if (lower.rfind(start, 0) == 0 && lower.size() > start.size() &&
                (lower[start.size()] == ';' || lower[start.size()] == ',')) {
                return true;
            }
        }
        return false;
    }
    // No entity that might spell a scheme, and no host: "//host/" and "\\\\host\\" are the
    // network.
    if (lower.find('&') != std::string::npos || lower.find('\\') != std::string::npos ||
        lower.rfind("//", 0) == 0) {
        return false;
    }
    if (lower.rfind("file:", 0) == 0) {
        // A file of this machine: a file address that names a host is the network.
        const std::string_view rest = std::string_view(lower).substr(5);
        return rest.rfind("//", 0) != 0 || rest.rfind("///", 0) == 0 ||
               rest.rfind("//localhost/", 0) == 0;
    }
    // A path: nothing before a first ':' that could be a scheme.
    const size_t colon = lower.find(':');
    const size_t slash = lower.find('/');
    return colon == std::string::npos || (slash != std::string::npos && slash < colon);
}

std::string AttributeValue(xmlAttrPtr attribute)
{
    xmlChar* value = xmlNodeListGetString(attribute->doc, attribute->children, 1);
    std::string out = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return out;
}

// A value as the parser decoded it, written into a double-quoted attribute.
void AppendEscaped(std::string& out, std::string_view text, bool attribute)
{
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* entity = nullptr;
        switch (text[i]) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '"':
            entity = attribute ? "&quot;" : nullptr;
            break;
        default:
            break;
        }
        if (entity != nullptr) {
            out.append(text.data() + from, i - from);
            out += entity;
            from = i + 1;
        }
    }
    out.append(text.data() + from, text.size() - from);
}

// A token of markup: where it stands in the text it was read from, and its key (lower-case
// names, values and text decoded and written again as the sanitiser writes them) in the keys
// of its reading; for the sanitiser's own writing the keys are the written text itself.
struct Token {
    enum class Kind : unsigned char { Text, Start, End, Doctype };
    Kind kind = Kind::Text;
    bool blank = false; // a text of white space only
    size_t begin = 0;
    size_t end = 0;
    size_t keyBegin = 0;
    size_t keyEnd = 0;
};

std::string_view KeyOf(std::string_view keys, const Token& token)
{
    return keys.substr(token.keyBegin, token.keyEnd - token.keyBegin);
}

// A tag's name, from its key ("<name ...>", "</name>").
std::string_view NameOf(std::string_view keys, const Token& token)
{
    const std::string_view key = KeyOf(keys, token);
    const size_t from = token.kind == Token::Kind::End ? 2 : 1;
    const size_t to = key.find_first_of(" >", from);
    return key.substr(from, (to == std::string_view::npos ? key.size() : to) - from);
}

bool IsBlankText(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n\f") == std::string_view::npos;
}

bool IsVoid(std::string_view name)
{
    return name == "br" || name == "img" || name == "hr" || name == "col" || name == "wbr";
}

class Walker {
public:
    explicit Walker(HtmlScope scope) : scope(scope) {}

    void Walk(xmlNodePtr node, bool inStyle)
    {
        for (; node != nullptr; node = node->next) {
            switch (node->type) {
            case XML_ELEMENT_NODE:
                Element(node);
                break;
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE: {
                const char* text = reinterpret_cast<const char*>(node->content);
                if (text == nullptr) {
                    break;
                }
                const size_t begin = out.size();
                if (inStyle) {
                    out += text;
                } else {
                    AppendEscaped(out, text, false);
                }
                Note(Token::Kind::Text, begin);
                break;
            }
            case XML_DTD_NODE:
                Doctype(reinterpret_cast<xmlDtdPtr>(node));
                break;
            default:
                // Comments, processing instructions and anything else the parser kept go.
                break;
            }
        }
    }

    std::string out;
    // Where the tokens of what is written are noted, if anywhere.
    std::vector<Token>* tokens = nullptr;

private:
    // Notes what was written from `begin` on as a token of `kind`; texts written one after
    // another are one.
    void Note(Token::Kind kind, size_t begin)
    {
        if (tokens == nullptr || begin == out.size()) {
            return;
        }
        const bool blank =
            kind == Token::Kind::Text && IsBlankText(std::string_view(out).substr(begin));
        if (kind == Token::Kind::Text && !tokens->empty() &&
            tokens->back().kind == Token::Kind::Text && tokens->back().end == begin) {
            tokens->back().end = tokens->back().keyEnd = out.size();
            tokens->back().blank = tokens->back().blank && blank;
            return;
        }
        tokens->push_back({kind, blank, begin, out.size(), begin, out.size()});
    }

    void Doctype(xmlDtdPtr dtd)
    {
        if (scope != HtmlScope::Page) {
            return;
        }
        const size_t begin = out.size();
        out += "<!DOCTYPE HTML";
        if (dtd->ExternalID != nullptr) {
            out += " PUBLIC \"";
            AppendEscaped(out, reinterpret_cast<const char*>(dtd->ExternalID), true);
            out += "\"";
            if (dtd->SystemID != nullptr) {
                out += " \"";
                AppendEscaped(out, reinterpret_cast<const char*>(dtd->SystemID), true);
                out += "\"";
            }
        }
        out += ">";
        Note(Token::Kind::Doctype, begin);
        const size_t line = out.size();
        out += "\n";
        Note(Token::Kind::Text, line);
    }

    // The page's own frame: kept in a whole page, unwrapped in a piece of one.
    bool IsFrame(std::string_view name) const
    {
        return name == "html" || name == "body" || (name == "head" && scope == HtmlScope::Page);
    }

    void Element(xmlNodePtr node)
    {
        const std::string name = Lower(reinterpret_cast<const char*>(node->name));
        if (scope == HtmlScope::Page && inHead && (name == "title" || name == "meta")) {
            HeadElement(node, name);
            return;
        }
        if (IsFrame(name)) {
            if (scope == HtmlScope::Fragment) {
                Walk(node->children, false);
                return;
            }
            const bool head = name == "head";
            Open(node, name);
            inHead = head;
            Walk(node->children, false);
            inHead = false;
            Close(name);
            return;
        }
        if (Listed(kDroppedWithContent, name)) {
            return;
        }
        if (Listed(kDroppedEmpty, name)) {
            Walk(node->children, false);
            return;
        }
        if (!Listed(kKeptElements, name)) {
            // An element nobody asked for (a word processor's own tags): its text stays.
            Walk(node->children, false);
            return;
        }
        if (name == "style" && !IsQuietSheet(TextOf(node))) {
            return;
        }
        Open(node, name);
        if (IsVoid(name)) {
            if (node->children != nullptr) {
                Walk(node->children, false);
            }
            return;
        }
        Walk(node->children, name == "style");
        Close(name);
    }

    void Close(const std::string& name)
    {
        const size_t begin = out.size();
        out += "</";
        out += name;
        out += '>';
        Note(Token::Kind::End, begin);
    }

    // A whole page's title and character set; nothing else of the head's meta elements.
    void HeadElement(xmlNodePtr node, const std::string& name)
    {
        if (name == "title") {
            const size_t begin = out.size();
            out += "<title>";
            Note(Token::Kind::Start, begin);
            const size_t text = out.size();
            AppendEscaped(out, TextOf(node), false);
            Note(Token::Kind::Text, text);
            Close(name);
            return;
        }
        // The first of each name is the one an engine reads. A meta element that declares
        // anything else (a refresh, a policy, a cookie) beside its character set keeps only the
        // character set.
        const xmlAttrPtr charsetAttribute = FirstAttribute(node, "charset");
        const xmlAttrPtr equiv = FirstAttribute(node, "http-equiv");
        const bool declaresType =
            equiv != nullptr && Lower(AttributeValue(equiv)) == "content-type";
        if (charsetAttribute == nullptr && !declaresType) {
            return;
        }
        const xmlAttrPtr content = declaresType ? FirstAttribute(node, "content") : nullptr;
        const size_t begin = out.size();
        out += "<meta";
        for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
            if (a == charsetAttribute || (declaresType && (a == equiv || a == content))) {
                AppendAttribute(Lower(reinterpret_cast<const char*>(a->name)), AttributeValue(a),
                                true);
            }
        }
        out += ">";
        Note(Token::Kind::Start, begin);
    }

    static xmlAttrPtr FirstAttribute(xmlNodePtr node, std::string_view name)
    {
        for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
            if (Lower(reinterpret_cast<const char*>(a->name)) == name) {
                return a;
            }
        }
        return nullptr;
    }

    static std::string TextOf(xmlNodePtr node)
    {
        xmlChar* text = xmlNodeGetContent(node);
        std::string out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        xmlFree(text);
        return out;
    }

    void AppendAttribute(const std::string& name, const std::string& value, bool hasValue)
    {
        out += ' ';
        out += name;
        if (hasValue) {
            out += "=\"";
            AppendEscaped(out, value, true);
            out += "\"";
        }
    }

    void Open(xmlNodePtr node, const std::string& name)
    {
        const size_t begin = out.size();
        out += '<';
        out += name;
        for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
            const std::string attribute = Lower(reinterpret_cast<const char*>(a->name));
            const std::string value = AttributeValue(a);
            if (KeepsAttribute(name, attribute, value)) {
                AppendAttribute(attribute, value, a->children != nullptr);
            }
        }
        out += ">";
        Note(Token::Kind::Start, begin);
    }

    // Whether a class list names one of the program's own classes ("varek-…", any case: the
    // program's pages are read in quirks mode, where classes match in any case).
    static bool HoldsOwnClass(const std::string& classes)
    {
        const std::string lower = Lower(std::string_view(classes));
        for (size_t at = lower.find("varek-"); at != std::string::npos;
             at = lower.find("varek-", at + 1)) {
            if (at == 0 || IsClassBlank(lower[at - 1])) {
                return true;
            }
        }
        return false;
    }
    static bool IsClassBlank(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
    }

    static bool KeepsAttribute(const std::string& element, const std::string& name,
                               const std::string& value)
    {
        // The program's own names: the marks it puts on its elements, and the ids and classes
        // it gives them (which its style sheets name). No text of a file takes them; a class
        // list that holds one goes whole.
        if (name.rfind("data-varek", 0) == 0 ||
            (name == "id" && Lower(std::string_view(value)).rfind("varek-", 0) == 0) ||
            (name == "class" && HoldsOwnClass(value))) {
            return false;
        }
        if (name == "src") {
            return element == "img" && IsPictureAddress(value);
        }
        if (name == "href") {
            // A place in the page itself; every other address goes.
            return element == "a" && value.rfind('#', 0) == 0 &&
                   value.find(':') == std::string::npos;
        }
        if (name == "style") {
            return IsQuietStyle(value);
        }
        if (name == "name") {
            // A link's target in the page. A named picture would stand for a property of the
            // page's document (document.body, document.getElementById) to its scripts.
            return element == "a";
        }
        return Listed(kKeptAttributes, name);
    }

    HtmlScope scope;
    bool inHead = false;
};

// A page's markup read a second time, by a reader that takes only the plain shape every HTML
// parser reads alike: tags of a name and attributes (names of letters, values quoted, or
// unquoted without quotes, '<', '=' or '`'), character references the parser here knows, no
// comment, declaration or processing instruction. Its tokens' keys are written in the
// reading's own keys.
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameChar(char c, bool attribute)
{
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' ||
           (attribute && (c == '_' || c == '.'));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

void AppendUtf8(std::string& out, unsigned long c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// `text` with its character references decoded as both the parser here and a web engine
// decode them. A reference the parser does not know, one without its ';' in an attribute, or
// a number an engine reads otherwise is no plain shape. In a text a '&' and letters with no
// ';' stay as they stand (the parser here keeps them; an engine shows them as text too).
bool Decode(std::string_view text, bool attribute, std::string& out)
{
    for (size_t i = 0; i < text.size(); ++i) {
        // A run of plain characters at once.
        size_t run = i;
        while (run < text.size() && text[run] != '&' &&
               (static_cast<unsigned char>(text[run]) >= 0x20 || IsBlank(text[run]))) {
            ++run;
        }
        out.append(text.substr(i, run - i));
        i = run;
        if (i == text.size()) {
            break;
        }
        const char c = text[i];
        if (c != '&') {
            return false; // a control character
        }
        if (i + 1 < text.size() && text[i + 1] == '#') {
            const bool hex = i + 2 < text.size() && (text[i + 2] == 'x' || text[i + 2] == 'X');
            const size_t digits = i + (hex ? 3 : 2);
            const size_t semicolon = text.find(';', digits);
            if (semicolon == std::string_view::npos || semicolon == digits ||
                semicolon - digits > 7) {
                return false;
            }
            unsigned long value = 0;
            for (size_t k = digits; k < semicolon; ++k) {
                const char d = text[k];
                int digit = -1;
                if (d >= '0' && d <= '9') {
                    digit = d - '0';
                } else if (hex && d >= 'a' && d <= 'f') {
                    digit = d - 'a' + 10;
                } else if (hex && d >= 'A' && d <= 'F') {
                    digit = d - 'A' + 10;
                }
                if (digit < 0) {
                    return false;
                }
                value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
            }
            // Controls, an engine's Windows-1252 range, surrogates and non-characters are
            // read otherwise by one reader or the other.
            if ((value < 0x20 && value != '\t' && value != '\n' && value != '\r') ||
                (value >= 0x7F && value <= 0x9F) || (value >= 0xD800 && value <= 0xDFFF) ||
                value == 0xFFFE || value == 0xFFFF || value > 0x10FFFF) {
                return false;
            }
            AppendUtf8(out, value);
            i = semicolon;
            continue;
        }
        size_t k = i + 1;
        while (k < text.size() && (IsAsciiLetter(text[k]) || (text[k] >= '0' && text[k] <= '9'))) {
            ++k;
        }
        if (k == i + 1) {
            out += '&'; // a '&' of text
            continue;
        }
        if (k < text.size() && text[k] == ';') {
            const std::string name(text.substr(i + 1, k - i - 1));
            const htmlEntityDesc* entity = htmlEntityLookup(BAD_CAST name.c_str());
            if (entity == nullptr) {
                return false;
            }
            AppendUtf8(out, entity->value);
            i = k;
            continue;
        }
        if (attribute) {
            return false;
        }
        out.append(text.substr(i, k - i));
        i = k - 1;
    }
    return true;
}

// Whether a text holds nothing the sanitiser writes otherwise (a reference, '<', '>' or a
// control character): its key is the text itself.
bool IsWrittenAsItStands(std::string_view text)
{
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '>' ||
            (static_cast<unsigned char>(c) < 0x20 && !IsBlank(c))) {
            return false;
        }
    }
    return true;
}

// The largest buffer a reading keeps for the next, in bytes.
constexpr size_t kLargestKeptBuffer = size_t{1} << 20;

// A strict reading of a text: its tokens and their keys.
struct Reading {
    std::vector<Token> tokens;
    std::string keys;
    std::string decoded; // a scratch buffer

    // Notes the text of `source` from `begin` to `end`, false when it is no plain text.
    bool Text(std::string_view source, size_t begin, size_t end, bool raw)
    {
        if (begin == end) {
            return true;
        }
        const std::string_view text = source.substr(begin, end - begin);
        Token token;
        token.begin = begin;
        token.end = end;
        token.blank = IsBlankText(text);
        token.keyBegin = keys.size();
        if (raw || IsWrittenAsItStands(text)) {
            keys.append(text);
        } else {
            decoded.clear();
            if (!Decode(text, false, decoded)) {
                return false;
            }
            AppendEscaped(keys, decoded, false);
        }
        token.keyEnd = keys.size();
        tokens.push_back(token);
        return true;
    }
};

// Reads `source` into `reading`, false when it is not of the plain shape.
bool ReadPlainTokens(std::string_view source, HtmlScope scope, Reading& reading)
{
    std::vector<Token>& tokens = reading.tokens;
    std::string& keys = reading.keys;
    const size_t n = source.size();
    size_t i = 0;
    if (scope == HtmlScope::Page && source.rfind("<!DOCTYPE", 0) == 0) {
        i = source.find('>');
        if (i == std::string_view::npos || source.find('<', 1) < i) {
            return false;
        }
        ++i;
        Token doctype;
        doctype.kind = Token::Kind::Doctype;
        doctype.end = i;
        doctype.keyBegin = keys.size();
        keys.append(source.substr(0, i));
        doctype.keyEnd = keys.size();
        tokens.push_back(doctype);
    }
    size_t text = i;
    std::vector<std::string_view> attributes;
    std::string value;
    while ((i = source.find('<', i)) != std::string_view::npos) {
        const size_t tagBegin = i;
        ++i;
        const bool endTag = i < n && source[i] == '/';
        if (endTag) {
            ++i;
        }
        if (i >= n || !IsAsciiLetter(source[i])) {
            if (endTag || (i < n && (source[i] == '!' || source[i] == '?'))) {
                return false;
            }
            continue; // a '<' of text
        }
        if (!reading.Text(source, text, tagBegin, false)) {
            return false;
        }
        const size_t nameBegin = i;
        while (i < n && IsNameChar(source[i], false)) {
            ++i;
        }
        Token tag;
        tag.kind = endTag ? Token::Kind::End : Token::Kind::Start;
        tag.keyBegin = keys.size();
        keys += endTag ? "</" : "<";
        const size_t lowerName = keys.size();
        keys.append(Lower(source.substr(nameBegin, i - nameBegin)));
        const std::string_view name = source.substr(nameBegin, i - nameBegin);
        attributes.clear();
        for (;;) {
            while (i < n && IsBlank(source[i])) {
                ++i;
            }
            if (i >= n) {
                return false;
            }
            if (source[i] == '>') {
                ++i;
                break;
            }
            if (!endTag && source[i] == '/' && i + 1 < n && source[i + 1] == '>') {
                i += 2;
                break;
            }
            if (endTag || !IsNameChar(source[i], true)) {
                return false;
            }
            const size_t attributeBegin = i;
            while (i < n && IsNameChar(source[i], true)) {
                ++i;
            }
            const std::string_view written = source.substr(attributeBegin, i - attributeBegin);
            for (const std::string_view other : attributes) {
                if (other.size() == written.size() &&
                    std::equal(other.begin(), other.end(), written.begin(), [](char x, char y) {
                        return (x | 0x20) == (y | 0x20); // letters, digits, '-', ':', '_', '.'
                    })) {
                    return false; // the parsers keep different ones of the two
                }
            }
            attributes.push_back(written);
            const std::string attribute = Lower(written);
            const size_t nameEnd = i;
            while (i < n && IsBlank(source[i])) {
                ++i;
            }
            if (i >= n) {
                return false;
            }
            // Blanks round '=', and a '<' or '>' in a value, are read alike by every HTML
            // parser but not by every reader of markup: the page is written anew, without them.
            if (source[i] == '=' && (i != nameEnd || (i + 1 < n && IsBlank(source[i + 1])))) {
                return false;
            }
            value.clear();
            if (source[i] != '=') {
                // What the parser here gives an attribute written without a value.
                if (htmlIsBooleanAttr(BAD_CAST attribute.c_str()) == 0) {
                    keys += ' ';
                    keys += attribute;
                    continue;
                }
                value = attribute;
            } else {
                ++i;
                while (i < n && IsBlank(source[i])) {
                    ++i;
                }
                if (i >= n) {
                    return false;
                }
                size_t valueBegin = i;
                size_t valueEnd = 0;
                if (source[i] == '"' || source[i] == '\'') {
                    valueEnd = source.find(source[i], i + 1);
                    if (valueEnd == std::string_view::npos ||
                        source.substr(i + 1, valueEnd - i - 1).find_first_of("<>") !=
                            std::string_view::npos) {
                        return false;
                    }
                    ++valueBegin;
                    i = valueEnd + 1;
                    if (i < n && !IsBlank(source[i]) && source[i] != '>' && source[i] != '/') {
                        return false;
                    }
                } else {
                    while (i < n && !IsBlank(source[i]) && source[i] != '>') {
                        if (std::strchr("\"'<=`", source[i]) != nullptr) {
                            return false;
                        }
                        ++i;
                    }
                    valueEnd = i;
                }
                if (!Decode(source.substr(valueBegin, valueEnd - valueBegin), true, value)) {
                    return false;
                }
            }
            keys += ' ';
            keys += attribute;
            keys += "=\"";
            AppendEscaped(keys, value, true);
            keys += '"';
        }
        keys += '>';
        tag.keyEnd = keys.size();
        tag.begin = tagBegin;
        tag.end = i;
        text = i;
        const std::string_view lower = std::string_view(keys).substr(lowerName, name.size());
        const bool style = !endTag && lower == "style";
        const bool title = !endTag && lower == "title";
        tokens.push_back(tag);
        if (style || title) {
            // A style's or a title's text runs to its end tag, where every parser ends it,
            // and holds no other '<'.
            const size_t close = source.find('<', i);
            if (close == std::string_view::npos ||
                Lower(source.substr(close, 7)) != (style ? "</style" : "</title")) {
                return false;
            }
            if (!reading.Text(source, i, close, style)) {
                return false;
            }
            i = close;
            text = close;
        }
    }
    return reading.Text(source, text, n, false);
}

// Elements whose end a web engine puts where the parser here put it when no end tag is
// written: before the next of their kind or at the end of what holds them.
bool EndMayBeImplied(std::string_view name)
{
    for (const char* implied : {"li", "dt", "dd", "p", "tr", "td", "th", "thead", "tbody", "tfoot",
                                "colgroup", "html", "head", "body"}) {
        if (name == implied) {
            return true;
        }
    }
    return false;
}

// The written page in the spelling of `source` (its case, quotes and references), when
// `source` read alone by the strict reader spells the tags and text written (`ours`, keyed in
// `written`) in the same order: the tokens are paired one by one, each written as `source`
// spells it. White space the parser set aside between tags stays as it was, and so does an
// end tag that closes nothing of the text. An end tag the source leaves to be implied stays
// out: where the next of its kind or the end of what holds it ends it, or an end tag of the
// source that closes it too, and at the end of the source (the page round the text closes
// those, and the renderer repairs a table or a block left open). Anything else unpaired:
// false, and the page stays as written. `same`: what is spelt is `source`, all of it.
bool InSourceSpelling(std::string_view written, const std::vector<Token>& ours,
                      std::string_view source, HtmlScope scope, std::string& out, bool& same)
{
    // The buffers of one reading serve the next on the same thread (a large one is let go).
    thread_local Reading theirs;
    theirs.tokens.clear();
    theirs.keys.clear();
    if (theirs.keys.capacity() > kLargestKeptBuffer) {
        theirs = Reading();
    }
    if (!ReadPlainTokens(source, scope, theirs)) {
        return false;
    }
    const std::string_view keys = theirs.keys;
    const std::vector<Token>& tokens = theirs.tokens;
    // Whether the end tag `ours[i]` closes an element inside the one the source's end tag
    // `theirs` closes (at the end tags the parser wrote there), as that end tag closes both.
    const auto closedBy = [&](size_t i, const Token& their) {
        if (their.kind != Token::Kind::End) {
            return false;
        }
        const std::string_view name = NameOf(keys, their);
        for (; i < ours.size() && ours[i].kind == Token::Kind::End; ++i) {
            if (NameOf(written, ours[i]) == name) {
                return true;
            }
        }
        return false;
    };
    same = true;
    size_t i = 0;
    size_t j = 0;
    const auto take = [&](const Token& token) {
        out.append(source.substr(token.begin, token.end - token.begin));
    };
    while (i < ours.size() || j < tokens.size()) {
        if (i < ours.size() && j < tokens.size() && ours[i].kind == tokens[j].kind &&
            KeyOf(written, ours[i]) == KeyOf(keys, tokens[j])) {
            take(tokens[j]);
            ++i;
            ++j;
        } else if (j < tokens.size() && tokens[j].blank) {
            take(tokens[j]);
            ++j;
        } else if (i < ours.size() && ours[i].blank) {
            out.append(written.substr(ours[i].begin, ours[i].end - ours[i].begin));
            same = false;
            ++i;
        } else if (i < ours.size() && ours[i].kind == Token::Kind::End &&
                   (j == tokens.size() || EndMayBeImplied(NameOf(written, ours[i])) ||
                    closedBy(i, tokens[j]))) {
            ++i;
        } else if (j < tokens.size() && tokens[j].kind == Token::Kind::End &&
                   Listed(kKeptElements, NameOf(keys, tokens[j]))) {
            // An end tag the parser set aside, as it closes nothing the text opened: it ends an
            // element of the page round the text, as the renderer's block commands mean it to.
            take(tokens[j]);
            ++j;
        } else {
            return false;
        }
    }
    return true;
}

// `text` as text: every character shows as it stands.
wxString EscapedText(const wxString& html)
{
    wxString text = html;
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    return text;
}

// One reading of `html` written back: what the parser read and kept, spelt as `html` spelt it
// where it spells the same.
wxString SanitisedOnce(const wxString& html, HtmlScope scope)
{
    const wxScopedCharBuffer utf8 = html.utf8_str();
    const std::string_view input(utf8.data(), utf8.length());
    std::string source;
    if (scope == HtmlScope::Fragment) {
        // Read as the body of a page, where the text will stand.
        source = "<html><body>";
    }
    source.append(input);
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                        HTML_PARSE_NONET | HTML_PARSE_NODEFDTD;
    htmlParserCtxtPtr context = htmlNewParserCtxt();
    htmlDocPtr doc = context == nullptr ? nullptr
                                        : htmlCtxtReadMemory(context, source.data(),
                                                             static_cast<int>(source.size()),
                                                             nullptr, "UTF-8", options);
    // The parser stops at its limits (the depth of nesting, the length of a text run) and
    // keeps only what it read before them: that part is written, the rest is not.
    const bool readWhole = context != nullptr && context->disableSAX == 0;
    if (context != nullptr) {
        htmlFreeParserCtxt(context);
    }
    if (doc == nullptr) {
        // Nothing a parser can read as markup: it shows as text.
        return EscapedText(html);
    }
    thread_local std::vector<Token> tokens;
    tokens.clear();
    if (tokens.capacity() > kLargestKeptBuffer / sizeof(Token)) {
        tokens = std::vector<Token>();
    }
    Walker walker(scope);
    walker.out.reserve(input.size() + 16);
    walker.tokens = readWhole ? &tokens : nullptr;
    walker.Walk(doc->children, false);
    xmlFreeDoc(doc);
    // What is written comes from the tree; its spelling is the text's own where the text, read
    // whole by the strict reader, spells the same tokens.
    std::string spelt;
    bool same = false;
    if (readWhole && InSourceSpelling(walker.out, tokens, input, scope, spelt, same)) {
        // Spelt in the text's own bytes, all of them: the page written is the text.
        return same ? html : wxString::FromUTF8(spelt.data(), spelt.size());
    }
    return wxString::FromUTF8(walker.out.data(), walker.out.size());
}

} // namespace

wxString SanitiseHtml(const wxString& html, HtmlScope scope)
{
    if (html.find('<') == wxString::npos) {
        // No tag: the text cannot hold markup.
        return html;
    }
    // What the parser made of a text by recovering from its errors may read otherwise when
    // read again (an element it left open round a block reads as closed before the block):
    // what is written is read again until it reads as written, and a text that never settles
    // shows as text.
    wxString text = html;
    for (int reading = 0; reading < 4; ++reading) {
        wxString clean = SanitisedOnce(text, scope);
        if (clean == text) {
            return clean;
        }
        text = std::move(clean);
    }
    return EscapedText(text);
}

namespace {

const wxUniChar kMarkOpen(0xFDD4);
const wxUniChar kMarkClose(0xFDD5);

// `clean` with each mark given back its piece of `kept` (the mark of `firstMark` the first
// piece's); a mark of no piece goes.
wxString PutBack(const wxString& clean, const std::vector<wxString>& kept, size_t firstMark = 0)
{
    size_t i = clean.find(kMarkOpen);
    if (i == wxString::npos) {
        return clean;
    }
    wxString out = clean.substr(0, i);
    out.reserve(clean.length());
    for (; i < clean.length(); ++i) {
        if (clean[i] != kMarkOpen) {
            out += clean[i];
            continue;
        }
        const size_t end = clean.find(kMarkClose, i);
        unsigned long index = 0;
        if (end != wxString::npos && clean.Mid(i + 1, end - i - 1).ToULong(&index) &&
            index >= firstMark && index - firstMark < kept.size()) {
            out += kept[index - firstMark];
            i = end;
        }
    }
    return out;
}

} // namespace

wxString SanitiserMark(size_t piece)
{
    wxString mark;
    mark << kMarkOpen << piece << kMarkClose;
    return mark;
}

wxString SanitiseHtmlKeeping(const wxString& html, const std::vector<wxString>& kept,
                             size_t firstMark)
{
    return PutBack(SanitiseHtml(html), kept, firstMark);
}

wxString SanitiseTemplateText(const wxString& text)
{
    if (text.find('<') == wxString::npos) {
        return text;
    }
    // Each command becomes a mark no text holds, read as text wherever it stands, in an
    // attribute's value too.
    std::vector<wxString> commands;
    wxString marked;
    marked.reserve(text.length());
    size_t depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c == kMarkOpen || c == kMarkClose) {
            continue;
        }
        if (c == '{') {
            if (depth++ == 0) {
                start = i;
            }
            continue;
        }
        if (c == '}' && depth > 0) {
            if (--depth == 0) {
                marked << SanitiserMark(commands.size());
                commands.push_back(text.Mid(start, i + 1 - start));
            }
            continue;
        }
        if (depth == 0) {
            marked += c;
        }
    }
    if (depth > 0) {
        // An unclosed brace: the rest is text as the interpreter will read it.
        for (size_t i = start; i < text.length(); ++i) {
            if (text[i] != kMarkOpen && text[i] != kMarkClose) {
                marked += text[i];
            }
        }
    }
    return PutBack(SanitiseHtml(marked), commands);
}

} // namespace varek

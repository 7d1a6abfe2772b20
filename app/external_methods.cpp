// The window.external script of the program's pages and the calls they post, read and checked.
#include "app/external_methods.h"

#include <charconv>
#include <cmath>
#include <string>
#include <variant>

#include "core/globals.h"

namespace varek {

namespace {

struct MethodRow {
    const char* name;
    ExternalMethod method;
    int argCount; // -1: the method does nothing, its arguments are not looked at
};

constexpr MethodRow kMethods[] = {
    {"Bing", ExternalMethod::DesignPageClick, 3},
    {"CardKontr", ExternalMethod::OpenRecordCard, 1},
    {"Direc", ExternalMethod::OpenRecordDocument, 1},
    {"DirRekv", ExternalMethod::IgnoredRecordCall, -1},
    {"Stolbzy", ExternalMethod::OpenFieldList, 1},
    {"RunMasterOnLoad", ExternalMethod::RunMasterOnLoad, 0},
    {"TextRefresh", ExternalMethod::TextRefresh, 0},
    {"Address", ExternalMethod::Address, -1},
    {"NewPageSetup", ExternalMethod::NewPageSetup, 0},
    {"NewPrintMy", ExternalMethod::NewPrintMy, 0},
    {"SetHeaderAndFooter", ExternalMethod::SetHeaderAndFooter, 0},
    {"CountNewPage", ExternalMethod::CountNewPage, -1},
    {"ReopenHTML", ExternalMethod::ReopenHtml, 0},
    {"PutZoomNumber", ExternalMethod::PutZoomNumber, 1},
    {"GetMyHeader", ExternalMethod::GetMyHeader, 1},
    {"GetMyFooter", ExternalMethod::GetMyFooter, 1},
    {"GetPageParam", ExternalMethod::GetPageParam, 1},
};

// A page posts a few short values; anything longer is not one of our calls.
constexpr size_t kMaxMessageLength = 1024;

using JsonValue = std::variant<std::monostate, double, std::wstring>;

// A reader of the one JSON shape pages post: a flat array of strings and numbers. Objects,
// nested arrays, true, false and null are refused.
class FlatArrayReader {
public:
    explicit FlatArrayReader(const std::wstring& text) : text(text) {}

    bool Read(std::vector<JsonValue>& values)
    {
        SkipBlanks();
        if (!Take(L'[')) {
            return false;
        }
        SkipBlanks();
        if (Take(L']')) {
            return AtEnd();
        }
        for (;;) {
            JsonValue value;
            if (!ReadValue(value)) {
                return false;
            }
            values.push_back(std::move(value));
            SkipBlanks();
            if (Take(L']')) {
                return AtEnd();
            }
            if (!Take(L',')) {
                return false;
            }
            SkipBlanks();
        }
    }

private:
    bool AtEnd()
    {
        SkipBlanks();
        return pos == text.size();
    }
    void SkipBlanks()
    {
        while (pos < text.size() && (text[pos] == L' ' || text[pos] == L'\t' ||
                                     text[pos] == L'\n' || text[pos] == L'\r')) {
            ++pos;
        }
    }
    bool Take(wchar_t c)
    {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool ReadValue(JsonValue& value)
    {
        if (pos >= text.size()) {
            return false;
        }
        if (text[pos] == L'"') {
            std::wstring s;
            if (!ReadString(s)) {
                return false;
            }
            value = std::move(s);
            return true;
        }
        double number = 0;
        if (!ReadNumber(number)) {
            return false;
        }
        value = number;
        return true;
    }
    bool ReadString(std::wstring& out)
    {
        ++pos; // opening quote
        while (pos < text.size()) {
            wchar_t c = text[pos++];
            if (c == L'"') {
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c != L'\\') {
                out += c;
                continue;
            }
            if (pos >= text.size()) {
                return false;
            }
            wchar_t e = text[pos++];
            switch (e) {
            case L'"':
                out += L'"';
                break;
            case L'\\':
                out += L'\\';
                break;
            case L'/':
                out += L'/';
                break;
            case L'b':
                out += L'\b';
                break;
            case L'f':
                out += L'\f';
                break;
            case L'n':
                out += L'\n';
                break;
            case L'r':
                out += L'\r';
                break;
            case L't':
                out += L'\t';
                break;
            case L'u': {
                if (pos + 4 > text.size()) {
                    return false;
                }
                unsigned code = 0;
                for (int i = 0; i < 4; ++i) {
                    wchar_t h = text[pos++];
                    code <<= 4;
                    if (h >= L'0' && h <= L'9') {
                        code |= static_cast<unsigned>(h - L'0');
                    } else if (h >= L'a' && h <= L'f') {
                        code |= static_cast<unsigned>(h - L'a' + 10);
                    } else if (h >= L'A' && h <= L'F') {
                        code |= static_cast<unsigned>(h - L'A' + 10);
                    } else {
                        return false;
                    }
                }
                out += static_cast<wchar_t>(code);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }
    bool ReadNumber(double& number)
    {
        size_t start = pos;
        while (pos < text.size() && (std::wcschr(L"+-.0123456789eE", text[pos]) != nullptr)) {
            ++pos;
        }
        if (pos == start) {
            return false;
        }
        std::string ascii(text.begin() + static_cast<std::ptrdiff_t>(start),
                          text.begin() + static_cast<std::ptrdiff_t>(pos));
        auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
        return ec == std::errc() && end == ascii.data() + ascii.size() && std::isfinite(number);
    }

    const std::wstring& text;
    size_t pos = 0;
};

const MethodRow* FindMethod(const wxString& name)
{
    for (const MethodRow& row : kMethods) {
        if (name == row.name) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

ExternalMethod ExternalMethodOf(const wxString& name)
{
    const MethodRow* row = FindMethod(name);
    return row ? row->method : ExternalMethod::Unknown;
}

std::optional<ExternalCall> ParseExternalCall(const wxString& message)
{
    if (message.length() > kMaxMessageLength) {
        return std::nullopt;
    }
    std::wstring text = message.ToStdWstring();
    std::vector<JsonValue> values;
    if (!FlatArrayReader(text).Read(values) || values.empty()) {
        return std::nullopt;
    }
    const auto* name = std::get_if<std::wstring>(&values[0]);
    if (name == nullptr) {
        return std::nullopt;
    }
    const MethodRow* row = FindMethod(wxString(*name));
    if (row == nullptr || row->argCount < 0 ||
        values.size() != static_cast<size_t>(row->argCount) + 1) {
        return std::nullopt;
    }
    ExternalCall call;
    call.method = row->method;
    call.name = row->name;
    for (size_t i = 1; i < values.size(); ++i) {
        const double* number = std::get_if<double>(&values[i]);
        if (number == nullptr || *number != std::trunc(*number) || *number < -2147483648.0 ||
            *number > 4294967295.0) {
            return std::nullopt;
        }
        // The raw 32-bit word of the number, as the page's caller passed it.
        auto word = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(static_cast<std::int64_t>(*number) & 0xFFFFFFFF));
        if (row->method == ExternalMethod::DesignPageClick && i < 3) {
            word = static_cast<std::int16_t>(word & 0xFFFF);
        }
        call.args.push_back(word);
    }
    return call;
}

wxString BuildExternalScript(const wxString& handlerName)
{
    wxString names;
    for (const wxString& name : g_ExternalMethodNames) {
        if (!names.empty()) {
            names += ",";
        }
        names += "\"" + name + "\"";
    }
    // Calls are one-way: every method answers true at once (PutZoomNumber nothing), as the
    // pages expect; values a page needs are pushed into it by the program. The script runs
    // before the page's own and keeps what it posts with in its closure, out of the page's
    // reach. A method that opens a dialog posts only right after the user's own click or key
    // in the page (one dialog for one).
    return "(function(){"
           "var handler=window.webkit&&window.webkit.messageHandlers&&"
           "window.webkit.messageHandlers." +
           handlerName +
           ";"
           "var post=handler?handler.postMessage.bind(handler):null;"
           "var stringify=JSON.stringify;var now=Date.now;"
           "var gestureAt=-1e9;"
           "['mousedown','mouseup','click','keydown','keyup'].forEach(function(t){"
           "document.addEventListener(t,function(e){if(e.isTrusted){gestureAt=now();}},true);});"
           "var dialogs={NewPageSetup:1,NewPrintMy:1,SetHeaderAndFooter:1};"
           "var ext={};"
           "[" +
           names +
           "].forEach(function(n){ext[n]=function(){"
           "if(dialogs[n]===1){if(now()-gestureAt>1000){return true;}gestureAt=-1e9;}"
           "var a=[n];for(var i=0;i<arguments.length;i++){a.push(arguments[i]);}"
           "if(post){post(stringify(a));}"
           "return n==='PutZoomNumber'?undefined:true;};});"
           "try{Object.defineProperty(window,'external',{value:ext,configurable:true,"
           "writable:true});}catch(e){window.external=ext;}"
           "})();";
}

} // namespace varek

/*
 * Builds a plain HTML page from the captions and item texts of a document's template. Callers get
 * the renderer through the factory as the abstract type; its design and document pages both come
 * from one routine that walks the template afresh each time. The look is only remembered, and a
 * newly set one counts as rendered after the next page is built.
 */
#include "editor/ui/page_renderer.h"

#include "core/varek_doc.h"

namespace varek {

namespace {

// Works character by character, so an ampersand is never escaped twice: "a<b&c" becomes
// "a&lt;b&amp;c".
wxString Escape(const wxString& text)
{
    wxString out;
    for (wxUniChar c : text) {
        switch (c.GetValue()) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Until the document renderer is part of the build: the template's captions and item texts
// as plain paragraphs.
class PlainPageRenderer : public PageRenderer {
public:
    explicit PlainPageRenderer(CVarekDoc& doc) : doc(doc) {}

    wxString RenderDesignPage(int /*documentMode*/) override { return Page(); }
    wxString RenderDocumentPage() override { return Page(); }
    void SetApplicationLook(int look) override { this->look = look; }
    int GetRenderedLook() const override { return rendered; }

private:
    wxString Page()
    {
        // Recorded here and not in the setter, so that GetRenderedLook tells which look the last
        // page was built under; it is 0 before the first page.
        rendered = look;
        wxString body;
        const CShell& text = doc.body.templateText;
        for (int s = 0; s < text.GetCount(); ++s) {
            const CRaz* part = text.GetAt(s);
            for (int g = 0; g < part->GetCount(); ++g) {
                const CPar* group = part->GetAt(g);
                for (int i = 0; i < group->GetCount(); ++i) {
                    body += "<P>" + Escape(group->GetAt(i)->text) + "</P>\n";
                }
            }
        }
        return "<!DOCTYPE html><HTML><HEAD><META charset=\"utf-8\"></HEAD><BODY>" + body +
               "</BODY></HTML>";
    }

    // Borrowed: the document must outlive the renderer.
    CVarekDoc& doc;
    int look = 5840;
    int rendered = 0;
};

} // namespace

std::unique_ptr<PageRenderer> MakePageRenderer(CVarekDoc& doc)
{
    return std::make_unique<PlainPageRenderer>(doc);
}

} // namespace varek

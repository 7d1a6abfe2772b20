// The view's page renderer over the document renderer, with the main frame's switches.
#include "editor/page_renderer.h"

#include "core/template_document.h"
#include "editor/option_switches.h"
#include "render/document_renderer.h"

namespace varek {

namespace {

// The renderer of a view: the direct-access switches are the main frame's.
class ViewDocumentRenderer : public DocumentRenderer {
public:
    using DocumentRenderer::DocumentRenderer;

    DirectAccessState GetDirectAccessState() const override
    {
        return GetOptionSwitches().GetDirectAccessState();
    }
    void SetDirectAccessState(DirectAccessState state) override
    {
        GetOptionSwitches().SetDirectAccessState(state);
    }
    bool GetDirectTextAccess() const override { return GetOptionSwitches().GetDirectTextAccess(); }
};

// The document renderer's pages, adapted for the web view.
class DocumentPageRenderer : public PageRenderer {
public:
    explicit DocumentPageRenderer(TemplateDocument& doc) : renderer(doc) {}

    wxString RenderDesignPage(PageKind page) override
    {
        return renderer.RenderHtmlForView(page, kRegisterRowsAtLoad);
    }
    wxString RenderDocumentPage() override { return renderer.RenderDocumentHtmlForView(); }
    wxString RenderPrintDocument() override { return renderer.RenderDocumentHtml(); }
    wxString CurrentPageStamp() override { return renderer.CurrentPageStamp(); }
    void SetApplicationLook(int look) override { renderer.SetApplicationLook(look); }
    int GetRenderedLook() const override { return renderer.GetRenderedLook(); }
    unsigned RegisterRowsFeed() const override { return renderer.RegisterRowsFeed(); }
    std::optional<wxString> RegisterRowsAt(size_t first, size_t count) override
    {
        return renderer.RegisterRowsAt(first, count);
    }

private:
    ViewDocumentRenderer renderer;
};

} // namespace

std::unique_ptr<PageRenderer> MakePageRenderer(TemplateDocument& doc)
{
    return std::make_unique<DocumentPageRenderer>(doc);
}

} // namespace varek

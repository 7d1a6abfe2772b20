#include "core/services.h"

#include <cstdio>

#include "core/services_adapters.h"

namespace varek {

namespace {

Services g_defaultServices;
Services* g_services = nullptr;

ServicesMessageSink g_servicesSink;
// The message sink that was set when services were installed over the defaults.
MessageSink* g_sinkBeforeServices = nullptr;

void WriteToStderr(const wxString& text)
{
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
}

} // namespace

void Services::Message(const wxString& text, MessageKind kind)
{
    if (g_sinkBeforeServices != nullptr) {
        g_sinkBeforeServices->Message(text, kind);
        return;
    }
    WriteToStderr(text);
}

Answer Services::Ask(const wxString& text, QuestionButtons buttons)
{
    if (g_sinkBeforeServices != nullptr) {
        return g_sinkBeforeServices->Ask(text, buttons);
    }
    WriteToStderr(text);
    return buttons == QuestionButtons::YesNo ? Answer::No : Answer::Cancel;
}

void Services::ShowProgress(int /*position*/) {}

bool Services::OpenWithDesktop(const wxString& /*path*/, std::function<void()> /*notOpened*/)
{
    return false;
}

bool Services::OpenInBrowser(const wxString& /*address*/)
{
    return false;
}

float Services::ScreenScale() const
{
    return 1.0f;
}

const DialogMetrics& Services::Metrics() const
{
    static const DialogMetrics normal;
    return normal;
}

std::vector<wxString> Services::InstalledFontFaces() const
{
    return {};
}

int Services::CurrentRibbonTab() const
{
    return 0;
}

bool Services::IsAutosaveOn() const
{
    return false;
}

void Services::CancelClose() {}

void Services::AddToRecentFiles(const wxString& /*path*/) {}

wxString Services::PageCssBlock(const TemplateDocument& /*doc*/) const
{
    return {};
}

void Services::StyleGalleryChanged(const wxString& /*path*/) {}

ViewHost* Services::EditingHost()
{
    return nullptr;
}

InterviewDefineEditor* Services::DefineEditor()
{
    return nullptr;
}

void Services::TemplateMoved(const wxString& /*oldPath*/, const wxString& /*newPath*/,
                             const wxString& /*newName*/)
{
}

bool Services::CloseTemplateWindow(const wxString& /*path*/)
{
    return true;
}

bool Services::Offers(ServiceDialog /*dialog*/) const
{
    return false;
}

std::optional<wxString> Services::ChooseRegister(WindowPlacement /*over*/)
{
    return std::nullopt;
}

std::optional<wxString> Services::ChooseDatabase(const wxString& /*table*/,
                                                 WindowPlacement /*over*/)
{
    return std::nullopt;
}

std::optional<wxString> Services::ChooseDatabaseField(const wxString& /*table*/,
                                                      WindowPlacement /*over*/)
{
    return std::nullopt;
}

void Services::RunHeaderFooterDialog(TemplateDocument& /*doc*/, WindowPlacement /*over*/) {}

bool Services::RunWindowFontsDialog(WindowPlacement /*over*/)
{
    return false;
}

bool Services::RunSettingsDialog(TemplateDocument& /*doc*/, WindowPlacement /*over*/)
{
    return false;
}

std::optional<RecordChoice> Services::ChooseRecord(const RecordChoiceRequest& /*request*/)
{
    return std::nullopt;
}

void Services::ApplyLargeDialogs(int /*value*/) {}

Services* InstallServices(Services* services)
{
    Services* previous = g_services;
    if (services != nullptr && previous == nullptr) {
        g_sinkBeforeServices = SetMessageSink(&g_servicesSink);
    } else if (services == nullptr && previous != nullptr) {
        SetMessageSink(g_sinkBeforeServices);
        g_sinkBeforeServices = nullptr;
    }
    g_services = services;
    return previous;
}

Services& GetServices()
{
    return g_services != nullptr ? *g_services : g_defaultServices;
}

} // namespace varek

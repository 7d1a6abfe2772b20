#pragma once

#include <functional>

#include "core/services.h"
#include "core/template_document.h"
#include "platform/messages.h"

namespace varek {

// The separate slots of today served by the installed services, one by one as their users
// move over: each forwards every call to GetServices() at the time of the call.

// A message sink (SetMessageSink). InstallServices sets one while services are installed.
class ServicesMessageSink : public MessageSink {
public:
    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;
};

// The documents' host (SetDocumentHost).
class ServicesDocumentHost : public DocumentHost {
public:
    int GetCurrentRibbonTab() const override;
    bool IsAutosaveOn() const override;
    void SetCancelClose() override;
    void AddToRecentFileList(const wxString& path) override;
    wxString GetPageCssBlock(const TemplateDocument& doc) const override;
};

// The style gallery hook (WorkFolders::SetStyleGalleryHook).
std::function<void(const wxString& path)> ServicesStyleGalleryHook();

} // namespace varek

#pragma once

// Services for tests, installed in one line: `varek::testing::FakeServices services;`. It
// records what the program asked of the windows and answers from what the test set.

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <wx/string.h>

#include "core/services.h"

namespace varek::testing {

// One dialog the program asked for, in the order asked.
struct AskedDialog {
    ServiceDialog dialog;
    wxString table; // the table of a database or field chooser
    WindowPlacement over;
    const TemplateDocument* doc = nullptr; // of the document dialogs
    int value = 0;                         // of the larger dialogs choice
};

struct MovedTemplate {
    wxString oldPath, newPath, newName;
};

// Records every call in order and answers from the members the test sets.
class RecordingServices : public Services {
public:
    // --- records, in order
    std::vector<wxString> messages;
    std::vector<MessageKind> messageKinds;
    std::vector<wxString> questions;
    std::vector<int> progress;
    std::vector<wxString> openedPaths, openedAddresses;
    int cancelledCloses = 0;
    std::vector<wxString> recentFiles;
    std::vector<wxString> styleGalleries;
    std::vector<MovedTemplate> movedTemplates;
    std::vector<wxString> closedTemplates;
    std::vector<AskedDialog> dialogs;

    // --- answers
    std::deque<Answer> answers; // taken from the front; Yes when empty
    bool desktopOpens = true;   // what OpenWithDesktop and OpenInBrowser answer
    // False: the desktop later says that nothing opened the file; what the program asked to
    // run then is kept in notOpenedCalls.
    bool desktopOpened = true;
    std::vector<std::function<void()>> notOpenedCalls;
    float screenScale = 1.0f;
    DialogMetrics metrics;
    std::vector<wxString> fontFaces;
    int ribbonTab = 0;
    bool autosave = false;
    wxString pageCss;
    ViewHost* viewHost = nullptr;                  // what EditingHost gives
    InterviewDefineEditor* defineEditor = nullptr; // what DefineEditor gives
    bool templateWindowsClose = true;              // what CloseTemplateWindow answers
    // The dialogs: unset, the dialog is not offered and choosers give nothing.
    std::function<std::optional<wxString>(WindowPlacement)> chooseRegister;
    std::function<std::optional<wxString>(const wxString& table, WindowPlacement)> chooseDatabase;
    std::function<std::optional<wxString>(const wxString& table, WindowPlacement)>
        chooseDatabaseField;
    std::function<void(TemplateDocument&, WindowPlacement)> runHeaderFooter;
    std::function<bool(WindowPlacement)> runWindowFonts;
    std::function<bool(TemplateDocument&, WindowPlacement)> runSettings;
    std::function<void(int value)> applyLargeDialogs;
    std::function<std::optional<RecordChoice>(const RecordChoiceRequest&)> chooseRecord;
    std::vector<RecordChoiceRequest> recordRequests; // every ChooseRecord, in order

    void Message(const wxString& text, MessageKind kind) override
    {
        messages.push_back(text);
        messageKinds.push_back(kind);
    }
    Answer Ask(const wxString& text, QuestionButtons) override
    {
        questions.push_back(text);
        if (answers.empty()) {
            return Answer::Yes;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowProgress(int position) override { progress.push_back(position); }
    bool OpenWithDesktop(const wxString& path, std::function<void()> notOpened = {}) override
    {
        openedPaths.push_back(path);
        if (!desktopOpened) {
            notOpenedCalls.push_back(std::move(notOpened));
        }
        return desktopOpens;
    }
    bool OpenInBrowser(const wxString& address) override
    {
        openedAddresses.push_back(address);
        return desktopOpens;
    }
    float ScreenScale() const override { return screenScale; }
    const DialogMetrics& Metrics() const override { return metrics; }
    std::vector<wxString> InstalledFontFaces() const override { return fontFaces; }
    int CurrentRibbonTab() const override { return ribbonTab; }
    bool IsAutosaveOn() const override { return autosave; }
    void CancelClose() override { ++cancelledCloses; }
    void AddToRecentFiles(const wxString& path) override { recentFiles.push_back(path); }
    wxString PageCssBlock(const TemplateDocument&) const override { return pageCss; }
    ViewHost* EditingHost() override { return viewHost; }
    InterviewDefineEditor* DefineEditor() override { return defineEditor; }
    void StyleGalleryChanged(const wxString& path) override { styleGalleries.push_back(path); }
    void TemplateMoved(const wxString& oldPath, const wxString& newPath,
                       const wxString& newName) override
    {
        movedTemplates.push_back({oldPath, newPath, newName});
    }
    bool CloseTemplateWindow(const wxString& path) override
    {
        closedTemplates.push_back(path);
        return templateWindowsClose;
    }

    bool Offers(ServiceDialog dialog) const override
    {
        switch (dialog) {
        case ServiceDialog::Register:
            return static_cast<bool>(chooseRegister);
        case ServiceDialog::Database:
            return static_cast<bool>(chooseDatabase);
        case ServiceDialog::DatabaseField:
            return static_cast<bool>(chooseDatabaseField);
        case ServiceDialog::HeaderFooter:
            return static_cast<bool>(runHeaderFooter);
        case ServiceDialog::WindowFonts:
            return static_cast<bool>(runWindowFonts);
        case ServiceDialog::Settings:
            return static_cast<bool>(runSettings);
        case ServiceDialog::LargeDialogs:
            return static_cast<bool>(applyLargeDialogs);
        case ServiceDialog::Record:
            return static_cast<bool>(chooseRecord);
        }
        return false;
    }
    std::optional<wxString> ChooseRegister(WindowPlacement over) override
    {
        dialogs.push_back({ServiceDialog::Register, {}, over});
        return chooseRegister ? chooseRegister(over) : std::nullopt;
    }
    std::optional<wxString> ChooseDatabase(const wxString& table, WindowPlacement over) override
    {
        dialogs.push_back({ServiceDialog::Database, table, over});
        return chooseDatabase ? chooseDatabase(table, over) : std::nullopt;
    }
    std::optional<wxString> ChooseDatabaseField(const wxString& table,
                                                WindowPlacement over) override
    {
        dialogs.push_back({ServiceDialog::DatabaseField, table, over});
        return chooseDatabaseField ? chooseDatabaseField(table, over) : std::nullopt;
    }
    void RunHeaderFooterDialog(TemplateDocument& doc, WindowPlacement over) override
    {
        dialogs.push_back({ServiceDialog::HeaderFooter, {}, over, &doc});
        if (runHeaderFooter) {
            runHeaderFooter(doc, over);
        }
    }
    bool RunWindowFontsDialog(WindowPlacement over) override
    {
        dialogs.push_back({ServiceDialog::WindowFonts, {}, over});
        return runWindowFonts && runWindowFonts(over);
    }
    bool RunSettingsDialog(TemplateDocument& doc, WindowPlacement over) override
    {
        dialogs.push_back({ServiceDialog::Settings, {}, over, &doc});
        return runSettings && runSettings(doc, over);
    }
    std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& request) override
    {
        dialogs.push_back(
            {ServiceDialog::Record, request.tableName, request.parent, request.document});
        recordRequests.push_back(request);
        return chooseRecord ? chooseRecord(request) : std::nullopt;
    }
    void ApplyLargeDialogs(int value) override
    {
        dialogs.push_back({ServiceDialog::LargeDialogs, {}, {}, nullptr, value});
        if (applyLargeDialogs) {
            applyLargeDialogs(value);
        }
    }
};

// The fake, installed for its lifetime.
using FakeServices = ScopedServices<RecordingServices>;

// Services that give an editor test's view host (nullptr: the views' default host) and leave
// everything else to the defaults: messages and questions go on to the sink set before.
class ViewHostServices : public Services {
public:
    ViewHostServices() = default;
    explicit ViewHostServices(ViewHost* host) : host(host) {}
    ViewHost* EditingHost() override { return host; }

    ViewHost* host = nullptr;
};

// Services that give an interview test's dialog editor (nullptr: Define is off) and leave
// everything else to the defaults.
class DefineEditorServices : public Services {
public:
    DefineEditorServices() = default;
    explicit DefineEditorServices(InterviewDefineEditor* editor) : editor(editor) {}
    InterviewDefineEditor* DefineEditor() override { return editor; }

    InterviewDefineEditor* editor = nullptr;
};

} // namespace varek::testing

// FakeServices, every door of core recorded and answered from what the test sets.
#pragma once

// Services for tests, installed in one line: `varek::testing::FakeServices services;`. It
// records what the program asked of the windows and answers from what the test set.

#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include <wx/string.h>

#include "core/services.h"

namespace varek::testing {

// One dialog the program asked for, in the order asked.
struct AskedDialog {
    std::variant<DataChooser, ProgramDialog> dialog;
    wxString table; // the table of a database or field chooser
    WindowPlacement over;
    const TemplateDocument* doc = nullptr; // of the document dialogs
    int value = 0;                         // of the larger dialogs choice (a DialogSize)
};

// Every door of core: records every call in order and answers from the members the test sets.
class RecordingServices : public UserMessages,
                          public ProgressDisplay,
                          public DesktopLauncher,
                          public ScreenFacts,
                          public ApplicationHost,
                          public TemplateWindows,
                          public DataChoosers,
                          public ProgramDialogs,
                          public ViewFrame {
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
    std::vector<TemplateMove> movedTemplates;
    std::vector<wxString> closedTemplates;
    std::vector<TemplateToShow> shownTemplates;
    std::vector<std::pair<wxString, std::int32_t>> storedDocuments; // table, record
    std::vector<wxString> refreshedDocuments;
    std::vector<wxString> missingFolders;
    std::vector<AskedDialog> dialogs;

    // --- answers
    std::deque<Answer> answers; // taken from the front; Yes when empty
    bool desktopOpens = true;   // what OpenFile and OpenAddress answer
    // False: the desktop later says that nothing opened the file; what the program asked to
    // run then is kept in notOpenedCalls.
    bool desktopOpened = true;
    std::vector<std::function<void()>> notOpenedCalls;
    float screenScale = 1.0f;
    DialogMetrics metrics;
    std::vector<wxString> fontFaces;
    std::optional<ViewMode> viewMode = ViewMode::Home; // of the ribbon tab shown
    bool autosave = false;
    wxString pageCss;
    bool templateWindowsClose = true; // what CloseTemplateWindow answers
    // The dialogs: unset, the dialog is not offered and choosers give nothing.
    std::function<std::optional<wxString>(WindowPlacement)> chooseRegister;
    std::function<std::optional<wxString>(const wxString& table, WindowPlacement)> chooseDatabase;
    std::function<std::optional<wxString>(const wxString& table, WindowPlacement)>
        chooseDatabaseField;
    std::function<void(TemplateDocument&, WindowPlacement)> runHeaderFooter;
    std::function<bool(WindowPlacement)> runWindowFonts;
    std::function<bool(TemplateDocument&, WindowPlacement)> runSettings;
    std::function<bool(TemplateDocument&, WindowPlacement)> runFieldList;
    std::function<void(DialogSize size)> applyLargeDialogs;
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
    void Show(int position) override { progress.push_back(position); }
    bool OpenFile(const wxString& path, std::function<void()> notOpened = {}) override
    {
        openedPaths.push_back(path);
        if (!desktopOpened) {
            notOpenedCalls.push_back(std::move(notOpened));
        }
        return desktopOpens;
    }
    bool OpenAddress(const wxString& address) override
    {
        openedAddresses.push_back(address);
        return desktopOpens;
    }
    float Scale() const override { return screenScale; }
    const DialogMetrics& Metrics() const override { return metrics; }
    std::vector<wxString> InstalledFontFaces() const override { return fontFaces; }
    std::optional<ViewMode> GetSelectedViewMode() const override { return viewMode; }
    bool IsAutosaveOn() const override { return autosave; }
    void CancelClose() override { ++cancelledCloses; }
    void AddToRecentFiles(const wxString& path) override { recentFiles.push_back(path); }
    wxString PageCssBlock(const TemplateDocument&) const override { return pageCss; }
    void StyleGalleryChanged(const wxString& path) override { styleGalleries.push_back(path); }
    void ReportMissingFolder(const wxString& folder) override { missingFolders.push_back(folder); }
    void TemplateMoved(const TemplateMove& move) override { movedTemplates.push_back(move); }
    bool CloseTemplateWindow(const wxString& path) override
    {
        closedTemplates.push_back(path);
        return templateWindowsClose;
    }
    void OpenTemplateWindow(const TemplateToShow& shown) override
    {
        shownTemplates.push_back(shown);
    }
    void OpenStoredDocument(const wxString& table, std::int32_t recordId) override
    {
        storedDocuments.emplace_back(table, recordId);
    }
    void RefreshViewsOfDocument(const wxString& title) override
    {
        refreshedDocuments.push_back(title);
    }

    bool Offers(DataChooser chooser) const override
    {
        switch (chooser) {
        case DataChooser::Register:
            return static_cast<bool>(chooseRegister);
        case DataChooser::Database:
            return static_cast<bool>(chooseDatabase);
        case DataChooser::DatabaseField:
            return static_cast<bool>(chooseDatabaseField);
        case DataChooser::Record:
            return static_cast<bool>(chooseRecord);
        }
        return false;
    }
    bool Offers(ProgramDialog dialog) const override
    {
        switch (dialog) {
        case ProgramDialog::HeaderFooter:
            return static_cast<bool>(runHeaderFooter);
        case ProgramDialog::WindowFonts:
            return static_cast<bool>(runWindowFonts);
        case ProgramDialog::Settings:
            return static_cast<bool>(runSettings);
        case ProgramDialog::LargeDialogs:
            return static_cast<bool>(applyLargeDialogs);
        case ProgramDialog::FieldList:
            return static_cast<bool>(runFieldList);
        }
        return false;
    }
    std::optional<wxString> ChooseRegister(WindowPlacement over) override
    {
        dialogs.push_back({DataChooser::Register, {}, over});
        return chooseRegister ? chooseRegister(over) : std::nullopt;
    }
    std::optional<wxString> ChooseDatabase(const wxString& table, WindowPlacement over) override
    {
        dialogs.push_back({DataChooser::Database, table, over});
        return chooseDatabase ? chooseDatabase(table, over) : std::nullopt;
    }
    std::optional<wxString> ChooseDatabaseField(const wxString& table,
                                                WindowPlacement over) override
    {
        dialogs.push_back({DataChooser::DatabaseField, table, over});
        return chooseDatabaseField ? chooseDatabaseField(table, over) : std::nullopt;
    }
    void RunHeaderFooterDialog(TemplateDocument& doc, WindowPlacement over) override
    {
        dialogs.push_back({ProgramDialog::HeaderFooter, {}, over, &doc});
        if (runHeaderFooter) {
            runHeaderFooter(doc, over);
        }
    }
    bool RunWindowFontsDialog(WindowPlacement over) override
    {
        dialogs.push_back({ProgramDialog::WindowFonts, {}, over});
        return runWindowFonts && runWindowFonts(over);
    }
    bool RunSettingsDialog(TemplateDocument& doc, WindowPlacement over) override
    {
        dialogs.push_back({ProgramDialog::Settings, {}, over, &doc});
        return runSettings && runSettings(doc, over);
    }
    std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& request) override
    {
        dialogs.push_back(
            {DataChooser::Record, request.tableName, request.parent, request.document});
        recordRequests.push_back(request);
        return chooseRecord ? chooseRecord(request) : std::nullopt;
    }
    bool RunFieldList(TemplateDocument& doc, WindowPlacement over) override
    {
        dialogs.push_back({ProgramDialog::FieldList, {}, over, &doc});
        return runFieldList && runFieldList(doc, over);
    }
    void ApplyLargeDialogs(DialogSize size) override
    {
        dialogs.push_back({ProgramDialog::LargeDialogs, {}, {}, nullptr, static_cast<int>(size)});
        if (applyLargeDialogs) {
            applyLargeDialogs(size);
        }
    }
};

// The fake, installed for its lifetime.
using FakeServices = ScopedServices<RecordingServices>;

} // namespace varek::testing

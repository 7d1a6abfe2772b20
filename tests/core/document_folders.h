// The folders, settings and application host a test of open documents works in.
#pragma once

// The world a test of open documents works in: its own folders of templates, databases,
// registers and temporary files under the system's temporary folder, its own settings file, an
// application host that records what the documents ask of it, and the messages shown.

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "core/services.h"
#include "core/work_folders.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace varek::testing_documents {

// The application around the documents.
class FakeHost : public ApplicationHost {
public:
    bool IsAutosaveOn() const override { return autosave; }
    void CancelClose() override { cancelled = true; }
    void AddToRecentFiles(const wxString& path) override { recent.push_back(path); }
    wxString PageCssBlock(const TemplateDocument&) const override { return "<STYLE>css</STYLE>"; }
    bool autosave = false;
    bool cancelled = false;
    std::vector<wxString> recent;
};

class DocumentFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() / ("varek_doc_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        for (const char* sub : {"templates", "db", "registers", "temp"}) {
            std::filesystem::create_directories(root / sub);
        }
        SettingsStore::UseFile(Path("settings.ini"));
        g_WorkFolders.templates.current = Path("templates/");
        g_WorkFolders.databases.current = Path("db/");
        g_WorkFolders.registers.current = Path("registers/");
        g_WorkFolders.tempFolder = Path("temp/");
    }
    void TearDown() override
    {
        SettingsStore::UseFile({});
        std::filesystem::remove_all(root);
    }
    wxString Path(const std::string& rel) const
    {
        return wxString::FromUTF8((root / rel).string());
    }

    std::filesystem::path root;
    ScopedServices<FakeHost> host;
    RecordingMessageSink messages;
};

} // namespace varek::testing_documents

// The Data Sources folders read, normalised, derived from a work folder and saved.
#include "app/data_sources.h"

#include "core/program_settings.h"
#include "core/work_folders.h"
#include "platform/messages.h"

namespace varek {

namespace {

struct GroupNames {
    const char* local;
    const char* network;
    WorkFolders::FolderSet WorkFolders::*set;
};
const GroupNames kGroups[kFolderGroupCount] = {
    {"folder_local_workspace", "folder_network_workspace", &WorkFolders::workspace},
    {"folder_local_templates", "folder_network_templates", &WorkFolders::templates},
    {"folder_local_db", "folder_network_db", &WorkFolders::databases},
    {"folder_local_reestr", "folder_network_reestr", &WorkFolders::registers},
    {"folder_local_fragments", "folder_network_fragments", &WorkFolders::snippets},
    {"folder_local_pictures", "folder_network_pictures", &WorkFolders::pictures},
};

void TrimTrailing(wxString& text, wxUniChar c)
{
    while (!text.empty() && text.Last() == c) {
        text.RemoveLast();
    }
}

} // namespace

FolderTexts ReadFolderTexts(const WorkFolders& folders)
{
    FolderTexts texts;
    for (int i = 0; i < kFolderGroupCount; ++i) {
        texts.local[i] = (folders.*kGroups[i].set).local;
        texts.network[i] = (folders.*kGroups[i].set).network;
    }
    return texts;
}

wxString NormalizeFolder(const wxString& text)
{
    wxString folder = text;
    TrimTrailing(folder, ' ');
    TrimTrailing(folder, '\\');
    TrimTrailing(folder, '/');
    TrimTrailing(folder, ' ');
    folder.Replace("\\", "/");
    return folder.empty() ? folder : folder + "/";
}

std::array<wxString, kFolderGroupCount> DeriveFolders(const wxString& workFolder)
{
    const wxString w = NormalizeFolder(workFolder);
    return {
        w, w + "Templates/", w + "Databases/", w + "Registers/", w + "Snippets/", w + "Pictures/"};
}

std::vector<wxString> TakePathsSnapshot(const FolderTexts& texts)
{
    std::vector<wxString> snapshot;
    for (int i = kWorkspace; i <= kSnippets; ++i) {
        snapshot.push_back(texts.local[i].Upper());
        snapshot.push_back(texts.network[i].Upper());
    }
    snapshot.push_back(texts.network[kSnippets].Upper());
    return snapshot;
}

bool AnyFolderChanged(const std::vector<wxString>& snapshot, const WorkFolders& folders,
                      const FolderTexts& texts)
{
    std::vector<wxString> now = TakePathsSnapshot(texts);
    now[0] = folders.workspace.local.Upper();
    return now != snapshot;
}

void SaveFolders(WorkFolders& folders, const FolderTexts& texts, bool changePaths, bool network)
{
    ProgramSettings().SetDword("changeRestFolders", changePaths ? 1 : 0);
    bool saved = true;
    for (int i = 0; i < kFolderGroupCount; ++i) {
        WorkFolders::FolderSet& set = folders.*kGroups[i].set;
        set.local = NormalizeFolder(texts.local[i]);
        saved = SaveFolderValue(kGroups[i].local, set.local) && saved;
        set.network = NormalizeFolder(texts.network[i]);
        saved = SaveFolderValue(kGroups[i].network, set.network) && saved;
    }
    saved = SaveFolderValue("type_of_source", network ? "network" : "") && saved;
    if (!saved) {
        ShowMessage("The folder settings could not be saved. The folders apply until the "
                    "program ends.",
                    MessageKind::Error);
    }
    folders.sourceType = network ? DataSourceType::Network : DataSourceType::Local;
    folders.SelectSourceType(folders.sourceType);
}

} // namespace varek

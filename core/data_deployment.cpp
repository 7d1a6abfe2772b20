// First-run deployment and restoring of the data files: the program folder holds a master copy
// of every data file; a work folder that has no setting yet is created and filled from it.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <wx/filefn.h>

#include "core/master_copy.h"
#include "core/registers_folder_filler.h"
#include "core/work_folders.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace varek {

namespace {

// A file of the program's master copy (a database, a template, a list): the largest it ships is
// a few megabytes.
constexpr std::uint64_t kMaxDeployedFileBytes = std::uint64_t{256} << 20;

const wxString kFolderKey = "Software\\Vareksoft\\Varekdocs\\Settings";

bool MakeFolder(const wxString& folder, std::vector<wxString>& missing)
{
    std::error_code ec;
    fs::create_directories(ToFsPath(folder), ec);
    if (!fs::is_directory(ToFsPath(folder), ec)) {
        missing.push_back(folder);
        return false;
    }
    return true;
}

} // namespace

void CopyMasterFile(const wxString& source, const wxString& destination, bool required,
             std::vector<wxString>& missing)
{
    if (PathExists(destination)) {
        return;
    }
    std::string bytes;
    if (PathExists(source) && ReadWholeFile(source, bytes, kMaxDeployedFileBytes) &&
        WriteFileAtomically(destination, bytes)) {
        return;
    }
    if (required || PathExists(source)) {
        missing.push_back(destination);
    }
}

namespace {

// Windows wildcards: without regard to case, "*.*" matching every name.
bool MatchesPattern(const wxString& name, const wxString& pattern)
{
    return pattern == "*.*" || pattern == "*" || wxMatchWild(pattern.Lower(), name.Lower(), false);
}

void CopyTree(const wxString& source, const wxString& destination, const wxString& pattern,
              int depth, std::vector<wxString>& missing)
{
    if (depth > 64) {
        return;
    }
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(ToFsPath(source), ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(*it);
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path() < b.path(); });
    for (const auto& entry : entries) {
        const wxString name = FromFsPath(entry.path().filename());
        if (!MatchesPattern(name, pattern)) {
            continue;
        }
        if (entry.is_directory(ec)) {
            if (MakeFolder(destination + name + "/", missing)) {
                CopyTree(source + name + "/", destination + name + "/", pattern, depth + 1,
                         missing);
            }
        } else {
            CopyMasterFile(source + name, destination + name, false, missing);
        }
    }
}

} // namespace

void CopyMasterTree(const wxString& source, const wxString& destination, const wxString& pattern,
                    std::vector<wxString>& missing)
{
    CopyTree(source, destination, pattern, 0, missing);
}

wxString MasterFileNamed(const wxString& folder, const wxString& name)
{
    std::error_code ec;
    for (fs::directory_iterator it(ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const wxString entry = FromFsPath(it->path().filename());
        if (entry.CmpNoCase(name) == 0) {
            return folder + entry;
        }
    }
    return folder + name;
}

std::vector<wxString> WorkFolders::CopyFolderTree(const wxString& source,
                                                  const wxString& destination,
                                                  const wxString& pattern)
{
    std::vector<wxString> missing;
    CopyTree(source, destination, pattern, 0, missing);
    return missing;
}

std::vector<wxString> WorkFolders::DeployDataFiles(const wxString& valueName)
{
    std::vector<wxString> missing;
    const wxString& master = programFolder;
    if (valueName == "folder_local_workspace") {
        for (const wxString& folder : {workspace.defaultFolder, vendorDataFolder, userDataRoot,
                                       privateDataFolder, dictionaryFolder, tempFolder}) {
            MakeFolder(folder, missing);
        }
        CopyTree(master + "dict/", dictionaryFolder, "*.*", 0, missing);
        for (const char* name : {"tmplpr.htm", "varek.cjstyles"}) {
            CopyMasterFile(master + "private/" + name, privateDataFolder + name, false, missing);
        }
    } else if (valueName == "folder_local_templates") {
        if (MakeFolder(templates.defaultFolder, missing)) {
            CopyTree(master + "templates/", templates.defaultFolder, "*.*", 0, missing);
        }
    } else if (valueName == "folder_local_db") {
        if (MakeFolder(databases.defaultFolder, missing)) {
            for (const char* name : {"tables.mdb", "serv.mdb"}) {
                CopyMasterFile(master + "data/" + name, databases.defaultFolder + name, true, missing);
            }
            for (const char* name : {"clauses.lst", "custom.dic", "stylesgallery.dat", "stl.dat"}) {
                CopyMasterFile(master + "data/" + name, databases.defaultFolder + name, false, missing);
            }
            CopyTree(master + "data/", databases.defaultFolder, "*.dsc", 0, missing);
        }
    } else if (valueName == "folder_local_reestr") {
        if (MakeFolder(registers.defaultFolder, missing)) {
            GetRegistersFolderFiller().Fill(master + "archives/", registers.defaultFolder,
                                            missing);
        }
    } else if (valueName == "folder_local_fragments") {
        if (MakeFolder(snippets.defaultFolder, missing)) {
            CopyTree(master + "snippets/", snippets.defaultFolder, "*.lst", 0, missing);
        }
    } else if (valueName == "folder_local_pictures") {
        if (MakeFolder(pictures.defaultFolder, missing)) {
            CopyTree(master + "images/", pictures.defaultFolder, "*.*", 0, missing);
        }
    }
    return missing;
}

bool WorkFolders::RestoreDefaults()
{
    SettingsStore& store = SettingsStore::Get();
    for (const char* name :
         {"folder_local_db", "folder_local_fragments", "folder_local_pictures",
          "folder_local_reestr", "folder_local_templates", "folder_local_workspace",
          "name_local_library", "folder_network_db", "folder_network_fragments",
          "folder_network_pictures", "folder_network_reestr", "folder_network_templates",
          "folder_network_workspace", "name_network_library"}) {
        store.DeleteValue(kFolderKey, name);
    }
    Init(false);
    // Init deployed every row; what a second pass still finds missing could not be restored.
    std::vector<wxString> missing;
    for (const char* row :
         {"folder_local_workspace", "folder_local_templates", "folder_local_db",
          "folder_local_reestr", "folder_local_fragments", "folder_local_pictures"}) {
        const auto rowMissing = DeployDataFiles(row);
        missing.insert(missing.end(), rowMissing.begin(), rowMissing.end());
    }
    sourceType = DataSourceType::Local;
    SelectSourceType(DataSourceType::Local);

    if (missing.empty()) {
        ShowMessage("Data files have been restored.");
        return true;
    }
    wxString text = "Data files could not be restored:";
    for (const wxString& path : missing) {
        text += "\n" + path;
    }
    ShowMessage(text, MessageKind::Error);
    return false;
}

} // namespace varek

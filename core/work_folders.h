// WorkFolders, the program's folders for templates, registers, pictures, snippets and data
// files, and the paths of what they hold.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

namespace varek {

// Writes a folder setting (a string value of the Settings key), creating the key when needed.
[[nodiscard]] bool SaveFolderValue(const wxString& name, const wxString& text);

// What the template library hands back to open: nothing, a register's template (kept in the
// registers folder) or a document template (kept in the library).
enum class TemplateFileKind : int { None = -1, RegisterTemplate = 2, Template = 3 };

// Which folder set the program works with: the local one or the network one (setting
// "type_of_source" "network", and only with a network workspace).
enum class DataSourceType { Local = 1, Network = 2 };

// Where every file of the system lives. Folder texts end with '/'.
//
// - program folder: the master copy of the data files, the install's share/varekdocs (from the
//   build tree: <build>/share/varekdocs); SetProgramFolderOverride points it elsewhere;
// - per-user data: $XDG_DATA_HOME/vareksoft/varekdocs/ with temp/, dict/ and data/;
// - work folders: a local and a network set of workspace, templates, databases, registers,
//   snippets and pictures; the defaults lie in ~/Documents/Varekdocs/.
class WorkFolders {
public:
    WorkFolders();

    // --- start-up and switching
    // Data files that a first start could not put in place are told, unless the caller tells
    // its own outcome (`tellMissing` false).
    void Init(bool tellMissing = true);
    void ReadFolderSettings(bool tellMissing = true);
    void SelectSourceType(DataSourceType type);
    // Rebuilds (empty folder: the current templates folder, map emptied first) or extends the
    // library map.
    void ScanLibraries(const wxString& folder);

    // --- deployment of the data files (data_deployment.cpp)
    // Creates the folders of the row of `valueName` (a local folder value found empty) and
    // copies its data files from the program folder, never replacing a file. Returns what is
    // still missing afterwards (folders and files that should be there).
    std::vector<wxString> DeployDataFiles(const wxString& valueName);
    // Copies the files matching `pattern` from `source` into `destination` (both folders),
    // descending into subfolders whose names match; existing files are kept. Returns the
    // destinations that could not be written.
    std::vector<wxString> CopyFolderTree(const wxString& source, const wxString& destination,
                                         const wxString& pattern);
    // Forgets the folder settings, deploys again what is missing and reports the outcome:
    // "Data files have been restored." or the list of what could not be restored. True when
    // everything is in place.
    bool RestoreDefaults();

    // --- paths
    wxString GetTablesDbPath() const { return databases.current + "tables.mdb"; }
    wxString GetServDbPath() const { return databases.current + "serv.mdb"; }
    // The register's template file in the registers folder; empty for a name that is not a
    // plain file title (empty, "." or "..", or with a path separator).
    wxString GetRegisterTemplatePath(const wxString& name) const;
    wxString GetListPath(const wxString& name) const;
    wxString GetFormDescriptionPath(const wxString& name) const;
    wxString GetClausesPath() const { return databases.current + "clauses.lst"; }
    wxString GetStyleGalleryPath() const { return databases.current + "stylesgallery.dat"; }
    wxString GetUserDictionaryPath() const { return databases.current + "custom.dic"; }
    // The Hunspell library: the private data folder, the program folder's private/, else the
    // bare library name for the system loader.
    wxString GetSpellLibraryPath() const;
    // The converter program beside the running program.
    wxString GetConverterPath() const;
    // Hunspell files of a language ("ru_RU"): the user's dictionary folder, the program
    // folder's dict/, else the system's hunspell folder (returned even when missing).
    wxString GetDictionaryPath(const wxString& language) const;
    wxString GetAffixPath(const wxString& language) const;
    // The table of a language's nouns the declension reads ("ru_RU": lexicon/ru_RU.nouns in the
    // program folder, made by the build).
    wxString GetNounTablePath(const wxString& language) const
    {
        return programFolder + "lexicon/" + language + ".nouns";
    }
    // The same table, and the system's spelling dictionary of the language, in the form the
    // build lays out for mapping (lexicon/ru_RU.nouns.bin, lexicon/ru_RU.spelling.bin).
    wxString GetNounTableImagePath(const wxString& language) const
    {
        return programFolder + "lexicon/" + language + ".nouns.bin";
    }
    wxString GetWordListImagePath(const wxString& language) const
    {
        return programFolder + "lexicon/" + language + ".spelling.bin";
    }
    // Whether the user's dictionary folder or the program folder's dict/ holds the language's
    // own .aff and .dic, which then stand in for the system's.
    bool HasOwnDictionary(const wxString& language) const;
    wxString GetLibraryFolder(const wxString& name);
    wxString GetLibraryFilePath(const wxString& name);
    wxString FindFirstLibraryFile() const;
    // An empty result (with a message) refuses a folder text that climbs out with ".." or
    // names a drive of another system.
    wxString GetTemplateFilePath(const wxString& name, const wxString& folderText,
                                 TemplateFileKind kind);
    wxString ResolvePicturePath(const wxString& picturePath, const wxString& documentPath) const;
    // The recovery copy of a document: the temp folder + the path with ':' as '$', '/' and '\'
    // as '~'.
    wxString GetRecoveryCopyPath(const wxString& documentPath) const;
    void RestoreFromTempCopy(const wxString& documentPath) const;

    // --- the library map: name -> folder; keys compare exactly
    bool HasLibrary(const wxString& name) const;
    size_t GetLibraryCount() const;
    // Names in map order (buckets in order, newest first in a bucket).
    std::vector<std::pair<wxString, wxString>> GetLibraries() const;
    void SetLibrary(const wxString& name, const wxString& folder);

    // --- members
    struct FolderSet {
        wxString current;
        wxString local;
        wxString network;
        wxString defaultFolder;
    };

    wxString programFolder;
    DataSourceType sourceType = DataSourceType::Local;
    wxString vendorDataFolder;
    FolderSet workspace;
    wxString userDataRoot;
    wxString tempFolder;
    wxString dictionaryFolder;
    FolderSet templates;
    wxString localLibraryName;
    wxString networkLibraryName;
    wxString currentLibraryName;
    FolderSet databases;
    wxString privateDataFolder;
    FolderSet registers;
    FolderSet snippets;
    FolderSet pictures;
    wxString pictureLibraryFolder;

    static constexpr int kLibraryBuckets = 257;
    static const wxString kDefaultLibraryName; // "Example Library"
    static const wxString kSpellLibraryName;   // "libhunspell-1.7.so.0"

    // Tests and unusual installs: the program folder to use (empty: found automatically).
    static void SetProgramFolderOverride(const wxString& folder);

private:
    // A local folder with no setting yet gets its default, filled with the data files; what
    // could not be put in place is added to `missing`.
    void ReadFolderPair(FolderSet& set, const wxString& localName, const wxString& networkName,
                        std::vector<wxString>& missing);
    void ScanFolder(const wxString& folder, int depth);
    void NotifyStyleGallery() const;

    std::vector<std::vector<std::pair<wxString, wxString>>> libraryBuckets;
};

extern WorkFolders g_WorkFolders;

} // namespace varek

// The work folders: read from the settings, checked, created and filled from the master copy,
// and the paths of the files kept in them.
#include "core/work_folders.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "core/application_host.h"
#include "core/program_settings.h"
#include "core/template_file.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace varek {

WorkFolders g_WorkFolders;

const wxString WorkFolders::kDefaultLibraryName = "Example Library";
const wxString WorkFolders::kSpellLibraryName = "libhunspell-1.7.so.0";

namespace {

// The folder settings live under the Settings key (written here with the spelling the
// folder code has always used; key names compare without regard to case).
const wxString kFolderKey = "Software\\Vareksoft\\Varekdocs\\Settings";

wxString& ProgramFolderOverride()
{
    static wxString folder;
    return folder;
}

// A folder text with '/' separators and one '/' at the end.
wxString AsFolderText(const wxString& text)
{
    wxString folder = text;
    folder.Replace("\\", "/");
    while (folder.length() > 1 && folder.EndsWith("//")) {
        folder.RemoveLast();
    }
    if (!folder.empty() && !folder.EndsWith("/")) {
        folder += "/";
    }
    return folder;
}

bool ClimbsOut(const wxString& text)
{
    wxString path = text;
    path.Replace("\\", "/");
    for (const wxString& part : wxSplit(path, '/', '\0')) {
        if (part == "..") {
            return true;
        }
    }
    return false;
}

// A folder text from the settings or from a library file that can be used on this system:
// absolute, not climbing with "..".
bool IsUsableFolder(const wxString& text)
{
    const wxString folder = AsFolderText(text);
    return folder.StartsWith("/") && !ClimbsOut(folder);
}

void ShowBadFolder(const wxString& text)
{
    ShowMessage("The folder '" + text + "' is not a valid folder.", MessageKind::Warning);
}

// A shell folder of the user: the XDG user folder when one is configured, else ~/<fallback>.
wxString UserFolder(wxStandardPaths::Dir dir, const char* fallback)
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    const wxString home = wxFileName::GetHomeDir();
    wxString folder = paths.GetUserDir(dir);
    if (folder.empty() || AsFolderText(folder) == AsFolderText(home)) {
        folder = home + "/" + fallback;
    }
    while (folder.length() > 1 && folder.EndsWith("/")) {
        folder.RemoveLast();
    }
    return folder;
}

wxString DataHome()
{
    wxString folder;
    if (!wxGetEnv("XDG_DATA_HOME", &folder) || !folder.StartsWith("/")) {
        folder = wxFileName::GetHomeDir() + "/.local/share";
    }
    while (folder.length() > 1 && folder.EndsWith("/")) {
        folder.RemoveLast();
    }
    return folder;
}

wxString FindProgramFolder()
{
    if (!ProgramFolderOverride().empty()) {
        return AsFolderText(ProgramFolderOverride());
    }
    // <prefix>/bin/varekdocs -> <prefix>/share/varekdocs; in the build tree the programs lie
    // one level below the build folder, which holds share/varekdocs as well.
    fs::path dir = ToFsPath(wxStandardPaths::Get().GetExecutablePath()).parent_path();
    for (int up = 0; up < 3 && !dir.empty(); ++up) {
        std::error_code ec;
        const fs::path candidate = dir / "share" / "varekdocs";
        if (fs::is_directory(candidate, ec)) {
            return AsFolderText(FromFsPath(candidate));
        }
        if (dir == dir.parent_path()) {
            break;
        }
        dir = dir.parent_path();
    }
    return AsFolderText(
        FromFsPath(ToFsPath(wxStandardPaths::Get().GetExecutablePath()).parent_path()));
}

// The bucket of a library name: h * 33 + c over its UTF-16 code units, modulo 257.
unsigned LibraryBucket(const wxString& name)
{
    std::uint32_t h = 0;
    for (const wxUniChar ch : name) {
        const std::uint32_t c = ch.GetValue();
        if (c > 0xFFFF) {
            h = h * 33 + (0xD800 + ((c - 0x10000) >> 10));
            h = h * 33 + (0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            h = h * 33 + c;
        }
    }
    return h % WorkFolders::kLibraryBuckets;
}

} // namespace

bool SaveFolderValue(const wxString& name, const wxString& text)
{
    SettingsStore& store = SettingsStore::Get();
    return store.CreateKey(kFolderKey) && store.WriteString(kFolderKey, name, text);
}

WorkFolders::WorkFolders() : libraryBuckets(kLibraryBuckets) {}

void WorkFolders::SetProgramFolderOverride(const wxString& folder)
{
    ProgramFolderOverride() = folder;
}

void WorkFolders::Init(bool tellMissing)
{
    programFolder = FindProgramFolder();

    vendorDataFolder = DataHome() + "/vareksoft/";
    userDataRoot = vendorDataFolder + "varekdocs/";
    privateDataFolder = userDataRoot + "data/";
    tempFolder = userDataRoot + "temp/";
    dictionaryFolder = userDataRoot + "dict/";

    workspace.defaultFolder =
        UserFolder(wxStandardPaths::Dir_Documents, "Documents") + "/Varekdocs/";
    templates.defaultFolder = workspace.defaultFolder + "Templates/";
    databases.defaultFolder = workspace.defaultFolder + "Databases/";
    registers.defaultFolder = workspace.defaultFolder + "Registers/";
    snippets.defaultFolder = workspace.defaultFolder + "Snippets/";
    pictures.defaultFolder = workspace.defaultFolder + "Pictures/";

    pictureLibraryFolder = UserFolder(wxStandardPaths::Dir_Pictures, "Pictures") + "/";

    ReadFolderSettings(tellMissing);
    SelectSourceType(sourceType);
    libraryBuckets.assign(kLibraryBuckets, {});
    ScanLibraries(wxString());
}

void WorkFolders::ReadFolderPair(FolderSet& set, const wxString& localName,
                                 const wxString& networkName, std::vector<wxString>& missing)
{
    SettingsStore& store = SettingsStore::Get();
    wxString local;
    store.ReadString(kFolderKey, localName, local);
    if (!local.empty() && !IsUsableFolder(local)) {
        // A stored folder that cannot be used here: work in the default for this run, keep
        // the setting for the user to correct.
        ShowBadFolder(local);
        set.local = set.defaultFolder;
    } else if (local.empty()) {
        set.local = set.defaultFolder;
        // A default that cannot be stored is chosen again at the next start.
        static_cast<void>(SaveFolderValue(localName, set.local));
        const std::vector<wxString> notPlaced = DeployDataFiles(localName);
        missing.insert(missing.end(), notPlaced.begin(), notPlaced.end());
    } else {
        set.local = AsFolderText(local);
    }

    wxString network;
    store.ReadString(kFolderKey, networkName, network);
    if (!network.empty() && !IsUsableFolder(network)) {
        ShowBadFolder(network);
        network.clear();
    }
    set.network = AsFolderText(network);
}

void WorkFolders::ReadFolderSettings(bool tellMissing)
{
    SettingsStore& store = SettingsStore::Get();
    // A fresh user has no settings file at all; the key is made here rather than leaving
    // every folder unset.
    if (!store.CreateKey(kFolderKey)) {
        return;
    }
    std::vector<wxString> missing;
    ReadFolderPair(workspace, "folder_local_workspace", "folder_network_workspace", missing);
    ReadFolderPair(templates, "folder_local_templates", "folder_network_templates", missing);
    ReadFolderPair(databases, "folder_local_db", "folder_network_db", missing);
    ReadFolderPair(registers, "folder_local_reestr", "folder_network_reestr", missing);
    ReadFolderPair(snippets, "folder_local_fragments", "folder_network_fragments", missing);
    ReadFolderPair(pictures, "folder_local_pictures", "folder_network_pictures", missing);
    if (tellMissing && !missing.empty()) {
        // A full disk or a file-size limit: the program goes on without them.
        wxString text = "Data files could not be put in place:";
        for (const wxString& path : missing) {
            text += "\n" + path;
        }
        ShowMessage(text, MessageKind::Error);
    }

    localLibraryName.clear();
    networkLibraryName.clear();
    store.ReadString(kFolderKey, "name_local_library", localLibraryName);
    store.ReadString(kFolderKey, "name_network_library", networkLibraryName);
    if (localLibraryName.empty()) {
        localLibraryName = kDefaultLibraryName;
        static_cast<void>(SaveFolderValue("name_local_library", localLibraryName));
    }

    wxString type;
    store.ReadString(kFolderKey, "type_of_source", type);
    sourceType = type == "network" ? DataSourceType::Network : DataSourceType::Local;
    if (workspace.network.empty()) {
        sourceType = DataSourceType::Local;
    }
}

void WorkFolders::SelectSourceType(DataSourceType type)
{
    if (workspace.network.empty()) {
        sourceType = DataSourceType::Local;
        type = DataSourceType::Local;
    }
    const bool network = type == DataSourceType::Network;
    for (FolderSet* set : {&workspace, &templates, &databases, &registers, &snippets, &pictures}) {
        set->current = network ? set->network : set->local;
    }
    currentLibraryName = network ? networkLibraryName : localLibraryName;
    ScanLibraries(wxString());
    NotifyStyleGallery();
}

void WorkFolders::NotifyStyleGallery() const
{
    if (PathExists(GetStyleGalleryPath())) {
        GetApplication().StyleGalleryChanged(GetStyleGalleryPath());
    }
}

// --- the library map ---------------------------------------------------------------------------

void WorkFolders::SetLibrary(const wxString& name, const wxString& folder)
{
    auto& bucket = libraryBuckets[LibraryBucket(name)];
    for (auto& entry : bucket) {
        if (entry.first == name) {
            entry.second = folder;
            return;
        }
    }
    bucket.insert(bucket.begin(), {name, folder});
}

bool WorkFolders::HasLibrary(const wxString& name) const
{
    for (const auto& entry : libraryBuckets[LibraryBucket(name)]) {
        if (entry.first == name) {
            return true;
        }
    }
    return false;
}

size_t WorkFolders::GetLibraryCount() const
{
    size_t count = 0;
    for (const auto& bucket : libraryBuckets) {
        count += bucket.size();
    }
    return count;
}

std::vector<std::pair<wxString, wxString>> WorkFolders::GetLibraries() const
{
    std::vector<std::pair<wxString, wxString>> result;
    for (const auto& bucket : libraryBuckets) {
        result.insert(result.end(), bucket.begin(), bucket.end());
    }
    return result;
}

void WorkFolders::ScanLibraries(const wxString& folder)
{
    if (folder.empty()) {
        libraryBuckets.assign(kLibraryBuckets, {});
        ScanFolder(templates.current, 0);
    } else {
        ScanFolder(AsFolderText(folder), 0);
    }
}

void WorkFolders::ScanFolder(const wxString& folder, int depth)
{
    // A folder tree of a shared drive may loop through links: the depth is capped.
    if (folder.empty() || depth > 64) {
        return;
    }
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(*it);
    }
    // Listed in name order, without regard to case, as the original file system listed them.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return FromFsPath(a.path().filename()).CmpNoCase(FromFsPath(b.path().filename())) < 0;
    });
    for (const auto& entry : entries) {
        const wxString name = FromFsPath(entry.path().filename());
        if (entry.is_directory(ec)) {
            ScanFolder(folder + name + "/", depth + 1);
        } else if (name.length() > 4 && name.EndsWith(".ltr")) {
            SetLibrary(name.Left(name.length() - 4), folder);
        }
    }
}

wxString WorkFolders::GetLibraryFolder(const wxString& requested)
{
    const wxString name = requested.empty() ? currentLibraryName : requested;
    for (const auto& entry : libraryBuckets[LibraryBucket(name)]) {
        if (entry.first == name) {
            return entry.second;
        }
    }
    for (const auto& bucket : libraryBuckets) {
        if (!bucket.empty()) {
            currentLibraryName = bucket.front().first;
            return bucket.front().second;
        }
    }
    return {};
}

wxString WorkFolders::GetLibraryFilePath(const wxString& requested)
{
    wxString name = requested.empty() ? currentLibraryName : requested;
    const bool known = HasLibrary(name);
    const wxString folder = GetLibraryFolder(name);
    if (!known && !folder.empty()) {
        name = currentLibraryName; // the library the fall-back settled on
    }
    return folder + name + ".ltr";
}

wxString WorkFolders::FindFirstLibraryFile() const
{
    std::error_code ec;
    std::vector<wxString> names;
    for (fs::directory_iterator it(ToFsPath(registers.current), ec), end; !ec && it != end;
         it.increment(ec)) {
        const wxString name = FromFsPath(it->path().filename());
        if (it->is_regular_file(ec) && name.Lower().EndsWith(".ltr")) {
            names.push_back(name);
        }
    }
    if (names.empty()) {
        return {};
    }
    std::sort(names.begin(), names.end(),
              [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
    return registers.current + names.front();
}

// --- path getters ------------------------------------------------------------------------------

wxString WorkFolders::GetRegisterTemplatePath(const wxString& name) const
{
    // The name is read from templates: one that is a path, or climbs, names no register here.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != wxString::npos || name.find(wxUniChar(0)) != wxString::npos) {
        return {};
    }
    return registers.current + name + ".kvr";
}

wxString WorkFolders::GetListPath(const wxString& name) const
{
    return snippets.current + name + ".lst";
}

wxString WorkFolders::GetFormDescriptionPath(const wxString& name) const
{
    // A table name is not a path: a separator in it (tables made by other programs may have
    // one) must not lead the file out of the databases folder.
    wxString fileName = name;
    fileName.Replace("/", "_");
    fileName.Replace("\\", "_");
    return JoinPath(databases.current, fileName + ".dsc");
}

wxString WorkFolders::GetSpellLibraryPath() const
{
    for (const wxString& candidate :
         {privateDataFolder + kSpellLibraryName, programFolder + "private/" + kSpellLibraryName}) {
        if (!privateDataFolder.empty() && PathExists(candidate)) {
            return candidate;
        }
    }
    return kSpellLibraryName;
}

wxString WorkFolders::GetConverterPath() const
{
    return AsFolderText(
               FromFsPath(ToFsPath(wxStandardPaths::Get().GetExecutablePath()).parent_path())) +
           "docx2kvr";
}

wxString WorkFolders::GetDictionaryPath(const wxString& language) const
{
    const wxString file = language + ".dic";
    for (const wxString& folder : {dictionaryFolder, programFolder + "dict/"}) {
        if (!folder.empty() && PathExists(folder + file)) {
            return folder + file;
        }
    }
    return "/usr/share/hunspell/" + file;
}

bool WorkFolders::HasOwnDictionary(const wxString& language) const
{
    const wxString affix = GetAffixPath(language);
    const wxString dictionary = GetDictionaryPath(language);
    for (const wxString& folder : {dictionaryFolder, programFolder + "dict/"}) {
        if (!folder.empty() && affix == folder + language + ".aff" &&
            dictionary == folder + language + ".dic") {
            return true;
        }
    }
    return false;
}

wxString WorkFolders::GetAffixPath(const wxString& language) const
{
    const wxString file = language + ".aff";
    for (const wxString& folder : {dictionaryFolder, programFolder + "dict/"}) {
        if (!folder.empty() && PathExists(folder + file)) {
            return folder + file;
        }
    }
    return "/usr/share/hunspell/" + file;
}

wxString WorkFolders::GetTemplateFilePath(const wxString& name, const wxString& folderText,
                                          TemplateFileKind kind)
{
    wxString text = folderText;
    text.Trim().Trim(false);
    // Absolute is a path of this system; a leading single '\' of an old library is relative,
    // and a network path ("\\server") or a drive of the old system points nowhere here.
    const bool absolute = text.StartsWith("/");
    if (text.StartsWith("\\\\")) {
        ShowBadFolder(folderText);
        return {};
    }
    text.Replace("\\", "/");
    // A template name is a file title, never a path.
    if (name.Find('/') != wxNOT_FOUND || name.Find('\\') != wxNOT_FOUND || name == "..") {
        ShowBadFolder(name);
        return {};
    }
    if (ClimbsOut(text) || (text.length() > 1 && text[1] == ':')) {
        ShowBadFolder(folderText);
        return {};
    }
    wxString folder;
    if (absolute) {
        folder = AsFolderText(text);
    } else {
        const wxString base = kind == TemplateFileKind::RegisterTemplate
                                  ? registers.current
                                  : GetLibraryFolder(wxString());
        while (text.EndsWith("/")) {
            text.RemoveLast();
        }
        while (text.StartsWith("/")) {
            text.Remove(0, 1);
        }
        folder = text.empty() ? base : base + text + "/";
    }
    return folder + name + ".kvr";
}

wxString WorkFolders::ResolvePicturePath(const wxString& picturePath,
                                         const wxString& documentPath) const
{
    // Absolute: a path of this system, or a drive or network path of the old one (kept as
    // written; no candidate can stand in for it). A single leading '\' is relative.
    if (picturePath.empty() || picturePath.StartsWith("/") || picturePath.StartsWith("\\\\") ||
        (picturePath.length() > 1 && picturePath[1] == ':')) {
        return picturePath;
    }
    wxString path = picturePath;
    path.Replace("\\", "/");
    while (path.StartsWith("/")) {
        path.Remove(0, 1);
    }
    const wxString first = pictures.current + path;
    if (!pictures.current.empty() && PathExists(first)) {
        return first;
    }
    wxString document = documentPath;
    document.Replace("\\", "/");
    const int slash = document.Find('/', true);
    if (slash != wxNOT_FOUND) {
        const wxString second = document.Left(slash + 1) + path;
        if (PathExists(second)) {
            return second;
        }
    }
    return pictureLibraryFolder + path;
}

wxString WorkFolders::GetRecoveryCopyPath(const wxString& documentPath) const
{
    // The marks that stand for ':' and the separators are escaped first, so two different
    // paths ("/a/b~c.kvr" and "/a/b/c.kvr") never share a recovery copy.
    wxString name = documentPath;
    name.Replace("%", "%25");
    name.Replace("~", "%7E");
    name.Replace("$", "%24");
    name.Replace(":", "$");
    name.Replace("\\", "~");
    name.Replace("/", "~");
    // A file name holds at most 255 bytes, and the save's temporary file beside the copy adds
    // to it: a longer name keeps its end (the document's own name) behind a hash of the whole
    // path, which keeps names of different paths apart.
    constexpr size_t kLongestName = 200;
    if (name.utf8_string().size() <= kLongestName) {
        return tempFolder + name;
    }
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char byte : documentPath.utf8_string()) {
        hash = (hash ^ byte) * 0x100000001b3ULL;
    }
    const wxString prefix = wxString::Format("%016llx~", static_cast<unsigned long long>(hash));
    size_t bytes = prefix.length();
    size_t begin = name.length();
    while (begin > 0) {
        const size_t next = bytes + wxString(name[begin - 1]).utf8_string().size();
        if (next > kLongestName) {
            break;
        }
        bytes = next;
        --begin;
    }
    return tempFolder + prefix + name.Mid(begin);
}

void WorkFolders::RestoreFromTempCopy(const wxString& documentPath) const
{
    const wxString copy = GetRecoveryCopyPath(documentPath);
    if (tempFolder.empty() || !PathExists(copy)) {
        return;
    }
    // A copy older than the file holds work that a later save already replaced: bringing it
    // back would silently undo that save, so it is dropped instead.
    std::error_code error;
    const std::filesystem::path copyPath(copy.utf8_string());
    const std::filesystem::path filePath(documentPath.utf8_string());
    if (PathExists(documentPath) && std::filesystem::last_write_time(copyPath, error) <
                                        std::filesystem::last_write_time(filePath, error)) {
        std::filesystem::remove(copyPath, error);
        return;
    }
    std::string bytes;
    wxString why;
    if (!ReadWholeFile(copy, bytes, kMaxTemplateFileBytes) ||
        !WriteFileAtomically(documentPath, bytes, &why)) {
        ShowMessage("The recovery copy " + copy + " could not be put back over " + documentPath +
                        (why.empty() ? wxString() : " (" + why + ")") + ". The copy is kept.",
                    MessageKind::Warning);
    }
}

} // namespace varek

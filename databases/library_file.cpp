#include "databases/library_file.h"

#include <algorithm>

#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"

namespace varek {

int LibraryKindFromFile(int code)
{
    switch (code) {
    case kLibraryOpenFolder:
    case kLibraryTemplate:
    case kLibraryRegister:
        return code;
    case 10:
        return kLibraryRegister;
    default:
        return kLibraryFolder;
    }
}

bool IsSafeLabel(const wxString& label)
{
    return !label.empty() && label != "." && label != ".." && label.Find('/') == wxNOT_FOUND &&
           label.Find('\\') == wxNOT_FOUND;
}

wxString LibraryNameOfFile(const wxString& fileName)
{
    wxString name = fileName;
    name.Replace(".ltr", "");
    name.Replace(".LTR", "");
    return name;
}

// --- storing -----------------------------------------------------------------------------------

namespace {

void StoreLevel(CArchive& ar, const std::vector<LibraryItem>& items, int& handle)
{
    ar.WriteInt32(static_cast<std::int32_t>(items.size()));
    for (const LibraryItem& item : items) {
        ar.WriteInt32(++handle);
        ar.WriteInt32(item.kind);
        ar.WriteString(item.label);
        ar.WriteString(item.extraText);
        ar.WriteString(item.folderText);
        ar.WriteInt32(item.children.empty() ? 0 : 1);
        if (!item.children.empty()) {
            StoreLevel(ar, item.children, handle);
        }
    }
}

} // namespace

std::string StoreLibrary(const LibraryTree& tree, int selected)
{
    CArchive ar;
    int handle = 0;
    StoreLevel(ar, tree.items, handle);
    ar.WriteInt32(selected);
    return ar.TakeBytes();
}

// --- loading -----------------------------------------------------------------------------------

namespace {

// The smallest record: four integers and three empty 8-bit strings.
constexpr std::size_t kSmallestRecord = 4 * 4 + 3;

class LibraryReader {
public:
    explicit LibraryReader(std::string_view bytes) : ar(bytes) {}

    void ReadLevel(std::vector<LibraryItem>& items, std::size_t depth)
    {
        if (depth > kLibraryMaxDepth) {
            throw Refused{"the library's folders are nested too deeply"};
        }
        const std::int32_t count = ar.ReadInt32();
        if (count < 0 || static_cast<std::size_t>(count) > ar.BytesLeft() / kSmallestRecord ||
            total + static_cast<std::size_t>(count) > kLibraryMaxItems) {
            throw Refused{"the library holds an impossible number of items"};
        }
        total += static_cast<std::size_t>(count);
        items.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            LibraryItem item;
            ar.ReadInt32(); // the handle at writing time
            item.kind = LibraryKindFromFile(ar.ReadInt32());
            item.label = ar.ReadString();
            item.extraText = ar.ReadString();
            item.folderText = ar.ReadString();
            if (item.label.length() > kLibraryMaxLabel ||
                (!IsLibraryFolder(item.kind) && !IsSafeLabel(item.label)) ||
                (IsLibraryFolder(item.kind) && item.label.Find('/') != wxNOT_FOUND) ||
                item.folderText.Find("..") != wxNOT_FOUND) {
                throw Refused{"the library names a file outside its folders"};
            }
            if (ar.ReadInt32() != 0) {
                ReadLevel(item.children, depth + 1);
            }
            items.push_back(std::move(item));
        }
    }

    struct Refused {
        const char* reason;
    };

private:
    CArchive ar;
    std::size_t total = 0;
};

} // namespace

bool LoadLibrary(std::string_view bytes, LibraryTree& tree, wxString* error)
{
    tree.items.clear();
    LibraryReader reader(bytes);
    LibraryTree read;
    try {
        reader.ReadLevel(read.items, 0);
    } catch (const LibraryReader::Refused& refused) {
        if (error) {
            *error = refused.reason;
        }
        return false;
    } catch (const CArchiveException& e) {
        if (error) {
            *error = e.what();
        }
        return false;
    }
    tree = std::move(read);
    return true;
}

bool ReadLibraryFile(const wxString& path, LibraryTree& tree, wxString* error)
{
    tree.items.clear();
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        if (error) {
            *error = "cannot read " + path;
        }
        return false;
    }
    return LoadLibrary(bytes, tree, error);
}

bool WriteLibraryFile(const wxString& path, const LibraryTree& tree, wxString* error)
{
    if (!FileExists(path)) {
        if (error) {
            *error = path + " does not exist";
        }
        return false;
    }
    return WriteFileAtomically(path, StoreLibrary(tree), error);
}

bool CreateLibraryFile(const wxString& path, wxString* error)
{
    if (PathExists(path)) {
        if (error) {
            *error = path + " exists";
        }
        return false;
    }
    return WriteFileAtomically(path, StoreLibrary(LibraryTree{}), error);
}

// --- the flat list -----------------------------------------------------------------------------

namespace {

void CollectTemplates(const std::vector<LibraryItem>& items, const wxString& library,
                      std::vector<LibraryEntry>& out)
{
    for (const LibraryItem& item : items) {
        if (item.kind == kLibraryTemplate) {
            out.push_back({item.label, item.folderText, item.extraText, library});
        }
        CollectTemplates(item.children, library, out);
    }
}

} // namespace

std::vector<LibraryEntry> ReadLibraryEntries(const LibraryTree& tree, const wxString& library)
{
    std::vector<LibraryEntry> out;
    CollectTemplates(tree.items, library, out);
    return out;
}

void AppendLibraryEntries(std::vector<LibraryEntry>& list, const std::vector<LibraryEntry>& read,
                          const wxString& libraryFolder)
{
    for (const LibraryEntry& entry : read) {
        wxString text = entry.folder;
        text.Trim().Trim(false);
        wxString folder;
        if (text.StartsWith("/")) {
            folder = AsFolder(text);
        } else if (text.StartsWith("\\\\") || (text.length() > 1 && text[1] == ':')) {
            continue; // a drive or network folder of another system points nowhere here
        } else {
            text.Replace("\\", "/");
            while (text.StartsWith("/")) {
                text.Remove(0, 1);
            }
            folder = text.empty() ? libraryFolder : AsFolder(libraryFolder + text);
        }
        const bool known = std::any_of(list.begin(), list.end(),
                                       [&](const LibraryEntry& e) { return e.name == entry.name; });
        if (!known) {
            list.push_back({entry.name, folder, entry.extraText, entry.library});
        }
    }
}

FilteredEntries FilterLibraryEntries(const std::vector<LibraryEntry>& list, const wxString& search)
{
    FilteredEntries result;
    const wxString wanted = search.Upper();
    for (const LibraryEntry& entry : list) {
        if (wanted.empty() || entry.name.Upper().Find(wanted) != wxNOT_FOUND) {
            result.names.push_back(entry.name);
        }
    }
    std::sort(result.names.begin(), result.names.end(),
              [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
    result.countText = wxString::Format("%d of %d", static_cast<int>(result.names.size()),
                                        static_cast<int>(list.size()));
    return result;
}

} // namespace varek

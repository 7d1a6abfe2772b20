// Library files stored and read, their items indexed and merged with new templates found in
// the folders, and the flat list of entries.
#include "databases/library_file.h"

#include <algorithm>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <wx/hashmap.h>

#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "platform/paths.h"

namespace varek {

// Reduces the codes found in a file to the kinds the program works with. The second register code
// becomes kLibraryRegister, so storing the library again writes only that one; an unlisted code
// becomes a folder, so its children can still be read.
int LibraryKindFromFile(int code)
{
    switch (code) {
    case kLibraryOpenFolder:
    case kLibraryTemplate:
    case kLibraryRegister:
        return code;
    case kLibraryRegisterStoredAlso:
        return kLibraryRegister;
    default:
        return kLibraryFolder;
    }
}

// The label must be usable as a single file name: "." and ".." name folders, and either separator
// would lead into another folder. The backslash is refused as well, so "a\b" fails just like
// "a/b".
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

// Writes a level as its item count followed by the items, each parent directly followed by its
// children. `handle` is shared by all levels: a folder with one template inside and a register
// after it get 1, 2 and 3. ReadLevel must read the fields in exactly this order.
void StoreLevel(CArchive& ar, const std::vector<LibraryItem>& items, int& handle)
{
    ar.WriteInt32(static_cast<std::int32_t>(items.size()));
    for (const LibraryItem& item : items) {
        ar.WriteInt32(++handle);
        ar.WriteInt32(item.kind);
        ar.WriteString(item.label);
        ar.WriteString(item.extraText);
        ar.WriteString(item.folderText);
        // The flag tells the reader whether a nested level, starting with its own count, follows
        // at once; an empty level is not written at all.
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
    // The selection follows the last item. LoadLibrary stops after the items and leaves this
    // number unread.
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
        // The top level has depth 0. The limit keeps a damaged or odd file from exhausting the
        // stack through recursion.
        if (depth > kLibraryMaxDepth) {
            throw Refused{"the library's folders are nested too deeply"};
        }
        const std::int32_t count = ar.ReadInt32();
        // The count is checked before anything is reserved, so a corrupt number cannot ask for a
        // huge allocation. The negative case must come first, because the cast would turn it into
        // a very large value.
        if (count < 0 || static_cast<std::size_t>(count) > ar.BytesLeft() / kSmallestRecord ||
            total + static_cast<std::size_t>(count) > kLibraryMaxItems) {
            throw Refused{"the library holds an impossible number of items"};
        }
        // The total runs over all levels, so many small nested levels cannot together exceed the
        // item limit.
        total += static_cast<std::size_t>(count);
        items.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            LibraryItem item;
            ar.ReadInt32(); // the handle at writing time
            item.kind = LibraryKindFromFile(ar.ReadInt32());
            item.label = ar.ReadString();
            item.extraText = ar.ReadString();
            item.folderText = ar.ReadString();
            // Templates and registers need a label that can serve as a file name, while a folder's
            // label is only barred from containing '/'. The folder text is refused for ".."
            // anywhere, so even "a..b" rejects the whole library.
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

    // A type of its own keeps refusals by these checks apart from the archive's read errors. The
    // reason points to string literals, so it stays valid after the reader's stack is unwound.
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
    // The caller's tree is emptied at once and the items are read into a separate one, so a
    // failure halfway leaves an empty tree, never part of a library.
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
    } catch (const std::bad_alloc&) {
        if (error) {
            *error = "there is not enough memory to read it";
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
    if (ReadDataFile(path, kLibraryMaxFileSize, bytes, error) != DataFileRead::Read) {
        return false;
    }
    if (!LoadLibrary(bytes, tree, error)) {
        if (error) {
            *error = "Cannot read " + path + ": " + *error;
        }
        return false;
    }
    return true;
}

namespace {

// Open and closed folders share one number, so a folder still matches after being opened or
// closed. Other kinds keep their own number, so a template and a register with the same label stay
// distinct.
wxString MergeKey(const LibraryItem& item)
{
    return wxString::Format("%d:", IsLibraryFolder(item.kind) ? kLibraryFolder : item.kind) +
           item.label;
}

using LevelIndex = std::unordered_map<wxString, std::size_t, wxStringHash, wxStringEqual>;

LevelIndex IndexLevel(const std::vector<LibraryItem>& level)
{
    LevelIndex index;
    index.reserve(level.size());
    for (std::size_t i = 0; i < level.size(); ++i) {
        index.emplace(MergeKey(level[i]), i); // the first of equal items is the one matched
    }
    return index;
}

// `base` is null where the level did not exist when it was read, `ours` where our side no
// longer has it (new items then go to `top`).
std::size_t MergeLevel(const std::vector<LibraryItem>* base, const std::vector<LibraryItem>& theirs,
                       std::vector<LibraryItem>* ours, std::vector<LibraryItem>& top)
{
    const LevelIndex baseIndex = base ? IndexLevel(*base) : LevelIndex{};
    // The index holds positions, not pointers, because `ours` grows during the loop and may move
    // its items in memory.
    LevelIndex ourIndex = ours ? IndexLevel(*ours) : LevelIndex{};
    std::size_t added = 0;
    for (const LibraryItem& item : theirs) {
        const wxString key = MergeKey(item);
        const auto inBase = baseIndex.find(key);
        const auto inOurs = ourIndex.find(key);
        LibraryItem* our = inOurs != ourIndex.end() ? &(*ours)[inOurs->second] : nullptr;
        // New means absent from both sides. An item in the base but not in ours was removed on our
        // side and is not brought back, though its children are still searched: if ours dropped
        // folder A and theirs added y inside it, y goes to `top`.
        if (inBase == baseIndex.end() && !our) {
            std::vector<LibraryItem>& into = ours ? *ours : top;
            // The item is copied with its whole subtree, so there is no descent into it and it
            // counts as one addition however many children it has.
            into.push_back(item);
            if (ours) {
                // Indexing the new item lets a second equal one in `theirs` match it instead of
                // being added twice.
                ourIndex.emplace(key, ours->size() - 1);
            }
            ++added;
            continue;
        }
        const std::vector<LibraryItem>* baseChildren =
            inBase != baseIndex.end() ? &(*base)[inBase->second].children : nullptr;
        // For a matched item only the children are merged; our own kind, extra text and folder
        // text stay, even where theirs differ.
        added += MergeLevel(baseChildren, item.children, our ? &our->children : nullptr, top);
    }
    return added;
}

} // namespace

std::size_t MergeNewLibraryItems(const LibraryTree& base, const LibraryTree& theirs,
                                 LibraryTree& ours)
{
    std::vector<LibraryItem> top;
    std::size_t added = MergeLevel(&base.items, theirs.items, &ours.items, top);
    // Homeless items join the root only after the walk, since adding them earlier could move the
    // very items the recursion points into. They are appended without comparing them to what the
    // root already holds.
    for (LibraryItem& item : top) {
        ours.items.push_back(std::move(item));
    }
    return added;
}

// Only replaces a file that exists, so a library removed in the meantime is not silently created
// again; CreateLibraryFile is the counterpart that refuses an existing path.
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
        // Descends whatever the kind, so templates inside folders are found too; the list comes
        // out in tree order, each parent before its children.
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

// Turns each entry's folder text into a full folder and adds entries whose name is not yet listed.
// Names compare exactly and the first one wins, whether it was in the list before or came earlier
// in `read`. `libraryFolder` must end with '/', as relative texts are joined to it directly.
void AppendLibraryEntries(std::vector<LibraryEntry>& list, const std::vector<LibraryEntry>& read,
                          const wxString& libraryFolder)
{
    std::unordered_set<wxString, wxStringHash, wxStringEqual> known;
    known.reserve(list.size() + read.size());
    for (const LibraryEntry& e : list) {
        known.insert(e.name);
    }
    list.reserve(list.size() + read.size());
    for (const LibraryEntry& entry : read) {
        wxString text = entry.folder;
        text.Trim().Trim(false);
        wxString folder;
        if (text.StartsWith("/")) {
            folder = AsFolder(text);
        } else if (text.StartsWith("\\\\") || (text.length() > 1 && text[1] == ':')) {
            // Skipped before its name is recorded, so a later entry of the same name with a usable
            // folder can still be added.
            continue; // a drive or network folder of another system points nowhere here
        } else {
            // Relative texts may use backslashes: "\Letters\Old" becomes "/Letters/Old", loses its
            // leading slash and is joined as "Letters/Old" below the library's folder. An empty
            // text means the library's folder itself.
            text.Replace("\\", "/");
            while (text.StartsWith("/")) {
                text.Remove(0, 1);
            }
            folder = text.empty() ? libraryFolder : AsFolder(libraryFolder + text);
        }
        if (known.insert(entry.name).second) {
            list.push_back({entry.name, folder, entry.extraText, entry.library});
        }
    }
}

// Matches the search text anywhere in a name without regard to case; an empty search keeps
// everything. The pairs point at names inside `list`, which outlives them.
FilteredEntries FilterLibraryEntries(const std::vector<LibraryEntry>& list, const wxString& search)
{
    FilteredEntries result;
    const wxString wanted = search.Upper();
    // Each name is folded once, not at every comparison of the sort.
    std::vector<std::pair<wxString, const wxString*>> found;
    for (const LibraryEntry& entry : list) {
        if (wanted.empty() || entry.name.Upper().Find(wanted) != wxNOT_FOUND) {
            found.emplace_back(entry.name.Lower(), &entry.name);
        }
    }
    // The stable sort keeps names that differ only in case in their list order, so the result does
    // not change from call to call.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    result.names.reserve(found.size());
    for (const auto& [folded, name] : found) {
        result.names.push_back(*name);
    }
    // Shown against the whole list, as in "2 of 5"; the casts give %d the int it expects.
    result.countText = wxString::Format("%d of %d", static_cast<int>(result.names.size()),
                                        static_cast<int>(list.size()));
    return result;
}

} // namespace varek

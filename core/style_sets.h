// StyleSets, the paragraph styles of the ribbon's galleries kept in "stylesgallery.dat".
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <wx/string.h>

#include "core/template_model.h"

namespace varek {

class TemplateDocument;

// The paragraph style sets of the ribbon's galleries: list 0 for document templates, list 1
// for the other types, kept in "stylesgallery.dat". A style is a group whose caption is its
// name and whose item 1 holds the values it applies.
// A gallery file larger than this is refused unread: a style set is a few hundred bytes.
inline constexpr std::uint64_t kStyleGalleryMaxSize = 16 * 1024 * 1024;

class StyleSets {
public:
    StyleSets() = default;
    ~StyleSets() = default;
    StyleSets(const StyleSets&) = delete;
    StyleSets& operator=(const StyleSets&) = delete;

    // Chooses the document that Apply and EditStyle work on (borrowed).
    void Attach(TemplateDocument* doc);
    // Style `n` of list `t`, or null (out of range: with a message).
    TemplateGroup* GetStyle(unsigned t, std::uint16_t n);
    // Applies style `n` of the selected list to the attached document; -1 only resets the
    // numbering memory and the base size.
    void Apply(int n);
    // Runs the style editor on style `n` of the selected list; true when it ended with OK.
    bool EditStyle(int n);
    // Loads or stores `file` (which must exist; a missing file changes nothing, silently).
    // An archive error while loading goes to the caller.
    void LoadStore(FileDirection direction, const wxString& file);

    // Loads the gallery `file` for the program. A file that cannot be read leaves the lists as
    // they were and is told to the user once.
    void LoadGallery(const wxString& file);
    // Stores the lists back to `file` when the program ends. A gallery whose file could not be
    // read is written only when the user changed a style since, and then only after the
    // unreadable file was kept beside it as "<file>.bak". A file another program saved after it
    // was read here is kept when nothing changed here, and replaced only when the user agrees.
    void StoreGallery(const wxString& file);

    // The style editor dialog, provided by the editor: edits the style in place, true on OK.
    std::function<bool(TemplateGroup& style)> styleEditor;

    OwnedList<TemplateGroup> lists[2];
    std::int32_t counts[2] = {0, 0};
    std::uint16_t listSelector = 1;
    int mainPartIndex = 0;

private:
    struct NumberingRow {
        bool used = false;
        bool numberColumn = false;
        double indent = 0;
        std::int32_t leftMargin = 0;
    };
    void RememberNumbering(const TemplateItem& paragraph);
    void ApplyNumbering(TemplateItem& paragraph) const;
    void SetSizesFrom(int size);

    TemplateDocument* document = nullptr;
    std::array<NumberingRow, 22> numbering{};
    // What the file was when it was last read or written here: size, time and inode (a save
    // elsewhere renames a new file over it).
    struct FileStamp {
        bool known = false;
        std::int64_t size = 0;
        std::int64_t seconds = 0;
        std::int64_t nanoseconds = 0;
        std::uint64_t inode = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const wxString& file);

    bool readFailed = false; // the last load of the gallery's file failed
    wxString readError;      // why, when the file was refused
    FileStamp readStamp;
    bool edited = false; // a style was changed since the last load
};

} // namespace varek

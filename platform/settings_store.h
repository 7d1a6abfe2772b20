// SettingsStore, the user's settings as keys of named string and number values in one file.
#pragma once

// The user's settings, kept the way the registry kept them: keys (paths of names joined by
// '\'), each holding named string and number values. On disk it is one wxFileConfig file in
// the user's config folder, a key becoming a group. Key and value names compare without regard
// to letter case, as registry names do; the spelling first written is kept.

#include <cstdint>
#include <memory>
#include <optional>

#include <wx/string.h>

class wxFileConfig;

namespace varek {

class SettingsStore {
public:
    // The most a settings file may hold; a real one holds a few kilobytes in a few keys nested
    // four levels deep. Keys are counted as the file form keeps them: "[a/b/c]" is three, each
    // inside the one before (and the form walks and frees them by recursion).
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{1} << 20;
    static constexpr size_t kMaxLines = 20000;
    static constexpr size_t kMaxGroups = 2000;
    static constexpr size_t kMaxGroupDepth = 16;

    // A store kept in `filePath`; the file is read now and created by the first write. A file
    // that is larger than the bounds above, no regular file, unreadable or no UTF-8 text is not
    // read: the user is told, the store starts empty (the program's defaults), keeps what is
    // written in memory and never writes over the file.
    explicit SettingsStore(const wxString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The user's store: DefaultFilePath(), or the file given to UseFile.
    static SettingsStore& Get();
    // "<user config folder>/varekdocs/settings.ini"; the config folder is $XDG_CONFIG_HOME,
    // else ~/.config.
    static wxString DefaultFilePath();
    // Makes Get() use `filePath` from now on (an empty text: the default file again). Tests
    // point the store at a temporary folder with it.
    static void UseFile(const wxString& filePath);

    const wxString& GetFilePath() const { return filePath; }

    // False when the key or the value is missing, or the number is not a number.
    bool ReadString(const wxString& key, const wxString& name, wxString& value) const;
    bool ReadDword(const wxString& key, const wxString& name, std::uint32_t& value) const;
    // Create the key when it is missing; false when the file cannot be written (or was not
    // read), cannot keep the value name (empty, holding '/', or ending in a blank) or the key
    // would take the store past the bounds above (the file would then be refused when read
    // again): such a value is never stored.
    bool WriteString(const wxString& key, const wxString& name, const wxString& value);
    bool WriteDword(const wxString& key, const wxString& name, std::uint32_t value);
    // False when the value was not there.
    bool DeleteValue(const wxString& key, const wxString& name);
    bool KeyExists(const wxString& key) const;
    bool CreateKey(const wxString& key);

private:
    // The group path of a key; missing levels are left to be added (create: `added` gets their
    // number, and a key past the bounds gives no path) or make the result empty.
    std::optional<wxString> WalkGroups(const wxString& key, bool create,
                                       size_t* added = nullptr) const;
    std::optional<wxString> FindEntry(const wxString& group, const wxString& name) const;
    bool Write(const wxString& key, const wxString& name, const wxString& text);
    // Writes the whole store over the file, unless the file was refused.
    bool Save();

    wxString filePath;
    std::unique_ptr<wxFileConfig> config;
    // The keys of the store, as the file form counts them.
    size_t groupCount = 0;
    bool refused = false;
};

} // namespace varek

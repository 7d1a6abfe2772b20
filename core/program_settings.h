// ProgramSettings, the program's values under its key of the user's settings store.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace varek {

// The system's settings under the key "SOFTWARE\Vareksoft\Varekdocs\Settings" of the user's
// settings store. Holds nothing itself: make one where it is needed.
//
// Name rule of the Settings accessors: a name holding a '\' addresses the key before its last
// '\' (from the root of the store) and the value after it; any other name is a value of the
// Settings key.
class ProgramSettings {
public:
    static const wxString kSettingsKey;

    // Raw operations on an explicit key path and value name; true on success.
    bool WriteString(const wxString& key, const wxString& name, const wxString& text);
    bool WriteDword(const wxString& key, const wxString& name, std::uint32_t value);
    bool ReadString(const wxString& key, const wxString& name, wxString& text);
    bool ReadDword(const wxString& key, const wxString& name, std::uint32_t& value);

    // A value that cannot be read is written with the default (1 for a number, the empty
    // text for a string), and the default is returned.
    std::uint32_t GetDword(const wxString& name);
    wxString GetString(const wxString& name);
    void SetDword(const wxString& name, std::uint32_t value);
    bool SetString(const wxString& name, const wxString& text);
};

} // namespace varek

// LanguageChoice, the installed dictionaries' languages and which are the spelling languages.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include <wx/string.h>

namespace varek {

// The language codes of the dictionaries the program can load: every "*.dic" of the user's
// dict folder, the program folder's dict/ and the system's hunspell folder, each code once.
std::vector<wxString> FindDictionaryCodes();
std::vector<wxString> FindDictionaryCodes(const std::vector<wxString>& folders);

// The desktop's language as a dictionary code: "en_US" of LC_ALL, LC_MESSAGES or LANG (the
// first set) "en_US.UTF-8"; empty under the C or POSIX locale.
wxString DesktopLanguageCode();

// The languages spell checking starts with until the user chooses: the dictionary of the
// desktop's own language and country among `installed` (another country's, or English, when
// that one is not installed; the desktop's code itself when no dictionary fits), and Russian as
// the second (English when the first is Russian; none when not installed).
std::pair<wxString, wxString> StartSpellLanguages(const wxString& desktopCode,
                                                  const std::vector<wxString>& installed);

// What a listed language is to spell checking.
enum class LanguageRole { None = 0, First = 1, Second = 2 };

// The choice of the Dictionaries dialog: each listed language by display name, with its role.
// At most two are chosen.
class LanguageChoice {
public:
    void Fill(const std::vector<wxString>& codes, const wxString& language1,
              const wxString& language2);

    // Display names in order (ordinal).
    std::vector<wxString> GetNames() const;
    LanguageRole GetRole(const wxString& name) const;
    wxString GetFirstName() const;
    wxString GetSecondName() const;

    // The user changed check marks: `checked` holds the marks of GetNames() in order. The
    // first language keeps its place, a newly checked one becomes the second (or the first
    // when there is none, replacing a former second), unchecking the first promotes the
    // second.
    void Update(const std::vector<bool>& checked);

    // The codes of the first and second language (empty when not chosen).
    std::pair<wxString, wxString> GetLanguages() const;

private:
    wxString NameWithRole(LanguageRole role) const;

    std::map<wxString, wxString> codeByName;
    std::map<wxString, LanguageRole> roleByName;
};

} // namespace varek

// KeyMatcher, which finds which of a set of keys occur in a text in one pass.
#pragma once

#include <string_view>
#include <vector>

#include <wx/string.h>

namespace varek {

// Finds which of a set of keys occur anywhere in a text, in one pass over the text however many
// keys there are (the keys are woven into one automaton of their characters).
class KeyMatcher {
public:
    KeyMatcher();
    // Adds a key; returns its number (the number of the same key added before). Keys are
    // matched as given, character for character; the empty key is never found.
    int Add(const wxString& key);
    int GetCount() const { return static_cast<int>(keys.size()); }
    // The number of `key`, or -1 when it was not added.
    int Find(const wxString& key) const;
    // The numbers of the keys that occur in `text`, each once, in the order first found.
    std::vector<int> Occurring(std::wstring_view text);

private:
    struct Node {
        std::vector<std::pair<wchar_t, int>> next; // sorted by character
        int fail = 0;
        int key = -1;        // the key ending here
        int shorterKey = -1; // the nearest node down the fail links where a key ends
    };
    int Child(int node, wchar_t c) const;
    void Build();

    std::vector<Node> nodes;
    std::vector<wxString> keys;
    bool built = true;
    std::vector<int> seen; // per key: the scan that found it last
    int scan = 0;
};

} // namespace varek

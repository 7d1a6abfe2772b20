// The key automaton: keys added, fail links built, and the keys found in a text.
#include "interview/key_matcher.h"

#include <algorithm>
#include <deque>

namespace varek {

KeyMatcher::KeyMatcher() : nodes(1) {}

int KeyMatcher::Child(int node, wchar_t c) const
{
    const auto& next = nodes[static_cast<size_t>(node)].next;
    // The edges must stay sorted by character for this search; Add inserts each new edge at its
    // sorted place for that reason.
    const auto it = std::lower_bound(next.begin(), next.end(), c,
                                     [](const auto& edge, wchar_t ch) { return edge.first < ch; });
    return it != next.end() && it->first == c ? it->second : -1;
}

int KeyMatcher::Add(const wxString& key)
{
    // An empty key leaves here with -1, since Find answers -1 for it, so no key ever ends at the
    // root.
    if (const int known = Find(key); known >= 0 || key.empty()) {
        return known;
    }
    int node = 0;
    for (const wxUniChar ch : key) {
        const auto c = static_cast<wchar_t>(ch.GetValue());
        int child = Child(node, c);
        if (child < 0) {
            // The index is the size before the node is appended. The edge list is fetched only
            // after emplace_back, which may move the nodes and leave an earlier reference
            // dangling.
            child = static_cast<int>(nodes.size());
            nodes.emplace_back();
            auto& next = nodes[static_cast<size_t>(node)].next;
            next.insert(
                std::upper_bound(next.begin(), next.end(), std::make_pair(c, -1),
                                 [](const auto& a, const auto& b) { return a.first < b.first; }),
                {c, child});
        }
        node = child;
    }
    const int number = static_cast<int>(keys.size());
    nodes[static_cast<size_t>(node)].key = number;
    keys.push_back(key);
    // No scan carries -1, as Occurring raises scan from 0 before it compares, so a new key counts
    // as not yet found.
    seen.push_back(-1);
    // New nodes have no fail links yet; the next Occurring builds them all again.
    built = false;
    return number;
}

int KeyMatcher::Find(const wxString& key) const
{
    int node = 0;
    for (const wxUniChar ch : key) {
        node = Child(node, static_cast<wchar_t>(ch.GetValue()));
        if (node < 0) {
            return -1;
        }
    }
    // A path that is only the beginning of a longer key ends at a node whose key is -1, so it is
    // not reported as added.
    return key.empty() ? -1 : nodes[static_cast<size_t>(node)].key;
}

void KeyMatcher::Build()
{
    // Breadth first: a node's fail link is the longest proper suffix of its path that is also
    // a path from the root.
    std::deque<int> queue;
    for (const auto& [c, child] : nodes[0].next) {
        nodes[static_cast<size_t>(child)].fail = 0;
        queue.push_back(child);
    }
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        Node& n = nodes[static_cast<size_t>(node)];
        const Node& fail = nodes[static_cast<size_t>(n.fail)];
        // The fail node is shallower and so was finished earlier in the queue. With "he" and
        // "she", the node of "she" fails to that of "he" and takes it as shorterKey.
        n.shorterKey = fail.key >= 0 ? n.fail : fail.shorterKey;
        for (const auto& [c, child] : n.next) {
            int f = n.fail;
            int target = Child(f, c);
            while (target < 0 && f != 0) {
                f = nodes[static_cast<size_t>(f)].fail;
                target = Child(f, c);
            }
            nodes[static_cast<size_t>(child)].fail = target >= 0 && target != child ? target : 0;
            queue.push_back(child);
        }
    }
    built = true;
}

std::vector<int> KeyMatcher::Occurring(std::wstring_view text)
{
    if (!built) {
        Build();
    }
    // A new scan number makes all marks in seen stale at once, with no clearing.
    ++scan;
    std::vector<int> found;
    int node = 0;
    for (const wchar_t c : text) {
        int next = Child(node, c);
        while (next < 0 && node != 0) {
            node = nodes[static_cast<size_t>(node)].fail;
            next = Child(node, c);
        }
        node = next >= 0 ? next : 0;
        // With "he" as 0 and "she" as 1, the text "she" reaches the node of "she" and adds 1, then
        // follows shorterKey to "he" and adds 0. A value of -1 ends the chain.
        for (int at = nodes[static_cast<size_t>(node)].key >= 0
                          ? node
                          : nodes[static_cast<size_t>(node)].shorterKey;
             at > 0; at = nodes[static_cast<size_t>(at)].shorterKey) {
            const int key = nodes[static_cast<size_t>(at)].key;
            if (seen[static_cast<size_t>(key)] != scan) {
                seen[static_cast<size_t>(key)] = scan;
                found.push_back(key);
            }
        }
    }
    return found;
}

} // namespace varek

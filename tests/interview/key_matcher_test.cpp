// Tests that the key matcher finds every key occurring anywhere.
#include "interview/key_matcher.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace varek {
namespace {

// Adds overlapping keys to one matcher and compares the keys it reports for whole texts with lists
// written by hand. Numbers follow the order of adding, so a reported number also indexes the key
// list.
TEST(KeyMatcherTest, FindsEveryKeyOccurringAnywhere)
{
    KeyMatcher matcher;
    const std::vector<wxString> keys = {
        "SUM", "SUMMARY", "MMA", "A", "CLIENTNAME", wxString::FromUTF8("СКИДКА"), "ARY"};
    for (const wxString& key : keys) {
        matcher.Add(key);
    }
    // A repeated key gives back its first number; an empty key gets none.
    EXPECT_EQ(matcher.Add("SUM"), 0);
    EXPECT_EQ(matcher.Add(""), -1);
    EXPECT_EQ(matcher.Find("MMA"), 2);
    EXPECT_EQ(matcher.Find("SU"), -1);
    struct Case {
        const char* text;
        std::vector<const char*> found;
    };
    // Matches may overlap: SUMMARY holds MMA from its third letter and ARY from its fifth. The
    // third text has A in both NAME and AND, yet expects it once.
    const Case cases[] = {
        {"SUMMARY>1", {"SUM", "MMA", "A", "SUMMARY", "ARY"}},
        {"SUSUM<3", {"SUM"}},
        {"CLIENTNAME=\"X\"ANDSUM>1", {"A", "CLIENTNAME", "SUM"}},
        {"NOTСКИДКА", {"СКИДКА"}},
        {"", {}},
        {"XYZ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const wxString text = wxString::FromUTF8(c.text);
        std::vector<wxString> found;
        for (const int k : matcher.Occurring(std::wstring_view(text.wc_str(), text.length()))) {
            found.push_back(keys[static_cast<size_t>(k)]);
        }
        std::vector<wxString> expected;
        for (const char* key : c.found) {
            expected.push_back(wxString::FromUTF8(key));
        }
        // Sorting leaves the report order open but keeps duplicates, so a key reported twice
        // fails.
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
}

} // namespace
} // namespace varek

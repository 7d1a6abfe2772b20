// Tests of list titles and item texts checked on OK.
#include "core/entry_text.h"

#include <gtest/gtest.h>

#include "platform/messages.h"

using namespace varek;

namespace {

TEST(EntryText, ListTitlesAndItems)
{
    struct Case {
        const char* text;
        bool listTitle;
        EntryOutcome outcome;
        const char* result;
    };
    const Case cases[] = {
        {"  My   list  ", true, EntryOutcome::Accepted, "My list"},
        {"Clients", true, EntryOutcome::Accepted, "Clients"},
        {"Price-list", true, EntryOutcome::Refused, "Price-list"},
        {" a/b ", true, EntryOutcome::Refused, "a/b"},
        {"Who?", true, EntryOutcome::Refused, "Who?"},
        {"   ", true, EntryOutcome::Cancelled, ""},
        {"  two  words, and more.  ", false, EntryOutcome::Accepted, "  two  words, and more.  "},
        {"  ", false, EntryOutcome::Cancelled, "  "},
    };
    for (const Case& c : cases) {
        RecordingMessageSink sink;
        wxString text = c.text;
        EXPECT_EQ(CheckFragmentText(text, c.listTitle), c.outcome) << c.text;
        EXPECT_EQ(text, c.result) << c.text;
        EXPECT_EQ(sink.messages.size(), c.outcome == EntryOutcome::Refused ? 1u : 0u) << c.text;
        if (!sink.messages.empty()) {
            EXPECT_TRUE(sink.messages[0].StartsWith(
                "The name of a list must not contain any of these characters:"));
        }
    }
}

} // namespace

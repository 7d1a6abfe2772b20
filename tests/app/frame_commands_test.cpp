// Tests of the main frame's enable rules for its commands.
#include <gtest/gtest.h>

#include "app/command_ids.h"
#include "app/frame_commands.h"

namespace varek {
namespace {

TEST(FrameCommands, EnableRulesFollowTheViewTheTypeAndTheDataFiles)
{
    FrameCommandState none;
    FrameCommandState all;
    all.hasView = true;
    all.templateType = TemplateType::Document;
    all.tablesDbExists = all.helpExists = all.styleGalleryExists = all.styleEditor = true;
    FrameCommandState stored = all;
    stored.templateType = TemplateType::StoredDocument;
    FrameCommandState noEditor = all;
    noEditor.styleEditor = false;
    struct Case {
        int id;
        const FrameCommandState& state;
        bool enabled;
    };
    const Case cases[] = {
        {ID_FILE_OPEN, none, true},
        {ID_TEMPLATES, none, true},
        {ID_EXIT, none, true},
        {ID_DICTIONARIES, none, true},
        {ID_RECENT, none, false},
        {ID_RECENT, all, true},
        {ID_HELP, none, false},
        {ID_HELP, all, true},
        {ID_QUICK_STYLES, none, false},
        {ID_QUICK_STYLES, all, true},
        {ID_CHANGE_STYLE, all, true},
        {ID_CHANGE_STYLE, stored, false},
        {ID_CHANGE_STYLE, noEditor, false},
        {ID_PRINT_PREVIEW, none, false},
        {ID_PRINT_PREVIEW, stored, true},
        {ID_ZOOM_IN, none, false},
        {ID_EXPORT, all, true},
        {ID_FILE_CLOSE, none, false},
        {ID_SETTINGS, none, true},
        {ID_SETTINGS, stored, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::optional<bool> enabled = IsFrameCommandEnabled(c.id, c.state);
        ASSERT_TRUE(enabled);
        EXPECT_EQ(*enabled, c.enabled);
    }
}

TEST(FrameCommands, TheViewsCommandsAreLeftToTheView)
{
    FrameCommandState all;
    all.hasView = true;
    for (int id :
         {ID_INTERVIEW, ID_DATE, ID_BOLD, ID_RESET, ID_STORE, ID_EDIT_DOCUMENT, ID_DIRECT_ACCESS}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(IsFrameCommandEnabled(id, all));
    }
}

} // namespace
} // namespace varek

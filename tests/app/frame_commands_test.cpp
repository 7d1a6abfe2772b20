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
        {kCmdFileOpen, none, true},
        {kCmdTemplates, none, true},
        {kCmdExit, none, true},
        {kCmdDictionaries, none, true},
        {kCmdRecent, none, false},
        {kCmdRecent, all, true},
        {kCmdHelp, none, false},
        {kCmdHelp, all, true},
        {kCmdQuickStyles, none, false},
        {kCmdQuickStyles, all, true},
        {kCmdChangeStyle, all, true},
        {kCmdChangeStyle, stored, false},
        {kCmdChangeStyle, noEditor, false},
        {kCmdPrintPreview, none, false},
        {kCmdPrintPreview, stored, true},
        {kCmdZoomIn, none, false},
        {kCmdExport, all, true},
        {kCmdFileClose, none, false},
        {kCmdSettings, none, true},
        {kCmdSettings, stored, true},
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
    for (int id : {kCmdInterview, kCmdDate, kCmdBold, kCmdReset, kCmdStoreInRegister,
                   kCmdEditDocument, kCmdDirectAccess}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(IsFrameCommandEnabled(id, all));
    }
}

} // namespace
} // namespace varek

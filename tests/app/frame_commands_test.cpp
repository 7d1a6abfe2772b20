// Tests of the main frame's enable rules for its commands.
#include <gtest/gtest.h>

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
        EnableRule rule;
        const FrameCommandState& state;
        bool enabled;
    };
    const Case cases[] = {
        {EnableRule::Always, none, true},         {EnableRule::RecentTables, none, false},
        {EnableRule::RecentTables, all, true},    {EnableRule::HelpFile, none, false},
        {EnableRule::HelpFile, all, true},        {EnableRule::StyleGallery, none, false},
        {EnableRule::StyleGallery, all, true},    {EnableRule::StyleChange, all, true},
        {EnableRule::StyleChange, stored, false}, {EnableRule::StyleChange, noEditor, false},
        {EnableRule::WithView, none, false},      {EnableRule::WithView, stored, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        std::optional<bool> enabled = IsRuleMet(c.rule, c.state);
        ASSERT_TRUE(enabled);
        EXPECT_EQ(*enabled, c.enabled);
    }
}

TEST(FrameCommands, TheViewsAndTheGalleriesRulesAreLeftToThem)
{
    FrameCommandState all;
    all.hasView = true;
    EXPECT_FALSE(IsRuleMet(EnableRule::ViewDecides, all));
    EXPECT_FALSE(IsRuleMet(EnableRule::Galleries, all));
}

} // namespace
} // namespace varek

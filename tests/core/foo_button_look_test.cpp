#include "core/foo_button_look.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

TEST(FooButtonLook, KindsSetTheirStyleFlags)
{
    struct Case {
        int kind;
        FooButtonStyle style;
    };
    const Case cases[] = {
        {0, {.noFrame = true}},
        {1, {}},
        {2, {.hot = true}},
        {3, {.arrow = true}},
        {4, {.hot = true, .arrow = true}},
        {5, {.split = true}},
        {6, {.hot = true, .split = true}},
        {7, {}},
        {8, {.hot = true}},
        {9, {.link = true}},
        {10, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StyleOfKind(c.kind), c.style) << c.kind;
    }
}

TEST(FooButtonLook, StateRules)
{
    FooButtonState s;
    EXPECT_FALSE(s.SetChecked(true)); // a push button is never checked
    EXPECT_FALSE(s.checked);
    EXPECT_FALSE(s.SetKind(10));
    EXPECT_EQ(s.kind, kFooPush);
    EXPECT_FALSE(s.SetTextLayout(4));
    EXPECT_EQ(s.textLayout, kFooTextCentred);
    EXPECT_FALSE(s.MouseMoved()); // only hot kinds track the mouse
    EXPECT_FALSE(s.mouseInside);

    // A toggle flips on a release inside, not outside; another kind drops the check.
    ASSERT_TRUE(s.SetKind(kFooHotToggle));
    s.LeftUp(true);
    EXPECT_TRUE(s.checked);
    s.LeftUp(false);
    EXPECT_TRUE(s.checked);
    ASSERT_TRUE(s.SetKind(kFooToggle));
    EXPECT_TRUE(s.checked);
    ASSERT_TRUE(s.SetKind(kFooHot));
    EXPECT_FALSE(s.checked);
    EXPECT_TRUE(s.MouseMoved());
    EXPECT_FALSE(s.MouseMoved()); // already inside: nothing to redraw
    EXPECT_TRUE(s.MouseLeft());
    EXPECT_FALSE(s.mouseInside);

    // The arrow part of a split button is its rightmost 18 pixels.
    struct Press {
        int kind;
        int x;
        bool split;
    };
    const Press presses[] = {{kFooSplit, 82, true},
                             {kFooSplit, 81, false},
                             {kFooHotSplit, 99, true},
                             {kFooArrow, 95, false}};
    for (const Press& p : presses) {
        ASSERT_TRUE(s.SetKind(p.kind));
        s.LeftDown(p.x, 100);
        EXPECT_EQ(s.splitPressed, p.split) << p.kind << " at " << p.x;
    }
    s.MouseLeft();
    EXPECT_FALSE(s.splitPressed);
}

TEST(FooButtonLook, FrameByKindAndState)
{
    struct Case {
        int kind;
        bool checked;
        bool inside;
        bool pressed;
        FooFrame frame;
        bool pushed;
    };
    const Case cases[] = {
        {kFooLink, false, true, true, FooFrame::None, false},
        {kFooNoFrame, false, true, true, FooFrame::None, false},
        {kFooPush, false, false, false, FooFrame::Push, false},
        {kFooPush, false, true, true, FooFrame::Push, true},
        {kFooSplit, false, true, true, FooFrame::Push, false}, // the split part shows the press
        {kFooToggle, true, false, false, FooFrame::Push, true},
        {kFooHot, false, false, false, FooFrame::None, false},
        {kFooHot, false, true, false, FooFrame::HotRaised, false},
        {kFooHot, false, true, true, FooFrame::HotSunken, false},
        {kFooHotToggle, true, false, false, FooFrame::Push, true},
        {kFooHotToggle, false, false, false, FooFrame::None, false},
    };
    for (const Case& c : cases) {
        FooPaintInput in;
        ASSERT_TRUE(in.state.SetKind(c.kind));
        in.state.checked = c.checked;
        in.state.mouseInside = c.inside;
        in.pressed = c.pressed;
        in.width = 100;
        in.height = 30;
        const FooButtonLook look = PlanFooButton(in);
        EXPECT_EQ(look.frame, c.frame) << c.kind;
        EXPECT_EQ(look.framePushed, c.pushed) << c.kind;
        EXPECT_EQ(look.frameChecked, c.checked && c.frame == FooFrame::Push) << c.kind;
    }
}

TEST(FooButtonLook, LinkIsBlueUnshiftedAndDisabledTextIsGrey)
{
    FooPaintInput in;
    in.state.SetKind(kFooLink);
    in.width = 120;
    in.height = 20;
    in.pressed = true;
    FooButtonLook look = PlanFooButton(in);
    EXPECT_TRUE(look.linkText);
    EXPECT_FALSE(look.captionShifted);
    EXPECT_FALSE(look.greyText);
    in.disabled = true;
    look = PlanFooButton(in);
    EXPECT_TRUE(look.greyText);
}

TEST(FooButtonLook, BitmapArrowAndCaptionPlaces)
{
    struct Case {
        int kind;
        int layout;
        bool pressed;
        int bitmapX, bitmapY;
        FooRect caption;
        int arrowX;
        int splitEdgeX;
    };
    // A 100x30 button with a 16x16 bitmap.
    const Case cases[] = {
        {kFooPush, kFooTextLeft, false, 5, 7, {26, 0, 100, 30}, 0, 0},
        {kFooPush, kFooTextCentred, false, 5, 7, {21, 0, 100, 30}, 0, 0},
        {kFooPush, kFooNoText, false, 42, 7, {}, 0, 0},
        {kFooPush, kFooTextLeft, true, 6, 8, {27, 0, 100, 30}, 0, 0},
        {kFooLink, kFooTextLeft, true, 5, 7, {26, 0, 100, 30}, 0, 0},
        {kFooArrow, kFooTextLeft, false, 5, 7, {26, 0, 94, 30}, 90, 0},
        {kFooSplit, kFooTextLeft, false, 5, 7, {26, 0, 88, 30}, 90, 85},
    };
    for (const Case& c : cases) {
        FooPaintInput in;
        in.state.SetKind(c.kind);
        in.state.SetTextLayout(c.layout);
        in.width = 100;
        in.height = 30;
        in.pressed = c.pressed;
        in.bitmapWidth = 16;
        in.bitmapHeight = 16;
        const FooButtonLook look = PlanFooButton(in);
        EXPECT_TRUE(look.bitmap);
        EXPECT_EQ(look.bitmapX, c.bitmapX) << c.kind << "/" << c.layout;
        EXPECT_EQ(look.bitmapY, c.bitmapY) << c.kind << "/" << c.layout;
        EXPECT_EQ(look.caption, c.layout != kFooNoText);
        if (look.caption) {
            EXPECT_EQ(look.captionSpace, c.caption) << c.kind << "/" << c.layout;
        }
        EXPECT_EQ(look.arrow, c.arrowX != 0);
        if (look.arrow) {
            EXPECT_EQ(look.arrowX, c.arrowX + (c.pressed ? 1 : 0));
            EXPECT_EQ(look.arrowY, 22 + (c.pressed ? 1 : 0));
        }
        EXPECT_EQ(look.splitEdge, c.splitEdgeX != 0);
        EXPECT_EQ(look.splitEdgeX, c.splitEdgeX);
    }

    // No room right of the bitmap: no caption at all.
    FooPaintInput narrow;
    narrow.state.SetKind(kFooSplit);
    narrow.width = 30;
    narrow.height = 20;
    narrow.bitmapWidth = 16;
    narrow.bitmapHeight = 16;
    EXPECT_FALSE(PlanFooButton(narrow).caption);
}

TEST(FooButtonLook, CaptionFitsItsText)
{
    FooButtonLook look;
    look.captionSpace = {0, 0, 100, 30};
    look.captionLayout = kFooTextCentred;
    EXPECT_EQ(FitCaption(look, 40, 14), (FooRect{30, 8, 70, 22}));
    EXPECT_EQ(FitCaption(look, 140, 14), (FooRect{0, 8, 100, 22})); // wider: ellipsis instead
    look.captionLayout = kFooTextLeft;
    look.captionShifted = true;
    EXPECT_EQ(FitCaption(look, 40, 14), (FooRect{1, 9, 101, 23}));
}

TEST(FooButtonLook, FocusAndDefaultFrames)
{
    struct Case {
        int kind;
        int focusStyle;
        bool focused;
        bool isDefault;
        bool pressed;
        bool focusRect;
        FooDefaultFrame frame;
    };
    const Case cases[] = {
        {kFooPush, 0, true, false, false, false, FooDefaultFrame::None},
        {kFooPush, 1, true, false, false, true, FooDefaultFrame::None},
        {kFooPush, 2, false, true, false, false, FooDefaultFrame::ThreeD},
        {kFooPush, 2, true, false, true, true, FooDefaultFrame::Black},
        {kFooSplit, 2, true, false, false, true, FooDefaultFrame::ThreeD},
        {kFooHot, 2, true, true, false, false, FooDefaultFrame::None},
        {kFooNoFrame, 2, true, true, false, false, FooDefaultFrame::None},
        {kFooToggle, 2, true, true, false, true, FooDefaultFrame::None},
        {kFooLink, 1, true, false, false, true, FooDefaultFrame::None},
    };
    for (const Case& c : cases) {
        FooPaintInput in;
        in.state.SetKind(c.kind);
        in.state.SetFocusStyle(c.focusStyle);
        in.state.isDefault = c.isDefault;
        in.focused = c.focused;
        in.pressed = c.pressed;
        in.width = 100;
        in.height = 30;
        const FooButtonLook look = PlanFooButton(in);
        EXPECT_EQ(look.focusRect, c.focusRect) << c.kind << "/" << c.focusStyle;
        EXPECT_EQ(look.defaultFrame, c.frame) << c.kind << "/" << c.focusStyle;
        if (look.focusRect) {
            // The caption's space less 4 all round: a split button keeps its arrow part out.
            const int right = c.kind == kFooSplit ? 84 : 96;
            EXPECT_EQ(look.focus, (FooRect{4, 4, right, 26})) << c.kind;
        }
    }
}

TEST(FooButtonLook, WrapBreaksAtSpacesAndCutsLongWords)
{
    auto tenPerChar = [](const wxString& text) { return static_cast<int>(text.length()) * 10; };
    struct Case {
        const char* text;
        int width;
        std::vector<wxString> lines;
    };
    const Case cases[] = {
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 200, {"one two three"}},
        {"abcdefghijkl x", 50, {"ab...", "x"}},
        {"first\nsecond", 200, {"first", "second"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapCaption(c.text, c.width, tenPerChar), c.lines) << c.text;
    }
}

} // namespace
} // namespace varek

// Tests of the drawn buttons' look: kinds, states, frames, colours, places and captions.
#include "core/drawn_button_look.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

TEST(DrawnButtonLook, KindsSetTheirStyleFlags)
{
    struct Case {
        int kind;
        DrawnButtonStyle style;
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

TEST(DrawnButtonLook, StateRules)
{
    DrawnButtonState s;
    EXPECT_FALSE(s.SetChecked(true)); // a push button is never checked
    EXPECT_FALSE(s.checked);
    EXPECT_FALSE(s.SetKind(10));
    EXPECT_EQ(s.kind, kDrawnPush);
    EXPECT_FALSE(s.SetTextLayout(4));
    EXPECT_EQ(s.textLayout, kDrawnTextCentred);
    EXPECT_FALSE(s.MouseMoved()); // only hot kinds track the mouse
    EXPECT_FALSE(s.mouseInside);

    // A toggle flips on a release inside, not outside; another kind drops the check.
    ASSERT_TRUE(s.SetKind(kDrawnHotToggle));
    s.LeftUp(true);
    EXPECT_TRUE(s.checked);
    s.LeftUp(false);
    EXPECT_TRUE(s.checked);
    ASSERT_TRUE(s.SetKind(kDrawnToggle));
    EXPECT_TRUE(s.checked);
    ASSERT_TRUE(s.SetKind(kDrawnHot));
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
    const Press presses[] = {{kDrawnSplit, 82, true},
                             {kDrawnSplit, 81, false},
                             {kDrawnHotSplit, 99, true},
                             {kDrawnArrow, 95, false}};
    for (const Press& p : presses) {
        ASSERT_TRUE(s.SetKind(p.kind));
        s.LeftDown(p.x, 100);
        EXPECT_EQ(s.splitPressed, p.split) << p.kind << " at " << p.x;
    }
    s.MouseLeft();
    EXPECT_FALSE(s.splitPressed);
}

TEST(DrawnButtonLook, FrameByKindAndState)
{
    struct Case {
        int kind;
        bool checked;
        bool inside;
        bool pressed;
        DrawnButtonFrame frame;
        bool pushed;
    };
    const Case cases[] = {
        {kDrawnLink, false, true, true, DrawnButtonFrame::None, false},
        {kDrawnNoFrame, false, true, true, DrawnButtonFrame::None, false},
        {kDrawnPush, false, false, false, DrawnButtonFrame::Push, false},
        {kDrawnPush, false, true, true, DrawnButtonFrame::Push, true},
        {kDrawnSplit, false, true, true, DrawnButtonFrame::Push,
         false}, // the split part shows the press
        {kDrawnToggle, true, false, false, DrawnButtonFrame::Push, true},
        {kDrawnHot, false, false, false, DrawnButtonFrame::None, false},
        {kDrawnHot, false, true, false, DrawnButtonFrame::HotRaised, false},
        {kDrawnHot, false, true, true, DrawnButtonFrame::HotSunken, false},
        {kDrawnHotToggle, true, false, false, DrawnButtonFrame::Push, true},
        {kDrawnHotToggle, false, false, false, DrawnButtonFrame::None, false},
    };
    for (const Case& c : cases) {
        DrawnButtonPaint in;
        ASSERT_TRUE(in.state.SetKind(c.kind));
        in.state.checked = c.checked;
        in.state.mouseInside = c.inside;
        in.pressed = c.pressed;
        in.width = 100;
        in.height = 30;
        const DrawnButtonLook look = PlanFooButton(in);
        EXPECT_EQ(look.frame, c.frame) << c.kind;
        EXPECT_EQ(look.framePushed, c.pushed) << c.kind;
        EXPECT_EQ(look.frameChecked, c.checked && c.frame == DrawnButtonFrame::Push) << c.kind;
    }
}

TEST(DrawnButtonLook, LinkIsBlueUnshiftedAndDisabledTextIsGrey)
{
    DrawnButtonPaint in;
    in.state.SetKind(kDrawnLink);
    in.width = 120;
    in.height = 20;
    in.pressed = true;
    DrawnButtonLook look = PlanFooButton(in);
    EXPECT_TRUE(look.linkText);
    EXPECT_FALSE(look.captionShifted);
    EXPECT_FALSE(look.greyText);
    in.disabled = true;
    look = PlanFooButton(in);
    EXPECT_TRUE(look.greyText);
}

TEST(DrawnButtonLook, BitmapArrowAndCaptionPlaces)
{
    struct Case {
        int kind;
        int layout;
        bool pressed;
        int bitmapX, bitmapY;
        DrawnButtonRect caption;
        int arrowX;
        int splitEdgeX;
    };
    // A 100x30 button with a 16x16 bitmap.
    const Case cases[] = {
        {kDrawnPush, kDrawnTextLeft, false, 5, 7, {26, 0, 100, 30}, 0, 0},
        {kDrawnPush, kDrawnTextCentred, false, 5, 7, {21, 0, 100, 30}, 0, 0},
        {kDrawnPush, kDrawnNoText, false, 42, 7, {}, 0, 0},
        {kDrawnPush, kDrawnTextLeft, true, 6, 8, {27, 0, 100, 30}, 0, 0},
        {kDrawnLink, kDrawnTextLeft, true, 5, 7, {26, 0, 100, 30}, 0, 0},
        {kDrawnArrow, kDrawnTextLeft, false, 5, 7, {26, 0, 94, 30}, 90, 0},
        {kDrawnSplit, kDrawnTextLeft, false, 5, 7, {26, 0, 88, 30}, 90, 85},
    };
    for (const Case& c : cases) {
        DrawnButtonPaint in;
        in.state.SetKind(c.kind);
        in.state.SetTextLayout(c.layout);
        in.width = 100;
        in.height = 30;
        in.pressed = c.pressed;
        in.bitmapWidth = 16;
        in.bitmapHeight = 16;
        const DrawnButtonLook look = PlanFooButton(in);
        EXPECT_TRUE(look.bitmap);
        EXPECT_EQ(look.bitmapX, c.bitmapX) << c.kind << "/" << c.layout;
        EXPECT_EQ(look.bitmapY, c.bitmapY) << c.kind << "/" << c.layout;
        EXPECT_EQ(look.caption, c.layout != kDrawnNoText);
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
    DrawnButtonPaint narrow;
    narrow.state.SetKind(kDrawnSplit);
    narrow.width = 30;
    narrow.height = 20;
    narrow.bitmapWidth = 16;
    narrow.bitmapHeight = 16;
    EXPECT_FALSE(PlanFooButton(narrow).caption);
}

TEST(DrawnButtonLook, CaptionFitsItsText)
{
    DrawnButtonLook look;
    look.captionSpace = {0, 0, 100, 30};
    look.captionLayout = kDrawnTextCentred;
    EXPECT_EQ(FitCaption(look, 40, 14), (DrawnButtonRect{30, 8, 70, 22}));
    EXPECT_EQ(FitCaption(look, 140, 14),
              (DrawnButtonRect{0, 8, 100, 22})); // wider: ellipsis instead
    look.captionLayout = kDrawnTextLeft;
    look.captionShifted = true;
    EXPECT_EQ(FitCaption(look, 40, 14), (DrawnButtonRect{1, 9, 101, 23}));
}

TEST(DrawnButtonLook, FocusAndDefaultFrames)
{
    struct Case {
        int kind;
        int focusStyle;
        bool focused;
        bool isDefault;
        bool pressed;
        bool focusRect;
        DrawnButtonDefaultFrame frame;
    };
    const Case cases[] = {
        {kDrawnPush, 0, true, false, false, false, DrawnButtonDefaultFrame::None},
        {kDrawnPush, 1, true, false, false, true, DrawnButtonDefaultFrame::None},
        {kDrawnPush, 2, false, true, false, false, DrawnButtonDefaultFrame::ThreeD},
        {kDrawnPush, 2, true, false, true, true, DrawnButtonDefaultFrame::Black},
        {kDrawnSplit, 2, true, false, false, true, DrawnButtonDefaultFrame::ThreeD},
        {kDrawnHot, 2, true, true, false, false, DrawnButtonDefaultFrame::None},
        {kDrawnNoFrame, 2, true, true, false, false, DrawnButtonDefaultFrame::None},
        {kDrawnToggle, 2, true, true, false, true, DrawnButtonDefaultFrame::None},
        {kDrawnLink, 1, true, false, false, true, DrawnButtonDefaultFrame::None},
    };
    for (const Case& c : cases) {
        DrawnButtonPaint in;
        in.state.SetKind(c.kind);
        in.state.SetFocusStyle(c.focusStyle);
        in.state.isDefault = c.isDefault;
        in.focused = c.focused;
        in.pressed = c.pressed;
        in.width = 100;
        in.height = 30;
        const DrawnButtonLook look = PlanFooButton(in);
        EXPECT_EQ(look.focusRect, c.focusRect) << c.kind << "/" << c.focusStyle;
        EXPECT_EQ(look.defaultFrame, c.frame) << c.kind << "/" << c.focusStyle;
        if (look.focusRect) {
            // The caption's space less 4 all round: a split button keeps its arrow part out.
            const int right = c.kind == kDrawnSplit ? 84 : 96;
            EXPECT_EQ(look.focus, (DrawnButtonRect{4, 4, right, 26})) << c.kind;
        }
    }
}

TEST(DrawnButtonLook, WrapBreaksAtSpacesAndCutsLongWords)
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

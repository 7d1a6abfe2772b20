// Tests that a warning's message box shows its sign.
#include "core/ui/message_box_sink.h"

#include <cstddef>
#include <dlfcn.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "tests/support/screen_image.h"

namespace varek {
namespace {

// Pixels of a warning sign's yellow or orange.
int WarningInk(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            count += r > 200 && g > 100 && g < 230 && b < 90;
        }
    }
    return count;
}

// Pixels of dark text.
int TextInk(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            count += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 90;
        }
    }
    return count;
}

// A box the toolkit runs itself (its native message dialog) is no window of the program's: it
// is found among the toolkit's own windows, through its run-time names.
struct ToolkitBox {
    void* dialog = nullptr;
    wxRect rect;
};

ToolkitBox ShownToolkitDialog()
{
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    struct Rectangle {
        int x, y, width, height;
    };
    const auto find = [](const char* name) { return ::dlsym(RTLD_DEFAULT, name); };
    const auto toplevels = reinterpret_cast<List* (*)()>(find("gtk_window_list_toplevels"));
    const auto freeList = reinterpret_cast<void (*)(List*)>(find("g_list_free"));
    const auto visible = reinterpret_cast<int (*)(void*)>(find("gtk_widget_get_visible"));
    const auto dialogType = reinterpret_cast<std::size_t (*)()>(find("gtk_dialog_get_type"));
    const auto isA =
        reinterpret_cast<int (*)(void*, std::size_t)>(find("g_type_check_instance_is_a"));
    const auto windowOf = reinterpret_cast<void* (*)(void*)>(find("gtk_widget_get_window"));
    const auto extents =
        reinterpret_cast<void (*)(void*, Rectangle*)>(find("gdk_window_get_frame_extents"));
    if (!toplevels || !freeList || !visible || !dialogType || !isA || !windowOf || !extents) {
        return {};
    }
    ToolkitBox box;
    List* all = toplevels();
    for (List* item = all; item != nullptr && box.dialog == nullptr; item = item->next) {
        void* window = item->data;
        if (isA(window, dialogType()) && visible(window) && windowOf(window) != nullptr) {
            Rectangle r{};
            extents(windowOf(window), &r);
            box = {window, wxRect(r.x, r.y, r.width, r.height)};
        }
    }
    freeList(all);
    return box;
}

void AnswerToolkitDialog(void* dialog)
{
    constexpr int kResponseOk = -5;
    if (const auto respond =
            reinterpret_cast<void (*)(void*, int)>(::dlsym(RTLD_DEFAULT, "gtk_dialog_response"))) {
        respond(dialog, kResponseOk);
    }
}

// A warning (such as the interview's "… is not a date") shows in a box with the warning sign
// beside its text, as the user sees it, whether the program or the toolkit draws the box.
TEST(MessageBoxSink, AWarningShowsItsSign)
{
    MessageBoxSink boxes("Varekdocs");
    wxImage shot;
    bool closed = false;
    wxTimer look;
    const auto showsSign = [](const wxImage& image) { return WarningInk(image) > 30; };
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (closed) {
            return;
        }
        if (const ToolkitBox box = ShownToolkitDialog(); box.dialog != nullptr) {
            look.Stop();
            shot = testing::ScreenImageWhen(box.rect, showsSign);
            closed = true;
            AnswerToolkitDialog(box.dialog);
            return;
        }
        for (wxWindow* w : wxTopLevelWindows) {
            auto* box = dynamic_cast<wxDialog*>(w);
            if (box == nullptr || !box->IsShown() || !box->IsModal() || closed) {
                continue;
            }
            look.Stop();
            shot = testing::ScreenImageWhen(box->GetScreenRect(), showsSign);
            closed = true;
            box->EndModal(wxID_OK);
            return;
        }
    });
    look.Start(50);
    boxes.Message("\"31.02.2024\" in \"Date\" is not a date: February 2024 has 29 days.",
                  MessageKind::Warning);
    look.Stop();
    ASSERT_TRUE(closed) << "no box came up";
    EXPECT_GT(TextInk(shot), 100) << "the picture holds no box with its text";
    EXPECT_GT(WarningInk(shot), 30) << "the box shows no warning sign";
}

// A message is broken at its spaces into lines of the box's width, its own line ends kept; a
// word wider than a line (a long path) is cut after a '/' that fits, or where it fits.
TEST(MessageBoxSink, LongTextsAreWrappedToTheWidth)
{
    const auto tenEach = [](const wxString& text) { return static_cast<int>(text.length()) * 10; };
    const struct {
        const char* text;
        const char* wrapped;
    } cases[] = {
        {"short", "short"},
        {"one two three four", "one two\nthree four"},
        {"line\n\nnext one two", "line\n\nnext one\ntwo"},
        {"file /home/user/registers/archives.mdb is",
         "file\n/home/\nuser/\nregisters/\narchives.m\ndb is"},
        {"abcdefghijklmnop", "abcdefghij\nklmnop"},
    };
    for (const auto& c : cases) {
        const wxString wrapped = WrapToWidth(c.text, 100, tenEach);
        EXPECT_EQ(wrapped, c.wrapped) << c.text;
        for (const wxString& line : wxSplit(wrapped, '\n', '\0')) {
            EXPECT_LE(tenEach(line), 100) << line;
        }
    }
}

} // namespace
} // namespace varek

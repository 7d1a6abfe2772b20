// Tests that a warning's message box shows its sign.
#include "core/ui/message_box_sink.h"

#include <cstddef>
#include <dlfcn.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
// After the message dialog's base, which it needs.
#include <wx/generic/msgdlgg.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "platform/message_text.h"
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
    const auto extents = [](const wxString& text) {
        std::vector<int> ends;
        for (size_t i = 1; i <= text.length(); ++i) {
            ends.push_back(static_cast<int>(i) * 10);
        }
        return ends;
    };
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
        {"ab abcdefghijklmnopqrstuvwxy z", "ab\nabcdefghij\nklmnopqrst\nuvwxy z"},
        {"a/b/c/d/e/f/g/h/i/j/k", "a/b/c/d/e/\nf/g/h/i/j/\nk"},
        {"", ""},
        {"\n", "\n"},
    };
    for (const auto& c : cases) {
        const wxString wrapped = WrapToWidth(c.text, 100, extents);
        EXPECT_EQ(wrapped, c.wrapped) << c.text;
        for (const wxString& line : wxSplit(wrapped, '\n', '\0')) {
            EXPECT_LE(tenEach(line), 100) << line;
        }
    }
}

// A message of any length shows in a box that fits the screen, its lines inside the box and as
// many as half the screen holds, the last "…" when some are left out: an unbroken run of
// letters (a value another program wrote), many words, many lines.
TEST(MessageBoxSink, AMessageOfAnyLengthFitsTheScreen)
{
    const wxString letters(wxUniChar('x'), 100000);
    wxString words;
    for (int i = 0; i < 20000; ++i) {
        words += "word ";
    }
    wxString lines;
    for (int i = 0; i < 3000; ++i) {
        lines += "line\n";
    }
    MessageBoxSink boxes("Varekdocs");
    for (const wxString& text : {letters, words, lines}) {
        SCOPED_TRACE(text.Left(12));
        bool seen = false;
        wxTimer look;
        look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* w : wxTopLevelWindows) {
                auto* box = dynamic_cast<wxGenericMessageDialog*>(w);
                if (box == nullptr || !box->IsShown() || !box->IsModal() || seen) {
                    continue;
                }
                seen = true;
                look.Stop();
                const wxRect boxRect = box->GetScreenRect();
                const wxRect screen = wxDisplay(0u).GetGeometry();
                EXPECT_TRUE(screen.Contains(boxRect)) << boxRect.x << "," << boxRect.y << " "
                                                      << boxRect.width << "x" << boxRect.height;
                EXPECT_LE(boxRect.height, screen.height * 3 / 4);
                wxString shown;
                for (wxWindow* child : box->GetChildren()) {
                    if (auto* label = dynamic_cast<wxStaticText*>(child)) {
                        EXPECT_TRUE(boxRect.Contains(label->GetScreenRect())) << label->GetLabel();
                        shown += label->GetLabel() + "\n";
                    }
                }
                EXPECT_TRUE(shown.StartsWith(text.Left(3))) << shown.Left(40);
                EXPECT_TRUE(shown.Contains(wxString(wxUniChar(0x2026)))) << shown.Right(40);
                box->EndModal(wxID_OK);
                return;
            }
        });
        look.Start(20);
        boxes.Message(text, MessageKind::Warning);
        look.Stop();
        EXPECT_TRUE(seen) << "no box came up";
    }
}

} // namespace
} // namespace varek

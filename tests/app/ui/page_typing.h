// Helpers that drive an editing view's page with the mouse and keyboard as a user does.
#pragma once

// Driving the page of an editing view as the user does: the mouse and the keyboard through the
// X server, and the structure editor's commonest edit.

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "editor/ui/editing_view.h"
#include "editor/ui/structure_editor_dialog.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/event_pump.h"
#include "tests/support/screen_image.h"

namespace varek::testing {

// A real click into the page's first paragraph, then the caret at the paragraph's end, so that
// keys typed next land in the text a test reads back.
inline void ClickIntoPage(EditingView& view)
{
    wxString box;
    ASSERT_TRUE(view.RunScript("var r = document.querySelector('div').getBoundingClientRect();"
                               "Math.round(r.left + 20) + ' ' + Math.round(r.top + 8)",
                               &box));
    long x = 0;
    long y = 0;
    ASSERT_TRUE(box.BeforeFirst(' ').ToLong(&x) && box.AfterFirst(' ').ToLong(&y)) << box;
    wxUIActionSimulator input;
    input.MouseMove(
        view.GetWebView()->ClientToScreen(wxPoint(static_cast<int>(x), static_cast<int>(y))));
    // The server delivers the move before the click; the program takes the move in first.
    ASSERT_TRUE(PumpUntilSettled());
    input.MouseClick();
    ASSERT_TRUE(PumpUntil(
        [&] {
            wxString focused;
            return view.RunScript(
                       "document.hasFocus() && getSelection().rangeCount > 0 ? 'y' : 'n'",
                       &focused) &&
                   focused == "y";
        },
        10));
    ASSERT_TRUE(view.RunScript("var r = document.createRange();"
                               "r.selectNodeContents(document.querySelector('div'));"
                               "r.collapse(false); getSelection().removeAllRanges();"
                               "getSelection().addRange(r); 'y'"));
}

// " " and `text` typed through the keyboard at the end of the page's first paragraph; returns
// once the page shows them.
inline void TypeOnPage(EditingView& view, const wxString& text)
{
    ClickIntoPage(view);
    wxUIActionSimulator().Text((" " + text).utf8_str());
    ASSERT_TRUE(PumpUntil(
        [&] {
            wxString shown;
            return view.RunScript("document.body.innerText", &shown) && shown.Contains(text);
        },
        20))
        << "the keys never reached the page";
}

// The structure editor as the user drives it: a new item after the first one, then Save.
inline void AddStructureItemAndSave(StructureEditorDialog& editor)
{
    StructureTree& tree = *editor.GetTree();
    tree.SelectItem(tree.ItemOf(ItemCode(0, 0)));
    Click(editor, StructureEditorDialog::kIdNew);
    if (tree.GetEditControl() != nullptr) {
        tree.EndEditLabel(wxTreeItemId(), true);
    }
    Click(editor, StructureEditorDialog::kIdSaveAndClose);
}

} // namespace varek::testing

// CommandRow, one command of the main window's command table: its number, its places on the
// ribbon, caption, picture and keys, the rule that enables it and what runs it. The editing
// view's commands are rows of this kind too (editor/view_commands.h), their rules and actions
// the view's.
#pragma once

#include <array>
#include <cstddef>

#include "editor/view_commands_base.h"

namespace varek {

// The ribbon's tabs, which are the view modes.
enum class RibbonTab { None, Home, Design, Edit };

// One place of a command on the ribbon: its tab and group there. `plain` shows a split
// button there as a plain one.
struct RibbonPlace {
    RibbonTab tab = RibbonTab::None;
    const char* group = "";
    bool plain = false;
};

// The same group on every tab.
constexpr std::array<RibbonPlace, 3> OnEveryTab(const char* group)
{
    return {{{RibbonTab::Home, group}, {RibbonTab::Design, group}, {RibbonTab::Edit, group}}};
}

// How a command shows: a ribbon control, or an item of one of the menus.
enum class CommandKind {
    Button,
    List,        // a button that only opens its list
    Split,       // a button with a list part
    Toggle,      // a button that stays pressed while the command is on
    Gallery,     // the Quick Styles pictures
    FontBoxes,   // the font face and size boxes
    MenuItem,    // an item of `menu`
    MenuTick,    // an item of `menu` ticked while the command is on
    MenuShowHide // an item of `menu` whose caption says "Hide" what is shown, "Show" what is not
};

// The menus: the one a command's item is in, or the one its button's list opens.
enum class CommandMenu { None, Recent, Interview, Color, HideShow, Dictionaries, Galleries };

// Who takes a command's keys: the window (an accelerator), or the page's editor itself.
enum class KeysBy { Window, Page };

// What enables a command: one of the main window's rules, or a rule of the view.
class CommandRule {
public:
    constexpr CommandRule(EnableRule rule) : rule(rule) {}
    constexpr CommandRule(ViewJudge judge, RuleAsks asks = RuleAsks::Both)
        : rule(EnableRule::ViewDecides), judge(judge), asks(asks)
    {
    }

    constexpr bool operator==(EnableRule other) const { return rule == other; }
    constexpr EnableRule Frame() const { return rule; }
    // Whether the view's question `asked` is this rule's.
    constexpr bool Answers(RuleAsks asked) const
    {
        return judge != nullptr &&
               (static_cast<int>(asks) & static_cast<int>(asked)) == static_cast<int>(asked);
    }
    // The view's rule judged in `state`; a main window's rule the view sees as on (the window
    // judges it).
    CommandUi Judge(int command, const ViewCommandState& state) const
    {
        return judge != nullptr ? judge(command, state) : CommandUi{};
    }

private:
    EnableRule rule;
    ViewJudge judge = nullptr;
    RuleAsks asks = RuleAsks::Both;
};

// What runs a command: a function of the main window, a member of the view, or nothing (a
// list button's list opens instead; a gallery's button is its gallery's). The main window's
// functions take the window, whose class this layer does not know: they are kept as given and
// called back by the window with itself (RunOnFrame).
class CommandAction {
public:
    constexpr CommandAction() = default;
    constexpr CommandAction(std::nullptr_t) {}
    template <class Frame>
    CommandAction(void (*run)(Frame& frame, int command)) : frame(reinterpret_cast<void (*)()>(run))
    {
    }
    constexpr CommandAction(void (ViewCommands::*run)()) : view(run) {}
    constexpr CommandAction(void (ViewCommands::*run)(int command)) : viewOf(run) {}

    explicit operator bool() const { return frame != nullptr || IsViewAction(); }
    bool IsViewAction() const { return view != nullptr || viewOf != nullptr; }
    // Runs the view's member on `target`; false when the action is the window's or none.
    bool RunOnView(ViewCommands& target, int command) const
    {
        if (view != nullptr) {
            (target.*view)();
        } else if (viewOf != nullptr) {
            (target.*viewOf)(command);
        } else {
            return false;
        }
        return true;
    }
    // Runs the window's function on `window`, which must be of the class it was given for.
    template <class Frame> bool RunOnFrame(Frame& window, int command) const
    {
        if (frame == nullptr) {
            return false;
        }
        reinterpret_cast<void (*)(Frame&, int)>(frame)(window, command);
        return true;
    }

private:
    void (*frame)() = nullptr;
    void (ViewCommands::*view)() = nullptr;
    void (ViewCommands::*viewOf)(int) = nullptr;
};

// A ticked item's state or a show-or-hide item's "shown", as the main window tells it; kept
// as CommandAction keeps the window's functions.
class CommandTest {
public:
    constexpr CommandTest() = default;
    constexpr CommandTest(std::nullptr_t) {}
    template <class Frame>
    CommandTest(bool (*test)(const Frame& frame, int command))
        : test(reinterpret_cast<void (*)()>(test))
    {
    }

    explicit operator bool() const { return test != nullptr; }
    template <class Frame> bool Of(const Frame& window, int command) const
    {
        return reinterpret_cast<bool (*)(const Frame&, int)>(test)(window, command);
    }

private:
    void (*test)() = nullptr;
};

// One command: the fields after `run` may be left out where they are the defaults.
struct CommandRow {
    int command;
    // Where the command's button is (up to three tabs); none for a command of the menus or
    // keys alone. The groups of a tab come in the ribbon's order of groups (CommandRows).
    std::array<RibbonPlace, 3> places;
    const char* caption;
    const char* picture; // the art id, or "B", "I", "U": the letter drawn as the picture
    CommandKind kind;
    CommandRule enable;
    CommandAction run;
    // The keys, apart by blanks: the first shows in the tooltip; all are the window's
    // accelerators unless the page takes them.
    const char* keys = "";
    // The menu of a menu item's kind; for a button, the menu its list opens.
    CommandMenu menu = CommandMenu::None;
    KeysBy keysBy = KeysBy::Window;
    // A ticked item's state, a show-or-hide item's "shown"; null: the rule's `checked` says.
    CommandTest on = nullptr;
    // Said after the caption in the tooltip.
    const char* tipNote = nullptr;
};

} // namespace varek

// PageIndex, ItemIndex and OptionIndex: the positions the run-time dialogs count in, each a
// type of its own.
#pragma once

#include <compare>

namespace varek {

// The positions the run-time dialogs count in, each in a type of its own so that a call says
// which it means: the page of a run, an item on a page, an option of an item.

// The position of a page among the pages of one run of a dialog, from 0.
struct PageIndex {
    int value = 0;
    friend auto operator<=>(PageIndex, PageIndex) = default;
};

// The page of a run that has no page left to show (its last page was deleted while it ran).
inline constexpr PageIndex kNoPage{-1};

// The position of an item (a variable, a record field, a card field) among the items of the
// page being shown, from 0.
struct ItemIndex {
    int value = 0;
    friend bool operator==(ItemIndex, ItemIndex) = default;
};

// The position of an option among the options of one item, from 0.
struct OptionIndex {
    int value = 0;
    friend bool operator==(OptionIndex, OptionIndex) = default;
};

} // namespace varek

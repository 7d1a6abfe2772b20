// Tests that each view's getter reads its field and each setter writes only its own.
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "core/header_footer_view.h"
#include "core/interview_view.h"
#include "core/page_geometry.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "core/template_text_view.h"
#include "core/text_lists.h"
#include "editor/clause_library.h"
#include "tests/support/stored_item.h"

using namespace varek;

namespace model_views_test {

// Every field holds a value of its own, so that a getter shows which field it reads and a
// setter which fields it writes.
TemplateItem Distinct()
{
    // The values are set in a plain struct with open fields, and StoreInto then carries them into
    // the model's item. The tests below use the same struct to look at or change a field without
    // going through the views under test.
    varek::testing::StoredItem item;
    item.code = 11;
    item.onOff = 12;
    item.spacing = 13;
    item.fontSize = 14;
    item.italic = 15;
    item.bold = 16;
    item.alignment = 17;
    item.topMargin = 18;
    item.leftMargin = 19;
    // The halves show that width and indent travel as floating-point numbers: a getter or setter
    // that went through an integer would lose the .5.
    item.width = 20.5;
    item.indent = 21.5;
    item.caption = "caption";
    item.text = "text";
    item.fontFace = "fontFace";
    item.body = "body";
    item.extraText = "text5";
    TemplateItem distinct;
    item.StoreInto(distinct);
    return distinct;
}

// Brings numbers into the same text form as the strings, so that one table can hold getters of
// different types. %g drops trailing zeros: 14 gives "14" and 20.5 gives "20.5".
wxString Text(double value)
{
    return wxString::Format("%g", value);
}

// A getter read from an item with distinct fields, written as text.
template <class View> struct Read {
    const char* getter;
    // The view is passed as const, so a getter that is not const does not compile here.
    std::function<wxString(const View&)> read;
    const char* expected;
};

// A setter, and the same change made by hand to the item with distinct fields.
template <class Edit> struct Write {
    const char* setter;
    std::function<void(Edit&)> write;
    // Works on the plain struct and not on the view, so the expected item does not depend on the
    // setter being tested.
    std::function<void(varek::testing::StoredItem&)> expected;
};

// Flags read at the values around their rule.
struct FlagCase {
    // The stored number is the raw field; the tables mostly use -1, 0, 1 and 2, which tell
    // "exactly 1" apart from "anything but 0".
    std::int16_t stored;
    bool expected;
};

TEST(VariableView, EachGetterReadsItsField)
{
    // A variable keeps its data in fields named for other uses: the prompt in fontFace, the number
    // of lines in bold, the height in fontSize, the record link in width. Kind gives 11, a code
    // without a name, because the view hands the number on as it is.
    const Read<VariableView> reads[] = {
        {"Name", [](auto& v) { return v.Name(); }, "caption"},
        {"Value", [](auto& v) { return v.Value(); }, "text"},
        {"Prompt", [](auto& v) { return v.Prompt(); }, "fontFace"},
        {"Kind", [](auto& v) { return Text(static_cast<int>(v.Kind())); }, "11"},
        {"OptionsText", [](auto& v) { return v.OptionsText(); }, "body"},
        {"HideCondition", [](auto& v) { return v.HideCondition(); }, "text5"},
        {"Lines", [](auto& v) { return Text(v.Lines()); }, "16"},
        {"FieldPosition", [](auto& v) { return Text(v.FieldPosition()); }, "17"},
        {"Top", [](auto& v) { return Text(v.Top()); }, "18"},
        {"Height", [](auto& v) { return Text(v.Height()); }, "14"},
        {"NameGender", [](auto& v) { return Text(v.NameGender()); }, "21.5"},
        {"RecordLink", [](auto& v) { return Text(v.RecordLink()); }, "20.5"},
    };
    TemplateGroup variable;
    variable.format = Distinct();
    const VariableView view(variable);
    for (const auto& r : reads) {
        EXPECT_EQ(r.read(view), r.expected) << r.getter;
    }
}

// Each setter runs on a fresh variable, and the whole item is then compared with one changed by
// hand. A write to a wrong field, or to a second one, makes the two differ.
TEST(VariableView, EachSetterWritesOnlyItsField)
{
    // The flag setters write exactly 1 or 0 over the 13 in spacing or the 12 in onOff.
    // ClearRecordLink writes -1 and not 0 to width, so a variable without a link must not be
    // tested against 0.
    const Write<VariableEdit> writes[] = {
        {"SetName", [](auto& e) { e.SetName("N"); }, [](auto& i) { i.caption = "N"; }},
        {"SetValue", [](auto& e) { e.SetValue("V"); }, [](auto& i) { i.text = "V"; }},
        {"SetPrompt", [](auto& e) { e.SetPrompt("P"); }, [](auto& i) { i.fontFace = "P"; }},
        {"SetKind", [](auto& e) { e.SetKind(VariableKind::Picture); }, [](auto& i) { i.code = 9; }},
        {"SetOptionsText", [](auto& e) { e.SetOptionsText("O"); }, [](auto& i) { i.body = "O"; }},
        {"SetHideCondition", [](auto& e) { e.SetHideCondition("C"); },
         [](auto& i) { i.extraText = "C"; }},
        {"SetHidden", [](auto& e) { e.SetHidden(true); }, [](auto& i) { i.spacing = 1; }},
        {"SetHidden false", [](auto& e) { e.SetHidden(false); }, [](auto& i) { i.spacing = 0; }},
        {"SetLines", [](auto& e) { e.SetLines(-3); }, [](auto& i) { i.bold = -3; }},
        {"SetFieldPosition", [](auto& e) { e.SetFieldPosition(4); },
         [](auto& i) { i.alignment = 4; }},
        {"SetTop", [](auto& e) { e.SetTop(-7); }, [](auto& i) { i.topMargin = -7; }},
        {"SetHeight", [](auto& e) { e.SetHeight(300); }, [](auto& i) { i.fontSize = 300; }},
        {"SetOnCard", [](auto& e) { e.SetOnCard(true); }, [](auto& i) { i.onOff = 1; }},
        {"SetOnCard false", [](auto& e) { e.SetOnCard(false); }, [](auto& i) { i.onOff = 0; }},
        {"SetNameGender", [](auto& e) { e.SetNameGender(2); }, [](auto& i) { i.indent = 2; }},
        {"SetRecordLink", [](auto& e) { e.SetRecordLink(42); }, [](auto& i) { i.width = 42; }},
        {"ClearRecordLink", [](auto& e) { e.ClearRecordLink(); }, [](auto& i) { i.width = -1; }},
    };
    for (const auto& w : writes) {
        TemplateGroup variable;
        variable.format = Distinct();
        // One option is added so that the checks below can show that a setter on the variable
        // leaves its list of options alone.
        varek::testing::ChangeStored(*variable.items.AddNew(),
                                     [&](varek::testing::StoredItem& f) { f.text = "option"; });
        VariableEdit edit(variable);
        w.write(edit);
        TemplateItem expected = Distinct();
        varek::testing::ChangeStored(expected, w.expected);
        EXPECT_TRUE(variable.format == expected) << w.setter;
        // The size is asserted first because the next check reads option 0.
        ASSERT_EQ(variable.items.GetSize(), 1) << w.setter;
        EXPECT_EQ(varek::testing::StoredItem::Of(*variable.items.GetAt(0)).text, "option")
            << w.setter;
    }
}

TEST(VariableView, FlagsFollowTheReadersRules)
{
    // Hidden and on the card only at 1 (a stored 2 stays shown and off the card).
    const FlagCase exactlyOne[] = {{-1, false}, {0, false}, {1, true}, {2, false}};
    for (const FlagCase& c : exactlyOne) {
        // Both flags get the same number, since IsHidden and IsOnCard share one rule. HiddenFlag
        // gives back the raw number, so a stored 2 can still be seen although IsHidden says false.
        TemplateGroup variable;
        varek::testing::ChangeStored(variable.format,
                                     [&](varek::testing::StoredItem& f) { f.spacing = c.stored; });
        varek::testing::ChangeStored(variable.format,
                                     [&](varek::testing::StoredItem& f) { f.onOff = c.stored; });
        const VariableView view(variable);
        EXPECT_EQ(view.IsHidden(), c.expected) << c.stored;
        EXPECT_EQ(view.IsOnCard(), c.expected) << c.stored;
        EXPECT_EQ(view.HiddenFlag(), c.stored);
    }
    // A column of the register's table at any value but 0.
    const FlagCase notZero[] = {{-1, true}, {0, false}, {1, true}, {2, true}};
    // IsInRegisterTable reads the same onOff field as IsOnCard but by another rule: a stored 2 or
    // -1 is a column of the table and yet not on the card. Changing one reader to the other's rule
    // would change what such a value means.
    for (const FlagCase& c : notZero) {
        TemplateGroup variable;
        varek::testing::ChangeStored(variable.format,
                                     [&](varek::testing::StoredItem& f) { f.onOff = c.stored; });
        EXPECT_EQ(VariableView(variable).IsInRegisterTable(), c.expected) << c.stored;
    }
    // The register's date in the long form at any height but 0.
    for (const FlagCase& c : notZero) {
        // The form of the date is held in fontSize, the field that Height reads and SetHeight
        // writes, so setting a height other than 0 also selects the long form.
        TemplateGroup variable;
        varek::testing::ChangeStored(variable.format,
                                     [&](varek::testing::StoredItem& f) { f.fontSize = c.stored; });
        EXPECT_EQ(VariableView(variable).DateForm() == DatePictureForm::Long, c.expected)
            << c.stored;
    }
}

TEST(VariableView, UnknownKindsPassThrough)
{
    // 4 and 5 are named kinds, while -1, 11 and 32767 are not. Neither the getter nor the setter
    // may turn an unknown code into Text, or a template would lose it when it is stored again.
    for (const std::int16_t code : {-1, 11, 4, 5, 32767}) {
        TemplateGroup variable;
        varek::testing::ChangeStored(variable.format,
                                     [&](varek::testing::StoredItem& f) { f.code = code; });
        EXPECT_EQ(static_cast<int>(VariableView(variable).Kind()), code);
        VariableEdit(variable).SetKind(static_cast<VariableKind>(code));
        EXPECT_EQ(varek::testing::StoredItem::Of(variable.format).code, code);
    }
}

TEST(VariableView, OptionsAndNestedPagesAreTheGroupsOwn)
{
    // Options are the group's items and the nested pages are its nested tree; the view only points
    // at them and holds nothing of its own.
    TemplateGroup variable;
    for (const char* text : {"first", "second"}) {
        varek::testing::ChangeStored(*variable.items.AddNew(),
                                     [&](varek::testing::StoredItem& f) { f.text = text; });
    }
    varek::testing::ChangeStored(variable.nested.parts.AddNew()->format,
                                 [&](varek::testing::StoredItem& f) { f.caption = "nested"; });
    const VariableView view(variable);
    wxString texts;
    // The loop has to give the options in the order in which they were added, which the joined
    // text "first;second;" shows.
    for (const OptionView option : view.Options()) {
        texts += option.Text() + ";";
    }
    EXPECT_EQ(texts, "first;second;");
    EXPECT_EQ(view.OptionCount(), 2);
    // OptionAt gives an empty result for an index outside the list, on either side, so callers
    // have to test it before using ->. With two options, 1 is the last valid index.
    ASSERT_TRUE(view.OptionAt(1));
    EXPECT_EQ(view.OptionAt(1)->Text(), "second");
    EXPECT_FALSE(view.OptionAt(2));
    EXPECT_FALSE(view.OptionAt(-1));
    // The addresses are compared, not the contents: a copy of the nested tree would look equal but
    // would lose edits made through it.
    EXPECT_EQ(&view.NestedPages(), &variable.nested);

    VariableEdit edit(variable);
    // The option returned by the edit is a handle on the stored item, so a change through it shows
    // in variable.items at once.
    edit.OptionAt(0)->SetText("changed");
    EXPECT_EQ(varek::testing::StoredItem::Of(*variable.items.GetAt(0)).text, "changed");
    EXPECT_FALSE(edit.OptionAt(2));
    EXPECT_EQ(&edit.NestedPages(), &variable.nested);
}

TEST(OptionView, GettersAndSetters)
{
    // An option uses the same item as a variable but reads some fields differently: fontSize is
    // its row height here and the field's height in a variable.
    const Read<OptionView> reads[] = {
        {"Text", [](auto& v) { return v.Text(); }, "text"},
        {"Condition", [](auto& v) { return v.Condition(); }, "text5"},
        {"RowHeight", [](auto& v) { return Text(v.RowHeight()); }, "14"},
    };
    const TemplateItem distinct = Distinct();
    for (const auto& r : reads) {
        EXPECT_EQ(r.read(OptionView(distinct)), r.expected) << r.getter;
    }
    // SetChecked writes onOff and SetHidden writes spacing, both as 1 or 0. SetRowHeight keeps a
    // negative number, so the setter does not clamp it.
    const Write<OptionEdit> writes[] = {
        {"SetText", [](auto& e) { e.SetText("T"); }, [](auto& i) { i.text = "T"; }},
        {"SetChecked", [](auto& e) { e.SetChecked(true); }, [](auto& i) { i.onOff = 1; }},
        {"SetChecked false", [](auto& e) { e.SetChecked(false); }, [](auto& i) { i.onOff = 0; }},
        {"SetHidden", [](auto& e) { e.SetHidden(true); }, [](auto& i) { i.spacing = 1; }},
        {"SetCondition", [](auto& e) { e.SetCondition("C"); }, [](auto& i) { i.extraText = "C"; }},
        {"SetRowHeight", [](auto& e) { e.SetRowHeight(-2); }, [](auto& i) { i.fontSize = -2; }},
    };
    for (const auto& w : writes) {
        TemplateItem option = Distinct();
        OptionEdit edit(option);
        w.write(edit);
        TemplateItem expected = Distinct();
        varek::testing::ChangeStored(expected, w.expected);
        EXPECT_TRUE(option == expected) << w.setter;
    }
}

// The two flags of an option follow different rules although both are 16-bit numbers: a stored 2
// means checked but not hidden, and so does -1. CheckedFlag and HiddenFlag give the raw numbers.
TEST(OptionView, CheckedIsAnyNonZeroHiddenOnlyOne)
{
    const struct {
        std::int16_t stored;
        bool checked, hidden;
    } cases[] = {{-1, true, false}, {0, false, false}, {1, true, true}, {2, true, false}};
    for (const auto& c : cases) {
        TemplateItem option;
        varek::testing::ChangeStored(option,
                                     [&](varek::testing::StoredItem& f) { f.onOff = c.stored; });
        varek::testing::ChangeStored(option,
                                     [&](varek::testing::StoredItem& f) { f.spacing = c.stored; });
        EXPECT_EQ(OptionView(option).IsChecked(), c.checked) << c.stored;
        EXPECT_EQ(OptionView(option).IsHidden(), c.hidden) << c.stored;
        EXPECT_EQ(OptionView(option).HiddenFlag(), c.stored);
    }
}

TEST(InterviewPageView, GettersAndSetters)
{
    // The values come from the page's own format item and not from its groups. Width is the
    // floating-point field, while the label width is the 16-bit leftMargin.
    const Read<InterviewPageView> reads[] = {
        {"Name", [](auto& v) { return v.Name(); }, "caption"},
        {"FontFace", [](auto& v) { return v.FontFace(); }, "fontFace"},
        {"FontSize", [](auto& v) { return Text(v.FontSize()); }, "14"},
        {"Width", [](auto& v) { return Text(v.Width()); }, "20.5"},
        {"LabelWidth", [](auto& v) { return Text(v.LabelWidth()); }, "19"},
    };
    TemplatePart page;
    page.format = Distinct();
    for (const auto& r : reads) {
        EXPECT_EQ(r.read(InterviewPageView(page)), r.expected) << r.getter;
    }
    const Write<InterviewPageEdit> writes[] = {
        {"SetName", [](auto& e) { e.SetName("N"); }, [](auto& i) { i.caption = "N"; }},
        {"SetFontFace", [](auto& e) { e.SetFontFace("F"); }, [](auto& i) { i.fontFace = "F"; }},
        {"SetFontSize", [](auto& e) { e.SetFontSize(9); }, [](auto& i) { i.fontSize = 9; }},
        {"SetWidth", [](auto& e) { e.SetWidth(-1.5); }, [](auto& i) { i.width = -1.5; }},
        {"SetLabelWidth", [](auto& e) { e.SetLabelWidth(120); },
         [](auto& i) { i.leftMargin = 120; }},
    };
    // A page is edited through its part, and the comparison covers the part's format item, where
    // these five setters write.
    for (const auto& w : writes) {
        TemplatePart edited;
        edited.format = Distinct();
        InterviewPageEdit edit(edited);
        w.write(edit);
        TemplateItem expected = Distinct();
        varek::testing::ChangeStored(expected, w.expected);
        EXPECT_TRUE(edited.format == expected) << w.setter;
    }
}

// A template text whose parts have the given codes.
TemplateTree TextWithParts(std::initializer_list<std::int16_t> codes)
{
    TemplateTree text;
    for (const std::int16_t code : codes) {
        // AddNew appends, so the index of a part is the place of its code in the list. An empty
        // list gives a text without parts.
        varek::testing::ChangeStored(text.parts.AddNew()->format,
                                     [&](varek::testing::StoredItem& f) { f.code = code; });
    }
    return text;
}

TEST(TemplateTextView, MainPartIsTheFirstWithCodeOne)
{
    // The last case tells a comparison of the whole number from one of its low byte: 257 is 0x0101
    // and ends in the byte 1, but it is not 1, so the main part is the one at index 2.
    const struct {
        std::initializer_list<std::int16_t> codes;
        int first; // -1: none
    } cases[] = {{{}, -1},       {{0, 2, -1}, -1}, {{1}, 0},
                 {{0, 1, 1}, 1}, {{2, 0, 1}, 2},   {{-1, 257, 1}, 2}};
    for (const auto& c : cases) {
        const TemplateTree text = TextWithParts(c.codes);
        const TemplateTextView view(text);
        const std::optional<int> first = view.FirstMainPart();
        // No main part is an empty optional, which value_or turns into the table's -1.
        EXPECT_EQ(first.value_or(-1), c.first) << c.codes.size();
        // MainPart has to point into the text itself at the index FirstMainPart gives, or be null
        // when there is none.
        EXPECT_EQ(view.MainPart(), c.first < 0 ? nullptr : text.GetAt(c.first));
    }
    const FlagCase isMain[] = {{-1, false}, {0, false}, {1, true}, {2, false}};
    for (const FlagCase& c : isMain) {
        TemplatePart part;
        varek::testing::ChangeStored(part.format,
                                     [&](varek::testing::StoredItem& f) { f.code = c.stored; });
        EXPECT_EQ(TemplateTextView::IsMainPart(part), c.expected) << c.stored;
    }
    TemplatePart part;
    part.format = Distinct();
    // The code goes from 11 to 1 and then, with MakeOrdinary, to 0. Both calls work on the same
    // part, and the expected item is changed along with it, so the other fields are checked after
    // each step.
    TemplateTextEdit::SetMainPart(part);
    TemplateItem expected = Distinct();
    varek::testing::ChangeStored(expected, [&](varek::testing::StoredItem& f) { f.code = 1; });
    EXPECT_TRUE(part.format == expected);
    TemplateTextEdit::MakeOrdinary(part);
    varek::testing::ChangeStored(expected, [&](varek::testing::StoredItem& f) { f.code = 0; });
    EXPECT_TRUE(part.format == expected);
}

// Reading accepts any number but 0, but writing gives 1 or 0, so setting an entry with a stored 12
// to included turns the 12 into 1 and the raw number is gone.
TEST(TemplateTextView, IncludedIsAnyNonZeroAndWritesOneOrZero)
{
    const FlagCase included[] = {{-1, true}, {0, false}, {1, true}, {2, true}};
    for (const FlagCase& c : included) {
        TemplateItem entry;
        varek::testing::ChangeStored(entry,
                                     [&](varek::testing::StoredItem& f) { f.onOff = c.stored; });
        EXPECT_EQ(TemplateTextView::IsIncluded(entry), c.expected) << c.stored;
    }
    for (const bool on : {true, false}) {
        TemplateItem entry = Distinct();
        TemplateTextEdit::SetIncluded(entry, on);
        TemplateItem expected = Distinct();
        varek::testing::ChangeStored(expected,
                                     [&](varek::testing::StoredItem& f) { f.onOff = on ? 1 : 0; });
        EXPECT_TRUE(entry == expected) << on;
    }
}

TEST(TemplateTextView, NumberingOfItemsAndParts)
{
    TemplateItem item = Distinct();
    // 1118 is 1000 for the number column, 100 for restart and 18 for Bullet.
    varek::testing::ChangeStored(item, [&](varek::testing::StoredItem& f) { f.code = 1118; });
    EXPECT_EQ(TemplateTextView::Numbering(item), NumberingCode(NumberingStyle::Bullet, true, true));
    // The whole code is replaced: UpperRoman is 5, plus 100 for restart, which gives 105. The
    // number column that was set before is not kept, so a caller that changes the style alone has
    // to pass the old flags again.
    TemplateTextEdit::SetNumbering(item, NumberingCode(NumberingStyle::UpperRoman, true));
    TemplateItem expected = Distinct();
    varek::testing::ChangeStored(expected, [&](varek::testing::StoredItem& f) { f.code = 105; });
    EXPECT_TRUE(item == expected);

    // A part keeps its numbering as decimal text in extraText, because its code field says whether
    // it is the main part. Digits are read up to the first other character, so "12abc" is 12, and
    // text without a leading number is 0. 70000 keeps its low 16 bits, 70000 - 65536 = 4464, and
    // the twenty-digit number reads as 0.
    const struct {
        const char* text;
        std::int16_t code;
    } parts[] = {{"", 0},   {"abc", 0}, {"1105", 1105},  {"12abc", 12},
                 {" 5", 5}, {"-1", -1}, {"70000", 4464}, {"99999999999999999999", 0}};
    for (const auto& c : parts) {
        TemplatePart part;
        varek::testing::ChangeStored(part.format,
                                     [&](varek::testing::StoredItem& f) { f.extraText = c.text; });
        // Codes are compared, not numbers: 4464 stands for both flags with the style 4464 - 1100 =
        // 3364, and -1 for the style 64435.
        EXPECT_EQ(TemplateTextView::PartNumbering(part), NumberingCode::FromStored(c.code))
            << c.text;
    }
    TemplatePart part;
    part.format = Distinct();
    // Decimal is 1, plus 1000 for the number column, written out as the text "1001".
    TemplateTextEdit::SetPartNumbering(part, NumberingCode(NumberingStyle::Decimal, false, true));
    expected = Distinct();
    varek::testing::ChangeStored(expected,
                                 [&](varek::testing::StoredItem& f) { f.extraText = "1001"; });
    EXPECT_TRUE(part.format == expected);
    // The text is the signed form of the 16-bit code, so it is "-1" and not "65535".
    TemplateTextEdit::SetPartNumbering(part, NumberingCode::FromStored(-1));
    EXPECT_EQ(varek::testing::StoredItem::Of(part.format).extraText, "-1");
}

TEST(TemplateTextView, EditedPageIsTheTemplateTreesOwnItem)
{
    TemplateTree text;
    text.format = Distinct();
    // A part with a body of its own is added so that a view reading the body of the wrong item
    // would show "part body".
    varek::testing::ChangeStored(text.parts.AddNew()->format,
                                 [&](varek::testing::StoredItem& f) { f.body = "part body"; });
    EXPECT_EQ(TemplateTextView(text).EditedPage(), "body");
    EXPECT_EQ(TemplateTextView(text).EditedPageStamp(), "text5");
    TemplateTextEdit edit(text);
    // Page and stamp are separate fields with separate setters: storing a new page does not touch
    // the stamp, so a caller that wants both to change has to call both.
    edit.SetEditedPage("<p>page</p>");
    edit.SetEditedPageStamp("stamp");
    TemplateItem expected = Distinct();
    varek::testing::ChangeStored(expected,
                                 [&](varek::testing::StoredItem& f) { f.body = "<p>page</p>"; });
    varek::testing::ChangeStored(expected,
                                 [&](varek::testing::StoredItem& f) { f.extraText = "stamp"; });
    EXPECT_TRUE(text.format == expected);
    // The part keeps its own body, since the edited page belongs to the tree's format item.
    EXPECT_EQ(varek::testing::StoredItem::Of(text.GetAt(0)->format).body, "part body");
}

TEST(PageSetupView, OwnItemGettersAndSetters)
{
    // A period is spread over three fields: its first date in width, its last in indent and its
    // form in spacing. PeriodFormValue gives the raw spacing, here 13, which the form itself could
    // not show.
    const Read<PageSetupView> reads[] = {
        {"Type", [](auto& v) { return Text(static_cast<int>(v.Type())); }, "11"},
        {"RegisterName", [](auto& v) { return v.RegisterName(); }, "caption"},
        {"LastInterviewPage", [](auto& v) { return Text(v.LastInterviewPage()); }, "14"},
        {"StoredViewMode", [](auto& v) { return Text(static_cast<int>(v.StoredViewMode())); },
         "19"},
        {"Period", [](auto& v) { return Text(v.Period().first) + " " + Text(v.Period().last); },
         "20.5 21.5"},
        {"PeriodFormValue", [](auto& v) { return Text(v.PeriodFormValue()); }, "13"},
    };
    TemplateTree pageSetup;
    pageSetup.format = Distinct();
    for (const auto& r : reads) {
        EXPECT_EQ(r.read(PageSetupView(pageSetup)), r.expected) << r.getter;
    }
    // LastInterviewPage is unsigned to its callers but lies in a signed 16-bit field, so 65535 is
    // stored as -1.
    const Write<PageSetupEdit> writes[] = {
        {"SetType", [](auto& e) { e.SetType(TemplateType::RegisterByNumber); },
         [](auto& i) { i.code = 4; }},
        {"SetRegisterName", [](auto& e) { e.SetRegisterName("R"); },
         [](auto& i) { i.caption = "R"; }},
        {"SetLastInterviewPage", [](auto& e) { e.SetLastInterviewPage(65535); },
         [](auto& i) { i.fontSize = -1; }},
        {"SetStoredViewMode", [](auto& e) { e.SetStoredViewMode(ViewMode::Edit); },
         [](auto& i) { i.leftMargin = 2; }},
        {"SetPeriod",
         [](auto& e) {
             // SetPeriod writes all three fields in one call: Long stores 1 in spacing, and Short,
             // in the case below, stores 0. The dates are kept as given, with fractions and
             // negative numbers.
             e.SetPeriod({45292, 45657, DatePictureForm::Long});
         },
         [](auto& i) {
             i.width = 45292;
             i.indent = 45657;
             i.spacing = 1;
         }},
        {"SetPeriod short",
         [](auto& e) {
             e.SetPeriod({1.5, -2, DatePictureForm::Short});
         },
         [](auto& i) {
             i.width = 1.5;
             i.indent = -2;
             i.spacing = 0;
         }},
    };
    for (const auto& w : writes) {
        TemplateTree edited;
        edited.format = Distinct();
        PageSetupEdit edit(edited);
        w.write(edit);
        TemplateItem expected = Distinct();
        varek::testing::ChangeStored(expected, w.expected);
        EXPECT_TRUE(edited.format == expected) << w.setter;
        // These setters write to the tree's own item and must not add parts, unlike PageItem,
        // which creates part 0 when it is missing.
        EXPECT_EQ(edited.GetCount(), 0) << w.setter;
    }
}

TEST(PageSetupView, StoredValuesPassThrough)
{
    // The long form is read only at 1, so a stored 2 or -1 is short. That differs from a
    // variable's DateForm, where any height but 0 means long. The last page is read as unsigned,
    // so -1 comes out as 65535.
    const struct {
        std::int16_t stored;
        unsigned lastPage;
        bool longForm;
    } cases[] = {{-1, 65535, false}, {0, 0, false}, {1, 1, true}, {2, 2, false}};
    for (const auto& c : cases) {
        TemplateTree pageSetup;
        varek::testing::ChangeStored(pageSetup.format,
                                     [&](varek::testing::StoredItem& f) { f.code = c.stored; });
        varek::testing::ChangeStored(
            pageSetup.format, [&](varek::testing::StoredItem& f) { f.leftMargin = c.stored; });
        varek::testing::ChangeStored(pageSetup.format,
                                     [&](varek::testing::StoredItem& f) { f.fontSize = c.stored; });
        varek::testing::ChangeStored(pageSetup.format,
                                     [&](varek::testing::StoredItem& f) { f.spacing = c.stored; });
        const PageSetupView view(pageSetup);
        EXPECT_EQ(static_cast<int>(view.Type()), c.stored);
        EXPECT_EQ(static_cast<int>(view.StoredViewMode()), c.stored);
        EXPECT_EQ(view.LastInterviewPage(), c.lastPage);
        EXPECT_EQ(view.Period().form == DatePictureForm::Long, c.longForm) << c.stored;
        EXPECT_EQ(view.PeriodFormValue(), c.stored);
    }
    TemplateTree pageSetup;
    // Numbers without a name are written as they are: neither 77 nor -5 is an enumerator, and both
    // must reach the field unchanged.
    PageSetupEdit(pageSetup).SetType(static_cast<TemplateType>(77));
    PageSetupEdit(pageSetup).SetStoredViewMode(static_cast<ViewMode>(-5));
    EXPECT_EQ(varek::testing::StoredItem::Of(pageSetup.format).code, 77);
    EXPECT_EQ(varek::testing::StoredItem::Of(pageSetup.format).leftMargin, -5);
}

TEST(PageSetupView, PartsByIndex)
{
    TemplateTree pageSetup;
    // The view is made while the tree is empty and is used again after the parts are added, so it
    // has to look the parts up at each call and not remember them from its construction.
    const PageSetupView view(pageSetup);
    // Without parts the pointers are null and the geometry is an empty optional. The view does not
    // add a part, since it only reads.
    EXPECT_EQ(view.PageItem(), nullptr);
    EXPECT_FALSE(view.Geometry());
    EXPECT_EQ(view.HeaderFooterPart(), nullptr);
    EXPECT_EQ(view.PickerStatePart(), nullptr);

    // Three parts are the fewest that give the picker state, which is part 2, something to point
    // at.
    for (int p = 0; p < 3; ++p) {
        varek::testing::ChangeStored(
            pageSetup.parts.AddNew()->format,
            [&](varek::testing::StoredItem& f) { f.caption = wxString::Format("part %d", p); });
    }
    // Part 0 serves two uses: its format item holds the geometry of the page, and its groups hold
    // the headers and footers. Whoever removes or replaces part 0 loses both.
    EXPECT_EQ(view.PageItem(), &pageSetup.GetAt(0)->format);
    EXPECT_EQ(view.HeaderFooterPart(), pageSetup.GetAt(0));
    EXPECT_EQ(view.PickerStatePart(), pageSetup.GetAt(2));
}

TEST(PageSetupView, EditAddsPartZeroOnlyWhenMissing)
{
    TemplateTree pageSetup;
    PageSetupEdit edit(pageSetup);
    // The tree is empty, so this call has to add part 0 before it can return a reference to its
    // item.
    TemplateItem& page = edit.PageItem();
    ASSERT_EQ(pageSetup.GetCount(), 1);
    EXPECT_EQ(&page, &pageSetup.GetAt(0)->format);
    // A second call finds part 0 and returns the same item. If it added a part each time, the
    // count below would be 2.
    EXPECT_EQ(&edit.PageItem(), &page);
    EXPECT_EQ(pageSetup.GetCount(), 1);
    const PageSetupEdit& constEdit = edit;
    // On a const edit PageItem gives a pointer and not a reference, as the view's does, because it
    // cannot add the part when it is missing.
    EXPECT_EQ(constEdit.PageItem(), &page);
}

TEST(PageGeometry, ReadsAndStoresTheSixFields)
{
    TemplateItem page = Distinct();
    varek::testing::ChangeStored(page, [&](varek::testing::StoredItem& f) {
        // A height of -3 comes back as -3 from ReadPageGeometry.
        f.fontSize = -3;
    }); // the reader decides; the geometry keeps the sign
    const PageGeometry read = ReadPageGeometry(page);
    // The four margins are listed in the order of the fields topMargin, bold, leftMargin and
    // alignment, and the height is read from fontSize. The differing numbers 18, 16, 19 and 17 fix
    // that order.
    EXPECT_EQ(read, (PageGeometry{20.5, -3, {18, 16, 19, 17}}));

    const PageGeometry a4{210, 297, {12, 19, 19, 21}};
    TemplateItem stored = Distinct();
    // The six fields of the geometry are overwritten, and the other ones, such as caption and
    // code, must keep their distinct values.
    StorePageGeometry(stored, a4);
    TemplateItem expected = Distinct();
    varek::testing::ChangeStored(expected, [&](varek::testing::StoredItem& f) { f.width = 210; });
    varek::testing::ChangeStored(expected,
                                 [&](varek::testing::StoredItem& f) { f.fontSize = 297; });
    varek::testing::ChangeStored(expected,
                                 [&](varek::testing::StoredItem& f) { f.topMargin = 12; });
    varek::testing::ChangeStored(expected, [&](varek::testing::StoredItem& f) { f.bold = 19; });
    varek::testing::ChangeStored(expected,
                                 [&](varek::testing::StoredItem& f) { f.leftMargin = 19; });
    varek::testing::ChangeStored(expected,
                                 [&](varek::testing::StoredItem& f) { f.alignment = 21; });
    EXPECT_TRUE(stored == expected);
    EXPECT_EQ(ReadPageGeometry(stored), a4);

    // Values that do not fit in 16 bits keep their low 16 bits, without clamping: 65535 becomes -1
    // and 70000 becomes 70000 - 65536 = 4464.
    StorePageGeometry(stored, {0, 65535, {-1, 70000, 0, 0}});
    EXPECT_EQ(varek::testing::StoredItem::Of(stored).fontSize, -1);
    EXPECT_EQ(varek::testing::StoredItem::Of(stored).topMargin, -1);
    EXPECT_EQ(varek::testing::StoredItem::Of(stored).bold, 4464);

    TemplateTree pageSetup;
    // SetGeometry also works on a tree without parts: it adds part 0 and stores there, after which
    // the view finds the geometry.
    PageSetupEdit(pageSetup).SetGeometry(a4);
    ASSERT_EQ(pageSetup.GetCount(), 1);
    EXPECT_EQ(PageSetupView(pageSetup).Geometry(), a4);
}

// Part 0 of a page set-up with `count` groups; group g's texts are "L<g>", "C<g>", "R<g>".
TemplatePart HeaderFooterPart(int count)
{
    TemplatePart part;
    for (int g = 0; g < count; ++g) {
        // The reference is used only until the end of this round, before the next AddNew changes
        // the list of groups.
        TemplateItem& item = part.groups.AddNew()->format;
        // Fields not numbered below keep their distinct values, which is why the tests expect a
        // size of 14 and a separator of 13 in any group.
        item = Distinct();
        varek::testing::ChangeStored(
            item, [&](varek::testing::StoredItem& f) { f.caption = wxString::Format("L%d", g); });
        varek::testing::ChangeStored(
            item, [&](varek::testing::StoredItem& f) { f.text = wxString::Format("C%d", g); });
        varek::testing::ChangeStored(
            item, [&](varek::testing::StoredItem& f) { f.extraText = wxString::Format("R%d", g); });
        varek::testing::ChangeStored(item, [&](varek::testing::StoredItem& f) {
            f.fontFace = wxString::Format("Face%d", g);
        });
        varek::testing::ChangeStored(item, [&](varek::testing::StoredItem& f) {
            // Distances start at 100, so that group 0's 100 and group 1's 101 show which group a
            // distance was read from.
            f.topMargin = static_cast<std::int16_t>(100 + g);
        });
    }
    return part;
}

TEST(HeaderFooterView, ParagraphsAndParameters)
{
    const TemplatePart part = HeaderFooterPart(6);
    const HeaderFooterView view(part);
    EXPECT_TRUE(view.HasAllParagraphs());
    // The order of this array is the order of the groups: the three headers are 0 to 2 and the
    // three footers 3 to 5.
    const HeaderFooterParagraph paragraphs[] = {
        HeaderFooterParagraph::Header,          HeaderFooterParagraph::FirstPageHeader,
        HeaderFooterParagraph::EvenPageHeader,  HeaderFooterParagraph::Footer,
        HeaderFooterParagraph::FirstPageFooter, HeaderFooterParagraph::EvenPageFooter};
    for (int g = 0; g < 6; ++g) {
        const auto paragraph = view.Paragraph(paragraphs[g]);
        ASSERT_TRUE(paragraph) << g;
        EXPECT_EQ(paragraph->LeftText(), wxString::Format("L%d", g));
        EXPECT_EQ(paragraph->CentreText(), wxString::Format("C%d", g));
        EXPECT_EQ(paragraph->RightText(), wxString::Format("R%d", g));
    }
    // The parameters are not in the groups of the same name: those of the footer come from group
    // 1, whose texts belong to the first page's header, and not from group 3, which holds the
    // footer's texts. Moving a group as a whole would therefore move both.
    const struct {
        bool footer;
        const char* face;
        int distance;
    } parameters[] = {{false, "Face0", 100}, {true, "Face1", 101}};
    for (const auto& c : parameters) {
        const auto p = view.Parameters(c.footer);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Face(), c.face);
        EXPECT_EQ(p->Distance(), c.distance);
        EXPECT_EQ(p->Size(), 14);
        EXPECT_EQ(p->SeparatorValue(), 13);
    }

    // Four groups have the indexes 0 to 3, so the footer is there and the first page's footer, 4,
    // is not. A missing paragraph gives an empty result and does not fail.
    const TemplatePart shorter = HeaderFooterPart(4);
    EXPECT_FALSE(HeaderFooterView(shorter).HasAllParagraphs());
    EXPECT_TRUE(HeaderFooterView(shorter).Paragraph(HeaderFooterParagraph::Footer));
    EXPECT_FALSE(HeaderFooterView(shorter).Paragraph(HeaderFooterParagraph::FirstPageFooter));
    const TemplatePart none;
    EXPECT_FALSE(HeaderFooterView(none).Parameters(false));
}

TEST(HeaderFooterView, LineAndVariantOnlyAtOne)
{
    const FlagCase cases[] = {{-1, false}, {0, false}, {1, true}, {2, false}};
    for (const FlagCase& c : cases) {
        TemplateItem item;
        varek::testing::ChangeStored(item,
                                     [&](varek::testing::StoredItem& f) { f.spacing = c.stored; });
        varek::testing::ChangeStored(item,
                                     [&](varek::testing::StoredItem& f) { f.onOff = c.stored; });
        // One item is read under two names: IsOn and SwitchValue come from onOff, HasLine and
        // SeparatorValue from spacing. The values give the raw number where the flags give only
        // whether it is 1.
        const HeaderFooterParagraphView view(item);
        EXPECT_EQ(view.HasLine(), c.expected) << c.stored;
        EXPECT_EQ(view.IsOn(), c.expected) << c.stored;
        EXPECT_EQ(view.SeparatorValue(), c.stored);
        EXPECT_EQ(view.SwitchValue(), c.stored);
    }
}

TEST(HeaderFooterView, EachSetterWritesOnlyItsField)
{
    // SetOn and SetLine write 1 or 0, while SetSwitchValue and SetSeparatorValue write any number
    // to the same two fields, so a 2 can be carried over although the flags would read it as off.
    const Write<HeaderFooterParagraphEdit> writes[] = {
        {"SetLeftText", [](auto& e) { e.SetLeftText("l"); }, [](auto& i) { i.caption = "l"; }},
        {"SetCentreText", [](auto& e) { e.SetCentreText("c"); }, [](auto& i) { i.text = "c"; }},
        {"SetRightText", [](auto& e) { e.SetRightText("r"); }, [](auto& i) { i.extraText = "r"; }},
        {"SetOn", [](auto& e) { e.SetOn(true); }, [](auto& i) { i.onOff = 1; }},
        {"SetOn false", [](auto& e) { e.SetOn(false); }, [](auto& i) { i.onOff = 0; }},
        {"SetFace", [](auto& e) { e.SetFace("Arial"); }, [](auto& i) { i.fontFace = "Arial"; }},
        {"SetSize", [](auto& e) { e.SetSize(8); }, [](auto& i) { i.fontSize = 8; }},
        {"SetDistance", [](auto& e) { e.SetDistance(-4); }, [](auto& i) { i.topMargin = -4; }},
        {"SetLine", [](auto& e) { e.SetLine(true); }, [](auto& i) { i.spacing = 1; }},
        {"SetLine false", [](auto& e) { e.SetLine(false); }, [](auto& i) { i.spacing = 0; }},
        {"SetSwitchValue", [](auto& e) { e.SetSwitchValue(2); }, [](auto& i) { i.onOff = 2; }},
        {"SetSeparatorValue", [](auto& e) { e.SetSeparatorValue(-3); },
         [](auto& i) { i.spacing = -3; }},
    };
    for (const auto& w : writes) {
        TemplatePart part;
        part.groups.AddNew()->format = Distinct();
        part.groups.AddNew()->format = Distinct();
        HeaderFooterEdit edit(part);
        // Asks for the footer's parameters, which lie in group 1, so the writes below are expected
        // there.
        auto footer = edit.Parameters(true);
        ASSERT_TRUE(footer);
        w.write(*footer);
        TemplateItem expected = Distinct();
        varek::testing::ChangeStored(expected, w.expected);
        EXPECT_TRUE(part.GetAt(1)->format == expected) << w.setter;
        // Group 0 holds the header's parameters and must stay as it was, which shows that the edit
        // picked the right group.
        EXPECT_TRUE(part.GetAt(0)->format == Distinct()) << w.setter;
    }
}

TEST(HeaderFooterView, EditAddsMissingParagraphsOnly)
{
    // The number of groups before and after: a shorter list is filled up to six, a full one is
    // left alone, and a seventh group is not removed.
    const struct {
        int before, after;
    } cases[] = {{0, 6}, {2, 6}, {6, 6}, {7, 7}};
    for (const auto& c : cases) {
        TemplatePart part = HeaderFooterPart(c.before);
        HeaderFooterEdit edit(part);
        // EvenPageFooter is index 5, so it can be there before the call only when the part already
        // has six groups. Asking for a paragraph does not add it.
        EXPECT_EQ(edit.Paragraph(HeaderFooterParagraph::EvenPageFooter).has_value(), c.before >= 6);
        edit.AddMissingParagraphs();
        ASSERT_EQ(part.groups.GetSize(), c.after) << c.before;
        // New groups go to the end, so the header in group 0 keeps its text "L0". When the part
        // was empty, group 0 is itself new and its text is empty.
        EXPECT_EQ(HeaderFooterView(part).Paragraph(HeaderFooterParagraph::Header)->LeftText(),
                  c.before > 0 ? wxString("L0") : wxString())
            << c.before;
        if (c.before < 6) {
            // With fewer than six groups before, group 5 is one that was added, and it has to
            // equal a newly made item and not a copy of a neighbour.
            EXPECT_TRUE(part.GetAt(5)->format == TemplateItem()) << c.before;
        }
    }
}

// A view over an item: each getter reads its field of an item with distinct fields, and each
// setter of its edit changes that field only.
template <class View, class Edit>
void CheckItemView(std::initializer_list<Read<View>> reads,
                   std::initializer_list<Write<Edit>> writes)
{
    // Getters can share one item because the views take it as const; setters below get a new one
    // for each case, so that one change does not show up in the next comparison.
    const TemplateItem distinct = Distinct();
    for (const auto& r : reads) {
        EXPECT_EQ(r.read(View(distinct)), r.expected) << r.getter;
    }
    for (const auto& w : writes) {
        TemplateItem item = Distinct();
        Edit edit(item);
        w.write(edit);
        // The expected item starts from the same distinct values and gets the change by hand, so
        // an unwanted write shows as a difference in some field.
        TemplateItem expected = Distinct();
        varek::testing::ChangeStored(expected, w.expected);
        EXPECT_TRUE(item == expected) << w.setter;
    }
}

TEST(ParagraphView, GettersAndSetters)
{
    // The two types are named because the compiler cannot deduce them from nested braces. In the
    // tables, the numbering and the part kind both read and write code, so setting one overwrites
    // the other. EditText gives a reference to the stored text, so appending "!" changes the item
    // without a setter. Italic and bold are numbers such as 2 or 700 and not flags.
    CheckItemView<ParagraphView, ParagraphEdit>(
        {
            {"Name", [](auto& v) { return v.Name(); }, "caption"},
            {"Text", [](auto& v) { return v.Text(); }, "text"},
            {"FontFace", [](auto& v) { return v.FontFace(); }, "fontFace"},
            {"FontSize", [](auto& v) { return Text(v.FontSize()); }, "14"},
            {"Italic", [](auto& v) { return Text(v.Italic()); }, "15"},
            {"Bold", [](auto& v) { return Text(v.Bold()); }, "16"},
            {"AlignmentValue", [](auto& v) { return Text(v.AlignmentValue()); }, "17"},
            {"LineSpacing", [](auto& v) { return Text(v.LineSpacing()); }, "13"},
            {"SpaceBefore", [](auto& v) { return Text(v.SpaceBefore()); }, "18"},
            {"LeftIndent", [](auto& v) { return Text(v.LeftIndent()); }, "19"},
            {"FirstLineIndent", [](auto& v) { return Text(v.FirstLineIndent()); }, "21.5"},
            {"Width", [](auto& v) { return Text(v.Width()); }, "20.5"},
            {"NumberingValue", [](auto& v) { return Text(v.NumberingValue()); }, "11"},
            {"PartKindValue", [](auto& v) { return Text(v.PartKindValue()); }, "11"},
            {"IncludedValue", [](auto& v) { return Text(v.IncludedValue()); }, "12"},
            {"StyleId", [](auto& v) { return v.StyleId(); }, "body"},
            {"NumberingText", [](auto& v) { return v.NumberingText(); }, "text5"},
        },
        {
            {"SetName", [](auto& e) { e.SetName("N"); }, [](auto& i) { i.caption = "N"; }},
            {"SetText", [](auto& e) { e.SetText("T"); }, [](auto& i) { i.text = "T"; }},
            {"EditText", [](auto& e) { e.EditText() += "!"; }, [](auto& i) { i.text = "text!"; }},
            {"SetFontFace", [](auto& e) { e.SetFontFace("F"); }, [](auto& i) { i.fontFace = "F"; }},
            {"SetFontSize", [](auto& e) { e.SetFontSize(-9); }, [](auto& i) { i.fontSize = -9; }},
            {"SetItalic", [](auto& e) { e.SetItalic(2); }, [](auto& i) { i.italic = 2; }},
            {"SetBold", [](auto& e) { e.SetBold(700); }, [](auto& i) { i.bold = 700; }},
            {"SetAlignmentValue", [](auto& e) { e.SetAlignmentValue(3); },
             [](auto& i) { i.alignment = 3; }},
            {"SetLineSpacing", [](auto& e) { e.SetLineSpacing(4); },
             [](auto& i) { i.spacing = 4; }},
            {"SetSpaceBefore", [](auto& e) { e.SetSpaceBefore(5); },
             [](auto& i) { i.topMargin = 5; }},
            {"SetLeftIndent", [](auto& e) { e.SetLeftIndent(6); },
             [](auto& i) { i.leftMargin = 6; }},
            {"SetFirstLineIndent", [](auto& e) { e.SetFirstLineIndent(-1.5); },
             [](auto& i) { i.indent = -1.5; }},
            {"SetWidth", [](auto& e) { e.SetWidth(640); }, [](auto& i) { i.width = 640; }},
            {"SetNumberingValue", [](auto& e) { e.SetNumberingValue(1004); },
             [](auto& i) { i.code = 1004; }},
            {"SetPartKindValue", [](auto& e) { e.SetPartKindValue(1); },
             [](auto& i) { i.code = 1; }},
            {"SetIncludedValue", [](auto& e) { e.SetIncludedValue(0); },
             [](auto& i) { i.onOff = 0; }},
            {"SetStyleId", [](auto& e) { e.SetStyleId("S"); }, [](auto& i) { i.body = "S"; }},
            {"SetNumberingText", [](auto& e) { e.SetNumberingText("7"); },
             [](auto& i) { i.extraText = "7"; }},
        });
}

TEST(SmallItemViews, GettersAndSetters)
{
    // An assigned value uses the same fields as a variable for its name, value and name gender:
    // caption, text and indent.
    CheckItemView<AssignedValueView, AssignedValueEdit>(
        {
            {"Name", [](auto& v) { return v.Name(); }, "caption"},
            {"Value", [](auto& v) { return v.Value(); }, "text"},
            {"NameGender", [](auto& v) { return Text(v.NameGender()); }, "21.5"},
        },
        {
            {"SetName", [](auto& e) { e.SetName("N"); }, [](auto& i) { i.caption = "N"; }},
            {"SetValue", [](auto& e) { e.SetValue("V"); }, [](auto& i) { i.text = "V"; }},
            {"SetNameGender", [](auto& e) { e.SetNameGender(2); }, [](auto& i) { i.indent = 2; }},
        });
    // IsOpen gives 1 for the stored 12, so it does not ask for exactly 1 as the hidden flag does.
    // Text turns the bool into the number 1 or 0.
    CheckItemView<ClauseView, ClauseEdit>(
        {
            {"Name", [](auto& v) { return v.Name(); }, "caption"},
            {"Text", [](auto& v) { return v.Text(); }, "text"},
            {"IsOpen", [](auto& v) { return Text(v.IsOpen()); }, "1"},
        },
        {
            {"SetName", [](auto& e) { e.SetName("N"); }, [](auto& i) { i.caption = "N"; }},
            {"SetText", [](auto& e) { e.SetText("T"); }, [](auto& i) { i.text = "T"; }},
            {"SetOpen", [](auto& e) { e.SetOpen(false); }, [](auto& i) { i.onOff = 0; }},
        });
    // FontFace and FontText are two different fields: the first is fontFace, the second is text,
    // which holds the wording in other views.
    CheckItemView<PageItemView, PageItemEdit>(
        {
            {"Name", [](auto& v) { return v.Name(); }, "caption"},
            {"FontFace", [](auto& v) { return v.FontFace(); }, "fontFace"},
            {"FontText", [](auto& v) { return v.FontText(); }, "text"},
            {"KindValue", [](auto& v) { return Text(v.KindValue()); }, "11"},
        },
        {
            {"SetName", [](auto& e) { e.SetName("N"); }, [](auto& i) { i.caption = "N"; }},
            {"SetFontFace", [](auto& e) { e.SetFontFace("F"); }, [](auto& i) { i.fontFace = "F"; }},
            {"SetFontText", [](auto& e) { e.SetFontText("T"); }, [](auto& i) { i.text = "T"; }},
            {"SetKindValue", [](auto& e) { e.SetKindValue(0); }, [](auto& i) { i.code = 0; }},
        });
    // These calls work with the raw numbers: -3 and 2 are stored as they are, where SetChecked and
    // SetHidden could give only 1 or 0.
    CheckItemView<OptionView, OptionEdit>(
        {{"CheckedFlag", [](auto& v) { return Text(v.CheckedFlag()); }, "12"}},
        {
            {"SetCheckedFlag", [](auto& e) { e.SetCheckedFlag(-3); },
             [](auto& i) { i.onOff = -3; }},
            {"SetHiddenFlag", [](auto& e) { e.SetHiddenFlag(2); }, [](auto& i) { i.spacing = 2; }},
        });
}

TEST(PickerNodeView, FlagsAreOneOnlyAndSettersWriteOneOrZero)
{
    const FlagCase exactlyOne[] = {{-1, false}, {0, false}, {1, true}, {2, false}};
    for (const FlagCase& c : exactlyOne) {
        TemplateItem node;
        // The three flags get the same number at once because they share the rule that 1 alone
        // means yes, although they lie in the unrelated fields leftMargin, topMargin and fontSize.
        varek::testing::ChangeStored(node, [&](varek::testing::StoredItem& f) {
            f.leftMargin = c.stored;
            f.topMargin = c.stored;
            f.fontSize = c.stored;
        });
        const PickerNodeView view(node);
        EXPECT_EQ(view.IsExpanded(), c.expected) << c.stored;
        EXPECT_EQ(view.IsSelected(), c.expected) << c.stored;
        EXPECT_EQ(view.IsVisible(), c.expected) << c.stored;
    }
    // The list of getters is empty, since the loop above has read the flags already and the
    // distinct values 19, 18 and 14 would all read as false. The setters replace those numbers
    // with 1 or 0.
    CheckItemView<PickerNodeView, PickerNodeEdit>(
        {},
        {
            {"SetExpanded", [](auto& e) { e.SetExpanded(true); },
             [](auto& i) { i.leftMargin = 1; }},
            {"SetSelected", [](auto& e) { e.SetSelected(false); },
             [](auto& i) { i.topMargin = 0; }},
            {"SetVisible", [](auto& e) { e.SetVisible(true); }, [](auto& i) { i.fontSize = 1; }},
        });
}

TEST(TextListEntryView, TheEntrysTextIsItsPartsCaption)
{
    TemplatePart entry;
    entry.format = Distinct();
    // The text is the caption of the part's format item and not its text field, which holds "text"
    // here, so the two cannot be mixed up unnoticed.
    EXPECT_EQ(TextListEntryView(entry).Text(), "caption");
    TextListEntryEdit(entry).SetText("E");
    TemplateItem expected = Distinct();
    varek::testing::ChangeStored(expected, [](varek::testing::StoredItem& f) { f.caption = "E"; });
    EXPECT_TRUE(entry.format == expected);
}

TEST(PageSetupView, OwnFlagsAndKeptInterviewValues)
{
    TemplateTree pageSetup;
    pageSetup.format = Distinct();
    EXPECT_EQ(PageSetupView(pageSetup).SwitchValue(), 12);
    EXPECT_EQ(PageSetupView(pageSetup).BoldValue(), 16);
    // The tree has no parts yet, and the kept values live in part 3, so the result is empty and
    // not a set of zeros.
    EXPECT_FALSE(PageSetupView(pageSetup).KeptValues());
    PageSetupEdit edit(pageSetup);
    // SwitchValue and BoldValue are fields of the tree's own item, and a 0 or 1 written there
    // leaves the rest of the item as it was.
    edit.SetSwitchValue(0);
    edit.SetBoldValue(1);
    TemplateItem expected = Distinct();
    varek::testing::ChangeStored(expected, [](varek::testing::StoredItem& f) {
        f.onOff = 0;
        f.bold = 1;
    });
    EXPECT_TRUE(pageSetup.format == expected);

    edit.SetKeptValues({-1, "kept", 0.25});
    // Storing the kept values fills the tree up to index 3, so four parts exist afterwards
    // although the values use just the last one. Code that takes the number of parts as a sign of
    // content has to allow for this.
    ASSERT_EQ(pageSetup.GetCount(), 4);
    const varek::testing::StoredItem part3 =
        varek::testing::StoredItem::Of(pageSetup.GetAt(3)->format);
    // The three values go to width, caption and indent of part 3. 0.25 has an exact binary form,
    // so it can be compared without a tolerance, and -1 is kept as a plain number.
    EXPECT_EQ(part3.width, -1);
    EXPECT_EQ(part3.caption, "kept");
    EXPECT_EQ(part3.indent, 0.25);
    EXPECT_EQ(PageSetupView(pageSetup).KeptValues(), (KeptInterviewValues{-1, "kept", 0.25}));
}

} // namespace model_views_test

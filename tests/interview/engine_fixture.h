// A page owner answered from a table of items, a page of texts and a scripted runner, to drive
// the dialog engine without a display.
#pragma once

// A page owner answered from a table of items, a page window made of a table of texts, and a
// runner that plays a script against each page: the engine driven without a display.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "interview/dialog_engine.h"

namespace varek::testing {

struct TestOption {
    TestOption(const char* text = "", bool checked = false, bool hidden = false)
        : text(wxString::FromUTF8(text)), checked(checked), hidden(hidden)
    {
    }
    wxString text;
    bool checked;
    bool hidden;
};

struct TestItem {
    TestItem(ItemKind kind = VariableKind::Text, const char* name = "", const char* prompt = "",
             const char* value = "", int lines = 1, std::vector<TestOption> options = {},
             bool hidden = false)
        : kind(kind), name(wxString::FromUTF8(name)), prompt(wxString::FromUTF8(prompt)),
          value(wxString::FromUTF8(value)), lines(lines), options(std::move(options)),
          hidden(hidden)
    {
    }
    ItemKind kind;
    wxString name;
    wxString prompt;
    wxString value;
    int lines;
    std::vector<TestOption> options;
    bool hidden;
};

// The item and option queries of the dialog behind `engine`, for scripts that check them.
inline PageItemQueries& ItemsOf(DialogEngine& engine)
{
    return dynamic_cast<PageItemQueries&>(engine);
}
inline ItemOptionQueries& OptionsOf(DialogEngine& engine)
{
    return dynamic_cast<ItemOptionQueries&>(engine);
}

// An owner with pages of items; tops stack every item 30 pixels below the previous visible one.
class TestOwner : public DialogEngine,
                  public PageItemQueries,
                  public ItemOptionQueries,
                  public PageButtons,
                  public AnswerChanges,
                  public RecordItemActions {
public:
    explicit TestOwner(EngineForm form = EngineForm::Interview) : DialogEngine(form, {})
    {
        UseHooksOf(*this);
    }
    using DialogEngine::readOnly;
    using DialogEngine::registerMode;

    std::vector<std::vector<TestItem>> pages{{}};
    bool define = false;
    std::vector<wxString> calls; // every notification, in order

    std::vector<TestItem>& Page() { return pages[static_cast<size_t>(pageIndex.value)]; }
    TestItem& Item(int i) { return Page()[static_cast<size_t>(i)]; }
    TestItem& Item(ItemIndex i) { return Item(i.value); }

    void PrepareHeader() override
    {
        DialogEngine::PrepareHeader();
        heading.title = "Test page";
        heading.itemCount = pageIndex == kNoPage ? 0 : static_cast<int>(Page().size());
        geometry.width = 500;
        geometry.labelWidth = 170;
        heading.hasGroupCaption = pages.size() > 1;
        heading.groupCaption =
            wxString::Format("%d of %d", pageIndex.value + 1, static_cast<int>(pages.size()));
    }
    void Layout() override
    {
        PrepareHeader();
        int top = 20;
        tops.clear();
        for (int i = 0; i < heading.itemCount; ++i) {
            tops.push_back(top);
            if (!Item(i).hidden) {
                top += 30 * std::max(1, GetItemLines(ItemIndex{i}));
            }
        }
        geometry.height = top + 96;
        geometry.groupBoxHeight = geometry.height - 89;
        geometry.buttonsTop = geometry.height - 76;
        geometry.buttonsHeight = 29;
        geometry.rightReserve = 4;
    }
    void OnInitDialog() override
    {
        DialogEngine::OnInitDialog();
        Layout();
        Relayout();
    }
    bool IsSeparator(ItemIndex i) override { return Item(i).kind == VariableKind::Separator; }
    ItemKind GetItemType(ItemIndex i) override { return Item(i).kind; }
    int GetItemTop(ItemIndex i) override { return tops.at(static_cast<size_t>(i.value)); }
    int GetItemHeight(ItemIndex) override { return 20; }
    wxString GetItemPrompt(ItemIndex i) override { return Item(i).prompt; }
    wxString GetItemValue(ItemIndex i) override { return Item(i).value; }
    wxString GetItemName(ItemIndex i) override { return Item(i).name; }
    int GetItemLines(ItemIndex i) override
    {
        const TestItem& item = Item(i);
        return item.options.empty() ? item.lines : static_cast<int>(item.options.size());
    }
    bool IsItemHidden(ItemIndex i) override { return Item(i).hidden; }
    bool IsOptionHidden(ItemIndex i, OptionIndex j) override
    {
        return Item(i).options.at(static_cast<size_t>(j.value)).hidden;
    }
    bool IsOptionChecked(ItemIndex i, OptionIndex j) override
    {
        return Item(i).options.at(static_cast<size_t>(j.value)).checked;
    }
    wxString GetOptionText(ItemIndex i, OptionIndex j) override
    {
        return Item(i).options.at(static_cast<size_t>(j.value)).text;
    }
    int GetOptionHeight(ItemIndex, OptionIndex) override { return 20; }
    bool ShowDefineButton() override { return define; }
    bool HasSeveralPages() override { return pages.size() > 1; }
    bool CanGoNext() override { return pageIndex.value + 1 < static_cast<int>(pages.size()); }
    bool CanGoBack() override { return pageIndex.value > 0; }

    void SetItemValue(ItemIndex i, const wxString& text) override
    {
        Item(i).value = text;
        calls.push_back(wxString::Format("SetItemValue %d %s", i.value, text));
    }
    void OnNestedItemChanged(ItemIndex i, const wxString& text) override
    {
        Item(i).value = text;
        calls.push_back(wxString::Format("OnNestedItemChanged %d %s", i.value, text));
    }
    void ClearItem(ItemIndex i) override
    {
        calls.push_back(wxString::Format("ClearItem %d", i.value));
    }
    void OnCheckOptionClicked(ItemIndex i, OptionIndex j) override
    {
        calls.push_back(wxString::Format("OnCheckOptionClicked %d %d", i.value, j.value));
    }
    void OnRadioOptionClicked(ItemIndex i, OptionIndex j) override
    {
        calls.push_back(wxString::Format("OnRadioOptionClicked %d %d", i.value, j.value));
    }
    void AppendToValueList(const wxString& name, const wxString& text) override
    {
        calls.push_back("AppendToValueList " + name + " " + text);
    }
    void LookUpNameGender(const wxString& text, ItemIndex i) override
    {
        calls.push_back(wxString::Format("LookUpNameGender %s %d", text, i.value));
    }
    wxString ChooseRecord(ItemIndex i) override
    {
        calls.push_back(wxString::Format("ChooseRecord %d", i.value));
        return recordText;
    }
    void OnRecordChosen(ItemIndex i) override
    {
        calls.push_back(wxString::Format("OnRecordChosen %d", i.value));
    }
    wxString EditNestedDialog(ItemIndex i) override
    {
        calls.push_back(wxString::Format("EditNestedDialog %d", i.value));
        return nestedText;
    }
    bool DefineFocusedVariable() override
    {
        calls.push_back(wxString::Format("DefineFocusedVariable %d", lastFocusedId));
        if (defineRemovesPages) {
            pageIndex = kNoPage;
        }
        return defineAccepted;
    }
    void StoreWidths(int w, int label) override
    {
        calls.push_back(wxString::Format("StoreWidths %d %d", w, label));
    }

    wxString recordText;
    wxString nestedText;
    bool defineAccepted = false;
    bool defineRemovesPages = false;

private:
    std::vector<int> tops;
};

// A page window made of texts.
class TestPage : public DialogPage {
public:
    std::map<int, wxString> texts;
    std::set<int> disabled;
    int focus = 0;
    int endCode = 0;
    bool ended = false;
    int layouts = 0;

    wxString GetText(int id) const override
    {
        auto it = texts.find(id);
        return it == texts.end() ? wxString() : it->second;
    }
    void SetText(int id, const wxString& text) override { texts[id] = text; }
    void SetFocusTo(int id) override { focus = id; }
    void EnableControl(int id, bool enable) override
    {
        if (enable) {
            disabled.erase(id);
        } else {
            disabled.insert(id);
        }
    }
    void EndPage(int code) override
    {
        ended = true;
        endCode = code;
    }
    void ApplyLayout(const DialogPlan&) override { ++layouts; }
    int MeasureTextHeight(int, const wxString&, int) override { return 16; }
    int MeasureTextWidth(int, const wxString& text) override
    {
        return charWidth * static_cast<int>(text.length());
    }
    int ScreenWidth() override { return screenWidth; }
    WindowPlacement GetWindow() override { return {}; }

    int charWidth = 0; // 0: texts are not measured
    int screenWidth = 0;
};

// Plays one step per page shown: the step gets the engine and the page (filled with the plan's
// texts) and must end the page.
class ScriptedRunner : public DialogPageRunner {
public:
    using Step = std::function<void(DialogEngine&, TestPage&)>;
    explicit ScriptedRunner(std::vector<Step> steps) : steps(std::move(steps)) {}

    int RunPage(DialogEngine& engine) override
    {
        TestPage page;
        page.charWidth = charWidth;
        page.screenWidth = screenWidth;
        for (const PlannedControl& c : engine.GetPlan().controls) {
            page.texts[c.id] = c.text;
        }
        engine.AttachPage(&page);
        engine.OnInitDialog();
        pagesShown.push_back(engine.GetPageIndex().value);
        disabledSeen.push_back(page.disabled);
        if (next < steps.size()) {
            steps[next++](engine, page);
        }
        engine.AttachPage(nullptr);
        return page.ended ? page.endCode : 2;
    }

    std::vector<int> pagesShown;
    std::vector<std::set<int>> disabledSeen;
    int charWidth = 0;
    int screenWidth = 0;

private:
    std::vector<Step> steps;
    size_t next = 0;
};

// Scripted choosers: each answer is taken once; nothing means cancelled.
class ScriptedChoosers : public DialogChoosers {
public:
    std::optional<wxString> date, number, listValue, picture;
    std::vector<wxString> asked;

    std::optional<wxString> PickDate(const wxString& text, WindowPlacement) override
    {
        asked.push_back("date " + text);
        return date;
    }
    std::optional<wxString> Calculate(const wxString& text, WindowPlacement) override
    {
        asked.push_back("number " + text);
        return number;
    }
    std::optional<wxString> PickListValue(const wxString& name, const wxString& text,
                                          WindowPlacement) override
    {
        asked.push_back("list " + name + " " + text);
        return listValue;
    }
    std::optional<wxString> ChoosePictureFile(const wxString& folder, WindowPlacement) override
    {
        asked.push_back("picture " + folder);
        return picture;
    }
};

} // namespace varek::testing

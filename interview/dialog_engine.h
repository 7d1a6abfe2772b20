// DialogEngine, the run-time dialog engine, with a page's geometry, heading and a run's outcome,
// and the doors it shows pages through.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include <wx/string.h>

#include "core/window_placement.h"
#include "interview/dialog_hooks.h"
#include "interview/dialog_plan.h"
#include "language/number_parts.h"

namespace varek {

class DialogEngine;

// The page window as the engine sees it while a page is shown. The realiser implements it on
// a wxDialog; tests implement it with a table of texts.
class DialogPage {
public:
    virtual ~DialogPage() = default;
    virtual wxString GetText(int id) const = 0;
    // Sets a control's text without any change notification (the engine sends its own).
    virtual void SetText(int id, const wxString& text) = 0;
    virtual void SetFocusTo(int id) = 0;
    virtual void EnableControl(int id, bool enable) = 0;
    // Ends the page with `code` (the page's run returns it).
    virtual void EndPage(int code) = 0;
    // Moves, sizes, shows and checks the controls as the plan says.
    virtual void ApplyLayout(const DialogPlan& plan) = 0;
    // The height `text` takes when wrapped in `width` pixels in the font of control `id`.
    virtual int MeasureTextHeight(int id, const wxString& text, int width) = 0;
    // The width `text` takes on one line in the font of control `id` (0: not measured).
    virtual int MeasureTextWidth(int /*id*/, const wxString& /*text*/) { return 0; }
    // The width of the screen the page is shown on (0: unknown).
    virtual int ScreenWidth() { return 0; }
    // The window, as the parent of dialogs opened from the page (null in tests).
    virtual WindowPlacement GetWindow() = 0;
};

// "{" + the path below the current pictures folder, the current library's templates folder
// or the user's pictures folder (the first that holds it) + "}", else "{" + the whole path +
// "}"; "" for an empty path.
wxString PictureReference(const wxString& path);

// What the interview shows beside a typed date answer that could be read two ways
// ("01.03.2027"): the date it is read as, with the month named ("March 1, 2027",
// "1 марта 2027 г."); "" for any other text.
wxString DateUnderstoodNote(const wxString& typed);
// The same beside a typed number answer that the settings could read two ways ("1.250" under a
// decimal comma): "= " and the number as the documents show it ("= 1 250,00"); "" for any
// other text.
wxString NumberUnderstoodNote(const wxString& typed, const NumberFormat& format);
// The note of a date or a number answer, under the user's settings.
wxString UnderstoodNote(ItemKind kind, const wxString& typed);

// Shows one page of an engine and returns the code the page ended with.
class DialogPageRunner {
public:
    virtual ~DialogPageRunner() = default;
    virtual int RunPage(DialogEngine& engine) = 0;
};

// The pop-up choosers behind the "..." buttons. Each gets the edit's text and gives back the
// new text, or nothing when the user cancelled.
class DialogChoosers {
public:
    virtual ~DialogChoosers() = default;
    virtual std::optional<wxString> PickDate(const wxString& text, WindowPlacement parent) = 0;
    virtual std::optional<wxString> Calculate(const wxString& text, WindowPlacement parent) = 0;
    // The list values dialog of the variable `name`.
    virtual std::optional<wxString> PickListValue(const wxString& name, const wxString& text,
                                                  WindowPlacement parent) = 0;
    // A picture file: the chosen path, or nothing.
    virtual std::optional<wxString> ChoosePictureFile(const wxString& startFolder,
                                                      WindowPlacement parent) = 0;
};

// The three run-time dialog forms: the interview page, the record editor form and the
// register card. One engine; the form decides the metrics, the layout rules, the buttons and
// a few reactions.
enum class EngineForm { Interview, RecordEditor, Card };

// How a control notifies the engine.
enum class ControlEvent { Clicked, Changed, LostFocus };

// Where a page's parts stand and how big they are, in pixels unless said otherwise. The derived
// dialog sets them while it prepares and lays out its page; the engine places the controls by
// them and changes the widths when the user drags the edge or the divider.
struct DialogGeometry {
    int x = 0;
    int y = 0;
    int width = 500;
    int height = 0;
    int windowHeight = 0;
    int groupBoxHeight = 0;
    int buttonsTop = 0;
    int buttonsHeight = 0;
    int rightReserve = 0;
    int templateLineHeight = 14;
    int templateLineGap = 1;
    int labelWidth = 170;
    int valueLeft = 143;
    int valueWidth = 110;
    int smallButtonWidth = 14; // record editor, template units
    // Where the leftmost bottom button starts, from the window's left edge.
    int leftmostButtonEdge = 0;
    // The register card's rows.
    int lineHeight = 13;
    int lineGap = 1;
};

// What a page shows apart from its geometry: its title, font, "n of m" caption and how many
// items and controls it has.
struct PageHeading {
    wxString title;
    wxString fontFace;
    int fontSize = 8;
    bool hasGroupCaption = false;
    wxString groupCaption;
    int itemCount = 0;
    int controlCount = 0; // kept for derived classes; the plan itself is what is shown
};

// How a run of a dialog ended, as RunPages returns it.
struct DialogOutcome {
    // The code the first page ended with (1 OK, 2 Cancel or the close box, or the button's id).
    int firstCode = 0;
    // OK (or Define with no page left to show), a stored card or a deleted record.
    bool accepted = false;
    // The page shown last; kNoPage when none is left.
    PageIndex lastPage;
    // The register card: the record whose stored text Text asked for (0: none), and false once
    // the card was closed by OK, Cancel, Text or Delete rather than by choosing a register.
    int textRecordId = 0;
    bool keep = true;
};

// The run-time dialog engine: one object serves one run of a dialog (all its pages). A
// derived class fills the page's heading and geometry and answers the doors of
// interview/dialog_hooks.h it needs (the item queries, the options, the changes, ...); the
// engine plans the page, reacts to the controls and changes pages in a loop inside one run.
//
// A derived class must place the page in its OnInitDialog: compute its tops and sizes (its
// own Layout) and call Relayout(). RunPages shows page after page until one ends with OK,
// Cancel or the close box (or a button that ends the run) and returns the outcome.
class DialogEngine {
public:
    DialogEngine(EngineForm form, WindowPlacement parent);
    virtual ~DialogEngine();
    DialogEngine(const DialogEngine&) = delete;
    DialogEngine& operator=(const DialogEngine&) = delete;

    EngineForm GetForm() const { return form; }

    // --- running
    DialogOutcome RunPages(DialogPageRunner& runner);
    // The template of the current page: PrepareHeader (and OnHeaderPrepared), then every
    // control with its text and style. False (after a message) when the page cannot be shown:
    // more than kMaxPageItems items or kMaxItemOptions options.
    bool BuildTemplate();
    // The plan of the page being shown (the template, then the pixel layout).
    const DialogPlan& GetPlan() const { return plan; }
    // The page window is attached while the page is shown.
    void AttachPage(DialogPage* page);
    DialogPage* GetPage() const { return page; }
    // The pixel layout of the whole page, applied to the page window when there is one.
    void Relayout();
    // What a control did (the realiser and tests call this).
    virtual void OnCommand(int id, ControlEvent event);
    // The user dragged the window's right edge to `clientWidth`, or the divider between the
    // prompts and the values to `labelWidth`: the widths change, StoreWidths keeps them and the
    // page is laid out again.
    void ResizeTo(int clientWidth);
    void MoveDivider(int newLabelWidth);
    // The control that had the keyboard focus last (a value, option or small button).
    void RememberFocus(int id);
    // While Relayout applies a layout: the window's own size events are not the user's.
    bool IsLayingOut() const { return layoutInProgress == 1; }

    // --- what the page is, for the page window and tests
    const DialogGeometry& Geometry() const { return geometry; }
    const PageHeading& Heading() const { return heading; }
    // The page being shown; kNoPage when none is left.
    PageIndex GetPageIndex() const { return pageIndex; }
    bool IsReadOnly() const { return readOnly; }
    // The outcome as the run has made it so far (RunPages returns it at the end).
    const DialogOutcome& Outcome() const { return outcome; }

    // The pop-up choosers (borrowed); none: the "..." of dates, lists, numbers and pictures do
    // nothing.
    void SetChoosers(DialogChoosers* c) { choosers = c; }
    DialogChoosers* GetDialogChoosers() const { return choosers; }

    // --- the list file and the picture
    // Adds `text` to the list file of the variable `name` (AppendToValueListFile).
    virtual void AppendToValueList(const wxString& name, const wxString& text);
    // The picture chooser: "{" + path + "}" for a chosen file, shortened below the pictures,
    // library or user's pictures folder; "" when cancelled.
    virtual wxString InsertPicture();

    // --- the page form a derived class fills (defaults in brackets)
    virtual void OnInitDialog();  // enables Next and Previous
    virtual void PrepareHeader(); // the defaults of the form
    virtual void Layout();        // as PrepareHeader
    virtual void OnHeaderPrepared() {}
    // The page's width and label width after the user resized it (the derived class writes
    // them back into its template or form description).
    virtual void StoreWidths(int /*width*/, int /*labelWidth*/) {}

    // --- the doors of interview/dialog_hooks.h the dialog answers
    // Points the engine at each door `self` implements; the others keep their defaults. A
    // derived class calls it in its constructor.
    template <class Self> void UseHooksOf(Self& self)
    {
        if constexpr (std::is_base_of_v<PageItemQueries, Self>) {
            itemHooks = &self;
        }
        if constexpr (std::is_base_of_v<ItemOptionQueries, Self>) {
            optionHooks = &self;
        }
        if constexpr (std::is_base_of_v<PageButtons, Self>) {
            buttonHooks = &self;
        }
        if constexpr (std::is_base_of_v<AnswerChanges, Self>) {
            answerHooks = &self;
        }
        if constexpr (std::is_base_of_v<RecordItemActions, Self>) {
            recordItemHooks = &self;
        }
        if constexpr (std::is_base_of_v<RecordEditorSteps, Self>) {
            recordEditorHooks = &self;
        }
        if constexpr (std::is_base_of_v<CardRecord, Self>) {
            cardHooks = &self;
        }
    }

protected:
    DialogGeometry geometry;
    PageHeading heading;
    // Filled as the run goes; RunPages returns it.
    DialogOutcome outcome;
    WindowPlacement parent;
    PageIndex pageIndex;   // kNoPage: no pages are left
    bool readOnly = false; // every value
    // Register card: the Register button chooses the register instead of Text and Delete.
    bool registerMode = false;
    int lastFocusedId = 0;

    // The one-line height and other lengths of the form: the dialog metrics for the interview,
    // fixed numbers times the screen scale for the others.
    struct Lengths {
        int margin;
        int smallButton;
        int textLine;
        int promptLine;
        int oneLine;
        int bottomButton;
    };
    Lengths CurrentLengths() const;

private:
    void AddBottomButtons();
    void AddItemControls(ItemIndex i);
    void AddCardControls(ItemIndex k);
    void LayoutInterviewOrRecord();
    // The controls of variable i at `top`, by the form (interview or record editor): its
    // prompt, its options, or its edit with the date note and the buttons beside it.
    void PlacePromptLabel(ItemIndex i, ItemKind kind, int lines, int top, bool shown,
                          const Lengths& m);
    void PlaceOptionControls(ItemIndex i, int lines, int top, bool shown, const Lengths& m);
    void PlaceValueControls(ItemIndex i, ItemKind kind, int lines, int top, bool shown,
                            const Lengths& m);
    void LayoutCard();
    void PlaceButtonsOfPages();
    void ComputeDivider();

    void CommandOfPages(int id, ControlEvent event);
    void CommandOfCard(int id);
    // Before OK, Next or Previous leaves an interview page: a shown date answer written as a
    // date that names no day of the calendar ("31.02.2024") is refused with a message naming
    // the field and the value, and the focus goes back to it. True when the page must stay.
    bool RefuseImpossibleDate();
    void OnValueChanged(ItemIndex i);
    // The note beside a date answer follows what is typed: the date it is read as, with the
    // month named, when it could be read two ways ("01.03.2027"); empty otherwise.
    void UpdateDateNote(ItemIndex i, const wxString& typed);
    void OnValueLostFocus(ItemIndex i);
    void OnChooser(ItemIndex i);
    void OnSecondButton(ItemIndex i);
    void OnClear(ItemIndex i);
    // Puts `text` into item i's edit and sends the change notification the edit would.
    void ReplaceValue(ItemIndex i, const wxString& text);
    wxString ValueText(ItemIndex i) const;
    void EndPage(int code, bool rerun);
    void FocusValue(ItemIndex i);
    WindowPlacement PageWindow() const;

    // The doors the dialog answers (never null: the defaults' while it answers none).
    PageItemQueries* itemHooks;
    ItemOptionQueries* optionHooks;
    PageButtons* buttonHooks;
    AnswerChanges* answerHooks;
    RecordItemActions* recordItemHooks;
    RecordEditorSteps* recordEditorHooks;
    CardRecord* cardHooks;

    EngineForm form;
    DialogPlan plan;
    DialogPage* page = nullptr;
    bool rerun = false;
    DialogChoosers* choosers = nullptr; // borrowed
    int layoutInProgress = 1;
};

} // namespace varek

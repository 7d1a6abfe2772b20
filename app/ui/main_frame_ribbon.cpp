// The main window's ribbon: its tabs and groups built from the command table, its pictures
// and colour schemes (the looks), the keyboard's menu of its commands (F10) and the enabled,
// ticked and labelled state of its buttons.
#include <algorithm>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>

#include "app/ui/main_frame.h"
#include "core/program_settings.h"
#include "editor/editor_commands.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/font_boxes.h"
#include "editor/ui/gallery_drop_downs.h"

namespace varek {

namespace {

// The colour schemes of the looks: primary, secondary and tertiary colours of the ribbon art.
struct LookColours {
    int look;
    wxColour primary, secondary, tertiary;
};

const LookColours kLooks[] = {
    {kCmdLookBlue, wxColour(194, 216, 241), wxColour(255, 223, 114), wxColour(21, 66, 139)},
    {kCmdLookBlack, wxColour(83, 83, 83), wxColour(255, 190, 80), wxColour(235, 235, 235)},
    {kCmdLookSilver, wxColour(208, 212, 217), wxColour(255, 223, 114), wxColour(60, 60, 60)},
    {kCmdLookAqua, wxColour(177, 220, 230), wxColour(255, 223, 114), wxColour(0, 80, 100)},
};

const char* const kTabLabels[] = {"", "Home", "Design", "Edit"};

wxBitmap ArtBitmap(const wxString& art, int size)
{
    wxBitmap bitmap = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(size, size));
    if (!bitmap.IsOk()) {
        bitmap = wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_TOOLBAR, wxSize(size, size));
    }
    return bitmap;
}

// The letter a command's picture is ("B", "I", "U" in the table); 0 for an art picture.
char LetterOfCommand(int command)
{
    const CommandRow* row = FindCommandRow(command);
    return row != nullptr && row->picture[0] != 0 && row->picture[1] == 0 ? row->picture[0] : 0;
}

// A letter drawn as the icon of a character format: B bold, I italic, U underlined, in `ink`
// on a transparent ground.
wxBitmap LetterBitmap(char letter, int size, const wxColour& ink)
{
    wxBitmap bitmap(size, size, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxFont font(wxFontInfo(size * 2 / 3)
                        .Family(wxFONTFAMILY_ROMAN)
                        .Bold(letter == 'B')
                        .Italic(letter == 'I')
                        .Underlined(letter == 'U'));
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        const wxSize extent = dc.GetTextExtent(wxString(letter));
        dc.DrawText(wxString(letter), (size - extent.x) / 2, (size - extent.y) / 2);
    }
    // Drawn black on white, the darkness of each pixel is how much of the letter covers it.
    wxImage image = bitmap.ConvertToImage();
    image.InitAlpha();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int light =
                std::min({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
            image.SetRGB(x, y, ink.Red(), ink.Green(), ink.Blue());
            image.SetAlpha(x, y, static_cast<unsigned char>(255 - light));
        }
    }
    return wxBitmap(image);
}

// A disabled icon: faded towards transparency, so that a monochrome icon looks different too.
wxBitmap FadedBitmap(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage().ConvertToGreyscale();
    if (!image.HasAlpha()) {
        image.InitAlpha();
    }
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            image.SetAlpha(x, y, static_cast<unsigned char>(image.GetAlpha(x, y) * 0.35));
        }
    }
    return wxBitmap(image);
}

double Luminance(const wxColour& c)
{
    return 0.299 * c.Red() + 0.587 * c.Green() + 0.114 * c.Blue();
}

wxColour Mix(const wxColour& a, const wxColour& b, double share)
{
    auto channel = [share](int x, int y) {
        return static_cast<unsigned char>(x * share + y * (1.0 - share));
    };
    return wxColour(channel(a.Red(), b.Red()), channel(a.Green(), b.Green()),
                    channel(a.Blue(), b.Blue()));
}

// The labels of every scheme stand out from what they are drawn on; disabled labels sit
// half-way between the label colour and the page, so that they read as greyed.
void MakeLabelsReadable(wxRibbonArtProvider& art)
{
    auto contrasting = [](const wxColour& background) {
        return Luminance(background) < 128 ? wxColour(240, 240, 240) : wxColour(20, 20, 20);
    };
    const wxColour panelBack = art.GetColour(wxRIBBON_ART_PANEL_LABEL_BACKGROUND_COLOUR);
    art.SetColour(wxRIBBON_ART_PANEL_LABEL_COLOUR, contrasting(panelBack));
    const wxColour panelHover = art.GetColour(wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_COLOUR);
    art.SetColour(wxRIBBON_ART_PANEL_HOVER_LABEL_COLOUR, contrasting(panelHover));
    const wxColour page = art.GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR);
    const wxColour label = contrasting(page);
    art.SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR, label);
    art.SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR, Mix(label, page, 0.4));
}

// The colour of the letter icons on a ribbon page of the given colour.
wxColour LetterInk(const wxColour& page)
{
    return Luminance(page) < 128 ? wxColour(235, 235, 245) : wxColour(20, 40, 90);
}

// The picture of Quick Styles item n: a small page with a heading and text lines in the
// set's colour.
wxBitmap QuickStyleBitmap(int n)
{
    static const wxColour colours[] = {*wxBLACK,
                                       wxColour(31, 73, 125),
                                       wxColour(79, 129, 189),
                                       wxColour(192, 80, 77),
                                       wxColour(155, 187, 89),
                                       wxColour(128, 100, 162),
                                       wxColour(75, 172, 198),
                                       wxColour(247, 150, 70)};
    wxBitmap bitmap(64, 48);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxColour colour = colours[n % 8];
    dc.SetPen(wxPen(wxColour(200, 200, 200)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, 64, 48);
    dc.SetPen(wxPen(colour, n >= 8 ? 3 : 2));
    dc.DrawLine(6, 9, 40, 9);
    dc.SetPen(wxPen(wxColour(150, 150, 150)));
    for (int y = 18; y < 44; y += 6) {
        dc.DrawLine(n >= 8 ? 12 : 6, y, 58, y);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// The Quick Styles pictures, faded while the gallery is off.
void FillQuickStyles(wxRibbonGallery* gallery, bool enabled)
{
    gallery->Clear();
    for (int n = 0; n < 16; ++n) {
        const wxBitmap picture = QuickStyleBitmap(n);
        // The item's number is its client data: the selection event reports that.
        gallery->Append(enabled ? picture : FadedBitmap(picture), n,
                        reinterpret_cast<void*>(static_cast<wxIntPtr>(n)));
    }
    gallery->Realize();
    gallery->Refresh();
}

const RibbonPlace* PlaceOn(const CommandRow& row, RibbonTab tab)
{
    for (const RibbonPlace& place : row.places) {
        if (place.tab == tab) {
            return &place;
        }
    }
    return nullptr;
}

// Whether the group of `tab` holds a row of one of `kinds`.
bool GroupHolds(RibbonTab tab, const char* group, std::initializer_list<CommandKind> kinds)
{
    return std::ranges::any_of(CommandRows(), [&](const CommandRow& row) {
        const RibbonPlace* place = PlaceOn(row, tab);
        return place != nullptr && wxString(place->group) == group &&
               std::ranges::find(kinds, row.kind) != kinds.end();
    });
}

} // namespace

void MainFrame::AddButton(wxRibbonButtonBar* bar, const CommandRow& row, const RibbonPlace& place)
{
    const int id = row.command;
    wxBitmap large;
    wxBitmap small;
    if (const char letter = LetterOfCommand(id)) {
        const wxColour ink =
            LetterInk(ribbon->GetArtProvider()->GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR));
        large = LetterBitmap(letter, 32, ink);
        small = LetterBitmap(letter, 16, ink);
    } else {
        large = ArtBitmap(row.picture, 32);
        small = ArtBitmap(row.picture, 16);
    }
    wxRibbonButtonKind kind = wxRIBBON_BUTTON_NORMAL;
    switch (place.plain ? CommandKind::Button : row.kind) {
    case CommandKind::List:
        kind = wxRIBBON_BUTTON_DROPDOWN;
        break;
    case CommandKind::Split:
        kind = wxRIBBON_BUTTON_HYBRID;
        break;
    case CommandKind::Toggle:
        kind = wxRIBBON_BUTTON_TOGGLE;
        break;
    default:
        break;
    }
    const wxString caption = row.caption;
    const wxString shortcut = ShownKeyOf(row);
    wxString tip = shortcut.empty() ? caption : caption + " (" + shortcut + ")";
    if (row.tipNote != nullptr) {
        tip += row.tipNote;
    }
    bar->AddButton(WindowIdOfCommand(id), caption, large, small, FadedBitmap(large),
                   FadedBitmap(small), kind, tip);
    buttonCaptions[id] = shortcut.empty() ? caption : caption + "\t" + shortcut;
    if (kind == wxRIBBON_BUTTON_DROPDOWN || kind == wxRIBBON_BUTTON_HYBRID) {
        dropdownCommands.insert(id);
    }
    // A disabled command still says what it is.
    bar->SetShowToolTipsForDisabled(true);
    buttons.emplace_back(bar, id);
    // A folded group shows the picture of its first button.
    if (auto* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
        panel != nullptr && !panel->GetMinimisedIcon().IsOk()) {
        panel->GetMinimisedIcon() = small;
    }
    // The colour buttons' pictures show their colours.
    if (row.menu == CommandMenu::Galleries) {
        galleries->AddButtonBar(bar);
    }
}

void MainFrame::AddControl(TabBuild& build, const CommandRow& row)
{
    const RibbonPlace& place = *PlaceOn(row, build.tab);
    if (build.panel == nullptr || wxString(build.group) != place.group) {
        // A narrow window first takes the buttons' smaller layouts, then folds whole groups
        // into one button each, with the picture of its first button or of its gallery.
        build.group = place.group;
        // A group with a gallery or the font boxes sets its controls side by side.
        const bool controls =
            GroupHolds(build.tab, place.group, {CommandKind::Gallery, CommandKind::FontBoxes});
        wxBitmap icon;
        if (GroupHolds(build.tab, place.group, {CommandKind::Gallery})) {
            icon = QuickStyleBitmap(0).ConvertToImage().Rescale(16, 16, wxIMAGE_QUALITY_HIGH);
        }
        build.panel = new wxRibbonPanel(build.page, wxID_ANY, place.group, icon);
        build.bar = nullptr;
        build.sizer = nullptr;
        build.afterBoxes = false;
        if (controls) {
            build.sizer = new wxBoxSizer(wxHORIZONTAL);
            build.panel->SetSizer(build.sizer);
        }
    }
    // A folded group hides its windows; their room still counts, so that the group knows
    // how wide it is when it opens again.
    const int keep = wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN;
    switch (row.kind) {
    case CommandKind::Gallery:
        quickStyles = new wxRibbonGallery(build.panel, row.command);
        FillQuickStyles(quickStyles, true);
        // The gallery's own drop-down button lists the style sets by name.
        quickStyles->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            galleries->OpenDropDown(kCmdStyleSetGallery, quickStyles);
        });
        build.sizer->Add(quickStyles, 0, keep);
        build.bar = nullptr;
        return;
    case CommandKind::FontBoxes:
        fontBoxes = new FontBoxes(build.panel);
        build.sizer->Add(fontBoxes, 0, wxALIGN_CENTER_VERTICAL | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
        build.bar = nullptr;
        build.afterBoxes = true;
        return;
    default:
        break;
    }
    if (build.bar == nullptr) {
        build.bar = new wxRibbonButtonBar(build.panel);
        if (build.sizer != nullptr) {
            // Beside the font boxes the buttons take the rest of the group.
            build.sizer->Add(build.bar, build.afterBoxes ? 1 : 0, keep);
        }
    }
    AddButton(build.bar, row, place);
}

void MainFrame::BuildTab(TabBuild& build, bool toBoxes)
{
    if (build.nextRow == 0) {
        build.rows = RowsOnTab(build.tab);
    }
    while (build.nextRow < build.rows.size()) {
        const CommandRow& row = *build.rows[build.nextRow++];
        AddControl(build, row);
        if (toBoxes && row.kind == CommandKind::FontBoxes) {
            return;
        }
    }
}

void MainFrame::BuildRibbon()
{
    ribbon = new wxRibbonBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                                 wxRIBBON_BAR_SHOW_TOGGLE_BUTTON | wxRIBBON_BAR_SHOW_HELP_BUTTON);
    galleries = std::make_unique<GalleryDropDowns>(
        styleSets, [this] { return GetActiveView(); }, [this](int set) { ApplyQuickStyle(set); },
        [this] { return selectedQuickStyle; });
    for (RibbonTab tab : {RibbonTab::Home, RibbonTab::Design, RibbonTab::Edit}) {
        TabBuild build;
        build.tab = tab;
        build.page = new wxRibbonPage(ribbon, wxID_ANY, kTabLabels[static_cast<int>(tab)]);
        tabBuilds.push_back(build);
    }
    // The Design tab and most of the Edit tab get their groups once the window has drawn
    // itself (CompleteRibbon): making them is most of the ribbon's cost, and neither is in
    // view yet. The Edit tab's groups up to the font boxes are made now: the font boxes are
    // the ribbon's tallest group, and the ribbon has its full height from the start.
    BuildTab(tabBuilds[0], false);
    BuildTab(tabBuilds[2], true);

    ribbon->Realize();
    ribbon->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &MainFrame::OnButton, this);
    ribbon->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &MainFrame::OnDropdown, this);
    ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGING, [this](wxRibbonBarEvent& event) {
        CompleteRibbon();
        event.Skip();
    });
    ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGED, &MainFrame::OnRibbonPageChanged, this);
    ribbon->Bind(wxEVT_RIBBONGALLERY_SELECTED, &MainFrame::OnGallerySelected, this);
    // The ribbon's own minimise button.
    ribbon->Bind(wxEVT_RIBBONBAR_TOGGLED, [this](wxRibbonBarEvent&) {
        settings.ribbonMinimised = ribbon->ArePanelsShown() ? 0 : 1;
    });
    ribbon->Bind(wxEVT_RIBBONBAR_HELP_CLICK, [this](wxRibbonBarEvent&) { RunCommand(kCmdHelp); });
}

void MainFrame::CompleteRibbon()
{
    if (ribbonComplete) {
        return;
    }
    ribbonComplete = true;
    for (TabBuild& build : tabBuilds) {
        BuildTab(build, false);
    }
    ribbon->Realize();
    Layout();
    UpdateCommandStates();
}

void MainFrame::ApplyLook(int look)
{
    wxRibbonArtProvider& art = *ribbon->GetArtProvider();
    // Any other value (a fresh setting gives 1) keeps the toolkit's own colours.
    for (const LookColours& colours : kLooks) {
        if (colours.look == look) {
            art.SetColourScheme(colours.primary, colours.secondary, colours.tertiary);
        }
    }
    MakeLabelsReadable(art);
    // The letter icons are drawn in one colour: dark on light pages, light on dark ones.
    const wxColour ink = LetterInk(art.GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR));
    for (const auto& [bar, id] : buttons) {
        if (const char letter = LetterOfCommand(id)) {
            const wxBitmap large = LetterBitmap(letter, 32, ink);
            const wxBitmap small = LetterBitmap(letter, 16, ink);
            bar->SetButtonIcon(WindowIdOfCommand(id), large, small, FadedBitmap(large),
                               FadedBitmap(small));
        }
    }
    ribbon->Refresh();
}

void MainFrame::ChangeLook(int id)
{
    settings.applicationLook = id;
    ProgramSettings().SetDword("ApplicationLook", static_cast<std::uint32_t>(id));
    ApplyLook(id);
    if (EditingView* view = GetActiveView()) {
        view->LoadEditor(view->viewMode);
    }
}

void MainFrame::ShowEditButton(bool show)
{
    if (show == editButtonShown) {
        return;
    }
    editButtonShown = show;
    const CommandRow& edit = *FindCommandRow(kCmdEditDocument);
    const int id = WindowIdOfCommand(edit.command);
    // Edit goes beside Interview, at the start of every tab.
    for (const auto& [bar, command] : buttons) {
        if (command != kCmdInterview) {
            continue;
        }
        if (show) {
            bar->InsertToggleButton(1, id, edit.caption, ArtBitmap(edit.picture, 32));
        } else {
            bar->DeleteButton(id);
        }
        bar->Realize();
    }
    ribbon->Realize();
    ribbon->Refresh();
}

void MainFrame::UpdateCommandStates()
{
    if (ribbon == nullptr) {
        return;
    }
    EditingView* view = GetActiveView();
    const FrameCommandState state = CommandState();
    std::optional<CommandUi> edit = view ? view->GetCommandUi(kCmdEditDocument) : std::nullopt;
    ShowEditButton(edit && edit->visible);
    if (editButtonShown) {
        for (const auto& [bar, command] : buttons) {
            if (command == kCmdInterview) {
                bar->EnableButton(WindowIdOfCommand(kCmdEditDocument), edit->enabled);
                bar->ToggleButton(WindowIdOfCommand(kCmdEditDocument), edit->checked);
            }
        }
    }
    // "Period" on a register template; the key after the tab is the menus'.
    std::optional<CommandUi> date = view ? view->GetCommandUi(kCmdDate) : std::nullopt;
    const wxString label = date && !date->label.empty() ? date->label.BeforeFirst('\t') : "Date";
    for (auto& [bar, id] : buttons) {
        bar->EnableButton(WindowIdOfCommand(id), IsCommandEnabledIn(id, state));
        const FormattingCommand* row = FindFormattingCommand(id);
        if (row != nullptr && row->update == CommandUpdate::Latched) {
            std::optional<CommandUi> ui = view ? view->GetCommandUi(id) : std::nullopt;
            bar->ToggleButton(WindowIdOfCommand(id), ui && ui->checked);
        }
        if (id == kCmdDate && label != dateLabel) {
            bar->SetButtonText(WindowIdOfCommand(id), label);
        }
    }
    if (label != dateLabel) {
        // The longer label needs a wider button: the panels and the page make room for it,
        // or it shows cut.
        ribbon->Realize();
        ribbon->Refresh();
    }
    dateLabel = label;
    if (fontBoxes != nullptr) {
        fontBoxes->Update(view);
    }
    // The gallery draws its pictures the same whether it is enabled or not: faded pictures
    // show that it is off.
    if (const bool stylesOn = IsCommandEnabledIn(kCmdQuickStyles, state);
        stylesOn != quickStyles->IsEnabled()) {
        quickStyles->Enable(stylesOn);
        FillQuickStyles(quickStyles, stylesOn);
    }
}

void MainFrame::AppendRibbonCommands(wxMenu& menu, const wxWindow* within,
                                     std::map<int, RibbonChoice>& chosen, int& nextId)
{
    const wxRibbonPanel* lastPanel = nullptr;
    for (const auto& [bar, command] : buttons) {
        const wxRibbonPanel* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
        if (panel == nullptr || (panel != within && panel->GetParent() != within)) {
            continue;
        }
        if (lastPanel != nullptr && panel != lastPanel) {
            menu.AppendSeparator();
        }
        lastPanel = panel;
        const bool enabled = IsCommandEnabled(command);
        const wxString caption = buttonCaptions[command];
        const CommandRow* row = FindCommandRow(command);
        const bool listOnly = row != nullptr && row->kind == CommandKind::List;
        const int id = nextId++;
        menu.Append(id, listOnly ? caption.BeforeFirst('\t') + "..." : caption);
        menu.Enable(id, enabled);
        chosen[id] = {bar, command, listOnly};
        // A split button's list part is an entry of its own.
        if (!listOnly && dropdownCommands.count(command) != 0) {
            const int more = nextId++;
            menu.Append(more, caption.BeforeFirst('\t') + " options...");
            menu.Enable(more, enabled);
            chosen[more] = {bar, command, true};
        }
    }
}

void MainFrame::ShowRibbonKeys()
{
    CompleteRibbon();
    wxMenu menu;
    std::map<int, RibbonChoice> chosen; // by menu id
    int nextId = wxID_HIGHEST + 1;
    for (size_t p = 0; p < ribbon->GetPageCount(); ++p) {
        wxRibbonPage* page = ribbon->GetPage(static_cast<int>(p));
        auto* tab = new wxMenu;
        AppendRibbonCommands(*tab, page, chosen, nextId);
        menu.AppendSubMenu(tab, "&" + page->GetLabel());
    }
    const int picked = GetPopupMenuSelectionFromUser(menu, ribbon->GetPosition());
    if (const auto it = chosen.find(picked); it != chosen.end()) {
        RunRibbonButton(it->second.bar, it->second.command, it->second.dropdown);
    }
}

void MainFrame::RunRibbonButton(wxRibbonButtonBar* bar, int command, bool dropdown)
{
    // The command runs on its own tab, as a click there would: a tab is a view mode.
    for (wxWindow* w = bar; w != nullptr; w = w->GetParent()) {
        if (auto* page = wxDynamicCast(w, wxRibbonPage)) {
            const int tab = ribbon->GetPageNumber(page);
            if (tab != ribbon->GetActivePage()) {
                SelectRibbonTab(tab);
            }
            break;
        }
    }
    const int id = WindowIdOfCommand(command);
    wxRibbonButtonBarButtonBase* button = bar->GetItemById(id);
    if (button == nullptr || !IsCommandEnabled(command)) {
        return;
    }
    // A folded group shows no buttons: a gallery's list opens below the group instead.
    auto* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
    if (dropdown && GalleryDropDowns::Handles(command) && panel != nullptr &&
        panel->IsMinimised()) {
        galleries->OpenDropDown(command, panel, wxRect(wxPoint(0, 0), panel->GetSize()));
        return;
    }
    wxRibbonButtonBarEvent click(dropdown ? wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED
                                          : wxEVT_RIBBONBUTTONBAR_CLICKED,
                                 id, bar, button);
    click.SetEventObject(bar);
    bar->ProcessWindowEvent(click);
}

void MainFrame::OnGallerySelected(wxRibbonGalleryEvent& event)
{
    if (event.GetGalleryItem() == nullptr) {
        return;
    }
    ApplyQuickStyle(static_cast<int>(
        reinterpret_cast<wxIntPtr>(quickStyles->GetItemClientData(event.GetGalleryItem()))));
}

} // namespace varek

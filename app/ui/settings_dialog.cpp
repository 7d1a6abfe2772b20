// The Settings dialog: date pictures, digit symbols, currency and first names' genders.
#include "app/ui/settings_dialog.h"

#include <algorithm>
#include <utility>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxcrt.h>

#include "app/desktop_formats.h"
#include "app/ui/currency_list_dialog.h"
#include "app/ui/first_name_added_dialog.h"
#include "core/app_options.h"
#include "core/date_picture.h"
#include "core/globals.h"
#include "core/program_settings.h"
#include "core/text_utils.h"
#include "core/ui/dialog_buttons.h"
#include "core/work_folders.h"
#include "databases/ui/data_files_dialog.h"
#include "platform/database.h"
#include "platform/date_format.h"
#include "platform/messages.h"
#include "servicedb/currency_records.h"
#include "servicedb/service_database.h"

namespace varek {

namespace {

// Exact match selected; a text not in the list is added and selected; an empty text selects
// nothing. The combo then shows the text.
void SelectOrAddComboText(wxComboBox* combo, const wxString& text)
{
    if (!text.empty()) {
        int index = combo->FindString(text, true);
        if (index == wxNOT_FOUND) {
            index = combo->Append(text);
        }
        combo->SetSelection(index);
    }
    combo->SetValue(text);
}

wxString ComboChoice(wxComboBox* combo)
{
    const int index = combo->GetSelection();
    return index == wxNOT_FOUND ? combo->GetValue() : combo->GetString(index);
}

} // namespace

SettingsDialog::SettingsDialog(TemplateTree* tree, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Settings"), interview(tree)
{
    OpenServiceDatabase();
    chooseCurrency = [this](const wxString& sample) {
        if (!serv || !serv->IsOpen()) {
            ShowMessage(CannotOpenDatabaseMessage(g_WorkFolders.GetServDbPath()),
                        MessageKind::Error);
            return false;
        }
        CurrencyListDialog list(sample, *serv, g_AppOptions, this);
        return list.ShowModal() == wxID_OK;
    };
    showNameResult = [this](const wxString& key, NameOutcome outcome, NameGenderCode gender) {
        FirstNameAddedDialog(key, outcome, gender, this).ShowModal();
    };

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(MakeDateBox(), 0, wxEXPAND | wxALL, 8);
    column->Add(MakeCurrencyBox(), 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(MakeGenderBox(), 0, wxEXPAND | wxALL, 8);
    column->Add(MakeButtonRow(), 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, &SettingsDialog::OnOk, this, wxID_OK);
    if (!servicePresent) {
        DisableSettings();
        return;
    }
    ShowSeparators();
    ShowDatePictures();
    for (int id : {kIdGrouping, kIdDecimal}) {
        separatorTexts[id] = Combo(id)->GetValue();
        Bind(
            wxEVT_COMBOBOX, [this](wxCommandEvent&) { UpdateNumberSamples(); }, id);
        Bind(
            wxEVT_TEXT, [this, id](wxCommandEvent&) { OnSeparatorTyped(id); }, id);
    }
    Bind(wxEVT_BUTTON, &SettingsDialog::OnChooseCurrency, this, kIdChooseCurrency);
    Bind(wxEVT_BUTTON, &SettingsDialog::OnAddChangeName, this, kIdAddName);
    Bind(wxEVT_BUTTON, &SettingsDialog::OnDefaults, this, kIdDefaults);
    Bind(
        wxEVT_BUTTON,
        [](wxCommandEvent&) {
            DataFilesDialog paths(nullptr);
            paths.ShowModal();
        },
        kIdPaths);
    // The separator boxes are wide enough to click into and type, not only to open the list.
    for (int id : {kIdGrouping, kIdDecimal}) {
        Combo(id)->SetMinSize(wxSize(std::max(Combo(id)->GetBestSize().x, FromDIP(110)), -1));
    }
    // The boxes take the width of their longest entry, known now that they are filled.
    GetSizer()->SetSizeHints(this);
}

void SettingsDialog::OpenServiceDatabase()
{
    const wxString servPath = g_WorkFolders.GetServDbPath();
    // A missing file was told when the program started; the currency list tells it again
    // when the user asks for it.
    if (wxFileExists(servPath)) {
        servicePresent = true;
        serv = varek::OpenServiceDatabase(servPath, ServiceAccess::Write);
    }
}

wxSizer* SettingsDialog::MakeDateBox()
{
    auto* date = new wxStaticBoxSizer(wxVERTICAL, this, " Date ");
    auto* dateGrid = new wxFlexGridSizer(3, 4, 8);
    const struct {
        const char* label;
        int combo;
        int sample;
    } dateRows[] = {{"Short Date Format", kIdShortDate, kIdShortSample},
                    {"Long Date Format", kIdLongDate, kIdLongSample}};
    for (const auto& r : dateRows) {
        dateGrid->Add(new wxStaticText(date->GetStaticBox(), wxID_ANY, r.label), 0,
                      wxALIGN_CENTER_VERTICAL);
        dateGrid->Add(new wxComboBox(date->GetStaticBox(), r.combo, "", wxDefaultPosition,
                                     wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxCB_SORT));
        dateGrid->Add(new wxStaticText(date->GetStaticBox(), r.sample, "Date Format",
                                       wxDefaultPosition, wxSize(FromDIP(220), -1)),
                      0, wxALIGN_CENTER_VERTICAL);
    }
    date->Add(dateGrid, 0, wxALL, 4);
    return date;
}

wxSizer* SettingsDialog::MakeCurrencyBox()
{
    auto* currency = new wxStaticBoxSizer(wxVERTICAL, this, " Currency ");
    auto* currencyRow = new wxBoxSizer(wxHORIZONTAL);
    currencyRow->Add(new wxTextCtrl(currency->GetStaticBox(), kIdCurrencyLine, "",
                                    wxDefaultPosition, wxSize(FromDIP(220), -1), wxTE_READONLY),
                     1);
    currencyRow->Add(new wxButton(currency->GetStaticBox(), kIdChooseCurrency, "...",
                                  wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT),
                     0, wxLEFT, 4);
    currency->Add(currencyRow, 0, wxEXPAND | wxALL, 4);
    auto* sepGrid = new wxFlexGridSizer(2, 4, 8);
    sepGrid->Add(new wxStaticText(currency->GetStaticBox(), wxID_ANY, "Digit Grouping Symbol"), 0,
                 wxALIGN_CENTER_VERTICAL);
    sepGrid->Add(new wxComboBox(currency->GetStaticBox(), kIdGrouping, "", wxDefaultPosition,
                                wxDefaultSize, 0, nullptr, wxCB_DROPDOWN));
    sepGrid->Add(new wxStaticText(currency->GetStaticBox(), wxID_ANY, "Decimal Symbol"), 0,
                 wxALIGN_CENTER_VERTICAL);
    sepGrid->Add(new wxComboBox(currency->GetStaticBox(), kIdDecimal, "", wxDefaultPosition,
                                wxDefaultSize, 0, nullptr, wxCB_DROPDOWN));
    currency->Add(sepGrid, 0, wxALL, 4);
    auto* samples = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int id;
        const char* text;
    } sampleTexts[] = {
        {kIdSampleOne, "1.00"}, {kIdSampleThousand, "1000.00"}, {kIdSampleMillion, "1000000.00"}};
    for (const auto& s : sampleTexts) {
        samples->Add(new wxStaticText(currency->GetStaticBox(), s.id, s.text, wxDefaultPosition,
                                      wxSize(FromDIP(110), -1)),
                     0, wxRIGHT, 8);
    }
    currency->Add(samples, 0, wxALL, 4);
    return currency;
}

wxSizer* SettingsDialog::MakeGenderBox()
{
    auto* gender = new wxStaticBoxSizer(wxVERTICAL, this, " Gender ");
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(gender->GetStaticBox(), wxID_ANY, " Name"), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    nameRow->Add(new wxTextCtrl(gender->GetStaticBox(), kIdName, "", wxDefaultPosition,
                                wxSize(FromDIP(160), -1)));
    nameRow->Add(new wxButton(gender->GetStaticBox(), kIdAddName, "Add/Change"), 0, wxLEFT, 6);
    gender->Add(nameRow, 0, wxALL, 4);
    auto* radios = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int id;
        const char* label;
    } genderButtons[] = {{kIdMale, "Male"},
                         {kIdFemale, "Female"},
                         {kIdUnisex, "Unisex"},
                         {kIdUnspecified, "Unspecified"}};
    for (size_t i = 0; i < 4; ++i) {
        radios->Add(new wxRadioButton(gender->GetStaticBox(), genderButtons[i].id,
                                      genderButtons[i].label, wxDefaultPosition, wxDefaultSize,
                                      i == 0 ? wxRB_GROUP : 0),
                    0, wxRIGHT, 10);
    }
    gender->Add(radios, 0, wxALL, 4);
    return gender;
}

wxSizer* SettingsDialog::MakeButtonRow()
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The data files dialog's button is made but never shown: the files in use are always those
    // of the work folders.
    auto* paths = new wxButton(this, kIdPaths, "Paths");
    paths->Hide();
    buttons->Add(paths);
    buttons->Add(new wxButton(this, kIdDefaults, "&Defaults"), 0, wxRIGHT, 24);
    AddOkCancel(this, buttons);
    return buttons;
}

void SettingsDialog::DisableSettings()
{
    for (int id : {kIdShortDate, kIdLongDate, kIdCurrencyLine, kIdChooseCurrency, kIdGrouping,
                   kIdDecimal, kIdName, kIdAddName, kIdDefaults}) {
        FindWindow(id)->Disable();
    }
    static_cast<wxStaticText*>(FindWindow(kIdShortSample))->SetLabel("");
    static_cast<wxStaticText*>(FindWindow(kIdLongSample))->SetLabel("");
}

void SettingsDialog::ShowSeparators()
{
    wxComboBox* grouping = Combo(kIdGrouping);
    for (const char* item : {"", ".", ",", "<space>"}) {
        grouping->Append(item);
    }
    SelectOrAddComboText(grouping, ComboTextForSeparator(g_AppOptions.thousandsSeparator));
    wxComboBox* decimal = Combo(kIdDecimal);
    decimal->Append(".");
    decimal->Append(",");
    SelectOrAddComboText(decimal, ComboTextForSeparator(g_AppOptions.decimalSeparator));
    UpdateNumberSamples();
    static_cast<wxRadioButton*>(FindWindow(kIdUnspecified))->SetValue(true);
}

void SettingsDialog::ShowDatePictures()
{
    const DateLocale locale = GetUserLocale();
    for (const wxString& p : LocaleDatePictures(locale, DatePictureForm::Long)) {
        Combo(kIdLongDate)->Append(p);
    }
    for (const wxString& p : LocaleDatePictures(locale, DatePictureForm::Short)) {
        Combo(kIdShortDate)->Append(p);
    }
    today = OleDateTime::Now();
    const struct {
        int combo;
        int sample;
        DatePictureForm form;
    } pickers[] = {{kIdLongDate, kIdLongSample, DatePictureForm::Long},
                   {kIdShortDate, kIdShortSample, DatePictureForm::Short}};
    for (const auto& p : pickers) {
        // A picture the user typed earlier is not in the locale's list: it is added to it.
        SelectOrAddComboText(Combo(p.combo), GetDateFormatPicture(p.form));
        ShowDateSample(p.combo, p.sample);
        const auto show = [this, p](wxCommandEvent&) { ShowDateSample(p.combo, p.sample); };
        Bind(wxEVT_COMBOBOX, show, p.combo);
        Bind(wxEVT_TEXT, show, p.combo);
    }
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::OnSeparatorTyped(int id)
{
    // A character typed beside the one shown replaces it: the box holds one separator, and
    // what it shows is what is kept.
    wxComboBox* combo = Combo(id);
    const wxString value = combo->GetValue();
    wxString kept = value;
    if (combo->FindString(value, true) == wxNOT_FOUND) {
        kept = SeparatorBoxText(separatorTexts[id], value);
    }
    if (kept != value) {
        combo->ChangeValue(kept);
        combo->SetInsertionPointEnd();
    }
    separatorTexts[id] = kept;
    UpdateNumberSamples();
}

wxComboBox* SettingsDialog::Combo(int id) const
{
    return static_cast<wxComboBox*>(FindWindow(id));
}

void SettingsDialog::ShowDateSample(int comboId, int sampleId)
{
    // The text shown is what counts: a typed picture has no item selected, or an old one.
    const wxString picture = TypedPicture(comboId);
    const wxString problem = DatePictureProblem(picture);
    static_cast<wxStaticText*>(FindWindow(sampleId))
        ->SetLabel(problem.empty() ? FormatDatePicture(today, picture, GetUserLocale()).Left(300)
                                   : problem);
    FindWindow(sampleId)->SetToolTip(problem);
}

wxString SettingsDialog::TypedPicture(int comboId) const
{
    return wxString(Combo(comboId)->GetValue()).Trim(true).Trim(false);
}

void SettingsDialog::OnDefaults(wxCommandEvent&)
{
    // The defaults are the desktop's regional formats, as a first run takes them; what the
    // desktop's locale does not tell is the program's own.
    const LocaleEnvironment desktop = LocaleEnvironment::FromProcess();
    const DateLocale locale = GetUserLocale();
    const std::optional<RegionalDates> dates = DatesOfLocale(desktop.Of("LC_TIME"));
    Combo(kIdLongDate)
        ->SetValue(dates ? dates->longPicture : DefaultDatePicture(locale, DatePictureForm::Long));
    Combo(kIdShortDate)
        ->SetValue(dates ? dates->shortPicture
                         : DefaultDatePicture(locale, DatePictureForm::Short));
    const AppOptions fresh;
    const std::optional<RegionalSeparators> separators =
        SeparatorsOfLocale(desktop.Of("LC_NUMERIC"));
    SelectOrAddComboText(
        Combo(kIdGrouping),
        ComboTextForSeparator(separators ? separators->grouping : fresh.thousandsSeparator));
    SelectOrAddComboText(
        Combo(kIdDecimal),
        ComboTextForSeparator(separators ? separators->decimal : fresh.decimalSeparator));
    defaultCurrency = fresh;
    if (serv && serv->IsOpen()) {
        try {
            // The desktop's currency, else the first currency of the list.
            std::optional<long> id;
            if (const auto currency = CurrencyOfLocale(desktop.Of("LC_MONETARY"))) {
                id = FindOrAddCurrencyRow(*serv, *currency);
            }
            std::optional<CurrencyRecord> chosen;
            if (id) {
                chosen = ReadCurrencyRecord(*serv, *id);
            } else if (const auto records = ReadCurrencyRecords(*serv, 0); !records.empty()) {
                chosen = records.front();
            }
            if (chosen) {
                defaultCurrency->SetCurrencyFrom(*chosen);
                defaultCurrency->currencyId = static_cast<int>(chosen->id);
            }
        } catch (const DatabaseError& e) {
            // The dollar of a fresh setting stays; the file's own trouble is told once.
            TellServiceDatabaseError(g_WorkFolders.GetServDbPath(), e);
        }
    }
    UpdateNumberSamples();
}

void SettingsDialog::UpdateNumberSamples()
{
    const NumberSamples s =
        BuildNumberSamples(defaultCurrency ? *defaultCurrency : g_AppOptions,
                           Combo(kIdGrouping)->GetValue(), Combo(kIdDecimal)->GetValue());
    // A sample is shown whole however long the currency's symbol: its box grows with it.
    bool grown = false;
    for (const auto& [id, text] :
         {std::pair{kIdSampleOne, &s.one}, std::pair{kIdSampleThousand, &s.thousand},
          std::pair{kIdSampleMillion, &s.million}}) {
        auto* label = static_cast<wxStaticText*>(FindWindow(id));
        label->SetLabel(*text);
        const int width = label->GetTextExtent(*text).x;
        if (width > label->GetMinSize().x) {
            label->SetMinSize(wxSize(width, -1));
            grown = true;
        }
    }
    static_cast<wxTextCtrl*>(FindWindow(kIdCurrencyLine))->ChangeValue(s.currencyLine);
    if (grown && GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
        Layout();
    }
}

void SettingsDialog::OnChooseCurrency(wxCommandEvent&)
{
    if (!serv) {
        return;
    }
    const wchar_t g = SeparatorFromComboText(ComboChoice(Combo(kIdGrouping)));
    const wxString grouping = g == 0 ? wxString() : wxString(g == L'<' ? L' ' : g);
    const wchar_t d = SeparatorFromComboText(ComboChoice(Combo(kIdDecimal)));
    const wxString decimal = d == 0 ? wxString(" ") : wxString(d);
    if (chooseCurrency && chooseCurrency("1" + grouping + "000" + decimal + "01")) {
        defaultCurrency.reset();
        UpdateNumberSamples();
    }
}

void SettingsDialog::OnAddChangeName(wxCommandEvent&)
{
    NameGenderCode gender = kNameGenderUnspecified;
    if (static_cast<wxRadioButton*>(FindWindow(kIdMale))->GetValue()) {
        gender = NameGenderCode::Male;
    } else if (static_cast<wxRadioButton*>(FindWindow(kIdFemale))->GetValue()) {
        gender = NameGenderCode::Female;
    } else if (static_cast<wxRadioButton*>(FindWindow(kIdUnisex))->GetValue()) {
        gender = NameGenderCode::Unisex;
    }
    const wxString key = FirstNameKey(static_cast<wxTextCtrl*>(FindWindow(kIdName))->GetValue());
    if (key.empty() || !serv || !serv->IsOpen()) {
        return;
    }
    const std::optional<NameOutcome> outcome = AddOrChangeName(*serv, key, gender);
    if (!outcome) {
        return; // the database refused: nothing was stored
    }
    if (*outcome != NameOutcome::AlreadyThere && interview) {
        SetVariableGenders(*interview, key, gender);
    }
    if (showNameResult) {
        showNameResult(key, *outcome, gender);
    }
}

void SettingsDialog::OnOk(wxCommandEvent&)
{
    if (servicePresent) {
        // A typed picture is kept as typed, or refused here with the reason.
        const struct {
            int combo;
            wxString* cache;
            const char* key;
            const char* name;
        } pictures[] = {{kIdShortDate, &g_ShortDateFormat, "ShortDateFormat", "short"},
                        {kIdLongDate, &g_LongDateFormat, "LongDateFormat", "long"}};
        for (const auto& p : pictures) {
            const wxString problem = DatePictureProblem(TypedPicture(p.combo));
            if (!problem.empty()) {
                ShowMessage(
                    wxString::Format("The %s date format cannot be used: %s", p.name, problem),
                    MessageKind::Warning);
                Combo(p.combo)->SetFocus();
                return;
            }
        }
        const wchar_t grouping = SeparatorFromComboText(Combo(kIdGrouping)->GetValue());
        const wchar_t decimal = SeparatorFromComboText(Combo(kIdDecimal)->GetValue());
        if (const wxString problem = SeparatorProblem(grouping, decimal); !problem.empty()) {
            ShowMessage(problem, MessageKind::Warning);
            Combo(decimal == 0 || wxIsalnum(decimal) ? kIdDecimal : kIdGrouping)->SetFocus();
            return;
        }
        ProgramSettings reg;
        for (const auto& p : pictures) {
            *p.cache = TypedPicture(p.combo);
            reg.SetString(p.key, *p.cache);
        }
        if (defaultCurrency) {
            const AppOptions& d = *defaultCurrency;
            g_AppOptions.currencySymbol = d.currencySymbol;
            g_AppOptions.unitWord1 = d.unitWord1;
            g_AppOptions.unitWord2 = d.unitWord2;
            g_AppOptions.unitWord3 = d.unitWord3;
            g_AppOptions.fractionWord1 = d.fractionWord1;
            g_AppOptions.fractionWord2 = d.fractionWord2;
            g_AppOptions.fractionWord3 = d.fractionWord3;
            g_AppOptions.symbolPlacement = d.symbolPlacement;
            g_AppOptions.currencyId = d.currencyId;
        }
        g_AppOptions.thousandsSeparator = grouping;
        g_AppOptions.decimalSeparator = decimal;
        g_AppOptions.Save();
    }
    FinishDialog(*this, wxID_OK);
}

} // namespace varek

// The Entry Parameters dialog: a piece's caption, font and paragraph format.
#include "editor/ui/entry_parameters_dialog.h"

#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/globals.h"
#include "core/paragraph_view.h"
#include "core/screen_facts.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/template_text_view.h"

namespace varek {

namespace {

const char* const kNumberStyles[] = {"(none)",
                                     "1., 2., 3...",
                                     "1.1., 2.2., 3.3...",
                                     "1.1.1., 2.2.2., 3.3.3...",
                                     "1), 2), 3)...",
                                     "I., II., III...",
                                     "i., ii., iii...",
                                     "i), ii), iii)...",
                                     "(i), (ii), (iii)...",
                                     "A., B., C...",
                                     "a., b., c...",
                                     "a), b), c)...",
                                     "(a), (b), (c)...",
                                     "1st, 2nd, 3rd...",
                                     "First, Second, Third...",
                                     "FIRST, SECOND, THIRD...",
                                     "One, Two, Three...",
                                     "ONE, TWO, THREE...",
                                     "(bullet)"};

// The limits of the number fields: font size in points, the rest in millimetres; indent and
// left margin may be negative (a hanging paragraph).
struct Range {
    int min;
    int max;
};
constexpr Range kFontSize{1, 200};
constexpr Range kSpacing{0, 100};
constexpr Range kTopMargin{0, 500};
constexpr Range kIndent{-500, 500};
constexpr Range kLeftMargin{-500, 500};

wxSpinCtrl* AddNumber(wxWindow* parent, wxFlexGridSizer* grid, int id, const wxString& label,
                      const wxString& unit, Range range, wxStaticText** labelOut = nullptr)
{
    auto* text = new wxStaticText(parent, wxID_ANY, label);
    if (labelOut) {
        *labelOut = text;
        text->SetId(EntryParametersDialog::kIdIndentLabel);
    }
    grid->Add(text, 0, wxALIGN_CENTER_VERTICAL);
    // The best width: a narrower spin box has no room for its - and + buttons.
    auto* spin =
        new wxSpinCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                       range.min, range.max, range.min < 0 ? 0 : range.min);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(spin);
    row->Add(new wxStaticText(parent, wxID_ANY, unit), 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
    grid->Add(row);
    return spin;
}

int Clamp(double value, Range range)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int>(
        std::lround(std::min<double>(std::max<double>(value, range.min), range.max)));
}

} // namespace

EntryParametersDialog::EntryParametersDialog(TemplateDocument& document, PieceCode pieceCode,
                                             wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Entry Parameters"), doc(document), code(pieceCode)
{
    const TemplateItem* piece = FindPiece(doc.body.templateText, code);
    caption = piece ? ParagraphView(*piece).Name() : wxString();

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(MakeDescriptionBox(), 0, wxEXPAND | wxALL, 8);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(MakeFontBox(), 0, wxEXPAND | wxRIGHT, 8);
    columns->Add(MakeParagraphBox(), 1, wxEXPAND);
    top->Add(columns, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    top->Add(MakeNumberingBox(), 0, wxEXPAND | wxALL, 8);
    top->Add(MakeButtons(), 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(top);

    LoadPiece(piece);
    DisableWhatThePieceKeeps();
    wxCommandEvent none;
    OnOutline(none);

    Bind(wxEVT_BUTTON, &EntryParametersDialog::OnOk, this, wxID_OK);
    outline->Bind(wxEVT_CHECKBOX, &EntryParametersDialog::OnOutline, this);
}

wxSizer* EntryParametersDialog::MakeDescriptionBox()
{
    auto* description = new wxStaticBoxSizer(wxVERTICAL, this, "Description");
    captionEdit = new wxTextCtrl(description->GetStaticBox(), kIdCaption, caption,
                                 wxDefaultPosition, wxSize(360, -1));
    description->Add(captionEdit, 0, wxEXPAND | wxALL, 4);
    return description;
}

wxSizer* EntryParametersDialog::MakeFontBox()
{
    auto* font = new wxStaticBoxSizer(wxVERTICAL, this, "Font");
    auto* fontGrid = new wxFlexGridSizer(2, 4, 6);
    wxWindow* fontBox = font->GetStaticBox();
    fontGrid->Add(new wxStaticText(fontBox, wxID_ANY, "Font"), 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString faces;
    for (const wxString& face : GetScreen().InstalledFontFaces()) {
        faces.Add(face);
    }
    fontFamily = new wxComboBox(fontBox, kIdFontFamily, wxString(), wxDefaultPosition,
                                wxDefaultSize, faces, wxCB_SORT | wxCB_DROPDOWN);
    fontGrid->Add(fontFamily);
    fontGrid->Add(new wxStaticText(fontBox, wxID_ANY, "Effect"), 0, wxALIGN_CENTER_VERTICAL);
    effect = new wxChoice(fontBox, kIdEffect);
    for (const char* name : {"Normal", "Italic", "Bold", "Bold Italic"}) {
        effect->Append(name);
    }
    fontGrid->Add(effect);
    fontSize = AddNumber(fontBox, fontGrid, kIdFontSize, "Font Size", "pt", kFontSize);
    font->Add(fontGrid, 0, wxALL, 4);
    return font;
}

wxSizer* EntryParametersDialog::MakeParagraphBox()
{
    auto* paragraph = new wxStaticBoxSizer(wxVERTICAL, this, "Paragraph");
    wxWindow* paragraphBox = paragraph->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 4, 6);
    grid->Add(new wxStaticText(paragraphBox, wxID_ANY, "Alignment"), 0, wxALIGN_CENTER_VERTICAL);
    alignment = new wxChoice(paragraphBox, kIdAlignment);
    for (const char* name : {"Left", "Center", "Right", "Justify"}) {
        alignment->Append(name);
    }
    grid->Add(alignment);
    lineSpacing = AddNumber(paragraphBox, grid, kIdLineSpacing, "Line Spacing", "mm", kSpacing);
    topMargin = AddNumber(paragraphBox, grid, kIdTopMargin, "Top Margin", "mm", kTopMargin);
    indent = AddNumber(paragraphBox, grid, kIdIndent, "Indent", "mm", kIndent, &indentLabel);
    leftMargin = AddNumber(paragraphBox, grid, kIdLeftMargin, "Left Margin", "mm", kLeftMargin);
    paragraph->Add(grid, 0, wxALL, 4);
    return paragraph;
}

wxSizer* EntryParametersDialog::MakeNumberingBox()
{
    auto* numbering = new wxStaticBoxSizer(wxHORIZONTAL, this, "Numbering");
    wxWindow* numberingBox = numbering->GetStaticBox();
    numbering->Add(new wxStaticText(numberingBox, kIdNumberLabel, "Number Style"), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 4);
    numberStyle = new wxChoice(numberingBox, kIdNumberStyle);
    for (const char* name : kNumberStyles) {
        numberStyle->Append(name);
    }
    numbering->Add(numberStyle, 0, wxALL, 4);
    restart = new wxCheckBox(numberingBox, kIdRestart, "Restart ");
    outline = new wxCheckBox(numberingBox, kIdOutline, "Outline ");
    numbering->Add(restart, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    numbering->Add(outline, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    return numbering;
}

wxSizer* EntryParametersDialog::MakeButtons()
{
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    buttons->Realize();
    return buttons;
}

void EntryParametersDialog::LoadPiece(const TemplateItem* piece)
{
    const TemplateType type = doc.templateType;
    const PieceRef ref = DecodePiece(code);
    if (piece && (type == TemplateType::Register || type == TemplateType::Document)) {
        long numberingCode = 0;
        if (ref.kind == PieceRef::Kind::Part) {
            ParagraphView(*piece).NumberingText().ToLong(&numberingCode);
        } else {
            numberingCode = ParagraphView(*piece).NumberingValue();
        }
        Load(*piece, static_cast<int>(numberingCode));
    }
}

void EntryParametersDialog::DisableWhatThePieceKeeps()
{
    const TemplateType type = doc.templateType;
    const PieceRef ref = DecodePiece(code);
    if (ref.kind == PieceRef::Kind::Part) {
        const bool mainOfDocument =
            type == TemplateType::Document && ref.part == FindMainPart(doc.body.templateText);
        if (mainOfDocument) {
            for (wxWindow* control :
                 std::initializer_list<wxWindow*>{fontFamily, effect, fontSize, alignment,
                                                  topMargin, leftMargin, indent, lineSpacing}) {
                control->Disable();
            }
        }
        for (wxWindow* control : std::initializer_list<wxWindow*>{numberStyle, restart, outline,
                                                                  FindWindow(kIdNumberLabel)}) {
            control->Disable();
        }
    } else if (type == TemplateType::Register) {
        numberStyle->Disable();
        restart->Disable();
        outline->Disable();
    }
}

void EntryParametersDialog::Load(const TemplateItem& format, int numbering)
{
    const ParagraphView formatView(format);
    fontFamily->SetValue(formatView.FontFace());
    effect->SetSelection((formatView.Italic() ? 1 : 0) + (formatView.Bold() ? 2 : 0));
    fontSize->SetValue(Clamp(formatView.FontSize(), kFontSize));
    // The list holds left to justified; any other stored value shows as left.
    const bool listed =
        formatView.AlignmentValue() >= static_cast<std::int16_t>(Alignment::Left) &&
        formatView.AlignmentValue() <= static_cast<std::int16_t>(Alignment::Justified);
    alignment->SetSelection(listed ? formatView.AlignmentValue() : 0);
    lineSpacing->SetValue(Clamp(formatView.LineSpacing(), kSpacing));
    topMargin->SetValue(Clamp(formatView.SpaceBefore(), kTopMargin));
    indent->SetValue(Clamp(formatView.FirstLineIndent(), kIndent));
    leftMargin->SetValue(Clamp(formatView.LeftIndent(), kLeftMargin));
    const NumberingCode parts = ReadEntryNumbering(numbering);
    const auto style = static_cast<unsigned>(parts.style);
    numberStyle->SetSelection(
        style <= static_cast<unsigned>(NumberingStyle::Bullet) ? static_cast<int>(style) : 0);
    restart->SetValue(parts.restart);
    outline->SetValue(parts.numberColumn);
}

void EntryParametersDialog::OnOutline(wxCommandEvent&)
{
    indentLabel->SetLabel(outline->GetValue() ? "Space for Number" : "Indent");
    Layout();
}

void EntryParametersDialog::OnOk(wxCommandEvent&)
{
    caption = captionEdit->GetValue();
    TemplateItem* piece = FindPiece(doc.body.templateText, code);
    const TemplateType type = doc.templateType;
    if (piece && (type == TemplateType::Register || type == TemplateType::Document)) {
        const TemplateItem before = *piece;
        ParagraphEdit(*piece).SetName(caption);
        ParagraphEdit(*piece).SetFontFace(fontFamily->GetValue().Left(256));
        ParagraphEdit(*piece).SetFontSize(static_cast<std::int16_t>(fontSize->GetValue()));
        const int chosen = std::max(0, effect->GetSelection());
        ParagraphEdit(*piece).SetItalic(static_cast<std::int16_t>(chosen & 1));
        ParagraphEdit(*piece).SetBold(static_cast<std::int16_t>(chosen & 2));
        ParagraphEdit(*piece).SetAlignmentValue(
            static_cast<std::int16_t>(std::max(0, alignment->GetSelection())));
        ParagraphEdit(*piece).SetSpaceBefore(static_cast<std::int16_t>(topMargin->GetValue()));
        ParagraphEdit(*piece).SetLeftIndent(static_cast<std::int16_t>(leftMargin->GetValue()));
        ParagraphEdit(*piece).SetFirstLineIndent(indent->GetValue()); // the width is kept as it was
        ParagraphEdit(*piece).SetLineSpacing(static_cast<std::int16_t>(lineSpacing->GetValue()));
        const NumberingCode numbering(
            static_cast<NumberingStyle>(std::max(0, numberStyle->GetSelection())),
            restart->GetValue(), outline->GetValue());
        const PieceRef ref = DecodePiece(code);
        if (ref.kind == PieceRef::Kind::Part) {
            TemplateTextEdit::SetPartNumbering(*doc.body.templateText.GetAt(ref.part), numbering);
        } else {
            TemplateTextEdit::SetNumbering(*piece, numbering);
        }
        if (!(*piece == before) && !doc.GetPathName().empty() &&
            !doc.OnSaveDocument(doc.GetPathName())) {
            return; // shown; the dialog stays open
        }
    }
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

} // namespace varek

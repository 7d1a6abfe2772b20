// The shipped clause library, text lists, paragraph style sets and form descriptions, and the
// writing of the whole master copy.

#include <filesystem>
#include <system_error>

#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/text_lists.h"
#include "editor/clause_library.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "resources/master/master_copy.h"

namespace fs = std::filesystem;

namespace varek::master {

namespace {

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

struct Clause {
    const char* caption;
    const char* text;
};

struct ClauseGroup {
    const char* caption;
    std::vector<Clause> clauses;
};

const std::vector<ClauseGroup>& ClauseGroups()
{
    static const std::vector<ClauseGroup> groups = {
        {"Форс-мажор",
         {{"Освобождение от ответственности",
           "Стороны освобождаются от ответственности за частичное или полное неисполнение "
           "обязательств по настоящему договору, если оно явилось следствием обстоятельств "
           "непреодолимой силы, возникших после заключения договора."},
          {"Уведомление",
           "Сторона, для которой создалась невозможность исполнения обязательств, обязана в "
           "течение пяти рабочих дней письменно уведомить другую сторону о наступлении и "
           "прекращении указанных обстоятельств."}}},
        {"Конфиденциальность",
         {{"Сведения", "Стороны обязуются не разглашать сведения, полученные ими в ходе исполнения "
                       "настоящего договора, без письменного согласия другой стороны."}}},
        {"Споры",
         {{"Претензионный порядок",
           "Споры, возникающие из настоящего договора, разрешаются путём переговоров. Срок "
           "ответа на претензию составляет десять рабочих дней с даты её получения."},
          {"Суд", "При недостижении согласия спор передаётся на рассмотрение арбитражного суда по "
                  "месту нахождения ответчика."}}},
        {"Force majeure",
         {{"Release",
           "Neither party shall be liable for any failure or delay in performing its "
           "obligations where such failure or delay results from events beyond its reasonable "
           "control."}}},
        {"Confidentiality",
         {{"Information",
           "Each party shall keep confidential all information received from the other party "
           "under this agreement and shall not disclose it without the other party's prior "
           "written consent."}}},
        {"Governing law",
         {{"Law and courts",
           "This agreement shall be governed by the laws of England and Wales, and the parties "
           "submit to the exclusive jurisdiction of its courts."},
          {"Notices",
           "Any notice under this agreement shall be given in writing and delivered by hand or "
           "sent by recorded delivery to the address of the other party stated above."}}},
    };
    return groups;
}

// One paragraph style set: the values its item 1 applies.
struct Style {
    const char* name;
    const char* fontFace;
    int fontSize;
    int spacing; // line height in millimetres, 0 for the font's own
    double indent;
    int alignment;
    int topMargin;
};

void AddStyle(OwnedList<TemplateGroup>& list, const Style& s)
{
    TemplateGroup* style = list.AddNew();
    ParagraphEdit(style->format).SetName(U(s.name));
    style->items.AddNew(); // item 0 is kept in the file but never applied
    TemplateItem* values = style->items.AddNew();
    ParagraphEdit(*values).SetFontFace(U(s.fontFace));
    ParagraphEdit(*values).SetFontSize(static_cast<std::int16_t>(s.fontSize));
    ParagraphEdit(*values).SetLineSpacing(static_cast<std::int16_t>(s.spacing));
    ParagraphEdit(*values).SetWidth(640);
    ParagraphEdit(*values).SetFirstLineIndent(s.indent);
    ParagraphEdit(*values).SetAlignmentValue(static_cast<std::int16_t>(s.alignment));
    ParagraphEdit(*values).SetSpaceBefore(static_cast<std::int16_t>(s.topMargin));
}

bool MakeFolder(const wxString& folder, wxString& error)
{
    std::error_code ec;
    fs::create_directories(ToFsPath(folder), ec);
    if (ec) {
        error = "Cannot create " + folder + ": " + wxString::FromUTF8(ec.message());
        return false;
    }
    return true;
}

// The program's serializers store only into existing files: each file is made empty first.
bool MakeEmptyFile(const wxString& path, wxString& error)
{
    return WriteFileAtomically(path, std::string_view(), &error);
}

bool WriteObject(CObject& object, const wxString& path, wxString& error)
{
    if (!MakeEmptyFile(path, error)) {
        return false;
    }
    if (!SerializeObjectFile(object, path, FileDirection::Store)) {
        error = "Cannot write " + path;
        return false;
    }
    return true;
}

} // namespace

TemplateTree MakeClauses()
{
    TemplateTree library;
    for (const ClauseGroup& g : ClauseGroups()) {
        TemplatePart* group = library.parts.AddNew();
        ClauseEdit(group->format).SetName(U(g.caption));
        for (const Clause& c : g.clauses) {
            TemplateGroup* clause = group->groups.AddNew();
            ClauseEdit(clause->format).SetName(U(c.caption));
            ClauseEdit(clause->format).SetText(U(c.text));
        }
    }
    return library;
}

std::vector<TextList> MakeTextLists()
{
    auto list = [](const char* name, std::initializer_list<const char*> entries) {
        TextList l{U(name), {}};
        for (const char* e : entries) {
            l.entries.push_back(U(e));
        }
        return l;
    };
    return {
        list("Город", {"Москва", "Санкт-Петербург", "Новосибирск", "Екатеринбург", "Казань",
                       "Нижний Новгород", "Самара"}),
        list("Должность", {"генеральный директор", "директор", "исполнительный директор",
                           "управляющий", "коммерческий директор"}),
        list("Полномочия", {"представлять мои интересы во всех учреждениях и организациях",
                            "получать причитающуюся мне заработную плату и иные выплаты",
                            "управлять и распоряжаться принадлежащим мне автомобилем",
                            "получать почтовые отправления, адресованные на моё имя"}),
        list("Position", {"Purchasing Manager", "Finance Director", "Managing Director",
                          "Office Manager", "Head of Accounts"}),
        list("Subject", {"Overdue invoice", "Payment reminder", "Change of bank details",
                         "Confirmation of order"}),
    };
}

TemplateTree ListTemplateTree(const TextList& list)
{
    TemplateTree tree;
    for (const wxString& entry : list.entries) {
        TextListEntryEdit(*tree.parts.AddNew()).SetText(entry);
    }
    return tree;
}

void FillStyleSets(StyleSets& sets)
{
    // List 0: document templates.
    static const Style kDocument[] = {
        {"Classic", "Times New Roman", 12, 0, 10, 3, 2},
        {"Business", "Arial", 11, 6, 0, 3, 3},
        {"Compact", "Tahoma", 10, 0, 7, 0, 1},
        {"Large Print", "Verdana", 14, 8, 10, 0, 3},
    };
    // List 1: registers and the other templates.
    static const Style kOther[] = {
        {"Register Classic", "Times New Roman", 11, 0, 0, 0, 2},
        {"Register Modern", "Arial", 10, 0, 0, 0, 2},
        {"Register Compact", "Tahoma", 9, 0, 0, 0, 1},
    };
    for (auto& list : sets.lists) {
        list.RemoveAll();
    }
    for (const Style& s : kDocument) {
        AddStyle(sets.lists[0], s);
    }
    for (const Style& s : kOther) {
        AddStyle(sets.lists[1], s);
    }
}

std::vector<FormDescription> MakeFormDescriptions()
{
    return {{"Client", 560.0, 130}, {"Bank", 500.0, 150}};
}

TemplateTree FormDescriptionTemplateTree(const FormDescription& form)
{
    TemplateTree tree;
    InterviewPageEdit page(*tree.parts.AddNew());
    page.SetWidth(form.width);
    page.SetLabelWidth(static_cast<std::int16_t>(form.labelWidth));
    return tree;
}

bool WriteMasterCopy(const wxString& folderIn, int year, wxString& error)
{
    const wxString folder = AsFolder(folderIn);
    const wxString data = folder + "data/";
    const wxString registerFolder = folder + "archives/";
    const wxString templates = folder + "templates/";
    const wxString snippets = folder + "snippets/";
    for (const wxString& f : {data, registerFolder, templates, snippets}) {
        if (!MakeFolder(f, error)) {
            return false;
        }
    }

    // data/
    TemplateTree clauses = MakeClauses();
    if (!WriteObject(clauses, data + "clauses.lst", error) ||
        !MakeEmptyFile(data + "custom.dic", error)) {
        return false;
    }
    StyleSets styles;
    FillStyleSets(styles);
    for (const char* name : {"stylesgallery.dat", "stl.dat"}) {
        if (!MakeEmptyFile(data + name, error)) {
            return false;
        }
        styles.LoadStore(FileDirection::Store, data + name);
    }
    for (const FormDescription& form : MakeFormDescriptions()) {
        TemplateTree tree = FormDescriptionTemplateTree(form);
        if (!WriteObject(tree, data + form.table + ".dsc", error)) {
            return false;
        }
    }

    // archives/: the register library keeps the name it has always had on disk.
    if (!WriteFileAtomically(registerFolder + "ARCHIVES.LTR", StoreLibrary(MakeRegisterLibrary()),
                             &error)) {
        return false;
    }
    std::unique_ptr<TemplateContent> registerTemplate = MakeRegisterTemplate(year);
    if (!SaveTemplateFile(registerFolder + kShippedRegister + ".kvr", *registerTemplate, &error)) {
        return false;
    }

    // templates/
    std::vector<ExampleTemplate> examples = MakeExampleTemplates();
    for (ExampleTemplate& t : examples) {
        if (!SaveTemplateFile(templates + t.name + ".kvr", *t.body, &error)) {
            return false;
        }
    }
    if (!WriteFileAtomically(templates + "Example Library.ltr",
                             StoreLibrary(MakeExampleLibrary(examples)), &error)) {
        return false;
    }

    // snippets/
    for (const TextList& list : MakeTextLists()) {
        TemplateTree tree = ListTemplateTree(list);
        if (!WriteObject(tree, snippets + list.name + ".lst", error)) {
            return false;
        }
    }
    return true;
}

} // namespace varek::master

// The master copy of the data files the build writes into <build>/share/varekdocs: every
// shipped file is read back whole by the program's own readers, and the example templates print
// their answers right.

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/service_slot.h"
#include "core/paragraph_view.h"
#include "core/style_sets.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "core/text_lists.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "databases/library_file.h"
#include "editor/clause_library.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "platform/date_format.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "registers/registers_file.h"
#include "render/document_renderer.h"
#include "resources/master/master_copy.h"
#include "tests/platform/temp_home.h"

namespace varek {
namespace {

const wxString kShare = wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/");

std::string FileBytes(const wxString& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

// A storing archive's bytes of `object`.
std::string Stored(CObject& object)
{
    CArchive ar;
    object.Serialize(ar);
    return std::string(ar.Bytes());
}

// The whole file is the object: loading it and storing the result gives the same bytes.
template <class T> void ExpectReadsBackWhole(const wxString& path, T& loaded)
{
    ASSERT_TRUE(SerializeObjectFile(loaded, path, FileDirection::Load)) << path;
    EXPECT_EQ(Stored(loaded), FileBytes(path)) << path;
}

TEST(MasterCopyTest, TemplatesAndTheirLibraryReadBackWhole)
{
    RecordingMessageSink messages;
    const wxString folder = kShare + "templates/";
    LibraryTree library;
    wxString error;
    ASSERT_TRUE(ReadLibraryFile(folder + "Example Library.ltr", library, &error)) << error;
    const std::vector<LibraryEntry> entries = ReadLibraryEntries(library, "Example Library");
    const std::vector<master::ExampleTemplate> made = master::MakeExampleTemplates();
    ASSERT_EQ(entries.size(), made.size());
    EXPECT_EQ(StoreLibrary(library), FileBytes(folder + "Example Library.ltr"));
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(made[i].name.utf8_string());
        EXPECT_EQ(entries[i].name, made[i].name);
        TemplateContent body;
        ASSERT_EQ(LoadTemplateFile(folder + entries[i].name + ".kvr", body),
                  TemplateFileResult::Loaded);
        EXPECT_EQ(body.version, kTemplateVersion);
        EXPECT_TRUE(body.pageSetup == made[i].body->pageSetup);
        EXPECT_TRUE(body.templateText == made[i].body->templateText);
        EXPECT_TRUE(body.interview == made[i].body->interview);
        EXPECT_EQ(Stored(body), FileBytes(folder + entries[i].name + ".kvr"));
        EXPECT_EQ(static_cast<int>(PageSetupView(body.pageSetup).Type()), 3); // a document template
        EXPECT_GE(body.interview.GetCount(), 3); // an interview of several pages
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST(MasterCopyTest, RegisterLibraryNamesTheShippedRegisterWithItsTableAndTemplate)
{
    const wxString folder = kShare + "archives/";
    LibraryTree library;
    wxString error;
    ASSERT_TRUE(ReadLibraryFile(folder + "ARCHIVES.LTR", library, &error)) << error;
    ASSERT_EQ(library.items.size(), 1u);
    EXPECT_EQ(library.items[0].kind, kLibraryRegister);
    EXPECT_EQ(library.items[0].label, master::kShippedRegister);

    TemplateContent body;
    ASSERT_EQ(LoadTemplateFile(folder + master::kShippedRegister + ".kvr", body),
              TemplateFileResult::Loaded);
    EXPECT_EQ(static_cast<int>(PageSetupView(body.pageSetup).Type()), 2);
    const int year = OleDateTime(PageSetupView(body.pageSetup).Period().first).GetYear();
    const std::unique_ptr<TemplateContent> made = master::MakeRegisterTemplate(year);
    EXPECT_TRUE(body.interview == made->interview);
    EXPECT_TRUE(body.templateText == made->templateText);
    EXPECT_EQ(Stored(body), FileBytes(folder + master::kShippedRegister + ".kvr"));

    SqliteDatabase db;
    ASSERT_TRUE(db.Open(folder + "archives.mdb", SqliteDatabase::OpenMode::ReadOnly));
    EXPECT_TRUE(db.TableExists(master::kShippedRegister));
}

TEST(MasterCopyTest, ListsClausesStylesAndFormsReadBackWhole)
{
    RecordingMessageSink messages;
    // Text lists: every list of the snippets folder, entry by entry.
    const TextListFolder lists(kShare + "snippets/");
    std::vector<wxString> expectedNames;
    for (const master::TextList& list : master::MakeTextLists()) {
        expectedNames.push_back(list.name);
        TemplateTree read;
        ASSERT_TRUE(lists.Load(list.name, read)) << list.name;
        EXPECT_EQ(GetEntryTexts(read), list.entries);
        EXPECT_GE(list.entries.size(), 4u);
        TemplateTree again;
        ExpectReadsBackWhole(lists.GetListPath(list.name), again);
    }
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(lists.GetListNames(), expectedNames);

    // The clause library, groups in both languages.
    const wxString data = kShare + "data/";
    TemplateTree clauses;
    ASSERT_TRUE(LoadClauses(data + "clauses.lst", clauses));
    EXPECT_TRUE(clauses == master::MakeClauses());
    EXPECT_GE(clauses.GetCount(), 4);
    for (const auto& group : clauses.parts) {
        EXPECT_FALSE(ParagraphView(group->format).Name().empty());
        ASSERT_GE(group->groups.GetSize(), 1);
        for (const auto& clause : group->groups) {
            EXPECT_GT(ParagraphView(clause->format).Text().length(), 60u)
                << ParagraphView(clause->format).Name();
        }
    }
    TemplateTree clausesAgain;
    ExpectReadsBackWhole(data + "clauses.lst", clausesAgain);

    // The style sets: at least three in each list, each with its values in item 1.
    for (const char* name : {"stylesgallery.dat", "stl.dat"}) {
        StyleSets sets;
        sets.LoadStore(FileDirection::Load, data + name);
        StyleSets made;
        master::FillStyleSets(made);
        for (int t = 0; t < 2; ++t) {
            ASSERT_EQ(sets.lists[t].GetSize(), made.lists[t].GetSize()) << name;
            EXPECT_GE(sets.lists[t].GetSize(), 3);
            for (int n = 0; n < sets.lists[t].GetSize(); ++n) {
                const TemplateGroup& style = *sets.lists[t].GetAt(n);
                EXPECT_TRUE(style == *made.lists[t].GetAt(n));
                ASSERT_EQ(style.GetCount(), 2);
                EXPECT_FALSE(ParagraphView(style.format).Name().empty());
                EXPECT_FALSE(ParagraphView(*style.GetAt(1)).FontFace().empty());
                EXPECT_GT(ParagraphView(*style.GetAt(1)).FontSize(), 7);
            }
        }
        std::string again;
        {
            CArchive ar;
            for (int t = 0; t < 2; ++t) {
                ar.WriteInt32(sets.lists[t].GetSize());
                for (const auto& style : sets.lists[t]) {
                    style->Serialize(ar);
                }
            }
            again = std::string(ar.Bytes());
        }
        EXPECT_EQ(again, FileBytes(data + name)) << name;
    }

    // Form descriptions: one for each user table of the shipped database.
    SqliteDatabase tables;
    ASSERT_TRUE(tables.Open(data + "tables.mdb", SqliteDatabase::OpenMode::ReadOnly));
    for (const master::FormDescription& form : master::MakeFormDescriptions()) {
        EXPECT_TRUE(tables.TableExists(form.table)) << form.table;
        TemplateTree read;
        ExpectReadsBackWhole(data + form.table + ".dsc", read);
        ASSERT_EQ(read.GetCount(), 1);
        EXPECT_EQ(ParagraphView(read.GetAt(0)->format).Width(), form.width);
        EXPECT_EQ(ParagraphView(read.GetAt(0)->format).LeftIndent(), form.labelWidth);
    }
    for (const wxString& table : tables.GetTableNames()) {
        if (!table.StartsWith("MSys")) {
            EXPECT_TRUE(FileExists(data + table + ".dsc")) << table;
        }
    }
    EXPECT_TRUE(FileExists(data + "custom.dic"));
    EXPECT_TRUE(messages.messages.empty());
}

// --- deployment

// Every file of a master folder and where a first start puts it.
std::vector<std::pair<wxString, wxString>> ShippedFiles(const WorkFolders& folders)
{
    const std::pair<const char*, wxString> rows[] = {
        {"data/", folders.databases.defaultFolder},
        {"archives/", folders.registers.defaultFolder},
        {"templates/", folders.templates.defaultFolder},
        {"snippets/", folders.snippets.defaultFolder},
    };
    std::vector<std::pair<wxString, wxString>> files;
    for (const auto& [master, work] : rows) {
        for (const auto& entry : std::filesystem::directory_iterator(ToFsPath(kShare + master))) {
            const wxString name = FromFsPath(entry.path().filename());
            files.emplace_back(kShare + master + name,
                               work + (name == "ARCHIVES.LTR" ? wxString("archives.ltr") : name));
        }
    }
    return files;
}

TEST(MasterCopyDeploymentTest, FirstStartDeploysEveryShippedFileAndRestoreBringsOneBack)
{
    testing::TempHome home;
    RecordingMessageSink messages;
    // The registers folder is filled as the program fills it.
    RegistersFromMasterCopy registersFiller;
    ScopedService<RegistersFolderFiller> installed(&registersFiller);
    WorkFolders::SetProgramFolderOverride(kShare);
    WorkFolders folders;
    folders.Init();
    const auto files = ShippedFiles(folders);
    ASSERT_GE(files.size(), 16u);
    for (const auto& [master, deployed] : files) {
        EXPECT_EQ(FileBytes(deployed), FileBytes(master)) << deployed;
    }
    EXPECT_EQ(folders.currentLibraryName, "Example Library");
    EXPECT_EQ(folders.FindFirstLibraryFile(), folders.registers.current + "archives.ltr");

    const wxString gone[] = {folders.templates.current + "Outgoing Letter.kvr",
                             folders.databases.current + "clauses.lst",
                             folders.registers.current + "Contracts.kvr",
                             folders.snippets.current + "Position.lst"};
    for (const wxString& path : gone) {
        ASSERT_TRUE(std::filesystem::remove(ToFsPath(path))) << path;
    }
    EXPECT_TRUE(folders.RestoreDefaults());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "Data files have been restored.");
    for (const auto& [master, deployed] : files) {
        EXPECT_EQ(FileBytes(deployed), FileBytes(master)) << deployed;
    }
    WorkFolders::SetProgramFolderOverride(wxString());
}

// --- printing

class ExampleTemplatePrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = g_WorkFolders.databases.current;
        g_WorkFolders.databases.current = kShare + "data/";
        // The date pictures as after a new start: another test may have left its own.
        savedPictures = {g_LongDateFormat, g_ShortDateFormat};
        g_LongDateFormat.clear();
        g_ShortDateFormat.clear();
    }
    void TearDown() override
    {
        g_WorkFolders.databases.current = saved;
        std::tie(g_LongDateFormat, g_ShortDateFormat) = savedPictures;
        SetUserLocale(DateLocale::English);
    }

    // The shipped template `name`, answered with its own answers but for `answers`, as its
    // finished document prints it (tags removed), dated 5 March 2013 with the number 17.
    wxString Print(const wxString& name, const std::map<wxString, wxString>& answers)
    {
        TemplateDocument doc;
        EXPECT_EQ(LoadTemplateFile(kShare + "templates/" + name + ".kvr", doc.body),
                  TemplateFileResult::Loaded);
        doc.templateType = PageSetupView(doc.body.pageSetup).Type();
        doc.documentDate = OleDateTime(2013, 3, 5);
        doc.nextNumber = 17;
        doc.nextNumberText = "17";
        for (const auto& [variable, value] : answers) {
            bool found = false;
            for (const auto& page : doc.body.interview.parts) {
                for (const auto& v : page->groups) {
                    if (VariableView(*v).Name() == variable) {
                        VariableEdit(*v).SetValue(value);
                        found = true;
                    }
                }
            }
            EXPECT_TRUE(found) << variable;
        }
        html = DocumentRenderer(doc).RenderDocumentHtml();
        wxString text;
        bool inTag = false;
        for (wxUniChar c : html) {
            if (c == '<') {
                inTag = true;
            } else if (c == '>') {
                inTag = false;
                text += ' ';
            } else if (!inTag) {
                text += c;
            }
        }
        text.Replace("&nbsp;", " ");
        text.Replace("&#160;", " ");
        wxString squeezed;
        for (wxUniChar c : text) {
            if (!(c == ' ' || c == '\r' || c == '\n') ||
                (!squeezed.empty() && squeezed.Last() != ' ')) {
                squeezed += (c == '\r' || c == '\n') ? wxUniChar(' ') : c;
            }
        }
        return squeezed;
    }

    wxString html;
    wxString saved;
    std::pair<wxString, wxString> savedPictures;
};

TEST_F(ExampleTemplatePrintTest, EachTemplatePrintsItsAnswersInCasesWordsAndTables)
{
    struct Case {
        const char* name;
        DateLocale locale;
        std::map<wxString, wxString> answers;
        std::vector<const char*> prints;
        std::vector<const char*> omits;
    };
    const auto U = [](const char* s) { return wxString::FromUTF8(s); };
    const Case cases[] = {
        {"Договор купли-продажи",
         DateLocale::Russian,
         {{U("ДатаПоставки"), "20.03.2013"}},
         {"ДОГОВОР КУПЛИ-ПРОДАЖИ № 17", "г. Москва", "5 марта 2013 г.",
          "в лице генерального директора Иванова Ивана Ивановича",
          "в лице директора Петровой Анны Сергеевны", "в количестве 10 (десять) шт.",
          "составляет 450000 (четыреста пятьдесят тысяч) руб.",
          "полную стоимость Товара в течение пяти банковских дней", "не позднее 20 марта 2013 г.",
          "Иванов И. И.", "Петрова А. С."},
         {"десяти банковских дней"}},
        {"Договор купли-продажи",
         DateLocale::Russian,
         {{U("Оплата"), U("после поставки")}, {U("Количество"), "3"}},
         {"в количестве 3 (три) шт.", "составляет 135000 (сто тридцать пять тысяч) руб.",
          "в течение десяти банковских дней с даты его получения",
          "в течение десяти дней с даты оплаты"},
         {"полную стоимость"}},
        {"Доверенность",
         DateLocale::Russian,
         {},
         {"ДОВЕРЕННОСТЬ", "Я, Смирнов Алексей Викторович, паспорт 45 12 345678",
          "уполномочиваю Кузнецову Марию Павловну", "предоставляю Кузнецовой Марии Павловне",
          "сроком до 31 декабря 2027 г. без права передоверия", "Смирнов А. В."},
         {}},
        {"Доверенность",
         DateLocale::Russian,
         {{U("Передоверие"), U("да")}},
         {"с правом передоверия"},
         {"без права"}},
        // The Russian examples print Russian dates under English settings too, a dotted date
        // read day first.
        {"Договор купли-продажи",
         DateLocale::English,
         {{U("ДатаПоставки"), "01.03.2027"}},
         {"5 марта 2013 г.", "не позднее 1 марта 2027 г.", "вступает в силу с 5 марта 2013 г."},
         {"March", "January", "2002"}},
        {"Договор купли-продажи",
         DateLocale::English,
         {{U("ДатаПоставки"), ""}},
         {"в течение десяти дней с даты оплаты"},
         {"2002", "не позднее"}},
        {"Доверенность",
         DateLocale::English,
         {},
         {"5 марта 2013 г.", "сроком до 31 декабря 2027 г. без права передоверия"},
         {"December", "March"}},
        {"Outgoing Letter",
         DateLocale::English,
         {},
         {"BIRCHWOOD TRADING LTD", "Our ref. BT/117", "5th March 2013", "Dear Grace Miller,",
          "for $1,250.50 (one thousand two hundred fifty dollars and fifty cents)",
          "Please arrange payment within fourteen days", "Amount due $1,250.50",
          "Oliver Grant Finance Director"},
         {"final reminder"}},
        // Unanswered, the amount and the invoice date print nothing, as any unanswered value.
        {"Outgoing Letter",
         DateLocale::English,
         {{"Amount", ""}, {"InvoiceDate", ""}},
         {"has not yet been paid"},
         {"$0.00", "dollars", "2002"}},
        {"Outgoing Letter",
         DateLocale::English,
         {{"Reminder", "final"}},
         {"This is our final reminder."},
         {"Please arrange payment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUserLocale(c.locale);
        const wxString text = Print(U(c.name), c.answers);
        for (const char* expected : c.prints) {
            EXPECT_TRUE(text.Contains(U(expected))) << expected << "\n" << text.utf8_string();
        }
        for (const char* absent : c.omits) {
            EXPECT_FALSE(text.Contains(U(absent))) << absent;
        }
        EXPECT_FALSE(html.Lower().Contains("color=red")) << html.utf8_string();
        EXPECT_TRUE(html.Contains("<TABLE")) << "every example shows a table";
    }
}

TEST_F(ExampleTemplatePrintTest, TheLetterKeepsItsDateUnderEveryShortDateFormat)
{
    SetUserLocale(DateLocale::English);
    const wxString saved = g_ShortDateFormat;
    // The long picture is cached for the locale of the first date printed: it goes too.
    const wxString savedLong = g_LongDateFormat;
    // Day first with slashes, no year at all, month first with points.
    for (const char* picture : {"dd/MM/yyyy", "d MMM", "MM.dd.yyyy", "M/d/yyyy"}) {
        SCOPED_TRACE(picture);
        g_ShortDateFormat = picture;
        const wxString text = Print("Outgoing Letter", {});
        EXPECT_TRUE(text.Contains("5th March 2013")) << text.utf8_string();
        EXPECT_FALSE(text.Contains("2002")) << text.utf8_string();
    }
    g_ShortDateFormat = saved;
    g_LongDateFormat = savedLong;
}

} // namespace
} // namespace varek

// Each shipped example, answered with a woman's and with a man's name for each person it names:
// the fixed words that refer to the person agree with them, and so do the declined names.
TEST_F(ExampleTemplatePrintTest, EveryExampleAgreesWithAWomanAndWithAMan)
{
    struct Case {
        const char* name;
        std::map<wxString, wxString> answers;
        std::vector<const char*> prints;
        std::vector<const char*> omits;
    };
    const auto U = [](const char* s) { return wxString::FromUTF8(s); };
    const Case cases[] = {
        {"Договор купли-продажи",
         {{U("ФИО1"), U("Иванова Анна Петровна")}, {U("ФИО2"), U("Сидоров Олег Николаевич")}},
         {"в лице генерального директора Ивановой Анны Петровны, действующей на основании",
          "в лице директора Сидорова Олега Николаевича, действующего на основании", "Иванова А. П.",
          "Сидоров О. Н."},
         {"Петровны, действующего", "Николаевича, действующей"}},
        {"Договор купли-продажи",
         {{U("ФИО1"), U("Иванов Иван Иванович")}, {U("ФИО2"), U("Сидорова Ольга Николаевна")}},
         {"в лице генерального директора Иванова Ивана Ивановича, действующего на основании",
          "в лице директора Сидоровой Ольги Николаевны, действующей на основании"},
         {"Ивановича, действующей", "Николаевны, действующего"}},
        // A name the program knows no patronymic of: the first name tells.
        {"Договор купли-продажи",
         {{U("ФИО1"), U("Гаспарян Анна")}, {U("ФИО2"), U("Гаспарян Армен")}},
         {"Гаспарян Анны, действующей", "Гаспаряна Армена, действующего"},
         {}},
        {"Доверенность",
         {{U("ДоверительФИО"), U("Смирнова Елена Викторовна")},
          {U("ПредставительФИО"), U("Кузнецов Павел Игоревич")}},
         {"Я, Смирнова Елена Викторовна,", "уполномочиваю Кузнецова Павла Игоревича",
          "предоставляю Кузнецову Павлу Игоревичу", "Смирнова Е. В."},
         {}},
        {"Доверенность",
         {{U("ДоверительФИО"), U("Смирнов Алексей Викторович")},
          {U("ПредставительФИО"), U("Кузнецова Мария Павловна")}},
         {"Я, Смирнов Алексей Викторович,", "уполномочиваю Кузнецову Марию Павловну",
          "предоставляю Кузнецовой Марии Павловне", "Смирнов А. В."},
         {}},
        {"Outgoing Letter",
         {{"Addressee", "Grace Miller"}, {"Sender", "Oliver Grant"}},
         {"Dear Grace Miller,", "Yours sincerely, Oliver Grant"},
         {}},
        {"Outgoing Letter",
         {{"Addressee", "Peter Hall"}, {"Sender", "Emma Stone"}},
         {"Dear Peter Hall,", "Yours sincerely, Emma Stone"},
         {}},
    };
    // Every shipped example is tried with a woman and with a man.
    std::map<wxString, int> tried;
    for (const Case& c : cases) {
        ++tried[U(c.name)];
    }
    for (const master::ExampleTemplate& t : master::MakeExampleTemplates()) {
        EXPECT_GE(tried[t.name], 2) << t.name.utf8_string() << " is not tried with both genders";
    }
    SetUserLocale(DateLocale::Russian);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString text = Print(U(c.name), c.answers);
        for (const char* expected : c.prints) {
            EXPECT_TRUE(text.Contains(U(expected))) << expected << "\n" << text.utf8_string();
        }
        for (const char* absent : c.omits) {
            EXPECT_FALSE(text.Contains(U(absent))) << absent;
        }
        EXPECT_FALSE(html.Lower().Contains("color=red")) << html.utf8_string();
    }
}

// The templates of "Example Library": a contract of sale and a power of attorney in Russian and
// an outgoing letter in English. Between them they show an interview of several pages, list,
// number, date and radio-button questions, names declined into cases, sums and dates in words,
// conditions and tables.

#include <initializer_list>

#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "resources/master/master_copy.h"

#include "interview/dialog_plan.h"

namespace varek::master {

namespace {

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// An empty document template whose parts keep the look of a new template.
std::unique_ptr<TemplateContent> NewDocumentTemplate()
{
    auto body = std::make_unique<TemplateContent>();
    body->SetDefaults(3, 2026);
    body->interview.parts.RemoveAll();
    body->templateText.GetAt(1)->groups.RemoveAll();
    return body;
}

TemplatePart* AddPage(TemplateContent& body, const char* caption)
{
    TemplatePart* page = body.interview.parts.AddNew();
    InterviewPageEdit(*page).SetName(U(caption));
    InterviewPageEdit(*page).SetFontFace("Tahoma");
    InterviewPageEdit(*page).SetFontSize(8);
    InterviewPageEdit(*page).SetWidth(500);
    InterviewPageEdit(*page).SetLabelWidth(170);
    return page;
}

TemplateGroup* AddQuestion(TemplatePart* page, VariableKind kind, const char* name,
                           const char* prompt, const char* answer = "")
{
    TemplateGroup* v = page->groups.AddNew();
    VariableEdit(*v).SetKindValue(static_cast<std::int16_t>(kind));
    VariableEdit(*v).SetName(U(name));
    VariableEdit(*v).SetPrompt(U(prompt));
    VariableEdit(*v).SetValue(U(answer));
    VariableEdit(*v).SetHeight(14);
    return v;
}

// A radio-button question; the answer is the text of the option chosen.
TemplateGroup* AddChoice(TemplatePart* page, const char* name, const char* prompt,
                         std::initializer_list<const char*> options, const char* answer)
{
    TemplateGroup* v = AddQuestion(page, VariableKind::RadioButtons, name, prompt, answer);
    for (const char* text : options) {
        TemplateItem* option = v->items.AddNew();
        OptionEdit(*option).SetText(U(text));
        OptionEdit(*option).SetCheckedFlag(
            OptionView(*option).Text() == VariableView(*v).Value() ? 1 : 0);
        OptionEdit(*option).SetRowHeight(16);
    }
    return v;
}

void SetPartText(TemplateContent& body, int part, const char* text)
{
    ParagraphEdit(body.templateText.GetAt(part)->format).SetText(U(text));
}

// A heading of the main part and its paragraphs.
TemplateGroup* AddSection(TemplateContent& body, const char* heading, const char* fontFace)
{
    TemplatePart* main = body.templateText.GetAt(body.GetMainSectionIndex());
    TemplateGroup* group = main->groups.AddNew();
    TemplateItem& f = group->format;
    ParagraphEdit(f).SetName(heading[0] != '\0' ? U(heading) : wxString("[part]"));
    ParagraphEdit(f).SetText(U(heading));
    ParagraphEdit(f).SetIncludedValue(1);
    ParagraphEdit(f).SetFontFace(U(fontFace));
    ParagraphEdit(f).SetFontSize(11);
    ParagraphEdit(f).SetBold(1);
    ParagraphEdit(f).SetAlignmentValue(1);
    ParagraphEdit(f).SetSpaceBefore(heading[0] != '\0' ? 4 : 0);
    ParagraphEdit(f).SetWidth(640);
    return group;
}

TemplateItem* AddParagraph(TemplateGroup* section, const char* caption, const char* text,
                           const char* fontFace, int alignment = 3, double indent = 10)
{
    TemplateItem* item = section->items.AddNew();
    ParagraphEdit(*item).SetName(U(caption));
    ParagraphEdit(*item).SetText(U(text));
    ParagraphEdit(*item).SetIncludedValue(1);
    ParagraphEdit(*item).SetFontFace(U(fontFace));
    ParagraphEdit(*item).SetFontSize(11);
    ParagraphEdit(*item).SetAlignmentValue(static_cast<std::int16_t>(alignment));
    ParagraphEdit(*item).SetSpaceBefore(1);
    ParagraphEdit(*item).SetFirstLineIndent(indent);
    ParagraphEdit(*item).SetWidth(640);
    return item;
}

constexpr const char* kSerif = "Times New Roman";
constexpr const char* kSans = "Arial";

ExampleTemplate ContractOfSale()
{
    std::unique_ptr<TemplateContent> made = NewDocumentTemplate();
    TemplateContent& body = *made;
    PageSetupEdit(body.pageSetup).SetRegisterName(kShippedRegister);

    TemplatePart* parties = AddPage(body, "Продавец");
    AddQuestion(parties, VariableKind::List, "Город", "Город", "Москва");
    AddQuestion(parties, VariableKind::Text, "Продавец", "Продавец", "ООО «Ромашка»");
    AddQuestion(parties, VariableKind::List, "Должность1", "Должность", "генеральный директор");
    AddQuestion(parties, VariableKind::Text, "ФИО1", "Подписант", "Иванов Иван Иванович");
    TemplatePart* buyer = AddPage(body, "Покупатель");
    AddQuestion(buyer, VariableKind::Text, "Покупатель", "Покупатель", "АО «Вектор»");
    AddQuestion(buyer, VariableKind::List, "Должность2", "Должность", "директор");
    AddQuestion(buyer, VariableKind::Text, "ФИО2", "Подписант", "Петрова Анна Сергеевна");
    TemplatePart* goods = AddPage(body, "Товар и оплата");
    AddQuestion(goods, VariableKind::Text, "Товар", "Товар", "ноутбук");
    AddQuestion(goods, VariableKind::Number, "Количество", "Количество", "10");
    AddQuestion(goods, VariableKind::Number, "Цена", "Цена, руб.", "45000");
    AddChoice(goods, "Оплата", "Порядок оплаты", {"предоплата", "после поставки"}, "предоплата");
    AddQuestion(goods, VariableKind::Date, "ДатаПоставки", "Срок поставки", "");

    SetPartText(body, 0, "ДОГОВОР КУПЛИ-ПРОДАЖИ № {НОМЕРДОКУМЕНТА}");
    TemplateGroup* head = AddSection(body, "", kSerif);
    AddParagraph(head, "Место и дата",
                 "{ТАБЛИЦА:100%,0}{СТРОКА:}{ЯЧЕЙКА:0,0,0,0,50%}г. {город}"
                 "{ПРАВ ЯЧЕЙКА:0,0,0,0,50%}{NOM:LONG:датадокумента}{:ТАБЛИЦА}",
                 kSerif, 0, 0);
    AddParagraph(head, "Стороны",
                 "{продавец}, именуемое в дальнейшем «Продавец», в лице {GENITIVE:должность1} "
                 "{GENITIVE:фио1}, {IF HE:фио1 = \"she\" THEN \"действующей\" ELSE "
                 "\"действующего\"} на основании Устава, с одной стороны, и {покупатель}, "
                 "именуемое в дальнейшем «Покупатель», в лице {GENITIVE:должность2} "
                 "{GENITIVE:фио2}, {IF HE:фио2 = \"she\" THEN \"действующей\" ELSE "
                 "\"действующего\"} на основании Устава, с другой стороны, заключили "
                 "настоящий договор о нижеследующем.",
                 kSerif);
    TemplateGroup* subject = AddSection(body, "1. ПРЕДМЕТ ДОГОВОРА", kSerif);
    AddParagraph(subject, "Предмет",
                 "1.1. Продавец обязуется передать в собственность Покупателя {товар} (далее — "
                 "Товар) в количестве {количество} ({NOM:количество}) шт., а Покупатель "
                 "обязуется принять Товар и оплатить его на условиях настоящего договора.",
                 kSerif);
    AddParagraph(subject, "Спецификация",
                 "{Итого=Цена*Количество}{ТАБЛИЦА:100%,4}{СТРОКА:}"
                 "{ЖИР ЦЕНТР ЯЧЕЙКА:1,1,1,1,40%}Наименование"
                 "{ЖИР ЦЕНТР ЯЧЕЙКА:1,0,1,1,15%}Количество, шт."
                 "{ЖИР ЦЕНТР ЯЧЕЙКА:1,0,1,1,20%}Цена, руб."
                 "{ЖИР ЦЕНТР ЯЧЕЙКА:1,0,1,1,25%}Сумма, руб."
                 "{СТРОКА:}{ЯЧЕЙКА:0,1,1,1}{товар}{ЦЕНТР ЯЧЕЙКА:0,0,1,1}{количество}"
                 "{ПРАВ ЯЧЕЙКА:0,0,1,1}{цена}{ПРАВ ЯЧЕЙКА:0,0,1,1}{итого}{:ТАБЛИЦА}",
                 kSerif, 0, 0);
    TemplateGroup* price = AddSection(body, "2. ЦЕНА И ПОРЯДОК ОПЛАТЫ", kSerif);
    AddParagraph(price, "Цена", "2.1. Общая стоимость Товара составляет {итого} ({NOM:итого}) руб.",
                 kSerif);
    AddParagraph(price, "Оплата",
                 "2.2. {IF Оплата = \"предоплата\" THEN \"Покупатель перечисляет Продавцу полную "
                 "стоимость Товара в течение пяти банковских дней с даты подписания настоящего "
                 "договора.\" ELSE \"Покупатель оплачивает Товар в течение десяти банковских "
                 "дней с даты его получения.\"}",
                 kSerif);
    TemplateGroup* delivery = AddSection(body, "3. ПЕРЕДАЧА ТОВАРА", kSerif);
    AddParagraph(delivery, "Срок",
                 "3.1. Продавец передаёт Товар Покупателю {IF ДатаПоставки THEN \"не позднее\", "
                 "GEN:LONG:датапоставки ELSE \"в течение десяти дней с даты оплаты\"} по адресу "
                 "Покупателя в г. {город}.",
                 kSerif);
    AddParagraph(delivery, "Приёмка",
                 "3.2. Право собственности на Товар переходит к Покупателю с момента подписания "
                 "сторонами товарной накладной.",
                 kSerif);
    TemplateGroup* final = AddSection(body, "4. ЗАКЛЮЧИТЕЛЬНЫЕ ПОЛОЖЕНИЯ", kSerif);
    AddParagraph(final, "Экземпляры",
                 "4.1. Договор составлен в двух экземплярах, имеющих равную юридическую силу, по "
                 "одному для каждой из сторон.",
                 kSerif);
    AddParagraph(final, "Срок действия",
                 "4.2. Договор вступает в силу с {GEN:LONG:датадокумента} и действует до полного "
                 "исполнения сторонами своих обязательств.",
                 kSerif);
    SetPartText(body, 2,
                "{ТАБЛИЦА:100%,4}{СТРОКА:}{ЯЧЕЙКА:0,0,0,0,50%}{B:}Продавец{:B}{\\}{продавец}"
                "{\\}{Должность1}{\\}{\\}_______________ {INITIALS:фио1}"
                "{ЯЧЕЙКА:0,0,0,0,50%}{B:}Покупатель{:B}{\\}{покупатель}{\\}{Должность2}{\\}{\\}"
                "_______________ {INITIALS:фио2}{:ТАБЛИЦА}");
    ParagraphEdit(body.templateText.GetAt(2)->format).SetItalic(0);
    return {U("Договор купли-продажи"), "Contracts", std::move(made)};
}

ExampleTemplate PowerOfAttorney()
{
    std::unique_ptr<TemplateContent> made = NewDocumentTemplate();
    TemplateContent& body = *made;

    TemplatePart* principal = AddPage(body, "Доверитель");
    AddQuestion(principal, VariableKind::List, "Город", "Город", "Москва");
    AddQuestion(principal, VariableKind::Text, "ДоверительФИО", "ФИО",
                "Смирнов Алексей Викторович");
    AddQuestion(principal, VariableKind::Text, "Паспорт1", "Паспорт",
                "45 12 345678, выдан ОВД района Хамовники г. Москвы 15.04.2012");
    AddQuestion(principal, VariableKind::Text, "Адрес1", "Адрес",
                "г. Москва, ул. Садовая, д. 10, кв. 4");
    TemplatePart* agent = AddPage(body, "Представитель");
    AddQuestion(agent, VariableKind::Text, "ПредставительФИО", "ФИО", "Кузнецова Мария Павловна");
    AddQuestion(agent, VariableKind::Text, "Паспорт2", "Паспорт",
                "46 08 765432, выдан ТП УФМС России по г. Химки 02.09.2018");
    TemplatePart* powers = AddPage(body, "Полномочия");
    AddQuestion(powers, VariableKind::List, "Полномочия", "Полномочия",
                "представлять мои интересы во всех учреждениях и организациях");
    AddQuestion(powers, VariableKind::Date, "ДатаОкончания", "Действует до", "31.12.2027");
    AddChoice(powers, "Передоверие", "Передоверие", {"да", "нет"}, "нет");

    SetPartText(body, 0, "ДОВЕРЕННОСТЬ");
    TemplateGroup* text = AddSection(body, "", kSerif);
    AddParagraph(text, "Место и дата",
                 "{ТАБЛИЦА:100%,0}{СТРОКА:}{ЯЧЕЙКА:0,0,0,0,50%}г. {город}"
                 "{ПРАВ ЯЧЕЙКА:0,0,0,0,50%}{NOM:LONG:датадокумента}{:ТАБЛИЦА}",
                 kSerif, 0, 0);
    AddParagraph(text, "Доверитель и представитель",
                 "Я, {доверительфио}, паспорт {паспорт1}, адрес регистрации: {адрес1}, "
                 "настоящей доверенностью уполномочиваю {ACCUSATIVE:представительфио}, паспорт "
                 "{паспорт2}, {полномочия}.",
                 kSerif);
    AddParagraph(text, "Права представителя",
                 "Для этого предоставляю {DATIVE:представительфио} право подписывать и подавать "
                 "заявления, получать необходимые справки и документы, оплачивать сборы и "
                 "совершать иные действия, связанные с выполнением этого поручения.",
                 kSerif);
    AddParagraph(text, "Срок",
                 "Доверенность выдана сроком до {GEN:LONG:датаокончания} {IF Передоверие = \"да\" "
                 "THEN "
                 "\"с правом\" ELSE \"без права\"} передоверия.",
                 kSerif);
    SetPartText(body, 2, "Подпись доверителя _______________ {INITIALS:доверительфио}");
    ParagraphEdit(body.templateText.GetAt(2)->format).SetItalic(0);
    ParagraphEdit(body.templateText.GetAt(2)->format).SetSpaceBefore(8);
    return {U("Доверенность"), "Powers of Attorney", std::move(made)};
}

ExampleTemplate OutgoingLetter()
{
    std::unique_ptr<TemplateContent> made = NewDocumentTemplate();
    TemplateContent& body = *made;

    TemplatePart* addressee = AddPage(body, "Addressee");
    AddQuestion(addressee, VariableKind::Text, "Company", "Company", "Harbour Supplies LLC");
    AddQuestion(addressee, VariableKind::Text, "Address", "Address",
                "12 Harbour Street, Portland, ME 04101");
    AddQuestion(addressee, VariableKind::Text, "Addressee", "Addressee", "Grace Miller");
    AddQuestion(addressee, VariableKind::List, "Position1", "Position", "Purchasing Manager");
    TemplatePart* letter = AddPage(body, "Letter");
    AddQuestion(letter, VariableKind::Text, "Reference", "Our reference", "BT/117");
    AddQuestion(letter, VariableKind::List, "Subject", "Subject", "Overdue invoice");
    AddQuestion(letter, VariableKind::Text, "InvoiceNumber", "Invoice No.", "2024-117");
    AddQuestion(letter, VariableKind::Date, "InvoiceDate", "Invoice date", "14.10.2026");
    AddQuestion(letter, VariableKind::Number, "Amount", "Amount due", "1250.50");
    AddChoice(letter, "Reminder", "Reminder", {"first", "final"}, "first");
    TemplatePart* sender = AddPage(body, "Sender");
    AddQuestion(sender, VariableKind::Text, "Sender", "Signed by", "Oliver Grant");
    AddQuestion(sender, VariableKind::List, "Position2", "Position", "Finance Director");

    SetPartText(body, 0, "BIRCHWOOD TRADING LTD");
    TemplateGroup* head = AddSection(body, "", kSans);
    AddParagraph(head, "Reference and date",
                 "{TABLE:100%,0}{ROW:}{CELL:0,0,0,0,50%}Our ref. {reference}"
                 "{RIGHT CELL:0,0,0,0,50%}{DAYTH:dateofdocument} {MONTHINWORDS:dateofdocument} "
                 "{YEAR:dateofdocument}{:TABLE}",
                 kSans, 0, 0);
    AddParagraph(head, "Addressee", "{addressee}{\\}{position1}{\\}{company}{\\}{address}", kSans,
                 0, 0);
    AddParagraph(head, "Subject", "{B:}Subject: {subject}{:B}", kSans, 0, 0);
    TemplateGroup* text = AddSection(body, "", kSans);
    AddParagraph(text, "Salutation", "Dear {addressee},", kSans, 0, 0);
    AddParagraph(text, "Reminder",
                 "We would like to remind you that our invoice No. {invoicenumber} of "
                 "{FORMAT:invoicedate} for {CURRENCY:amount} ({CURRENCYINWORDS:amount}) has not "
                 "yet been paid.",
                 kSans, 3, 0);
    AddParagraph(text, "Invoice",
                 "{TABLE:60%,4}{ROW:}{BOLD CELL:1,1,1,1,50%}Invoice{CELL:1,0,1,1,50%}"
                 "{invoicenumber}{ROW:}{BOLD CELL:0,1,1,1}Date{CELL:0,0,1,1}{FORMAT:invoicedate}"
                 "{ROW:}{BOLD CELL:0,1,1,1}Amount due{RIGHT CELL:0,0,1,1}{CURRENCY:amount}"
                 "{:TABLE}",
                 kSans, 0, 0);
    AddParagraph(text, "Request",
                 "{IF Reminder = \"final\" THEN \"This is our final reminder. Unless the amount "
                 "reaches us within seven days we shall pass the matter to our solicitors.\" ELSE "
                 "\"Please arrange payment within fourteen days of the date of this letter.\"} If "
                 "payment has already been made please disregard this letter.",
                 kSans, 3, 0);
    SetPartText(body, 2, "Yours sincerely,{\\}{\\}{\\}{sender}{\\}{position2}");
    ParagraphEdit(body.templateText.GetAt(2)->format).SetItalic(0);
    ParagraphEdit(body.templateText.GetAt(2)->format).SetSpaceBefore(4);
    ParagraphEdit(body.templateText.GetAt(2)->format).SetFontFace(kSans);
    ParagraphEdit(body.templateText.GetAt(0)->format).SetFontFace(kSans);
    return {"Outgoing Letter", "Letters", std::move(made)};
}

} // namespace

std::vector<ExampleTemplate> MakeExampleTemplates()
{
    std::vector<ExampleTemplate> list;
    list.push_back(ContractOfSale());
    list.push_back(PowerOfAttorney());
    list.push_back(OutgoingLetter());
    return list;
}

LibraryTree MakeExampleLibrary(const std::vector<ExampleTemplate>& templates)
{
    LibraryTree tree;
    for (const ExampleTemplate& t : templates) {
        LibraryItem* folder = nullptr;
        for (LibraryItem& item : tree.items) {
            if (item.label == t.libraryFolder) {
                folder = &item;
            }
        }
        if (folder == nullptr) {
            tree.items.push_back({t.libraryFolder, kLibraryOpenFolder, {}, {}, {}});
            folder = &tree.items.back();
        }
        folder->children.push_back({t.name, kLibraryTemplate, {}, {}, {}});
    }
    return tree;
}

std::unique_ptr<TemplateContent> MakeRegisterTemplate(int year)
{
    auto made = std::make_unique<TemplateContent>();
    TemplateContent& body = *made;
    body.SetDefaults(2, year);
    PageSetupEdit(body.pageSetup).SetRegisterName(kShippedRegister);
    ParagraphEdit(body.templateText.GetAt(0)->format).SetText("REGISTER OF CONTRACTS");
    // The card: number and date, then what the contracts of the library tell about themselves.
    struct Field {
        const char* caption;
        const char* text;
        VariableKind kind;
    };
    static const Field kCard[] = {
        {"No.", "{document number}", VariableKind::Number},
        {"Date", "{today}", VariableKind::Date},
        {"Counterparty", "{покупатель}", VariableKind::Text},
        {"Subject", "{товар}", VariableKind::Text},
        {"Amount", "{цена*количество}", VariableKind::Text},
        {"Notes", "", VariableKind::Text},
    };
    TemplatePart* card = body.interview.GetAt(0);
    for (int i = 0; i < card->groups.GetSize(); ++i) {
        card->GetAt(i)->format.Clear();
    }
    int i = 0;
    for (const Field& f : kCard) {
        VariableEdit v(*card->GetAt(i++));
        v.SetName(f.caption);
        v.SetPrompt(f.caption);
        v.SetValue(wxString::FromUTF8(f.text));
        v.SetKindValue(static_cast<std::int16_t>(f.kind));
        v.SetOnCardFlag(1);
    }
    return made;
}

LibraryTree MakeRegisterLibrary()
{
    LibraryTree tree;
    tree.items.push_back({kShippedRegister, kLibraryRegister, {}, {}, {}});
    return tree;
}

} // namespace varek::master

// The interview's answers indexed by name, checked against the interview and read as their
// fields ask.
#include "language/interview_values.h"

#include "core/interview_view.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "language/template_date.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

const wchar_t kPilcrow = 0x00B6;

// A caption as names are compared with it: without its blanks, in capitals.
std::wstring NameKey(const wxString& caption)
{
    std::wstring key;
    key.reserve(caption.length());
    const wchar_t* const p = caption.wc_str();
    for (size_t i = 0, n = caption.length(); i < n; ++i) {
        if (p[i] != L' ') {
            key += UpperLetter(p[i]);
        }
    }
    return key;
}

} // namespace

bool IsNumberValue(const wxString& value)
{
    const int end = FindNumberEnd(value, 0);
    if (end < 0) {
        return false;
    }
    // The token's end counts in the text without its double quotes.
    int at = 0;
    for (const wxUniChar c : value) {
        if (c == '"') {
            continue;
        }
        if (at++ > end) {
            break;
        }
        if (c >= '0' && c <= '9') {
            return true;
        }
    }
    return false;
}

bool InterviewValues::SameVariables(const TemplateTree* treeIn) const
{
    if (!built || treeIn != tree) {
        return false;
    }
    if (treeIn == nullptr) {
        return true;
    }
    size_t i = 0;
    for (const auto& page : treeIn->parts) {
        for (const auto& variable : page->groups) {
            if (i == slots.size() || slots[i].variable != variable.get() ||
                !SameText(slots[i].caption, VariableView(*variable).Name())) {
                return false;
            }
            ++i;
        }
    }
    return i == slots.size();
}

void InterviewValues::Rebuild(const TemplateTree* treeIn)
{
    tree = treeIn;
    built = true;
    reading = ++readings;
    slots.clear();
    byName.clear();
    for (Recent& r : recent) {
        r.used = false;
    }
    if (treeIn == nullptr) {
        return;
    }
    for (const auto& page : treeIn->parts) {
        for (const auto& variable : page->groups) {
            const wxString& caption = VariableView(*variable).Name();
            slots.push_back(Slot{variable.get(), caption, {}, false});
            // The first variable of a caption is the one a name finds.
            byName.emplace(NameKey(caption), slots.size() - 1);
        }
    }
}

void InterviewValues::Check(const TemplateTree* treeIn, const UserFormats& userFormats)
{
    const unsigned long version = userFormats.GetFormatsVersion();
    const DateLocale userLocale = GetUserLocale();
    if (built && version != 0 && version == formats.version && userLocale == formats.userLocale) {
        if (!SameVariables(treeIn)) {
            Rebuild(treeIn);
        }
        return;
    }
    // Compared where they come back from the host: a copy of the formats is made only when
    // they changed.
    const DateLocale hostLocale = userFormats.GetUserDateLocale();
    const NumberFormat number = userFormats.GetNumberFormat();
    CurrencyFormat currency = userFormats.GetCurrencyFormat();
    wxString shortPicture = userFormats.GetDatePicture(DatePictureForm::Short);
    wxString longPicture = userFormats.GetDatePicture(DatePictureForm::Long);
    const DatePictureForm chosenForm = userFormats.GetChosenDateForm();
    bool sameFormats =
        built && hostLocale == formats.date.locale && userLocale == formats.userLocale &&
        number.thousandSeparator == formats.number.thousandSeparator &&
        number.decimalSeparator == formats.number.decimalSeparator &&
        SameText(currency.symbol, formats.currency.symbol) &&
        currency.symbolPlacement == formats.currency.symbolPlacement &&
        currency.unitGender == formats.currency.unitGender &&
        currency.fractionGender == formats.currency.fractionGender &&
        SameText(shortPicture, formats.date.shortPicture) &&
        SameText(longPicture, formats.date.longPicture) && chosenForm == formats.date.chosenForm;
    for (int i = 0; i < 3 && sameFormats; ++i) {
        sameFormats = SameText(currency.unitWords[i], formats.currency.unitWords[i]) &&
                      SameText(currency.fractionWords[i], formats.currency.fractionWords[i]);
    }
    if (!sameFormats) {
        formats.date.locale = hostLocale;
        formats.userLocale = userLocale;
        formats.number = number;
        formats.currency = std::move(currency);
        formats.date.shortPicture = std::move(shortPicture);
        formats.date.longPicture = std::move(longPicture);
        formats.date.chosenForm = chosenForm;
    }
    formats.version = version;
    if (!SameVariables(treeIn)) {
        Rebuild(treeIn);
    } else if (!sameFormats) {
        for (Slot& slot : slots) {
            slot.read = false;
        }
    }
}

const TemplateGroup* InterviewValues::Find(std::wstring_view name, size_t& slot)
{
    const size_t n = name.size();
    Recent& r = recent[n == 0 ? 0 : (n * 7 + name[0] * 3 + name[n - 1]) % recent.size()];
    if (!r.used || r.name != name) {
        key.clear();
        for (const wchar_t c : name) {
            key += UpperLetter(c);
        }
        const auto it = byName.find(std::wstring_view(key));
        r.name.assign(name);
        r.found = it != byName.end();
        r.slot = r.found ? it->second : 0;
        r.used = true;
    }
    if (!r.found) {
        return nullptr;
    }
    slot = r.slot;
    return slots[slot].variable;
}

InterviewAnswer& InterviewValues::Answer(size_t index)
{
    Slot& slot = slots[index];
    if (!slot.read || !SameText(slot.answer.stored, VariableView(*slot.variable).Value())) {
        Read(slot);
        slot.read = true;
    }
    return slot.answer;
}

void InterviewValues::Read(Slot& slot) const
{
    InterviewAnswer& a = slot.answer;
    const unsigned long version = a.version + 1;
    a = InterviewAnswer{};
    a.version = version;
    a.stored = VariableView(*slot.variable).Value();
    a.value = a.stored;
    if (a.value.find(L'"') != wxString::npos) {
        ReplaceInPlace(a.value, L"\"", L"\u2021"); // the double dagger
    }
    a.hasCommands = ContainsEither(a.value, L'{', L'}');
    if (a.hasCommands) {
        return;
    }
    const DateReading reading = formats.date.Reading();
    a.isDate = IsDateText(a.value, reading);
    if (a.isDate) {
        a.dateText = RemoveChar(RemoveChar(a.value, kPilcrow), '"');
        a.date = TemplateDate(a.dateText, reading).dateTime;
    } else {
        a.number = IsNumberValue(a.value);
    }
    a.leadingInteger = LeadingInteger(a.isDate ? a.dateText : a.value) != 0;
}

} // namespace varek

// The table of first names read from the service database: each name's gender and forms, asked
// by the name rules to tell a first name from a surname.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/names/name_rules.h"
#include "declension/text_utils.h"
#include "declension/words/word_analysis.h"
#include "platform/database.h"
#include "servicedb/first_name_records.h"
#include "servicedb/service_database.h"

#include <wx/filename.h>

#include <utility>

namespace varek {

using namespace declension;

namespace {

std::shared_ptr<const FirstNameTable>& InstalledTable()
{
    static std::shared_ptr<const FirstNameTable> table;
    return table;
}

} // namespace

void FirstNameTable::Add(std::wstring_view name, NameGenderCode gender)
{
    const LowerWord lower(name);
    names_.insert_or_assign(std::wstring(lower.View()), gender);
}

std::optional<NameGenderCode> FirstNameTable::Find(std::wstring_view lowerName) const
{
    const auto found = names_.find(lowerName);
    if (found == names_.end())
        return std::nullopt;
    return found->second;
}

namespace declension {

const FirstNameTable* InstalledFirstNames()
{
    return InstalledTable().get();
}

} // namespace declension

std::shared_ptr<const FirstNameTable> SetFirstNameTable(std::shared_ptr<const FirstNameTable> table)
{
    std::shared_ptr<const FirstNameTable> previous =
        std::exchange(InstalledTable(), std::move(table));
    declension::NoteDeclensionSourceInstalled();
    return previous;
}

std::shared_ptr<const FirstNameTable> LoadFirstNameTable(const wxString& servicePath)
{
    auto table = std::make_shared<FirstNameTable>();
    try {
        if (!UseServiceDatabase(servicePath, ServiceAccess::Read, [&](SqliteDatabase& database) {
                for (const FirstNameRecord& record : ReadFirstNameRecords(database)) {
                    table->Add(View(record.name), NameGenderCode{record.gender});
                }
            }))
            return nullptr;
    } catch (const DatabaseError&) {
        return nullptr;
    }
    return table;
}

} // namespace varek

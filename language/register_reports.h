// RegisterReports, what a register template's commands list: its table, record count and
// period.
#pragma once

#include <wx/string.h>

#include "core/page_setup_view.h"

namespace varek {

// What a register template's commands list: the register's table, its record count and its
// period. The defaults: nothing listed, the period's defaults.
class RegisterReports {
public:
    virtual ~RegisterReports() = default;
    virtual wxString BuildRegisterTableHtml() { return wxString(); }
    // BuildRegisterTableHtml for a table command standing on its own in the template text: the
    // host may leave a marker in place of the rows and write them into the finished page
    // itself, each row having passed through the cleaning of an expanded command and
    // through the passes the page goes through after.
    virtual wxString BuildRegisterTableRowsLater() { return BuildRegisterTableHtml(); }
    virtual wxString GetRegisterRecordCount() { return wxString(); }
    // The register period kept in the page set-up.
    virtual RegisterPeriod GetRegisterPeriod() const { return {}; }
    virtual wxString GetRegisterPeriodRu() { return wxString(); }
    virtual wxString GetRegisterPeriodEn() { return wxString(); }
};

} // namespace varek

#pragma once

#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "core/model_codes.h"
#include "core/page_geometry.h"

namespace varek {

class TemplateItem;
class TemplatePart;
class TemplateTree;

// A register's period on the OLE day scale, and whether it is shown in the long date form.
struct RegisterPeriod {
    double first = 0;
    double last = 0;
    bool longForm = false;
    bool operator==(const RegisterPeriod&) const = default;
};

// What the page set-up shell's fields mean. Its own item: `code` the template type, `caption`
// the register's name, `fontSize` the interview page last shown (unsigned), `leftMargin` the
// view mode, `width` and `indent` the register period, `spacing` 1 for its long form (a
// reader that takes any other value for it too reads PeriodFormValue()). Part 0:
// the page (its format item) and the header and footer (its groups). Part 2: the state of the
// variable picker's tree.
class PageSetupView {
public:
    explicit PageSetupView(const TemplateTree& pageSetup) : pageSetup(pageSetup) {}

    TemplateType Type() const;
    const wxString& RegisterName() const;
    std::uint16_t LastInterviewPage() const;
    ViewMode StoredViewMode() const;
    RegisterPeriod Period() const;
    std::int16_t PeriodFormValue() const;

    // Null, or nullopt, when the shell has no part 0: each reader has its own page then.
    const TemplateItem* PageItem() const;
    std::optional<PageGeometry> Geometry() const;
    const TemplatePart* HeaderFooterPart() const;
    const TemplatePart* PickerStatePart() const;

private:
    const TemplateTree& pageSetup;
};

class PageSetupEdit : public PageSetupView {
public:
    explicit PageSetupEdit(TemplateTree& pageSetup) : PageSetupView(pageSetup), pageSetup(pageSetup)
    {
    }

    void SetType(TemplateType type);
    void SetRegisterName(const wxString& name);
    void SetLastInterviewPage(std::uint16_t page);
    void SetStoredViewMode(ViewMode mode);
    void SetPeriod(const RegisterPeriod& period);

    using PageSetupView::PageItem;
    // The page item, after adding part 0 to a shell without parts, so that every document can
    // be set up.
    TemplateItem& PageItem();
    void SetGeometry(const PageGeometry& geometry);

private:
    TemplateTree& pageSetup;
};

} // namespace varek

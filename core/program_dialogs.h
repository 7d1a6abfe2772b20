// ProgramDialogs, the door to the program's dialogs that live in the windows layer (header and
// footer, fonts, settings, field list).
#pragma once

#include "core/service_slot.h"
#include "core/window_placement.h"

namespace varek {

class TemplateDocument;

// The program's dialogs that live in the windows layer.
enum class ProgramDialog {
    HeaderFooter, // the header and footer of a document
    WindowFonts,  // the fonts of the program's windows
    Settings,     // the program's settings (formats, currency, first names)
    LargeDialogs, // the "larger interview dialogs" choice
    FieldList,    // the Field List of a register template
};

// The "larger interview dialogs" choice, as the settings store it.
enum class DialogSize { Larger = 0, Normal = 1 };

// The program's dialogs over `over`; the runners give true on OK. The defaults offer none.
class ProgramDialogs {
public:
    virtual ~ProgramDialogs() = default;
    // Whether the windows have `dialog`: what asks for one is off without it.
    virtual bool Offers(ProgramDialog /*dialog*/) const { return false; }
    virtual void RunHeaderFooterDialog(TemplateDocument& /*doc*/, WindowPlacement /*over*/) {}
    virtual bool RunWindowFontsDialog(WindowPlacement /*over*/) { return false; }
    virtual bool RunSettingsDialog(TemplateDocument& /*doc*/, WindowPlacement /*over*/)
    {
        return false;
    }
    // The register's Field List on the register template `doc`; true after OK.
    virtual bool RunFieldList(TemplateDocument& /*doc*/, WindowPlacement /*over*/) { return false; }
    // Stores the "larger interview dialogs" choice.
    virtual void ApplyLargeDialogs(DialogSize /*size*/) {}
};

inline ProgramDialogs& GetDialogs()
{
    return InstalledOrDefault<ProgramDialogs>();
}

} // namespace varek

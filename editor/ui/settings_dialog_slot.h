#pragma once

#include <functional>

class wxWindow;

namespace varek {

class TemplateDocument;

// The program's Settings dialog (regional formats, currency, first names) lives above the
// editor: the main frame installs how it runs on a document. True on OK. Unset: Settings is off.
using SettingsDialogRunner = std::function<bool(TemplateDocument& doc, wxWindow* parent)>;
SettingsDialogRunner& SettingsDialogSlot();

} // namespace varek

// RunLibraryCommand, the library dialog of templates or registers and the item it opens.
#pragma once

namespace varek {

class MainFrame;

// Templates (mode 0) or Registers (mode 1): the library dialog; the chosen item opens.
void RunLibraryCommand(MainFrame& frame, int mode);

} // namespace varek

#pragma once

namespace varek {

class MainFrame;

// The library dialog as the program offers it: the frame's open windows follow renamed and
// deleted templates, and the register card chooses its register through it.
void InstallLibraryServices(MainFrame& frame);
// Templates (mode 0) or Registers (mode 1): the library dialog; the chosen item opens.
void RunLibraryCommand(MainFrame& frame, int mode);

} // namespace varek

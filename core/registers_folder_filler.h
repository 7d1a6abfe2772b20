// RegistersFolderFiller, the door through which a new registers folder is filled from the
// master copy.
#pragma once

#include <vector>

#include <wx/string.h>

#include "core/service_slot.h"

namespace varek {

// How a new registers folder is filled from the program's master copy. The registers library
// owns the registers file's name and what lies beside it, and the program installs its filler
// at start-up; core only makes the folder and asks. Nothing installed: the folder stays empty.
class RegistersFolderFiller {
public:
    virtual ~RegistersFolderFiller() = default;
    // Copies what a registers folder starts with from `masterFolder` (the master copy's
    // registers folder, ending in '/') into `folder`, never replacing a file; adds to `missing`
    // each destination that should be there and is not.
    virtual void Fill(const wxString& masterFolder, const wxString& folder,
                      std::vector<wxString>& missing) const
    {
        static_cast<void>(masterFolder);
        static_cast<void>(folder);
        static_cast<void>(missing);
    }
};

inline const RegistersFolderFiller& GetRegistersFolderFiller()
{
    return InstalledOrDefault<RegistersFolderFiller>();
}

} // namespace varek

#pragma once

// The dialog helpers moved down so that every GUI library can use them.
#include "core/ui/dlg_common.h"

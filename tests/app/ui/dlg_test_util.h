#pragma once

// The dialog-driving helpers live with the shared test support.
#include "tests/support/dlg_test_util.h"

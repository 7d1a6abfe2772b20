#pragma once

// The old name of the dialog-driving helpers, still included by two register tests.
#include "tests/support/dialog_driving.h"

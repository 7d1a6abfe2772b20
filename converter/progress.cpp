// The converter's progress counters and the moves of its bar.

#include "converter/progress.h"

#include "core/progress_display.h"

namespace varek {

int g_BlockCounter = 0;
int g_ProgressPos = 0;

void AdvanceProgress(int step)
{
    SetProgressPosition(g_ProgressPos + step);
}

void SetProgressPosition(int position)
{
    g_ProgressPos = position;
    GetProgress().Show(position);
}

void ResetProgressCounters()
{
    g_BlockCounter = 0;
    g_ProgressPos = 0;
}

} // namespace varek

#include "converter/progress.h"

namespace varek {

int g_BlockCounter = 0;
int g_ProgressPos = 0;

namespace {
ProgressSink* g_progressSink = nullptr;
} // namespace

ProgressSink* SetProgressSink(ProgressSink* sink)
{
    ProgressSink* old = g_progressSink;
    g_progressSink = sink;
    return old;
}

void AdvanceProgress(int step)
{
    SetProgressPosition(g_ProgressPos + step);
}

void SetProgressPosition(int position)
{
    g_ProgressPos = position;
    if (g_progressSink) {
        g_progressSink->SetPosition(position);
    }
}

void ResetProgressCounters()
{
    g_BlockCounter = 0;
    g_ProgressPos = 0;
}

} // namespace varek

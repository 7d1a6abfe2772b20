#pragma once

namespace varek {

// Where the converter's progress goes: the GUI installs its progress dialog, tests a recorder.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // A new position of the bar (range 0 to 1000; larger values show a full bar).
    virtual void SetPosition(int position) = 0;
};

// Installs `sink` (borrowed; nullptr for none) and returns the previous one.
ProgressSink* SetProgressSink(ProgressSink* sink);

// Number of "p" and "tbl" elements met while the document part was read.
extern int g_BlockCounter;
// Current position of the progress bar.
extern int g_ProgressPos;

// Moves the bar by `step` and tells the sink.
void AdvanceProgress(int step);
// Sets the bar to `position` and tells the sink.
void SetProgressPosition(int position);
// Sets both counters back to 0 (one conversion per run; tests run several).
void ResetProgressCounters();

} // namespace varek

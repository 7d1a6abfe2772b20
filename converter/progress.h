#pragma once

// The converter's progress: the blocks counted as the document is read, and the position
// of the progress bar.

namespace varek {

// Number of "p" and "tbl" elements met while the document part was read.
extern int g_BlockCounter;
// Current position of the progress bar.
extern int g_ProgressPos;

// Moves the bar by `step` and shows it (ProgressDisplay::Show).
void AdvanceProgress(int step);
// Sets the bar to `position` and shows it.
void SetProgressPosition(int position);
// Sets both counters back to 0 (one conversion per run; tests run several).
void ResetProgressCounters();

} // namespace varek

/*
 * Keeps one borrowed pointer for the whole program, null until set; a temporary chooser can be
 * swapped in and back.
 */
#include "interview/record_chooser.h"

namespace varek {

namespace {

RecordListChooser* g_recordListChooser = nullptr;

} // namespace

RecordListChooser* SetRecordListChooser(RecordListChooser* chooser)
{
    RecordListChooser* previous = g_recordListChooser;
    g_recordListChooser = chooser;
    return previous;
}

RecordListChooser* GetRecordListChooser()
{
    return g_recordListChooser;
}

} // namespace varek

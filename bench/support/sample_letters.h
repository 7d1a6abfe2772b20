// The letters the register benchmarks fill a register with.
#pragma once

#include "platform/ole_date.h"
#include "registers/register_table_reader.h"

namespace varek::bench {

// Letter `i` (from 0) of a register: numbered i + 1, dated through one year, with `body` as its
// page and three card fields, the first `subject`.
inline RegisterRecordValues SampleLetter(int i, const wxString& body,
                                         const wxString& subject = "Letter of intent")
{
    RegisterRecordValues record;
    record.number = i + 1;
    record.numberText = wxString::Format("%d", i + 1);
    record.date = OleDateTime(2026, 1, 1).GetValue() + (i + 1) % 365;
    record.body = body;
    record.cardFields = {subject, "Smith & Brown Ltd", "signed"};
    return record;
}

} // namespace varek::bench

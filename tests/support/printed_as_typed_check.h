// A test binary that declines values fails any test in which a declined value was printed as
// typed because its form changed more than the endings of the typed words: the rules, not the
// program's last check, must keep what was typed.
#pragma once

#include "declension/declension.h"

#include <gtest/gtest.h>

class PrintedAsTypedCheck : public ::testing::Environment {
public:
    void SetUp() override
    {
        varek::SetPrintedAsTypedObserver([](const wxString& typed, const wxString& refused) {
            if (allowed == 0)
                ADD_FAILURE() << "the declined form changed more than the endings of \""
                              << typed.ToStdString(wxConvUTF8) << "\": \""
                              << refused.ToStdString(wxConvUTF8) << "\"";
        });
    }
    void TearDown() override { varek::SetPrintedAsTypedObserver(nullptr); }

    // Inside a test that hands the declension values no rule is meant for (random text), a
    // value printed as typed is no failure.
    class Allowed {
    public:
        Allowed() { ++allowed; }
        ~Allowed() { --allowed; }
        Allowed(const Allowed&) = delete;
        Allowed& operator=(const Allowed&) = delete;
    };

private:
    static inline int allowed = 0;
};

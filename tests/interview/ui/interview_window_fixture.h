// Helpers of the interview window tests: screenshots, pixel counts and a record chooser.
#pragma once

// A template document over a folder of databases, with a record list that answers with one
// record, and a look at what an interview page shows.

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "core/services.h"
#include "core/template_document.h"
#include "interview/ui/dialog_window.h"
#include "tests/interview/interview_fixture.h"
#include "tests/interview/ui/engine_pages.h"
#include "tests/interview/ui/ui_script.h"

namespace varek::testing {

// What the user sees of a page: every shown prompt with its text and room inside the window;
// a picture of it is saved when VAREK_ENGINE_SCREENSHOT is set.
inline void Look(DialogEngine& engine, const char* name)
{
    EnginePageDialog* page = PageOf(engine);
    const wxSize inside = page->GetClientSize();
    for (int i = 0; i < engine.Heading().itemCount; ++i) {
        auto* label = static_cast<wxStaticText*>(ControlOf(engine, LabelId(ItemIndex{i})));
        if (label == nullptr || !label->IsShown()) {
            continue;
        }
        EXPECT_FALSE(label->GetLabel().empty()) << name << " " << i;
        EXPECT_LE(label->GetRect().GetRight(), inside.x) << name << " " << i;
        EXPECT_LE(label->GetRect().GetBottom(), inside.y) << name << " " << i;
    }
    if (std::getenv("VAREK_ENGINE_SCREENSHOT") != nullptr) {
        page->Raise();
        Capture(page, name, [&](const wxImage& shot) {
            return CountPixels(shot, ControlOf(engine, LabelId(ItemIndex{0}))->GetRect(),
                               [](int r, int g, int b) { return r + g + b < 200; }) > 20;
        });
    }
}

// A record list that answers with one record; messages go on to the test's sink.
struct FixedChooser : DataChoosers {
    bool Offers(DataChooser chooser) const override { return chooser == DataChooser::Record; }
    std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest&) override
    {
        return RecordChoice{"Acme", 12};
    }
};

class InterviewWindowFixture : public ::testing::Test {
protected:
    void SetUp() override { doc.ReopenDatabase(); }

    varek::testing::DatabaseFolder folder;
    TemplateDocument doc;
    ScopedServices<FixedChooser> chooser;
};

} // namespace varek::testing

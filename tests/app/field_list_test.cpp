// Tests of a register template's fields and the field list's saving in one piece.
#include "app/field_list.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/interview_view.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "platform/messages.h"

using namespace varek;
namespace fs = std::filesystem;

namespace {

TEST(FieldList, FieldsNamesAndAtomicSave)
{
    TemplateDocument doc;
    EXPECT_TRUE(RegisterFields(doc).empty()); // no interview page: no field read
    TemplatePart* page = doc.body.interview.parts.AddNew();
    for (int i = 0; i < 32; ++i) {
        VariableEdit(*page->groups.AddNew()).SetName(wxString::Format("Field{/}%d", i));
    }
    ASSERT_EQ(RegisterFields(doc).size(), 30u);
    EXPECT_EQ(FieldListText("Date{/}of {}birth{\\}x"), "Date of birth x");

    const fs::path dir = fs::temp_directory_path() / ("varek_fields_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const wxString path = wxString::FromUTF8((dir / "register.kvr").string());
    ASSERT_TRUE(SaveTemplateFile(path, doc.body));
    doc.SetPathName(path, false);
    VariableEdit(*RegisterFields(doc)[3]).SetOnCard(true);
    ASSERT_TRUE(SaveFieldListDocument(doc));
    TemplateContent reread;
    ASSERT_EQ(LoadTemplateFile(path, reread), TemplateFileResult::Loaded);
    EXPECT_EQ(VariableView(*reread.interview.GetAt(0)->GetAt(3)).OnCardFlag(), 1);

    // A file that cannot be written is reported and the old one stays whole.
    RecordingMessageSink sink;
    doc.SetPathName(wxString::FromUTF8((dir / "missing" / "x.kvr").string()), false);
    EXPECT_FALSE(SaveFieldListDocument(doc));
    EXPECT_EQ(sink.messages.size(), 1u);
    doc.SetPathName(wxString(), false);
    EXPECT_FALSE(SaveFieldListDocument(doc));
    EXPECT_EQ(sink.messages.size(), 2u);
    fs::remove_all(dir);
}

} // namespace

// Tests of the template skeleton: the section copied into the main text and the golden template
// file written and read back.
#include "converter/template_skeleton.h"

#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <wx/dir.h>

#include "core/header_footer_view.h"
#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "docx_builder.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"

namespace varek {
namespace {

// A converted section: one group with two items, the group's nested tree holding a part.
TemplatePart MakeSection()
{
    TemplatePart section;
    TemplateGroup& group = *section.groups.AddNew();
    ParagraphEdit(group.format).SetText("Heading");
    ParagraphEdit(group.format).SetNumberingValue(1);
    ParagraphEdit(group.format).SetIncludedValue(1);
    TemplateItem& first = *group.items.AddNew();
    ParagraphEdit(first).SetText(wxString::FromUTF8("{b:}Первый{:b}"));
    ParagraphEdit(first).SetFontFace("Times New Roman");
    ParagraphEdit(first).SetFontSize(12);
    ParagraphEdit(first).SetBold(700);
    ParagraphEdit(first).SetFirstLineIndent(14);
    ParagraphEdit(first).SetStyleId("Body");
    ParagraphEdit(*group.items.AddNew()).SetText("Second");
    TemplatePart& nested = *group.nested.parts.AddNew();
    ParagraphEdit(nested.format).SetName("nested");
    ParagraphEdit(nested.groups.AddNew()->format).SetText("inner");
    return section;
}

TEST(BuildSkeleton, CopiesTheSectionIntoTheMainText)
{
    TemplatePart section = MakeSection();
    ConvertedTemplate document;
    document.BuildSkeleton(section, 2026);
    const TemplateContent& body = document.body;
    ASSERT_EQ(body.templateText.GetCount(), 3);
    EXPECT_EQ(ParagraphView(body.templateText.GetAt(0)->format).Name(),
              wxString::FromUTF8("[переменные/алгоритмы]"));
    EXPECT_EQ(ParagraphView(body.templateText.GetAt(2)->format).Name(),
              wxString::FromUTF8("[информация]"));
    const TemplatePart& main = *body.templateText.GetAt(1);
    EXPECT_EQ(ParagraphView(main.format).PartKindValue(), 1);
    EXPECT_EQ(ParagraphView(main.format).IncludedValue(), 0);
    EXPECT_EQ(ParagraphView(main.format).Name(), wxString::FromUTF8("Основной текст"));
    ASSERT_EQ(main.groups.GetSize(), 1);
    EXPECT_TRUE(*main.GetAt(0) == *section.GetAt(0));
    EXPECT_NE(main.GetAt(0)->items.GetAt(0), section.GetAt(0)->items.GetAt(0));
    EXPECT_EQ(body.GetMainSectionIndex(), 1);

    // Page set-up: four parts, six header/footer groups, the year's date range.
    ASSERT_EQ(body.pageSetup.GetCount(), 4);
    EXPECT_EQ(static_cast<int>(PageSetupView(body.pageSetup).Type()), 3);
    EXPECT_EQ(PageSetupView(body.pageSetup).Period().first, 46023.0);
    EXPECT_EQ(PageSetupView(body.pageSetup).Period().last, 46387.0);
    EXPECT_EQ(body.pageSetup.GetAt(0)->groups.GetSize(), 6);
    EXPECT_EQ(HeaderFooterParagraphView(body.pageSetup.GetAt(0)->GetAt(0)->format).CentreText(),
              "{page number}");
    EXPECT_EQ(body.pageSetup.GetAt(1)->groups.GetSize(), 1);
    EXPECT_EQ(body.pageSetup.GetAt(2)->groups.GetSize(), 3);
    EXPECT_EQ(PageSetupView(body.pageSetup).KeptValues()->number, -1.0);
    ASSERT_EQ(body.interview.GetCount(), 1);
    EXPECT_EQ(VariableView(*body.interview.GetAt(0)->GetAt(0)).Name(), "new variable1");
}

TEST(WriteTemplateFile, WritesTheGoldenFileThatReloads)
{
    testing::TempFolder temp;
    TemplatePart section = MakeSection();
    ConvertedTemplate document;
    document.BuildSkeleton(section, 2026);
    const wxString path = temp.path + "out.kvr";
    ASSERT_TRUE(WriteTemplateFile(path, document));

    std::string written, golden;
    ASSERT_TRUE(ReadWholeFile(path, written));
    ASSERT_TRUE(ReadWholeFile(VAREK_FIXTURES "/converter/skeleton.kvr", golden));
    EXPECT_EQ(written, golden);
    // The file begins with the version "KVR4.0" as an archived wide string.
    EXPECT_EQ(written.substr(0, 4), std::string("\xFF\xFE\xFF\x06", 4));

    TemplateContent reloaded;
    ASSERT_EQ(LoadTemplateFile(path, reloaded), TemplateFileResult::Loaded);
    EXPECT_TRUE(reloaded.templateText == document.body.templateText);
    EXPECT_TRUE(reloaded.pageSetup == document.body.pageSetup);
    EXPECT_TRUE(reloaded.interview == document.body.interview);
}

// The converter hands its section over instead of copying it; the file must not change.
TEST(BuildSkeleton, TakingTheSectionOverWritesTheSameFileAsCopyingIt)
{
    testing::TempFolder temp;
    TemplatePart section = MakeSection();
    ParagraphEdit(section.groups.AddNew()->format).SetText("second group");
    ParagraphEdit(section.groups.AddNew()->format).SetText("third group");
    // A copy leaves the nested tree's own format item empty.
    ParagraphEdit(section.GetAt(0)->nested.format).SetName("not copied");
    ParagraphEdit(section.GetAt(0)->nested.format).SetNumberingValue(9);

    ConvertedTemplate copied;
    copied.BuildSkeleton(section, 2026);
    ConvertedTemplate taken;
    taken.BuildSkeleton(std::move(section), 2026);
    EXPECT_TRUE(section.groups.IsEmpty());
    const TemplatePart& main = *taken.body.templateText.GetAt(1);
    ASSERT_EQ(main.groups.GetSize(), 3);
    EXPECT_EQ(ParagraphView(main.GetAt(0)->format).Text(), "Heading");
    EXPECT_EQ(ParagraphView(main.GetAt(2)->format).Text(), "third group");

    ASSERT_TRUE(WriteTemplateFile(temp.path + "copied.kvr", copied));
    ASSERT_TRUE(WriteTemplateFile(temp.path + "taken.kvr", taken));
    std::string a, b;
    ASSERT_TRUE(ReadWholeFile(temp.path + "copied.kvr", a));
    ASSERT_TRUE(ReadWholeFile(temp.path + "taken.kvr", b));
    EXPECT_EQ(a, b);
}

// A template the file form cannot hold is refused with the archive's reason, and a file
// already there stays as it was.
TEST(WriteTemplateFile, AnUnstorableTemplateLeavesTheOldFile)
{
    testing::TempFolder temp;
    const wxString path = temp.path + "out.kvr";
    ASSERT_TRUE(WriteFileAtomically(path, "previous"));
    TemplatePart section = MakeSection();
    TemplateGroup& huge = *section.groups.AddNew();
    for (int i = 0; i < 65536; ++i) {
        huge.items.AddNew();
    }
    ConvertedTemplate document;
    document.BuildSkeleton(std::move(section), 2026);
    wxString error;
    EXPECT_FALSE(WriteTemplateFile(path, document, &error));
    EXPECT_EQ(error, wxString::FromUTF8(CArchiveException(CArchiveException::badIndex).what()));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "previous");
    wxArrayString files; // no temporary left beside it
    EXPECT_EQ(wxDir::GetAllFiles(temp.path, &files, "*", wxDIR_FILES | wxDIR_HIDDEN), 1u);
}

TEST(WriteTemplateFile, MissingFolderWritesNothing)
{
    testing::TempFolder temp;
    TemplatePart section = MakeSection();
    ConvertedTemplate document;
    document.BuildSkeleton(section, 2026);
    wxString error;
    EXPECT_FALSE(WriteTemplateFile(temp.path + "missing/out.kvr", document, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(wxFileName::Exists(temp.path + "missing"));
}

// A section of `count` groups, the first the one of MakeSection, each later one with an item
// of about 300 bytes, so that many of them fill several of the writer's pieces.
TemplatePart MakeLongSection(int count)
{
    TemplatePart section = MakeSection();
    ParagraphEdit(section.GetAt(0)->nested.format).SetName("not copied");
    for (int i = 1; i < count; ++i) {
        TemplateGroup& group = *section.groups.AddNew();
        ParagraphEdit(group.format).SetText(wxString::Format("%d. Heading", i));
        ParagraphEdit(*group.items.AddNew())
            .SetText(wxString('x', 100) + wxString::Format(" %d", i));
    }
    return section;
}

// Hands the section's groups over one by one, as the converter makes them.
bool HandOver(TemplatePart& section, const GroupHandler& take)
{
    while (!section.groups.IsEmpty()) {
        take(section.groups.Detach(0));
    }
    return true;
}

// Written while its groups are made, the template file is the one written from the whole
// template: the golden file for one group, and the same bytes for groups past many pieces
// (the group count before them written over its placeholder at the end).
TEST(WriteTemplateFileAsMade, WritesTheFileOfTheWholeTemplate)
{
    testing::TempFolder temp;
    for (int count : {1, 3, 4000}) {
        SCOPED_TRACE(count);
        TemplatePart section = MakeLongSection(count);
        ConvertedTemplate document;
        document.BuildSkeleton(section, 2026);
        ASSERT_TRUE(WriteTemplateFile(temp.path + "whole.kvr", document));
        const wxString path = temp.path + "made.kvr";
        ASSERT_EQ(
            WriteTemplateFileAsMade(
                path, 2026, [&](const GroupHandler& take) { return HandOver(section, take); }),
            StreamedWriteResult::Written);
        std::string whole, made;
        ASSERT_TRUE(ReadWholeFile(temp.path + "whole.kvr", whole));
        ASSERT_TRUE(ReadWholeFile(path, made));
        EXPECT_GT(made.size(), count * 100u);
        EXPECT_TRUE(made == whole); // not EXPECT_EQ: megabytes of bytes in a failure
        if (count == 1) {
            std::string golden;
            ASSERT_TRUE(ReadWholeFile(VAREK_FIXTURES "/converter/skeleton.kvr", golden));
            EXPECT_EQ(made, golden);
        }
    }
}

// Nothing to write, a group the file form cannot hold, or a disk that takes no more bytes
// part-way through the groups: the old file stays as it was, no temporary is left beside
// it, and the groups after a fault are taken without a throw (the converter hands them over
// from inside the XML parser).
TEST(WriteTemplateFileAsMade, NothingOrAFaultPartWayLeavesTheOldFile)
{
    struct Case {
        const char* what;
        int groups;
        int hugeAt; // the group with more items than the file form holds; -1 none
        rlim_t fileSizeLimit;
        bool nothing;
        StreamedWriteResult expected;
        const char* error;
    };
    const wxString tooMany =
        wxString::FromUTF8(CArchiveException(CArchiveException::badIndex).what());
    const Case cases[] = {
        {"nothing to write", 3, -1, RLIM_INFINITY, true, StreamedWriteResult::Abandoned, ""},
        {"an unstorable group", 5, 2, RLIM_INFINITY, false, StreamedWriteResult::Failed, ""},
        {"a write refused part-way", 4000, -1, 200 * 1024, false, StreamedWriteResult::Failed,
         "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder temp;
        const wxString path = temp.path + "out.kvr";
        ASSERT_TRUE(WriteFileAtomically(path, "previous"));
        TemplatePart section = MakeLongSection(c.groups);
        if (c.hugeAt >= 0) {
            for (int i = 0; i < 65536; ++i) {
                section.GetAt(c.hugeAt)->items.AddNew();
            }
        }
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldSignal = signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
        rlimit limited = old;
        limited.rlim_cur = c.fileSizeLimit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        int handed = 0;
        wxString error;
        const StreamedWriteResult result = WriteTemplateFileAsMade(
            path, 2026,
            [&](const GroupHandler& take) {
                while (!section.groups.IsEmpty()) {
                    take(section.groups.Detach(0));
                    ++handed;
                }
                return !c.nothing;
            },
            &error);
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldSignal);

        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(handed, c.groups);
        if (c.hugeAt >= 0) {
            EXPECT_EQ(error, tooMany);
        } else if (*c.error) {
            EXPECT_TRUE(error.StartsWith("Cannot write " + path)) << error;
            EXPECT_TRUE(error.Contains(c.error)) << error;
        }
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(path, bytes));
        EXPECT_EQ(bytes, "previous");
        wxArrayString files; // no temporary left beside it
        EXPECT_EQ(wxDir::GetAllFiles(temp.path, &files, "*", wxDIR_FILES | wxDIR_HIDDEN), 1u);
    }
}

} // namespace
} // namespace varek

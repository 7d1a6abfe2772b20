// Tests of the clause library's moves, new and deleted clauses, and its file.
#include "editor/clause_library.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "platform/archive.h"

namespace fs = std::filesystem;
using namespace varek;

namespace {

// Groups "A" (clauses a0 a1 a2 a3) and "B" (b0 b1), "B" collapsed.
TemplateTree MakeLibrary()
{
    TemplateTree library;
    const std::pair<const char*, int> groups[] = {{"A", 4}, {"B", 2}};
    for (const auto& [name, count] : groups) {
        TemplatePart* group = library.parts.AddNew();
        ParagraphEdit(group->format).SetName(name);
        for (int i = 0; i < count; ++i) {
            TemplateGroup* clause = group->groups.AddNew();
            ClauseEdit(clause->format).SetName(wxString::Format("%c%d", name[0] + 32, i));
            ClauseEdit(clause->format).SetText("text of " + ClauseView(clause->format).Name());
        }
    }
    return library;
}

wxString Outline(const TemplateTree& library)
{
    wxString out;
    for (const auto& group : library.parts) {
        out += (out.empty() ? "" : " ") + ParagraphView(group->format).Name() + "(";
        for (const auto& clause : group->groups) {
            out += (out.EndsWith("(") ? "" : " ") + ClauseView(clause->format).Name();
        }
        out += ")";
    }
    return out;
}

TEST(ClauseLibrary, Moves)
{
    struct Case {
        ClauseRef dragged, target, result;
        const char* outline;
    } cases[] = {
        // the first clause onto the third of the same group: right after it
        {{0, 0}, {0, 2}, {0, 2}, "A(a1 a2 a0 a3) B(b0 b1)"},
        {{0, 3}, {0, 0}, {0, 1}, "A(a0 a3 a1 a2) B(b0 b1)"},
        {{0, 2}, {0, 1}, {0, 2}, "A(a0 a1 a2 a3) B(b0 b1)"}, // onto the one before: no change
        {{1, 1}, {0, 1}, {0, 2}, "A(a0 a1 b1 a2 a3) B(b0)"},
        {{0, 2}, {1, -1}, {1, 0}, "A(a0 a1 a3) B(a2 b0 b1)"}, // onto a group: its first clause
        {{0, 2}, {0, -1}, {0, 0}, "A(a2 a0 a1 a3) B(b0 b1)"},
        {{0, -1}, {1, -1}, {1, -1}, "B(b0 b1) A(a0 a1 a2 a3)"},
        {{1, -1}, {0, -1}, {1, -1}, "A(a0 a1 a2 a3) B(b0 b1)"},
        {{0, -1}, {1, 0}, {-1, -1}, "A(a0 a1 a2 a3) B(b0 b1)"}, // a group onto a clause: refused
    };
    for (const Case& c : cases) {
        TemplateTree library = MakeLibrary();
        EXPECT_EQ(MoveClauseOrGroup(library, c.dragged, c.target), c.result) << c.outline;
        EXPECT_EQ(Outline(library), c.outline);
    }
}

TEST(ClauseLibrary, DroppingOnAGroupOpensIt)
{
    TemplateTree library = MakeLibrary();
    ASSERT_EQ(ParagraphView(library.GetAt(1)->format).IncludedValue(), 0);
    MoveClauseOrGroup(library, {0, 0}, {1, -1});
    EXPECT_EQ(ParagraphView(library.GetAt(1)->format).IncludedValue(), 1);
    EXPECT_EQ(ParagraphView(library.GetAt(1)->GetAt(0)->format).Text(), "text of a0");
}

TEST(ClauseLibrary, NewAndDelete)
{
    TemplateTree library = MakeLibrary();
    EXPECT_EQ(AddClause(library, {1, -1}), (ClauseRef{1, 0}));
    EXPECT_EQ(ParagraphView(library.GetAt(1)->format).IncludedValue(), 1);
    EXPECT_EQ(AddClause(library, {0, 1}), (ClauseRef{0, 2}));
    EXPECT_EQ(AddClause(library, {}), (ClauseRef{}));
    EXPECT_EQ(AddGroup(library, {}), (ClauseRef{0, -1}));
    EXPECT_EQ(AddGroup(library, {1, 2}), (ClauseRef{2, -1}));
    EXPECT_EQ(Outline(library),
              "New group() A(a0 a1 New clause a2 a3) New group() B(New clause b0 b1)");
    EXPECT_EQ(ParagraphView(library.GetAt(2)->format).IncludedValue(), 0);
    EXPECT_TRUE(RemoveClauseOrGroup(library, {3, -1}));
    EXPECT_TRUE(RemoveClauseOrGroup(library, {1, 2}));
    EXPECT_FALSE(RemoveClauseOrGroup(library, {}));
    EXPECT_EQ(Outline(library), "New group() A(a0 a1 a2 a3) New group()");
}

TEST(ClauseLibrary, FileRoundTripAndAMissingFileIsCreated)
{
    const fs::path dir =
        fs::temp_directory_path() / ("varek_clauses_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const wxString path = wxString::FromUTF8((dir / "db" / "clauses.lst").string());
    TemplateTree library;
    ASSERT_TRUE(LoadClauses(path, library)); // missing: empty
    EXPECT_EQ(library.GetCount(), 0);

    TemplateTree made = MakeLibrary();
    ParagraphEdit(made.GetAt(0)->format).SetIncludedValue(1);
    ASSERT_TRUE(SaveClauses(path, made));
    ASSERT_TRUE(LoadClauses(path, library));
    EXPECT_TRUE(library == made);
    EXPECT_EQ(ParagraphView(library.GetAt(0)->format).IncludedValue(),
              1); // the expanded flag is kept

    // The file is the library's template tree in archive form.
    CArchive ar;
    made.Serialize(ar);
    std::string bytes;
    {
        std::ifstream in(dir / "db" / "clauses.lst", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(bytes, ar.Bytes());

    // A file that is not a library leaves the library as it was.
    {
        std::ofstream out(dir / "db" / "clauses.lst", std::ios::binary | std::ios::trunc);
        out << "\x05\x00garbage";
    }
    EXPECT_FALSE(LoadClauses(path, library));
    EXPECT_TRUE(library == made);
    fs::remove_all(dir);
}

} // namespace

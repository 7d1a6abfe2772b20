#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/process.h>
#include <wx/stattext.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>

#include "../docx_builder.h"
#include "converter/progress.h"
#include "converter/ui/task_progress_dialog.h"
#include "tests/support/screen_image.h"

namespace varek {
namespace {

using testing::Paragraph;
using testing::TempFolder;

struct ProgramResult {
    int exitCode;
    wxString errors;
    wxString output;
};

// Runs the built converter with `path` as its one argument (no shell), bounded in time so
// that a message box nobody answers cannot hang the test.
ProgramResult RunProgram(const std::vector<wxString>& args, const wxString& dataHome,
                         bool messagesToStderr, bool display = true,
                         const wxString& displayName = wxString())
{
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    env.env["XDG_DATA_HOME"] = dataHome;
    if (messagesToStderr) {
        env.env["VAREK_MESSAGES_TO_STDERR"] = "1";
    } else {
        env.env.erase("VAREK_MESSAGES_TO_STDERR");
    }
    if (!display) {
        env.env.erase("DISPLAY");
        env.env.erase("WAYLAND_DISPLAY");
    } else if (!displayName.empty()) {
        env.env["DISPLAY"] = displayName;
        env.env.erase("WAYLAND_DISPLAY");
    }
    const wxString program = VAREK_BINARY_DIR "/converter/docx2kvr";
    std::vector<const wchar_t*> argv = {L"timeout", L"60", program.wc_str()};
    for (const wxString& arg : args) {
        argv.push_back(arg.wc_str());
    }
    argv.push_back(nullptr);
    wxProcess process;
    process.Redirect();
    ProgramResult result;
    result.exitCode = static_cast<int>(wxExecute(argv.data(), wxEXEC_SYNC, &process, &env));
    for (auto [stream, text] : {std::pair{process.GetErrorStream(), &result.errors},
                                std::pair{process.GetInputStream(), &result.output}}) {
        if (stream != nullptr) {
            wxTextInputStream lines(*stream);
            while (stream->CanRead() && !stream->Eof()) {
                *text += lines.ReadLine() + "\n";
            }
        }
    }
    return result;
}

ProgramResult RunProgram(const wxString& path, const wxString& dataHome, bool messagesToStderr)
{
    return RunProgram(std::vector<wxString>{path}, dataHome, messagesToStderr);
}

TEST(Docx2kvrProgram, WritesTheTemplateBesideAPathWithBlanks)
{
    TempFolder temp;
    const wxString input = temp.path + "My Report.docx";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"1. Общие положения"}) +
                                              Paragraph({"Текст договора"})));
    ProgramResult result = RunProgram(input, temp.path + "data", false);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(wxFileName::FileExists(temp.path + "My Report.kvr"));
    EXPECT_TRUE(wxFileName::FileExists(input));
}

TEST(Docx2kvrProgram, MissingFileShowsCannotUnzipAndFails)
{
    TempFolder temp;
    const wxString input = temp.path + "missing.docx";
    ProgramResult result = RunProgram(input, temp.path + "data", true);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.exitCode, 124); // not ended by the time limit
    EXPECT_TRUE(result.errors.Contains("Cannot unzip " + input)) << result.errors;
    EXPECT_FALSE(wxFileName::Exists(temp.path + "missing.kvr"));
}

// Without a display the program converts all the same, its messages on the error output.
TEST(Docx2kvrProgram, ConvertsWithoutADisplay)
{
    TempFolder temp;
    const wxString input = temp.path + "Lease.docx";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"Текст договора"})));
    ProgramResult result = RunProgram({input}, temp.path + "data", false, false);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(wxFileName::FileExists(temp.path + "Lease.kvr"));

    const wxString missing = temp.path + "missing.docx";
    result = RunProgram({missing}, temp.path + "data", false, false);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.Contains("Cannot unzip " + missing)) << result.errors;
}

// A quick conversion never starts the GUI toolkit: with a display that cannot be reached it
// converts without a word, and only a message makes it try the display (and fall back to
// the error output).
TEST(Docx2kvrProgram, QuickConversionNeverStartsTheToolkit)
{
    TempFolder temp;
    const wxString input = temp.path + "Lease.docx";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"Текст договора"})));
    const wxString unreachable = ":4093";
    ProgramResult result = RunProgram({input}, temp.path + "data", false, true, unreachable);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(wxString(result.errors).Trim().empty()) << result.errors;
    EXPECT_TRUE(wxFileName::FileExists(temp.path + "Lease.kvr"));

    const wxString missing = temp.path + "missing.docx";
    result = RunProgram({missing}, temp.path + "data", false, true, unreachable);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.Contains("Cannot unzip " + missing)) << result.errors;
}

TEST(Docx2kvrProgram, HelpAndNoArgumentPrintTheUsage)
{
    TempFolder temp;
    struct Case {
        std::vector<wxString> args;
        int exitCode;
        bool onOutput;
    };
    for (const Case& c : {Case{{"--help"}, 0, true}, Case{{}, 2, false}, Case{{""}, 2, false}}) {
        ProgramResult result = RunProgram(c.args, temp.path + "data", false);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE((c.onOutput ? result.output : result.errors).StartsWith("Usage: docx2kvr "))
            << result.output << result.errors;
        EXPECT_FALSE(result.errors.Contains("Cannot unzip"));
    }
    EXPECT_FALSE(wxFileName::Exists(VAREK_BINARY_DIR "/--help.kvr"));
}

TEST(CTaskProgressDialog, ShowsTheFileAndFollowsTheProgress)
{
    EXPECT_FALSE(ShowProgress(wxString()));

    ResetProgressCounters();
    const wxString path = "/home/user/Documents/My Report.docx";
    auto dialog = ShowProgress(path);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetTitle(), "DOCX to KVR");
    EXPECT_EQ(dialog->GetTextControl()->GetLabel(), "Importing" + path);
    EXPECT_EQ(dialog->GetGauge()->GetRange(), 1000);
    EXPECT_EQ(dialog->GetGauge()->GetValue(), 0);

    AdvanceProgress(5);
    AdvanceProgress(400);
    EXPECT_EQ(dialog->GetGauge()->GetValue(), 405);

    if (const char* shot = std::getenv("VAREK_CONVERTER_SCREENSHOT")) {
        dialog->Raise();
        for (int i = 0; i < 20; ++i) {
            dialog->Repaint();
            wxMilliSleep(20);
        }
        wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(testing::ScreenImage(wxRect(wxPoint(0, 0), wxGetDisplaySize()))
                        .SaveFile(shot, wxBITMAP_TYPE_PNG));
    }

    // Positions past the end show a full bar; the range stays.
    SetProgressPosition(5000);
    EXPECT_EQ(dialog->GetGauge()->GetValue(), 1000);
    EXPECT_EQ(dialog->GetGauge()->GetRange(), 1000);

    dialog.reset();
    AdvanceProgress(1); // no window receives it any more
    EXPECT_EQ(g_ProgressPos, 5001);
}

} // namespace
} // namespace varek

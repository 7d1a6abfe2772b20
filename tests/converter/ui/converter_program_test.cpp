// docx2kvr run as a user runs it (its exit codes, messages, the libraries it opens and its
// message box on the display), each run under a time and a memory limit, and the progress
// dialog it shows during a long conversion.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "../docx_builder.h"
#include "../raw_packages.h"
#include "converter/progress.h"
#include "converter/ui/conversion_progress_dialog.h"
#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "platform/atomic_file.h"
#include "tests/support/limited_process.h"
#include "tests/support/screen_image.h"

// Xlib last: its macros (None, Status, Bool) clash with names in other headers.
#include <X11/Xlib.h>

namespace varek {
namespace {

using testing::Paragraph;
using testing::TempFolder;

struct ProgramResult {
    int exitCode;
    wxString errors;
    wxString output;
};

const wxString kBuiltProgram = VAREK_BINARY_DIR "/converter/docx2kvr";

// Where and how the program is started, when not the built one from the test's folder.
struct ProgramPlace {
    wxString program = kBuiltProgram;
    wxString workingFolder;
    std::map<std::string, std::string> environment; // added to the test's own
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

// The time limit of one run: a message box nobody answers ends with it.
const testing::ProcessLimits kRunLimits{std::chrono::seconds(60)};

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the converter with `args` (no shell) under a time and a memory limit; a run that a
// limit ends fails the test with the limit's words.
ProgramResult RunProgram(const std::vector<wxString>& args, const wxString& dataHome,
                         bool messagesToStderr, bool display = true,
                         const wxString& displayName = wxString(),
                         const ProgramPlace& place = ProgramPlace())
{
    std::map<std::string, std::string> environment = place.environment;
    environment["XDG_DATA_HOME"] = dataHome.utf8_string();
    // An empty value removes the variable.
    environment["VAREK_MESSAGES_TO_STDERR"] = messagesToStderr ? "1" : "";
    if (!display) {
        environment["DISPLAY"] = "";
        environment["WAYLAND_DISPLAY"] = "";
    } else if (!displayName.empty()) {
        environment["DISPLAY"] = displayName.utf8_string();
        environment["WAYLAND_DISPLAY"] = "";
    }
    std::vector<std::string> argv = {place.program.utf8_string()};
    for (const wxString& arg : args) {
        argv.push_back(arg.utf8_string());
    }
    TempFolder streams;
    const std::string errors = (streams.path + "errors").utf8_string();
    const std::string output = (streams.path + "output").utf8_string();
    testing::LimitedProcess process(argv, environment, place.fileSizeLimit, errors, {}, kRunLimits,
                                    {place.workingFolder.utf8_string(), output});
    const testing::ProcessEnd& end = process.Wait();
    if (!end.Exited()) {
        ADD_FAILURE() << place.program << " " << end.Describe();
    }
    return {end.Code(), wxString::FromUTF8(FileText(errors)), wxString::FromUTF8(FileText(output))};
}

ProgramResult RunProgram(const wxString& path, const wxString& dataHome, bool messagesToStderr)
{
    return RunProgram(std::vector<wxString>{path}, dataHome, messagesToStderr);
}

// The text of the first group of the template at `path`, its paragraphs run together; empty
// when it cannot be loaded.
wxString FirstGroupText(const wxString& path)
{
    auto body = std::make_unique<TemplateContent>();
    if (LoadTemplateFile(path, *body) != TemplateFileResult::Loaded ||
        body->templateText.GetCount() < 2 || body->templateText.GetAt(1)->groups.GetSize() == 0) {
        return wxString();
    }
    const TemplateGroup& group = *body->templateText.GetAt(1)->GetAt(0);
    wxString text = ParagraphView(group.format).Text();
    for (const auto& item : group.items) {
        text += ParagraphView(*item).Text();
    }
    return text;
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

TEST(Docx2kvrProgram, MissingFileSaysSoAndFails)
{
    TempFolder temp;
    const wxString input = temp.path + "missing.docx";
    ProgramResult result = RunProgram(input, temp.path + "data", true);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.errors.Contains("There is no file " + input)) << result.errors;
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
    EXPECT_TRUE(result.errors.Contains("There is no file " + missing)) << result.errors;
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
    EXPECT_TRUE(result.errors.Contains("There is no file " + missing)) << result.errors;
}

TEST(Docx2kvrProgram, HelpAndNoArgumentPrintTheUsage)
{
    TempFolder temp;
    struct Case {
        std::vector<wxString> args;
        int exitCode;
        bool onOutput;
    };
    for (const Case& c : {Case{{"--help"}, 0, true}, Case{{}, 2, false}, Case{{""}, 2, false},
                          Case{{"--replace"}, 2, false}}) {
        ProgramResult result = RunProgram(c.args, temp.path + "data", false);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE((c.onOutput ? result.output : result.errors).StartsWith("Usage: docx2kvr "))
            << result.output << result.errors;
        EXPECT_FALSE(result.errors.Contains("There is no file"));
    }
    EXPECT_FALSE(wxFileName::Exists(VAREK_BINARY_DIR "/--help.kvr"));
}

// A second argument is refused, never ignored: the template goes beside the document.
TEST(Docx2kvrProgram, RefusesMoreThanOneArgument)
{
    TempFolder temp;
    const wxString input = temp.path + "a.docx";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"Text"})));
    ProgramResult result =
        RunProgram(std::vector<wxString>{input, temp.path + "out.kvr"}, temp.path + "data", true);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.errors.Contains("docx2kvr takes one document; its template is written "
                                       "beside it as " +
                                       temp.path + "a.kvr"))
        << result.errors;
    EXPECT_FALSE(wxFileName::Exists(temp.path + "out.kvr"));
    EXPECT_FALSE(wxFileName::Exists(temp.path + "a.kvr"));
}

// A template already beside the document (edited by the user since, or a link in its place)
// is left byte for byte without --replace: the program says so and fails, writing nothing;
// with --replace the new template takes its place.
TEST(Docx2kvrProgram, AnExistingTemplateIsReplacedOnlyWithTheOption)
{
    TempFolder temp;
    const wxString input = temp.path + "Lease.docx";
    const wxString kvr = temp.path + "Lease.kvr";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"Новый текст"})));
    struct Case {
        const char* what;
        bool link; // a link to a file that is not there, else the user's edited template
    };
    for (const Case& c : {Case{"edited template", false}, Case{"link to nowhere", true}}) {
        SCOPED_TRACE(c.what);
        ::unlink(kvr.utf8_str().data()); // no wx log: it would open a window at exit
        const std::string edited = "the user's own edits";
        if (c.link) {
            ASSERT_EQ(symlink((temp.path + "gone.kvr").utf8_str().data(), kvr.utf8_str().data()),
                      0);
        } else {
            std::ofstream(kvr.utf8_string(), std::ios::binary) << edited;
        }
        const wxString data = temp.path + "data-" + (c.link ? "link" : "file");
        ProgramResult result = RunProgram(input, data, true);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.errors.Contains("The template " + kvr +
                                           " exists already and was left as it is; docx2kvr "
                                           "--replace " +
                                           input + " replaces it."))
            << result.errors;
        if (c.link) {
            struct stat info {};
            EXPECT_EQ(lstat(kvr.utf8_str().data(), &info), 0);
            EXPECT_TRUE(S_ISLNK(info.st_mode));
            EXPECT_FALSE(wxFileName::Exists(temp.path + "gone.kvr"));
        } else {
            EXPECT_EQ(FileText(kvr.utf8_string()), edited);
        }
        // Nothing written: not even a work folder was made.
        EXPECT_FALSE(wxFileName::Exists(data));
    }

    ::unlink(kvr.utf8_str().data()); // no wx log: it would open a window at exit
    std::ofstream(kvr.utf8_string(), std::ios::binary) << "the user's own edits";
    ProgramResult result =
        RunProgram(std::vector<wxString>{"--replace", input}, temp.path + "data", true);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    const std::string written = FileText(kvr.utf8_string());
    EXPECT_NE(written, "the user's own edits");
    EXPECT_EQ(FirstGroupText(kvr), wxString::FromUTF8("Новый текст"));
}

// Packages as other writers make them, and files that are no package, each told what it is:
// the zip64 layout is read as small as it is; where two entries or two relationships offer a
// main part, the first is converted and the message names it; a password-protected document,
// an older Word document and an empty file are each named for what they are.
TEST(Docx2kvrProgram, TellsWhichPartItTookAndWhatAFileIsThatIsNoPackage)
{
    using testing::RawEntry;
    TempFolder temp;
    const std::string types = testing::ContentTypesXml(
        "/word/document.xml",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    const auto document = [](const std::string& text) {
        return testing::DocumentXml(Paragraph({text}));
    };
    const std::string twoMains =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/officeDocument\" Target=\"word/main.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/officeDocument\" Target=\"word/other.xml\"/></Relationships>";
    struct Case {
        const char* what;
        std::string bytes;
        const char* text;    // of the template; null: none is written
        const char* message; // follows the input's path; empty: nothing is told
    };
    const Case cases[] = {
        {"zip64 layout",
         testing::RawZip({{"[Content_Types].xml", types}, {"word/document.xml", document("Итог")}},
                         true),
         "Итог", ""},
        {"two entries of one name",
         testing::RawZip({{"word/document.xml", document("Первый")},
                          {"word/document.xml", document("Второй")}}),
         "Первый",
         " holds more than one part named word/document.xml: the first of them was read, the "
         "others were left out."},
        {"two entries whose names differ in case",
         testing::RawZip({{"word/document.xml", document("Первый")},
                          {"Word/Document.XML", document("Второй")}}),
         "Первый",
         " holds more than one part named Word/Document.XML: the first of them was read, the "
         "others were left out."},
        {"two main-part relationships",
         testing::RawZip({{"_rels/.rels", twoMains},
                          {"word/other.xml", document("Второй")},
                          {"word/main.xml", document("Первый")}}),
         "Первый",
         " names more than one main part: word/main.xml, the first, was converted; "
         "word/other.xml was left out."},
        {"password",
         testing::OleFile({"\x06"
                           "DataSpaces",
                           "EncryptionInfo", "EncryptedPackage"}),
         nullptr,
         " is protected with a password: open it in the word processor, save a copy without the "
         "password, and convert that copy"},
        // Its WordDocument stream named in the directory's second sector.
        {"Word 97-2003",
         testing::OleFile({"1Table", "\x05SummaryInformation", "Data", "WordDocument"}), nullptr,
         " is a Word 97-2003 document (.doc), not a DOCX one: open it in the word processor, save "
         "it as a Word document (.docx), and convert that"},
        {"another OLE file", testing::OleFile({"Workbook"}), nullptr,
         " is not a DOCX document, or it is damaged"},
        {"empty", "", nullptr, " is empty (0 bytes): it holds no document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString input = temp.path + "in.docx";
        ::unlink((temp.path + "in.kvr").utf8_str().data());
        ASSERT_TRUE(WriteFileAtomically(input, c.bytes));
        ProgramResult result = RunProgram(input, temp.path + "data", true);
        EXPECT_EQ(result.exitCode, c.text ? 0 : 1) << result.errors;
        if (c.text) {
            EXPECT_EQ(FirstGroupText(temp.path + "in.kvr"), wxString::FromUTF8(c.text));
        } else {
            EXPECT_FALSE(wxFileName::Exists(temp.path + "in.kvr"));
        }
        const wxString told = wxString(result.errors).Trim();
        EXPECT_EQ(told, *c.message ? input + wxString::FromUTF8(c.message) : wxString());
    }
}

// Under a file-size limit the program says what it could not write, once, and ends.
TEST(Docx2kvrProgram, AFileSizeLimitIsToldAsAFailedWrite)
{
    TempFolder temp;
    const wxString input = temp.path + "big.docx";
    // Long paragraphs: the unpacked document part is little more than its text, the template
    // (two bytes a character) about twice it.
    std::string body;
    for (int i = 0; i < 600; ++i) {
        body += Paragraph({std::string(400, static_cast<char>('a' + i % 26)) + " word"});
    }
    ASSERT_TRUE(testing::WriteDocx(input, body));
    const int partKilobytes = static_cast<int>(testing::DocumentXml(body).size() / 1024);
    struct Case {
        int kilobytes;
        wxString message;
    };
    const Case cases[] = {
        {partKilobytes / 2,
         "Cannot write the unpacked part word/document.xml of " + input + ": File too large"},
        {partKilobytes + 40, "Cannot write " + temp.path + "big.kvr: File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kilobytes);
        ProgramPlace place;
        place.fileSizeLimit = static_cast<rlim_t>(c.kilobytes) * 1024;
        ProgramResult result =
            RunProgram({input}, temp.path + "data", true, true, wxString(), place);
        EXPECT_EQ(result.exitCode, 1) << result.errors;
        EXPECT_TRUE(result.errors.Contains(c.message)) << result.errors;
        // One line, naming the failed write once.
        EXPECT_EQ(wxString(result.errors).Trim().Freq('\n'), 0u) << result.errors;
        EXPECT_EQ(wxString(result.errors).Replace("Cannot write", ""), 1u) << result.errors;
        EXPECT_FALSE(wxFileName::Exists(temp.path + "big.kvr"));
    }
}

// The libraries the loader opened during a run, from its own account of them.
std::vector<wxString> LoadedLibraries(const wxString& loaderLog)
{
    std::vector<wxString> files;
    for (const wxString& line : wxSplit(loaderLog, '\n')) {
        const int at = line.Find("file=");
        if (at != wxNOT_FOUND) {
            files.push_back(line.Mid(at + 5).BeforeFirst(' ').BeforeFirst(';'));
        }
    }
    return files;
}

bool AnyContains(const std::vector<wxString>& files, const wxString& part)
{
    return std::any_of(files.begin(), files.end(),
                       [&](const wxString& file) { return file.Contains(part); });
}

// The program links no GUI: the toolkit's libraries (and the module holding its windows)
// are opened only once a message must be shown on a display.
TEST(Docx2kvrProgram, OpensTheToolkitOnlyForAWindow)
{
    TempFolder temp;
    const wxString input = temp.path + "Lease.docx";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"Текст договора"})));
    const wxString missing = temp.path + "missing.docx";
    ProgramPlace place;
    place.environment["LD_DEBUG"] = "files";
    struct Case {
        const char* what;
        std::vector<wxString> args;
        bool display;
        int exitCode;
        bool toolkit;
    };
    const Case cases[] = {
        {"help", {"--help"}, true, 0, false},
        {"quick conversion on a display", {input}, true, 0, false},
        {"message without a display", {missing}, false, 1, false},
        // A display that cannot be reached: the module is opened, fails to start the toolkit
        // and the message falls back to the error output.
        {"message on an unreachable display", {missing}, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool unreachable = c.display && c.args[0] == missing;
        ProgramResult result = RunProgram(c.args, temp.path + "data", false, c.display,
                                          unreachable ? ":4093" : "", place);
        EXPECT_EQ(result.exitCode, c.exitCode);
        const std::vector<wxString> files = LoadedLibraries(result.errors);
        ASSERT_FALSE(files.empty()) << result.errors;
        EXPECT_EQ(AnyContains(files, "libgtk-3"), c.toolkit);
        EXPECT_EQ(AnyContains(files, "libwx_gtk3u_core"), c.toolkit);
        EXPECT_EQ(AnyContains(files, "/converter/docx2kvr_gui.so"), c.toolkit);
        EXPECT_FALSE(AnyContains(files, "webkit")) << "the web engine is never needed";
        if (c.exitCode == 1) {
            EXPECT_TRUE(result.errors.Contains("There is no file " + missing));
        }
    }
}

// The window module is taken from the program's own folder only. A program without one
// beside it converts all the same and says its messages on the error output, even with a
// module in the current folder and on the library path (opening that one would show a
// message box and hold the run until its time limit).
TEST(Docx2kvrProgram, TakesItsWindowsOnlyFromBesideItself)
{
    TempFolder temp;
    ASSERT_TRUE(wxFileName::Mkdir(temp.path + "bin"));
    const wxString program = temp.path + "bin/docx2kvr";
    ASSERT_TRUE(wxCopyFile(kBuiltProgram, program));
    ASSERT_EQ(chmod(program.utf8_str(), 0755), 0);
    ASSERT_TRUE(
        wxCopyFile(VAREK_BINARY_DIR "/converter/docx2kvr_gui.so", temp.path + "docx2kvr_gui.so"));
    ProgramPlace place;
    place.program = program;
    place.workingFolder = temp.path;
    place.environment["LD_LIBRARY_PATH"] = temp.path.utf8_string();

    const wxString input = temp.path + "Lease.docx";
    ASSERT_TRUE(testing::WriteDocx(input, Paragraph({"Текст договора"})));
    ProgramResult result = RunProgram({input}, temp.path + "data", false, true, "", place);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(wxFileName::FileExists(temp.path + "Lease.kvr"));

    const wxString missing = temp.path + "missing.docx";
    result = RunProgram({missing}, temp.path + "data", false, true, "", place);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.Contains("docx2kvr: no windows: ")) << result.errors;
    EXPECT_TRUE(result.errors.Contains("There is no file " + missing)) << result.errors;
}

// A viewable top-level window of the display with the given title, or 0.
Window FindTopLevel(Display* display, const char* title)
{
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return 0;
    }
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name && std::strcmp(name, title) == 0 &&
            XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable) {
            found = children[i];
        }
        if (name) {
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

// With a display, a failure shows the program's message box: a window titled with the
// program's name, light, with dark text on it, until the user closes it.
TEST(Docx2kvrProgram, ShowsAMessageBoxOnTheDisplay)
{
    TempFolder temp;
    const std::string missing = (temp.path + "missing.docx").utf8_string();
    testing::LimitedProcess process(
        {kBuiltProgram.utf8_string(), missing},
        {{"VAREK_MESSAGES_TO_STDERR", ""}, {"XDG_DATA_HOME", (temp.path + "data").utf8_string()}},
        RLIM_INFINITY, (temp.path + "errors").utf8_string(), {}, kRunLimits);

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    wxImage shot;
    wxRect where;
    int dark = 0;
    // The box counts as drawn once its face is light with some text on it: a box just mapped
    // may still be black, or show only part of its text.
    const auto drawn = [&] {
        return shot.IsOk() && shot.GetData()[3 * (where.width / 2)] > 180 && dark > 50 &&
               dark < where.width * where.height / 4;
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Looks again every 100 ms, at once when the program ends (the box then never comes).
    while (!drawn() && std::chrono::steady_clock::now() < end &&
           !process.WaitForEnd(std::chrono::milliseconds(100))) {
        const Window box = FindTopLevel(display, "Varekdocs");
        XWindowAttributes attributes;
        if (!box || !XGetWindowAttributes(display, box, &attributes)) {
            continue;
        }
        where = wxRect(attributes.x, attributes.y, attributes.width, attributes.height);
        shot = testing::ScreenImage(where);
        dark = 0;
        for (int y = 0; y < shot.GetHeight(); ++y) {
            for (int x = 0; x < shot.GetWidth(); ++x) {
                dark += shot.GetRed(x, y) < 100 && shot.GetGreen(x, y) < 100 &&
                        shot.GetBlue(x, y) < 100;
            }
        }
    }
    XCloseDisplay(display);
    const bool stillRunning = !process.Ended();
    process.Kill();
    process.Wait();

    EXPECT_TRUE(stillRunning) << "the box waits for its OK, but docx2kvr "
                              << process.End().Describe() << ": " << process.Errors();
    ASSERT_TRUE(shot.IsOk()) << "no window titled Varekdocs appeared";
    EXPECT_GT(where.width, where.height);
    EXPECT_GE(where.height, 40);
    // Mostly the light face of the box, with a line of text and a button's label on it.
    const unsigned char* face = shot.GetData() + 3 * (where.width / 2);
    EXPECT_GT(face[0], 180) << "top middle of the box";
    EXPECT_GT(dark, 50);
    EXPECT_LT(dark, where.width * where.height / 4);
}

TEST(ConversionProgressDialog, ShowsTheFileAndFollowsTheProgress)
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

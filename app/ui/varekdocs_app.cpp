// The program's start-up in steps (settings, folders, fonts, word files, the main window) and
// its shut-down.
#include "app/ui/varekdocs_app.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/ribbon/bar.h>
#include <wx/stdpaths.h>

#include "app/desktop_formats.h"
#include "app/ui/main_frame.h"
#include "app/ui/single_instance.h"
#include "core/app_options.h"
#include "core/globals.h"
#include "core/work_folders.h"
#include "databases/ui/database_manager_dialog.h"
#include "declension/declension_sources.h"
#include "interview/ui/record_editor_dialog.h"
#include "language/abbreviations.h"
#include "platform/messages.h"

namespace varek {

std::vector<wxString> EnumerateFontFamilies()
{
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    return std::vector<wxString>(faces.begin(), faces.end());
}

namespace {

// How long a start waits for a program that holds the lock but does not answer.
constexpr std::chrono::seconds kHandOverWait{10};
// How long the start waits for the main window to draw itself before it goes on.
constexpr std::chrono::milliseconds kFirstPaintWait{500};

// Start-up times are counted from here: the program's own code, after the dynamic loader.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

// Set in the environment, the start prints when each of its steps ended to the error output,
// for the start-up benchmark.
constexpr const char* kStartTraceVariable = "VAREKDOCS_START_TRACE";

double MillisecondsSinceProgramStart()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     kProgramStart)
        .count();
}

bool StartIsTraced()
{
    const char* value = std::getenv(kStartTraceVariable);
    return value != nullptr && *value != '\0';
}

// Runs the events until `window` has drawn itself once, for at most `limit` (a window that is
// not drawn, as on a display that shows nothing, does not hold the start back longer).
void LetWindowDraw(wxWindow& window, std::chrono::milliseconds limit)
{
    auto painted = std::make_shared<bool>(false);
    window.Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
        *painted = true;
        event.Skip();
    });
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!*painted && std::chrono::steady_clock::now() < deadline) {
        wxTheApp->Yield(true);
        if (!*painted) {
            wxMilliSleep(1);
        }
    }
}

// The Russian spelling dictionary, ready on the first declension: a declined form that is no
// word gives way to the typed word. A user's own dictionary is read from its text, the
// system's is mapped in the form the build laid out (its text read where the build made
// none). Without the files the forms go unchecked. The nouns' animacy and plural forms are
// mapped on the first declension that asks; without the file the rules alone tell them.
void OpenRussianWordFiles()
{
    const wxString wordImage = g_WorkFolders.GetWordListImagePath("ru_RU");
    declension::InstallSpellingDictionary(
        !g_WorkFolders.HasOwnDictionary("ru_RU") && wxFileName::FileExists(wordImage) ? wordImage
                                                                                      : wxString(),
        g_WorkFolders.GetAffixPath("ru_RU"), g_WorkFolders.GetDictionaryPath("ru_RU"));
    declension::InstallNounTable(g_WorkFolders.GetNounTableImagePath("ru_RU"));
}

} // namespace

ApplicationShell::ApplicationShell() = default;

ApplicationShell::~ApplicationShell()
{
    services.Remove();
}

ApplicationShell::StartResult ApplicationShell::Start(const std::vector<wxString>& files,
                                                      const Options& options)
{
    steps.clear();
    stepTimes.clear();
    services.messages.messageBoxes = options.messageBoxes;
    services.Install();
    // The database manager edits a record in the interview's record editor.
    SetRecordEditor(EditRecordInForm);
    StepDone("messages");

    // Our files go to the program that is running. One that is closing stops listening and
    // then lets go of its lock: this start waits for either and then runs on its own, but
    // never beside a program that holds the lock.
    const auto deadline = std::chrono::steady_clock::now() + kHandOverWait;
    for (;;) {
        instance = std::make_unique<SingleInstance>(options.instanceFolder);
        if (!instance->IsAnotherRunning()) {
            break;
        }
        SingleInstance::SendResult sent = instance->SendOpenCommands(files);
        if (sent != SingleInstance::SendResult::Unreachable) {
            StepDone("handed over");
            return sent == SingleInstance::SendResult::Sent ? StartResult::HandedOver
                                                            : StartResult::Failed;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ShowMessage("Varekdocs is already running, but it does not answer. Close it and "
                        "try again.",
                        MessageKind::Error);
            return StartResult::Failed;
        }
        instance.reset();
        wxMilliSleep(100);
    }
    StepDone("single instance");

    services.screen.LoadInstalledFonts(EnumerateFontFamilies());
    StepDone("fonts");
    g_WorkFolders.Init();
    StepDone("work folders");
    // A first run takes the desktop's dates, separators and currency as its settings.
    TakeDesktopFormatsOnFirstRun(LocaleEnvironment::FromProcess(), g_WorkFolders.GetServDbPath());
    g_AppOptions.Load();
    // Legal-form abbreviations ("ООО" and the like) for the declension of names.
    SetAbbreviationDatabase(g_WorkFolders.GetServDbPath());
    OpenRussianWordFiles();
    StepDone("options");

    frame = new MainFrame();
    StepDone("main frame");
    // A program that is closing takes no more files: a start from now on runs on its own.
    frame->onClosing = [this] { instance.reset(); };

    MainFrame* mainFrame = frame;
    instance->StartServer([mainFrame](const wxString& command) {
        if (g_MainFrame == mainFrame) {
            mainFrame->ExecuteShellCommand(command);
        }
    });
    StepDone("shell open");

    // The window is shown and drawn before the rest of the ribbon is made and the files
    // open: a document window waits for the web engine's first start, which takes a good
    // part of a second, and the window would stay blank meanwhile.
    frame->Show();
    StepDone("shown");
    LetWindowDraw(*frame->GetRibbon(), kFirstPaintWait);
    StepDone("painted");
    frame->CompleteRibbon();
    StepDone("ribbon");

    if (files.empty()) {
        frame->OpenDocumentFile(wxString());
    }
    for (const wxString& file : files) {
        frame->OpenDocumentFile(file);
    }
    StepDone("command line");

    wxString executable = options.executable.empty() ? wxStandardPaths::Get().GetExecutablePath()
                                                     : options.executable;
    FileAssociation::Runner runner = options.associationRunner;
    // After the window is up, so that the desktop tools do not hold back the first paint.
    frame->CallAfter([executable, runner] {
        FileAssociation association(executable);
        if (runner) {
            association.runner = runner;
        }
        association.Repair();
    });
    StepDone("association");
    return StartResult::Started;
}

void ApplicationShell::StepDone(const wxString& name)
{
    steps.push_back(name);
    stepTimes.push_back(MillisecondsSinceProgramStart());
    if (StartIsTraced()) {
        std::fprintf(stderr, "start: %9.1f ms  %s\n", stepTimes.back(), name.utf8_str().data());
    }
}

void ApplicationShell::Exit()
{
    if (frame != nullptr && g_MainFrame == frame) {
        frame->GetRecentFiles().Save();
    }
    instance.reset();
    frame = nullptr;
}

bool VarekdocsApp::OnInit()
{
    SetAppName("Varekdocs");
    SetVendorName("Vareksoft");
    std::vector<wxString> files;
    for (int i = 1; i < argc; ++i) {
        // A file named relative to the shell's folder; the document would take a relative
        // path as one under the templates folder.
        wxFileName name(argv[i]);
        name.MakeAbsolute();
        files.push_back(name.GetFullPath());
    }
    shell = std::make_unique<ApplicationShell>();
    startResult = shell->Start(files, {});
    // A start that handed its files over ends with success, without a main loop.
    return true;
}

int VarekdocsApp::OnRun()
{
    switch (startResult) {
    case ApplicationShell::StartResult::Started:
        return wxApp::OnRun();
    case ApplicationShell::StartResult::HandedOver:
        return 0;
    case ApplicationShell::StartResult::Failed:
        break;
    }
    return 1;
}

int VarekdocsApp::OnExit()
{
    if (shell) {
        shell->Exit();
    }
    return wxApp::OnExit();
}

} // namespace varek

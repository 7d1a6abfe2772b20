// ApplicationShell, the program's start-up and shut-down, and the wx application object.
#pragma once

#include <memory>
#include <vector>

#include <wx/app.h>

#include "app/file_association.h"
#include "app/ui/application_services.h"

namespace varek {

class MainFrame;
class SingleInstance;

std::vector<wxString> EnumerateFontFamilies();

// The program's start-up and shut-down, apart from the wx application object so that tests
// can run them.
class ApplicationShell {
public:
    struct Options {
        // Lock and socket folder of the single-instance check (empty: the runtime folder).
        wxString instanceFolder;
        // The program the file association names (empty: this process's executable).
        wxString executable;
        // Runs the desktop tools of the association (empty: the default runner).
        FileAssociation::Runner associationRunner;
        // False: no message boxes, the message sink set before takes the messages (tests
        // record them).
        bool messageBoxes = true;
    };
    enum class StartResult { Started, HandedOver, Failed };

    ApplicationShell();
    ~ApplicationShell();

    // Start-up in order: the services (message boxes), the single-instance check (a running program
    // gets the files and this start ends), the recent-file list, the fonts, the work folders and
    // data files, the options, the main frame, the main window shown, the command line (files,
    // else File New), and, once it is up, the file association checked and repaired.
    StartResult Start(const std::vector<wxString>& files, const Options& options);
    // After the main window has gone: the recent-file list is saved.
    void Exit();

    MainFrame* GetMainFrame() const { return frame; }
    // The steps of the last start-up, in the order they ran.
    const std::vector<wxString>& GetStartupSteps() const { return steps; }
    // When each of those steps ended, in milliseconds since the program's code began.
    const std::vector<double>& GetStartupStepTimes() const { return stepTimes; }

private:
    void StepDone(const wxString& name);

    // Installed by the start, for the program's whole life.
    ApplicationServices services;
    std::unique_ptr<SingleInstance> instance;
    MainFrame* frame = nullptr;
    std::vector<wxString> steps;
    std::vector<double> stepTimes;
};

// The application object of the program.
class VarekdocsApp : public wxApp {
public:
    bool OnInit() override;
    // The main loop after a start; 0 at once after a hand-over, 1 after a failed start.
    int OnRun() override;
    int OnExit() override;

private:
    std::unique_ptr<ApplicationShell> shell;
    ApplicationShell::StartResult startResult = ApplicationShell::StartResult::Failed;
};

} // namespace varek

#pragma once

// The table between docx2kvr and its window module (docx2kvr_gui.so, opened beside the
// program on the first window or message box). Plain C types only: the program is built
// without the GUI toolkit, and text crosses as UTF-8.

#ifdef __cplusplus
extern "C" {
#endif

// Changed whenever the table changes, so that a module of another build is refused.
#define DOCX2KVR_GUI_VERSION 1
// The one symbol the module exports: a function returning its table.
#define DOCX2KVR_GUI_ENTRY "docx2kvr_gui_table"
#define DOCX2KVR_GUI_FILE "docx2kvr_gui.so"

typedef struct Docx2kvrGui {
    int version;
    // Starts the toolkit on the display; nonzero when it runs. The toolkit may take its own
    // options out of the arguments.
    int (*start)(int* argc, char** argv);
    // Ends the toolkit; every window must be closed first.
    void (*stop)(void);
    // Shows the progress window for the input file; null when there is none to show.
    void* (*showProgress)(const char* path);
    // Moves the window's bar (0 to 1000; larger values show a full bar).
    void (*setProgress)(void* window, int position);
    void (*closeProgress)(void* window);
    // A message box; `kind` and `buttons` are the values of MessageKind and QuestionButtons,
    // the answer a value of Answer.
    void (*message)(const char* text, int kind);
    int (*ask)(const char* text, int buttons);
} Docx2kvrGui;

typedef const Docx2kvrGui* (*Docx2kvrGuiEntry)(void);

#ifdef __cplusplus
}
#endif

// The program's command numbers, each named once: the ribbon, the menus, the keys and the
// views send them, and the settings keep some of them ("ApplicationLook" holds a look's), so
// a number never changes.
#pragma once

namespace varek {

enum CommandNumber : int {
    kCmdHideShow = 1,
    kCmdReset = 103,
    kCmdDecreaseTopMargin = 110,
    kCmdStoreInRegisterMenu = 111,
    kCmdSpellCheck = 112,
    kCmdFromDatabase = 113,
    kCmdFromList = 114,
    kCmdFromClauses = 115,
    kCmdDictionaries = 284, // the drop-down of the spelling language commands
    kCmdQuickStyles = 319,
    kCmdColor = 781,
    kCmdTemplates = 784,
    kCmdRegisters = 785,
    kCmdRecent = 786,
    kCmdOpenAtStartup = 787,
    kCmdActiveRegister = 788,
    kCmdStoreInRegister = 790,
    kCmdExport = 792,
    kCmdEditDocument = 798,
    kCmdFind = 799,
    kCmdAbout = 802,
    kCmdDocumentParts = 803,
    kCmdDate = 804,
    kCmdSettings = 805,
    kCmdInterview = 807,
    kCmdDialog = 808,
    kCmdDialogEditor = 809,
    kCmdRunDialog = 810, // Open Dialog at Startup
    kCmdAutosave = 811,
    kCmdVariables = 814,
    kCmdLists = 815,
    kCmdClauses = 816,
    kCmdDatabases = 817,
    kCmdDirectAccess = 820,
    kCmdChangeStyle = 1147,
    kCmdRibbonKeys = 2769,      // F10 and Alt: the ribbon's commands as a menu of the keyboard
    kCmdFontFaceGallery = 2773, // the font faces keep the number of their drop-down
    kCmdFontColor = 2781,
    kCmdHighlightColor = 2782,
    kCmdThemeColors = 2783,
    kCmdThemeFonts = 2784,
    kCmdStyleSetGallery = 2785,
    kCmdUndoGallery = 2786,
    kCmdJustify = 2801,
    kCmdPaths = 2806,
    kCmdLookBlue = 5840,
    kCmdLookBlack = 5841,
    kCmdLookSilver = 5842,
    kCmdLookAqua = 5843,
    kCmdBold = 7608,
    kCmdItalic = 7610,
    kCmdUnderline = 7611,
    kCmdFontFace = 7618,
    kCmdFontSize = 7619,
    kCmdSubscript = 7621,
    kCmdSuperscript = 7622,
    kCmdAlignLeft = 32803,
    kCmdCenter = 32804,
    kCmdAlignRight = 32805,
    kCmdZoomNormal = 32861,
    kCmdZoomIn = 32866,
    kCmdZoomOut = 32869,
    kCmdInsertImage = 32904,
    kCmdPaste = 32910,
    kCmdSelectAll = 32911,
    kCmdFont = 32912,
    kCmdSpellLanguageFirst = 32945, // to kCmdSpellLanguageLast, one per spelling language
    kCmdSpellLanguageLast = 32976,
    kCmdFileOpen = 57601,
    kCmdFileClose = 57602,
    kCmdFileSave = 57603,
    kCmdPageSetup = 57605,
    kCmdPrint = 57607,
    kCmdPrintPreview = 57609,
    kCmdRecentFile1 = 57616, // to 57630, one per entry of the recent-file list
    kCmdCopy = 57634,
    kCmdCut = 57635,
    kCmdUndo = 57643,
    kCmdExit = 57665,
    kCmdHelp = 57670,
    kCmdHideRibbon = 57876,
    kCmdHideWorkspace = 57877,
};

inline constexpr int kRecentFileCommands = 15;

} // namespace varek

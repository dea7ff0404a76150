// CCommandLineInfo: the program's command line: a file to open, a file to print (on a printer), the
// sample calendar, a start hidden in the notification area, --help and --version.
#pragma once

#include <QString>
#include <QStringList>

// The request of a command line, numbered as the application's shell request field stores it.
enum class ShellCommand : int {
    Nothing = -1,
    FileNew = 0,
    FileOpen = 1,
    FilePrint = 2,
    FilePrintTo = 3,
    FileDde = 4,
    AppUnregister = 5,
};

// What main does with the command line before any window exists.
enum class CommandLineAction {
    Run,
    ShowHelp,
    ShowVersion,
    Error,
};

class CCommandLineInfo {
public:
    // arguments[0] is the program, as QCoreApplication::arguments() gives it.
    static CCommandLineInfo Parse(const QStringList& arguments);
    static QString HelpText();
    static QString VersionText();
    // What --help or --version prints when the command line asks for it (as Parse reads it); empty for
    // any other command line. Needs no application object, so it answers where no display is.
    static QString InformationText(const QStringList& arguments);

    ShellCommand m_shellCommand = ShellCommand::FileNew;
    QString m_fileName;    // the file to open or print; empty for a new calendar
    QString m_printerName; // --print-to only
    bool m_sample = false; // open the sample calendar (m_fileName is filled in by the application)
    bool m_hidden = false; // start in the notification area without showing the window
    CommandLineAction m_action = CommandLineAction::Run;
    QString m_error; // CommandLineAction::Error: what is wrong
};

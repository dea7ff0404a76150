// Parsing of the program's command line, on QCommandLineParser with the program's own messages.
#include "app/commandlineinfo.h"

#include "platform/commandline.h"
#include "res/ids_app.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#ifndef ORVANA_VERSION
// This fallback has to stay a string literal, because VersionText joins it to its neighbours at
// compile time.
#define ORVANA_VERSION "0"
#endif

// Works in stages, and the first one that applies decides the result: help or version, then a
// wrong option, then a missing printer name, then combinations that make no sense. Nothing is
// printed or thrown here; a failure comes back as the Error action with its text in m_error.
CCommandLineInfo CCommandLineInfo::Parse(const QStringList& arguments) {
    CCommandLineInfo info;
    // Returns a copy of info as filled so far, so a failed result can still carry values such as
    // m_printerName. Callers must look at m_action before using the other fields.
    auto fail = [&info](const QString& error) {
        info.m_action = CommandLineAction::Error;
        info.m_error = error;
        return info;
    };
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption print(QStringLiteral("print"));
    // The value name is what makes the parser take the next argument as the printer. Without it,
    // "--print-to P F" would leave both P and F as files.
    const QCommandLineOption printTo(QStringLiteral("print-to"), QString(), QStringLiteral("PRINTER"));
    const QCommandLineOption sample(QStringLiteral("sample"));
    const QCommandLineOption hidden(QStringLiteral("hidden"));
    const QList<QCommandLineOption> options{help, version, print, printTo, sample, hidden};

    // The arguments are taken in order up to the first wrong option: --help or --version before it
    // still wins, and it is reported by its own text.
    const qsizetype misspelled = FirstMisspelledOption(arguments, 1, options, false);
    QCommandLineParser parser;
    parser.addOptions(options);
    // Unlike process(), parse() neither prints nor ends the program. The index counts the program
    // name, so "orvana --help --bogus" gives 2 and the parser sees "orvana --help"; with the two
    // swapped it gives 1 and only the program name is parsed.
    const bool parsed = parser.parse(misspelled < 0 ? arguments : arguments.first(misspelled));
    // Names come in command line order, so "--version --help" shows the version. This runs before
    // the parse result is looked at, so "--help --print-to" still shows the help.
    for (const QString& name : parser.optionNames()) {
        if (help.names().contains(name)) {
            info.m_action = CommandLineAction::ShowHelp;
            return info;
        }
        if (version.names().contains(name)) {
            info.m_action = CommandLineAction::ShowVersion;
            return info;
        }
    }
    if (misspelled >= 0)
        return fail(QCoreApplication::translate("CCommandLineInfo", "unknown option %1")
                        .arg(DisplayName(arguments[misspelled])));
    // With the spellings checked, the one error left to the parser is --print-to as the last argument.
    if (!parsed)
        return fail(QCoreApplication::translate("CCommandLineInfo", "--print-to needs a printer name"));

    const bool printing = parser.isSet(print);
    const bool printingTo = parser.isSet(printTo);
    const QStringList files = parser.positionalArguments();
    info.m_sample = parser.isSet(sample);
    info.m_hidden = parser.isSet(hidden);
    if (printingTo)
        info.m_printerName = parser.value(printTo);
    if (printing && printingTo)
        return fail(
            QCoreApplication::translate("CCommandLineInfo", "--print and --print-to cannot be combined"));
    if (files.size() > 1)
        return fail(QCoreApplication::translate("CCommandLineInfo", "only one FILE may be given"));
    // A sample run goes on as FileOpen with an empty m_fileName, so m_sample is what tells it
    // apart from opening a file.
    if (info.m_sample && (!files.isEmpty() || printing || printingTo))
        return fail(QCoreApplication::translate("CCommandLineInfo", "--sample takes no FILE"));
    // Both print options together were refused above, so at most one is set and the message names
    // the right one.
    if ((printing || printingTo) && files.isEmpty())
        return fail(QCoreApplication::translate("CCommandLineInfo", "%1 needs a FILE")
                        .arg(printing ? QStringLiteral("--print") : QStringLiteral("--print-to")));
    if (!files.isEmpty())
        info.m_fileName = files.first();
    // With no file, no printing and no --sample, m_shellCommand keeps its initial value.
    if (printing)
        info.m_shellCommand = ShellCommand::FilePrint;
    else if (printingTo)
        info.m_shellCommand = ShellCommand::FilePrintTo;
    else if (!info.m_fileName.isEmpty() || info.m_sample)
        info.m_shellCommand = ShellCommand::FileOpen;
    return info;
}

// The option column is padded by hand to 28 characters; a new row needs the same width, or its
// description falls out of line.
QString CCommandLineInfo::HelpText() {
    //: Option names (--print) stay as they are.
    return QCoreApplication::translate("CCommandLineInfo", "Usage: orvana [FILE]\n"
                                                           "       orvana --print FILE\n"
                                                           "       orvana --print-to PRINTER FILE\n"
                                                           "       orvana --sample\n"
                                                           "       orvana --hidden\n") +
           QStringLiteral("\n") + LoadString(kStrUsageSummary) +
           QStringLiteral("\n\n  FILE                      ") + LoadString(kStrUsageFile) +
           QStringLiteral("\n  --print FILE              ") + LoadString(kStrUsagePrint) +
           QStringLiteral("\n  --print-to PRINTER FILE   ") + LoadString(kStrUsagePrintTo) +
           QStringLiteral("\n  --sample                  ") + LoadString(kStrUsageSample) +
           QStringLiteral("\n  --hidden                  ") +
           LoadString(NotificationAreaIds::kStrUsageHidden) +
           QStringLiteral("\n  --help                    ") +
           QCoreApplication::translate("CCommandLineInfo", "Show this text and end.") +
           QStringLiteral("\n  --version                 ") +
           QCoreApplication::translate("CCommandLineInfo", "Show the version and end.") +
           QStringLiteral("\n");
}

QString CCommandLineInfo::VersionText() {
    return QStringLiteral("orvana " ORVANA_VERSION "\n");
}

// Parses the arguments afresh and gives an empty string for both a normal run and an error, so an
// empty result doesn't mean the command line was accepted.
QString CCommandLineInfo::InformationText(const QStringList& arguments) {
    switch (Parse(arguments).m_action) {
    case CommandLineAction::ShowHelp:
        return HelpText();
    case CommandLineAction::ShowVersion:
        return VersionText();
    case CommandLineAction::Run:
    case CommandLineAction::Error:
        break;
    }
    return {};
}

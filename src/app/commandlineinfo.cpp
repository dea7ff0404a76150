// Parsing of the program's command line.
#include "app/commandlineinfo.h"

#include "res/strings.h"

#ifndef ORVANA_VERSION
#define ORVANA_VERSION "0"
#endif

CCommandLineInfo CCommandLineInfo::Parse(const QStringList& arguments) {
    CCommandLineInfo info;
    auto fail = [&info](const QString& error) {
        info.m_action = CommandLineAction::Error;
        info.m_error = error;
        return info;
    };
    bool print = false;
    bool printTo = false;
    bool optionsEnded = false;
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (optionsEnded || !arg.startsWith(u'-') || arg == QLatin1String("-")) {
            files << arg;
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            info.m_action = CommandLineAction::ShowHelp;
            return info;
        } else if (arg == QLatin1String("--version")) {
            info.m_action = CommandLineAction::ShowVersion;
            return info;
        } else if (arg == QLatin1String("--print")) {
            print = true;
        } else if (arg == QLatin1String("--print-to")) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("--print-to needs a printer name"));
            printTo = true;
            info.m_printerName = arguments[++i];
        } else if (arg == QLatin1String("--sample")) {
            info.m_sample = true;
        } else {
            return fail(QStringLiteral("unknown option %1").arg(arg));
        }
    }
    if (print && printTo)
        return fail(QStringLiteral("--print and --print-to cannot be combined"));
    if (files.size() > 1)
        return fail(QStringLiteral("only one FILE may be given"));
    if (info.m_sample && (!files.isEmpty() || print || printTo))
        return fail(QStringLiteral("--sample takes no FILE"));
    if ((print || printTo) && files.isEmpty())
        return fail(QStringLiteral("%1 needs a FILE")
                        .arg(print ? QStringLiteral("--print") : QStringLiteral("--print-to")));
    if (!files.isEmpty())
        info.m_fileName = files.first();
    if (print)
        info.m_shellCommand = ShellCommand::FilePrint;
    else if (printTo)
        info.m_shellCommand = ShellCommand::FilePrintTo;
    else if (!info.m_fileName.isEmpty() || info.m_sample)
        info.m_shellCommand = ShellCommand::FileOpen;
    return info;
}

QString CCommandLineInfo::HelpText() {
    return QStringLiteral("Usage: orvana [FILE]\n"
                          "       orvana --print FILE\n"
                          "       orvana --print-to PRINTER FILE\n"
                          "       orvana --sample\n"
                          "\n") +
           LoadString(61446) + QStringLiteral("\n\n  FILE                      ") + LoadString(61447) +
           QStringLiteral("\n  --print FILE              ") + LoadString(61448) +
           QStringLiteral("\n  --print-to PRINTER FILE   ") + LoadString(61449) +
           QStringLiteral("\n  --sample                  ") + LoadString(61450) +
           QStringLiteral("\n  --help                    Show this text and end."
                          "\n  --version                 Show the version and end.\n");
}

QString CCommandLineInfo::VersionText() {
    return QStringLiteral("orvana " ORVANA_VERSION "\n");
}

// The start-up sequence: the command line, the single-session check with fake sessions, the start-up
// file choice (with its trimming and its fallbacks) and the sample calendar.
#include "app/alreadyrunningdlg.h"
#include "app/mainframe.h"
#include "app/vantryapp.h"
#include "maptranslator.h"
#include "platform/commandline.h"
#include "platform/widgets/printdialogs.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "store/docresult.h"
#include "store/vantrydoc.h"
#include "testsupport.h"
#include "ui/dialogbuilder.h"

#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

// Starts the calendar program in-process with chosen arguments and checks what a user would get:
// the exit code, the main window, the open document, the message boxes and the dialogs. Before
// each row a new fixture and a new CVantryApp are made; the fixture holds the fake sessions,
// message boxes and modal runner that the application meets. A test first sets up files, profile
// values or fake sessions and then calls InitInstance, because the choices are made during that
// call. The parser tests skip the application and look only at CCommandLineInfo, and one test runs
// the built program as a process of its own.
class TstStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void commandLine_data();
    void commandLine();
    void helpVersionAndErrorsShowNoWindow_data();
    void helpVersionAndErrorsShowNoWindow();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void printRequestsEnd();
    void commandLineMessages_data();
    void commandLineMessages();
    void helpTextLines_data();
    void helpTextLines();
    void commandLineTextsFollowTheTranslation();
    void fileNameThatIsNotUtf8IsRefused();

    void startupFile_data();
    void startupFile();
    void unreadableStartupFileShowsItsMessage();
    void hugeStartupFileNameIsShortenedInItsMessage();
    void missingFileBoxStandsInTheMiddleOfTheScreen_data();
    void missingFileBoxStandsInTheMiddleOfTheScreen();

    void otherSessions_data();
    void otherSessions();
    void noOtherSessionNoDialog();
    void publishedSessionAnswersAndComesForward();

    void sampleCalendar();

private:
    // Declared before m_app, so the application is destroyed first even where cleanup() has not
    // run.
    std::unique_ptr<CShellFixture> m_fx;
    std::unique_ptr<CVantryApp> m_app;
};

// Qt Test calls this before each data row, not once per function, so no profile value, recent file
// or session carries over from one row to the next.
void TstStartup::init() {
    m_fx = std::make_unique<CShellFixture>();
    // The application shares the fixture's fake sessions, which is why the fixture has to be made
    // first. Tests can still fill m_fx->sessions until InitInstance looks at it.
    m_app = std::make_unique<CVantryApp>(m_fx->sessions);
}

void TstStartup::cleanup() {
    // The application goes before the fixture whose sessions it was given.
    m_app.reset();
    m_fx.reset();
    // Runs after both are gone, so a top-level window that outlives its application fails the row
    // that left it.
    QCOMPARE(VisibleTopLevels(), QStringList());
}

void TstStartup::commandLine_data() {
    QTest::addColumn<QStringList>("args");
    // The shell command as a number: 0 a new calendar, 1 open, 2 print, 3 print to a named
    // printer. GetShellRequest() gives the same numbers in the tests below.
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("sample");
    QTest::newRow("nothing: a new calendar") << QStringList{"orvana"} << 0 << ""
                                             << "" << false;
    QTest::newRow("a file opens it") << QStringList{"orvana", "a.orv"} << 1 << "a.orv"
                                     << "" << false;
    QTest::newRow("--print FILE") << QStringList{"orvana", "--print", "a.orv"} << 2 << "a.orv"
                                  << "" << false;
    QTest::newRow("--print-to PRINTER FILE")
        << QStringList{"orvana", "--print-to", "Laser", "a.orv"} << 3 << "a.orv"
        << "Laser" << false;
    // Without the "--" this name would be read as an option and refused, as "-help" is in
    // commandLineMessages.
    QTest::newRow("a file after -- may start with a dash")
        << QStringList{"orvana", "--", "-odd.orv"} << 1 << "-odd.orv"
        << "" << false;
    // The sample counts as an open request with an empty file name; only the m_sample flag tells
    // it from a plain open.
    QTest::newRow("--sample opens the sample") << QStringList{"orvana", "--sample"} << 1 << ""
                                               << "" << true;
    // The argument after --print-to is taken as it is, whatever it looks like. Here "--help"
    // becomes the printer name and "a.orv" the file, so the action stays Run and no help is shown.
    QTest::newRow("--print-to takes the next argument as the printer")
        << QStringList{"orvana", "--print-to", "--help", "a.orv"} << 3 << "a.orv"
        << "--help" << false;
    // One dash with nothing after it is neither an option nor a request for standard input.
    QTest::newRow("a lone dash is a file") << QStringList{"orvana", "-"} << 1 << "-"
                                           << "" << false;
}

void TstStartup::commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, request);
    QFETCH(QString, file);
    QFETCH(QString, printer);
    QFETCH(bool, sample);
    // The rows hold the whole argument list: the first element is the program name and is never
    // taken for a file. So {"orvana"} alone gives request 0.
    const CCommandLineInfo info = CCommandLineInfo::Parse(args);
    QCOMPARE(info.m_action, CommandLineAction::Run);
    QCOMPARE(int(info.m_shellCommand), request);
    QCOMPARE(info.m_fileName, file);
    QCOMPARE(info.m_printerName, printer);
    QCOMPARE(info.m_sample, sample);
}

void TstStartup::helpVersionAndErrorsShowNoWindow_data() {
    QTest::addColumn<QStringList>("args");
    // Help and version end with 0, a command line that cannot be used with 2. A print request that
    // fails ends with 1, see printRequestsEnd.
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--help") << QStringList{"orvana", "--help"} << 0;
    QTest::newRow("--version") << QStringList{"orvana", "--version"} << 0;
    QTest::newRow("an unknown option") << QStringList{"orvana", "--frobnicate"} << 2;
    QTest::newRow("two files") << QStringList{"orvana", "a.orv", "b.orv"} << 2;
    QTest::newRow("--print without a file") << QStringList{"orvana", "--print"} << 2;
    QTest::newRow("--print-to without a printer") << QStringList{"orvana", "--print-to"} << 2;
}

void TstStartup::helpVersionAndErrorsShowNoWindow() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    // InitInstance returns false whenever the session is to end at once, wanted or not; only the
    // exit code tells the two apart.
    QVERIFY(!m_app->InitInstance(args));
    QCOMPARE(m_app->GetExitCode(), exitCode);
    QVERIFY(!m_app->GetMainFrame());
    // The command line is settled before other sessions are looked for, so asking for help never
    // leads to the already-running dialog.
    QCOMPARE(m_fx->sessions->findCalls, 0);
}

void TstStartup::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("printed"); // the start of the standard output
    QTest::newRow("--help") << QStringList{"--help"} << "Usage: orvana [FILE]\n";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: orvana [FILE]\n";
    QTest::newRow("--version") << QStringList{"--version"} << "orvana ";
    // Reading stops at --help, so the wrong option after it is never reached and the exit code
    // stays 0.
    QTest::newRow("--help before a wrong option") << QStringList{"--help", "--frobnicate"} << "Usage: orvana";
}

void TstStartup::helpAndVersionNeedNoDisplay() {
    QFETCH(QStringList, args);
    QFETCH(QString, printed);
    // The program itself, where no display can be reached: no X server, no Wayland, Qt's default platform.
    QProcess process;
    // Starts from the full environment and removes only the names below, so that whatever else the
    // program needs to run is kept. QT_QPA_PLATFORM has to go too, or a platform chosen for the
    // test run would be passed on and hide a need for a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana"), args);
    // Also false when the program could not be started at all, so a wrong path fails here. The
    // limit is 20 seconds.
    QVERIFY(process.waitForFinished(20000));
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    QVERIFY2(out.startsWith(printed), qPrintable(out));
    QVERIFY(out.endsWith(u'\n'));
    // Nothing at all may be on the error stream. A complaint from Qt about a display it cannot
    // reach would show up here even if the help text were printed.
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), QString());
}

void TstStartup::printRequestsEnd() {
    // A print request asks no other session; where no printer is installed the session ends with an
    // error before any dialog (the printing itself: tests/print).
    struct SNoPrinter final : CDesktopPrintDialogs {
        // Refusing every printer stands for a machine where none is installed, so the result does
        // not depend on the printers of the machine that runs the test.
        bool SelectPrinter(QPrinter&, const QString&) override { return false; }
    };
    InstallPrintDialogs(std::make_shared<SNoPrinter>());
    const QString file = WriteCalendar(m_fx->Path(QStringLiteral("print.orv")), {QStringLiteral("Lunch")});
    // One other session is there to be found. If the print request did look for sessions,
    // findCalls would show it, and so would the dialog count.
    m_fx->sessions->sessions = {{QStringLiteral("s"), QStringLiteral("Untitled - Orvana")}};
    QVERIFY(!m_app->InitInstance({QStringLiteral("orvana"), QStringLiteral("--print"), file}));
    // Taken out before the comparisons, since a failing one returns from the function and would
    // leave the refusing dialogs installed for later tests.
    InstallPrintDialogs(nullptr);
    QCOMPARE(m_app->GetShellRequest(), 2);
    // 1 is the failed print; 2 would mean that the command line itself was refused.
    QCOMPARE(m_app->GetExitCode(), 1);
    QVERIFY(!m_app->GetMainFrame());
    QCOMPARE(m_fx->modal->Runs(), 0);
    QCOMPARE(m_fx->sessions->findCalls, 0);
}

void TstStartup::commandLineMessages_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    // Empty unless the action is Error.
    QTest::addColumn<QString>("error");
    const int help = int(CommandLineAction::ShowHelp);
    const int version = int(CommandLineAction::ShowVersion);
    const int error = int(CommandLineAction::Error);
    // The arguments are read in order: what comes first wins.
    QTest::newRow("--help before an unknown option") << QStringList{"--help", "--frob"} << help << "";
    QTest::newRow("an unknown option before --help")
        << QStringList{"--frob", "-h"} << error << "unknown option --frob";
    QTest::newRow("--version before --help") << QStringList{"--version", "--help"} << version << "";
    // A file name before -h does not matter: the file is read, then -h ends the reading with the
    // help action.
    QTest::newRow("-h before --version") << QStringList{"a.orv", "-h", "--version"} << help << "";
    QTest::newRow("--help before --print-to without a printer")
        << QStringList{"--help", "--print-to"} << help << "";
    // Only the spellings of the help text.
    QTest::newRow("one dash before a word") << QStringList{"-help"} << error << "unknown option -help";
    QTest::newRow("two dashes before a letter") << QStringList{"--h"} << error << "unknown option --h";
    // A value is not split off at "=". The whole argument counts as the option's name, which is
    // why the message repeats it with the "=Laser".
    QTest::newRow("a printer after =")
        << QStringList{"--print-to=Laser", "a.orv"} << error << "unknown option --print-to=Laser";
    QTest::newRow("a value after --print")
        << QStringList{"--print=a.orv"} << error << "unknown option --print=a.orv";
    // DecodeArgument keeps the byte that is not UTF-8 recognisable, so the message can write it as
    // the four characters \xff. In the literal the escape ends at the "o"; followed by a letter
    // from a to f it would swallow that letter as one more hex digit.
    QTest::newRow("not UTF-8") << QStringList{DecodeArgument("--fr\xffob")} << error
                               << "unknown option --fr\\xffob";
    // The file given earlier does not help: --print-to is the last argument, so there is nothing
    // to take as the printer. With a printer but no file the message is another one, as the last
    // row shows.
    QTest::newRow("--print-to without a printer")
        << QStringList{"a.orv", "--print-to"} << error << "--print-to needs a printer name";
    // The arguments are otherwise complete, with printer "L" and file "a.orv", so the combination
    // alone is what is refused.
    QTest::newRow("--print with --print-to") << QStringList{"--print", "--print-to", "L", "a.orv"} << error
                                             << "--print and --print-to cannot be combined";
    // The "--" is not counted as a file itself, but a name after it still counts towards the limit
    // of one.
    QTest::newRow("two files") << QStringList{"a.orv", "--", "b.orv"} << error
                               << "only one FILE may be given";
    QTest::newRow("--sample with a file")
        << QStringList{"--sample", "a.orv"} << error << "--sample takes no FILE";
    QTest::newRow("--print without a file") << QStringList{"--print"} << error << "--print needs a FILE";
    QTest::newRow("--print-to without a file")
        << QStringList{"--print-to", "L"} << error << "--print-to needs a FILE";
}

void TstStartup::commandLineMessages() {
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QString, error);
    // The rows leave the program name out, unlike those of commandLine, so it is put in front
    // here. Without it the first argument would be passed over as the program name.
    const CCommandLineInfo info = CCommandLineInfo::Parse(QStringList{QStringLiteral("orvana")} + args);
    QCOMPARE(int(info.m_action), action);
    QCOMPARE(info.m_error, error);
}

void TstStartup::helpTextLines_data() {
    // Example of the column: "  --print FILE" is 14 characters long, so 14 blanks follow before
    // its description.
    QTest::addColumn<QString>("line"); // a whole line of --help, its column of descriptions at 28
    QTest::newRow("first usage line") << "Usage: orvana [FILE]";
    QTest::newRow("last usage line") << "       orvana --hidden";
    QTest::newRow("summary") << "Start Orvana, the desktop calendar; open FILE when given.";
    QTest::newRow("FILE") << "  FILE                      The calendar file to open.";
    QTest::newRow("--print") << "  --print FILE              Print FILE and end.";
    QTest::newRow("--help") << "  --help                    Show this text and end.";
    QTest::newRow("--version") << "  --version                 Show the version and end.";
}

void TstStartup::helpTextLines() {
    QFETCH(QString, line);
    const QString help = CCommandLineInfo::HelpText();
    QVERIFY(help.endsWith(u'\n'));
    // The usage lines, then one blank line before the summary and one after it.
    QVERIFY2(help.contains(QStringLiteral("orvana --hidden\n\nStart Orvana")), qPrintable(help));
    // Splitting first makes this a comparison of whole lines: a wrong number of blanks or a text
    // added at the end fails, which a search in the full text would let through.
    QVERIFY2(help.split(u'\n').contains(line), qPrintable(help));
}

// The messages and the help's own lines are the translation's, the option names where it puts them.
void TstStartup::commandLineTextsFollowTheTranslation() {
    // The first string is the translation context and the left one of each pair the source text.
    // Both have to match those in the program letter for letter; after a change of wording there,
    // the English text comes back and the test fails.
    CMapTranslator translator(
        QStringLiteral("CCommandLineInfo"),
        {{QStringLiteral("%1 needs a FILE"), QStringLiteral("Für %1 fehlt die DATEI")},
         {QStringLiteral("Show this text and end."), QStringLiteral("Diesen Text zeigen und beenden.")}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const CCommandLineInfo info =
        CCommandLineInfo::Parse({QStringLiteral("orvana"), QStringLiteral("--print")});
    const QStringList help = CCommandLineInfo::HelpText().split(u'\n');
    // Both texts were made while the translator was installed and are plain strings by now, so
    // removing it does not change them.
    QCoreApplication::removeTranslator(&translator);
    // The option is put in after translating: "%1 needs a FILE" becomes "Für %1 fehlt die DATEI",
    // and only then does --print take the place of %1. A message glued together from pieces could
    // not move the name into the middle.
    QCOMPARE(info.m_error, QStringLiteral("Für --print fehlt die DATEI"));
    // The description still begins at column 28; only its text is the translation's.
    QVERIFY(help.contains(QStringLiteral("  --help                    Diesen Text zeigen und beenden.")));
}

void TstStartup::fileNameThatIsNotUtf8IsRefused() {
    // cal\xff.orv exists, and so does the name that decoding it with a replacement character gives;
    // neither is opened (nor later saved over): a message, then a new calendar.
    const QByteArray raw = QFile::encodeName(m_fx->Path(QStringLiteral("cal"))) + "\xff.orv";
    // Made with the system call, which takes the raw bytes. Going through a QString would encode
    // the name anew and create a different file.
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    // The byte \xff becomes a replacement character here, which is a valid name, but that of
    // another file.
    const QString mangled = QFile::decodeName(raw);
    // Puts a calendar with one event under the mangled name. Had the application opened it by
    // mistake, the event count below would be 1 instead of 0.
    QVERIFY(QFile::copy(WriteCalendar(m_fx->Path(QStringLiteral("other.orv")), {QStringLiteral("Wrong")}),
                        mangled));
    const QString name = DecodeArgument(raw);
    // Precondition of the test: the decoded argument can still be told from a name that stands for
    // itself exactly.
    QVERIFY(!IsExactFileName(name));

    // The result is kept and checked only after the unlink, since a failing QVERIFY returns and
    // would leave the file behind.
    const bool started = m_app->InitInstance({QStringLiteral("orvana"), name});
    ::unlink(raw.constData()); // the fixture's folder cannot remove a name that is not UTF-8
    QVERIFY(started);
    // The request stays "open" although a new calendar is what comes up.
    QCOMPARE(m_app->GetShellRequest(), 1);
    QCOMPARE(m_app->GetDocument()->GetPathName(), QString());
    QCOMPARE(m_app->GetDocument()->GetEventCount(), 0);
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    // The text is compared with the program's own function for it, then its beginning with a
    // literal path, so that the escaped form of the byte is checked independently.
    QCOMPARE(m_fx->boxes->Shown()[0].text, InexactFileNameText(name));
    QVERIFY(m_fx->boxes->Shown()[0].text.startsWith(m_fx->Path(QStringLiteral("cal\\xff.orv"))));
    QCOMPARE(m_fx->boxes->Shown()[0].icon, MsgIcon::Warning);
    QCOMPARE(m_fx->boxes->Shown()[0].buttons, MsgButtons::Ok);
}

void TstStartup::startupFile_data() {
    QTest::addColumn<int>("choice");          // -1: never written
    QTest::addColumn<QString>("startupName"); // "%1" stands for the path of cal.orv
    QTest::addColumn<QString>("recentFile1");
    QTest::addColumn<QString>("commandLine"); // "%2" stands for other.orv
    QTest::addColumn<QString>("opened");      // "", "%1" or "%2"
    QTest::newRow("0 opens the named file without the blanks around it") << 0 << "  \t%1  "
                                                                         << ""
                                                                         << ""
                                                                         << "%1";
    // Trimming leaves an empty name, which counts as no file rather than as a file that cannot be
    // found.
    QTest::newRow("0 with a blank name starts a new calendar") << 0 << "   "
                                                               << ""
                                                               << ""
                                                               << "";
    QTest::newRow("1 opens the most recent file") << 1 << ""
                                                  << "%1"
                                                  << ""
                                                  << "%1";
    // The start-up name is set to other.orv on purpose: with choice 1 it must not serve as a
    // fallback for the empty list.
    QTest::newRow("1 with an empty list starts a new calendar") << 1 << "%2"
                                                                << ""
                                                                << ""
                                                                << "";
    QTest::newRow("2 opens no file") << 2 << "%1"
                                     << "%1"
                                     << ""
                                     << "";
    // Both the named file and the recent file could be opened in this row and the next, so taking
    // the value for 0 or 1 would show as cal.orv being open.
    QTest::newRow("7 reads as 2: no file") << 7 << "%1"
                                           << "%1"
                                           << ""
                                           << "";
    QTest::newRow("never set reads as 2: no file") << -1 << "%1"
                                                   << "%1"
                                                   << ""
                                                   << "";
    QTest::newRow("a command-line file wins over choice 0") << 0 << "%1"
                                                            << ""
                                                            << "%2"
                                                            << "%2";
    QTest::newRow("a command-line file wins over choice 1") << 1 << ""
                                                            << "%1"
                                                            << "%2"
                                                            << "%2";
    // "%3" is the path of a file that is never written. The start-up file could be opened, but a
    // file on the command line rules it out even when opening fails.
    QTest::newRow("a command-line file that cannot be opened gives a new calendar, not the start-up file")
        << 0 << "%1"
        << ""
        << "%3"
        << "";
}

// Writes both calendars and the row's profile values, starts the application, then compares
// document, title, recent-file list and request with the row.
void TstStartup::startupFile() {
    QFETCH(int, choice);
    QFETCH(QString, startupName);
    QFETCH(QString, recentFile1);
    QFETCH(QString, commandLine);
    QFETCH(QString, opened);
    const QString cal = WriteCalendar(m_fx->Path(QStringLiteral("cal.orv")), {QStringLiteral("Dentist")});
    const QString other = WriteCalendar(m_fx->Path(QStringLiteral("other.orv")), {QStringLiteral("Meeting")});
    const QString missing = m_fx->Path(QStringLiteral("missing.orv"));
    // Takes its argument by value, so the row's own string is left alone. An empty string stays
    // empty, which lets the rows use "" for "no path".
    auto fill = [&](QString s) {
        return s.replace(QLatin1String("%1"), cal)
            .replace(QLatin1String("%2"), other)
            .replace(QLatin1String("%3"), missing);
    };
    // For -1 the key is left out of the profile altogether, which is not the same as writing a
    // value that is out of range.
    if (choice >= 0)
        QVERIFY(CProfile::WriteProfileInt(QStringLiteral("Settings"),
                                          QStringLiteral("StartupFileRadioButton"), choice));
    QVERIFY(CSettingsSection::WriteStartupFileName(fill(startupName)));
    // With an empty row value the list has no File1 entry at all.
    if (!recentFile1.isEmpty())
        QVERIFY(CProfile::WriteProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1"),
                                             fill(recentFile1)));
    QStringList args{QStringLiteral("orvana")};
    if (!commandLine.isEmpty())
        args << fill(commandLine);

    QVERIFY(m_app->InitInstance(args));
    CMainFrame* frame = m_app->GetMainFrame();
    QVERIFY(frame && frame->isVisible());
    CVantryDoc* doc = m_app->GetDocument();
    // The path is compared without blanks: "  \t%1  " was stored, yet the document has the bare
    // path of cal.orv.
    QCOMPARE(doc->GetPathName(), fill(opened));
    // Neither opening a file nor starting a new calendar may leave the document marked as changed.
    QVERIFY(!doc->IsModified());
    if (opened.isEmpty()) {
        QCOMPARE(doc->GetEventCount(), 0);
        QCOMPARE(frame->GetTitleText(), QStringLiteral("Untitled - Orvana"));
    } else {
        QCOMPARE(doc->GetEventCount(), 1);
        QCOMPARE(frame->GetTitleText(), QFileInfo(fill(opened)).fileName() + QStringLiteral(" - Orvana"));
        // The opened file heads the recent-file list.
        QCOMPARE(CProfile::GetProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1")),
                 fill(opened));
    }
    // The request tells what the command line asked for, not what was opened: a start-up file
    // opened through choice 0 or 1 still leaves it at 0.
    QCOMPARE(m_app->GetShellRequest(), commandLine.isEmpty() ? 0 : 1);
}

void TstStartup::unreadableStartupFileShowsItsMessage() {
    // A damaged start-up file: the store's messages, in order, then a new calendar.
    const QString damaged = m_fx->Path(QStringLiteral("damaged.orv"));
    QFile f(damaged);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("0300000005000000ffff"));
    f.close();
    // A second document opens the same file directly and supplies the expected errors, so the test
    // need not repeat the store's messages.
    CVantryDoc oracle;
    const SDocResult expected = oracle.OnOpenDocument(damaged);
    QVERIFY(!expected.ok);
    // Without at least one error the loop below would compare nothing and the test would pass
    // empty.
    QVERIFY(!expected.errors.isEmpty());

    QVERIFY(CSettingsSection::WriteStartupFileRadioButton(0));
    QVERIFY(CSettingsSection::WriteStartupFileName(damaged));
    QVERIFY(m_app->InitInstance({QStringLiteral("orvana")}));
    QCOMPARE(m_app->GetDocument()->GetPathName(), QString());
    // One box for each error. The count is checked first because the loop indexes the boxes by the
    // position of the error.
    QCOMPARE(m_fx->boxes->Shown().size(), expected.errors.size());
    for (qsizetype i = 0; i < expected.errors.size(); ++i) {
        QCOMPARE(m_fx->boxes->Shown()[i].text, DocErrorText(expected.errors[i]));
        QCOMPARE(m_fx->boxes->Shown()[i].icon, MsgIcon::Warning);
        QCOMPARE(m_fx->boxes->Shown()[i].buttons, MsgButtons::Ok);
    }
}

void TstStartup::hugeStartupFileNameIsShortenedInItsMessage() {
    // A name of a million characters in the profile: the message shows it shortened in its middle.
    const QString name = m_fx->Path(QStringLiteral("cal-")) + QString(1000000, u'n') + QStringLiteral(".orv");
    QVERIFY(CSettingsSection::WriteStartupFileRadioButton(0));
    QVERIFY(CSettingsSection::WriteStartupFileName(name));
    QVERIFY(m_app->InitInstance({QStringLiteral("orvana")}));
    QCOMPARE(m_app->GetDocument()->GetPathName(), QString());
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    const QString text = m_fx->boxes->Shown()[0].text;
    // The limit covers the whole message, path and wording together. On failure only the length is
    // printed, not what might be a million characters.
    QVERIFY2(text.size() < 400, qPrintable(QString::number(text.size())));
    // Beginning and end are both checked, so the cut must lie in the middle: the folder and
    // "cal-nnn" are still there, and so is "nnn.orv".
    QVERIFY2(text.startsWith(m_fx->Path(QStringLiteral("cal-nnn"))), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("nnn.orv")), qPrintable(text));
}

void TstStartup::missingFileBoxStandsInTheMiddleOfTheScreen_data() {
    QTest::addColumn<bool>("startupFile"); // else named on the command line
    QTest::newRow("the start-up file") << true;
    QTest::newRow("a file on the command line") << false;
}

void TstStartup::missingFileBoxStandsInTheMiddleOfTheScreen() {
    // The real box: the main window is not shown yet when it comes.
    QFETCH(bool, startupFile);
    // Copies the installed services and replaces only the message boxes; the rest stays as the
    // fixture set it. The fixture's list of shown boxes stays out of use here.
    SServices s = Services();
    s.messageBoxes = std::make_shared<CQtMessageBoxes>();
    InstallServices(s);
    const QString missing = m_fx->Path(QStringLiteral("missing.orv"));
    QStringList args{QStringLiteral("orvana")};
    if (startupFile) {
        QVERIFY(CSettingsSection::WriteStartupFileRadioButton(0));
        QVERIFY(CSettingsSection::WriteStartupFileName(missing));
    } else {
        args << missing;
    }
    QString text;
    QPoint centre;
    // Starts as true, so the check below cannot pass by default if the box never comes.
    bool frameShown = true;
    // Set up before InitInstance, since the box comes up during that call. The values are taken
    // while the box is open and compared later; done() closes it, as nobody is there to press a
    // button.
    WhenMessageBoxShows([&](QMessageBox* box) {
        text = box->text();
        centre = box->frameGeometry().center();
        // A frame that does not exist yet and one that exists but is hidden both count as not
        // shown.
        frameShown = m_app->GetMainFrame() && m_app->GetMainFrame()->isVisible();
        box->done(QMessageBox::Ok);
    });
    // A file that is not found does not end the program: after the message the start goes on.
    QVERIFY(m_app->InitInstance(args));
    QVERIFY2(text.contains(QStringLiteral("was not found")), qPrintable(text));
    QVERIFY(!frameShown);
    const QPoint expected = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The distances in x and y are added: 2 and 2 still pass, 3 and 2 do not. The small allowance
    // takes up rounding when sizes are halved.
    QVERIFY2((centre - expected).manhattanLength() <= 4,
             qPrintable(QStringLiteral("box at %1,%2").arg(centre.x()).arg(centre.y())));
}

void TstStartup::otherSessions_data() {
    // The dialog's control number: 2 is Cancel, 1043 Go To Existing, 1044 Go To New.
    QTest::addColumn<int>("button");  // pressed in the dialog
    // Counts in the list as displayed, which is sorted by title, not in the order in which the
    // sessions were found.
    QTest::addColumn<int>("row");     // selected before; -1: none
    QTest::addColumn<bool>("starts"); // this session goes on
    QTest::addColumn<QString>("broughtForward");
    QTest::newRow("Cancel ends without a window") << 2 << 0 << false << "";
    // Row 1 is "Work.orv - Orvana", because "Home.orv" sorts before it; hence /s/work is expected
    // although it is the first of the fake sessions.
    QTest::newRow("Go To Existing brings the chosen one forward and ends") << 1043 << 1 << false << "/s/work";
    QTest::newRow("Go To Existing without a selection starts one more session") << 1043 << -1 << true << "";
    QTest::newRow("Go To New starts one more session") << 1044 << 0 << true << "";
}

void TstStartup::otherSessions() {
    QFETCH(int, button);
    QFETCH(int, row);
    QFETCH(bool, starts);
    QFETCH(QString, broughtForward);
    // Given out of order on purpose, so that the sorted list expected below proves that the dialog
    // sorts.
    m_fx->sessions->sessions = {{QStringLiteral("/s/work"), QStringLiteral("Work.orv - Orvana")},
                                {QStringLiteral("/s/home"), QStringLiteral("Home.orv - Orvana")}};
    QStringList listed;
    bool noParent = false;
    // Acts as the user once the dialog runs. It only records what it sees, because QVERIFY and
    // QCOMPARE return without a value and cannot be used in a function that returns the dialog's
    // result.
    m_fx->modal->Add([&](QDialog* dlg) {
        noParent = dlg->parentWidget() == nullptr;
        auto* list = GetDlgItemAs<QListWidget>(dlg, 1042);
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        // Clears the selection explicitly, so the row does not depend on whether the dialog opens
        // with an entry selected.
        if (row < 0)
            list->clearSelection();
        else
            list->setCurrentRow(row);
        GetDlgItemAs<QPushButton>(dlg, button)->click();
        return dlg->result();
    });
    QCOMPARE(m_app->InitInstance({QStringLiteral("orvana")}), starts);
    QCOMPARE(m_fx->modal->Runs(), 1);
    QVERIFY(noParent);
    QCOMPARE(listed, (QStringList{"Home.orv - Orvana", "Work.orv - Orvana"}));
    // Exactly the chosen session is brought forward, and none when this session goes on or the
    // user cancels.
    QCOMPARE(m_fx->sessions->broughtForward,
             broughtForward.isEmpty() ? QStringList() : QStringList{broughtForward});
    if (starts) {
        QVERIFY(m_app->GetMainFrame()->isVisible());
    } else {
        // Giving way to another session, or cancelling, is not an error.
        QCOMPARE(m_app->GetExitCode(), 0);
        QVERIFY(!m_app->GetMainFrame());
        // A session that ends here must not have announced itself, or others could find one that
        // is about to vanish.
        QVERIFY(!m_fx->sessions->publishedTitle);
    }
}

void TstStartup::noOtherSessionNoDialog() {
    QVERIFY(m_app->InitInstance({QStringLiteral("orvana")}));
    // The fake sessions are empty unless a test fills them. The search is still made, and just
    // once, in an ordinary start.
    QCOMPARE(m_fx->sessions->findCalls, 1);
    QCOMPARE(m_fx->modal->Runs(), 0);
}

void TstStartup::publishedSessionAnswersAndComesForward() {
    const QString file = WriteCalendar(m_fx->Path(QStringLiteral("Family.orv")), {QStringLiteral("Lunch")});
    QVERIFY(m_app->InitInstance({QStringLiteral("orvana"), file}));
    // Checked before the call on the next line, which needs a function to be there.
    QVERIFY(m_fx->sessions->publishedTitle);
    QCOMPARE(m_fx->sessions->publishedTitle(), QStringLiteral("Family.orv - Orvana"));
    CMainFrame* frame = m_app->GetMainFrame();
    // The window has to be on the screen before it is minimized; the state changes after that may
    // arrive late, so they are waited for with QTRY_VERIFY.
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    frame->showMinimized();
    QTRY_VERIFY(frame->isMinimized());
    // Calls what another session would set off by Go To Existing. The window must come back from
    // its minimized state, not merely be raised in the stacking order.
    m_fx->sessions->publishedRaise();
    QTRY_VERIFY(!frame->isMinimized());
    QVERIFY(frame->isVisible());
}

void TstStartup::sampleCalendar() {
    QVERIFY(m_app->InitInstance({QStringLiteral("orvana"), QStringLiteral("--sample")}));
    CVantryDoc* doc = m_app->GetDocument();
    // The sample is opened from below the fixture's own data folder, so the test writes nothing
    // into the user's files.
    QVERIFY(doc->GetPathName().startsWith(m_fx->Path(QStringLiteral("data"))));
    QCOMPARE(QFileInfo(doc->GetPathName()).fileName(), QStringLiteral("Sample Calendar.orv"));
    // A loose lower bound, so events can be added to or taken from the sample without touching the
    // test.
    QVERIFY(doc->GetEventCount() > 10);
    QCOMPARE(m_app->GetMainFrame()->GetTitleText(), QStringLiteral("Sample Calendar.orv - Orvana"));
    QCOMPARE(m_fx->boxes->Shown().size(), 0);
}

// Makes the application object and runs the private slots in the order of their declaration; init,
// cleanup and the _data functions are called around them. The .moc file is included because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(TstStartup)
#include "tst_startup.moc"

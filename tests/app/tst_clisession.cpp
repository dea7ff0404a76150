// orvana-cli changes a calendar that a session has open: the change reaches the session over its socket
// and becomes one undo step there, saved when the session had nothing unsaved and left unsaved
// otherwise; a session under an open window cannot take it, and with changes of its own nothing is
// changed. The session here serves the real socket; orvana-cli runs as its own process.
#include "app/mainframe.h"
#include "app/vantryapp.h"
#include "model/eventitem.h"
#include "platform/widgets/sessions.h"
#include "store/vantrydoc.h"
#include "testsupport.h"
#include "undo/eventcommands.h"

#include "clirun.h"
#include <QDialog>
#include <QDir>

#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {} // namespace

class TstCliSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void changeReachesTheSession_data();
    void changeReachesTheSession();
    void sessionUnderAWindowRefuses_data();
    void sessionUnderAWindowRefuses();
    void importIntoCalendarWithUnsavedChangesIsRefused();
    void sessionAnswersWhatItCannotDo_data();
    void sessionAnswersWhatItCannotDo();
    void desktopProgramTakesTheChange();

private:
    std::unique_ptr<CVantryApp> Start();
    // orvana-cli with the arguments (the calendar file put in for "CAL"), the session's events served
    // while it runs.
    SCliRun RunCli(const QStringList& args);
    QString LunchUid() const;

    std::unique_ptr<QTemporaryDir> m_runtime;
    QByteArray m_oldRuntime;
    std::unique_ptr<CShellFixture> m_fx;
    QString m_file;
};

void TstCliSession::init() {
    // A session folder of this test's own, which orvana-cli finds through the same variable.
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    QVERIFY(QFile::setPermissions(m_runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    m_fx = std::make_unique<CShellFixture>();
    m_file = WriteCalendar(m_fx->Path(QStringLiteral("home.orv")), {QStringLiteral("Lunch")});
}

void TstCliSession::cleanup() {
    m_fx.reset();
    if (m_oldRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    m_runtime.reset();
    QCOMPARE(VisibleTopLevels(), QStringList());
}

std::unique_ptr<CVantryApp> TstCliSession::Start() {
    auto app = std::make_unique<CVantryApp>(std::make_shared<CLocalSessionFinder>());
    if (!app->InitInstance({QStringLiteral("orvana"), m_file}))
        return {};
    return app;
}

SCliRun TstCliSession::RunCli(const QStringList& args) {
    QStringList given = args;
    for (QString& arg : given)
        if (arg == QLatin1String("CAL"))
            arg = m_file;
    QProcess process;
    process.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli"), given);
    SCliRun run;
    if (!process.waitForStarted(10000))
        return run;
    // The session answers from this event loop while orvana-cli waits for it.
    QDeadlineTimer deadline(30000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString TstCliSession::LunchUid() const {
    CVantryDoc doc;
    if (!doc.OnOpenDocument(m_file).ok || doc.GetAllEvents().isEmpty())
        return {};
    return doc.GetAllEvents().front()->m_uid.Text();
}

void TstCliSession::changeReachesTheSession_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("unsaved");         // the session has a change of its own
    QTest::addColumn<QStringList>("calendar"); // the session's events afterwards
    QTest::addColumn<QString>("step");         // its undo step
    QTest::addColumn<QString>("status");       // its status bar
    const QStringList added{"Dentist", "Lunch"};
    QTest::newRow("add, nothing unsaved: saved") << "add" << false << added << "Add"
                                                 << "Added by orvana-cli: Dentist";
    QTest::newRow("add, changes unsaved: left unsaved")
        << "add" << true << QStringList{"Dentist", "Lunch", "Mine"} << "Add"
        << "Added by orvana-cli: Dentist";
    QTest::newRow("edit: saved") << "edit" << false << QStringList{"Lunch with Ann"} << "Modify"
                                 << "Changed by orvana-cli: Lunch with Ann";
    QTest::newRow("delete: saved") << "delete" << false << QStringList{} << "Delete"
                                   << "Deleted by orvana-cli: 1 event(s)";
    QTest::newRow("delete, changes unsaved: left unsaved")
        << "delete" << true << QStringList{"Mine"} << "Delete"
        << "Deleted by orvana-cli: 1 event(s)";
}

void TstCliSession::changeReachesTheSession() {
    QFETCH(QString, command);
    QFETCH(bool, unsaved);
    QFETCH(QStringList, calendar);
    QFETCH(QString, step);
    QFETCH(QString, status);
    const QString uid = LunchUid();
    QVERIFY(!uid.isEmpty());
    std::unique_ptr<CVantryApp> app = Start();
    QVERIFY(app);
    CVantryDoc& doc = *app->GetDocument();
    if (unsaved)
        AddEvent(doc, QStringLiteral("Mine"));
    const QStringList before = DescriptionsIn(m_file);

    QStringList args{command, QStringLiteral("CAL")};
    if (command == QLatin1String("add"))
        args << "--date"
             << "2015-02-12"
             << "--begin"
             << "14:00"
             << "--description"
             << "Dentist";
    else if (command == QLatin1String("edit"))
        args << uid << "--description"
             << "Lunch with Ann";
    else
        args << uid;
    const SCliRun run = RunCli(args);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Descriptions(doc), calendar);
    QCOMPARE(doc.IsModified(), unsaved);
    QCOMPARE(DescriptionsIn(m_file), unsaved ? before : calendar);
    QVERIFY2(run.err.contains(unsaved ? "not yet saved" : "saved by the running Orvana"),
             run.err.constData());
    if (command != QLatin1String("delete"))
        QVERIFY2(run.out.contains(command == QLatin1String("add") ? "Dentist" : "Lunch with Ann"),
                 run.out.constData());
    QCOMPARE(app->GetMainFrame()->statusBar()->currentMessage(), status);

    // One undo step takes it back.
    CEventCommands* commands = CEventCommands::For(&doc);
    QCOMPARE(commands->UndoName(), step);
    commands->Undo();
    QCOMPARE(Descriptions(doc), unsaved ? QStringList({"Lunch", "Mine"}) : QStringList({"Lunch"}));
    QVERIFY(m_fx->boxes->Shown().isEmpty());
}

void TstCliSession::sessionUnderAWindowRefuses_data() {
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("changes unsaved") << true << QByteArray("home.orv is open in Orvana with unsaved changes");
    QTest::newRow("nothing unsaved") << false
                                     << QByteArray(
                                            "home.orv is open in Orvana, which cannot take the change now");
}

// With a window at work on the events the session takes nothing; the file stays as it was.
void TstCliSession::sessionUnderAWindowRefuses() {
    QFETCH(bool, unsaved);
    QFETCH(QByteArray, message);
    std::unique_ptr<CVantryApp> app = Start();
    QVERIFY(app);
    CVantryDoc& doc = *app->GetDocument();
    if (unsaved)
        AddEvent(doc, QStringLiteral("Mine"));
    const QByteArray bytes = [this] {
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QDialog window(app->GetMainFrame());
    window.setModal(true);
    window.show();
    QVERIFY(QApplication::activeModalWidget());
    const SCliRun run = RunCli({"add", "CAL", "--date", "2015-02-12", "--description", "Dentist"});
    window.close();
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(Descriptions(doc), unsaved ? QStringList({"Lunch", "Mine"}) : QStringList({"Lunch"}));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

// import cannot be handed over: with the session's own changes unsaved it changes nothing.
void TstCliSession::importIntoCalendarWithUnsavedChangesIsRefused() {
    std::unique_ptr<CVantryApp> app = Start();
    QVERIFY(app);
    AddEvent(*app->GetDocument(), QStringLiteral("Mine"));
    const QString ics = m_fx->Path(QStringLiteral("in.ics"));
    QFile file(ics);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:a@example.org\r\n"
               "DTSTART:20150211T080000\r\nSUMMARY:Imported\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    file.close();
    const SCliRun run = RunCli({"import", ics, "CAL"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("home.orv is open in Orvana with unsaved changes"), run.err.constData());
    QCOMPARE(DescriptionsIn(m_file), QStringList{"Lunch"});
    QCOMPARE(Descriptions(*app->GetDocument()), QStringList({"Lunch", "Mine"}));
}

void TstCliSession::sessionAnswersWhatItCannotDo_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("an event only in the file")
        << QStringList{"edit", "CAL", "UID", "--priority", "1"} << QByteArray("no event has the UID");
    QTest::newRow("the editor's check on the session's event")
        << QStringList{"edit", "CAL", "LUNCH", "--begin", "10:00", "--end", "09:00"}
        << QByteArray("End time cannot be earlier than begin time");
}

// The session finds the events in its own calendar and checks them there; what it refuses is told and
// changes nothing.
void TstCliSession::sessionAnswersWhatItCannotDo() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    // A UID the session does not hold (an event saved to another file only).
    std::unique_ptr<CVantryApp> app = Start();
    QVERIFY(app);
    const QString lunch = LunchUid();
    CVantryDoc later;
    QVERIFY(later.OnOpenDocument(m_file).ok);
    AddEvent(later, QStringLiteral("Later"));
    const QString laterUid = later.GetAllEvents().back()->m_uid.Text();
    const QString copy = m_fx->Path(QStringLiteral("other.orv"));
    QVERIFY(later.OnSaveDocument(copy, false).ok);
    for (QString& arg : args)
        arg = arg == QLatin1String("UID") ? laterUid : arg == QLatin1String("LUNCH") ? lunch : arg;
    const SCliRun run = RunCli(args);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), run.err.constData());
    QCOMPARE(Descriptions(*app->GetDocument()), QStringList{"Lunch"});
    QVERIFY(!app->GetDocument()->IsModified());
    QVERIFY(!CEventCommands::For(app->GetDocument())->CanUndo());
}

// The desktop program itself, as its own process, takes a change from orvana-cli and saves it.
void TstCliSession::desktopProgramTakesTheChange() {
    QProcess orvana;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_fx->Path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_fx->Path(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    orvana.setProcessEnvironment(env);
    orvana.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana"), {m_file});
    QVERIFY(orvana.waitForStarted(10000));
    const QDir folder(QDir(m_runtime->path()).filePath(QStringLiteral("orvana")));
    QTRY_VERIFY_WITH_TIMEOUT(!folder.entryList({QStringLiteral("session-*.sock")}, QDir::System).isEmpty(),
                             20000);
    const SCliRun run = RunCli({"add", "CAL", "--date", "2015-02-12", "--description", "Dentist"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains("changed and saved by the running Orvana"), run.err.constData());
    QCOMPARE(DescriptionsIn(m_file), QStringList({"Dentist", "Lunch"}));
    // Nothing is left unsaved there: it ends without asking.
    orvana.terminate();
    if (!orvana.waitForFinished(10000)) {
        orvana.kill();
        orvana.waitForFinished();
        QFAIL("the desktop program did not end");
    }
}

QTEST_MAIN(TstCliSession)
#include "tst_clisession.moc"

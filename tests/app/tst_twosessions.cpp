// Two sessions on one calendar file, and orvana-cli import into a calendar that is open: Save asks
// before it replaces what another program wrote there, a change noticed while idle offers to reload
// (asks, with changes unsaved), and the file's reminders alert in one session only.
#include "app/mainframe.h"
#include "app/vantryapp.h"
#include "model/eventitem.h"
#include "platform/clock.h"
#include "platform/widgets/notifications.h"
#include "platform/widgets/sound.h"
#include "store/vantrydoc.h"
#include "testsupport.h"

#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// An event on 10 February 2015 at the time, with a reminder minutes before it.
void AddReminder(CVantryDoc& doc, const QString& description, int hour, int minute, int minutesBefore) {
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(description);
    event->SetStartDate(COleDateTime(2015, 2, 10, 0, 0, 0));
    event->m_begin.Set(hour, minute, true);
    event->m_notify.SetReminder(int(NotifyUnit::Minutes), minutesBefore);
    doc.AddEvent(std::move(event));
}

const char kIcs[] = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                    "BEGIN:VEVENT\r\nUID:imported@example.org\r\nDTSTART:20150211T080000\r\n"
                    "SUMMARY:Imported\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

} // namespace

class TstTwoSessions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void saveAsksBeforeReplacingAnotherSessionsSave_data();
    void saveAsksBeforeReplacingAnotherSessionsSave();
    void outsideChangeWhileIdle_data();
    void outsideChangeWhileIdle();
    void remindersAlertInOneSessionOnly();

private:
    // A session on the calendar file, as a second start of the program makes it.
    std::unique_ptr<CVantryApp> Start();
    // orvana-cli import of kIcs into the calendar file; its exit code.
    int ImportWithCli();
    void CheckChangedBox(const SMessageBox& box);

    std::unique_ptr<CShellFixture> m_fx;
    QString m_file;
};

void TstTwoSessions::init() {
    m_fx = std::make_unique<CShellFixture>();
    m_file = WriteCalendar(m_fx->Path(QStringLiteral("home.orv")), {QStringLiteral("Lunch")});
}

void TstTwoSessions::cleanup() {
    m_fx.reset();
    QCOMPARE(VisibleTopLevels(), QStringList());
}

std::unique_ptr<CVantryApp> TstTwoSessions::Start() {
    auto app = std::make_unique<CVantryApp>(std::make_shared<CFakeSessionFinder>());
    if (!app->InitInstance({QStringLiteral("orvana"), m_file}))
        return {};
    return app;
}

int TstTwoSessions::ImportWithCli() {
    const QString ics = m_fx->Path(QStringLiteral("in.ics"));
    QFile file(ics);
    if (!file.open(QIODevice::WriteOnly) || file.write(kIcs) != qint64(sizeof kIcs - 1))
        return -1;
    file.close();
    QProcess process;
    process.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli"),
                  {QStringLiteral("import"), ics, m_file});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void TstTwoSessions::CheckChangedBox(const SMessageBox& box) {
    QCOMPARE(box.text, QDir::toNativeSeparators(m_file) +
                           " was changed by another program since it was opened. Save and replace it?");
    QCOMPARE(box.icon, MsgIcon::Warning);
    QCOMPARE(box.buttons, MsgButtons::YesNoCancel);
    QCOMPARE(box.captions, QStringList({"&Save and replace it", "&Reload it", "Cancel"}));
}

void TstTwoSessions::saveAsksBeforeReplacingAnotherSessionsSave_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("file");   // the calendar file afterwards
    QTest::addColumn<QStringList>("second"); // the second session's calendar afterwards
    QTest::addColumn<bool>("secondModified");
    const QStringList first{"From the first", "Lunch"};
    const QStringList second{"From the second", "Lunch"};
    QTest::newRow("Save and replace it") << int(MsgResult::Yes) << true << second << second << false;
    QTest::newRow("Reload it") << int(MsgResult::No) << false << first << first << false;
    QTest::newRow("Cancel") << int(MsgResult::Cancel) << false << first << second << true;
}

// Both sessions add an event and save: the first saves as always, the second is asked, and the file
// keeps the first's event unless the answer is to replace it.
void TstTwoSessions::saveAsksBeforeReplacingAnotherSessionsSave() {
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(QStringList, file);
    QFETCH(QStringList, second);
    QFETCH(bool, secondModified);
    std::unique_ptr<CVantryApp> one = Start();
    std::unique_ptr<CVantryApp> two = Start();
    QVERIFY(one && two);
    AddEvent(*one->GetDocument(), QStringLiteral("From the first"));
    AddEvent(*two->GetDocument(), QStringLiteral("From the second"));

    QVERIFY(one->DoFileSave());
    QVERIFY(m_fx->boxes->Shown().isEmpty());

    m_fx->boxes->Answer(MsgResult(answer));
    QCOMPARE(two->DoFileSave(), saved);
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    CheckChangedBox(m_fx->boxes->Shown()[0]);
    QCOMPARE(m_fx->boxes->Unanswered(), 0);
    QCOMPARE(DescriptionsIn(m_file), file);
    QCOMPARE(Descriptions(*two->GetDocument()), second);
    QCOMPARE(two->GetDocument()->IsModified(), secondModified);

    // What a session wrote or read again itself is saved without a question.
    m_fx->boxes->Clear();
    AddEvent(*one->GetDocument(), QStringLiteral("Mine again"));
    if (answer != int(MsgResult::Cancel)) {
        AddEvent(*two->GetDocument(), QStringLiteral("Once more"));
        QVERIFY(two->DoFileSave());
        QVERIFY(m_fx->boxes->Shown().isEmpty());
        // The first session's file has been replaced meanwhile: it is asked now.
        m_fx->boxes->Answer(MsgResult::Cancel);
        QVERIFY(!one->DoFileSave());
        QCOMPARE(m_fx->boxes->Shown().size(), 1);
    } else {
        QVERIFY(one->DoFileSave());
        QVERIFY(m_fx->boxes->Shown().isEmpty());
    }
}

void TstTwoSessions::outsideChangeWhileIdle_data() {
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("calendar"); // the session's calendar afterwards
    QTest::addColumn<QStringList>("file");     // the calendar file afterwards
    const QStringList imported{"Imported", "Lunch"};
    const QStringList mine{"Lunch", "Mine"};
    QTest::newRow("no changes: reloaded") << false << int(MsgResult::Yes) << imported << imported;
    QTest::newRow("no changes: kept") << false << int(MsgResult::No) << QStringList{"Lunch"} << imported;
    QTest::newRow("changes: Save and replace it") << true << int(MsgResult::Yes) << mine << mine;
    QTest::newRow("changes: Reload it") << true << int(MsgResult::No) << imported << imported;
    QTest::newRow("changes: Cancel") << true << int(MsgResult::Cancel) << mine << imported;
}

// orvana-cli import into the calendar a session has open: the session notices while idle and offers to
// reload it, or asks when it has changes of its own; a version kept is not asked about again, but Save
// still asks before replacing it.
void TstTwoSessions::outsideChangeWhileIdle() {
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(QStringList, calendar);
    QFETCH(QStringList, file);
    std::unique_ptr<CVantryApp> app = Start();
    QVERIFY(app);
    CVantryDoc& doc = *app->GetDocument();
    if (unsaved)
        AddEvent(doc, QStringLiteral("Mine"));
    m_fx->boxes->Answer(MsgResult(answer));
    QCOMPARE(ImportWithCli(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->boxes->Shown().size(), 1, 10000);
    const SMessageBox box = m_fx->boxes->Shown()[0];
    if (unsaved) {
        CheckChangedBox(box);
    } else {
        QCOMPARE(box.text, QDir::toNativeSeparators(m_file) + " was changed by another program. Reload it?");
        QCOMPARE(box.icon, MsgIcon::Question);
        QCOMPARE(box.buttons, MsgButtons::YesNo);
    }
    QCOMPARE(Descriptions(doc), calendar);
    QCOMPARE(DescriptionsIn(m_file), file);
    QCOMPARE(doc.IsModified(), unsaved && answer == int(MsgResult::Cancel));
    // Asked once for one change.
    QTest::qWait(800);
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    QCOMPARE(m_fx->boxes->Unanswered(), 0);
    if (calendar == file)
        return;
    // The version kept over the file's is not saved over it without the question.
    m_fx->boxes->Answer(MsgResult::Cancel);
    QVERIFY(!app->DoFileSave());
    QCOMPARE(m_fx->boxes->Shown().size(), 2);
    CheckChangedBox(m_fx->boxes->Shown()[1]);
    QCOMPARE(DescriptionsIn(m_file), file);
}

// Both sessions have the calendar open: a reminder coming due alerts (sound and Display Reminders) in
// the first only; once that session has ended, the next one alerts in the second.
void TstTwoSessions::remindersAlertInOneSessionOnly() {
    {
        CVantryDoc doc;
        QVERIFY(doc.OnOpenDocument(m_file).ok);
        AddReminder(doc, QStringLiteral("Call"), 11, 0, 15);
        QVERIFY(doc.OnSaveDocument(m_file, false).ok);
    }
    auto clock = std::make_shared<CFakeClock>(QDateTime(QDate(2015, 2, 10), QTime(10, 15, 2)));
    SetClock(clock);
    auto sound = std::make_shared<CRecordingSound>();
    SServices services = Services();
    services.sound = sound;
    services.notifications = std::make_shared<CRecordingNotifications>();
    InstallServices(services);
    QList<const QWidget*> alertedIn; // the window each Display Reminders opened over
    for (int i = 0; i < 4; ++i)
        m_fx->modal->Add([&alertedIn](QDialog* dialog) {
            alertedIn << (dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr);
            return 0;
        });

    std::unique_ptr<CVantryApp> one = Start();
    std::unique_ptr<CVantryApp> two = Start();
    QVERIFY(one && two);
    const QWidget* firstWindow = one->GetMainFrame();
    const QWidget* secondWindow = two->GetMainFrame();
    QTest::qWait(1500);
    QVERIFY(alertedIn.isEmpty());

    clock->Set(QDateTime(QDate(2015, 2, 10), QTime(10, 46, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(alertedIn.size(), 1, 10000);
    QTest::qWait(2500); // both sessions have ticked past the minute
    QCOMPARE(alertedIn, QList<const QWidget*>{firstWindow});
    QCOMPARE(sound->Calls().size(), 1);

    one.reset();
    AddReminder(*two->GetDocument(), QStringLiteral("Later"), 11, 30, 15);
    clock->Set(QDateTime(QDate(2015, 2, 10), QTime(11, 16, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(alertedIn.size(), 2, 10000);
    QTest::qWait(1500);
    QCOMPARE(alertedIn, (QList<const QWidget*>{firstWindow, secondWindow}));
    QCOMPARE(sound->Calls().size(), 2);
    two->GetDocument()->SetModifiedFlag(false);
}

QTEST_MAIN(TstTwoSessions)
#include "tst_twosessions.moc"

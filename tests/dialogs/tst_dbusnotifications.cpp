// Tests of the desktop notifications over D-Bus against a stand-in notification server on a private
// bus (a dbus-daemon started by the test): one Notify per batch of reminders, naming each event, its
// actions where the server has them, Acknowledge through the action, nothing on expiry, markup escaped,
// the notification withdrawn once none of its reminders is due and unsnoozed, and no error while no
// server is on the bus.
#include "dialogs/reminderalerts.h"
#include "model/calendar.h"
#include "platform/clock.h"
#include "platform/widgets/notifications.h"
#include "platform/widgets/services.h"
#include "profile/profile.h"
#include "quietwarnings.h"
#include "store/vantrydoc.h"
#include "testdates.h"
#include "undo/eventcommands.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// Emit passes this string as the interface name too, because the freedesktop specification uses
// one name for both the service and its interface.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// What a notification server is asked.
struct SNotifyCall {
    QString appName;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    // In the notification specification 0 means never expire and -1 leaves the time to the server,
    // so this default cannot pass for the 0 a test expects.
    int timeout = -1;
};

} // namespace

// The stand-in server: answers the calls of the freedesktop notification interface and records them.
class CFakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // No body-markup here, so bodies arrive unescaped by default. A test that needs other
    // capabilities replaces the list before StartServer().
    QStringList capabilities = {QStringLiteral("actions"), QStringLiteral("body")};
    QList<SNotifyCall> calls;
    QList<uint> closed;
    int capabilityCalls = 0;

public Q_SLOTS:
    QStringList GetCapabilities() {
        ++capabilityCalls;
        return capabilities;
    }
    // QtDBus derives the D-Bus signature from these parameter types and their order, so the two
    // unused arguments have to stay: without them the client's call would match no slot.
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout) {
        Q_UNUSED(replacesId);
        Q_UNUSED(icon);
        calls.append({appName, summary, body, actions, hints, timeout});
        // The call is appended first, so the first notification gets id 101 and the second 102.
        // The tests write these ids out, both in the signals they send and in the withdrawals they
        // expect.
        return uint(100 + calls.size());
    }
    void CloseNotification(uint id) { closed.append(id); }
    // QtDBus treats the non-const references as output arguments: the reply carries four strings,
    // the returned name first.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("Orvana tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }
};

class TestDBusNotifications : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void oneNotifyPerBatchAndAcknowledge();
    void expiredAcknowledgesNothing_data();
    void expiredAcknowledgesNothing();
    void serverWithoutActionsOrWithMarkup_data();
    void serverWithoutActionsOrWithMarkup();
    void closedByTheProgram();
    void withdrawnWhenDealtWith_data();
    void withdrawnWhenDealtWith();
    void noServerOnTheBus();

private:
    // Puts the stand-in server on the bus.
    bool StartServer();
    void StopServer();
    void Emit(const QString& name, const QVariantList& args);
    CEventItem* AddDue(const QString& description, int hour, int minute);

    // Holds the bus configuration, the bus socket and the profile folders. Declared before
    // m_daemon, so it is destroyed after the process that uses it.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    // Exists from init() on but is reachable over the bus only after StartServer(), so a test can
    // set it up first or leave it off the bus.
    std::unique_ptr<CFakeNotificationServer> m_server;
    bool m_serverUp = false;
    std::shared_ptr<CFakeClock> m_clock;
    std::unique_ptr<CVantryDoc> m_doc;
    std::unique_ptr<CEventCommands> m_commands;
    std::unique_ptr<CReminderAlerts> m_alerts;
    std::shared_ptr<CDBusNotifications> m_notifications;
    // Numbers the connection names "client1", "server1" and so on. init() raises it after naming
    // the profile folder, so the first test uses profile0 with client1.
    int m_connection = 0;
};

void TestDBusNotifications::initTestCase() {
    QuietSizeHintWarnings();
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // A skip in initTestCase() skips all tests of the class, not just this function.
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed (Debian package dbus)");
    QVERIFY(m_dir.isValid());
    // A bus of its own: no service activation, so no real notification server can start on it.
    QFile config(m_dir.filePath("bus.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // unix:dir lets the daemon choose the socket's name inside the folder, which is why the
    // address has to be read back from it. The policy must allow owning names, or
    // registerService() in StartServer() would be refused.
    config.write(
        QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                       "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                       "<auth>EXTERNAL</auth><policy context=\"default\">"
                       "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                       "<allow own=\"*\"/></policy></busconfig>\n")
            .arg(m_dir.path())
            .toUtf8());
    // Closing flushes the text to disk before the daemon reads it.
    config.close();
    // With --nofork the daemon stays the direct child of m_daemon, so cleanupTestCase() can end
    // it. --print-address=1 sends the bus address to standard output.
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
    QVERIFY(m_daemon.waitForStarted());
    // The daemon prints its address once it is listening, so this wait also makes sure that
    // clients can connect.
    QVERIFY(m_daemon.waitForReadyRead(10000));
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY2(!m_address.isEmpty(), "dbus-daemon gave no address");
}

void TestDBusNotifications::cleanupTestCase() {
    // The process was never started when initTestCase() skipped or failed early.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
    }
}

void TestDBusNotifications::init() {
    CProfile::SetProfileRoot(m_dir.filePath(QStringLiteral("profile%1").arg(m_connection)));
    // The expected bodies contain dates such as "Monday, March 1, 1999 at 9:30 AM", which depend
    // on the locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The tests count from 9:15: a five-minute snooze taken now ends at 9:20.
    m_clock = std::make_shared<CFakeClock>(QDateTime(QDate(1999, 3, 1), QTime(9, 15, 0)));
    SetClock(m_clock);
    // Each test a fresh client connection, so no answer of an earlier test arrives late.
    ++m_connection;
    const QDBusConnection client =
        QDBusConnection::connectToBus(m_address, QStringLiteral("client%1").arg(m_connection));
    QVERIFY(client.isConnected());
    m_notifications = std::make_shared<CDBusNotifications>(client);
    SServices s;
    s.notifications = m_notifications;
    InstallServices(s);
    m_doc = std::make_unique<CVantryDoc>();
    m_commands = std::make_unique<CEventCommands>(m_doc.get());
    m_alerts = std::make_unique<CReminderAlerts>(m_doc.get(), m_commands.get());
    m_server = std::make_unique<CFakeNotificationServer>();
}

void TestDBusNotifications::cleanup() {
    m_alerts.reset();
    m_commands.reset();
    m_doc.reset();
    InstallServices({});
    m_notifications.reset();
    StopServer();
    m_server.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("client%1").arg(m_connection));
    SetClock(nullptr);
    CProfile::SetProfileRoot({});
}

// Needs the connection number set by init(). The object is registered before the name is claimed,
// so a client that sees the name also finds the object behind it. False when the connection, the
// object or the name could not be had.
bool TestDBusNotifications::StartServer() {
    QDBusConnection bus =
        QDBusConnection::connectToBus(m_address, QStringLiteral("server%1").arg(m_connection));
    if (!bus.isConnected() || !bus.registerObject(kPath, m_server.get(), QDBusConnection::ExportAllSlots) ||
        !bus.registerService(kService))
        return false;
    m_serverUp = true;
    return true;
}

// Does nothing when StartServer() did not succeed, so cleanup() can call it after each test.
void TestDBusNotifications::StopServer() {
    if (!m_serverUp)
        return;
    const QString name = QStringLiteral("server%1").arg(m_connection);
    QDBusConnection bus(name);
    bus.unregisterService(kService);
    bus.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(name);
    m_serverUp = false;
}

void TestDBusNotifications::Emit(const QString& name, const QVariantList& args) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, name);
    signal.setArguments(args);
    QVERIFY(QDBusConnection(QStringLiteral("server%1").arg(m_connection)).send(signal));
}

// Adds an event on the fake clock's day. The store owns it; the returned pointer is good until the
// event is removed or cleanup() drops the store.
CEventItem* TestDBusNotifications::AddDue(const QString& description, int hour, int minute) {
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(description);
    e->SetStartDate(Day(1999, 3, 1));
    e->m_begin.Set(hour, minute, true);
    e->m_notify.SetReminder(0, 15);
    return m_doc->AddEvent(std::move(e));
}

void TestDBusNotifications::oneNotifyPerBatchAndAcknowledge() {
    QVERIFY(StartServer());
    CEventItem* a = AddDue("Staff meeting", 9, 30);
    CEventItem* b = AddDue("Dentist", 9, 20);
    EventList due;
    m_doc->GetDueReminders(GetLocalNow(), due);
    QCOMPARE(due.size(), 2);
    m_alerts->NotifyBatch(due);
    QTRY_COMPARE(m_server->calls.size(), 1);
    // A copy, because the second batch appends to the list.
    const SNotifyCall call = m_server->calls.first();
    QCOMPARE(call.appName, QString("Orvana"));
    QCOMPARE(call.summary, QString("2 reminders"));
    QVERIFY2(call.body.contains("Staff meeting") && call.body.contains("Dentist"), qPrintable(call.body));
    // "Open" once: the click on the notification (default) has no label of its own.
    QCOMPARE(call.actions,
             QStringList({"acknowledge", "Acknowledge", "snooze", "Snooze", "open", "Open", "default", ""}));
    // The type is checked apart from the value: the specification wants a byte, and toInt() would
    // accept a wider integer just as well.
    QCOMPARE(call.hints.value("urgency").metaType().id(), int(QMetaType::UChar));
    // 1 is normal urgency, between low (0) and critical (2).
    QCOMPARE(call.hints.value("urgency").toInt(), 1);
    // A resident notification is not removed by the server when one of its actions is chosen, so
    // withdrawing it is left to the program.
    QCOMPARE(call.hints.value("resident").metaType().id(), int(QMetaType::Bool));
    QVERIFY(call.hints.value("resident").toBool());
    QCOMPARE(call.timeout, 0);
    QCOMPARE(m_server->capabilityCalls, 1);

    // A second batch: one more Notify, the capabilities are not asked again.
    CEventItem* c = AddDue("Lunch", 9, 25);
    m_alerts->NotifyBatch({c});
    QTRY_COMPARE(m_server->calls.size(), 2);
    QCOMPARE(m_server->calls.last().summary, QString("Reminder"));
    QCOMPARE(m_server->capabilityCalls, 1);

    // The user chooses Acknowledge on the first: both of its reminders, as one undo step.
    m_clock->Set(QDateTime(QDate(1999, 3, 1), QTime(9, 16, 0)));
    Emit("ActionInvoked", {uint(101), QString("acknowledge")});
    // Only the first check has to wait. Both reminders are acknowledged in one step, so b is
    // tested directly, and c belongs to notification 102 and stays as it was.
    QTRY_VERIFY(a->m_notify.GetAcknowledged().IsValid());
    QCOMPARE(Text(b->m_notify.GetAcknowledged()), Text(At(1999, 3, 1, 9, 16, 0)));
    QVERIFY(!c->m_notify.GetAcknowledged().IsValid());
    QCOMPARE(m_commands->UndoName(), QString("Acknowledge"));
    // A repeated signal for the same notification does nothing more.
    Emit("ActionInvoked", {uint(101), QString("acknowledge")});
    // That nothing happens cannot be polled for, so the test gives the signal a fixed time to
    // arrive.
    QTest::qWait(100);
    QCOMPARE(m_commands->Stack()->count(), 1);
}

void TestDBusNotifications::expiredAcknowledgesNothing_data() {
    QTest::addColumn<uint>("reason"); // 1 expired, 2 dismissed by the user
    QTest::newRow("expired") << 1u;
    QTest::newRow("dismissed") << 2u;
}

void TestDBusNotifications::expiredAcknowledgesNothing() {
    QFETCH(uint, reason);
    QVERIFY(StartServer());
    CEventItem* a = AddDue("Staff meeting", 9, 30);
    m_alerts->NotifyBatch({a});
    QTRY_COMPARE(m_server->calls.size(), 1);
    Emit("NotificationClosed", {uint(101), reason});
    // Lets the close be handled before the action is sent.
    QTest::qWait(100);
    // An action signalled after the close belongs to no notification any more.
    Emit("ActionInvoked", {uint(101), QString("acknowledge")});
    QTest::qWait(200);
    QVERIFY(!a->m_notify.GetAcknowledged().IsValid());
    // An empty name means that no undo step was made.
    QCOMPARE(m_commands->UndoName(), QString());
}

void TestDBusNotifications::serverWithoutActionsOrWithMarkup_data() {
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<int>("actions");
    QTest::addColumn<QString>("body");
    // Without body-markup the text must go out as typed, since the server would show the entities
    // literally. The escaped row expects 8 strings: four actions, each a key followed by its
    // label.
    QTest::newRow("no actions") << QStringList({"body"}) << 0
                                << "Tom & <Jerry> \u2014 Monday, March 1, 1999 at 9:30 AM";
    QTest::newRow("body markup: escaped")
        << QStringList({"actions", "body", "body-markup"}) << 8
        << "Tom &amp; &lt;Jerry&gt; \u2014 Monday, March 1, 1999 at 9:30 AM";
}

void TestDBusNotifications::serverWithoutActionsOrWithMarkup() {
    QFETCH(QStringList, capabilities);
    QFETCH(int, actions);
    QFETCH(QString, body);
    // Has to come before the batch, because the client asks for the capabilities once and keeps
    // the answer.
    m_server->capabilities = capabilities;
    QVERIFY(StartServer());
    m_alerts->NotifyBatch({AddDue("Tom & <Jerry>", 9, 30)});
    QTRY_COMPARE(m_server->calls.size(), 1);
    QCOMPARE(m_server->calls.first().actions.size(), actions);
    QCOMPARE(m_server->calls.first().body, body);
}

void TestDBusNotifications::closedByTheProgram() {
    QVERIFY(StartServer());
    CEventItem* a = AddDue("Staff meeting", 9, 30);
    m_alerts->NotifyBatch({a});
    QTRY_COMPARE(m_server->calls.size(), 1);
    // Acknowledged in the window: the notification has nothing left to say and is withdrawn.
    m_commands->Acknowledge({a}, GetLocalNow());
    QTRY_COMPARE(m_server->closed, QList<uint>({101}));
}

void TestDBusNotifications::withdrawnWhenDealtWith_data() {
    // Steps, each "who:what" (notification: an action chosen in the first notification; window: a
    // change made elsewhere), the notifications withdrawn after each step.
    QTest::addColumn<QStringList>("steps");
    // One entry per step, each the whole list so far and not just what the step added.
    QTest::addColumn<QList<QList<uint>>>("closed");
    QTest::newRow("Acknowledge in the notification")
        << QStringList({"notification:acknowledge"}) << QList<QList<uint>>({{101}});
    QTest::newRow("Snooze in the notification")
        << QStringList({"notification:snooze"}) << QList<QList<uint>>({{101}});
    QTest::newRow("Open, then both acknowledged in the window")
        << QStringList({"notification:open", "window:acknowledge both"}) << QList<QList<uint>>({{}, {101}});
    QTest::newRow("a click, then one snoozed and one deleted")
        << QStringList({"notification:default", "window:snooze one", "window:delete other"})
        << QList<QList<uint>>({{}, {}, {101}});
    // Notification 101 stays after the snooze because b is still due in it. After the wake a is in
    // 101 and 102, so acknowledging both events withdraws the two together.
    QTest::newRow("one snoozed, woken into a notification of its own, both acknowledged")
        << QStringList({"window:snooze one", "clock:wake", "window:acknowledge both"})
        << QList<QList<uint>>({{}, {}, {101, 102}});
    QTest::newRow("one acknowledged, then the rest in the notification")
        << QStringList({"window:acknowledge one", "notification:acknowledge"})
        << QList<QList<uint>>({{}, {101}});
}

void TestDBusNotifications::withdrawnWhenDealtWith() {
    QFETCH(QStringList, steps);
    QFETCH(QList<QList<uint>>, closed);
    QVERIFY(StartServer());
    CEventItem* a = AddDue("Staff meeting", 9, 30);
    CEventItem* b = AddDue("Dentist", 9, 20);
    m_alerts->NotifyBatch({a, b});
    QTRY_COMPARE(m_server->calls.size(), 1);
    for (int i = 0; i < steps.size(); ++i) {
        const QString step = steps[i];
        // Everything after the first colon. Only the "notification:" prefix is tested below; the
        // other steps are told apart by this part alone.
        const QString what = step.section(':', 1);
        if (step.startsWith("notification:")) {
            Emit("ActionInvoked", {uint(101), what});
            // The action has run when its effect is seen: acknowledged, snoozed or the window asked for.
            QTest::qWait(200);
        } else if (what == "acknowledge both") {
            m_commands->Acknowledge({a, b}, GetLocalNow());
        } else if (what == "acknowledge one") {
            m_commands->Acknowledge({a}, GetLocalNow());
        } else if (what == "snooze one") {
            m_alerts->Snooze({a}, 5, GetLocalNow());
        } else if (what == "delete other") {
            m_commands->Remove({b}, "Delete");
        } else if (what == "wake") {
            // Five minutes after 9:15, the moment the snooze of a ends.
            m_clock->Set(QDateTime(QDate(1999, 3, 1), QTime(9, 20, 0)));
            const EventList woke = m_alerts->TakeExpiredSnoozes(GetLocalNow());
            QCOMPARE(woke, EventList({a}));
            m_alerts->NotifyBatch(woke);
            QTRY_COMPARE(m_server->calls.size(), 2);
        }
        QTest::qWait(100);
        // Compares the full list, so a withdrawal that comes a step early or is sent twice fails
        // here.
        QCOMPARE(m_server->closed, closed.at(i));
    }
    // The first step identifies the row: just one row begins with this action, and likewise one
    // with the snooze below.
    if (steps.first() == "notification:acknowledge") {
        QVERIFY(a->m_notify.GetAcknowledged().IsValid() && b->m_notify.GetAcknowledged().IsValid());
        QCOMPARE(m_commands->UndoName(), QString("Acknowledge"));
    }
    if (steps.first() == "notification:snooze") {
        // The window's default snooze, 5 minutes; nothing changed in the calendar.
        QVERIFY(m_alerts->IsSnoozed(a) && m_alerts->IsSnoozed(b));
        QVERIFY(!a->m_notify.GetAcknowledged().IsValid());
        QCOMPARE(m_commands->UndoName(), QString());
        // One second before the snooze from 9:15 ends nothing may wake; at 9:20:00 exactly both
        // do.
        m_clock->Set(QDateTime(QDate(1999, 3, 1), QTime(9, 19, 59)));
        QVERIFY(m_alerts->TakeExpiredSnoozes(GetLocalNow()).isEmpty());
        m_clock->Set(QDateTime(QDate(1999, 3, 1), QTime(9, 20, 0)));
        QCOMPARE(m_alerts->TakeExpiredSnoozes(GetLocalNow()).size(), 2);
    }
}

void TestDBusNotifications::noServerOnTheBus() {
    CEventItem* a = AddDue("Staff meeting", 9, 30);
    // Nothing answers: no message, no error, nothing acknowledged.
    m_alerts->NotifyBatch({a});
    // Time for the failed call to come back as an error.
    QTest::qWait(300);
    QVERIFY(!a->m_notify.GetAcknowledged().IsValid());
    // A server that appears later gets the next batch.
    QVERIFY(StartServer());
    m_alerts->NotifyBatch({a});
    // The expected count is one, not two: the batch sent while no server was there is not
    // delivered afterwards.
    QTRY_COMPARE(m_server->calls.size(), 1);
    QVERIFY(m_server->calls.first().body.contains("Staff meeting"));
}

QTEST_MAIN(TestDBusNotifications)
#include "tst_dbusnotifications.moc"

// orvana-cli writes its output as it is made: the first day of a long agenda arrives while the rest is
// still being worked out, and a write that fails after output has begun ends the command with status 1
// and its message.
#include "model/eventitem.h"
#include "store/vantrydoc.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>

namespace {

const QString kCli = QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli");
const QByteArray kWriteFailed = "orvana-cli: the output could not be written\n";

// count events repeating every day from 1 January 1900, each at its own minute: an agenda of the
// whole tracked range lists count events on each of its 73,415 days.
bool WriteDailyCalendar(const QString& path, int count) {
    CVantryDoc doc;
    for (int i = 0; i < count; ++i) {
        auto event = std::make_unique<CEventItem>();
        event->SetDescription(QStringLiteral("Daily event %1").arg(i));
        event->SetPriority(1 + i % 10);
        event->SetStartDate(COleDateTime(1900, 1, 1, 0, 0, 0));
        event->m_begin.Set(i / 60 % 24, i % 60, true);
        event->m_repeat.SetRule(int(RepeatKind::Daily), 1, 0, 0, WeekdayFlags{});
        doc.AddEvent(std::move(event));
    }
    return doc.OnSaveDocument(path, false).ok;
}

} // namespace

class TstCliStream : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstDayArrivesBeforeTheEnd_data();
    void firstDayArrivesBeforeTheEnd();
    void failedWriteAfterOutputBegan_data();
    void failedWriteAfterOutputBegan();
    void fullDeviceGivesAMessage();

private:
    QTemporaryDir m_dir;
    QString m_calendar;
};

void TstCliStream::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_calendar = m_dir.filePath(QStringLiteral("daily.orv"));
    // 2,000 events a day over 201 years: gigabytes of agenda, far more than a run can finish while the
    // test reads its first line.
    QVERIFY(WriteDailyCalendar(m_calendar, 2000));
}

void TstCliStream::firstDayArrivesBeforeTheEnd_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::newRow("text") << QStringList{} << QByteArray("Monday, January 1, 1900\n");
    QTest::newRow("json") << QStringList{"--json"} << QByteArray("[\n");
}

void TstCliStream::firstDayArrivesBeforeTheEnd() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, firstLine);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(kCli,
                  QStringList{"agenda", m_calendar, "--from", "1900-01-01", "--to", "2100-12-31"} + options);
    QVERIFY(process.waitForStarted(30000));
    // Generous: only the order of events counts, not the time taken.
    QDeadlineTimer deadline(60000);
    while (!process.canReadLine() && process.state() == QProcess::Running && !deadline.hasExpired())
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    const bool runningWhenRead = process.canReadLine() && process.state() == QProcess::Running;
    const QByteArray line = process.readLine();
    process.kill();
    process.waitForFinished(30000);
    QVERIFY2(runningWhenRead, "the first line came only when orvana-cli had ended, or not at all");
    QCOMPARE(line, firstLine);
}

void TstCliStream::failedWriteAfterOutputBegan_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("agenda") << QStringList{"agenda", "CAL", "--from", "1900-01-01", "--to", "1905-12-31"};
    QTest::newRow("agenda json") << QStringList{"agenda",     "CAL",  "--json",    "--from",
                                                "1900-01-01", "--to", "1905-12-31"};
    QTest::newRow("dump") << QStringList{"dump", "BIG"};
}

// Under a file-size limit of 256 kB the output file takes that much; the write beyond it fails and is
// told, whatever came before.
void TstCliStream::failedWriteAfterOutputBegan() {
    QFETCH(QStringList, args);
    const QString big = m_dir.filePath(QStringLiteral("big.orv"));
    if (!QFileInfo::exists(big)) {
        // 2,000 records of a kilobyte and more: about 3 MB of dump.
        CVantryDoc doc;
        for (int i = 0; i < 2000; ++i) {
            auto event = std::make_unique<CEventItem>();
            event->SetDescription(QStringLiteral("Event %1").arg(i));
            event->SetDetails(QString(1000, u'd'));
            event->SetStartDate(COleDateTime(1999, 3, 1 + i % 28, 0, 0, 0));
            doc.AddEvent(std::move(event));
        }
        QVERIFY(doc.OnSaveDocument(big, false).ok);
    }
    args.replaceInStrings(QStringLiteral("CAL"), m_calendar);
    args.replaceInStrings(QStringLiteral("BIG"), big);
    const QString out = m_dir.filePath(QStringLiteral("out.txt"));
    QFile::remove(out);
    constexpr rlim_t kLimit = 256 * 1024;
    QProcess process;
    process.setStandardOutputFile(out);
    process.setChildProcessModifier([] {
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(kCli, args);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(), kWriteFailed);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QFileInfo(out).size(), qint64(kLimit));
}

void TstCliStream::fullDeviceGivesAMessage() {
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(kCli, {"agenda", m_calendar, "--from", "1900-01-01", "--to", "1900-01-01"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(), kWriteFailed);
    QCOMPARE(process.exitCode(), 1);
}

QTEST_GUILESS_MAIN(TstCliStream)
#include "tst_clistream.moc"

// The sample calendar: events of every kind around today that survive the file, written once into
// the user's data folder and never overwritten.
#include "app/samplecalendar.h"
#include "model/calendar.h"
#include "platform/clock.h"
#include "store/vantrydoc.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TstSampleCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyKind_data();
    void everyKind();
    void writtenOnceIntoTheDataFolder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstSampleCalendar::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
    QCoreApplication::setOrganizationName(QStringLiteral("Quenby Works"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvana"));
}

void TstSampleCalendar::cleanup() {
    SetClock(nullptr);
    m_dir.reset();
}

void TstSampleCalendar::everyKind_data() {
    QTest::addColumn<QDate>("today");
    QTest::newRow("an ordinary February") << QDate(2015, 2, 10);
    QTest::newRow("a leap day") << QDate(2016, 2, 29);
    QTest::newRow("the first tracked month") << QDate(1900, 1, 1);
    QTest::newRow("the last tracked days") << QDate(2100, 12, 30);
}

void TstSampleCalendar::everyKind() {
    QFETCH(QDate, today);
    CVantryDoc doc;
    FillSampleCalendar(doc, FromQDate(today));
    QVERIFY(!doc.IsModified());
    // Read back from the bytes of the file, as the program opens it.
    CVantryDoc loaded;
    const SDocResult result = loaded.LoadFromBytes(doc.SaveToBytes(), QStringLiteral("sample.orv"));
    QVERIFY(result.ok);
    const EventList events = loaded.GetAllEvents();
    QCOMPARE(events.size(), doc.GetEventCount());
    QSet<int> kinds;
    QSet<int> units;
    int oneOff = 0;
    for (const CEventItem* e : events) {
        QVERIFY(!e->GetDescription().trimmed().isEmpty());
        QCOMPARE(e->GetStartDate().GetStatus(), DateTimeStatus::Valid);
        QVERIFY(IsValidDate(e->GetStartDate().GetYear(), e->GetStartDate().GetMonth(),
                            e->GetStartDate().GetDay()));
        QVERIFY(e->m_begin.IsSet());
        if (e->IsRepeating())
            kinds << e->m_repeat.GetKind();
        else
            ++oneOff;
        if (e->m_notify.IsOn())
            units << e->m_notify.GetUnit();
    }
    if (today.year() == 2100) {
        // At the end of the range some rules have no occurrence left: they are left out, nothing breaks.
        QVERIFY(oneOff >= 1);
        return;
    }
    QVERIFY(oneOff >= 3);
    QCOMPARE(kinds, (QSet<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(units, (QSet<int>{0, 1, 2}));
    // Today's month shows marked days, today among them.
    QVERIFY(loaded.HasEventsOnDay(FromQDate(today)));
    int marked = 0;
    for (int d = 1; d <= today.daysInMonth(); ++d)
        marked += loaded.HasEventsOnDay(FromQDate(QDate(today.year(), today.month(), d))) ? 1 : 0;
    QVERIFY2(marked >= 8, qPrintable(QString::number(marked)));
}

void TstSampleCalendar::writtenOnceIntoTheDataFolder() {
    SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2015, 2, 10), QTime(9, 0))));
    const QString path = EnsureSampleCalendar();
    QCOMPARE(path, QDir(m_dir->path()).filePath(QStringLiteral("Quenby Works/Orvana/Sample Calendar.orv")));
    CVantryDoc doc;
    QVERIFY(doc.OnOpenDocument(path).ok);
    QVERIFY(doc.GetEventCount() > 10);
    // A sample the user changed is kept as it is.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(8, '\0'));
    file.close();
    QCOMPARE(EnsureSampleCalendar(), path);
    QCOMPARE(QFileInfo(path).size(), 8);
}

QTEST_GUILESS_MAIN(TstSampleCalendar)
#include "tst_samplecalendar.moc"

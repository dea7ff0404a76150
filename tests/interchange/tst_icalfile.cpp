// The .ics files written in pieces: the export of a list written out as it grows, and the export read
// from the calendar file one event at a time, which must give the bytes that opening the calendar and
// exporting its events gives, or decline and write nothing.
#include "interchange/icalexport.h"
#include "interchange/icalfile.h"
#include "model/eventitem.h"
#include "platform/archive.h"
#include "store/calendarfile.h"
#include "store/calendarformat.h"
#include "store/eventmeta.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

namespace {

const SExportOptions kOptions{1, At(2027, 1, 4, 9, 30)};

// count events over two years, several a day, some with reminders, rules and texts beyond ASCII.
std::vector<std::unique_ptr<CEventItem>> MakeEvents(int count) {
    std::vector<std::unique_ptr<CEventItem>> events;
    for (int i = 0; i < count; ++i) {
        auto event = std::make_unique<CEventItem>();
        event->SetStartDate(Day(2025, 1, 1) + COleDateTimeSpan(i / 3, 0, 0, 0));
        event->SetDescription(QStringLiteral("Event %1%2")
                                  .arg(i)
                                  .arg(i % 7 == 0 ? QStringLiteral(" \u00e9\u20ac") : QString()));
        if (i % 2 == 0)
            event->SetDetails(QStringLiteral("Details of %1\r\non a second line").arg(i));
        event->SetPriority(1 + i % 10);
        if (i % 3 != 0)
            event->m_begin.Set(8 + i % 10, (i * 5) % 60, true);
        if (i % 5 == 0) {
            event->m_notify.SetReminder(0, 15);
            event->m_notify.SetOn(true);
        }
        if (i % 11 == 0) {
            event->m_repeat.m_kind = 0;
            event->m_repeat.m_first = 1 + i % 4;
            event->m_repeat.SetOn(true);
        }
        events.push_back(std::move(event));
    }
    return events;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

EventList ListOf(const std::vector<std::unique_ptr<CEventItem>>& events) {
    EventList list;
    for (const auto& event : events)
        list << event.get();
    return list;
}

// The records of events (in that order) with the sidecar of entries (in theirs), stamped with the file.
void WriteCalendarWithMeta(const QString& path, const EventList& records, const EventList& entries) {
    CArchive ar;
    WriteCalendar(ar, records);
    QByteArray meta = WriteEventMeta(entries);
    QVERIFY(SaveCalendarFile(path, ar.Bytes(), false, &meta).ok);
}

// What opening the calendar and exporting its events gives.
QByteArray OpenedExport(const QString& path) {
    CVantryDoc doc;
    if (!doc.OnOpenDocument(path).ok)
        return {};
    return ExportICalendar(doc.GetAllEvents(), kOptions).text;
}

enum class Shape {
    Saved,         // saved by the program: records in day order, sidecar stamped with them
    OutOfDayOrder, // records out of the order of their days
    StaleSidecar,  // the file changed after its sidecar was written
    NoSidecar,
    SixteenthDiffers, // a sidecar of the right size and stamp whose 17th entry is another event's
    LastDiffers,
    Truncated, // the file ends inside a record
};

} // namespace

Q_DECLARE_METATYPE(Shape)

class TestICalFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void piecesMakeTheWholeText_data();
    void piecesMakeTheWholeText();
    void directExport_data();
    void directExport();
    void directExportNeverWritesOverAFolder();
};

void TestICalFile::piecesMakeTheWholeText_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("one event") << 1;
    QTest::newRow("a text of several pieces") << 12000;
}

void TestICalFile::piecesMakeTheWholeText() {
    QFETCH(int, count);
    const auto events = MakeEvents(count);
    const EventList list = ListOf(events);
    const SExportResult whole = ExportICalendar(list, kOptions);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ics"));
    SExportResult pieces;
    QVERIFY(WriteICalendarEvents(path, list, pieces, kOptions).ok);
    if (count > 1)
        QVERIFY(whole.text.size() > 2 * 1024 * 1024); // more than two pieces
    QCOMPARE(Bytes(path), whole.text);
    QCOMPARE(pieces.exported, whole.exported);
    QCOMPARE(pieces.notes, whole.notes);
    QVERIFY(pieces.text.isEmpty());
}

void TestICalFile::directExport_data() {
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("direct");
    QTest::newRow("saved by Orvana") << Shape::Saved << 40 << true;
    QTest::newRow("saved by Orvana, several pieces") << Shape::Saved << 8000 << true;
    QTest::newRow("one event") << Shape::Saved << 1 << true;
    QTest::newRow("records out of day order") << Shape::OutOfDayOrder << 40 << false;
    QTest::newRow("a sidecar older than the file") << Shape::StaleSidecar << 40 << false;
    QTest::newRow("no sidecar") << Shape::NoSidecar << 40 << false;
    QTest::newRow("the 17th entry another event's") << Shape::SixteenthDiffers << 40 << false;
    QTest::newRow("the last entry another event's") << Shape::LastDiffers << 40 << false;
    QTest::newRow("a file that ends inside a record") << Shape::Truncated << 40 << false;
}

void TestICalFile::directExport() {
    QFETCH(Shape, shape);
    QFETCH(int, count);
    QFETCH(bool, direct);
    QTemporaryDir dir;
    const QString calendar = dir.filePath(QStringLiteral("cal.orv"));
    const QString out = dir.filePath(QStringLiteral("out.ics"));
    {
        CVantryDoc doc;
        doc.AddEvents(MakeEvents(count));
        QVERIFY(doc.OnSaveDocument(calendar, false).ok);
        const EventList events = doc.GetAllEvents();
        EventList other = events;
        switch (shape) {
        case Shape::Saved:
            break;
        case Shape::OutOfDayOrder:
            std::swap(other[3], other[20]);
            WriteCalendarWithMeta(calendar, other, other);
            break;
        case Shape::StaleSidecar: {
            const QByteArray meta = Bytes(calendar + QStringLiteral(".meta"));
            QVERIFY(SaveCalendarFile(calendar, Bytes(calendar) + QByteArray(1, '\0'), false).ok);
            QFile file(calendar + QStringLiteral(".meta"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(meta);
            break;
        }
        case Shape::NoSidecar:
            QVERIFY(QFile::remove(calendar + QStringLiteral(".meta")));
            break;
        case Shape::SixteenthDiffers:
        case Shape::LastDiffers: {
            std::swap(other[shape == Shape::SixteenthDiffers ? 16 : count - 1], other[5]);
            WriteCalendarWithMeta(calendar, events, other);
            break;
        }
        case Shape::Truncated: {
            const QByteArray bytes = Bytes(calendar);
            QFile file(calendar);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes.left(bytes.size() - 10));
            break;
        }
        }
    }
    const QByteArray expected = OpenedExport(calendar);
    const SDirectExport result = ExportCalendarFileDirect(calendar, out, kOptions);
    QCOMPARE(result.done, direct);
    if (!direct) {
        QVERIFY(!QFile::exists(out));
        QCOMPARE(result.result.exported, 0);
        return;
    }
    QVERIFY(result.saved.ok);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(Bytes(out), expected);
    QCOMPARE(result.result.exported, count);
}

// A .ics path that cannot be written is told only after the calendar was read, by the caller's export:
// the direct one declines and leaves the folder as it is.
void TestICalFile::directExportNeverWritesOverAFolder() {
    QTemporaryDir dir;
    const QString calendar = dir.filePath(QStringLiteral("cal.orv"));
    CVantryDoc doc;
    doc.AddEvents(MakeEvents(3));
    QVERIFY(doc.OnSaveDocument(calendar, false).ok);
    const QString folder = dir.filePath(QStringLiteral("out.ics"));
    QVERIFY(QDir().mkdir(folder));
    const SDirectExport result = ExportCalendarFileDirect(calendar, folder, kOptions);
    QVERIFY(!result.done);
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_GUILESS_MAIN(TestICalFile)
#include "tst_icalfile.moc"

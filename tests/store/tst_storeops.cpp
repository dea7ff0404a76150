// Tests of the store operations' change signal: each operation signals once, naming what it changed,
// and while it runs removed events are still alive; loading a file signals nothing.
#include "model/calendar.h"
#include "platform/clock.h"
#include "store/vantrydoc.h"
#include "storetest.h"
#include "testdates.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Drives a small calendar document through its store operations and checks the change signals that
// come out. Each data row carries a callable, the expected kind of change, the expected event
// texts and the total number of signals; the test body runs that callable on a fresh fixture with
// a listener attached. The fixture hands its events to the document and keeps only plain pointers
// to them. Two further tests cover calls with nothing to change and loading from a file, where the
// listener must count zero.
struct SFixture {
    CVantryDoc doc;
    CEventItem* a = nullptr;
    CEventItem* b = nullptr;
    CEventItem* c = nullptr;
    SFixture() {
        a = doc.AddEvent(MakeEvent("a", Day(1999, 3, 1)));
        b = doc.AddEvent(MakeEvent("b", Day(1999, 3, 1)));
        c = doc.AddEvent(MakeEvent("c", Day(1999, 3, 2)));
    }
};

// Runs an operation; returns the descriptions it names (for the signal check).
using Operation = std::function<QStringList(SFixture&)>;

// Keeps the order of the list, which matters because the string lists are compared element by
// element.
QStringList Names(const EventList& events) {
    QStringList names;
    for (const CEventItem* e : events)
        names << e->GetDescription();
    return names;
}

} // namespace

// Lets Qt Test hold the callable in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(EventChange)

class TestStoreOps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void eachOperationSignalsOnce_data();
    void eachOperationSignalsOnce();
    void nothingToDoSignalsNothing();
    void loadingSignalsNothing();

private:
    std::shared_ptr<CFakeClock> m_clock;
};

// Qt Test calls this before every data row, so each row starts with the clock at 08:00 on 1 March
// 1999.
void TestStoreOps::init() {
    m_clock = std::make_shared<CFakeClock>(QDateTime(QDate(1999, 3, 1), QTime(8, 0)));
    SetClock(m_clock);
}

void TestStoreOps::cleanup() {
    SetClock(nullptr);
}

void TestStoreOps::eachOperationSignalsOnce_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<EventChange>("kind");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<int>("signalCount"); // of every kind
    QTest::newRow("add") << Operation([](SFixture& f) {
        f.doc.AddEvent(MakeEvent("new", Day(1999, 3, 5)));
        return QStringList{"new"};
    }) << EventChange::Added
                         << QStringList{"new"} << 1;
    QTest::newRow("add many") << Operation([](SFixture& f) {
        std::vector<std::unique_ptr<CEventItem>> events;
        events.push_back(MakeEvent("x", Day(1999, 3, 5)));
        events.push_back(MakeEvent("y", Day(1999, 3, 6)));
        return Names(f.doc.AddEvents(std::move(events)));
    }) << EventChange::Added << QStringList{"x", "y"}
                              << 1;
    QTest::newRow("remove") << Operation([](SFixture& f) {
        f.doc.RemoveEvent(f.b);
        return QStringList();
    }) << EventChange::Removed
                            << QStringList{"b"} << 1;
    QTest::newRow("take many, each once") << Operation([](SFixture& f) {
        // The event c is passed twice but must be named once. The expected order c, a is that of
        // first mention, not of the dates.
        const auto taken = f.doc.TakeEvents({f.c, f.a, f.c});
        return QStringList{QString::number(taken.size())};
    }) << EventChange::Removed << QStringList{"c", "a"}
                                          << 1;
    // Only the Added signal is compared by name; the Removed signal from the take still counts,
    // hence 2.
    QTest::newRow("restore") << Operation([](SFixture& f) {
        auto taken = f.doc.TakeEvents({f.a, f.b});
        f.doc.RestoreEvents(taken);
        return QStringList();
    }) << EventChange::Added << QStringList{"a", "b"}
                             << 2; // the take, then the restore
    // The edit also moves the event from 1 to 9 March, yet one Modified signal is expected, not a
    // removal and an addition. The name a2 shows that the new text is in place when the signal
    // arrives.
    QTest::newRow("apply an edit") << Operation([](SFixture& f) {
        CEventItem edited(*f.a);
        edited.SetDescription("a2");
        edited.SetStartDate(Day(1999, 3, 9));
        f.doc.ApplyEdit(f.a, edited);
        return QStringList();
    }) << EventChange::Modified << QStringList{"a2"}
                                   << 1;
    QTest::newRow("move to a date") << Operation([](SFixture& f) {
        f.doc.MoveToDate(f.c, Day(1999, 3, 9));
        return QStringList();
    }) << EventChange::Modified << QStringList{"c"}
                                    << 1;
    // The second copy adds to the clipboard instead of replacing the first, and copying itself
    // signals nothing.
    QTest::newRow("paste the clipboard") << Operation([](SFixture& f) {
        f.doc.CopyToClipboard(f.a);
        f.doc.CopyToClipboard(f.c);
        return Names(f.doc.PasteClipboard(Day(1999, 3, 7)));
    }) << EventChange::Added << QStringList{"a", "c"}
                                         << 1;
    QTest::newRow("acknowledge") << Operation([](SFixture& f) {
        f.doc.SetAcknowledged({{f.a, GetLocalNow()}, {f.b, GetLocalNow()}});
        return QStringList();
    }) << EventChange::Modified << QStringList{"a", "b"}
                                 << 1;
}

void TestStoreOps::eachOperationSignalsOnce() {
    QFETCH(Operation, operation);
    QFETCH(EventChange, kind);
    QFETCH(QStringList, named);
    QFETCH(int, signalCount);
    SFixture f;
    // Building the fixture added three events, so the flag is cleared to make the later check
    // speak for the operation alone.
    f.doc.SetModifiedFlag(false);
    QList<EventChange> kinds;
    QStringList names;
    int signals = 0;
    // Connected after the fixture is built, so its three additions are not counted. The listener
    // runs inside the emitting call, so the totals are complete once the operation returns.
    connect(&f.doc, &CVantryDoc::EventsChanged, this, [&](const SEventChange& change) {
        // Counted before the filter on kind, so an extra signal of another kind also fails the
        // row.
        ++signals;
        if (change.kind != kind)
            return;
        kinds << change.kind;
        names.clear();
        // Removed events are still alive here: their texts can be read.
        for (const CEventItem* e : change.events)
            names << e->GetDescription();
    });
    operation(f);
    QVERIFY(f.doc.IsModified());
    QVERIFY(!kinds.isEmpty());
    QCOMPARE(kinds.size(), 1);
    QCOMPARE(names, named);
    QCOMPARE(signals, signalCount);
}

void TestStoreOps::nothingToDoSignalsNothing() {
    SFixture f;
    // Never added to the document, so taking it must return nothing.
    CEventItem stranger;
    int signals = 0;
    connect(&f.doc, &CVantryDoc::EventsChanged, this, [&] { ++signals; });
    f.doc.AddEvents({});
    QVERIFY(f.doc.TakeEvents({&stranger}).empty());
    QVERIFY(f.doc.PasteClipboard(Day(1999, 3, 1)).isEmpty()); // empty clipboard
    f.doc.SetAcknowledged({});
    QCOMPARE(signals, 0);
}

void TestStoreOps::loadingSignalsNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("cal.orv");
    {
        // The scope ends the saving document before a separate one opens the file.
        SFixture f;
        QVERIFY(f.doc.OnSaveDocument(path, false).ok);
    }
    CVantryDoc doc;
    int signals = 0;
    // Connected before the file is opened, so a signal sent during loading would be counted.
    connect(&doc, &CVantryDoc::EventsChanged, this, [&] { ++signals; });
    QVERIFY(doc.OnOpenDocument(path).ok);
    QCOMPARE(doc.GetEventCount(), 3);
    QCOMPARE(signals, 0);
}

QTEST_GUILESS_MAIN(TestStoreOps)
#include "tst_storeops.moc"

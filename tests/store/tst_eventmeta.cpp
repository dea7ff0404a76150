// Tests of event identity: UIDs made by the store, kept in the sidecar beside the calendar file across
// save and open, matched back by content when the calendar file changed without its sidecar (another
// copy of the program), and new for copies.
#include "model/calendar.h"
#include "platform/archive.h"
#include "store/calendarfile.h"
#include "store/calendarformat.h"
#include "store/eventmeta.h"
#include "store/vantrydoc.h"
#include "storetest.h"
#include "testdates.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>

namespace {

// The UID of each event by its description (descriptions are unique in these calendars but for "twin").
QMultiHash<QString, QString> UidsByText(const CEventStore& store) {
    QMultiHash<QString, QString> uids;
    for (const CEventItem* e : store.GetAllEvents())
        uids.insert(e->GetDescription(), e->m_uid.Text());
    return uids;
}

// Another copy of the program rewrites the calendar's records from these events, leaving the sidecar.
void RewriteRecords(const QString& path, const QList<CEventItem*>& events) {
    CArchive ar;
    WriteCalendar(ar, events);
    WriteAll(path, ar.Bytes());
}

// A calendar of five events on two days, two of them equal ("twin"), one repeating.
void Fill(CVantryDoc& doc) {
    doc.AddEvent(MakeEvent("dentist", Day(2027, 1, 4), 9));
    doc.AddEvent(MakeEvent("twin", Day(2027, 1, 4), 10));
    doc.AddEvent(MakeEvent("twin", Day(2027, 1, 4), 10));
    doc.AddEvent(MakeEvent("lunch", Day(2027, 1, 5), 12));
    auto weekly = MakeEvent("standup", Day(2027, 1, 5), 8);
    WeekdayFlags days{};
    days[1] = 1;
    weekly->m_repeat.SetRule(1, 1, 0, 0, days);
    doc.AddEvent(std::move(weekly));
}

// The calendar of Fill, saved with its sidecar in a folder of its own.
struct SSavedCalendar {
    QTemporaryDir dir;
    QString path = dir.filePath("home.orv");
    CVantryDoc doc;
    bool saved = false;
    SSavedCalendar() {
        Fill(doc);
        saved = doc.OnSaveDocument(path, false).ok;
    }
};

// What another program does to the records it rewrites; gets the saved calendar's events.
using Rewrite =
    std::function<QList<CEventItem*>(QList<CEventItem*>, std::vector<std::unique_ptr<CEventItem>>&)>;

} // namespace

Q_DECLARE_METATYPE(Rewrite)

class TestEventMeta : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storeGivesEveryEventItsOwnUid();
    void saveAndOpenKeepTheUids();
    void outsideRewritesKeepWhatTheyCan_data();
    void outsideRewritesKeepWhatTheyCan();
    void calendarOlderThanItsSidecar();
    void damagedOrMissingSidecarsLoseNothing_data();
    void damagedOrMissingSidecarsLoseNothing();
    void aUidNamedTwiceStaysWithTheFirst();
    void editsKeepTheUidAndCountRevisions();
    void sidecarIsSmall();
    void keptPropertiesTravelWithTheEntry();
    void versionOneSidecarWithoutKeptReads();
    void sidecarReadInPiecesMatchesTheWholeRead_data();
    void sidecarReadInPiecesMatchesTheWholeRead();
};

// Added events get a UID each; an event added with one the store holds (a copy) gets a new one, and so
// do pasted events.
void TestEventMeta::storeGivesEveryEventItsOwnUid() {
    CVantryDoc doc;
    Fill(doc);
    const QStringList uids = UidTexts(doc);
    QVERIFY(!uids.contains(QString()));
    QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()).size(), 5);
    CEventItem* dentist = doc.FindByUid(doc.GetAllEvents().first()->m_uid);
    QCOMPARE(dentist->GetDescription(), QString("dentist"));
    QVERIFY(dentist->m_modifiedTime > 0);

    const CEventItem* copy = doc.AddEvent(std::make_unique<CEventItem>(*dentist));
    QVERIFY(copy->m_uid != dentist->m_uid);
    QCOMPARE(doc.FindByUid(dentist->m_uid), dentist);

    doc.CopyToClipboard(dentist);
    const EventList pasted = doc.PasteClipboard(Day(2027, 1, 6));
    QCOMPARE(pasted.size(), 1);
    QVERIFY(pasted.first()->m_uid != dentist->m_uid);
    QVERIFY(pasted.first()->m_uid != copy->m_uid);
    QCOMPARE(pasted.first()->m_sequence, 0);

    // A removed event is not found by its UID any more.
    const CEventUid gone = copy->m_uid;
    doc.RemoveEvent(doc.FindByUid(gone));
    QCOMPARE(doc.FindByUid(gone), nullptr);
}

// Save writes the sidecar beside the file; open reads it back: every UID, modification time and
// sequence as it was, the equal events in their order. Save As takes them to the new name.
void TestEventMeta::saveAndOpenKeepTheUids() {
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    CVantryDoc doc;
    Fill(doc);
    // UIDs other programs gave: kept as their texts, whatever their form.
    for (const char* text :
         {"040000008200E00074C5B7101A82E008@example.com", "0c5e3f8a-1d2b-4c3d-8e9f-0a1b2c3d4e5f",
          "8A1F3C2E-0000-4000-8000-ABCDEFABCDEF"}) {
        auto e = MakeEvent(QString::fromLatin1(text), Day(2027, 1, 6));
        e->m_uid = CEventUid::FromText(QString::fromLatin1(text));
        QCOMPARE(doc.AddEvent(std::move(e))->m_uid.Text(), QString::fromLatin1(text));
    }
    QVERIFY(doc.OnSaveDocument(path, true).ok);
    // Changed after the first save, through each kind of store operation that changes fields.
    CEventItem edited(*doc.GetAllEvents().first());
    edited.SetDescription("dentist at 9");
    doc.ApplyEdit(doc.GetAllEvents().first(), edited);
    doc.SetAcknowledged({{doc.GetAllEvents()[1], At(2027, 1, 4, 9, 30)}});
    doc.MoveToDate(doc.GetAllEvents()[3], Day(2027, 1, 7));
    QVERIFY(doc.OnSaveDocument(path, true).ok);
    QVERIFY(QFile::exists(GetMetaName(path)));
    // The sidecar describes the fields as saved, changed or not.
    const CEventMetaFile written = ReadEventMeta(ReadEventMetaFile(path));
    const EventList saved = doc.GetAllEvents();
    QCOMPARE(written.Count(), size_t(saved.size()));
    for (qsizetype i = 0; i < saved.size(); ++i)
        QCOMPARE(written.Fingerprint(size_t(i)), EventFingerprint(*saved[i]));

    for (const QString& name : {path, dir.filePath("copy.orv")}) {
        if (name != path)
            QVERIFY(doc.OnSaveDocument(name, false).ok); // Save As
        CVantryDoc opened;
        QVERIFY(opened.OnOpenDocument(name).ok);
        QVERIFY(!opened.IsModified());
        QCOMPARE(UidTexts(opened), UidTexts(doc));
        const EventList a = opened.GetAllEvents();
        const EventList b = doc.GetAllEvents();
        for (qsizetype i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i]->m_modifiedTime, b[i]->m_modifiedTime);
            QCOMPARE(a[i]->m_sequence, b[i]->m_sequence);
        }
    }
}

void TestEventMeta::outsideRewritesKeepWhatTheyCan_data() {
    QTest::addColumn<Rewrite>("rewrite");
    QTest::addColumn<QStringList>("keep");  // descriptions whose events keep their UIDs
    QTest::addColumn<QStringList>("fresh"); // descriptions of events with new UIDs

    QTest::newRow("records in another order") << Rewrite([](QList<CEventItem*> events, auto&) {
        std::reverse(events.begin(), events.end());
        return events;
    }) << QStringList{"dentist", "twin", "twin", "lunch", "standup"}
                                              << QStringList{};
    QTest::newRow("one event removed") << Rewrite([](QList<CEventItem*> events, auto&) {
        events.removeAt(0);
        return events;
    }) << QStringList{"twin", "twin", "lunch", "standup"}
                                       << QStringList{};
    QTest::newRow("one of the twins removed") << Rewrite([](QList<CEventItem*> events, auto&) {
        events.removeAt(1);
        return events;
    }) << QStringList{"dentist", "twin", "lunch", "standup"}
                                              << QStringList{};
    QTest::newRow("one event added") << Rewrite([](QList<CEventItem*> events, auto& made) {
        made.push_back(MakeEvent("party", Day(2027, 1, 9)));
        events.append(made.back().get());
        return events;
    }) << QStringList{"dentist", "twin", "twin", "lunch", "standup"}
                                     << QStringList{"party"};
    QTest::newRow("one event edited") << Rewrite([](QList<CEventItem*> events, auto& made) {
        made.push_back(std::make_unique<CEventItem>(*events[3]));
        made.back()->SetDescription("lunch with Ann");
        events[3] = made.back().get();
        return events;
    }) << QStringList{"dentist", "twin", "twin", "standup"}
                                      << QStringList{"lunch with Ann"};
}

// The calendar file rewritten by a copy of the program that knows nothing of the sidecar: open matches
// the entries by content and gives new UIDs to the rest; nothing is lost and no error is shown.
void TestEventMeta::outsideRewritesKeepWhatTheyCan() {
    QFETCH(Rewrite, rewrite);
    QFETCH(QStringList, keep);
    QFETCH(QStringList, fresh);
    SSavedCalendar saved;
    QVERIFY(saved.saved);
    const QString& path = saved.path;
    CVantryDoc& doc = saved.doc;
    const QMultiHash<QString, QString> before = UidsByText(doc);

    std::vector<std::unique_ptr<CEventItem>> made;
    RewriteRecords(path, rewrite(doc.GetAllEvents(), made));
    CVantryDoc opened;
    const SDocResult result = opened.OnOpenDocument(path);
    QVERIFY(result.ok);
    QVERIFY(result.errors.isEmpty());
    QCOMPARE(opened.GetEventCount(), int(keep.size() + fresh.size()));
    const QMultiHash<QString, QString> after = UidsByText(opened);
    const QStringList all = UidTexts(opened);
    QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), all.size());
    QVERIFY(!all.contains(QString()));
    for (const QString& text : keep) {
        const QList<QString> now = after.values(text);
        for (const QString& uid : now)
            QVERIFY2(before.values(text).contains(uid), qPrintable(text));
    }
    const QList<QString> old = before.values();
    for (const QString& text : fresh)
        QVERIFY2(!old.contains(after.value(text)), qPrintable(text));
}

// A save stopped between putting the sidecar in place and the calendar file: the file still holds an
// edited event as it was before the edit, and the sidecar knows it by that earlier content too.
void TestEventMeta::calendarOlderThanItsSidecar() {
    SSavedCalendar saved;
    QVERIFY(saved.saved);
    const QString& path = saved.path;
    CVantryDoc& doc = saved.doc;
    CEventItem* lunch = doc.GetAllEvents()[3];
    CEventItem edited(*lunch);
    edited.SetDescription("lunch with Ann");
    doc.ApplyEdit(lunch, edited);
    WriteAll(GetMetaName(path), doc.SaveMetaToBytes());

    CVantryDoc opened;
    QVERIFY(opened.OnOpenDocument(path).ok);
    QCOMPARE(opened.GetAllEvents()[3]->GetDescription(), QString("lunch"));
    QCOMPARE(UidTexts(opened), UidTexts(doc));
}

void TestEventMeta::damagedOrMissingSidecarsLoseNothing_data() {
    QTest::addColumn<QByteArray>("meta"); // what lies beside the calendar; "-" for nothing
    QTest::addColumn<int>("kept");        // events that keep their UIDs
    QTest::newRow("no sidecar") << QByteArray("-") << 0;
    QTest::newRow("empty sidecar") << QByteArray() << 0;
    QTest::newRow("not a sidecar") << QByteArray("BEGIN:VCALENDAR\r\n") << 0;
    QTest::newRow("another version") << QByteArray("ORVMETA\n\x02\0\0\0\x05\0\0\0", 16) + QByteArray(16, '\0')
                                     << 0;
    QTest::newRow("count far beyond its bytes")
        << QByteArray("ORVMETA\n\x01\0\0\0\xff\xff\xff\x7f", 16) + QByteArray(16, '\0') << 0;
}

// A sidecar that is missing, foreign or damaged (also cut short) costs identities, never events.
void TestEventMeta::damagedOrMissingSidecarsLoseNothing() {
    QFETCH(QByteArray, meta);
    QFETCH(int, kept);
    SSavedCalendar saved;
    QVERIFY(saved.saved);
    const QString& path = saved.path;
    CVantryDoc& doc = saved.doc;
    const QByteArray calendar = ReadAll(path);
    const QByteArray good = ReadAll(GetMetaName(path));
    if (meta == "-")
        QVERIFY(QFile::remove(GetMetaName(path)));
    else
        WriteAll(GetMetaName(path), meta);

    CVantryDoc opened;
    QVERIFY(opened.OnOpenDocument(path).ok);
    QCOMPARE(opened.SaveToBytes(), calendar);
    const QStringList uids = UidTexts(opened);
    QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()).size(), 5);
    int same = 0;
    for (qsizetype i = 0; i < uids.size(); ++i)
        same += uids[i] == UidTexts(doc)[i];
    QCOMPARE(same, kept);

    // Cut anywhere, the sidecar gives what it still holds whole, in order.
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        WriteAll(GetMetaName(path), good.left(cut));
        CVantryDoc partial;
        QVERIFY(partial.OnOpenDocument(path).ok);
        QCOMPARE(partial.GetEventCount(), 5);
        const QStringList got = UidTexts(partial);
        QCOMPARE(QSet<QString>(got.cbegin(), got.cend()).size(), 5);
        const size_t whole = ReadEventMeta(good.left(cut)).Count();
        for (size_t i = 0; i < whole; ++i)
            QCOMPARE(got[qsizetype(i)], UidTexts(doc)[qsizetype(i)]);
    }
}

// A damaged sidecar that gives two events one UID: the first keeps it, the other gets a new one.
void TestEventMeta::aUidNamedTwiceStaysWithTheFirst() {
    SSavedCalendar saved;
    QVERIFY(saved.saved);
    const EventList events = saved.doc.GetAllEvents();
    const CEventUid first = events[0]->m_uid;
    const CEventUid fourth = events[3]->m_uid;
    events[3]->m_uid = first; // the sidecar is written with one UID twice
    WriteAll(GetMetaName(saved.path), saved.doc.SaveMetaToBytes());
    events[3]->m_uid = fourth;

    CVantryDoc opened;
    QVERIFY(opened.OnOpenDocument(saved.path).ok);
    // Before any lookup: what is saved or exported right after the open names each UID once.
    const QStringList uids = UidTexts(opened);
    QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()).size(), uids.size());
    const EventList got = opened.GetAllEvents();
    QCOMPARE(got[0]->m_uid, first);
    QVERIFY(!got[3]->m_uid.IsNull());
    QCOMPARE(opened.FindByUid(first), got[0]);
}

// An edit keeps the event's UID and counts a revision, whatever identity the edited copy carries.
void TestEventMeta::editsKeepTheUidAndCountRevisions() {
    CVantryDoc doc;
    CEventItem* e = doc.AddEvent(MakeEvent("dentist", Day(2027, 1, 4)));
    const CEventUid uid = e->m_uid;
    QCOMPARE(e->m_sequence, 0);
    CEventItem edited(*e);
    edited.m_uid = CEventUid::Create();
    edited.SetDescription("dentist, 2nd floor");
    doc.ApplyEdit(e, edited);
    QCOMPARE(e->m_uid, uid);
    QCOMPARE(e->m_sequence, 1);
    doc.MoveToDate(e, Day(2027, 1, 8));
    QCOMPARE(e->m_uid, uid);
    QCOMPARE(e->m_sequence, 2);
    const SEventPlace place = doc.PlaceOf(e);
    doc.RestoreEdit(e, edited, place); // an undo brings back the fields, not an older revision
    QCOMPARE(e->m_uid, uid);
    QCOMPARE(e->m_sequence, 3);
    QCOMPARE(doc.FindByUid(uid), e);
}

// A hundred bytes an event at most for UIDs made here (100,000 events: under 10 MB).
void TestEventMeta::sidecarIsSmall() {
    CVantryDoc doc;
    for (int i = 0; i < 1000; ++i)
        doc.AddEvent(MakeEvent(QString::number(i), Day(2027, 1, 1 + i % 28)));
    QVERIFY(doc.SaveMetaToBytes().size() < 1000 * 100);
}

// The iCalendar properties kept with an event go into its entry and come back with it, whatever the
// form of its UID; an entry cut inside them is not used.
void TestEventMeta::keptPropertiesTravelWithTheEntry() {
    QTemporaryDir dir;
    const QString path = dir.filePath("home.orv");
    CVantryDoc doc;
    Fill(doc);
    doc.GetAllEvents()[0]->m_kept = QByteArray("\x05\0\0\0Where\x01\0\0\0\x0e\0\0\0LOCATION:Here!", 31);
    // Another program's UID, and more kept than a UID's length field could count.
    auto foreign = MakeEvent("from google", Day(2027, 1, 4), 11);
    foreign->m_uid = CEventUid::FromText(QStringLiteral("m1@google.com"));
    foreign->m_kept = QByteArray(70000, 'k');
    doc.AddEvent(std::move(foreign));
    QVERIFY(doc.OnSaveDocument(path, false).ok);
    const EventList events = doc.GetAllEvents();
    const QByteArray good = ReadAll(GetMetaName(path));

    CVantryDoc opened;
    QVERIFY(opened.OnOpenDocument(path).ok);
    const EventList back = opened.GetAllEvents();
    QCOMPARE(back.size(), events.size());
    for (qsizetype i = 0; i < back.size(); ++i) {
        QCOMPARE(back[i]->m_uid, events[i]->m_uid);
        QCOMPARE(back[i]->m_kept, events[i]->m_kept);
    }
    // Cut inside the long entry: the entries before it are whole, it and those after are not used.
    qsizetype at = 0;
    while (at < events.size() && events[at]->m_kept.size() != 70000)
        ++at;
    QVERIFY(at < events.size());
    const qsizetype start = good.indexOf(QByteArray(100, 'k'));
    QVERIFY(start > 0);
    const CEventMetaFile cut = ReadEventMeta(good.left(start + 500));
    QCOMPARE(cut.Count(), size_t(at));
}

// A sidecar of the first version as written before kept properties were: every kept count 0.
void TestEventMeta::versionOneSidecarWithoutKeptReads() {
    CEventItem event;
    event.SetDescription(QStringLiteral("dentist"));
    event.SetStartDate(Day(2027, 1, 4));
    QByteArray meta("ORVMETA\n\x01\0\0\0\x01\0\0\0", 16);
    meta += QByteArray("\xff\xff\xff\xff\xff\xff\xff\xff", 8) + QByteArray(8, '\0'); // size -1, time 0
    const quint64 print = EventFingerprint(event);
    QByteArray entry(8 + 8 + 8 + 4, '\0');
    qToLittleEndian(print, entry.data());
    qToLittleEndian(qint32(3), entry.data() + 24);
    entry += '\x01';
    entry += QByteArray("\x0f\0uid@example.org", 17);
    entry += QByteArray(4, '\0');
    meta += entry;
    const CEventMetaFile file = ReadEventMeta(meta);
    QCOMPARE(file.Count(), size_t(1));
    CEventItem read(event);
    file.AssignTo(read, 0);
    QCOMPARE(read.m_uid.Text(), QStringLiteral("uid@example.org"));
    QCOMPARE(read.m_sequence, 3);
    QVERIFY(read.m_kept.isEmpty());
}

namespace {

// Where each entry of a sidecar starts, walked from its header.
QList<qsizetype> EntryOffsets(const QByteArray& meta) {
    const auto byte = [&meta](qsizetype at) { return at < meta.size() ? quint8(meta.at(at)) : 0u; };
    QList<qsizetype> offsets;
    qsizetype at = 32;
    while (at + 29 <= meta.size()) {
        offsets << at;
        qsizetype next = at + 29;
        next += byte(at + 28) == 0 ? 16 : 2 + (byte(next) | byte(next + 1) << 8);
        next += 4 + qsizetype(byte(next) | byte(next + 1) << 8 | byte(next + 2) << 16 |
                              quint32(byte(next + 3)) << 24);
        at = next;
    }
    return offsets;
}

} // namespace

void TestEventMeta::sidecarReadInPiecesMatchesTheWholeRead_data() {
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("entry"); // the entry changed
    QTest::newRow("as written with the file") << 0 << 0;
    QTest::newRow("an entry between the sampled ones changed") << 1 << 37;
    QTest::newRow("a sampled entry changed") << 1 << 32;
    QTest::newRow("the last entry changed") << 1 << 299;
    QTest::newRow("the last entry cut short") << 2 << 299;
    QTest::newRow("an entry of an unknown kind") << 3 << 150;
    QTest::newRow("kept bytes claimed beyond the file") << 4 << 10;
    QTest::newRow("the count one more than the records") << 5 << 0;
    QTest::newRow("another calendar size in the header") << 6 << 0;
}

// Opening reads the sidecar written with the file a piece at a time; whatever its state, each event gets
// the identity that matching the records against the whole sidecar gives it.
void TestEventMeta::sidecarReadInPiecesMatchesTheWholeRead() {
    QFETCH(int, damage);
    QFETCH(int, entry);
    QTemporaryDir dir;
    const QString path = dir.filePath("many.orv");
    QSet<CEventUid> written;
    {
        CVantryDoc doc;
        for (int i = 0; i < 300; ++i) {
            auto e = MakeEvent(QStringLiteral("event %1").arg(i), Day(2027, 1, 1 + i % 28), 9);
            if (i % 7 == 0)
                e->m_uid = CEventUid::FromText(QStringLiteral("text-uid-%1@example.org").arg(i));
            if (i % 5 == 0)
                e->m_kept = QByteArray(5000 + i, char('a' + i % 26)); // a few pieces' worth in all
            doc.AddEvent(std::move(e));
        }
        QVERIFY(doc.OnSaveDocument(path, false).ok);
        for (const CEventItem* e : doc.GetAllEvents())
            written.insert(e->m_uid);
    }
    const QString metaPath = GetMetaName(path);
    QFile metaFile(metaPath);
    QVERIFY(metaFile.open(QIODevice::ReadOnly));
    QByteArray meta = metaFile.readAll();
    metaFile.close();
    const QList<qsizetype> offsets = EntryOffsets(meta);
    QCOMPARE(offsets.size(), 300);
    const qsizetype at = offsets[entry];
    switch (damage) {
    case 1:
        meta[at] = char(meta[at] ^ 1);
        break;
    case 2:
        meta.truncate(meta.size() - 3);
        break;
    case 3:
        meta[at + 28] = char(7);
        break;
    case 4: {
        // The kept bytes' count of the entry, after its UID.
        const qsizetype uid =
            meta.at(at + 28) == 0 ? 16 : 2 + (quint8(meta.at(at + 29)) | quint8(meta.at(at + 30)) << 8);
        meta.replace(at + 29 + uid, 4, QByteArray::fromHex("f0ffff7f"));
        break;
    }
    case 5:
        qToLittleEndian<quint32>(301, meta.data() + 12);
        break;
    case 6:
        qToLittleEndian<qint64>(qFromLittleEndian<qint64>(meta.constData() + 16) + 1, meta.data() + 16);
        break;
    default:
        break;
    }
    if (damage != 0) {
        // Rewritten in place, so that the calendar file keeps its time.
        QVERIFY(metaFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(metaFile.write(meta), meta.size());
        metaFile.close();
    }

    // The oracle: the records matched against the whole sidecar.
    CCalendarFileReader reader;
    QVERIFY(reader.Open(path).ok);
    std::vector<std::unique_ptr<CEventItem>> records;
    QVERIFY(reader.Read([&records](CArchive& ar) { ReadCalendar(ar, records); }).ok);
    AssignEventMeta(records, ReadEventMeta(meta), reader.Size(), reader.ModifiedNs());
    QHash<QString, const CEventItem*> expected;
    for (const auto& record : records)
        expected.insert(record->GetDescription(), record.get());

    CVantryDoc opened;
    QVERIFY(opened.OnOpenDocument(path).ok);
    const EventList events = opened.GetAllEvents();
    QCOMPARE(events.size(), 300);
    int keptUids = 0;
    for (const CEventItem* e : events) {
        const CEventItem* want = expected.value(e->GetDescription());
        QVERIFY(want);
        if (want->m_uid.IsNull()) {
            QVERIFY(!e->m_uid.IsNull());
            QVERIFY(!written.contains(e->m_uid)); // a new one, not the entry's
            continue;
        }
        ++keptUids;
        QCOMPARE(e->m_uid, want->m_uid);
        QCOMPARE(e->m_modifiedTime, want->m_modifiedTime);
        QCOMPARE(e->m_sequence, want->m_sequence);
        QCOMPARE(e->m_kept, want->m_kept);
        QCOMPARE(e->m_savedFingerprint, want->m_savedFingerprint);
        QCOMPARE(e->m_changedSinceSaved, want->m_changedSinceSaved);
    }
    if (damage == 0)
        QCOMPARE(keptUids, 300);
}

QTEST_GUILESS_MAIN(TestEventMeta)
#include "tst_eventmeta.moc"

// Writes the seed calendars for the calendar file fuzzer into a folder: small files that reach every
// field, every string form and every rule kind, plus a few damaged ones.
#include "store/vantrydoc.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <limits>

namespace {

COleDateTime Day(int y, int m, int d) {
    return COleDateTime(y, m, d, 0, 0, 0);
}

// Returns an event the caller still owns, so each seed sets its remaining fields before moving it
// into AddEvent.
std::unique_ptr<CEventItem> MakeEvent(const QString& text, const COleDateTime& day, int hour, int minute) {
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(text);
    event->SetStartDate(day);
    event->m_begin.Set(hour, minute, true);
    return event;
}

// Truncating drops the tail of a longer file left by an earlier run; a short write counts as
// failure just as a failed open does.
bool Write(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Single() {
    CVantryDoc doc;
    auto e = MakeEvent("Dentist", Day(1999, 3, 5), 9, 30);
    e->SetDetails("Bring the card");
    e->m_end.Set(10, 15, true);
    e->m_notify.SetReminder(0, 15);
    doc.AddEvent(std::move(e));
    return doc.SaveToBytes();
}

QByteArray EveryKind() {
    CVantryDoc doc;
    const WeekdayFlags monThu = {0, 1, 0, 0, 1, 0, 0};
    // Days 1 and 4 are set. Every rule below receives these flags, whatever its kind.
    struct Rule {
        int kind, first, second, third;
    };
    // What the three numbers mean depends on the kind, as in the SetRule calls of RandomRule;
    // places a kind does not use hold 0.
    const Rule rules[] = {{0, 3, 0, 0}, {1, 2, 0, 0},  {2, 31, 1, 0},
                          {3, 4, 9, 1}, {4, 2, 29, 0}, {5, 0, 10, 5}};
    int i = 0;
    for (const Rule& r : rules) {
        auto e = MakeEvent(QStringLiteral("rule %1").arg(r.kind), Day(1999, 1, 1 + i), 8 + i, 0);
        e->m_repeat.SetRule(r.kind, r.first, r.second, r.third, monThu);
        // Rules 1, 3 and 5 get an end date and 0, 2 and 4 run on, so both forms are in the file.
        if (i % 2)
            e->m_repeat.SetEndDate(Day(2000, 6, 30));
        e->m_notify.SetReminder(i % 3, 1 + i);
        if (i == 3)
            e->m_notify.SetAcknowledged(COleDateTime(1999, 1, 9, 7, 59, 0));
        doc.AddEvent(std::move(e));
        ++i;
    }
    return doc.SaveToBytes();
}

QByteArray Strings() {
    CVantryDoc doc;
    // Lengths 254 and 255 straddle the point where an MFC-style archive string outgrows its
    // one-byte length.
    doc.AddEvent(MakeEvent(QString(254, u'a'), Day(1900, 1, 1), 0, 0));
    auto e = MakeEvent(QString(255, u'b'), Day(2100, 12, 31), 23, 59);
    // These characters take 2, 3, 2 and 4 bytes in UTF-8; the last is a surrogate pair in a
    // QString.
    e->SetDetails(QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xce\xa9 \xf0\x9f\x98\x80"));
    doc.AddEvent(std::move(e));
    return doc.SaveToBytes();
}

// Hours, minutes and priorities at the ends of the int32 range, as only a damaged file holds them, on one
// day (so one listing sorts them all), and a start date whose value is NaN.
QByteArray DamagedTimes() {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Row {
        int hour, minute, endHour, endMinute, priority;
    };
    // The first two rows mirror each other: kMax - kMin does not fit an int, so ordering them by
    // subtraction would overflow. The last row is an ordinary time to sort against.
    const Row rows[] = {{kMax, kMax, kMin, kMin, kMin},
                        {kMin, kMin, kMax, kMax, kMax},
                        {kMax, 0, -1, 59, 0},
                        {-1, -1, 23, kMax, -1},
                        {9, 30, 10, 0, 5}};
    CVantryDoc doc;
    int i = 0;
    for (const Row& r : rows) {
        auto e = MakeEvent(QStringLiteral("damaged %1").arg(i++), Day(1999, 1, 10), r.hour, r.minute);
        e->m_end.Set(r.endHour, r.endMinute, true);
        e->SetPriority(r.priority);
        doc.AddEvent(std::move(e));
    }
    auto nan = MakeEvent(QStringLiteral("no day"), Day(1999, 1, 10), kMax, kMin);
    // Set directly in the field, since a year, month and day cannot produce NaN. NaN compares
    // false even with itself, which tests any ordering by date.
    nan->m_startDate.m_dt = std::numeric_limits<double>::quiet_NaN();
    doc.AddEvent(std::move(nan));
    return doc.SaveToBytes();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_fuzz_corpus DIR\n";
        return 2;
    }
    // The folder must already exist: QFile does not create it, and every Write would fail.
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    CVantryDoc empty;
    const QByteArray single = Single();
    const QByteArray kinds = EveryKind();
    bool ok = Write(dir, "empty.orv", empty.SaveToBytes());
    // Write stands before ok, so one failure does not stop the remaining seeds from being written.
    ok = Write(dir, "single.orv", single) && ok;
    ok = Write(dir, "every-kind.orv", kinds) && ok;
    ok = Write(dir, "strings.orv", Strings()) && ok;
    ok = Write(dir, "damaged-times.orv", DamagedTimes()) && ok;
    ok = Write(dir, "trailing.orv", single + QByteArray("trailing bytes")) && ok;
    ok = Write(dir, "version-2.orv", QByteArray::fromHex("0200000000000000")) && ok;
    // Half of a valid calendar, so reading starts well and then runs out of bytes.
    ok = Write(dir, "truncated.orv", kinds.left(kinds.size() / 2)) && ok;
    return ok ? 0 : 1;
}

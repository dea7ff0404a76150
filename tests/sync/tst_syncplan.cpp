// The sync's decisions: one side's changes carried, conflicts by mode, a change beating a deletion,
// first syncs that link instead of duplicating, moves on the server.
#include "sync/syncplan.h"

#include <QTest>

// Runs PlanSync on small tables written as text and compares the resulting plan, turned back into
// text, with what the row expects. Locals, Entries and Members parse this side's events, the
// stored state and the server's members; Steps prints the plan as action, UID, href and ETag, with
// a mark for a conflict. No server or file is touched and plan() keeps nothing between rows, so
// their order doesn't matter.
class TstSyncPlan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the table by the _data suffix and runs plan() once per row, so the two names
    // must change together.
    void plan_data();
    void plan();
};

namespace {

// "uid:fingerprint:key" items, comma-separated.
QList<SPlanLocal> Locals(const QString& text) {
    QList<SPlanLocal> out;
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList f = item.split(u':');
        // All three fields must be present, as they are taken by index without a fallback. A
        // fingerprint that isn't a number silently becomes 0. "a:2:A2" gives UID a, fingerprint 2
        // and key A2.
        out << SPlanLocal{f[0], f[1].toULongLong(), f[2].toUtf8()};
    }
    return out;
}

// "uid:href:etag:fingerprint"
QList<SSyncEntry> Entries(const QString& text) {
    QList<SSyncEntry> out;
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList f = item.split(u':');
        // The fingerprint is the last field here, not the second as in Locals.
        out << SSyncEntry{f[0], f[1], f[2], f[3].toULongLong(), {}};
    }
    return out;
}

// "href:etag:uid:key" (uid and key may be empty)
QList<SPlanServer> Members(const QString& text) {
    QList<SPlanServer> out;
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList f = item.split(u':');
        // value() gives an empty string past the end, so "/a:e1" stands for a member known by href
        // and ETag alone, its content not read.
        out << SPlanServer{f[0], f[1], f.value(2), f.value(3).toUtf8()};
    }
    return out;
}

QString Steps(const SSyncPlan& plan) {
    // Indexed by the numeric value of the action, so the order must follow the enum's. A new
    // action needs its name at the matching place.
    static const char* const names[] = {"link",        "send",   "receive", "delete-there",
                                        "delete-here", "forget", "both"};
    QStringList out;
    for (const SPlanStep& s : plan.steps) {
        // Empty fields print as "-" to keep the columns apart, as in "send n - -". The conflict
        // mark brings its own space, so %5 follows %4 directly.
        out << QStringLiteral("%1 %2 %3 %4%5")
                   .arg(QLatin1String(names[int(s.action)]), s.uid.isEmpty() ? QStringLiteral("-") : s.uid,
                        s.href.isEmpty() ? QStringLiteral("-") : s.href,
                        s.etag.isEmpty() ? QStringLiteral("-") : s.etag,
                        s.conflict ? QStringLiteral(" !") : QString());
    }
    return out.join(QLatin1String("; "));
}

} // namespace

void TstSyncPlan::plan_data() {
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("counts"); // sent received deleted-here deleted-there conflicts

    // The modes travel as int, so the enum needs no registration as a column type; plan() casts
    // them back.
    const int both = int(ConflictMode::Both);
    const int server = int(ConflictMode::Server);
    const int local = int(ConflictMode::Local);
    // The stored state of most rows: a is at /a with ETag e1 and fingerprint 1. So "a:1:A" is
    // unchanged here, "a:2:A2" is edited here, and "/a:e2" is changed on the server.
    const QString linked = QStringLiteral("a:/a:e1:1");

    QTest::newRow("nothing changed") << "a:1:A" << linked << ""
                                     << "" << false << both << ""
                                     << "0 0 0 0 0";
    QTest::newRow("nothing changed, full listing") << "a:1:A" << linked << "/a:e1"
                                                   << "" << true << both << ""
                                                   << "0 0 0 0 0";
    QTest::newRow("edited here") << "a:2:A2" << linked << ""
                                 << "" << false << both << "send a /a e1"
                                 << "1 0 0 0 0";
    QTest::newRow("edited there") << "a:1:A" << linked << "/a:e2:a:A2"
                                  << "" << false << both << "receive a /a e2"
                                  << "0 1 0 0 0";
    QTest::newRow("own write listed with its ETag") << "a:1:A" << linked << "/a:e1:a:A"
                                                    << "" << false << both << ""
                                                    << "0 0 0 0 0";
    QTest::newRow("deleted here") << "" << linked << ""
                                  << "" << false << both << "delete-there a /a e1"
                                  << "0 0 0 1 0";
    QTest::newRow("deleted there") << "a:1:A" << linked << ""
                                   << "/a" << false << both << "delete-here a /a -"
                                   << "0 0 1 0 0";
    // The input of the first row with just full turned on: absence from a full listing means
    // deleted, absence from a partial one means unchanged.
    QTest::newRow("deleted there, seen by the listing") << "a:1:A" << linked << ""
                                                        << "" << true << both << "delete-here a /a -"
                                                        << "0 0 1 0 0";
    QTest::newRow("deleted on both sides") << "" << linked << ""
                                           << "/a" << false << both << "forget a /a -"
                                           << "0 0 0 0 0";
    // The step has no ETag, because the member that had e1 is gone.
    QTest::newRow("edited here beats deleted there") << "a:2:A2" << linked << ""
                                                     << "/a" << false << both << "send a /a -"
                                                     << "1 0 0 0 0";
    QTest::newRow("edited there beats deleted here") << "" << linked << "/a:e2:a:A2"
                                                     << "" << false << both << "receive a /a e2"
                                                     << "0 1 0 0 0";
    QTest::newRow("conflict kept twice") << "a:2:A2" << linked << "/a:e2:a:A3"
                                         << "" << false << both << "both a /a e2 !"
                                         << "1 1 0 0 1";
    QTest::newRow("conflict, the server's kept") << "a:2:A2" << linked << "/a:e2:a:A3"
                                                 << "" << false << server << "receive a /a e2 !"
                                                 << "0 1 0 0 1";
    // The step carries the server's current e2, not the stored e1, since that is the version being
    // replaced.
    QTest::newRow("conflict, the local kept") << "a:2:A2" << linked << "/a:e2:a:A3"
                                              << "" << false << local << "send a /a e2 !"
                                              << "1 0 0 0 1";
    // Fingerprint and ETag both changed, but the keys are equal (A2). That is no conflict and
    // nothing is transferred; the link just takes e2.
    QTest::newRow("the same edit on both sides") << "a:2:A2" << linked << "/a:e2:a:A2"
                                                 << "" << false << both << "link a /a e2"
                                                 << "0 0 0 0 0";
    // /b carries UID a while /a is removed. This gives one receive at the new href, not a deletion
    // plus a new event, so deletedHere stays 0.
    QTest::newRow("moved on the server") << "a:1:A" << linked << "/b:e5:a:A"
                                         << "/a" << false << both << "receive a /b e5"
                                         << "0 1 0 0 0";
    QTest::newRow("moved on the server and edited here") << "a:2:A2" << linked << "/b:e5:a:A"
                                                         << "" << true << both << "both a /b e5 !"
                                                         << "1 1 0 0 1";
    QTest::newRow("new here") << "a:1:A,n:1:N" << linked << ""
                              << "" << false << both << "send n - -"
                              << "1 0 0 0 0";
    QTest::newRow("new there") << "a:1:A" << linked << "/n:e1:n:N"
                               << "" << false << both << "receive n /n e1"
                               << "0 1 0 0 0";
    // First syncs: nothing linked yet.
    QTest::newRow("first sync, same UIDs and fields") << "a:1:A,b:1:B"
                                                      << ""
                                                      << "/a:e1:a:A,/b:e1:b:B"
                                                      << "" << true << both << "link a /a e1; link b /b e1"
                                                      << "0 0 0 0 0";
    // No UID matches, so the keys decide: /x holds B and pairs with b, /y holds A and pairs with
    // a. The steps come in the server's order, not the local one.
    QTest::newRow("first sync, same fields, other UIDs") << "a:1:A,b:1:B"
                                                         << ""
                                                         << "/x:e1:x:B,/y:e1:y:A"
                                                         << "" << true << both << "link b /x e1; link a /y e1"
                                                         << "0 0 0 0 0";
    // Two local events have key A, but only one member does. The first match uses the member up,
    // so a is linked and b is sent as new.
    QTest::newRow("first sync, equal events pair one to one")
        << "a:1:A,b:1:A"
        << ""
        << "/x:e1:x:A"
        << "" << true << both << "link a /x e1; send b - -"
        << "1 0 0 0 0";
    // /a has the UID of a but the fields of b. The UID wins, so a is a conflict kept twice and b
    // is sent: 2 sent, 1 received, 1 conflict.
    QTest::newRow("first sync, UID before fields") << "a:1:B,b:1:A"
                                                   << ""
                                                   << "/a:e1:a:A"
                                                   << "" << true << both << "both a /a e1 !; send b - -"
                                                   << "2 1 0 0 1";
    QTest::newRow("first sync, same UID, other fields, server mode")
        << "a:1:B"
        << ""
        << "/a:e1:a:A"
        << "" << true << server << "receive a /a e1 !"
        << "0 1 0 0 1";
    QTest::newRow("first sync, the rest on each side")
        << "a:1:A,l:1:L"
        << ""
        << "/a:e1:a:A,/s:e1:s:S"
        << "" << true << both << "link a /a e1; receive s /s e1; send l - -"
        << "1 1 0 0 0";
    QTest::newRow("first sync, both empty") << ""
                                            << ""
                                            << ""
                                            << "" << true << both << ""
                                            << "0 0 0 0 0";
    // a stays linked to /a, which is listed unchanged, so /c can't take over that link. It is
    // received on its own, with no UID in the step.
    QTest::newRow("a new member with the UID of a linked event") << "a:1:A" << linked << "/a:e1,/c:e1:a:C"
                                                                 << "" << true << both << "receive - /c e1"
                                                                 << "0 1 0 0 0";
    QTest::newRow("damaged state: an entry lost is linked again by UID")
        << "a:1:A,b:1:B" << linked << "/a:e1,/b:e1:b:B"
        << "" << true << both << "link b /b e1"
        << "0 0 0 0 0";
}

void TstSyncPlan::plan() {
    QFETCH(QString, local);
    QFETCH(QString, entries);
    QFETCH(QString, server);
    QFETCH(QString, removed);
    QFETCH(bool, full);
    QFETCH(int, mode);
    QFETCH(QString, steps);
    QFETCH(QString, counts);
    // Skipping empty parts matters for removed: an empty text must give no hrefs, not one empty
    // href.
    const SSyncPlan plan = PlanSync(Locals(local), Entries(entries), Members(server),
                                    removed.split(u',', Qt::SkipEmptyParts), full, ConflictMode(mode));
    // The order of the steps is compared too. A mismatch returns here, so the counts are checked
    // only once the steps are right.
    QCOMPARE(Steps(plan), steps);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(plan.sent)
                 .arg(plan.received)
                 .arg(plan.deletedHere)
                 .arg(plan.deletedThere)
                 .arg(plan.conflicts),
             counts);
}

QTEST_GUILESS_MAIN(TstSyncPlan)
#include "tst_syncplan.moc"

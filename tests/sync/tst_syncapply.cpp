// The plan's local steps on a calendar: the server's version taken in under the same UID, new events
// added, deletions, and a conflict kept twice leaving the local version under a new UID to be sent.
#include "interchange/icalimport.h"
#include "store/vantrydoc.h"
#include "sync/syncapply.h"
#include "synctestsupport.h"

#include <QTest>

class TstSyncApply : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void apply_data();
    void apply();
};

namespace {

using synctest::Imported;

// "uid=summary" pairs, comma-separated; a UID the test did not name shows as "*".
QString Events(const CEventStore& store, const QStringList& named) {
    QStringList out;
    for (const CEventItem* e : store.GetAllEvents()) {
        const QString uid = e->m_uid.Text();
        out << (named.contains(uid) ? uid : QStringLiteral("*")) + u'=' + e->GetDescription();
    }
    out.sort();
    return out.join(u',');
}

} // namespace

void TstSyncApply::apply_data() {
    QTest::addColumn<QString>("local");  // uid=summary,...
    QTest::addColumn<QString>("server"); // href=uid=summary,... members read
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("uid"); // of the step
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("sendsCopy");
    const int receive = int(PlanAction::Receive);
    QTest::newRow("the server's version taken in") << "a=Old"
                                                   << "/a=a=New" << receive << "a"
                                                   << "/a"
                                                   << "a=New" << false;
    QTest::newRow("a new event received") << "a=A"
                                          << "/n=n=N" << receive << "n"
                                          << "/n"
                                          << "a=A,n=N" << false;
    // The local event "a" and the member with the same UID are unrelated here. The local one keeps
    // its UID, and the received one is stored under a generated UID, so neither overwrites the
    // other.
    QTest::newRow("a member whose UID is taken here gets its own") << "a=A"
                                                                   << "/c=a=C" << receive << ""
                                                                   << "/c"
                                                                   << "*=C,a=A" << false;
    QTest::newRow("deleted here") << "a=A,b=B"
                                  << "" << int(PlanAction::DeleteHere) << "a"
                                  << "/a"
                                  << "b=B" << false;
    // Deleting an event that is already gone is no error: the step does nothing and "b" stays.
    QTest::newRow("deleted here already") << "b=B"
                                          << "" << int(PlanAction::DeleteHere) << "a"
                                          << "/a"
                                          << "b=B" << false;
    // The server's version takes over UID "a", while "Mine" moves to a generated UID. That copy is
    // unknown to the server, so a second step must be added to send it.
    QTest::newRow("a conflict kept twice") << "a=Mine"
                                           << "/a=a=Theirs" << int(PlanAction::KeepBoth) << "a"
                                           << "/a"
                                           << "*=Mine,a=Theirs" << true;
    // Sending is the network side's work, so this step must leave the store as it is.
    QTest::newRow("a send changes nothing here") << "a=A"
                                                 << "" << int(PlanAction::Send) << "a"
                                                 << "/a"
                                                 << "a=A" << false;
    // With no server version to take in, the local event must survive rather than be emptied or
    // removed.
    QTest::newRow("a member not read is not applied") << "a=A"
                                                      << "" << receive << "a"
                                                      << "/a"
                                                      << "a=A" << false;
}

void TstSyncApply::apply() {
    QFETCH(QString, local);
    QFETCH(QString, server);
    QFETCH(int, action);
    QFETCH(QString, uid);
    QFETCH(QString, href);
    QFETCH(QString, after);
    QFETCH(bool, sendsCopy);
    CVantryDoc doc;
    QStringList named;
    // Without SkipEmptyParts an empty column would give one empty item, and f[1] would then be out
    // of range.
    for (const QString& item : local.split(u',', Qt::SkipEmptyParts)) {
        const QStringList f = item.split(u'=');
        named << f[0];
        doc.AddEvent(Imported(f[0], f[1]));
    }
    SServerView view;
    for (const QString& item : server.split(u',', Qt::SkipEmptyParts)) {
        const QStringList f = item.split(u'=');
        // UIDs from both sides are recorded, so a "*" in the result can stand just for a UID that
        // ApplyLocalSteps() made up.
        named << f[1];
        SServerEvent e;
        e.href = f[0];
        e.uid = f[1];
        e.events.push_back(std::shared_ptr<CEventItem>(Imported(f[1], f[2])));
        // Each item splits into href, UID and summary: "/a=a=New" becomes the member "/a" with UID
        // "a" and summary "New". The map is keyed by href, as the steps look members up by it.
        view.read.insert(f[0], std::move(e));
    }
    SSyncPlan plan;
    plan.steps << SPlanStep{PlanAction(action), uid, href, QStringLiteral("e1"),
                            action == int(PlanAction::KeepBoth)};
    // The plan is changed as well as the document: a step can be appended, and a received event's
    // step must afterwards carry the UID under which it was stored. The checks below therefore
    // read the plan again.
    ApplyLocalSteps(doc, plan, view);
    QCOMPARE(Events(doc, named), after);
    QCOMPARE(plan.steps.size(), sendsCopy ? 2 : 1);
    if (sendsCopy) {
        // The copy to send is the local version, under its new UID.
        const SPlanStep& send = plan.steps.back();
        QCOMPARE(send.action, PlanAction::Send);
        // The copy has no member on the server yet, so there is neither an address to write to nor
        // a version to match.
        QVERIFY(send.href.isEmpty() && send.etag.isEmpty());
        const CEventItem* copy = doc.FindByUid(CEventUid::FromText(send.uid));
        QVERIFY(copy);
        QCOMPARE(copy->GetDescription(), QStringLiteral("Mine"));
    }
    // Every event the plan names after a Receive is the one in the store.
    const SPlanStep& first = plan.steps.front();
    // The test for the href leaves out the row whose member was not read. It also keeps operator[]
    // below from inserting an empty entry, on which front() would be undefined.
    if (first.action == PlanAction::Receive && view.read.contains(first.href)) {
        const CEventItem* got = doc.FindByUid(CEventUid::FromText(first.uid));
        QVERIFY(got);
        QCOMPARE(got->GetDescription(), view.read[first.href].events.front()->GetDescription());
    }
}

QTEST_GUILESS_MAIN(TstSyncApply)
#include "tst_syncapply.moc"

// Tests of the undo steps: each command undone gives back the bytes of the calendar before it, redone
// the bytes after it; the modified flag follows the saved state; the stack keeps 100 steps and is
// emptied by a new or opened calendar.
#include "model/calendar.h"
#include "platform/clock.h"
#include "store/vantrydoc.h"
#include "storetest.h"
#include "testdates.h"
#include "undo/eventcommands.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Every week on one day (1 = Sunday .. 7 = Saturday).
void MakeWeekly(CEventItem& e, int dayOfWeek) {
    // All flags start at zero, and the 1-based day turns into a 0-based index: Wednesday, 4, sets
    // days[3]. dayOfWeek must lie in 1 to 7; a 0 would become a huge size_t index.
    WeekdayFlags days{};
    days[size_t(dayOfWeek - 1)] = 1;
    e.m_repeat.SetRule(1, 1, 0, 0, days);
}

// A calendar to work on: three events on 1 March 1999 (so positions within a day matter), one on the
// 2nd, a weekly one on Wednesdays from the 3rd, and one with a reminder.
struct SCalendar {
    // Declared before commands, which is built with its address and, since members go in reverse
    // order, is destroyed while the document still exists.
    CVantryDoc doc;
    CEventCommands commands{&doc};
    CEventItem* first = nullptr;
    CEventItem* middle = nullptr;
    CEventItem* last = nullptr;
    CEventItem* second = nullptr;
    CEventItem* weekly = nullptr;
    CEventItem* reminded = nullptr;

    // The events go straight into the document and not through commands, so no test starts with a
    // step on the stack.
    SCalendar() {
        first = doc.AddEvent(MakeEvent("first", Day(1999, 3, 1), 8));
        middle = doc.AddEvent(MakeEvent("middle", Day(1999, 3, 1), 9));
        last = doc.AddEvent(MakeEvent("last", Day(1999, 3, 1), 10));
        second = doc.AddEvent(MakeEvent("second", Day(1999, 3, 2)));
        auto w = MakeEvent("weekly", Day(1999, 3, 3));
        // 3 March 1999 is a Wednesday, so the start date already agrees with the rule.
        MakeWeekly(*w, 4);
        weekly = doc.AddEvent(std::move(w));
        auto r = MakeEvent("reminded", Day(1999, 3, 4));
        r->m_notify.SetReminder(0, 15);
        reminded = doc.AddEvent(std::move(r));
        doc.SetModifiedFlag(false); // as just opened
    }
};

using Command = std::function<void(SCalendar&)>;

QString Describe(const EventList& events) {
    QStringList texts;
    for (const CEventItem* e : events)
        texts << e->GetDescription();
    return texts.join(u' ');
}

} // namespace

// QTest keeps column values in QVariants, so the function type must be known to the meta type
// system. The macro has to stand outside the unnamed namespace and before addColumn uses the type.
Q_DECLARE_METATYPE(Command)

class TestUndoSteps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void undoGivesBackTheBytes_data();
    void undoGivesBackTheBytes();
    void newStepAfterUndoEmptiesRedo();
    void undoToTheSavedFileLeavesItUnmodified();
    void keepsAHundredSteps();
    void newAndOpenForgetTheSteps();
    void stepsOfRemovedEventsStayUsable();
    void stepsOfEventsRemovedElsewhereAreDropped_data();
    void stepsOfEventsRemovedElsewhereAreDropped();
    void deleteRedoneAfterOtherChanges_data();
    void deleteRedoneAfterOtherChanges();

private:
    std::shared_ptr<CFakeClock> m_clock;
};

void TestUndoSteps::init() {
    m_clock = std::make_shared<CFakeClock>(QDateTime(QDate(1999, 3, 4), QTime(8, 50, 0)));
    SetClock(m_clock);
}

void TestUndoSteps::cleanup() {
    SetClock(nullptr);
}

// A row pairs a command with the step name it must leave. The lambdas take the calendar as a
// parameter because it is built later, in the test body, once per row.
void TestUndoSteps::undoGivesBackTheBytes_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("step");
    QTest::newRow("add") << Command([](SCalendar& c) { c.commands.Add(MakeEvent("new", Day(1999, 3, 1))); })
                         << "Add";
    QTest::newRow("modify the text keeps the place") << Command([](SCalendar& c) {
        // An edit is made on a copy and handed over with the original; Modify then changes the
        // original object, so c.middle stays the pointer to use.
        CEventItem edited(*c.middle);
        edited.SetDescription("renamed");
        c.commands.Modify(c.middle, edited);
    }) << "Modify";
    QTest::newRow("modify the date moves it to another day") << Command([](SCalendar& c) {
        CEventItem edited(*c.first);
        edited.SetStartDate(Day(1999, 3, 2));
        c.commands.Modify(c.first, edited);
    }) << "Modify";
    QTest::newRow("modify into a weekly rule moves it to its first occurrence") << Command([](SCalendar& c) {
        CEventItem edited(*c.middle);
        MakeWeekly(edited, 6); // Fridays: from Monday 1 March to Friday 5 March
        c.commands.Modify(c.middle, edited);
        // The copy still carries 1 March, as MakeWeekly sets only the rule. The 5th read back here
        // was worked out by Modify.
        QCOMPARE(Text(c.middle->GetStartDate()), Text(Day(1999, 3, 5)));
    }) << "Modify";
    QTest::newRow("modify turns the rule off") << Command([](SCalendar& c) {
        CEventItem edited(*c.weekly);
        // A default-made repeat holds no rule. The weekly event is the only repeating one, so the
        // count falls from 1 to 0.
        edited.m_repeat = CEventRepeat();
        c.commands.Modify(c.weekly, edited);
        QCOMPARE(c.doc.GetRepeatingCount(), 0);
    }) << "Modify";
    QTest::newRow("move") << Command([](SCalendar& c) {
        // The step takes its name from the caller's last argument.
        c.commands.MoveToDate(c.last, Day(1999, 3, 9), "Move");
    }) << "Move";
    QTest::newRow("delete one from the middle of its day")
        << Command([](SCalendar& c) { QVERIFY(c.commands.Remove({c.middle}, "Delete")); }) << "Delete";
    QTest::newRow("delete five across days is one step") << Command([](SCalendar& c) {
        // The events are given out of date order and three share a day, so undo has to find the
        // place of each by itself. Of six events only the one with the reminder is left.
        QVERIFY(c.commands.Remove({c.last, c.weekly, c.first, c.second, c.middle}, "Delete All"));
        QCOMPARE(c.doc.GetEventCount(), 1);
    }) << "Delete All";
    QTest::newRow("paste a plain and a repeating copy") << Command([](SCalendar& c) {
        c.doc.CopyToClipboard(c.weekly);
        c.doc.CopyToClipboard(c.second);
        // Two events are pasted in one step: the test body undoes once and then expects nothing
        // more to undo.
        QCOMPARE(c.commands.Paste(Day(1999, 3, 1)).size(), 2);
    }) << "Paste";
    QTest::newRow("acknowledge") << Command([](SCalendar& c) {
        c.commands.Acknowledge({c.reminded, c.first}, GetLocalNow());
        QVERIFY(c.reminded->m_notify.GetAcknowledged().IsValid());
    }) << "Acknowledge";
}

void TestUndoSteps::undoGivesBackTheBytes() {
    QFETCH(Command, command);
    QFETCH(QString, step);
    SCalendar c;
    const QByteArray before = c.doc.SaveToBytes();
    const QStringList uidsBefore = UidTexts(c.doc);
    QVERIFY(!c.commands.CanUndo());

    command(c);
    const QByteArray after = c.doc.SaveToBytes();
    const QStringList uidsAfter = UidTexts(c.doc);
    QVERIFY(after != before);
    QVERIFY(c.doc.IsModified());
    QCOMPARE(c.commands.UndoName(), step);
    QCOMPARE(c.commands.RedoName(), QString());

    c.commands.Undo();
    QCOMPARE(c.doc.SaveToBytes(), before);
    QVERIFY(!c.doc.IsModified());
    QVERIFY(!c.commands.CanUndo());
    QCOMPARE(c.commands.RedoName(), step);

    c.commands.Redo();
    QCOMPARE(c.doc.SaveToBytes(), after);
    QVERIFY(c.doc.IsModified());

    // Twice over: the places kept by the first round still hold.
    c.commands.Undo();
    QCOMPARE(c.doc.SaveToBytes(), before);
    c.commands.Redo();
    QCOMPARE(c.doc.SaveToBytes(), after);
    // Every event comes back as itself: the same UIDs in the same places.
    c.commands.Undo();
    QCOMPARE(UidTexts(c.doc), uidsBefore);
    c.commands.Redo();
    QCOMPARE(UidTexts(c.doc), uidsAfter);
}

void TestUndoSteps::stepsOfEventsRemovedElsewhereAreDropped_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("undoFirst"); // the step's events are gone when it is to be redone
    QTest::newRow("add, undone after the event went")
        << Command([](SCalendar& c) { c.commands.Add(MakeEvent("new", Day(1999, 3, 7))); }) << false;
    QTest::newRow("modify, undone after the event went") << Command([](SCalendar& c) {
        CEventItem edited(*c.middle);
        edited.SetDescription("changed");
        c.commands.Modify(c.middle, edited);
    }) << false;
    QTest::newRow("acknowledge, undone after the event went")
        << Command([](SCalendar& c) { c.commands.Acknowledge({c.middle}, At(1999, 3, 1, 9, 5)); }) << false;
    QTest::newRow("delete, redone after the event went")
        << Command([](SCalendar& c) { c.commands.Remove({c.middle}, "Delete"); }) << true;
}

// An event that leaves the store outside the undo stack (another program's change read back) leaves
// the steps naming it with nothing to do: they are dropped, and nothing else changes.
void TestUndoSteps::stepsOfEventsRemovedElsewhereAreDropped() {
    QFETCH(Command, command);
    QFETCH(bool, undoFirst);
    SCalendar c;
    command(c);
    if (undoFirst)
        c.commands.Undo();
    // The step's event, taken out directly: the added one, else the middle one.
    const QStringList uids = UidTexts(c.doc);
    CEventItem* gone = c.middle;
    for (CEventItem* e : c.doc.GetAllEvents())
        if (e->GetDescription() == "new")
            gone = e;
    c.doc.RemoveEvent(gone);
    const QByteArray left = c.doc.SaveToBytes();
    if (undoFirst)
        c.commands.Redo();
    else
        c.commands.Undo();
    QCOMPARE(c.doc.SaveToBytes(), left);
    QVERIFY(!c.commands.CanUndo());
    QVERIFY(!c.commands.CanRedo());
    QCOMPARE(c.doc.GetEventCount(), uids.size() - 1);
}

void TestUndoSteps::deleteRedoneAfterOtherChanges_data() {
    QTest::addColumn<Command>("between"); // after the undo, before the redo
    QTest::addColumn<int>("stored");      // events stored after the redo
    QTest::newRow("nothing between") << Command([](SCalendar&) {}) << 3;
    QTest::newRow("an event added between")
        << Command([](SCalendar& c) { c.doc.AddEvent(MakeEvent("new", Day(1999, 3, 1))); }) << 4;
    QTest::newRow("an event of the step deleted between")
        << Command([](SCalendar& c) { c.doc.RemoveEvent(c.first); }) << 3;
    QTest::newRow("another event deleted between")
        << Command([](SCalendar& c) { c.doc.RemoveEvent(c.second); }) << 2;
}

// Delete of three events (one of them named twice, one not stored), undone, the store changed or not,
// redone: the step takes exactly its stored events again, wherever they are by then.
void TestUndoSteps::deleteRedoneAfterOtherChanges() {
    QFETCH(Command, between);
    QFETCH(int, stored);
    SCalendar c;
    std::unique_ptr<CEventItem> outside = MakeEvent("outside", Day(1999, 3, 1));
    QVERIFY(c.commands.Remove({c.last, c.first, outside.get(), c.weekly, c.first}, "Delete"));
    QCOMPARE(c.doc.GetEventCount(), 3);
    QVERIFY(!c.doc.Holds(c.first) && !c.doc.Holds(c.last) && !c.doc.Holds(c.weekly));
    c.commands.Undo();
    QCOMPARE(c.doc.GetEventCount(), 6);
    EventList day;
    c.doc.GetEventsOnDay(Day(1999, 3, 1), day);
    QCOMPARE(Describe(day), QStringLiteral("first middle last"));
    between(c);
    c.commands.Redo();
    QCOMPARE(c.doc.GetEventCount(), stored);
    for (const CEventItem* e : c.doc.GetAllEvents())
        QVERIFY2(e->GetDescription() != "first" && e->GetDescription() != "last" &&
                     e->GetDescription() != "weekly",
                 qPrintable(e->GetDescription()));
    c.doc.GetEventsOnDay(Day(1999, 3, 10), day); // a Wednesday: the weekly rule is gone
    QVERIFY(day.isEmpty());
}

void TestUndoSteps::newStepAfterUndoEmptiesRedo() {
    SCalendar c;
    c.commands.Remove({c.first}, "Delete");
    c.commands.Remove({c.second}, "Cut");
    c.commands.Undo();
    QCOMPARE(c.commands.RedoName(), QString("Cut"));
    c.commands.Add(MakeEvent("new", Day(1999, 3, 7)));
    QVERIFY(!c.commands.CanRedo());
    QCOMPARE(c.commands.UndoName(), QString("Add"));
    c.commands.Undo();
    QCOMPARE(c.commands.UndoName(), QString("Delete"));
    // Six events less the first. The second came back with the undone Cut, and the new one left
    // with the undone Add.
    QCOMPARE(c.doc.GetEventCount(), 5);
}

void TestUndoSteps::undoToTheSavedFileLeavesItUnmodified() {
    QTemporaryDir dir;
    const QString path = dir.filePath("cal.orv");
    SCalendar c;
    c.commands.Remove({c.first}, "Delete");
    // The saved state now lies after one step, not at the bottom of the stack. The flag must
    // therefore be clear with one step done, and set both with two done and with none.
    QVERIFY(c.doc.OnSaveDocument(path, false).ok);
    QVERIFY(!c.doc.IsModified());
    c.commands.Remove({c.second}, "Delete");
    QVERIFY(c.doc.IsModified());
    c.commands.Undo(); // back to the saved state
    QVERIFY(!c.doc.IsModified());
    c.commands.Undo(); // before the save
    QVERIFY(c.doc.IsModified());
    c.commands.Redo();
    QVERIFY(!c.doc.IsModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(c.doc.SaveToBytes(), file.readAll());
}

void TestUndoSteps::keepsAHundredSteps() {
    SCalendar c;
    // With a limit of 100 this makes 105 steps. The remainder keeps the day within 1 to 28, so
    // each date exists in April.
    for (int i = 0; i < CEventCommands::kUndoLimit + 5; ++i)
        c.commands.Add(MakeEvent(QString::number(i), Day(1999, 4, 1 + i % 28)));
    int undone = 0;
    while (c.commands.CanUndo()) {
        c.commands.Undo();
        ++undone;
    }
    // Written as a number, so that a changed kUndoLimit fails here.
    QCOMPARE(undone, 100);
    // The six events of the fixture, and the five whose Add steps were dropped from the old end of
    // the stack and can't be undone.
    QCOMPARE(c.doc.GetEventCount(), 6 + 5);
    QVERIFY(c.doc.IsModified()); // the saved state fell off the stack
}

void TestUndoSteps::newAndOpenForgetTheSteps() {
    QTemporaryDir dir;
    const QString path = dir.filePath("cal.orv");
    SCalendar c;
    // Saved before the delete, so the file can be opened again while the stack holds a step to
    // forget.
    QVERIFY(c.doc.OnSaveDocument(path, false).ok);
    c.commands.Remove({c.first}, "Delete");
    QVERIFY(c.doc.OnOpenDocument(path).ok);
    QVERIFY(!c.commands.CanUndo());
    QVERIFY(!c.doc.IsModified());
    c.commands.Add(MakeEvent("new", Day(1999, 3, 7)));
    QVERIFY(c.doc.OnNewDocument());
    QVERIFY(!c.commands.CanUndo());
    QVERIFY(!c.commands.CanRedo());
    QCOMPARE(c.doc.GetEventCount(), 0);
}

void TestUndoSteps::stepsOfRemovedEventsStayUsable() {
    // Modify, then delete the same event; undoing both brings back the event as it was.
    SCalendar c;
    const QByteArray before = c.doc.SaveToBytes();
    CEventItem edited(*c.middle);
    edited.SetStartDate(Day(1999, 3, 8));
    c.commands.Modify(c.middle, edited);
    c.commands.Remove({c.middle}, "Delete");
    QCOMPARE(c.doc.GetEventCount(), 5);
    // The first undo brings the event back on the 8th, the second moves it to its place between
    // the other two on the 1st. The Modify step has to work on an event that was taken out and put
    // back in between.
    c.commands.Undo();
    c.commands.Undo();
    QCOMPARE(c.doc.SaveToBytes(), before);
    c.commands.Redo();
    c.commands.Redo();
    QCOMPARE(c.doc.GetEventCount(), 5);
    // Redo repeats the date change first and the delete second, so the event ends outside the
    // calendar again.
    QVERIFY(!c.doc.Holds(c.middle));
}

// These tests need no widgets, so a core application is enough. The moc file is included because
// the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestUndoSteps)
#include "tst_undosteps.moc"

// The texts of a reminder notification in English: the summary by the number of reminders, and the
// body's lines with and without a begin time, up to the line that counts the rest.
#include "dialogs/reminderalerts.h"
#include "model/eventitem.h"
#include "testdates.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <deque>

namespace {

// A translation that puts the date and time before the description, and counts in plural forms.
class CReorderingTranslator final : public QTranslator {
public:
    // The base class reports empty when no translation file is loaded, and installTranslator would
    // then return false.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int n) const override {
        // A null string means "no translation here", so Qt goes on to other translators and at
        // last to the source text.
        if (qstrcmp(context, "CReminderAlerts") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("%1 \u2014 %2 at %3"))
            return QStringLiteral("%2, %3: %1");
        if (text == QStringLiteral("%1 \u2014 %2"))
            return QStringLiteral("%2: %1");
        // 21 takes the first form and 11 the second, although both end in 1. The %n stays in the
        // returned text because Qt puts the number in after the translation.
        if (text == QLatin1String("%n reminders"))
            return n % 10 == 1 && n % 100 != 11 ? QStringLiteral("%n reminder (one form)")
                                                : QStringLiteral("%n reminders (other form)");
        if (text == QLatin1String("and %n more"))
            return QStringLiteral("+%n");
        return {};
    }
};

} // namespace

class TstNoticeText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void summary_data();
    void summary();
    void body_data();
    void body();
    void descriptionIsNotAFormat();
    void translationOrdersTheParts();

private:
    // count events "Event 1".."Event count" on 1 March 1999; those at odd numbers begin at 9:05.
    EventList Batch(int count);
    // Holds the events that the batches point to. A deque keeps its elements in place when more
    // are added at the end, so an earlier batch stays valid while another is built.
    std::deque<CEventItem> m_events;
};

void TstNoticeText::init() {
    // The expected dates and times are in US English, whatever the system's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_events.clear();
}

EventList TstNoticeText::Batch(int count) {
    EventList batch;
    // Counting starts at 1, so the first event of a batch has a begin time and the second has
    // none.
    for (int i = 1; i <= count; ++i) {
        CEventItem& e = m_events.emplace_back();
        e.SetDescription(QStringLiteral("Event %1").arg(i));
        e.SetStartDate(Day(1999, 3, 1));
        if (i % 2 == 1)
            e.m_begin.Set(9, 5, true);
        batch << &e;
    }
    return batch;
}

void TstNoticeText::summary_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("summary");
    // A single reminder gets a title without a number. From 2 on the number is named, and in
    // English 21 takes the same form as 11.
    QTest::newRow("one") << 1 << "Reminder";
    QTest::newRow("two") << 2 << "2 reminders";
    QTest::newRow("eleven") << 11 << "11 reminders";
    QTest::newRow("twenty-one") << 21 << "21 reminders";
}

void TstNoticeText::summary() {
    QFETCH(int, count);
    QFETCH(QString, summary);
    QCOMPARE(CReminderAlerts::NoticeSummary(Batch(count)), summary);
}

void TstNoticeText::body_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");

    const QString timed = QStringLiteral("Event %1 \u2014 Monday, March 1, 1999 at 9:05 AM");
    const QString untimed = QStringLiteral("Event %1 \u2014 Monday, March 1, 1999");
    QStringList all;
    // Follows the odd and even rule of Batch, so line i belongs to event i however many lines the
    // limit allows.
    for (int i = 1; i <= CReminderAlerts::kMaxNoticeLines; ++i)
        all << (i % 2 == 1 ? timed : untimed).arg(i);
    QTest::newRow("one with a begin time") << 1 << all.mid(0, 1);
    QTest::newRow("one without a begin time, after one with") << 2 << all.mid(0, 2);
    QTest::newRow("as many as are named") << CReminderAlerts::kMaxNoticeLines << all;
    // The closing line comes on top of the named events and counts only those left out: one above
    // the limit gives "and 1 more".
    QTest::newRow("one more") << CReminderAlerts::kMaxNoticeLines + 1 << all + QStringList{"and 1 more"};
    QTest::newRow("twelve more") << CReminderAlerts::kMaxNoticeLines + 12 << all + QStringList{"and 12 more"};
}

void TstNoticeText::body() {
    QFETCH(int, count);
    QFETCH(QStringList, lines);
    QCOMPARE(CReminderAlerts::NoticeBody(Batch(count)).split(u'\n'), lines);
}

// A description with percent signs and numbers is shown as it is, whatever the sentence's arguments.
void TstNoticeText::descriptionIsNotAFormat() {
    EventList batch = Batch(2);
    // Event 1 has a begin time and event 2 has none, so both sentences are tried. If the
    // description were put in first and the date after it, its %2 would be taken for a place to
    // fill.
    batch[0]->SetDescription(QStringLiteral("50% off %1 %2 %3"));
    batch[1]->SetDescription(QStringLiteral("%s %d %n"));
    QCOMPARE(CReminderAlerts::NoticeBody(batch).split(u'\n'),
             QStringList({"50% off %1 %2 %3 \u2014 Monday, March 1, 1999 at 9:05 AM",
                          "%s %d %n \u2014 Monday, March 1, 1999"}));
}

void TstNoticeText::translationOrdersTheParts() {
    CReorderingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The expected 21 reminders mean a limit of 10 lines. Changing kMaxNoticeLines means changing
    // the summary expected below.
    const EventList batch = Batch(CReminderAlerts::kMaxNoticeLines + 11);
    const QString summary = CReminderAlerts::NoticeSummary(batch);
    const QStringList lines = CReminderAlerts::NoticeBody(batch).split(u'\n');
    const QString twentyOne = CReminderAlerts::NoticeSummary(Batch(21));
    // All translated texts are fetched before this and compared after it, so a failed check cannot
    // leave the translator installed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(summary, QStringLiteral("21 reminder (one form)"));
    QCOMPARE(twentyOne, summary);
    // With the translator gone, the English text is back.
    QCOMPARE(CReminderAlerts::NoticeSummary(Batch(11)), QStringLiteral("11 reminders"));
    QCOMPARE(lines.value(0), QStringLiteral("Monday, March 1, 1999, 9:05 AM: Event 1"));
    QCOMPARE(lines.value(1), QStringLiteral("Monday, March 1, 1999: Event 2"));
    // The lines count from 0, so this is the one after the last named event. Of 21 events 10 are
    // named and 11 are left.
    QCOMPARE(lines.value(CReminderAlerts::kMaxNoticeLines), QStringLiteral("+11"));
}

// Only texts are built here, so an application object without a display is enough.
QTEST_GUILESS_MAIN(TstNoticeText)
#include "tst_noticetext.moc"

// The English sentences of the Display Event text that carry values: every recurrence kind with every
// ordinal, day kind, month and interval, the "To" date lines and the reminder lines, byte for byte.
// The expected texts are spelled out here from English words, independently of the string table. A
// translator installed by the test shows that each sentence is translated whole, with its count and in
// the translation's order of words.
#include "model/eventitem.h"
#include "model/eventnotify.h"
#include "model/eventrepeat.h"
#include "testdates.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

// Feeds recurrence rules, To dates and reminders into the Describe and GetDescriptionLines calls
// of the model and compares the lines they add with expected texts. Rows are built from small
// helpers and word tables, then run one by one under a chosen default locale. The recurrence rows
// serve two tests: once without a translator, and once with one that puts marks around a sentence.
// The last test switches the same translator to German texts with another order of words. Locale
// and translator are process-wide state, so init() resets the locale before a row, and the tests
// remove the translator before they compare.
Q_DECLARE_METATYPE(CEventRepeat)
Q_DECLARE_METATYPE(CEventNotify)

namespace {

// Indexed by the ordinal as a rule stores it, from 0: 0 is "first" and 4 is "last".
const QStringList kOrdinals{"first", "second", "third", "fourth", "last"};
// Day kinds 1..10: the full day names (en_US), then day, weekday and weekend day.
const QStringList kDayKinds{"Sunday", "Monday",   "Tuesday", "Wednesday", "Thursday",
                            "Friday", "Saturday", "day",     "weekday",   "weekend day"};
// Sunday comes first so that the index equals the bit number in a day mask.
const QStringList kShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Months are counted from 1 in a rule, so a lookup here uses month - 1.
const QStringList kMonths{"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};

// What the numbers mean depends on kind. 0: interval in days. 1: interval in weeks, plus days. 2:
// day of the month, interval in months. 3: ordinal, day kind, interval in months. 4: month, day.
// 5: ordinal, day kind, month. Values out of range are passed on as they are, since several rows
// need them.
CEventRepeat Rule(int kind, int first, int second = 0, int third = 0, WeekdayFlags days = {}) {
    CEventRepeat r;
    r.SetRule(kind, first, second, third, days);
    return r;
}

// Flags from the bits of mask, bit 0 = Sunday.
WeekdayFlags Days(int mask) {
    WeekdayFlags flags{};
    // Mask 0x22 has bits 1 and 5 set, which gives Monday and Friday.
    for (int i = 0; i < 7; ++i)
        flags[size_t(i)] = (mask >> i) & 1;
    return flags;
}

// The names follow in week order from Sunday with one space between them: 0x15 gives "Sun Tue
// Thu". An empty mask gives an empty text.
QString DayList(int mask) {
    QStringList names;
    for (int i = 0; i < 7; ++i)
        if ((mask >> i) & 1)
            names << kShortDays[i];
    return names.join(u' ');
}

// Marks every sentence of the Display Event text as translated whole: "«sentence»"; a few sentences get
// a translation that orders its words otherwise, with plural forms.
class CMarkingTranslator final : public QTranslator {
public:
    // A translator with no file loaded counts as empty, and installTranslator() returns false for
    // an empty one, which would fail the QVERIFY around the install.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        // A null result tells Qt that this translator has no text, so the source text is used.
        // Strings of other contexts thus stay as they are.
        if (qstrcmp(context, "DescribeText") != 0 || disambiguation)
            return {};
        const QString text = QString::fromUtf8(source);
        // The marks go around the source while its placeholders are still unfilled. A sentence
        // joined from separately translated pieces would show marks in its middle.
        if (!m_reorder)
            return u'\u00ab' + text + u'\u00bb';
        // The form for one has no %n at all, so the count may vanish from the text. Any count
        // other than 1, zero and negative ones included, takes the second form.
        if (text == QLatin1String("Event repeats every %n day(s)."))
            return n == 1 ? QStringLiteral("T\u00e4glich.") : QStringLiteral("Alle %n Tage.");
        // %1 is the month and %2 the day in both languages, so swapping them here must swap the
        // words in the output: "March 5" becomes "5. März".
        if (text == QLatin1String("Event repeats every year on %1 %2."))
            return QStringLiteral("Jedes Jahr am %2. %1.");
        if (text == QLatin1String("Event repeats on the last %1 of every %n month(s)."))
            return n == 1 ? QStringLiteral("Jeden Monat am letzten %1.")
                          : QStringLiteral("Alle %n Monate am letzten %1.");
        if (text == QLatin1String("Event repeats every year on the third %1 of %2."))
            return QStringLiteral("Im %2 am dritten %1.");
        // With a count of 1 the start and the To date are the same day, so one date is enough.
        if (text == QLatin1String("Event is effective from %1 to %2 (%n days)."))
            return n == 1 ? QStringLiteral("Nur am %2.") : QStringLiteral("%n Tage bis %2, ab %1.");
        // A sentence not listed above stays English, as "Event is effective indefinitely." does in
        // the German rows.
        return {};
    }
    // The translator is shared by the tests and keeps its mode, so a test sets the mode before it
    // installs the translator.
    void SetReorder(bool reorder) { m_reorder = reorder; }

private:
    bool m_reorder = false;
};

// A position rule whose ordinal or day kind is out of range, whose sentence is made of words.
bool IsDamagedPosition(const CEventRepeat& rule) {
    // Kinds 3 and 5 both keep the ordinal in first and the day kind in second, so one check serves
    // both. A bad month in kind 5 doesn't count as damage: Rule(5, 1, 2, 13) is still expected to
    // be translated whole.
    int kind = 0, first = 0, second = 0, third = 0;
    WeekdayFlags days{};
    rule.GetRule(kind, first, second, third, days);
    return (kind == 3 || kind == 5) && (first < 0 || first > 4 || second < 1 || second > 10);
}

} // namespace

// Qt Test calls a _data function once, before init() and the rows of its test. The rows must
// therefore not depend on the default locale, which may still be the one a previous test left.
class TstDescribeSentences : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void repeatSentence_data();
    void repeatSentence();
    void effectiveLines_data();
    void effectiveLines();
    void reminderLines_data();
    void reminderLines();
    void eachSentenceIsTranslatedWhole_data();
    void eachSentenceIsTranslatedWhole();
    void translationOrdersTheWords_data();
    void translationOrdersTheWords();

private:
    QStringList Lines(const CEventItem& event);
    // installTranslator() keeps the pointer without taking ownership, so the translator is a
    // member that outlives each installation.
    CMarkingTranslator m_translator;
};

void TstDescribeSentences::init() {
    // effectiveLines and reminderLines set no locale themselves and rely on this one for dates
    // such as "Friday, March 5, 1999".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// A row added here must also hold in eachSentenceIsTranslatedWhole, which reuses this table.
void TstDescribeSentences::repeatSentence_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<CEventRepeat>("rule");
    QTest::addColumn<QString>("sentence");
    const QString us = QStringLiteral("en_US");

    // Zero and negative intervals are expected in the text unchanged, neither clamped nor left
    // out.
    for (int n : {1, 2, 3, 21, 999, 0, -4})
        QTest::addRow("daily, every %d", n)
            << us << Rule(0, n) << QStringLiteral("Event repeats every %1 day(s).").arg(n);

    for (int day = 0; day < 7; ++day)
        QTest::addRow("weekly on %s only", qPrintable(kShortDays[day]))
            << us << Rule(1, 1, 0, 0, Days(1 << day))
            << QStringLiteral("Event repeats every 1 week(s) on %1.").arg(kShortDays[day]);
    // The masks are Monday and Friday, the two weekend days, Monday to Friday, the whole week, and
    // Sunday, Tuesday and Thursday.
    for (int mask : {0x22, 0x41, 0x3e, 0x7f, 0x15})
        for (int n : {1, 2, 99, 0})
            QTest::addRow("weekly every %d, days %02x", n, mask)
                << us << Rule(1, n, 0, 0, Days(mask))
                << QStringLiteral("Event repeats every %1 week(s) on %2.").arg(n).arg(DayList(mask));
    // With no day set the list is empty but the sentence stays, so the period follows the space
    // after "on".
    QTest::newRow("weekly without days") << us << Rule(1, 1) << "Event repeats every 1 week(s) on .";

    for (int day : {1, 15, 31, 0, 32})
        for (int months : {1, 2, 12, 0})
            QTest::addRow("monthly on day %d every %d", day, months)
                << us << Rule(2, day, months)
                << QStringLiteral("Event repeats on day %1 of every %2 month(s).").arg(day).arg(months);

    for (int ordinal = 0; ordinal < 5; ++ordinal)
        for (int kind = 1; kind <= 10; ++kind)
            for (int months : {1, 3}) {
                QTest::addRow("monthly, %s %s every %d", qPrintable(kOrdinals[ordinal]),
                              qPrintable(kDayKinds[kind - 1]), months)
                    << us << Rule(3, ordinal, kind, months)
                    << QStringLiteral("Event repeats on the %1 %2 of every %3 month(s).")
                           .arg(kOrdinals[ordinal], kDayKinds[kind - 1])
                           .arg(months);
            }
    // An unknown ordinal becomes an empty word while the spaces around it stay, hence two spaces
    // before "Friday". With both words missing, as in the last of these rows, there are three.
    QTest::newRow("monthly, ordinal out of range")
        << us << Rule(3, 5, 6, 1) << "Event repeats on the  Friday of every 1 month(s).";
    QTest::newRow("monthly, negative ordinal")
        << us << Rule(3, -1, 8, 2) << "Event repeats on the  day of every 2 month(s).";
    QTest::newRow("monthly, day kind 0")
        << us << Rule(3, 0, 0, 1) << "Event repeats on the first  of every 1 month(s).";
    QTest::newRow("monthly, day kind 11")
        << us << Rule(3, 4, 11, 1) << "Event repeats on the last  of every 1 month(s).";
    QTest::newRow("monthly, both out of range")
        << us << Rule(3, 9, 12, 0) << "Event repeats on the   of every 0 month(s).";

    // The sentence carries no year, so February 29 needs no special case.
    for (int month = 1; month <= 12; ++month)
        for (int day : {1, 29})
            QTest::addRow("yearly on %s %d", qPrintable(kMonths[month - 1]), day)
                << us << Rule(4, month, day)
                << QStringLiteral("Event repeats every year on %1 %2.").arg(kMonths[month - 1]).arg(day);
    QTest::newRow("yearly, month 0") << us << Rule(4, 0, 5) << "Event repeats every year on  5.";
    QTest::newRow("yearly, month 13") << us << Rule(4, 13, 31) << "Event repeats every year on  31.";
    QTest::newRow("yearly, day 0") << us << Rule(4, 6, 0) << "Event repeats every year on June 0.";

    for (int ordinal = 0; ordinal < 5; ++ordinal)
        for (int kind = 1; kind <= 10; ++kind) {
            // Spreads the months over the 50 pairs instead of multiplying the rows by 12. Ordinal
            // 0 with kind 1 gives 1 % 12 + 1 = 2, February; ordinal 4 with kind 10 gives 50 % 12 +
            // 1 = 3, March. Every month occurs at least four times.
            const int month = (ordinal * 10 + kind) % 12 + 1;
            QTest::addRow("yearly, %s %s of %s", qPrintable(kOrdinals[ordinal]),
                          qPrintable(kDayKinds[kind - 1]), qPrintable(kMonths[month - 1]))
                << us << Rule(5, ordinal, kind, month)
                << QStringLiteral("Event repeats every year on the %1 %2 of %3.")
                       .arg(kOrdinals[ordinal], kDayKinds[kind - 1], kMonths[month - 1]);
        }
    QTest::newRow("yearly, position out of range")
        << us << Rule(5, 7, 0, 3) << "Event repeats every year on the   of March.";
    QTest::newRow("yearly, month out of range")
        << us << Rule(5, 1, 2, 13) << "Event repeats every year on the second Monday of .";

    // A kind above 5 still adds one line, an empty one, so the number of lines doesn't change.
    for (int kind : {6, 7, 255, 65535})
        QTest::addRow("kind %d gives an empty line", kind) << us << Rule(kind, 1, 1, 1) << "";

    // Names of days and months come from the locale.
    QTest::newRow("German weekly") << "de_DE" << Rule(1, 2, 0, 0, Days(0x22))
                                   << "Event repeats every 2 week(s) on Mo. Fr..";
    QTest::newRow("German monthly position")
        << "de_DE" << Rule(3, 0, 6, 1) << "Event repeats on the first Freitag of every 1 month(s).";
    QTest::newRow("German yearly date") << "de_DE" << Rule(4, 3, 5) << "Event repeats every year on März 5.";
    // The month has the genitive form that Russian uses inside a date, while the weekday keeps its
    // basic form.
    QTest::newRow("Russian yearly position")
        << "ru_RU" << Rule(5, 4, 4, 1) << "Event repeats every year on the last среда of января.";
    QTest::newRow("French weekly") << "fr_FR" << Rule(1, 1, 0, 0, Days(0x41))
                                   << "Event repeats every 1 week(s) on dim. sam..";
}

void TstDescribeSentences::repeatSentence() {
    QFETCH(QString, locale);
    QFETCH(CEventRepeat, rule);
    QFETCH(QString, sentence);

    QLocale::setDefault(QLocale(locale));
    // The line already in the list shows that Describe appends and leaves earlier content alone.
    QStringList lines{QStringLiteral("before")};
    rule.Describe(lines);
    QCOMPARE(lines, QStringList({QStringLiteral("before"), sentence}));
}

void TstDescribeSentences::effectiveLines_data() {
    QTest::addColumn<COleDateTime>("to");
    QTest::addColumn<QString>("line");

    QTest::newRow("no To date") << COleDateTime::Null() << "Event is effective indefinitely.";
    // An invalid To date is treated like a missing one.
    QTest::newRow("To date invalid") << COleDateTime::Invalid() << "Event is effective indefinitely.";
    // Both end days count, so the same day gives 1. Without a translator nothing picks a plural
    // form, hence "1 days".
    QTest::newRow("To on the start: 1 day")
        << Day(1999, 3, 1)
        << "Event is effective from Monday, March 1, 1999 to Monday, March 1, 1999 (1 days).";
    QTest::newRow("To the next day: 2 days")
        << Day(1999, 3, 2)
        << "Event is effective from Monday, March 1, 1999 to Tuesday, March 2, 1999 (2 days).";
    // The span contains February 29, 2000, so the dates lie 366 days apart, and counting both ends
    // gives 367.
    QTest::newRow("To a year on: 367 days")
        << Day(2000, 3, 1)
        << "Event is effective from Monday, March 1, 1999 to Wednesday, March 1, 2000 (367 days).";
}

void TstDescribeSentences::effectiveLines() {
    QFETCH(COleDateTime, to);
    QFETCH(QString, line);

    CEventItem e;
    e.SetStartDate(Day(1999, 3, 1));
    e.m_repeat.SetRule(0, 1, 0, 0, WeekdayFlags{});
    e.m_repeat.SetEndDate(to);
    QStringList lines;
    e.GetDescriptionLines(lines);
    // The recurrence sentence, a blank line, the effective line, a blank line, the details.
    const qsizetype at = lines.indexOf(QStringLiteral("Event repeats every 1 day(s)."));
    // indexOf() returns -1 when the sentence is missing. Zero fails too, because other lines must
    // come before it.
    QVERIFY(at > 0);
    // mid() runs to the end of the list, so this also checks that nothing follows the details.
    QCOMPARE(lines.mid(at + 1), QStringList({"", line, "", "Details:\r\n\r\n"}));
}

void TstDescribeSentences::reminderLines_data() {
    QTest::addColumn<CEventNotify>("notify");
    QTest::addColumn<QStringList>("lines");

    const QStringList units{"minute", "hour", "day"};
    for (int unit = 0; unit < 3; ++unit)
        for (int amount : {1, 2, 5, 21, 0}) {
            CEventNotify n;
            n.SetReminder(unit, amount);
            QTest::addRow("%d %s(s)", amount, qPrintable(units[unit]))
                << n
                << QStringList{QStringLiteral("You will be reminded of this event %1 %2(s) in advance.")
                                   .arg(amount)
                                   .arg(units[unit]),
                               ""};
        }
    // Units end at 2. For an unknown one the sentence is empty, but it and the blank line after it
    // are still added.
    CEventNotify odd;
    odd.SetReminder(3, 5);
    QTest::newRow("unit 3 gives an empty line") << odd << QStringList{"", ""};
    // The acknowledgement adds its own sentence and blank line after the reminder's. Its text
    // shows the date but not the 8:00.
    CEventNotify acknowledged;
    acknowledged.SetReminder(1, 1);
    acknowledged.SetAcknowledged(At(1999, 3, 5, 8, 0));
    QTest::newRow("acknowledged") << acknowledged
                                  << QStringList{"You will be reminded of this event 1 hour(s) in advance.",
                                                 "", "Event was acknowledged on Friday, March 5, 1999.", ""};
}

void TstDescribeSentences::reminderLines() {
    QFETCH(CEventNotify, notify);
    QFETCH(QStringList, lines);

    QStringList out;
    notify.Describe(out);
    QCOMPARE(out, lines);
}

void TstDescribeSentences::eachSentenceIsTranslatedWhole_data() {
    repeatSentence_data();
}

void TstDescribeSentences::eachSentenceIsTranslatedWhole() {
    QFETCH(QString, locale);
    QFETCH(CEventRepeat, rule);
    QFETCH(QString, sentence);

    QLocale::setDefault(QLocale(locale));
    m_translator.SetReorder(false);
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    QStringList lines;
    rule.Describe(lines);
    // Removed before the comparison, because a failing QCOMPARE returns at once and would leave
    // the translator installed for later rows.
    QCoreApplication::removeTranslator(&m_translator);
    // An empty line has no sentence to mark, and a damaged position is expected in plain English
    // without marks.
    const bool whole = !sentence.isEmpty() && !IsDamagedPosition(rule);
    QCOMPARE(lines, QStringList{whole ? u'\u00ab' + sentence + u'\u00bb' : sentence});
}

QStringList TstDescribeSentences::Lines(const CEventItem& event) {
    QStringList lines;
    event.GetDescriptionLines(lines);
    return lines;
}

void TstDescribeSentences::translationOrdersTheWords_data() {
    QTest::addColumn<CEventRepeat>("rule");
    QTest::addColumn<COleDateTime>("to");
    QTest::addColumn<QStringList>("lines"); // the recurrence sentence and the effective line
    const QString indefinitely = QStringLiteral("Event is effective indefinitely.");

    QTest::newRow("daily, one") << Rule(0, 1) << COleDateTime::Null()
                                << QStringList{"T\u00e4glich.", indefinitely};
    QTest::newRow("daily, three") << Rule(0, 3) << COleDateTime::Null()
                                  << QStringList{"Alle 3 Tage.", indefinitely};
    // A count of -4 takes the plural form and must appear with its sign.
    QTest::newRow("daily, damaged count")
        << Rule(0, -4) << COleDateTime::Null() << QStringList{"Alle -4 Tage.", indefinitely};
    QTest::newRow("day before month")
        << Rule(4, 3, 5) << COleDateTime::Null() << QStringList{"Jedes Jahr am 5. M\u00e4rz.", indefinitely};
    // Ordinal 4 is "last", day kind 6 is Friday and the interval is 2 months; the German text puts
    // the interval first.
    QTest::newRow("count before weekday") << Rule(3, 4, 6, 2) << COleDateTime::Null()
                                          << QStringList{"Alle 2 Monate am letzten Freitag.", indefinitely};
    QTest::newRow("plural form of one") << Rule(3, 4, 3, 1) << COleDateTime::Null()
                                        << QStringList{"Jeden Monat am letzten Dienstag.", indefinitely};
    QTest::newRow("month before weekday") << Rule(5, 2, 2, 10) << COleDateTime::Null()
                                          << QStringList{"Im Oktober am dritten Montag.", indefinitely};
    // March 1 to March 10 is 10 days with both ends counted. The text names the count first, then
    // the To date, then the start.
    QTest::newRow("days before dates")
        << Rule(0, 3) << Day(1999, 3, 10)
        << QStringList{"Alle 3 Tage.",
                       "10 Tage bis Mittwoch, 10. M\u00e4rz 1999, ab Montag, 1. M\u00e4rz 1999."};
    QTest::newRow("one day") << Rule(0, 3) << Day(1999, 3, 1)
                             << QStringList{"Alle 3 Tage.", "Nur am Montag, 1. M\u00e4rz 1999."};
}

void TstDescribeSentences::translationOrdersTheWords() {
    QFETCH(CEventRepeat, rule);
    QFETCH(COleDateTime, to);
    QFETCH(QStringList, lines);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CEventItem e;
    e.SetStartDate(Day(1999, 3, 1));
    e.m_repeat = rule;
    // Set after the rule is assigned, since the assignment replaces the whole recurrence.
    e.m_repeat.SetEndDate(to);
    m_translator.SetReorder(true);
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    const QStringList out = Lines(e);
    QCoreApplication::removeTranslator(&m_translator);
    // Description, start date and times come first; the recurrence sentence follows the priority's blank.
    const qsizetype at = out.indexOf(QStringLiteral("Priority:  5")) + 2;
    // A missing priority line gives -1 + 2 = 1, so this check fails exactly when it wasn't found.
    QVERIFY(at > 1);
    // The effective line stands two places after the recurrence sentence, with a blank between.
    // value() gives an empty string past the end, so a list that is too short fails the comparison
    // instead of asserting.
    QCOMPARE(QStringList({out.value(at), out.value(at + 2)}), lines);
}

// Creates a QCoreApplication without a GUI, which installTranslator() needs.
QTEST_GUILESS_MAIN(TstDescribeSentences)
#include "tst_describesentences.moc"

// Texts that carry a count: their English for several counts, whatever the count, and the plural form a
// translation gives for the count in a language with three forms.
#include "res/ids_interchange.h"
#include "res/ids_reminders.h"
#include "res/stringids.h"
#include "res/strings.h"

#include "lupdaterun.h"
#include "pluraltranslator.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>
#include <QXmlStreamReader>
#include <iterator>

namespace {

// The arguments of a table row (at most four: integers or texts).
std::vector<CFormatArg> Args(const QVariantList& args) {
    // Integers stay integers and any other value is passed as its text, so a row can mix both, as
    // in {zone, 2, days}.
    std::vector<CFormatArg> a;
    for (const QVariant& v : args)
        a.push_back(v.typeId() == QMetaType::Int ? CFormatArg(v.toInt()) : CFormatArg(v.toString()));
    // Format() and Plural() index a[0] to a[3] without a check, so shorter lists are filled up
    // with empty texts. A fifth argument would be cut off here.
    a.resize(4, CFormatArg(QString()));
    return a;
}

// Fills in the text without passing a count, so this is the wording that Plural() is compared
// with.
QString Format(int id, const QVariantList& args) {
    const auto a = Args(args);
    return FormatString(id, {a[0], a[1], a[2], a[3]});
}

// The count n goes in separately from the arguments. The number that appears in the text comes
// from args, so a row has to give it in both places.
QString Plural(int id, int n, const QVariantList& args) {
    const auto a = Args(args);
    return FormatPlural(id, n, {a[0], a[1], a[2], a[3]});
}

// The context of a text's table, as the program translates it.
QString TableContext(int id) {
    // Name i belongs to table i of StringTables(), so the order here has to follow the order of
    // the tables. A table added in the middle without its name would shift every later context.
    static const char* const kContexts[] = {"CommonStrings",  "AppStrings",      "ViewStrings",
                                            "EditorStrings",  "OtherStrings",    "RemindersStrings",
                                            "WeekStrings",    "SearchStrings",   "PrintStrings",
                                            "ExpiredStrings", "SettingsStrings", "InterchangeStrings"};
    const auto& tables = StringTables();
    for (size_t i = 0; i < tables.size() && i < std::size(kContexts); ++i)
        for (const SStringEntry& e : *tables[i])
            if (e.id == id)
                return QLatin1String(kContexts[i]);
    // An id that is in no table gives an empty context, which russianForms() checks for before it
    // builds a translator.
    return {};
}

// The (context, source) pairs that lupdate marks as plural (numerus) in a translation source.
QSet<QString> NumerusTexts(const QString& path) {
    // A file that cannot be opened gives an empty set, which initTestCase() reports as a failure.
    QSet<QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    // Set afresh at each message element, before its source is read, so a plain message after a
    // plural one is not taken in. The context stays in force until the next name element.
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        else if (xml.name() == u"source" && numerus)
            texts.insert(context + u'\x04' + xml.readElementText());
    }
    return texts;
}

} // namespace

// The three tests share the rows of english_data(): the English wording, the choice of form under
// a translator, and the plural mark in lupdate's output. initTestCase() runs once before them and
// fills the two fields that the last test reads.
class TestPlurals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void english_data();
    void english();
    void russianForms_data() { english_data(); }
    void russianForms();
    void markedForPlurals_data() { english_data(); }
    void markedForPlurals();

private:
    QSet<QString> m_numerus; // what lupdate marks as plural in src/res; empty without lupdate
    // Turns true only after a non-empty set was read, so markedForPlurals() can tell a missing
    // tool from a text that is missing in the set.
    bool m_haveLupdate = false;
};

void TestPlurals::initTestCase() {
    // Returning here is no failure: english() and russianForms() do not need lupdate, and
    // markedForPlurals() skips its rows.
    if (!HaveLupdate())
        return;
    // The directory is deleted when this function returns, so the file has to be read into
    // m_numerus before that.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RunLupdate(QStringLiteral("src/res"), dir.filePath(QStringLiteral("res.ts")));
    // A failed check inside a helper leaves only the helper. Without this test the function would
    // go on and read a file that may not have been written.
    if (QTest::currentTestFailed())
        return;
    m_numerus = NumerusTexts(dir.filePath(QStringLiteral("res.ts")));
    // An empty set would make each row of markedForPlurals() fail, so the cause is reported once
    // here.
    QVERIFY(!m_numerus.isEmpty());
    m_haveLupdate = true;
}

// In each row n is the number that decides the plural form, and the same number stands among args
// at the place where the text shows it. A new row has to keep the two equal.
void TestPlurals::english_data() {
    using namespace InterchangeIds;
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("n");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("english");
    const QString zone = QStringLiteral("Europe/Berlin");
    const QString days = QStringLiteral("1, 8 March");
    auto row = [](const char* name, int id, int n, const QVariantList& args, const char* english) {
        QTest::newRow(name) << id << n << args << QString::fromUtf8(english);
    };
    row("repeats for 1 day", kStrRepeatsForDays, 1, {1}, "Event repeats for 1 day(s)");
    row("repeats for 21 days", kStrRepeatsForDays, 21, {21}, "Event repeats for 21 day(s)");
    row("cli deleted 1", kStrCliDeleted, 1, {1}, "Deleted by orvana-cli: 1 event(s)");
    row("cli deleted 5", kStrCliDeleted, 5, {5}, "Deleted by orvana-cli: 5 event(s)");
    row("came due 2", RemindersIds::kStrCameDueSeveral, 2, {2},
        "2 reminders came due while Orvana was closed");
    row("came due 21", RemindersIds::kStrCameDueSeveral, 21, {21},
        "21 reminders came due while Orvana was closed");
    row("export selected", kStrExportSelected, 3, {3},
        "Export only the 3 selected event(s)?\n\nNo exports every event of the calendar.");
    row("export notes", kStrExportNotes, 1, {1, QStringLiteral("X")},
        "1 event(s) exported. Not everything could be written:\n\nX");
    row("surrogates", kStrLoneSurrogates, 2, {2},
        "2 lone UTF-16 surrogate(s) from here on, each read as U+FFFD");
    row("alarms", kStrExtraAlarms, 1, {1}, "1 more VALARM(s) dropped");
    row("exdates", kStrExdateDropped, 5, {5}, "EXDATE is dropped (5 day(s))");
    row("rdates", kStrRdateEvents, 2, {2}, "RDATE: 2 more day(s) became events of their own");
    row("lead minutes", kStrLeadMinutes, 15, {15}, "15 minute(s) in advance");
    row("lead hours", kStrLeadHours, 1, {1}, "1 hour(s) in advance");
    row("lead days", kStrLeadDays, 21, {21}, "21 day(s) in advance");
    // Two numbers appear, but the form follows the 3 days; the 4 events are only an argument.
    row("split days", kStrSplitDays, 3, {3, 4}, "3 excluded or moved day(s) left out; split into 4 events");
    // The count is the second argument here, after the zone, so its place in args says nothing
    // about which number decides the form.
    row("split clock and days", kStrSplitClockAndDays, 2, {zone, 2, 3},
        "in Europe/Berlin the clocks change during the series, and 2 excluded or moved day(s) are left out; "
        "split into 3 events");
    row("days still shown", kStrDaysStillShown, 5, {5, 100, days},
        "5 excluded or moved day(s) still show, as leaving them out would take more than 100 events: 1, 8 "
        "March");
    row("days left out", kStrDaysLeftOut, 1, {1}, "1 excluded or moved day(s) left out");
    row("more report lines", kStrMoreReportLines, 21, {21}, "... and 21 more report lines");
    row("and more", kStrAndMore, 5, {days, 5}, "1, 8 March and 5 more");
    row("several rules", kStrSeveralRules, 2, {2}, "2 RRULEs are not supported; imported as a single event");
    row("split week start", kStrSplitWeekStart, 2, {QStringLiteral("SU"), 2},
        "weeks counted from WKST=SU give other days here; split into 2 events, one per weekday");
    row("split zone", kStrSplitZone, 3, {3},
        "the time zone moves it to another day; split into 3 events, one per weekday");
    row("split clock", kStrSplitClock, 2, {zone, 2},
        "in Europe/Berlin the clocks change during the series; split into 2 events at the changes");
    // The shift arrives as finished text, such as "1 hours earlier". The count of this text is the
    // 2 occurrences, not the hours inside that argument.
    row("clock days", kStrClockDays, 2, {zone, 2, QStringLiteral("1 hours earlier"), days},
        "in Europe/Berlin 2 occurrences are 1 hours earlier: 1, 8 March");
    row("clock days yearly", kStrClockDaysYearly, 21, {zone, 21, QStringLiteral("30 minutes later"), days},
        "in Europe/Berlin 21 occurrences a year are 30 minutes later: 1, 8 March");
    row("hours earlier", kStrHoursEarlier, 1, {1}, "1 hours earlier");
    row("hours later", kStrHoursLater, 2, {2}, "2 hours later");
    row("minutes earlier", kStrMinutesEarlier, 30, {30}, "30 minutes earlier");
    row("minutes later", kStrMinutesLater, 21, {21}, "21 minutes later");
    // The 100,000 is part of the text itself; only the 5 is passed in. In the row for the large
    // component the limit is an argument and is shown without a separator, as 100000.
    row("values not read", kStrValuesNotRead, 5, {5},
        "5 RDATE or EXDATE values past the first 100,000 of a line are not read");
    row("short lines", kStrShortLines, 21, {21},
        "the file has 21 lines of under 8 bytes on average; it cannot be read as a calendar");
    row("zone too large", kStrZoneTooLarge, 1000, {QStringLiteral("X"), 1000},
        "the time zone X has more than 1000 parts, or a rule that is not yearly; not used");
    row("large component", kStrLargeComponent, 100000, {100000, 16},
        "the component has more than 100000 lines or 16 MB; skipped");
    row("imported", kStrCountImported, 1, {1}, "Imported: 1");
    row("changed", kStrCountChanged, 2, {2}, "Imported with changes: 2");
    row("skipped", kStrCountSkipped, 5, {5}, "Skipped: 5");
    row("already", kStrCountAlready, 21, {21}, "Already there: 21");
}

void TestPlurals::english() {
    QFETCH(int, id);
    QFETCH(int, n);
    QFETCH(QVariantList, args);
    QFETCH(QString, english);
    // With no translator installed, the lookup without a count and the one with a count have to
    // give the same English.
    QCOMPARE(Format(id, args), english);
    QCOMPARE(Plural(id, n, args), english);
}

// Each text gets the form of its count: 1 and 21 the first, 2 the second, 5 the third.
void TestPlurals::russianForms() {
    QFETCH(int, id);
    QFETCH(QVariantList, args);
    // Read before the translator is installed, because the English text is the key under which the
    // translator finds its three forms.
    const QString source = LoadString(id);
    const QString context = TableContext(id);
    QVERIFY(!context.isEmpty());
    // The forms are the English text behind different prefixes, so the prefix of the result shows
    // which form was chosen while the placeholders stay the same.
    CRussianPluralTranslator translator(context,
                                        {{source,
                                          {QStringLiteral("one: ") + source, QStringLiteral("few: ") + source,
                                           QStringLiteral("many: ") + source}}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The last digit alone does not decide: 21 takes the first form like 1, but 11 takes the
    // third, and 22 goes with 2. Zero belongs to the third form as well.
    const std::pair<int, const char*> counts[] = {{1, "one: "},   {2, "few: "},  {5, "many: "}, {21, "one: "},
                                                  {11, "many: "}, {22, "few: "}, {0, "many: "}};
    for (const auto& [n, form] : counts) {
        // Only n changes in this loop; args keep the numbers of the row. For the row with 3 days,
        // n = 21 gives "one: 3 excluded or moved day(s)...".
        const QString text = Plural(id, n, args);
        QVERIFY2(text.startsWith(QLatin1String(form)), qPrintable(QStringLiteral("%1: %2").arg(n).arg(text)));
        // Behind the prefix the text has to match Format() for the same arguments, which shows
        // that the arguments reach their places in each form too.
        QCOMPARE(text.mid(qsizetype(qstrlen(form))), Format(id, args));
    }
    // The translator is a local object and the next row needs English for its source, so it is
    // taken out before the function ends.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

// lupdate lists each text with plural forms, so that translators give every form of their language.
void TestPlurals::markedForPlurals() {
    QFETCH(int, id);
    if (!m_haveLupdate)
        QSKIP("lupdate is not installed");
    // The key has to be built exactly as in NumerusTexts(): context, separator, English source.
    // LoadString() gives that source because no translator is installed at this point.
    const QString key = TableContext(id) + u'\x04' + LoadString(id);
    QVERIFY2(m_numerus.contains(key), qPrintable(LoadString(id)));
}

// Gives the tests a QCoreApplication, which installing translators needs, without requiring a
// display.
QTEST_GUILESS_MAIN(TestPlurals)
#include "tst_plurals.moc"

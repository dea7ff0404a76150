// The locale texts across locales: the clock text without a time zone or what set it off, and no
// format letter that Qt does not interpret printed as text.
#include "model/eventtime.h"
#include "platform/localetexts.h"

#include <QLocale>
#include <QTest>

class TstLocaleTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void clockTimeWithoutZone_data();
    void clockTimeWithoutZone();
    void clockTimeInEveryLocale();
    void uninterpretedLetterDropped();
    void noUninterpretedLetterInAnyLocale();
};

namespace {

// What a dropped zone could leave behind: empty brackets, a dangling comma, an outer space.
QString Debris(const QString& text) {
    for (const char* empty : {"()", "[]", "{}", "\xef\xbc\x88\xef\xbc\x89", "\xe3\x80\x90\xe3\x80\x91"})
        if (QString(text).remove(u' ').contains(QString::fromUtf8(empty)))
            return QStringLiteral("empty brackets");
    if (text != text.trimmed())
        return QStringLiteral("space at an end");
    if (text.endsWith(u',') || text.startsWith(u','))
        return QStringLiteral("comma at an end");
    for (const char* zone : {"GMT", "UTC", "BST", "Greenwich"})
        if (text.contains(QLatin1String(zone)))
            return QStringLiteral("a zone");
    return {};
}

// The unquoted ASCII letters of a Qt format that its formatter does not interpret (printed as they are).
QString UninterpretedLetters(const QString& format) {
    QString letters;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c.unicode() < 128 && c.isLetter()) {
            if ((c == u'a' || c == u'A') && i + 1 < format.size() && format[i + 1].toLower() == u'p')
                ++i;
            else if (!QStringLiteral("dMyhHmsztaA").contains(c))
                letters += c;
        }
    }
    return letters;
}

} // namespace

void TstLocaleTexts::cleanup() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstLocaleTexts::clockTimeWithoutZone_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("clock"); // 14:05:09

    QTest::newRow("es_ES zone in parentheses") << "es_ES"
                                               << "14:05:09";
    QTest::newRow("eu_ES zone in parentheses") << "eu_ES"
                                               << "14:05:09";
    QTest::newRow("nds_DE quoted word, zone in parentheses") << "nds_DE"
                                                             << "Klock 14.05:09";
    QTest::newRow("yue_HK zone in brackets") << "yue_HK" << QString::fromUtf8("下午2:05:09");
    QTest::newRow("zh_HK zone first") << "zh_HK" << QString::fromUtf8("下午2:05:09");
    QTest::newRow("be_BY zone after a comma") << "be_BY"
                                              << "14:05:09";
    QTest::newRow("en_US zone after AM/PM") << "en_US"
                                            << "2:05:09 PM";
    QTest::newRow("de_DE") << "de_DE"
                           << "14:05:09";
    QTest::newRow("fr_CA quoted letters stay") << "fr_CA"
                                               << "14 h 05 min 09 s";
    QTest::newRow("bg_BG quoted abbreviation stays") << "bg_BG" << QString::fromUtf8("14:05:09 ч.");
    QTest::newRow("ja_JP") << "ja_JP" << QString::fromUtf8("14時05分09秒");
}

void TstLocaleTexts::clockTimeWithoutZone() {
    QFETCH(QString, locale);
    QFETCH(QString, clock);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(LocaleTexts::ClockTime(QTime(14, 5, 9)), clock);
}

// In no locale does the clock text keep any debris of the zone, and its minutes and seconds stay.
void TstLocaleTexts::clockTimeInEveryLocale() {
    const QTime time(14, 5, 9);
    int checked = 0;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        QLocale::setDefault(locale);
        const QString text = LocaleTexts::ClockTime(time);
        const QString what = locale.name() + QStringLiteral(" \"") + text + u'"';
        QVERIFY2(Debris(text).isEmpty(), qPrintable(what + u' ' + Debris(text)));
        QVERIFY2(text.contains(locale.toString(time, QStringLiteral("s"))), qPrintable(what));
        QVERIFY2(text.contains(locale.toString(time, QStringLiteral("m"))), qPrintable(what));
        ++checked;
    }
    QVERIFY(checked > 100);
}

// zh_TW's formats carry CLDR's day period "B", which Qt does not interpret: it printed "B14:07".
void TstLocaleTexts::uninterpretedLetterDropped() {
    QLocale::setDefault(QLocale(QStringLiteral("zh_TW")));
    QVERIFY(QLocale().timeFormat(QLocale::ShortFormat).contains(u'B'));
    QCOMPARE(LocaleTexts::ShortTime(QTime(14, 7)), QStringLiteral("14:07"));
    QCOMPARE(LocaleTexts::ClockTime(QTime(14, 7, 9)), QStringLiteral("14:07:09"));
    CEventTime begin;
    begin.Set(9, 5, true);
    QCOMPARE(begin.Format(), QStringLiteral("9:05"));
    QCOMPARE(LocaleTexts::TimeSeparator(), QStringLiteral(":"));
    QVERIFY(!LocaleTexts::Is12HourClock());
    QCOMPARE(LocaleTexts::LongDate(QDate(1999, 3, 5)), QString::fromUtf8("1999年3月5日 星期五"));
    QCOMPARE(LocaleTexts::ShortDate(QDate(1999, 3, 5)), QStringLiteral("1999/3/5"));
}

// Where a locale's format has a letter Qt would print as it is, none of our texts shows that letter
// (unless the locale's own words hold it).
void TstLocaleTexts::noUninterpretedLetterInAnyLocale() {
    const QDate date(1999, 3, 5);
    const QTime time(14, 7, 9);
    int seen = 0;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        QLocale::setDefault(locale);
        const QString formats[] = {
            locale.timeFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::LongFormat),
            locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat)};
        const QString texts[] = {LocaleTexts::ShortTime(time), LocaleTexts::ClockTime(time),
                                 LocaleTexts::ShortDate(date), LocaleTexts::LongDate(date)};
        const QString words =
            locale.amText() + locale.pmText() + locale.toString(date, QStringLiteral("dddd MMMM"));
        for (size_t i = 0; i < std::size(formats); ++i) {
            for (const QChar letter : UninterpretedLetters(formats[i])) {
                ++seen;
                if (!words.contains(letter))
                    QVERIFY2(!texts[i].contains(letter), qPrintable(locale.name() + u' ' + formats[i] +
                                                                    QStringLiteral(" -> ") + texts[i]));
            }
        }
    }
    QVERIFY(seen > 0); // zh_TW at least
}

QTEST_GUILESS_MAIN(TstLocaleTexts)
#include "tst_localetexts.moc"

// The locale texts across locales: the clock text without a time zone or what set it off.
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

QTEST_GUILESS_MAIN(TstLocaleTexts)
#include "tst_localetexts.moc"

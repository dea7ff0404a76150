// The command-line helpers both programs share: arguments decoded without losing bytes that are not
// UTF-8, the refusal of such names, and the exact option spellings in front of QCommandLineParser.
#include "platform/commandline.h"

#include <QFile>
#include <QTest>

// Checks the helpers on literal input, without starting either program. Raw argument bytes are
// decoded to a QString, which is then asked whether it is exact, how it is displayed and, if
// exact, whether encoding it gives the same bytes back. Two tables feed their test functions row
// by row, and an exhaustive loop adds every short byte string. The option tests work on plain
// string lists and compare the index of the first bad argument.
class TstCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodeArgument_data();
    void decodeArgument();
    void everyDecodedArgumentKeepsItsBytes();
    void misspelledOptions_data();
    void misspelledOptions();
};

void TstCommandLine::decodeArgument_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("cal.orv") << true << "cal.orv";
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x80\x93.orv") << true << "caf\u00e9 \u2013.orv";
    // U+FFFD is also what decoders commonly put in place of bad bytes, so its presence alone must
    // not make a name inexact.
    QTest::newRow("a name holding U+FFFD itself") << QByteArray("a\xef\xbf\xbd.orv") << true << "a\ufffd.orv";
    QTest::newRow("outside the BMP") << QByteArray("\xf0\x9f\x98\x80.orv") << true << "\U0001F600.orv";
    QTest::newRow("0xff") << QByteArray("cal\xff.orv") << false << "cal\\xff.orv";
    QTest::newRow("0xfe") << QByteArray("out\xfe.orv") << false << "out\\xfe.orv";
    QTest::newRow("valid UTF-8 beside a bad byte")
        << QByteArray("caf\xc3\xa9\xff") << false << "caf\u00e9\\xff";
    QTest::newRow("a cut-short sequence") << QByteArray("a\xc3") << false << "a\\xc3";
    // C0 AF would carry the bits of 2F, a slash, in two bytes. UTF-8 forbids that, so each byte is
    // shown as its own escape.
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << false << "\\xc0\\xaf";
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80") << false << "\\xed\\xa0\\x80";
    // U+10080 is the pair D800 DC80: its low half looks like an escape and must not count as one.
    QTest::newRow("a pair whose low half is in the escape range")
        << QByteArray("\xf0\x90\x82\x80\xff") << false << "\U00010080\\xff";
    // The hex escape in the literal ends at x only because x is no hex digit; a digit or a to f
    // there would be read into it.
    QTest::newRow("a continuation byte alone") << QByteArray("\x80x") << false << "\\x80x";
}

void TstCommandLine::decodeArgument() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exact);
    QFETCH(QString, shown);
    const QString name = DecodeArgument(bytes);
    QCOMPARE(IsExactFileName(name), exact);
    QCOMPARE(DisplayName(name), shown);
    // An inexact name is checked only for how its refusal begins, so the reason after the colon
    // can be reworded freely.
    if (exact)
        QCOMPARE(QFile::encodeName(name), bytes);
    else
        QVERIFY(InexactFileNameText(name).startsWith(shown + QStringLiteral(" cannot be used: ")));
}

void TstCommandLine::everyDecodedArgumentKeepsItsBytes() {
    // Two different argument bytes never decode to one text, so a refused name is never taken for
    // another: every one- and two-byte argument, and each of them inside a name.
    QHash<QString, QByteArray> seen;
    // Starts at 1 because a zero byte ends an argument; b == 0 below stands for the one-byte case.
    for (int a = 1; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            QByteArray bytes(1, char(a));
            if (b > 0)
                bytes += char(b);
            const QString name = DecodeArgument("x" + bytes + ".orv");
            const auto found = seen.constFind(name);
            // Each byte string is made once, so finding the text already in seen means that two
            // inputs collided.
            QVERIFY2(found == seen.cend() || found.value() == bytes, bytes.toHex().constData());
            seen.insert(name, bytes);
            if (IsExactFileName(name))
                QCOMPARE(QFile::encodeName(name), "x" + bytes + ".orv");
        }
    }
}

// index is the position of the first misspelled argument, -1 for none; equalsValues says whether
// --name=value is accepted.
void TstCommandLine::misspelledOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("equalsValues");
    QTest::addColumn<int>("index");
    QTest::newRow("all spelled right") << QStringList{"--json", "-h", "f", "--from", "x"} << false << -1;
    QTest::newRow("one dash before a long name") << QStringList{"f", "-json"} << false << 1;
    QTest::newRow("two dashes before a letter") << QStringList{"--h"} << false << 0;
    QTest::newRow("letters run together") << QStringList{"-hh"} << false << 0;
    QTest::newRow("unknown") << QStringList{"--json", "--pretty"} << false << 1;
    QTest::newRow("a value after = where none is taken") << QStringList{"--from=x"} << false << 0;
    QTest::newRow("a value after = where it is taken") << QStringList{"--from=x", "--to="} << true << -1;
    QTest::newRow("= after an option without a value") << QStringList{"--json=1"} << true << 0;
    QTest::newRow("= after a one-letter name") << QStringList{"-h=1"} << true << 0;
    QTest::newRow("= with no name") << QStringList{"--=x"} << true << 0;
    QTest::newRow("the value is skipped whatever it is")
        << QStringList{"--from", "--bogus", "-x"} << false << 2;
    // Taken as the value of --from, -- does not end the options, so -x at 2 is still reported.
    QTest::newRow("a value may be --") << QStringList{"--from", "--", "-x"} << false << 2;
    QTest::newRow("a lone dash is a name") << QStringList{"-", "f"} << false << -1;
    QTest::newRow("nothing after -- is an option") << QStringList{"--", "--bogus"} << false << -1;
    // Behind the two dashes the name would be -json, which is not among the options.
    QTest::newRow("three dashes") << QStringList{"---json"} << false << 0;
}

void TstCommandLine::misspelledOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, equalsValues);
    QFETCH(int, index);
    // A value name such as DATE is what makes an option take a value; h and json have none.
    const QList<QCommandLineOption> options{
        QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
        QCommandLineOption(QStringLiteral("json")),
        QCommandLineOption(QStringLiteral("from"), QString(), QStringLiteral("DATE")),
        QCommandLineOption(QStringLiteral("to"), QString(), QStringLiteral("DATE"))};
    // The second call puts one argument in front, so an expected 1 becomes 2 while -1 stays.
    QCOMPARE(FirstMisspelledOption(arguments, 0, options, equalsValues), qsizetype(index));
    // From a later start the arguments before it are not looked at.
    QCOMPARE(FirstMisspelledOption(QStringList{QStringLiteral("-bad")} + arguments, 1, options, equalsValues),
             qsizetype(index < 0 ? -1 : index + 1));
}

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"

// The content lines of an iCalendar text: the three line ends, folded lines joined (a space or tab,
// once or more), the file line each begins on, NUL bytes marked, and a text without a last line end.
#include "interchange/icaltext.h"

#include <QTest>

class TstIcalText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
};

void TstIcalText::split_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines"); // "number:text", "!" after a line that held a NUL
    QTest::newRow("CR LF") << QByteArray("A:1\r\nB:2\r\n") << QStringList{"1:A:1", "2:B:2"};
    QTest::newRow("LF, CR and CR LF mixed")
        << QByteArray("A:1\nB:2\rC:3\r\nD:4") << QStringList{"1:A:1", "2:B:2", "3:C:3", "4:D:4"};
    QTest::newRow("folded with a space and a tab, twice")
        << QByteArray("SUMMARY:one\r\n two\r\n\tthree\r\nEND:X\r\n")
        << QStringList{"1:SUMMARY:onetwothree", "4:END:X"};
    QTest::newRow("a fold keeps the blanks after the first")
        << QByteArray("S:a\r\n  b\r\n") << QStringList{"1:S:a b"};
    QTest::newRow("a blank line is a line of its own, which a fold continues")
        << QByteArray("A:1\r\n\r\n b\r\nC:3") << QStringList{"1:A:1", "2:b", "4:C:3"};
    QTest::newRow("a blank at the very start is no fold")
        << QByteArray(" A:1\nB:2") << QStringList{"1: A:1", "2:B:2"};
    QTest::newRow("a NUL in a folded part marks its line")
        << QByteArray("A:1\r\n x\0y\r\nB:2\r\n", 15) << QStringList{"1:A:1x!", "3:B:2"};
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("only line ends") << QByteArray("\r\n\n") << QStringList{"1:", "2:"};
}

void TstIcalText::split() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const SICalText text = SplitICalText(bytes);
    QStringList got;
    for (const SContentLine& line : text.lines) {
        // Each line's text ends with a NUL at its length.
        QCOMPARE(text.buffer.at(line.offset + line.length), '\0');
        // Up to a NUL of the file, as libical reads it.
        got << QString::number(line.number) + u':' + QString::fromUtf8(text.Text(line)) +
                   (line.hasNul ? QStringLiteral("!") : QString());
    }
    QCOMPARE(got, lines);
}

QTEST_GUILESS_MAIN(TstIcalText)
#include "tst_icaltext.moc"

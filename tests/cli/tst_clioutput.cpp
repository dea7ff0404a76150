// orvana-cli's output as bytes: agenda and dump of a generated calendar byte for byte as recorded in
// data/ (golden.orv: 242 records with crowded days of equal begin times, every rule kind, texts that
// need escaping or another script, damaged times and dates; the golden-*.txt and .json files are what
// orvana-cli printed for it when it still built its whole output in memory).
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

const QString kData = QStringLiteral(ORVANA_TEST_DATA);
const QString kCli = QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli");

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line where two texts differ, with both versions, for a readable failure.
QByteArray FirstDifference(const QByteArray& actual, const QByteArray& expected) {
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QByteArray left = i < a.size() ? a[i] : QByteArray("<end>");
        const QByteArray right = i < e.size() ? e[i] : QByteArray("<end>");
        if (left != right)
            return "line " + QByteArray::number(i + 1) + ":\n  got      " + left + "\n  expected " + right;
    }
    return "no line differs";
}

} // namespace

class TstCliOutput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goldenOutput_data();
    void goldenOutput();
};

void TstCliOutput::goldenOutput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("golden");
    const QString calendar = kData + QStringLiteral("/golden.orv");
    const QStringList range{"--from", "1998-12-25", "--to", "2000-01-10"};
    QTest::newRow("agenda text, 12-hour clock, weeks from Sunday")
        << (QStringList{"agenda", calendar} + range) << "en_US.UTF-8"
        << "golden-agenda-en_US.txt";
    QTest::newRow("agenda json, weeks from Sunday")
        << (QStringList{"agenda", calendar, "--json"} + range) << "en_US.UTF-8"
        << "golden-agenda-en_US.json";
    QTest::newRow("agenda text, 24-hour clock, weeks from Monday")
        << (QStringList{"agenda", calendar} + range) << "de_DE.UTF-8"
        << "golden-agenda-de_DE.txt";
    QTest::newRow("agenda json, weeks from Monday")
        << (QStringList{"agenda", calendar, "--json"} + range) << "de_DE.UTF-8"
        << "golden-agenda-de_DE.json";
    QTest::newRow("dump") << QStringList{"dump", calendar} << "en_US.UTF-8"
                          << "golden-dump.json";
    QTest::newRow("dump in another locale") << QStringList{"dump", calendar} << "de_DE.UTF-8"
                                            << "golden-dump.json";
}

void TstCliOutput::goldenOutput() {
    QFETCH(QStringList, args);
    QFETCH(QString, locale);
    QFETCH(QString, golden);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    process.setProcessEnvironment(env);
    process.start(kCli, args);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray expected = ReadBytes(kData + u'/' + golden);
    QVERIFY(!expected.isEmpty());
    QVERIFY2(out == expected, FirstDifference(out, expected).constData());
}

QTEST_GUILESS_MAIN(TstCliOutput)
#include "tst_clioutput.moc"

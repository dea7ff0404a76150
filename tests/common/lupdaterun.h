// lupdate run by a test on a folder of the source tree, for the texts the sources hold now. The test
// program defines ORVANA_SOURCE_DIR and ORVANA_LUPDATE (empty where lupdate was not found).
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

// Whether the lupdate the build found is there.
inline bool HaveLupdate() {
    const QString lupdate = QStringLiteral(ORVANA_LUPDATE);
    return !lupdate.isEmpty() && QFile::exists(lupdate);
}

// Writes the texts of the C++ files below folder (relative to the source tree) to the .ts file ts; a
// failed run fails the test (see QTest::currentTestFailed()).
inline void RunLupdate(const QString& folder, const QString& ts) {
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(ORVANA_SOURCE_DIR));
    process.start(QStringLiteral(ORVANA_LUPDATE),
                  {QStringLiteral("-silent"), folder, QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral("-ts"), ts});
    QVERIFY(process.waitForFinished(-1));
    QCOMPARE(process.exitCode(), 0);
}

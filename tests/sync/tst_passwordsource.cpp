// The password file: read only when it is a regular file of this user that nobody else can open.
#include "sync/davcredentials.h"
#include "sync/passwordsource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

class TstPasswordSource : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void passwordFile_data();
    void passwordFile();
    void credentialsCopy();
};

// What passwordFile() puts at the path before the read. The table carries it as an int, and the
// switch casts it back.
enum class Made {
    File,
    Folder,
    Link,
    Missing,
    Fifo,
};

void TstPasswordSource::passwordFile_data() {
    QTest::addColumn<int>("made");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("password"); // when ok; else a word of the message
    QTest::newRow("owner only, one line")
        << int(Made::File) << QByteArray("s3cret\n") << 0600 << true << "s3cret";
    QTest::newRow("read-only for the owner")
        << int(Made::File) << QByteArray("s3cret") << 0400 << true << "s3cret";
    // The password ends at the first line end, and the CR belongs to that end: "s3cret\r\nmore\n"
    // gives "s3cret".
    QTest::newRow("CRLF line end") << int(Made::File) << QByteArray("s3cret\r\nmore\n") << 0600 << true
                                   << "s3cret";
    // Just the line end is taken off. Trimming would change a password that begins or ends with a
    // space.
    QTest::newRow("spaces are kept") << int(Made::File) << QByteArray(" a b \n") << 0600 << true << " a b ";
    // The bytes c3 a4 are one character in UTF-8, so a reader that took the file as Latin-1 would
    // return two in its place.
    QTest::newRow("UTF-8") << int(Made::File) << QByteArray("p\xc3\xa4ss\n") << 0600 << true
                           << QString::fromUtf8("päss");
    // In this row and the next two the content is good and one permission bit beyond the owner's
    // is set, so the mode alone causes the refusal.
    QTest::newRow("the group may read")
        << int(Made::File) << QByteArray("s3cret\n") << 0640 << false << "chmod 600";
    QTest::newRow("others may read") << int(Made::File) << QByteArray("s3cret\n") << 0604 << false
                                     << "chmod 600";
    QTest::newRow("others may write")
        << int(Made::File) << QByteArray("s3cret\n") << 0602 << false << "chmod 600";
    // The reader does not search on for a line with text: "second" must not be taken as the
    // password.
    QTest::newRow("empty first line")
        << int(Made::File) << QByteArray("\nsecond\n") << 0600 << false << "no password";
    QTest::newRow("empty file") << int(Made::File) << QByteArray() << 0600 << false << "no password";
    QTest::newRow("too large") << int(Made::File) << QByteArray(5000, 'x') << 0600 << false << "larger";
    // The mode column has no effect here, since the Folder branch makes the directory without a
    // chmod.
    QTest::newRow("a folder") << int(Made::Folder) << QByteArray() << 0700 << false << "regular file";
    // The target has good content and mode 0600, so the link itself is the reason for the refusal.
    QTest::newRow("a link to a good file")
        << int(Made::Link) << QByteArray("s3cret\n") << 0600 << false << "cannot be read";
    QTest::newRow("missing") << int(Made::Missing) << QByteArray() << 0600 << false << "cannot be read";
    // Opening a FIFO for reading normally waits for a writer. None exists here, so a plain
    // blocking open would hang the test instead of failing it.
    QTest::newRow("a FIFO does not block")
        << int(Made::Fifo) << QByteArray() << 0600 << false << "regular file";
}

void TstPasswordSource::passwordFile() {
    QFETCH(int, made);
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(bool, ok);
    QFETCH(QString, password);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    QString path = dir.filePath(QStringLiteral("password"));
    switch (Made(made)) {
    case Made::File:
    case Made::Link: {
        // For a link, the content and the mode go to the target, and the link is then made at the
        // path that is read.
        const QString file = Made(made) == Made::Link ? target : path;
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
        f.close();
        // The mode is set after the write, because an ordinary user could not open a file for
        // writing once it is 0400. Unlike a mode given at creation, chmod is not narrowed by the
        // umask.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
        if (Made(made) == Made::Link)
            QVERIFY(QFile::link(target, path));
        break;
    }
    case Made::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Made::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        break;
    case Made::Missing:
        break;
    }
    const SPasswordRead r = ReadPasswordFile(path);
    QCOMPARE(r.ok, ok);
    if (ok) {
        QCOMPARE(r.password, password);
        QVERIFY(r.error.isEmpty());
    } else {
        QVERIFY(r.password.isEmpty());
        QVERIFY2(r.error.contains(password), qPrintable(r.error));
        QVERIFY2(r.error.contains(path), qPrintable(r.error));
    }
}

// A copy holds the same password in a buffer of its own, so that clearing one leaves the other whole.
void TstPasswordSource::credentialsCopy() {
    CDavCredentials a(QStringLiteral("me"), QStringLiteral("pw"));
    CDavCredentials b = a;
    // Copies of a QString share one buffer until one is written, so a memberwise copy would show
    // the same address twice. constData() does not detach, so asking for the address cannot itself
    // cause the difference.
    QVERIFY(a.Password().constData() != b.Password().constData());
    a.ClearPassword();
    QVERIFY(a.Password().isEmpty());
    QCOMPARE(a.User(), QStringLiteral("me"));
    QCOMPARE(b.Password(), QStringLiteral("pw"));
    CDavCredentials c;
    // Assignment to an existing object uses another operator than the initialisation of b above,
    // so it needs its own check for a separate buffer.
    c = b;
    QCOMPARE(c.Password(), QStringLiteral("pw"));
    QVERIFY(c.Password().constData() != b.Password().constData());
}

QTEST_GUILESS_MAIN(TstPasswordSource)
#include "tst_passwordsource.moc"

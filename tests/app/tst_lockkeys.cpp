// The lock-key state read from the keyboard lights, on a made-up light folder.
#include "platform/widgets/lockkeys.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void WriteLight(const QString& root, const QString& name, const QByteArray& brightness) {
    QVERIFY(QDir(root).mkpath(name));
    QFile file(QDir(root).filePath(name + QStringLiteral("/brightness")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(brightness);
}

} // namespace

class TstLockKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lights();
};

void TstLockKeys::lights() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // No keyboard light: the state is unknown, and the pane is not shown.
    QCOMPARE(ReadLockKeyState(LockKey::CapsLock, root), std::optional<bool>());
    WriteLight(root, QStringLiteral("input3::capslock"), "0\n");
    WriteLight(root, QStringLiteral("input3::numlock"), "1\n");
    WriteLight(root, QStringLiteral("input3::scrolllock"), "1\n");
    QCOMPARE(ReadLockKeyState(LockKey::CapsLock, root), std::optional<bool>(false));
    QCOMPARE(ReadLockKeyState(LockKey::NumLock, root), std::optional<bool>(true));
    // A second keyboard with the light on: the key is on.
    WriteLight(root, QStringLiteral("input7::capslock"), "1\n");
    QCOMPARE(ReadLockKeyState(LockKey::CapsLock, root), std::optional<bool>(true));
    // A light whose file says nothing readable does not count.
    WriteLight(root, QStringLiteral("input9::numlock"), "x");
    QCOMPARE(ReadLockKeyState(LockKey::NumLock, root), std::optional<bool>(true));
}

QTEST_GUILESS_MAIN(TstLockKeys)
#include "tst_lockkeys.moc"

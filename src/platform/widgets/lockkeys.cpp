// Lock-key state from the keyboard lights ("input3::capslock/brightness" and the like).
#include "platform/widgets/lockkeys.h"

#include <QDir>
#include <QFile>

// Merges the brightness files of all matching light folders into one answer, where one lit light
// outweighs dark ones and a file that cannot be opened or parsed has no say.
std::optional<bool> ReadLockKeyState(LockKey key, const QString& ledFolder) {
    const QString suffix =
        key == LockKey::CapsLock ? QStringLiteral("::capslock") : QStringLiteral("::numlock");
    const QDir dir(ledFolder);
    std::optional<bool> state;
    const QStringList entries =
        dir.entryList({u'*' + suffix}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& entry : entries) {
        QFile file(dir.filePath(entry + QStringLiteral("/brightness")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        bool ok = false;
        const int brightness = file.read(16).trimmed().toInt(&ok);
        if (!ok)
            continue;
        // Brightness 0 and then 1 takes state from nullopt to false to true.
        state = state.value_or(false) || brightness > 0;
    }
    return state;
}

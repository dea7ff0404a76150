// The XDG autostart entry of the login start.
#include "platform/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A program path as one quoted argument of Exec: \ " ` $ escaped inside the quotes, then every backslash
// doubled once more for the string value, and % doubled against field codes.
QString ExecArgument(const QString& program) {
    QString quoted;
    for (const QChar c : program) {
        if (c == u'\\' || c == u'"' || c == u'`' || c == u'$')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

} // namespace

QString CAutostartEntry::FileName() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart/orvana.desktop"));
}

bool CAutostartEntry::Exists() {
    return QFileInfo::exists(FileName());
}

QByteArray CAutostartEntry::Text(const QString& program) {
    // The comment in the user's language, on one line as a value of the entry must be.
    const QString comment =
        QCoreApplication::translate("CAutostartEntry", "Reminders of your calendar in the notification area")
            .simplified();
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=Orvana\n"
                          "Comment=%3\n"
                          "Exec=%1 %2\n"
                          "Icon=orvana\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(ExecArgument(program), HiddenOption(), comment)
        .toUtf8();
}

bool CAutostartEntry::Write(const QString& program, QString* error) {
    const QString name = FileName();
    if (!QDir().mkpath(QFileInfo(name).absolutePath())) {
        if (error)
            *error = QCoreApplication::translate("CAutostartEntry", "the folder cannot be made");
        return false;
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(Text(program)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool CAutostartEntry::Remove(QString* error) {
    QFile file(FileName());
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

// CAutostartEntry: the XDG autostart entry ($XDG_CONFIG_HOME/autostart/orvana.desktop, by default under
// ~/.config) through which the desktop starts Orvana at login, hidden in the notification area.
#pragma once

#include <QByteArray>
#include <QString>

class CAutostartEntry {
public:
    // The option the entry starts the program with.
    static QString HiddenOption() { return QStringLiteral("--hidden"); }
    static QString FileName();
    static bool Exists();
    // The entry's text: a desktop entry that runs program (a full path) with HiddenOption().
    static QByteArray Text(const QString& program);
    // Writes the entry whole or not at all (the folder made when missing); false with the reason in error.
    static bool Write(const QString& program, QString* error);
    // Removes the entry; no entry is no failure.
    static bool Remove(QString* error);
};

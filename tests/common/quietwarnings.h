// Widget tests under the offscreen platform: its warning about every fixed-size window silenced.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

// The offscreen platform warns about every fixed-size window; nothing to learn from it.
inline void QuietSizeHintWarnings() {
    static QtMessageHandler previous = nullptr;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1String("propagateSizeHints")) && previous)
                previous(type, context, text);
        });
}

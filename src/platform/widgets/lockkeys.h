// The state of Caps Lock and Num Lock where the desktop lets a program read it: the keyboard lights
// under /sys/class/leds on Linux. Qt has no portable query, so elsewhere the state is unknown.
#pragma once

#include <QString>
#include <optional>

enum class LockKey {
    CapsLock,
    NumLock,
};

// On when any keyboard shows the light lit; nullopt when no keyboard light can be read.
std::optional<bool> ReadLockKeyState(LockKey key,
                                     const QString& ledFolder = QStringLiteral("/sys/class/leds"));

// The sound service: the desktop's standard alert sound and .WAV playback (libcanberra when the build
// has it, else Qt), and a recording stand-in for tests.
#pragma once

#include "platform/widgets/services.h"

#include <QStringList>
#include <memory>

// The sound service of the desktop: Beep plays the sound theme's "bell" event (else "message"), and
// falls back to QApplication::beep() where that plays nothing; PlayWave plays the file in the
// background and stays silent when it cannot be played.
std::shared_ptr<ISound> MakeDesktopSound();

// Records the calls instead of playing: "beep" and "wave:<path>", in order.
class CRecordingSound final : public ISound {
public:
    void Beep() override { m_calls << QStringLiteral("beep"); }
    void PlayWave(const QString& path) override { m_calls << QStringLiteral("wave:") + path; }
    const QStringList& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

private:
    QStringList m_calls;
};

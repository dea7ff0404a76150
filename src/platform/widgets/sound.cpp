// The desktop sound service: libcanberra's event sounds and file playback where the build has it,
// QApplication::beep() and QSoundEffect otherwise.
#include "platform/widgets/sound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#ifdef ORVANA_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace {

class CDesktopSound final : public ISound {
public:
    CDesktopSound() = default;
    ~CDesktopSound() override {
#ifdef ORVANA_HAVE_CANBERRA
        if (m_context)
            ca_context_destroy(m_context);
#endif
    }
    CDesktopSound(const CDesktopSound&) = delete;
    CDesktopSound& operator=(const CDesktopSound&) = delete;

    void Beep() override {
#ifdef ORVANA_HAVE_CANBERRA
        if (ca_context* c = Context()) {
            // What the sound stands for, for those who have sounds shown instead of played.
            const QByteArray description = QCoreApplication::translate("Sound", "Reminder").toUtf8();
            for (const char* event : {"bell", "message"})
                if (ca_context_play(c, kBeepId, CA_PROP_EVENT_ID, event, CA_PROP_EVENT_DESCRIPTION,
                                    description.constData(), nullptr) == CA_SUCCESS)
                    return;
        }
#endif
        QApplication::beep();
    }

    void PlayWave(const QString& path) override {
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return;
#ifdef ORVANA_HAVE_CANBERRA
        if (ca_context* c = Context()) {
            // A new wave replaces the one still playing.
            ca_context_cancel(c, kWaveId);
            const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
            // "never" keeps the wave out of the sound server's cache. Results other than those
            // listed below, such as an unreachable sound server, go on to QSoundEffect.
            const int result = ca_context_play(c, kWaveId, CA_PROP_MEDIA_FILENAME, name.constData(),
                                               CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
            // A file libcanberra cannot read cannot be played by anyone: silence.
            if (result == CA_SUCCESS || result == CA_ERROR_CORRUPT || result == CA_ERROR_NOTSUPPORTED ||
                result == CA_ERROR_NOTFOUND || result == CA_ERROR_ACCESS || result == CA_ERROR_IO)
                return;
        }
#endif
        // Kept as a member because play() returns at once; a local effect would be destroyed while
        // still sounding.
        if (!m_effect)
            m_effect = std::make_unique<QSoundEffect>();
        m_effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        m_effect->play();
    }

private:
#ifdef ORVANA_HAVE_CANBERRA
    static constexpr std::uint32_t kBeepId = 1;
    static constexpr std::uint32_t kWaveId = 2;

    // Made on first use; null when libcanberra has no context to give (then Qt plays).
    ca_context* Context() {
        if (m_triedContext)
            return m_context;
        // Set before the attempt, so a failure is not retried at every sound.
        m_triedContext = true;
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return nullptr;
        }
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, name.constData(), nullptr);
        if (ca_context_open(m_context) != CA_SUCCESS) {
            // A context that cannot be opened is dropped here, and the null pointer also keeps the
            // destructor from destroying it twice.
            ca_context_destroy(m_context);
            m_context = nullptr;
        }
        return m_context;
    }

    ca_context* m_context = nullptr;
    bool m_triedContext = false;
#endif
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace

std::shared_ptr<ISound> MakeDesktopSound() {
    return std::make_shared<CDesktopSound>();
}

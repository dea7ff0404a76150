// The desktop notification service: freedesktop notifications over D-Bus (org.freedesktop.Notifications),
// and a recording stand-in for tests.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#ifdef ORVANA_HAVE_DBUS
#include <QDBusConnection>
#endif

struct SDesktopNotification {
    QString appName;
    QString icon; // an icon name of the theme
    QString summary;
    QString body;                               // plain text; escaped for servers that read markup
    QList<std::pair<QString, QString>> actions; // key and label, offered where the server has actions
    // Shown, at normal urgency, after an action was chosen too, until the program withdraws it.
    bool resident = false;
    int timeoutMs = -1; // -1: the server's choice; 0: shown until closed
};

class INotifications {
public:
    // Runs with the key of the action the user chose (of a resident notification, each time); never
    // when the notification expires or is closed without a choice.
    using ActionHandler = std::function<void(const QString& key)>;
    virtual ~INotifications() = default;
    // Sends a notification. Returns a handle for Close, 0 when nothing could be sent. A server that is
    // missing or fails later only means no notification is seen; nothing is reported.
    virtual quint64 Notify(const SDesktopNotification& notification, ActionHandler onAction) = 0;
    // Withdraws a notification that may still be shown; its handler no longer runs.
    virtual void Close(quint64 handle) = 0;
};

// No desktop notifications at all.
class CNoNotifications final : public INotifications {
public:
    quint64 Notify(const SDesktopNotification&, ActionHandler) override { return 0; }
    void Close(quint64) override {}
};

#ifdef ORVANA_HAVE_DBUS
// The freedesktop notification server on a bus: the session bus (reached at the first notification)
// unless told. Calls are asynchronous, so a slow or missing server never holds up the caller. The
// server's capabilities are asked before the first notification.
class CDBusNotifications final : public QObject, public INotifications {
    Q_OBJECT

public:
    explicit CDBusNotifications(QObject* parent = nullptr);
    explicit CDBusNotifications(const QDBusConnection& bus, QObject* parent = nullptr);
    ~CDBusNotifications() override;

    quint64 Notify(const SDesktopNotification& notification, ActionHandler onAction) override;
    void Close(quint64 handle) override;

private Q_SLOTS:
    void OnActionInvoked(uint id, const QString& key);
    void OnNotificationClosed(uint id, uint reason);

private:
    struct SPending {
        quint64 handle = 0;
        SDesktopNotification notification;
    };
    struct SShown {
        uint serverId = 0; // 0 until the server answered
        ActionHandler onAction;
        bool closeOnReply = false;
    };

    // Reaches the bus and listens to the server's signals; false without a bus.
    bool Connect();
    void AskCapabilities();
    void Send(quint64 handle, const SDesktopNotification& notification);
    void CloseOnServer(uint serverId);

    std::optional<QDBusConnection> m_bus;
    bool m_listening = false;
    bool m_capabilitiesAsked = false;
    bool m_capabilitiesKnown = false;
    QStringList m_capabilities;
    QList<SPending> m_waiting; // sent once the capabilities are known
    std::map<quint64, SShown> m_shown;
    quint64 m_nextHandle = 0;
};
#endif

// The service of this desktop: D-Bus where the build has it, else none.
std::shared_ptr<INotifications> MakeDesktopNotifications();

// Records what would be sent; tests choose an action with Invoke or close a notification with Dismiss.
class CRecordingNotifications final : public INotifications {
public:
    struct SRecord {
        quint64 handle = 0;
        SDesktopNotification notification;
        ActionHandler onAction;
        bool closed = false; // withdrawn by the program, or dismissed
    };
    quint64 Notify(const SDesktopNotification& notification, ActionHandler onAction) override {
        m_records.push_back({++m_nextHandle, notification, std::move(onAction), false});
        return m_nextHandle;
    }
    void Close(quint64 handle) override {
        if (SRecord* r = Find(handle))
            r->closed = true;
    }
    // The user chose an action of a notification still shown; as a server does, one that is not
    // resident closes.
    bool Invoke(quint64 handle, const QString& key) {
        SRecord* r = Find(handle);
        if (!r || r->closed || !r->onAction)
            return false;
        const ActionHandler handler = r->onAction;
        if (!r->notification.resident)
            r->closed = true;
        handler(key);
        return true;
    }
    // Expired or closed by the user: no action runs.
    void Dismiss(quint64 handle) {
        if (SRecord* r = Find(handle))
            r->closed = true;
    }
    const std::vector<SRecord>& Records() const { return m_records; }
    int Count() const { return int(m_records.size()); }
    const SRecord& Last() const { return m_records.back(); }

private:
    SRecord* Find(quint64 handle) {
        for (SRecord& r : m_records)
            if (r.handle == handle)
                return &r;
        return nullptr;
    }
    std::vector<SRecord> m_records;
    quint64 m_nextHandle = 0;
};

// Desktop notifications through the freedesktop notification server on D-Bus.
#include "platform/widgets/notifications.h"

#ifdef ORVANA_HAVE_DBUS
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

// Sends notifications to the desktop's server without blocking and brings the user's choices back
// to the caller's handlers. Notify gives out a handle of its own at once; the notification waits
// until the server's capabilities are known, then Send shapes it to them and the reply supplies
// the server's id. m_shown ties handle, id and handler together from Notify until the notification
// is closed or fails, and the server's signals are matched to it by id. A build without D-Bus gets
// a service that sends nothing.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A server that has not answered by then is taken as missing.
constexpr int kCallTimeoutMs = 10000;
// Urgency hint value: 0 low, 1 normal, 2 critical.
constexpr uchar kUrgencyNormal = 1;

QDBusMessage Call(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

CDBusNotifications::CDBusNotifications(QObject* parent) : QObject(parent) {}

CDBusNotifications::CDBusNotifications(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {}

CDBusNotifications::~CDBusNotifications() = default;

// Runs at each Notify, but hooks up the signals once only: a second connection would run a handler
// twice for one click.
bool CDBusNotifications::Connect() {
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected())
        return false;
    if (!m_listening) {
        m_listening = true;
        m_bus->connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                       SLOT(OnActionInvoked(uint, QString)));
        m_bus->connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                       SLOT(OnNotificationClosed(uint, uint)));
    }
    return true;
}

quint64 CDBusNotifications::Notify(const SDesktopNotification& notification, ActionHandler onAction) {
    if (!Connect())
        return 0;
    // Counting starts at 1, which keeps 0 free to mean that nothing was sent.
    const quint64 handle = ++m_nextHandle;
    // The entry exists before anything is sent, so Close works on the handle at once.
    m_shown[handle].onAction = std::move(onAction);
    if (m_capabilitiesKnown) {
        Send(handle, notification);
    } else {
        m_waiting.append({handle, notification});
        AskCapabilities();
    }
    return handle;
}

// Notifications that arrive while the question is open share it: three quick Notify calls make one
// GetCapabilities call and, on its answer, three Sends.
void CDBusNotifications::AskCapabilities() {
    if (m_capabilitiesAsked)
        return;
    m_capabilitiesAsked = true;
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus->asyncCall(Call(QStringLiteral("GetCapabilities")), kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_capabilitiesAsked = false;
        const QDBusPendingReply<QStringList> reply = *w;
        // The list is emptied before the outcome is handled, so no notification is sent or dropped
        // twice.
        const QList<SPending> waiting = std::exchange(m_waiting, {});
        if (reply.isError()) {
            // No server (yet): these notifications are dropped; the next one asks again.
            for (const SPending& p : waiting)
                m_shown.erase(p.handle);
            return;
        }
        m_capabilities = reply.value();
        m_capabilitiesKnown = true;
        for (const SPending& p : waiting)
            Send(p.handle, p.notification);
    });
}

void CDBusNotifications::Send(quint64 handle, const SDesktopNotification& n) {
    if (m_shown.count(handle) == 0)
        return; // closed while waiting
    QStringList actions;
    // The protocol wants one flat list in which each key is followed by its label.
    if (m_capabilities.contains(QStringLiteral("actions")))
        for (const auto& [key, label] : n.actions)
            actions << key << label;
    // Servers that read markup would take "<" and "&" in a description as tags.
    const QString body =
        m_capabilities.contains(QStringLiteral("body-markup")) ? n.body.toHtmlEscaped() : n.body;
    QVariantMap hints;
    // The hint must travel as a D-Bus byte, hence the uchar constant; a plain int would go out as
    // another type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kUrgencyNormal));
    // Kept after an action, so that one notification serves until none of its reminders is left.
    if (n.resident)
        hints.insert(QStringLiteral("resident"), true);
    if (!n.appName.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), n.appName.toLower());
    QDBusMessage call = Call(QStringLiteral("Notify"));
    // Order and exact integer types form the call's D-Bus signature, hence the casts. The 0 asks
    // for a new notification rather than the replacement of an earlier one.
    call << n.appName << uint(0) << n.icon << n.summary << body << actions << hints << qint32(n.timeoutMs);
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, handle](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        const auto it = m_shown.find(handle);
        if (it == m_shown.end())
            return;
        if (reply.isError()) {
            m_shown.erase(it);
            // The server went away: ask again next time.
            m_capabilitiesKnown = false;
            return;
        }
        it->second.serverId = reply.value();
        // Close was called between sending and this reply; only now is there an id to close by.
        if (it->second.closeOnReply) {
            CloseOnServer(it->second.serverId);
            m_shown.erase(it);
        }
    });
}

void CDBusNotifications::Close(quint64 handle) {
    const auto it = m_shown.find(handle);
    if (it == m_shown.end())
        return;
    // Dropped first, so the handler cannot run while an entry lingers for its reply.
    it->second.onAction = nullptr;
    if (it->second.serverId == 0) {
        // Not answered yet (or not sent): closed when the answer comes.
        it->second.closeOnReply = true;
        // Still waiting for the capabilities: it is taken off the list and never sent. If it is
        // not found here, the call is already under way and the reply handler closes it.
        for (qsizetype i = 0; i < m_waiting.size(); ++i)
            if (m_waiting[i].handle == handle) {
                m_waiting.removeAt(i);
                m_shown.erase(it);
                return;
            }
        return;
    }
    CloseOnServer(it->second.serverId);
    m_shown.erase(it);
}

// The reply is not looked at. Callers erase the entry themselves, so the server's closing signal
// then finds nothing to do.
void CDBusNotifications::CloseOnServer(uint serverId) {
    QDBusMessage close = Call(QStringLiteral("CloseNotification"));
    close << serverId;
    m_bus->asyncCall(close, kCallTimeoutMs);
}

void CDBusNotifications::OnActionInvoked(uint id, const QString& key) {
    // Entries without a reply hold id 0, so a signal with 0 would match the wrong one.
    if (id == 0)
        return;
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
        if (it->second.serverId != id)
            continue;
        // Still shown (a resident notification stays, another goes with NotificationClosed) until the
        // program closes it, which the handler may do.
        const ActionHandler handler = it->second.onAction;
        if (handler)
            handler(key);
        return;
    }
}

void CDBusNotifications::OnNotificationClosed(uint id, uint reason) {
    Q_UNUSED(reason); // expired, dismissed or closed: no action either way
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it)
        if (it->second.serverId == id && id != 0) {
            // The handler goes with the entry unrun, and a later Close on this handle does
            // nothing.
            m_shown.erase(it);
            return;
        }
}

std::shared_ptr<INotifications> MakeDesktopNotifications() {
    return std::make_shared<CDBusNotifications>();
}

#else

// Built without D-Bus, Notify returns 0 each time, as it does without a bus.
std::shared_ptr<INotifications> MakeDesktopNotifications() {
    return std::make_shared<CNoNotifications>();
}

#endif

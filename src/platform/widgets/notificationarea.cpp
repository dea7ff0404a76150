// Orvana's icon in the notification area and its menu.
#include "platform/widgets/notificationarea.h"

#include "platform/widgets/resources.h"
#include "res/ids_app.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// Puts the program's icon in the notification area and turns clicks on it and its menu into the
// commands handed to the constructor. The commands are posted to the event loop rather than run
// inside the click, and the Exit item is brought up to date each time the menu is about to show.
// The value below overrides the desktop's answer for the whole process while it is set.
std::optional<bool> g_available;

} // namespace

bool NotificationAreaAvailable() {
    return g_available ? *g_available : QSystemTrayIcon::isSystemTrayAvailable();
}

void SetNotificationAreaAvailable(std::optional<bool> available) {
    g_available = available;
}

CNotificationAreaIcon::CNotificationAreaIcon(SCommands commands, QObject* parent)
    : QObject(parent), m_commands(std::move(commands)), m_menu(new QMenu), m_icon(new QSystemTrayIcon(this)) {
    // The resources must be registered before the fallback icon's ":/" path is used below.
    InitOrvanaResources();
    const QIcon shown = QApplication::windowIcon();
    m_icon->setIcon(shown.isNull() ? QIcon(QStringLiteral(":/icons/orvana.svg")) : shown);
    using namespace NotificationAreaIds;
    m_menu->setObjectName(QStringLiteral("notificationAreaMenu"));
    m_show = m_menu->addAction(LoadString(kStrShowOrvana));
    m_reminders = m_menu->addAction(LoadString(kStrMenuDisplayReminders));
    m_menu->addSeparator();
    m_exit = m_menu->addAction(LoadString(kStrExit));
    // Queued: the menu closes before a window or a question opens.
    auto later = [this](const std::function<void()>& command) {
        return [this, command] {
            QMetaObject::invokeMethod(
                this,
                [command] {
                    if (command)
                        command();
                },
                Qt::QueuedConnection);
        };
    };
    connect(m_show, &QAction::triggered, this, later(m_commands.show));
    connect(m_reminders, &QAction::triggered, this, later(m_commands.displayReminders));
    connect(m_exit, &QAction::triggered, this, later(m_commands.exit));
    connect(m_menu, &QMenu::aboutToShow, this, &CNotificationAreaIcon::UpdateMenu);
    // A click on the icon itself shows the window.
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this, later](QSystemTrayIcon::ActivationReason reason) {
                // Other reasons, such as the context click that opens the menu, must not raise the
                // window.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    later(m_commands.show)();
            });
    m_icon->setContextMenu(m_menu);
    m_icon->setToolTip(LoadString(kStrAppName));
    m_icon->show();
}

CNotificationAreaIcon::~CNotificationAreaIcon() {
    // The menu has no parent, since a QMenu takes only a widget as one, and so is deleted by hand;
    // the icon that uses it is hidden first.
    m_icon->hide();
    delete m_menu;
}

void CNotificationAreaIcon::SetToolTip(const QString& text) {
    m_icon->setToolTip(text);
}

void CNotificationAreaIcon::UpdateMenu() {
    // Without a canExit function Exit stays enabled.
    m_exit->setEnabled(!m_commands.canExit || m_commands.canExit());
}

// The desktop's notification area: whether there is one, and Orvana's icon in it with its menu (Show
// Orvana, Display Reminders, Exit). QSystemTrayIcon speaks StatusNotifierItem where the desktop hosts
// one (KDE, GNOME with its extension), else the older XEmbed tray.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;

// Whether the desktop shows a notification area now; tests set the answer (nullopt: ask the desktop).
bool NotificationAreaAvailable();
void SetNotificationAreaAvailable(std::optional<bool> available);

class CNotificationAreaIcon : public QObject {
    Q_OBJECT

public:
    // The commands of the menu, and whether Exit may run now (not while a dialog is open, as the File
    // menu cannot be reached then).
    struct SCommands {
        std::function<void()> show;
        std::function<void()> displayReminders;
        std::function<void()> exit;
        std::function<bool()> canExit;
    };

    explicit CNotificationAreaIcon(SCommands commands, QObject* parent = nullptr);
    ~CNotificationAreaIcon() override;

    void SetToolTip(const QString& text);
    QSystemTrayIcon* Icon() const { return m_icon; }
    QMenu* Menu() const { return m_menu; }
    // The menu's items in their order: Show Orvana, Display Reminders, Exit.
    QAction* ShowAction() const { return m_show; }
    QAction* DisplayRemindersAction() const { return m_reminders; }
    QAction* ExitAction() const { return m_exit; }
    // Fills the enabled state of the items, as before the menu pops up.
    void UpdateMenu();

private:
    SCommands m_commands;
    QMenu* m_menu;
    QSystemTrayIcon* m_icon;
    QAction* m_show;
    QAction* m_reminders;
    QAction* m_exit;
};

// Command routing: one QAction per command id, built from the command table; windows register a
// handler and an update rule per command. Menus, context menus and toolbars are built from the tables.
#pragma once

#include "res/commands.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class CEventCommands;
class QAction;
class QMenu;
class QToolBar;
class QWidget;

// What an update rule sets for its command before a menu shows or after a change.
struct CCmdUI {
    int id = 0;
    bool enabled = true;
    bool checked = false;
    bool checkable = false;
    QString text; // empty: keep the table's text
    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on = true) {
        checkable = true;
        checked = on;
    }
    void SetText(const QString& t) { text = t; }
};

class CCommandRouter : public QObject {
    Q_OBJECT

public:
    explicit CCommandRouter(QWidget* window);

    // The action of a command (created on first use, with text, shortcuts, prompt, tooltip and icon);
    // its trigger runs the handler. Shortcuts are active while the router's window is.
    QAction* Action(int id);
    // Handler and update rule of a command; owner ends the registration when destroyed.
    void SetHandler(int id, QObject* owner, std::function<void()> handler);
    void SetUpdater(int id, QObject* owner, std::function<void(CCmdUI&)> updater);
    bool HasHandler(int id) const;
    // A command without a handler is disabled; with a handler and no rule it is enabled.
    CCmdUI Query(int id) const;

    // "Send": runs the handler now, when the command is enabled. Returns whether it ran.
    bool Send(int id);
    // "Post": runs it from the event loop.
    void Post(int id);
    // Runs every update rule and applies the results to the actions.
    void UpdateAll();
    void Update(int id);

    // Builds a menu bar's popups, a context menu or a toolbar from the tables (ids 0 are separators).
    void FillMenu(QMenu* menu, const std::vector<SMenuItem>& items);
    QMenu* BuildPopup(int menuId, int popupIndex, QWidget* parent);
    void FillToolBar(QToolBar* bar, const std::vector<int>& ids);
    // Runs a context menu at a global position after updating its commands.
    void TrackPopupMenu(int menuId, int popupIndex, const QPoint& globalPos, QWidget* parent);

Q_SIGNALS:
    // The status-bar prompt of the command under the mouse (empty when none).
    void PromptChanged(const QString& prompt);

private:
    struct SEntry {
        QPointer<QObject> handlerOwner;
        std::function<void()> handler;
        QPointer<QObject> updaterOwner;
        std::function<void(CCmdUI&)> updater;
    };

    QWidget* m_window;
    QHash<int, QAction*> m_actions;
    QHash<int, SEntry> m_entries;
};

// Undo and Redo of a document's steps on a window's router, with the table's keys (Ctrl+Z; Ctrl+Y,
// Ctrl+Shift+Z): "&Undo <step>" and "&Redo <step>", each enabled while there is such a step.
void RegisterUndoCommands(CCommandRouter& router, QObject* owner, CEventCommands* commands);

// Command routing and the menus and toolbars built from the tables.
#include "ui/commandrouter.h"

#include "res/commandids.h"
#include "undo/eventcommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

namespace {

// The desktop theme's icon wins over the bundled SVG of the same name; with neither, the null icon
// leaves the action without one.
QIcon CommandIcon(const QString& name) {
    if (name.isEmpty())
        return {};
    const QString bundled = QStringLiteral(":/icons/%1.svg").arg(name);
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return QFile::exists(bundled) ? QIcon(bundled) : QIcon();
}

// The text of a command as its first menu entry gives it, searched through every menu.
QString MenuText(int id, const std::vector<SMenuItem>& items) {
    for (const SMenuItem& item : items) {
        if (item.id == id && !item.IsPopup())
            return item.text;
        if (item.IsPopup()) {
            const QString t = MenuText(id, item.children);
            if (!t.isEmpty())
                return t;
        }
    }
    return {};
}

} // namespace

CCommandRouter::CCommandRouter(QWidget* window) : QObject(window), m_window(window) {}

// An id that the command table lacks still gets an action, only without shortcuts, tips and icon.
// The text stays empty here: FillMenu, FillToolBar or an update rule sets it later.
QAction* CCommandRouter::Action(int id) {
    if (QAction* a = m_actions.value(id))
        return a;
    auto* action = new QAction(m_window);
    action->setData(id);
    action->setObjectName(QStringLiteral("cmd_%1").arg(id));
    if (const SCommandInfo* info = FindCommand(id)) {
        QList<QKeySequence> keys;
        for (const QString& k : info->shortcuts)
            keys << QKeySequence(k, QKeySequence::PortableText);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setStatusTip(info->prompt);
        action->setToolTip(info->tooltip.isEmpty() ? info->prompt : info->tooltip);
        action->setIcon(CommandIcon(info->icon));
        if (!info->prompt.isEmpty())
            action->setWhatsThis(info->prompt);
    }
    // Only the id is captured, so a handler registered or replaced later is the one that runs, and
    // Send checks the state again.
    connect(action, &QAction::triggered, this, [this, id] { Send(id); });
    connect(action, &QAction::hovered, this, [this, action] { Q_EMIT PromptChanged(action->statusTip()); });
    // Adding the action to the window makes its shortcuts work even when no menu or toolbar shows
    // it.
    m_window->addAction(action);
    // Stored before Query runs the update rule, so a rule that asks for this same action finds it
    // instead of making a second one.
    m_actions.insert(id, action);
    // A new action starts in its command's state, not enabled until the next update.
    action->setEnabled(Query(id).enabled);
    return action;
}

void CCommandRouter::SetHandler(int id, QObject* owner, std::function<void()> handler) {
    // Handler and rule sit side by side in one entry, so they can be registered in either order,
    // and a second call replaces only its own half.
    SEntry& e = m_entries[id];
    e.handlerOwner = owner;
    e.handler = std::move(handler);
    Action(id);
}

void CCommandRouter::SetUpdater(int id, QObject* owner, std::function<void(CCmdUI&)> updater) {
    SEntry& e = m_entries[id];
    e.updaterOwner = owner;
    e.updater = std::move(updater);
    // An action that already exists is not refreshed by this call; the new rule shows at the next
    // Update.
    Action(id);
}

bool CCommandRouter::HasHandler(int id) const {
    const auto it = m_entries.constFind(id);
    // The owner pointer clears itself when the owner is destroyed, so a handler counts only while
    // its owner lives; one registered with a null owner never runs.
    return it != m_entries.cend() && it->handler && it->handlerOwner;
}

CCmdUI CCommandRouter::Query(int id) const {
    CCmdUI ui;
    ui.id = id;
    const auto it = m_entries.constFind(id);
    // Without a live handler the rule is not even asked, so no rule can enable a command that has
    // nothing to run.
    if (it == m_entries.cend() || !it->handler || !it->handlerOwner) {
        ui.enabled = false;
        return ui;
    }
    if (it->updater && it->updaterOwner)
        it->updater(ui);
    return ui;
}

bool CCommandRouter::Send(int id) {
    // Triggering a checkable action flips its check mark before this runs; Update puts back what
    // the rule says, so the mark follows the program's state and not the click.
    Update(id);
    const CCmdUI ui = Query(id);
    if (!ui.enabled)
        return false;
    const auto handler = m_entries.value(id).handler; // the handler may replace its own entry
    handler();
    // The handler may have changed what other commands depend on, so every action is refreshed,
    // not just this one.
    UpdateAll();
    return true;
}

void CCommandRouter::Post(int id) {
    // Whether the command is enabled is judged when the event loop gets to it, not now. With the
    // router as context, the call is dropped if the router is destroyed first.
    QTimer::singleShot(0, this, [this, id] { Send(id); });
}

void CCommandRouter::Update(int id) {
    QAction* action = m_actions.value(id);
    if (!action)
        return;
    const CCmdUI ui = Query(id);
    action->setEnabled(ui.enabled);
    action->setCheckable(ui.checkable);
    if (ui.checkable)
        action->setChecked(ui.checked);
    // An empty text leaves whatever the action shows now, including a text an earlier update set;
    // a rule that changes its text must therefore also set the plain one again.
    if (!ui.text.isEmpty())
        action->setText(ui.text);
}

void CCommandRouter::UpdateAll() {
    // Inserting into the hash would invalidate this iterator, so an update rule must not ask for
    // an action that does not exist yet.
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        Update(it.key());
}

void CCommandRouter::FillMenu(QMenu* menu, const std::vector<SMenuItem>& items) {
    for (const SMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            FillMenu(menu->addMenu(item.text), item.children);
        } else {
            QAction* action = Action(item.id);
            const qsizetype tab = item.text.indexOf(u'\t');
            // The action is shared by all menus and toolbars, so the first text it gets stays. The
            // part after the tab is cut off, "Delete\tDel" giving "Delete", as the action shows
            // its own shortcut.
            if (action->text().isEmpty())
                action->setText(tab < 0 ? item.text : item.text.left(tab));
            menu->addAction(action);
        }
    }
    // Submenus get this connection through the recursion; the unique connection keeps a menu
    // filled twice from updating twice.
    connect(menu, &QMenu::aboutToShow, this, &CCommandRouter::UpdateAll, Qt::UniqueConnection);
}

// Returns a menu in every case: an unknown menuId or an index out of range gives an empty one.
QMenu* CCommandRouter::BuildPopup(int menuId, int popupIndex, QWidget* parent) {
    const SMenuTemplate* tmpl = FindMenu(menuId);
    auto* menu = new QMenu(parent);
    if (tmpl && popupIndex >= 0 && size_t(popupIndex) < tmpl->items.size()) {
        // Undo and redo head the Events menu of the menu bar only; a context menu keeps its own items.
        std::vector<SMenuItem> items;
        // Only a separator directly after a removed Undo or Redo goes with it: Undo, Redo,
        // separator, Delete becomes Delete, while later separators stay.
        bool skipSeparator = false;
        for (const SMenuItem& item : tmpl->items[size_t(popupIndex)].children) {
            if (item.id == kCmdUndo || item.id == kCmdRedo) {
                skipSeparator = true;
                continue;
            }
            if (skipSeparator && item.IsSeparator()) {
                skipSeparator = false;
                continue;
            }
            skipSeparator = false;
            items.push_back(item);
        }
        FillMenu(menu, items);
    }
    return menu;
}

void CCommandRouter::FillToolBar(QToolBar* bar, const std::vector<int>& ids) {
    for (int id : ids) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = Action(id);
        // A toolbar filled before the menus finds no text yet and takes it from the main menu,
        // again without the part after the tab.
        if (action->text().isEmpty()) {
            for (const SMenuTemplate* m : {FindMenu(kMenuMain)}) {
                if (!m)
                    continue;
                const QString t = MenuText(id, m->items);
                action->setText(t.left(t.indexOf(u'\t') < 0 ? t.size() : t.indexOf(u'\t')));
            }
        }
        bar->addAction(action);
    }
    UpdateAll();
}

void CCommandRouter::TrackPopupMenu(int menuId, int popupIndex, const QPoint& globalPos, QWidget* parent) {
    QMenu* menu = BuildPopup(menuId, popupIndex, parent);
    // popup returns at once and the menu outlives this call, so it deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    UpdateAll();
    menu->popup(globalPos);
}

void RegisterUndoCommands(CCommandRouter& router, QObject* owner, CEventCommands* commands) {
    if (!commands)
        return;
    // The lambdas can outlive the document's commands; once those are gone the handlers do nothing
    // and the rules see an empty step name, which disables both commands.
    const QPointer<CEventCommands> steps(commands);
    router.SetHandler(kCmdUndo, owner, [steps] {
        if (steps && steps->CanUndo())
            steps->Undo();
    });
    router.SetHandler(kCmdRedo, owner, [steps] {
        if (steps && steps->CanRedo())
            steps->Redo();
    });
    // The step's name joins the verb, as in the main window's Events menu.
    const auto rule = [steps](bool undo) {
        return [steps, undo](CCmdUI& ui) {
            const QString step = !steps ? QString() : undo ? steps->UndoName() : steps->RedoName();
            ui.Enable(!step.isEmpty());
            if (step.isEmpty()) {
                ui.SetText(undo ? QCoreApplication::translate("CommandRouter", "&Undo")
                                : QCoreApplication::translate("CommandRouter", "&Redo"));
            } else if (undo) {
                //: %1 is the name of the step: "&Undo Delete"
                ui.SetText(QCoreApplication::translate("CommandRouter", "&Undo %1").arg(step));
            } else {
                //: %1 is the name of the step: "&Redo Delete"
                ui.SetText(QCoreApplication::translate("CommandRouter", "&Redo %1").arg(step));
            }
        };
    };
    router.SetUpdater(kCmdUndo, owner, rule(true));
    router.SetUpdater(kCmdRedo, owner, rule(false));
    // The owner as context ends this connection with it, while the router, which may go sooner, is
    // checked through its own guarded pointer.
    QObject::connect(commands, &CEventCommands::StepsChanged, owner, [r = QPointer<CCommandRouter>(&router)] {
        if (r) {
            r->Update(kCmdUndo);
            r->Update(kCmdRedo);
        }
    });
}

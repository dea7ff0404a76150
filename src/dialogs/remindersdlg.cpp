// The Display Reminders window: its list of due reminders, its Events menu, its buttons and its clock.
#include "dialogs/remindersdlg.h"

#include "dialogs/reminderalerts.h"
#include "lists/eventlistops.h"
#include "model/calendar.h"
#include "platform/widgets/services.h"
#include "res/commands.h"
#include "res/ids_reminders.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/commandrouter.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/eventlistctrl.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"
#include "undo/eventcommands.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <unordered_set>

using namespace RemindersIds;

namespace {

// Lists the store's due reminders in a modal window and runs commands on the selected rows. Full
// rebuilds go through Fill: Reload calls it with nothing to keep, a store change with the current
// selection. Snoozing instead takes single rows out through DropSnoozed. One command table feeds
// the router, the buttons and their enabling, so menu and buttons follow the same rule. A refresh
// request only sets a flag, which the running window's clock tick picks up.
bool g_refreshRequest = false;
CRemindersDlg* g_running = nullptr;

// Columns of the list, the sort it starts with, its direction.
constexpr int kColumns = 7;
constexpr int kDefaultSortColumn = 5; // "Date"
constexpr int kAscending = 1;
// The one-second clock timer's number, its object name "timer_3".
constexpr int kClockTimer = 3;

// The commands of the menu bar's one popup, also the list's context menu, their buttons and the number
// of selected rows each wants.
struct SCommand {
    int id;
    void (CRemindersDlg::*handler)();
    int buttonId; // 0: menu only
    // Gets the number of selected rows; the router's updater and UpdateControls both call it.
    bool (*enabled)(int selected);
};
bool Some(int n) {
    return n > 0;
}
bool One(int n) {
    return n == 1;
}
bool Always(int) {
    return true;
}
// One row here is enough to hook up a command, as the constructor and UpdateControls loop over the
// table. With two rows selected, for example, One(2) is false and Some(2) true: Modify is
// disabled, Delete enabled.
const SCommand kCommands[] = {
    {kCmdAcknowledge, &CRemindersDlg::OnAcknowledge, kAcknowledgeButton, Some},
    {kCmdDisplay, &CRemindersDlg::OnDisplay, kDisplayButton, One},
    {kCmdModify, &CRemindersDlg::OnModify, kModifyButton, One},
    {kCmdDelete, &CRemindersDlg::OnDelete, kDeleteButton, Some},
    {kCmdCut, &CRemindersDlg::OnCut, 0, Some},
    {kCmdCopy, &CRemindersDlg::OnCopy, 0, Some},
    {kCmdRestoreColumnWidths, &CRemindersDlg::OnRestoreColumnWidths, 0, Always},
};

} // namespace

int CRemindersDlg::OpenCount() {
    return g_running ? 1 : 0;
}

// Several requests between two ticks end in one reload. A request made while no window exists
// stays pending until the first tick of the next one.
void CRemindersDlg::RequestRefresh() {
    g_refreshRequest = true;
}

bool CRemindersDlg::IsRefreshRequested() {
    return g_refreshRequest;
}

CRemindersDlg* CRemindersDlg::Running() {
    return g_running;
}

CRemindersDlg::CRemindersDlg(CVantryDoc& store, CEventCommands& commands, CReminderAlerts* alerts,
                             QWidget* parent)
    : QDialog(parent), m_store(store), m_commands(commands), m_alerts(alerts),
      m_router(new CCommandRouter(this)), m_clockTimer(new QTimer(this)) {
    g_running = this;
    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(LoadString(kStrDisplayReminders));

    m_client = new QWidget(this);
    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    Q_ASSERT(tmpl);
    // The factory makes the event list itself and returns null for the other controls.
    BuildDialog(m_client, *tmpl, [](const SControlTemplate& c, QWidget* parent) -> QWidget* {
        return c.id == kEventList ? new CEventListCtrl(parent) : nullptr;
    });
    PolishTemplateControls(m_client, *tmpl);
    NameControlsByCaption(m_client, tmpl->id);
    CHighlightStatic::Attach(GetDlgItemAs<QLabel>(m_client, kHintLabel));
    m_list = GetDlgItemAs<CEventListCtrl>(m_client, kEventList);
    Q_ASSERT(m_list);
    // The list has no caption of its own: it is named by its label, "&Reminders:", without the colon.
    for (const QLabel* label : m_client->findChildren<QLabel*>())
        if (label->buddy() == m_list) {
            QString name = StripMnemonic(label->text());
            if (name.endsWith(u':'))
                name.chop(1);
            m_list->setAccessibleName(name);
        }

    for (const SCommand& c : kCommands) {
        // The handler is copied into the lambda, so nothing refers to the loop variable later. The
        // updater below likewise copies its rule, but counts the selected rows anew each time it
        // runs.
        m_router->SetHandler(c.id, this, [this, h = c.handler] { (this->*h)(); });
        m_router->SetUpdater(c.id, this,
                             [this, e = c.enabled](CCmdUI& ui) { ui.Enable(e(m_list->GetSelectedCount())); });
        if (c.buttonId != 0)
            if (auto* button = GetDlgItemAs<QPushButton>(m_client, c.buttonId))
                connect(button, &QPushButton::clicked, this, [this, h = c.handler] { (this->*h)(); });
    }
    // Ctrl+Z and Ctrl+Y take back and repeat the changes to the events, also those made here.
    RegisterUndoCommands(*m_router, this, &m_commands);
    auto* menuBar = new QMenuBar(this);
    if (const SMenuTemplate* menu = FindMenu(kMenuId))
        for (const SMenuItem& popup : menu->items)
            m_router->FillMenu(menuBar->addMenu(popup.text), popup.children);

    m_snooze = GetDlgItemAs<QPushButton>(m_client, kSnoozeButton);
    if (m_alerts) {
        auto* choices = new QMenu(m_snooze);
        for (const SSnoozeChoice& choice : kSnoozeChoices) {
            QAction* action = choices->addAction(LoadString(choice.textId));
            connect(action, &QAction::triggered, this,
                    [this, minutes = choice.minutes] { OnSnooze(minutes); });
            // The notification's Snooze takes the same.
            if (choice.minutes == kDefaultSnoozeMinutes)
                choices->setDefaultAction(action);
        }
        m_snooze->setMenu(choices);
        // Snoozed here or from a notification: the rows go, the others keep their selection.
        connect(m_alerts, &CReminderAlerts::SnoozesChanged, this, &CRemindersDlg::DropSnoozed);
    } else {
        m_snooze->hide();
    }
    if (auto* reload = GetDlgItemAs<QPushButton>(m_client, kReloadButton))
        connect(reload, &QPushButton::clicked, this, &CRemindersDlg::Reload);
    if (auto* close = GetDlgItemAs<QPushButton>(m_client, kCloseButton))
        connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_client);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_list->SetOccurrenceDateMode(true);
    m_list->SetUp(kStrReminderEventList, kColumns, kDefaultSortColumn, kEventsPopup, kAscending);
    connect(m_list, &CEventListCtrl::SelectionChanged, this, &CRemindersDlg::UpdateControls);
    connect(m_list, &CEventListCtrl::RowDoubleClicked, this, [this] { OnModify(); });
    connect(m_list, &CEventListCtrl::ContextMenuRequested, this,
            [this](int popup, const QPoint& pos) { m_router->TrackPopupMenu(kMenuId, popup, pos, this); });
    // The store's changes (also undo, redo and a notification's Acknowledge) rebuild the list at once:
    // rows must not outlive their events.
    connect(&m_store, &CVantryDoc::EventsChanged, this, &CRemindersDlg::OnEventsChanged);
    // Rows refer to events by pointer, so they go when the whole contents do. The count is then 0,
    // which disables the buttons that need a selection.
    connect(&m_store, &CVantryDoc::ContentsDeleting, this, [this] {
        m_list->DeleteAllRows();
        UpdateControls();
    });

    // Filled once here, because the first tick comes a second later.
    UpdateClockLabel(m_client, kClockLabel);
    m_clockTimer->setObjectName(QStringLiteral("timer_%1").arg(kClockTimer));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &CRemindersDlg::OnClockTick);
    m_clockTimer->start();
    UpdateControls();
}

CRemindersDlg::~CRemindersDlg() {
    m_clockTimer->stop();
    // Clears the pointer only if it is still this window's, so that a window created later would
    // keep its own.
    if (g_running == this)
        g_running = nullptr;
}

int CRemindersDlg::DoModal() {
    RunModal(this);
    // "Close" is connected to accept and gives kIdOk; Escape and the close box reject and give
    // kIdCancel.
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void CRemindersDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt can send show events again, for example after the window was hidden; only the first one
    // takes the focus and loads the list.
    if (m_shown)
        return;
    m_shown = true;
    // A window just shown is on top already; it takes the focus from the window it came over.
    activateWindow();
    // The list is loaded just after the window appears.
    QTimer::singleShot(0, this, &CRemindersDlg::Reload);
}

void CRemindersDlg::BringToFront() {
    // Raising alone does not restore a minimized window.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// Collects each event once, in row order, and skips rows without an event: rows of A, B, A give A,
// B.
EventList CRemindersDlg::SelectedEvents() const {
    EventList events;
    std::unordered_set<const CEventItem*> seen;
    for (int row : m_list->GetSelectedRows())
        if (CEventItem* e = m_list->GetEvent(row); e && seen.insert(e).second)
            events.append(e);
    return events;
}

// With nothing to keep, rows the user had selected lose their selection unless Fill has its own
// reason to select them.
void CRemindersDlg::Reload() {
    Fill({});
}

void CRemindersDlg::Fill(const EventList& keep) {
    const CWaitCursor wait;
    m_list->SetRedraw(false);
    m_list->DeleteAllRows();
    EventList due;
    m_store.GetDueReminders(GetLocalNow(), due);
    // Pointers from keep are only compared, never followed, so an event that has just been removed
    // from the store may still be in it: it simply matches no row.
    const std::unordered_set<const CEventItem*> kept(keep.cbegin(), keep.cend());
    std::unordered_set<const CEventItem*> selected;
    for (CEventItem* e : due) {
        // Skipped before TakeWoken, so a snoozed event's woken mark is not used up while it has no
        // row.
        if (m_alerts && m_alerts->IsSnoozed(e))
            continue;
        m_list->AddEventRow(e, false);
        // Asked before the test below rather than inside it: the || would stop at a newly due
        // event and leave the woken mark set, selecting the row once more at a later fill.
        const bool woken = m_alerts && m_alerts->TakeWoken(e);
        if (e->m_notify.IsNewlyDue() || !m_store.IsReminderSeen(e) || woken) {
            selected.insert(e);
            // Clearing the flag and marking the event seen make this selection happen once; at the
            // next Reload the same event is listed unselected.
            e->m_notify.SetNewlyDue(false);
            m_store.MarkReminderSeen(e);
        } else if (kept.count(e)) {
            selected.insert(e);
        }
    }
    // Selected in one pass once every row is in.
    m_list->SelectEvents(selected);
    m_list->Sort();
    // Looked up after sorting, since only then is the row number the final one to scroll to.
    int row = -1;
    if (m_list->GetFirstSelected(&row) && row >= 0)
        m_list->scrollTo(m_list->model()->index(row, 0));
    m_list->SetRedraw(true);
    UpdateControls();
}

void CRemindersDlg::OnEventsChanged(const SEventChange& change) {
    // An added event is listed only when it is due; a removed one must leave now.
    Fill(SelectedEvents());
    Q_UNUSED(change);
}

void CRemindersDlg::OnClockTick() {
    UpdateClockLabel(m_client, kClockLabel);
    if (g_refreshRequest) {
        // Cleared before reloading, so a request made during the reload is kept for the next tick.
        g_refreshRequest = false;
        Reload();
    }
}

void CRemindersDlg::UpdateControls() {
    const int n = m_list->GetSelectedCount();
    for (const SCommand& c : kCommands)
        if (c.buttonId != 0)
            if (QWidget* button = GetDlgItem(m_client, c.buttonId))
                button->setEnabled(c.enabled(n));
    // Snooze is not in the command table, so its button is set separately, by the same rule as
    // Acknowledge.
    m_snooze->setEnabled(Some(n));
    m_router->UpdateAll();
}

void CRemindersDlg::OnAcknowledge() {
    if (m_list->GetSelectedCount() == 0)
        return;
    // No row is removed here: the change to the store comes back through OnEventsChanged, which
    // fills the list again.
    EventListOps::AcknowledgeSelected(*m_list, m_commands);
    UpdateControls();
}

void CRemindersDlg::OnDisplay() {
    EventListOps::DisplayOnItsDay(*m_list);
}

void CRemindersDlg::OnModify() {
    CEventItem* edited = nullptr;
    if (!EventListOps::ModifyOnItsDay(*m_list, m_commands, &edited))
        return;
    // Reloading drops the selection, so the edited event is selected again afterwards.
    Reload();
    // It stays unselected when it is no longer due.
    if (edited)
        m_list->SelectEvent(edited, true);
    UpdateControls();
}

// Delete, Cut and Copy share one path and differ only in the action passed.
void CRemindersDlg::OnDelete() {
    EventListOps::TransferSelected(*m_list, m_commands, TransferAction::Delete);
    UpdateControls();
}

void CRemindersDlg::OnCut() {
    EventListOps::TransferSelected(*m_list, m_commands, TransferAction::Cut);
    UpdateControls();
}

void CRemindersDlg::OnCopy() {
    EventListOps::TransferSelected(*m_list, m_commands, TransferAction::Copy);
    UpdateControls();
}

void CRemindersDlg::OnRestoreColumnWidths() {
    m_list->RestoreColumnWidths();
}

void CRemindersDlg::OnSnooze(int minutes) {
    if (!m_alerts || m_list->GetSelectedCount() == 0)
        return;
    // Gathered before the call, because snoozing leads through SnoozesChanged to DropSnoozed,
    // which deletes these rows and updates the controls.
    const EventList events = SelectedEvents();
    m_alerts->Snooze(events, minutes, GetLocalNow());
}

void CRemindersDlg::DropSnoozed() {
    if (!m_alerts)
        return;
    // Row numbers are collected first and deleted together. Deleting inside the loop would shift
    // the rows below: with rows 1 and 2 snoozed, removing row 1 moves row 2 up to 1 while r goes
    // on to 2, and it would be missed.
    std::vector<int> rows;
    for (int r = 0; r < m_list->GetItemCount(); ++r)
        if (m_alerts->IsSnoozed(m_list->GetEvent(r)))
            rows.push_back(r);
    m_list->DeleteRows(rows);
    UpdateControls();
}

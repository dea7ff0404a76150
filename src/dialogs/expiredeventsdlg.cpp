// The Delete Expired Events window: the cutoff and its arrows, the list of expired events, its Events
// menu, its buttons and its clock.
#include "dialogs/expiredeventsdlg.h"

#include "dialogs/icalcommands.h"
#include "lists/eventlistops.h"
#include "model/calendar.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/services.h"
#include "platform/widgets/spinarrows.h"
#include "res/commands.h"
#include "res/helpids.h"
#include "res/ids_expired.h"
#include "res/ids_interchange.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/pointerset.h"
#include "ui/commandrouter.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/eventlistctrl.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"
#include "undo/eventcommands.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace ExpiredIds;

namespace {

// Columns of the list, the sort it starts with, its direction.
constexpr int kColumns = 6;
constexpr int kDefaultSortColumn = 5; // "Date", the start date
constexpr int kAscending = 1;

// Midnight at the start of the month. Each cutoff is made here, so two cutoffs of the same month
// compare equal.
COleDateTime FirstOfMonth(int year, int month) {
    return COleDateTime(year, month, 1, 0, 0, 0);
}

// The commands of the Events menu, their buttons and when they are enabled.
struct SCommand {
    int id;
    // Run for the menu item and the button alike, through the router.
    void (CExpiredEventsDlg::*handler)();
    int buttonId; // 0: menu only
    // Gets the number of selected rows and the number of all rows; it must depend on nothing else,
    // as it is asked again whenever either may have changed.
    bool (*enabled)(int selected, int rows);
};
// For commands that work on a single event: two selected rows disable them just as none does.
bool One(int selected, int) {
    return selected == 1;
}
bool Some(int selected, int) {
    return selected > 0;
}
// Looks at the rows and not at the selection, for the command that takes the whole list.
bool Listed(int, int rows) {
    return rows > 0;
}
bool Always(int, int) {
    return true;
}
// The one table behind the router's handlers, the menu states and the buttons. An entry with a
// button id needs that button in the dialog template, since UpdateControls uses it without a null
// check.
const SCommand kCommands[] = {
    {kCmdDisplay, &CExpiredEventsDlg::OnDisplay, kDisplayButton, One},
    {kCmdModify, &CExpiredEventsDlg::OnModify, kModifyButton, One},
    {kCmdDelete, &CExpiredEventsDlg::OnDelete, kDeleteButton, Some},
    {kCmdDeleteAll, &CExpiredEventsDlg::OnDeleteAll, kDeleteAllButton, Listed},
    {kCmdCut, &CExpiredEventsDlg::OnCut, 0, Some},
    {kCmdCopy, &CExpiredEventsDlg::OnCopy, 0, Some},
    {kCmdRestoreColumnWidths, &CExpiredEventsDlg::OnRestoreColumnWidths, 0, Always},
};

} // namespace

CExpiredEventsDlg::CExpiredEventsDlg(CVantryDoc& store, CEventCommands& commands, QWidget* parent)
    : QDialog(parent), m_store(store), m_commands(commands), m_router(new CCommandRouter(this)),
      m_clockTimer(new QTimer(this)) {
    const COleDateTime now = GetLocalNow();
    m_latestCutoff = FirstOfMonth(now.GetYear(), now.GetMonth());
    m_cutoff = m_latestCutoff;

    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_client = new QWidget(this);
    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    Q_ASSERT(tmpl);
    BuildDialog(m_client, *tmpl, [](const SControlTemplate& c, QWidget* parent) -> QWidget* {
        if (c.id == kEventList)
            return new CEventListCtrl(parent);
        // Arrows only: the edit shows a date, which the window steps by months itself.
        if (c.id == kCutoffSpin)
            return new CSpinArrows(parent);
        return nullptr;
    });
    setWindowTitle(tmpl->caption);
    PolishTemplateControls(m_client, *tmpl);
    m_list = GetDlgItemAs<CEventListCtrl>(m_client, kEventList);
    m_cutoffEdit = GetDlgItemAs<QLineEdit>(m_client, kCutoffEdit);
    auto* spin = qobject_cast<CSpinArrows*>(GetDlgItem(m_client, kCutoffSpin));
    Q_ASSERT(m_list && m_cutoffEdit && spin);

    NameControlsByCaption(m_client, kTemplateId);
    m_cutoffEdit->setAccessibleName(LoadString(kStrCutoffName));
    spin->setAccessibleName(LoadString(kStrCutoffName));
    m_list->setAccessibleName(LoadString(kStrEventListName));

    CHighlightStatic::Attach(GetDlgItemAs<QLabel>(m_client, kHintLabel));
    CWindowColorEdit::Attach(m_cutoffEdit);
    // The arrow keys in the edit step the cutoff as the arrows do.
    m_cutoffEdit->installEventFilter(this);
    connect(spin, &CSpinArrows::Stepped, this, &CExpiredEventsDlg::OnSpin);

    // The menu bar's one popup, also the list's context menu.
    for (const SCommand& c : kCommands) {
        m_router->SetHandler(c.id, this, [this, h = c.handler] { (this->*h)(); });
        m_router->SetUpdater(c.id, this, [this, e = c.enabled](CCmdUI& ui) {
            ui.Enable(e(m_list->GetSelectedCount(), m_list->GetItemCount()));
        });
        if (c.buttonId != 0)
            connect(GetDlgItemAs<QPushButton>(m_client, c.buttonId), &QPushButton::clicked, this,
                    [this, id = c.id] { m_router->Send(id); });
    }
    // Ctrl+Z and Ctrl+Y take back and repeat the changes to the events, also those made here.
    RegisterUndoCommands(*m_router, this, &m_commands);
    auto* menuBar = new QMenuBar(this);
    if (const SMenuTemplate* menu = FindMenu(kMenuId))
        for (const SMenuItem& popup : menu->items)
            m_router->FillMenu(menuBar->addMenu(popup.text), popup.children);
    connect(GetDlgItemAs<QPushButton>(m_client, kReloadButton), &QPushButton::clicked, this,
            &CExpiredEventsDlg::Reload);
    connect(GetDlgItemAs<QPushButton>(m_client, kArchiveButton), &QPushButton::clicked, this,
            &CExpiredEventsDlg::OnArchive);
    connect(GetDlgItemAs<QPushButton>(m_client, kCloseButton), &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_list->SetUp(kStrExpiredEventList, kColumns, kDefaultSortColumn, kEventsPopup, kAscending);
    connect(m_list, &CEventListCtrl::SelectionChanged, this, &CExpiredEventsDlg::UpdateControls);
    connect(m_list, &CEventListCtrl::RowDoubleClicked, this, [this] { OnModify(); });
    connect(m_list, &CEventListCtrl::ContextMenuRequested, this,
            [this](int popup, const QPoint& pos) { m_router->TrackPopupMenu(kMenuId, popup, pos, this); });
    // Rows must not outlive their events, whoever removes them (a reminder window opened from the month
    // view's timer may run while this one does).
    connect(&m_store, &CVantryDoc::EventsChanged, this, &CExpiredEventsDlg::OnEventsChanged);
    connect(&m_store, &CVantryDoc::ContentsDeleting, this, [this] {
        m_list->DeleteAllRows();
        UpdateControls();
    });

    UpdateControls();
    m_cutoffEdit->setText(FormatLongDate(m_cutoff));
    UpdateClockLabel(m_client, kClockLabel);
    m_clockTimer->setObjectName(QStringLiteral("timer_%1").arg(kClockTimer));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &CExpiredEventsDlg::OnClockTick);
    m_clockTimer->start();
}

CExpiredEventsDlg::~CExpiredEventsDlg() {
    m_clockTimer->stop();
}

// The Close button accepts the dialog and gives kIdOk; leaving it by Escape rejects it and gives
// kIdCancel.
int CExpiredEventsDlg::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void CExpiredEventsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog hidden and shown again gets another show event; only the first one loads the list.
    if (m_shown)
        return;
    m_shown = true;
    // The list is loaded just after the window appears, by the hidden button's command.
    QMetaObject::invokeMethod(GetDlgItemAs<QPushButton>(m_client, kReloadButton), &QPushButton::click,
                              Qt::QueuedConnection);
}

bool CExpiredEventsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_cutoffEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            OnSpin(key == Qt::Key_Up ? 1 : -1);
            // The key is used up here and does not reach the edit; other keys take the normal way.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CExpiredEventsDlg::OnClockTick() {
    UpdateClockLabel(m_client, kClockLabel);
}

void CExpiredEventsDlg::Reload() {
    const CWaitCursor wait;
    m_list->SetRedraw(false);
    m_list->DeleteAllRows();
    EventList expired;
    m_store.GetExpiredEvents(m_cutoff, expired);
    m_list->AddEventRows(expired);
    m_list->Sort();
    m_list->SetRedraw(true);
    UpdateControls();
}

// Moves the cutoff by one month, whatever the size of delta: only its sign counts. A step outside
// the tracked years or past the latest cutoff changes nothing.
void CExpiredEventsDlg::OnSpin(int delta) {
    int year = m_cutoff.GetYear();
    int month = m_cutoff.GetMonth() + (delta > 0 ? 1 : -1);
    // Carries into the next or previous year: up from December 2023 gives month 13, so January
    // 2024; down from January 2024 gives month 0, so December 2023.
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    if (year < kFirstTrackedYear || year > kLastTrackedYear)
        return;
    const COleDateTime candidate = FirstOfMonth(year, month);
    if (candidate > m_latestCutoff || COleDateTime::Compare(candidate, m_cutoff) == 0)
        return;
    // Must be set before Reload, which asks the store for the events expired at m_cutoff.
    m_cutoff = candidate;
    m_cutoffEdit->setText(FormatLongDate(m_cutoff));
    Reload();
}

// Brings buttons and menu in line with the list; it has to follow each change of the rows or the
// selection. With three rows and two selected, Display and Modify are off, while Delete, Delete
// All and Archive are on.
void CExpiredEventsDlg::UpdateControls() {
    const int n = m_list->GetSelectedCount();
    const int m = m_list->GetItemCount();
    for (const SCommand& c : kCommands)
        if (c.buttonId != 0)
            GetDlgItem(m_client, c.buttonId)->setEnabled(c.enabled(n, m));
    // Archive is not in the command table, so its rule stands here: it takes every listed event
    // and needs at least one.
    GetDlgItem(m_client, kArchiveButton)->setEnabled(m > 0);
    m_router->UpdateAll();
}

void CExpiredEventsDlg::OnDisplay() {
    EventListOps::DisplayOnItsDay(*m_list);
}

void CExpiredEventsDlg::OnModify() {
    CEventItem* edited = nullptr;
    // Without a successful edit the rows and the selection stay as they are.
    if (!EventListOps::ModifyOnItsDay(*m_list, m_commands, &edited))
        return;
    // The edit may have moved the event across the cutoff or changed its place in the order, so
    // the whole list is read again.
    Reload();
    // Unselected, or not listed at all, when the edit made it current again.
    if (edited)
        m_list->SelectEvent(edited, true);
    // Reload has updated the controls already, but before the event was selected again.
    UpdateControls();
}

// Delete, Cut and Copy share TransferSelected and differ only in the action passed.
void CExpiredEventsDlg::OnDelete() {
    EventListOps::TransferSelected(*m_list, m_commands, TransferAction::Delete);
    UpdateControls();
}

void CExpiredEventsDlg::OnDeleteAll() {
    // Checked before the question, so that an empty list never asks for a confirmation.
    if (m_list->GetItemCount() == 0)
        return;
    // Always asked: the confirmation setting covers the selected events only.
    if (AfxMessageBox(this, LoadString(kStrDeleteAllExpired), MsgIcon::Question, MsgButtons::YesNoCancel,
                      kHelpDeleteExpired) != MsgResult::Yes)
        return;
    {
        // The inner block ends the wait cursor before the controls are updated.
        const CWaitCursor wait;
        EventListOps::DeleteAllEvents(*m_list, m_commands);
    }
    UpdateControls();
}

// Exports all listed events in the order of the rows, whatever is selected, and removes no row
// itself. Returns false when nothing is listed, otherwise the result of the export.
bool CExpiredEventsDlg::OnArchive() {
    EventList listed;
    for (int r = 0; r < m_list->GetItemCount(); ++r)
        if (CEventItem* e = m_list->GetEvent(r))
            listed.append(e);
    if (listed.isEmpty())
        return false;
    return ExportICalendarCommand(this, m_store, listed, InterchangeIds::kStrArchiveTitle);
}

void CExpiredEventsDlg::OnCut() {
    EventListOps::TransferSelected(*m_list, m_commands, TransferAction::Cut);
    UpdateControls();
}

void CExpiredEventsDlg::OnCopy() {
    EventListOps::TransferSelected(*m_list, m_commands, TransferAction::Copy);
    UpdateControls();
}

void CExpiredEventsDlg::OnRestoreColumnWidths() {
    m_list->RestoreColumnWidths();
}

void CExpiredEventsDlg::OnEventsChanged(const SEventChange& change) {
    switch (change.kind) {
    case EventChange::Removed:
        m_list->ApplyChange(change);
        break;
    case EventChange::Modified:
    case EventChange::Added: {
        // A changed event may have expired or stopped expiring; the rows follow the cutoff's rule. Added
        // and modified events are stored ones.
        CPointerSet changed(m_list->GetItemCount() > 0 ? size_t(change.events.size()) : 0);
        if (m_list->GetItemCount() > 0)
            for (const CEventItem* e : change.events)
                changed.Insert(e);
        CPointerSet listed(size_t(change.events.size()));
        QList<const CEventItem*> gone;
        for (int r = 0; r < m_list->GetItemCount(); ++r) {
            CEventItem* e = m_list->GetEvent(r);
            if (!changed.Contains(e))
                continue;
            listed.Insert(e);
            if (e->IsExpired(m_cutoff))
                m_list->UpdateEventRow(r, e);
            else
                gone.append(e);
        }
        // The others keep their order and selection.
        if (!gone.isEmpty())
            m_list->ApplyChange({EventChange::Removed, gone, {}});
        const bool anyListed = listed.Size() > 0;
        EventList adding;
        for (const CEventItem* c : change.events) {
            if (!c->IsExpired(m_cutoff) || !listed.Insert(c))
                continue;
            // The store hands out its events as const in the change; the rows point at the stored ones.
            adding.append(const_cast<CEventItem*>(c));
        }
        const bool added = !adding.isEmpty();
        m_list->AddEventRows(adding);
        if (added || anyListed)
            m_list->Sort();
        break;
    }
    }
    UpdateControls();
}

// The Search Results window: the list of found events, its Events menu, its buttons and its clock.
#include "dialogs/searchresultsdlg.h"

#include "lists/eventlistops.h"
#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/widgets/services.h"
#include "res/commandids.h"
#include "res/commands.h"
#include "res/ids_search.h"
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
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace SearchResultsIds;

namespace {

// Columns of the list, the sort it starts with, its direction.
constexpr int kColumns = 6;
constexpr int kDateColumn = 5;
constexpr int kAscending = 1;

// The first day on or after from on which the event occurs, its "To" date honoured; invalid when none
// up to the end of 2100.
COleDateTime NextOccurrence(const CEventItem& event, const COleDateTime& from) {
    // The range tested ends at the event's own "To" date when that is valid and its year is within
    // kLastTrackedYear; without such a date it ends on December 31 of that year, so the loop below
    // stops even for a repeat without an end.
    const COleDateTime& start = event.GetStartDate();
    const COleDateTime& to = event.m_repeat.GetEndDate();
    // Without a valid start date there is nothing to count the repetition from.
    if (!start.IsValid())
        return COleDateTime::Invalid();
    const COleDateTime last = to.IsValid() && to.GetYear() <= kLastTrackedYear
                                  ? DayOf(to)
                                  : COleDateTime(kLastTrackedYear, 12, 31, 0, 0, 0);
    const int firstDay = GetFirstDayOfWeek();
    const COleDateTimeSpan oneDay(1.0);
    // Tests day by day from the later of the two dates: with a start on March 3 and from on March
    // 10 the first day asked about is March 10, with a start on March 20 it is March 20. When the
    // first day already lies past last, the body does not run and the result is invalid.
    for (COleDateTime d = start > from ? start : from; d.IsValid() && d <= last; d += oneDay)
        if (event.m_repeat.OccursOn(start, d, true, firstDay))
            return d;
    return COleDateTime::Invalid();
}

// The commands of the Events menu, their buttons and when they are enabled.
struct SCommand {
    int id;
    void (CSearchResultsDlg::*handler)();
    int buttonId; // 0: menu only
    // Gets the number of selected rows; buttons and menu commands share this one rule, so they
    // cannot disagree.
    bool (*enabled)(int selected);
};
bool One(int selected) {
    return selected == 1;
}
bool Some(int selected) {
    return selected > 0;
}
bool Always(int) {
    return true;
}
// The constructor goes through this table to set up the router and the buttons, and UpdateControls
// goes through it to enable the buttons. An entry with a non-zero buttonId needs a push button of
// that id in the dialog template.
const SCommand kCommands[] = {
    {SearchResultsIds::kCmdDisplay, &CSearchResultsDlg::OnDisplay, kDisplayButton, One},
    {SearchResultsIds::kCmdModify, &CSearchResultsDlg::OnModify, kModifyButton, One},
    {SearchResultsIds::kCmdDelete, &CSearchResultsDlg::OnDelete, kDeleteButton, Some},
    {SearchResultsIds::kCmdCut, &CSearchResultsDlg::OnCut, 0, Some},
    {SearchResultsIds::kCmdCopy, &CSearchResultsDlg::OnCopy, 0, Some},
    {SearchResultsIds::kCmdRestoreColumnWidths, &CSearchResultsDlg::OnRestoreColumnWidths, 0, Always},
};

} // namespace

// Empty for an event that does not repeat. For a repeating one today itself counts, and when no
// day is left the text says so instead of naming a date.
QString CSearchResultsDlg::NextOccurrenceTip(const CEventItem& event) {
    if (!event.IsRepeating())
        return {};
    const COleDateTime next = NextOccurrence(event, GetToday());
    return next.IsValid() ? FormatString(kStrNextOccurrence, {FormatLongDate(next)})
                          : LoadString(kStrNoNextOccurrence);
}

CSearchResultsDlg::CSearchResultsDlg(CVantryDoc& store, CEventCommands& commands, CCommandRouter* mainRouter,
                                     QWidget* parent)
    : QDialog(parent), m_store(store), m_commands(commands), m_mainRouter(mainRouter),
      m_router(new CCommandRouter(this)), m_clockTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_client = new QWidget(this);
    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    Q_ASSERT(tmpl);
    BuildDialog(m_client, *tmpl, [](const SControlTemplate& c, QWidget* parent) -> QWidget* {
        return c.id == kEventList ? new CEventListCtrl(parent) : nullptr;
    });
    PolishTemplateControls(m_client, *tmpl);
    setWindowTitle(tmpl->caption);
    CHighlightStatic::Attach(GetDlgItemAs<QLabel>(m_client, kHintLabel));
    m_list = GetDlgItemAs<CEventListCtrl>(m_client, kEventList);
    Q_ASSERT(m_list);
    NameControlsByCaption(m_client, tmpl->id);

    // The menu bar's one popup, also the list's context menu.
    for (const SCommand& c : kCommands) {
        m_router->SetHandler(c.id, this, [this, h = c.handler] { (this->*h)(); });
        m_router->SetUpdater(c.id, this,
                             [this, e = c.enabled](CCmdUI& ui) { ui.Enable(e(m_list->GetSelectedCount())); });
        if (c.buttonId != 0)
            connect(GetDlgItemAs<QPushButton>(m_client, c.buttonId), &QPushButton::clicked, this,
                    [this, h = c.handler] { (this->*h)(); });
    }
    // Ctrl+Z and Ctrl+Y take back and repeat the changes to the events, also those made here.
    RegisterUndoCommands(*m_router, this, &m_commands);
    auto* menuBar = new QMenuBar(this);
    if (const SMenuTemplate* menu = FindMenu(kMenuId))
        for (const SMenuItem& popup : menu->items)
            m_router->FillMenu(menuBar->addMenu(popup.text), popup.children);
    connect(GetDlgItemAs<QPushButton>(m_client, kNewSearchButton), &QPushButton::clicked, this,
            &CSearchResultsDlg::OnNewSearch);
    connect(GetDlgItemAs<QPushButton>(m_client, kCloseButton), &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // "Date" is each event's start date; a repeating one's tooltip says when it comes next.
    m_list->SetUp(kStrSearchResultsEventList, kColumns, kDateColumn, kEventsPopup, kAscending);
    m_list->SetToolTipProvider([](const CEventItem& event, int column) {
        return column == kDateColumn ? NextOccurrenceTip(event) : QString();
    });
    // Rows of removed events go and those of modified ones are rewritten as the store reports them.
    m_list->WatchStore(&m_store);
    connect(&m_store, &CVantryDoc::EventsChanged, this, [this] {
        UpdateCountLabel();
        UpdateControls();
    });
    connect(&m_store, &CVantryDoc::ContentsDeleting, this, [this] {
        m_list->DeleteAllRows();
        UpdateCountLabel();
        UpdateControls();
    });
    connect(m_list, &CEventListCtrl::SelectionChanged, this, &CSearchResultsDlg::UpdateControls);
    connect(m_list, &CEventListCtrl::RowDoubleClicked, this, [this] { OnModify(); });
    connect(m_list, &CEventListCtrl::ContextMenuRequested, this,
            [this](int popup, const QPoint& pos) { m_router->TrackPopupMenu(kMenuId, popup, pos, this); });

    // The clock's timer (6), for as long as the window exists.
    UpdateClockLabel(m_client, kClockLabel);
    m_clockTimer->setObjectName(QStringLiteral("timer_%1").arg(kClockTimer));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &CSearchResultsDlg::OnClockTick);
    m_clockTimer->start();

    Reload();
    UpdateControls();
}

CSearchResultsDlg::~CSearchResultsDlg() {
    m_clockTimer->stop();
}

int CSearchResultsDlg::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void CSearchResultsDlg::Reload() {
    const CWaitCursor wait;
    m_list->SetRedraw(false);
    m_list->DeleteAllRows();
    EventList results;
    results.reserve(m_store.GetSearchResultCount());
    for (int i = 0; i < m_store.GetSearchResultCount(); ++i)
        results.append(m_store.GetSearchResult(i));
    m_list->AddEventRows(results);
    m_list->Sort();
    m_list->SetRedraw(true);
    UpdateCountLabel();
}

void CSearchResultsDlg::UpdateCountLabel() {
    // Counts the rows in the list, not the store's search results, so callers change the rows
    // first.
    const QString text = FormatString(kStrEventsFound, {m_list->GetItemCount()});
    SetControlText(m_client, kCountLabel, text);
    // The list is named by its label, without the colon.
    QString name = StripMnemonic(text);
    GetDlgItem(m_client, kCountLabel)->setAccessibleName(name);
    if (name.endsWith(u':'))
        name.chop(1);
    m_list->setAccessibleName(name);
}

// With two rows selected, One fails and Some holds: Display and Modify are disabled, Delete stays
// enabled. The router then reruns its updaters for the menu commands.
void CSearchResultsDlg::UpdateControls() {
    const int n = m_list->GetSelectedCount();
    for (const SCommand& c : kCommands)
        if (c.buttonId != 0)
            GetDlgItem(m_client, c.buttonId)->setEnabled(c.enabled(n));
    m_router->UpdateAll();
}

void CSearchResultsDlg::OnClockTick() {
    UpdateClockLabel(m_client, kClockLabel);
}

void CSearchResultsDlg::OnDisplay() {
    EventListOps::DisplayOnItsDay(*m_list);
}

void CSearchResultsDlg::OnModify() {
    CEventItem* edited = nullptr;
    // When this returns false, the rows and the selection stay as they are.
    if (!EventListOps::ModifyOnItsDay(*m_list, m_commands, &edited))
        return;
    // The event stays among the results whether or not it still matches.
    Reload();
    // Reload has deleted every row and the selection with them, so the edited event is selected
    // again, if one was handed back. UpdateControls follows because it counts the selected rows.
    if (edited)
        m_list->SelectEvent(edited, true);
    UpdateControls();
}

void CSearchResultsDlg::OnDelete() {
    EventListOps::TransferSelected(*m_list, m_commands, TransferAction::Delete);
    UpdateCountLabel();
    UpdateControls();
}

void CSearchResultsDlg::OnCut() {
    EventListOps::TransferSelected(*m_list, m_commands, TransferAction::Cut);
    UpdateCountLabel();
    UpdateControls();
}

// Unlike Delete and Cut, this leaves the count label alone, since copying takes no event away.
void CSearchResultsDlg::OnCopy() {
    EventListOps::TransferSelected(*m_list, m_commands, TransferAction::Copy);
    UpdateControls();
}

void CSearchResultsDlg::OnNewSearch() {
    // The guard below also covers a router destroyed in the meantime, because m_mainRouter is a
    // QPointer and turns null by itself.
    accept();
    // Queued: the Search window opens once this one is gone.
    if (m_mainRouter)
        m_mainRouter->Post(kCmdSearch);
}

void CSearchResultsDlg::OnRestoreColumnWidths() {
    m_list->RestoreColumnWidths();
}

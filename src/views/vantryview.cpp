// The month view: dialog 101 with the month grid, the Year and Month boxes, navigation, the clock
// and the event list of the selected day.
#include "views/vantryview.h"

#include "model/calendar.h"
#include "model/monthgrid.h"
#include "platform/widgets/services.h"
#include "platform/widgets/updown.h"
#include "res/commandids.h"
#include "res/ids_views.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace MonthViewIds;

// A disabled cell up to this one (the 20th) shows the previous month, one after it the next.
constexpr int kLastPreviousMonthCell = CellId(19);

// The controls EnableCalendar switches besides the day cells.
constexpr int kCalendarControls[] = {
    kRemindersButton, kWeekButton,  kEventList,   kAddButton,   kDisplayButton, kModifyButton,
    kDeleteButton,    kMonthBox,    kMonthLabel,  HeadingId(0), HeadingId(1),   HeadingId(2),
    HeadingId(3),     HeadingId(4), HeadingId(5), HeadingId(6), kCalendarGroup};

// Both limits count as tracked. YearBoxNumber gives 0 for text that is no number, and 0 falls
// outside, so callers need no separate test for unreadable text.
bool IsTrackedYear(int year) {
    return year >= kFirstTrackedYear && year <= kLastTrackedYear;
}

} // namespace

CVantryView::CVantryView(CVantryDoc* doc, CCommandRouter* router, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_router(router), m_commands(CEventCommands::For(doc)),
      m_selectedDate(GetLocalNow()), m_clockTimer(new QTimer(this)) {
    // The form comes first: SetButtonCommand ends in UpdateEventButtons, which reads m_eventList,
    // and the document's signals connected below touch the list and the cells. The clock only gets
    // its interval here; OnInitialUpdate starts it.
    BuildForm();
    RegisterCommands();
    RegisterEventCommands();
    RegisterReminderCommands();
    RegisterWeekCommands();
    RegisterSearchCommands();
    RegisterPrintCommands();
    RegisterExpiredCommands();
    RegisterSettingsCommands();
    RegisterInterchangeCommands();
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &CVantryView::OnTimerTick);
    if (m_doc) {
        // The store empties the list before it deletes the events the rows point to.
        connect(m_doc, &CVantryDoc::ContentsDeleting, this, [this] {
            // Stays set until OnDayCellClicked lists a day again. With the rows gone nothing is
            // selected, so the button update turns Display, Modify and Delete off.
            m_awaitingDay = true;
            m_eventList->DeleteAllRows();
            UpdateEventButtons();
            RepaintDayCells();
        });
        connect(m_doc, &CVantryDoc::ModifiedChanged, this, &CVantryView::RepaintDayCells);
        connect(m_doc, &CVantryDoc::EventsChanged, this, &CVantryView::OnEventsChanged);
    }
}

CVantryView::~CVantryView() {
    m_clockTimer->stop();
}

// Builds the controls from the dialog template, fetches the ones the view keeps pointers to and
// wires their signals. The factory supplies the view's own classes for day cells and the event
// list; null leaves a control to the builder.
void CVantryView::BuildForm() {
    const ControlFactory factory = [this](const SControlTemplate& c, QWidget* parent) -> QWidget* {
        if (CellIndex(c.id) >= 0) {
            auto* cell = new CDayCell(parent);
            // A cell stores no kind of its own: it asks the view at every paint. A change of
            // selection or events therefore needs just an update() of the cells concerned.
            cell->SetKindProvider([this](const CDayCell& self) { return CellColourKind(self); });
            return cell;
        }
        if (c.id == kEventList)
            return new CEventListCtrl(parent);
        return nullptr;
    };
    BuildDialog(this, kTemplateId, factory);

    m_yearBox = GetDlgItemAs<QLineEdit>(this, kYearBox);
    m_yearSpin = GetDlgItemAs<CUpDown>(this, kYearSpin);
    m_monthBox = GetDlgItemAs<QComboBox>(this, kMonthBox);
    m_calendarGroup = GetDlgItemAs<QGroupBox>(this, kCalendarGroup);
    m_eventsGroup = GetDlgItemAs<QGroupBox>(this, kEventsGroup);
    m_eventList = GetDlgItemAs<CEventListCtrl>(this, kEventList);
    // FillMonthGrid, SelectDay and RepaintDayCells use these pointers without a null test, so the
    // template must hold a day cell for every index below kCellCount.
    for (int i = 0; i < kCellCount; ++i)
        m_cells[size_t(i)] = GetDlgItemAs<CDayCell>(this, CellId(i));
    Q_ASSERT(m_yearBox && m_yearSpin && m_monthBox && m_calendarGroup && m_eventsGroup && m_eventList);

    // The arrows sit against the Year box's right edge, as tall as the box.
    m_yearSpin->setGeometry(m_yearBox->geometry().right() + 1, m_yearBox->y(), m_yearSpin->width(),
                            m_yearBox->height());
    // In fonts wider than the form's own the builder gave the hint room, and the clock label leaves it
    // what its widest text does not need (UpdateClockLabel).
    if (auto* hint = GetDlgItemAs<QLabel>(this, kHintLabel))
        CHighlightStatic::Attach(hint);
    // Presses on the calendar area reach the view, which finds the cell under the pointer.
    m_calendarGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The caption's mnemonic moves to the list, the control after the group box.
    m_eventsGroup->installEventFilter(this);

    // These two signals also fire when code changes the boxes. Code that does so sets m_filling
    // first, or the handlers would take it for user input and jump to the 1st of the month.
    connect(m_yearBox, &QLineEdit::textChanged, this, &CVantryView::OnYearBoxChanged);
    connect(m_monthBox, &QComboBox::currentIndexChanged, this, &CVantryView::OnMonthBoxChanged);
    connect(m_eventList, &CEventListCtrl::SelectionChanged, this, [this] {
        UpdateEventButtons();
        UpdateCommands();
    });
    connect(m_eventList, &CEventListCtrl::RowDoubleClicked, this,
            [this] { RunButtonCommand(kModifyButton); });
    connect(m_eventList, &CEventListCtrl::ContextMenuRequested, this, [this](int popup, const QPoint& pos) {
        if (m_router)
            m_router->TrackPopupMenu(kMenuMain, popup, pos, this);
    });
    if (auto* today = GetDlgItemAs<QPushButton>(this, kTodayButton))
        connect(today, &QPushButton::clicked, this, [this] {
            // Without a router, or when Send reports the command as not handled, the button does
            // the work directly. SendCellCommand falls back in the same way.
            if (!m_router || !m_router->Send(kCmdToday))
                OnToday();
        });
    // A button is tied to its id, not to a command: RunButtonCommand looks the command up at the
    // click, so SetButtonCommand may add, replace or remove it later.
    for (int id : {kAddButton, kDisplayButton, kModifyButton, kDeleteButton, kWeekButton, kRemindersButton})
        if (auto* button = GetDlgItemAs<QPushButton>(this, id))
            connect(button, &QPushButton::clicked, this, [this, id] { RunButtonCommand(id); });
    // No button has a command yet, so this turns the command buttons off; each later
    // SetButtonCommand call updates them again.
    UpdateCommandButtons();
}

void CVantryView::RegisterCommands() {
    if (!m_router)
        return;
    // One row per navigation command: the handler and the test that decides whether the command is
    // available. The MoveBy methods repeat the CanMoveBy tests, so a command sent while out of
    // date moves nothing.
    struct SNavigation {
        int id;
        void (CVantryView::*handler)();
        std::function<bool(const CVantryView&)> enabled;
    };
    const SNavigation navigation[] = {
        {kCmdPreviousDay, &CVantryView::OnPreviousDay,
         [](const CVantryView& v) { return v.CanMoveByDays(-1); }},
        {kCmdNextDay, &CVantryView::OnNextDay, [](const CVantryView& v) { return v.CanMoveByDays(1); }},
        {kCmdPreviousWeek, &CVantryView::OnPreviousWeek,
         [](const CVantryView& v) { return v.CanMoveByDays(-7); }},
        {kCmdNextWeek, &CVantryView::OnNextWeek, [](const CVantryView& v) { return v.CanMoveByDays(7); }},
        {kCmdPreviousMonth, &CVantryView::OnPreviousMonth,
         [](const CVantryView& v) { return v.CanMoveByMonths(-1); }},
        {kCmdNextMonth, &CVantryView::OnNextMonth, [](const CVantryView& v) { return v.CanMoveByMonths(1); }},
        {kCmdPreviousYear, &CVantryView::OnPreviousYear,
         [](const CVantryView& v) { return v.CanMoveByYears(-1); }},
        {kCmdNextYear, &CVantryView::OnNextYear, [](const CVantryView& v) { return v.CanMoveByYears(1); }},
    };
    // The handler and the test are copied into the lambdas, because the table is local and gone by
    // the time the router calls them.
    for (const SNavigation& n : navigation) {
        m_router->SetHandler(n.id, this, [this, h = n.handler] { (this->*h)(); });
        m_router->SetUpdater(n.id, this, [this, e = n.enabled](CCmdUI& ui) { ui.Enable(e(*this)); });
    }
    m_router->SetHandler(kCmdToday, this, [this] { OnToday(); });
    m_router->SetHandler(kCmdRestoreColumnWidths, this, [this] { m_eventList->RestoreColumnWidths(); });
    m_router->SetUpdater(kCmdRestoreColumnWidths, this, [this](CCmdUI& ui) { ui.Enable(IsYearValid()); });
    // The day cells' commands: clicks, SelectDay and today's cell are routed like menu commands.
    for (int id = kFirstCell; id <= kLastCell; ++id)
        m_router->SetHandler(id, this, [this, id] { OnDayCellClicked(id); });
}

// Runs for the first calendar and again for a new or opened one. The boxes, the list's set-up and
// the clock are done once; the grid, the buttons and the startup reminders are renewed on every
// call.
void CVantryView::OnInitialUpdate() {
    const bool first = !m_setUpDone;
    if (first)
        OneTimeSetUp();
    // A new or opened calendar ends an invalid-year state left from before.
    if (!m_calendarEnabled)
        EnableCalendar(true);
    // Today's cell is posted, not run here, so its day is listed after the first call has set up
    // the event list below.
    FillMonthGrid(true);
    if (first)
        m_eventList->SetUp(kStrMainEventList, 5, 1, kMainMenuEventsPopup, 1);
    UpdateEventButtons();
    OnStartupReminders();
    if (first) {
        // The timer first fires a second after its start, so the label is filled by hand before
        // that.
        UpdateClockLabel(this, kClockLabel);
        m_clockTimer->start();
    }
    m_setUpDone = true;
    UpdateCommands();
}

void CVantryView::OneTimeSetUp() {
    // The boxes are filled here, not changed by the user: their change handling stays out.
    m_filling = true;
    m_monthBox->clear();
    for (int m = 1; m <= 12; ++m)
        m_monthBox->addItem(GetStandaloneMonthName(m));
    m_monthBox->setCurrentIndex(m_selectedDate.GetMonth() - 1);
    m_yearBox->setMaxLength(4);
    m_yearSpin->SetRange(kFirstTrackedYear, kLastTrackedYear);
    m_yearSpin->SetPos(m_selectedDate.GetYear());
    const int firstDay = GetFirstDayOfWeek();
    // Day numbers run from 1 to 7 and wrap round. With firstDay 2, columns 0 to 5 get days 2 to 7,
    // and column 6 gets 8 - 7 = 1.
    for (int i = 0; i < 7; ++i) {
        int day = i + firstDay;
        if (day > 7)
            day -= 7;
        if (auto* heading = GetDlgItemAs<QLabel>(this, HeadingId(i)))
            heading->setText(GetStandaloneDayName(day, true));
    }
    m_filling = false;
}

// Null for an id outside the grid, which lets callers pass an unchecked command id or a
// m_selectedCell that names no cell.
CDayCell* CVantryView::GetDayCell(int cellId) const {
    return CellIndex(cellId) >= 0 ? m_cells[size_t(CellIndex(cellId))] : nullptr;
}

// Shows the month of m_selectedDate without changing the date or the event list. With selectToday
// false the caller must follow with SelectDay, since the highlight belongs to a cell position and
// would stay where it was in the former month.
void CVantryView::FillMonthGrid(bool selectToday) {
    if (!m_selectedDate.IsValid())
        return;
    ++m_fillCount;
    // Keeps SyncYearMonth's changes to the boxes from coming back through OnYearBoxChanged and
    // OnMonthBoxChanged, which would reset the date to the 1st and fill the grid again from
    // within.
    m_filling = true;
    setUpdatesEnabled(false);
    SyncYearMonth();

    const SMonthGrid grid = MakeMonthGrid(m_selectedDate.GetYear(), m_selectedDate.GetMonth(),
                                          GetFirstDayOfWeek(), GetLocalNow());
    // The enabled state set here is more than looks: SelectDay and OnGridClicked take a disabled
    // cell for a day of another month. This loop is also what enables the cells again after
    // EnableCalendar(false).
    for (int i = 0; i < kCellCount; ++i) {
        const SMonthCell& c = grid.cells[size_t(i)];
        CDayCell* cell = m_cells[size_t(i)];
        cell->setText(MonthCellText(c));
        cell->setEnabled(!c.outside);
        // A month that fits in five rows shows five rows.
        cell->setVisible(i < grid.rows * kCellColumns);
    }
    const int todayCell = CellId(grid.todayCell);

    setUpdatesEnabled(true);
    update();
    // Posted, because callers still have work to do that must come before the selection: OnToday
    // empties the list and OnInitialUpdate sets it up.
    if (selectToday && todayCell != 0)
        PostCellCommand(todayCell);
    m_filling = false;
}

// Brings the boxes in line with m_selectedDate; the caller must have set m_filling. A box that
// already agrees is left alone, so a year the user has just typed is not rewritten under the
// cursor.
void CVantryView::SyncYearMonth() {
    const int year = m_selectedDate.GetYear();
    const int month = m_selectedDate.GetMonth();
    if (YearBoxNumber() != year)
        m_yearBox->setText(QString::number(year));
    if (m_monthBox->currentIndex() + 1 != month) {
        m_monthBox->setEnabled(true);
        m_monthBox->setCurrentIndex(month - 1);
    }
}

int CVantryView::YearBoxNumber() const {
    bool ok = false;
    const int n = m_yearBox->text().toInt(&ok);
    return ok ? n : 0;
}

// Judges the text in the box, not m_selectedDate. While the user types "20" the date still holds
// the last valid year, and navigation must wait even so.
bool CVantryView::IsYearValid() const {
    return IsTrackedYear(YearBoxNumber());
}

// Reads the day back from the cell's text, skipping whatever surrounds the digits: " 7 " is cut to
// "7" and gives 7. An unknown cell or a text without digits gives 0, which is no valid day.
int CVantryView::CellDayNumber(int cellId) const {
    const CDayCell* cell = GetDayCell(cellId);
    if (!cell)
        return 0;
    const QString text = cell->text();
    qsizetype b = 0, e = text.size();
    while (b < e && !text[b].isDigit())
        ++b;
    while (e > b && !text[e - 1].isDigit())
        --e;
    bool ok = false;
    const int n = text.mid(b, e - b).toInt(&ok);
    return ok ? n : 0;
}

// The grid must already show the wanted month. A number can appear twice, such as a 30 from the
// previous month in the first row and this month's own 30; the disabled one is passed over. When
// no cell matches, nothing happens.
void CVantryView::SelectDay(int day, bool immediate) {
    for (int id = kFirstCell; id <= kLastCell; ++id) {
        const CDayCell* cell = GetDayCell(id);
        // isHidden and isEnabledTo look at the cell's state within the view, so the search also
        // works while the view itself is not yet shown or is disabled along with its window.
        if (cell->isHidden() || !cell->isEnabledTo(this) || CellDayNumber(id) != day)
            continue;
        if (immediate)
            SendCellCommand(id);
        else
            PostCellCommand(id);
        return;
    }
}

void CVantryView::SendCellCommand(int cellId) {
    if (!m_router || !m_router->Send(cellId))
        OnDayCellClicked(cellId);
}

// The command runs once control is back in the event loop. Without a router the queued call is
// bound to the view, and Qt drops it if the view is destroyed first.
void CVantryView::PostCellCommand(int cellId) {
    if (m_router)
        m_router->Post(cellId);
    else
        QMetaObject::invokeMethod(
            this, [this, cellId] { OnDayCellClicked(cellId); }, Qt::QueuedConnection);
}

// Every selection of a day ends here. The cell gives only the day number; month and year come from
// m_selectedDate, so that must name the month on the grid before a cell command is sent.
void CVantryView::OnDayCellClicked(int cellId) {
    const int year = m_selectedDate.GetYear();
    const int month = m_selectedDate.GetMonth();
    const int day = CellDayNumber(cellId);
    // A command that outlived its grid (or came before the first one) names no day of this month.
    if (!GetDayCell(cellId) || !IsValidDate(year, month, day))
        return;
    // The old cell has to be found before its id is overwritten. Both cells need a repaint, as
    // their colours depend on m_selectedCell.
    if (CDayCell* old = GetDayCell(m_selectedCell))
        old->update();
    m_selectedCell = cellId;
    GetDayCell(cellId)->update();
    m_selectedDate = COleDateTime(year, month, day, 0, 0, 0);
    m_eventsGroup->setTitle(FormatString(kStrEventsOn, {FormatLongDate(m_selectedDate)}));
    // The list is named after its group's caption.
    m_eventList->setAccessibleName(StripMnemonic(m_eventsGroup->title()));
    m_awaitingDay = false;
    RefreshDayEvents();
}

// Lists the events of m_selectedDate anew and keeps the selection where it still applies.
// KeepSelected is asked while the old rows exist, since deleting them loses the selection; the
// kept events are selected again after the sort.
void CVantryView::RefreshDayEvents() {
    const CWaitCursor wait;
    EventList events;
    if (m_doc)
        m_doc->GetEventsOnDay(m_selectedDate, events);
    const EventList kept = m_eventList->KeepSelected(events);
    m_eventList->SetRedraw(false);
    m_eventList->DeleteAllRows();
    for (CEventItem* e : events)
        m_eventList->AddEventRow(e, false);
    m_eventList->Sort();
    for (const CEventItem* e : kept)
        m_eventList->SelectEvent(e, false);
    m_eventList->SetRedraw(true);
    UpdateEventButtons();
}

void CVantryView::RepaintDayCells() {
    for (CDayCell* cell : m_cells)
        cell->update();
}

// With three events selected only Delete can be on; with one, all three can. An empty list turns
// them all off, so these rules need no test of m_calendarEnabled.
void CVantryView::UpdateEventButtons() {
    const int n = m_eventList->GetSelectedCount();
    const std::pair<int, bool> rules[] = {
        {kDisplayButton, n == 1}, {kModifyButton, n == 1}, {kDeleteButton, n >= 1}};
    for (const auto& [id, on] : rules)
        if (QWidget* button = GetDlgItem(this, id))
            button->setEnabled(on && HasButtonCommand(id));
}

void CVantryView::UpdateCommandButtons() {
    for (int id : {kAddButton, kWeekButton, kRemindersButton})
        if (QWidget* button = GetDlgItem(this, id))
            button->setEnabled(m_calendarEnabled && HasButtonCommand(id));
    UpdateEventButtons();
}

void CVantryView::UpdateCommands() {
    if (m_router)
        m_router->UpdateAll();
}

// Switches between the normal and the invalid-year state. The Year box is not among the switched
// controls, so the user can always type a way out. Both directions empty the list, so a caller
// that enables must have a day selected afterwards, and FillMonthGrid must enable the cells if
// they were off.
void CVantryView::EnableCalendar(bool enable) {
    if (!enable) {
        for (CDayCell* cell : m_cells)
            cell->setEnabled(false);
        m_eventsGroup->setTitle({});
        m_eventList->setAccessibleName({});
    }
    m_eventList->DeleteAllRows();
    // Set before UpdateCommandButtons, which reads it. The loop below switches every listed button
    // alike, and that call then turns off those without a command or a fitting selection.
    m_calendarEnabled = enable;
    for (int id : kCalendarControls)
        if (QWidget* w = GetDlgItem(this, id))
            w->setEnabled(enable);
    // The buttons with commands follow their own rules within the enabled calendar.
    UpdateCommandButtons();
    RepaintDayCells();
    UpdateCommands();
}

// The selected day wins over a day with events. A cell of another month is tested as if its number
// belonged to this month, which does no harm: being disabled, it ends up Shaded either way.
DayCellKind CVantryView::CellColourKind(const CDayCell& cell) const {
    const int id = GetDlgCtrlID(&cell);
    if (id == m_selectedCell && IsYearValid())
        return DayCellKind::Selected;
    const int year = m_selectedDate.GetYear();
    const int month = m_selectedDate.GetMonth();
    const int day = CellDayNumber(id);
    if (m_doc && IsValidDate(year, month, day) &&
        m_doc->HasEventsOnDay(COleDateTime(year, month, day, 0, 0, 0)))
        return DayCellKind::Shaded;
    return cell.isEnabledTo(this) ? DayCellKind::Plain : DayCellKind::Shaded;
}

// Typing 2025 passes through "2", "20" and "202", each of which disables the calendar; the fourth
// digit enables it and selects the 1st of the month in the Month box. EnableCalendar must precede
// SelectDay, as it empties the list that SelectDay fills.
void CVantryView::OnYearBoxChanged() {
    if (m_filling || !m_yearBox)
        return;
    const int year = YearBoxNumber();
    const int month = m_monthBox->currentIndex() + 1;
    // Intermediate texts while typing ("2", "20") are no year: the calendar waits for a valid one.
    if (!IsTrackedYear(year) || month < 1 || month > 12) {
        EnableCalendar(false);
        return;
    }
    m_selectedDate = COleDateTime(year, month, 1, 0, 0, 0);
    EnableCalendar(true);
    FillMonthGrid(false);
    SelectDay(1, true);
}

// The index is -1 when the box is emptied. The day becomes the 1st, which exists in every month,
// whereas keeping a 31st would fail in a month of 30 days.
void CVantryView::OnMonthBoxChanged(int index) {
    if (m_filling || index < 0 || index > 11)
        return;
    m_selectedDate = COleDateTime(m_selectedDate.GetYear(), index + 1, 1, 0, 0, 0);
    FillMonthGrid(false);
    SelectDay(1, true);
}

// Presses on the cells arrive here because the cells let mouse events through. Qt's default
// double-click handling calls this method too, hence the test of the event type.
void CVantryView::mousePressEvent(QMouseEvent* event) {
    // The second press of a double click is the first click again, whose day is selected already: on a
    // grid that the first rebuilt for another month it would land on another day.
    if (event->button() == Qt::LeftButton && event->type() != QEvent::MouseButtonDblClick)
        OnGridClicked(event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

void CVantryView::OnGridClicked(const QPoint& globalPos) {
    // In the invalid-year state every cell is disabled and no month is shown: the grid ignores clicks.
    if (!m_calendarEnabled || !IsYearValid())
        return;
    for (int id = kFirstCell; id <= kLastCell; ++id) {
        const CDayCell* cell = GetDayCell(id);
        if (cell->isHidden() || !cell->rect().contains(cell->mapFromGlobal(globalPos)))
            continue;
        // An enabled cell belongs to the month shown, so its own command is enough. The rest of
        // the loop body changes the month first and then selects the day at once.
        if (cell->isEnabledTo(this)) {
            PostCellCommand(id);
            return;
        }
        // A day of the previous or next month: go there, but never beyond January 1900 or December 2100.
        const int day = CellDayNumber(id);
        int year = m_selectedDate.GetYear();
        int month = m_selectedDate.GetMonth();
        if (id <= kLastPreviousMonthCell) {
            // The year is worked out from the month already changed. From January 2024 the month
            // becomes 12 and the year 2023; from March it becomes 2 and the year stays. The other
            // branch mirrors this: December 2024 gives 1 and 2025.
            if (year > kFirstTrackedYear || month > 1) {
                month = month == 1 ? 12 : month - 1;
                year = month == 12 ? year - 1 : year;
            }
        } else if (year < kLastTrackedYear || month < 12) {
            month = month == 12 ? 1 : month + 1;
            year = month == 1 ? year + 1 : year;
        }
        if (!IsValidDate(year, month, day))
            return;
        m_selectedDate = COleDateTime(year, month, day, 0, 0, 0);
        FillMonthGrid(false);
        SelectDay(day, true);
        return;
    }
}

void CVantryView::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint pos = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : QCursor::pos();
    if (m_router && m_calendarGroup->rect().contains(m_calendarGroup->mapFromGlobal(pos)))
        m_router->TrackPopupMenu(kMenuMain, kMainMenuCalendarPopup, pos, this);
    // Accepted even when no menu was shown, so the event does not travel on to the parent widget.
    event->accept();
}

bool CVantryView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_eventsGroup && event->type() == QEvent::Shortcut) {
        if (m_eventList->isEnabled())
            m_eventList->setFocus(Qt::ShortcutFocusReason);
        // Ends the shortcut here, so the group box does not move the focus by its own rules, even
        // when the list is disabled.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool CVantryView::CanMoveByDays(int days) const {
    if (!IsYearValid())
        return false;
    const COleDateTime d = m_selectedDate + COleDateTimeSpan(days, 0, 0, 0);
    return d.IsValid() && IsTrackedYear(d.GetYear());
}

bool CVantryView::CanMoveByMonths(int months) const {
    if (!IsYearValid())
        return false;
    // Counts months from year 0, so that a step carries across years. January 2024 is 2024 * 12 +
    // 0 = 24288; one month back is 24287, which divided by 12 gives 2023, and the remainder 11 is
    // December.
    const int index = m_selectedDate.GetYear() * 12 + m_selectedDate.GetMonth() - 1 + months;
    return IsTrackedYear(index / 12);
}

bool CVantryView::CanMoveByYears(int years) const {
    return IsYearValid() && IsTrackedYear(m_selectedDate.GetYear() + years);
}

void CVantryView::MoveByDays(int days) {
    if (!CanMoveByDays(days))
        return;
    const COleDateTime old = m_selectedDate;
    m_selectedDate = DayOf(m_selectedDate + COleDateTimeSpan(days, 0, 0, 0));
    // Within one month the grid stays as it is and only the selection moves; from 31 January to 1
    // February it must be refilled before SelectDay looks for the 1st.
    if (m_selectedDate.GetYear() != old.GetYear() || m_selectedDate.GetMonth() != old.GetMonth())
        FillMonthGrid(false);
    SelectDay(m_selectedDate.GetDay(), true);
}

void CVantryView::MoveByMonths(int months) {
    if (!CanMoveByMonths(months))
        return;
    const int index = m_selectedDate.GetYear() * 12 + m_selectedDate.GetMonth() - 1 + months;
    m_selectedDate = COleDateTime(index / 12, index % 12 + 1, 1, 0, 0, 0);
    FillMonthGrid(false);
    SelectDay(1, true);
}

void CVantryView::MoveByYears(int years) {
    if (!CanMoveByYears(years))
        return;
    // The 1st exists in every year, unlike 29 February.
    m_selectedDate = COleDateTime(m_selectedDate.GetYear() + years, m_selectedDate.GetMonth(), 1, 0, 0, 0);
    FillMonthGrid(false);
    SelectDay(1, true);
}

void CVantryView::OnToday() {
    const COleDateTime old = m_selectedDate;
    m_selectedDate = GetLocalNow();
    const int year = m_selectedDate.GetYear();
    // The Year box is checked as well as the old date: while it holds an unfinished year the cells
    // are disabled, and only a refill enables them again. Either way the selection is posted.
    if (YearBoxNumber() == year && old.GetYear() == year && old.GetMonth() == m_selectedDate.GetMonth())
        SelectDay(m_selectedDate.GetDay(), false);
    else
        FillMonthGrid(true);
    // Empties the list; the posted cell command fills it again afterwards.
    EnableCalendar(true);
}

void CVantryView::OnTimerTick() {
    const COleDateTime now = GetLocalNow();
    // Compares whole dates with the previous tick, so a date changed by setting the clock or by
    // waking from sleep counts as well. The first tick has nothing to compare with.
    if (!m_firstTickPending && !IsSameDay(now, m_previousTick)) {
        // Midnight: the grid shows the new day's month, and today's cell is selected, so that the
        // highlight, the caption, the list and Add all name today.
        m_selectedDate = DayOf(now);
        FillMonthGrid(false);
        // An unfinished year in the box ends here too, as FillMonthGrid has just put the current
        // one there. Enabling empties the list, so it comes before the selection that fills it.
        if (!m_calendarEnabled)
            EnableCalendar(true);
        SelectDay(m_selectedDate.GetDay(), true);
    }
    m_previousTick = now;
    m_firstTickPending = false;
    UpdateClockLabel(this, kClockLabel);
    OnReminderTick(now);
}

// An empty function removes the button's command, and the update then turns the button off.
void CVantryView::SetButtonCommand(int buttonId, std::function<void()> command) {
    if (command)
        m_buttonCommands[buttonId] = std::move(command);
    else
        m_buttonCommands.erase(buttonId);
    UpdateCommandButtons();
}

bool CVantryView::HasButtonCommand(int buttonId) const {
    return m_buttonCommands.count(buttonId) != 0;
}

void CVantryView::RunButtonCommand(int buttonId) {
    const auto it = m_buttonCommands.find(buttonId);
    if (it == m_buttonCommands.end())
        return;
    const auto command = it->second; // the command may replace its own entry
    command();
    // The command may have changed events or the selection, on which the state of other commands
    // depends.
    UpdateCommands();
}

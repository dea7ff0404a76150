// The Week View window: its controls and layout, the week shown and its navigation, the day columns and
// their order, and the commands on events (buttons, menu bar, context menu, keys, drag and drop).
#include "dialogs/weekviewdlg.h"

#include "dialogs/daycolumn.h"
#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "editor/selectdaydlg.h"
#include "lists/eventlistops.h"
#include "model/calendar.h"
#include "platform/widgets/services.h"
#include "platform/widgets/spinarrows.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "res/commands.h"
#include "res/ids_week.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/pointerset.h"
#include "ui/commandrouter.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/propertysheet.h"
#include "undo/eventcommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace WeekViewIds;

// The bottom row, which keeps its distance from the window's bottom edge.
constexpr int kBottomRow[] = {kAddButton,      kDisplayButton, kModifyButton, kWeekendCheck,
                              kThisWeekButton, kDeleteButton,  kCloseButton};

bool IsTrackedDay(const COleDateTime& day) {
    if (!day.IsValid())
        return false;
    const int year = day.GetYear();
    return year >= kFirstTrackedYear && year <= kLastTrackedYear;
}

COleDateTime AddDays(const COleDateTime& day, int days) {
    return day + COleDateTimeSpan(double(days));
}

// The Monday of the day's week (Monday is day-of-week 2; a Sunday steps back six days).
COleDateTime MondayOf(const COleDateTime& day) {
    return AddDays(day, -((day.GetDayOfWeek() + 5) % 7));
}

// The buttons and the commands they send.
constexpr std::pair<int, int> kButtonCommands[] = {
    {kAddButton, kCmdWeekAdd},       {kDisplayButton, kCmdWeekDisplay}, {kModifyButton, kCmdWeekModify},
    {kDeleteButton, kCmdWeekDelete}, {kThisWeekButton, kCmdWeekThis},
};

// Whether e is listed after f in a day column: by begin time (the set flag not consulted), then by
// CompareByEndTime.
bool ComesAfter(const CEventItem* e, const CEventItem* f) {
    const std::int64_t eb = e->m_begin.GetMinuteOfDay();
    const std::int64_t fb = f->m_begin.GetMinuteOfDay();
    if (eb != fb)
        return eb > fb;
    return CEventItem::CompareByEndTime(*e, *f) > 0;
}

} // namespace

CWeekViewDlg::CWeekViewDlg(CEventCommands* commands, const COleDateTime& date, QWidget* parent)
    : QDialog(parent), m_commands(commands), m_doc(commands ? commands->Document() : nullptr),
      m_router(new CCommandRouter(this)), m_referenceDate(IsTrackedDay(date) ? DayOf(date) : GetToday()),
      m_columnCount(CSettingsSection::GetWeekend() ? 7 : 5), m_clockTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    BuildWindow();
    RegisterCommands();
    m_clockTimer->setObjectName(QStringLiteral("timer_%1").arg(kClockTimer));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &CWeekViewDlg::OnTimerTick);
    // Another control taking the focus ends the claim of the list that had it; the menu bar does not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now) && !qobject_cast<CDayColumn*>(now) && !qobject_cast<QMenuBar*>(now))
            m_lastFocusedList = 0;
    });
    if (m_doc) {
        // The lists hold references into the store: they follow every change, whoever made it (a
        // reminder window opened by the month view's timer may delete events while this window runs).
        connect(m_doc, &CVantryDoc::EventsChanged, this, &CWeekViewDlg::OnStoreChanged);
        connect(m_doc, &CVantryDoc::ContentsDeleting, this, [this] {
            ++m_storeGeneration;
            for (CDayColumn* list : m_lists)
                list->SetEvents({});
            UpdateWeekCommands();
        });
    }
}

CWeekViewDlg::~CWeekViewDlg() {
    m_clockTimer->stop();
}

void CWeekViewDlg::BuildWindow() {
    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    Q_ASSERT(tmpl);
    m_client = new QWidget(this);
    const ControlFactory factory = [this](const SControlTemplate& c, QWidget* parent) -> QWidget* {
        if (ColumnOfList(c.id) >= 0)
            return new CDayColumn(this, c.id, parent);
        if (c.id == kRangeSpin)
            return new CSpinArrows(parent);
        return nullptr;
    };
    const QSize size = BuildDialog(m_client, *tmpl, factory, false);
    setWindowTitle(tmpl->caption);

    for (int i = 0; i < kColumns; ++i) {
        m_lists[size_t(i)] = qobject_cast<CDayColumn*>(GetDlgItem(m_client, ListId(i)));
        m_headers[size_t(i)] = GetDlgItemAs<QLabel>(m_client, HeaderId(i));
        // The header's mnemonic (a digit of the day) moves the focus to its list.
        m_headers[size_t(i)]->setTextFormat(Qt::AutoText);
        m_headers[size_t(i)]->setBuddy(m_lists[size_t(i)]);
    }
    m_rangeEdit = GetDlgItemAs<QLineEdit>(m_client, kRangeEdit);
    m_weekend = GetDlgItemAs<QCheckBox>(m_client, kWeekendCheck);
    auto* spin = qobject_cast<CSpinArrows*>(GetDlgItem(m_client, kRangeSpin));
    Q_ASSERT(m_rangeEdit && m_weekend && spin);

    // Accessible names: each control's caption without its mnemonic marker; the range edit and its
    // arrows, which have none, a name of their own.
    NameControlsByCaption(m_client, tmpl->id);
    m_rangeEdit->setAccessibleName(LoadString(kStrRangeName));
    spin->setAccessibleName(LoadString(kStrRangeName));

    CHighlightStatic::Attach(GetDlgItemAs<QLabel>(m_client, kHintLabel));
    CWindowColorEdit::Attach(m_rangeEdit);
    // The arrows sit at the right end of the range edit's box.
    m_rangeEdit->resize(qMax(1, spin->x() - m_rangeEdit->x()), m_rangeEdit->height());
    m_rangeEdit->installEventFilter(this);
    connect(spin, &CSpinArrows::Stepped, this, &CWeekViewDlg::OnSpin);

    auto* menuBar = new QMenuBar(this);
    if (const SMenuTemplate* menu = FindMenu(kMenuId))
        for (const SMenuItem& popup : menu->items)
            m_router->FillMenu(menuBar->addMenu(popup.text), popup.children);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_client);
    resize(size.width(), size.height() + menuBar->sizeHint().height());
    m_client->resize(size);
    m_client->installEventFilter(this);
    TakeLayoutMeasures();

    for (const auto& [buttonId, commandId] : kButtonCommands) {
        QPushButton* button = GetDlgItemAs<QPushButton>(m_client, buttonId);
        connect(button, &QPushButton::clicked, this, [this, button, command = commandId] {
            // A click gives the button the focus, so Add always asks for the day.
            if (command == kCmdWeekAdd)
                button->setFocus(Qt::MouseFocusReason);
            m_router->Send(command);
        });
    }
    connect(GetDlgItemAs<QPushButton>(m_client, kCloseButton), &QPushButton::clicked, this, &QDialog::accept);
    connect(m_weekend, &QCheckBox::clicked, this, [this] {
        OnWeekendClicked();
        UpdateWeekCommands();
    });

    for (CDayColumn* list : m_lists) {
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this, id = list->ListId()] { OnListSelectionChanged(id); });
        connect(list, &CDayColumn::FocusReceived, this, &CWeekViewDlg::OnListFocus);
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { m_router->Send(kCmdWeekModify); });
        connect(list, &CDayColumn::ModifyRequested, this, [this] { m_router->Send(kCmdWeekModify); });
        connect(list, &CDayColumn::DeleteRequested, this, [this] { m_router->Send(kCmdWeekDelete); });
        connect(list, &CDayColumn::EventsDropped, this,
                [this](int sourceListId, const QList<int>& rows, int targetListId, bool copy) {
                    const CDayColumn* from = Column(sourceListId);
                    if (!from)
                        return;
                    EventList events;
                    for (int r : rows)
                        if (CEventItem* e = from->EventAt(r); e && !events.contains(e))
                            events.append(e);
                    if (events.isEmpty())
                        return;
                    // Finished after the drag: the checks may ask questions. A change of the store in
                    // between voids the drop, since its events may be gone.
                    const int generation = m_storeGeneration;
                    QMetaObject::invokeMethod(
                        this,
                        [this, events, sourceListId, targetListId, copy, generation] {
                            if (generation == m_storeGeneration)
                                DropEvents(events, sourceListId, targetListId, copy);
                        },
                        Qt::QueuedConnection);
                });
    }

    // Keys for the week: PageUp and PageDown move by a week, Home goes to this week.
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::Key_PageUp), kCmdWeekPrevious},
        {QKeySequence(Qt::Key_PageDown), kCmdWeekNext},
        {QKeySequence(Qt::Key_Home), kCmdWeekThis},
    };
    for (const auto& [key, command] : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, id = command] { m_router->Send(id); });
    }
}

void CWeekViewDlg::RegisterCommands() {
    const auto count = [this] {
        int n = 0;
        GetSelectionColumn(&n);
        return n;
    };
    struct SCommand {
        int id;
        void (CWeekViewDlg::*handler)();
        std::function<bool()> enabled; // empty: always
    };
    const SCommand commands[] = {
        {kCmdWeekPrevious, &CWeekViewDlg::OnPreviousWeek, [this] { return CanMoveWeek(-1); }},
        {kCmdWeekNext, &CWeekViewDlg::OnNextWeek, [this] { return CanMoveWeek(1); }},
        {kCmdWeekThis, &CWeekViewDlg::OnThisWeek, {}},
        {kCmdWeekAdd, &CWeekViewDlg::OnEventAdd, {}},
        {kCmdWeekDisplay, &CWeekViewDlg::OnEventDisplay, [count] { return count() == 1; }},
        {kCmdWeekModify, &CWeekViewDlg::OnEventModify, [count] { return count() == 1; }},
        {kCmdWeekDelete, &CWeekViewDlg::OnEventDelete, [count] { return count() >= 1; }},
        // The month view's ids of Display, Modify and Delete reach the same commands.
        {kCmdDisplay, &CWeekViewDlg::OnEventDisplay, [count] { return count() == 1; }},
        {kCmdModify, &CWeekViewDlg::OnEventModify, [count] { return count() == 1; }},
        {kCmdDelete, &CWeekViewDlg::OnEventDelete, [count] { return count() >= 1; }},
        {kCmdWeekCut, &CWeekViewDlg::OnEditCut, [count] { return count() >= 1; }},
        {kCmdWeekCopy, &CWeekViewDlg::OnEditCopy, [count] { return count() >= 1; }},
        {kCmdWeekPaste, &CWeekViewDlg::OnEditPaste,
         [this] { return m_doc && m_doc->GetClipboardCount() > 0; }},
    };
    for (const SCommand& c : commands) {
        m_router->SetHandler(c.id, this, [this, h = c.handler] { (this->*h)(); });
        if (c.enabled)
            m_router->SetUpdater(c.id, this, [e = c.enabled](CCmdUI& ui) { ui.Enable(e()); });
    }
    // Ctrl+Z and Ctrl+Y take back and repeat the changes, also those made here.
    RegisterUndoCommands(*m_router, this, m_commands);
}

int CWeekViewDlg::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void CWeekViewDlg::showEvent(QShowEvent* event) {
    if (!m_initDone) {
        m_initDone = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
    // The window never gets smaller than it opened.
    if (!m_minimumTaken) {
        m_minimumTaken = true;
        setMinimumSize(size());
    }
}

void CWeekViewDlg::OnInitDialog() {
    m_weekend->setChecked(CSettingsSection::GetWeekend());
    m_columnCount = m_weekend->isChecked() ? 7 : 5;
    UpdateRangeText();
    UpdateDayHeaders();
    FillDayColumns();
    LayoutWeekView();
    UpdateClockLabel(this, kClockLabel);
    m_clockTimer->start();
    UpdateWeekCommands();
    m_lists[0]->setFocus(Qt::OtherFocusReason);
}

void CWeekViewDlg::TakeLayoutMeasures() {
    // From the controls as the template placed them in the client area below the menu bar.
    const QRect add = GetDlgItem(m_client, kAddButton)->geometry();
    const QRect first = m_lists[0]->geometry();
    const QRect second = m_lists[1]->geometry();
    const int height = m_client->height();
    m_bottomOffset = add.y() + add.height() - height;
    m_listTop = first.y();
    m_listBottomGap = height - (first.y() + first.height());
    m_leftMargin = first.x();
    m_columnGap = second.x() - (first.x() + first.width());
}

bool CWeekViewDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize && m_initDone)
        LayoutWeekView();
    if (watched == m_rangeEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            OnSpin(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        // The edit would take Home for its cursor; in the window Home goes to this week.
        if (key->key() == Qt::Key_Home && key->modifiers() == Qt::NoModifier) {
            m_router->Send(kCmdWeekThis);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CWeekViewDlg::GetWeekRange(COleDateTime& first, COleDateTime& last) const {
    first = MondayOf(m_referenceDate);
    last = AddDays(first, m_columnCount == 7 ? 6 : 4);
}

COleDateTime CWeekViewDlg::GetColumnDate(int listId) const {
    const int column = ColumnOfList(listId);
    if (column < 0)
        return COleDateTime::Invalid();
    COleDateTime first;
    COleDateTime last;
    GetWeekRange(first, last);
    return AddDays(first, column);
}

CDayColumn* CWeekViewDlg::Column(int listId) const {
    const int column = ColumnOfList(listId);
    return column < 0 ? nullptr : m_lists[size_t(column)];
}

bool CWeekViewDlg::IsShown(int listId) const {
    const int column = ColumnOfList(listId);
    return column >= 0 && column < m_columnCount;
}

void CWeekViewDlg::UpdateRangeText() {
    COleDateTime first;
    COleDateTime last;
    GetWeekRange(first, last);
    m_rangeEdit->setText(FormatString(kStrDateRange, {FormatLongDate(first), FormatLongDate(last)}));
}

void CWeekViewDlg::UpdateDayHeaders() {
    COleDateTime first;
    COleDateTime last;
    GetWeekRange(first, last);
    for (int i = 0; i < kColumns; ++i) {
        const COleDateTime day = AddDays(first, i);
        // The mnemonic goes before the last digit: Alt with it reaches the list below.
        QString number = FormatString(kStrNumber, {day.GetDay()});
        number.insert(number.size() - 1, u'&');
        const QString text = GetDayName(i == 6 ? 1 : i + 2, true) + u' ' + number;
        QLabel* header = m_headers[size_t(i)];
        header->setText(text);
        header->setAccessibleName(StripMnemonic(text));
        m_lists[size_t(i)]->setAccessibleName(StripMnemonic(text));
    }
    MarkToday();
}

void CWeekViewDlg::MarkToday() {
    const COleDateTime today = GetToday();
    COleDateTime first;
    COleDateTime last;
    GetWeekRange(first, last);
    for (int i = 0; i < kColumns; ++i) {
        QLabel* header = m_headers[size_t(i)];
        const bool isToday = IsSameDay(AddDays(first, i), today);
        if (isToday == header->autoFillBackground())
            continue;
        // Today's header in the selection colours.
        header->setAutoFillBackground(isToday);
        if (isToday) {
            QPalette palette = header->palette();
            palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
            palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
            header->setPalette(palette);
        } else {
            header->setPalette(QPalette());
        }
    }
}

void CWeekViewDlg::FillDayColumns() {
    EventList events;
    std::vector<CEventItem*> ordered;
    for (int i = 0; i < kColumns; ++i) {
        const COleDateTime day = GetColumnDate(ListId(i));
        events.clear();
        if (m_doc)
            m_doc->GetEventsOnDay(day, events);
        // Each event goes before the first item it does not come after, so equal ones end up in the
        // reverse of the store's order: a stable sort of the reversed list, without moving the items
        // of a crowded day once per event.
        ordered.assign(events.crbegin(), events.crend());
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const CEventItem* e, const CEventItem* f) { return ComesAfter(f, e); });
        CDayColumn* list = m_lists[size_t(i)];
        m_filling = true;
        list->setUpdatesEnabled(false);
        list->SetEvents(QList<CEventItem*>(ordered.begin(), ordered.end()));
        list->setUpdatesEnabled(true);
        m_filling = false;
        list->SetDropsAllowed(IsTrackedDay(day));
    }
    UpdateWeekCommands();
}

void CWeekViewDlg::LayoutWeekView() {
    const int width = m_client->width();
    const int height = m_client->height();
    for (int id : kBottomRow)
        if (QWidget* w = GetDlgItem(m_client, id))
            w->move(w->x(), height + m_bottomOffset - w->height());
    const int columnWidth =
        qMax(1, (width - 2 * m_leftMargin - (m_columnCount - 1) * m_columnGap) / m_columnCount);
    const int bottom = height - m_listBottomGap;
    for (int i = 0; i < m_columnCount; ++i) {
        const int left = m_leftMargin + i * (columnWidth + m_columnGap);
        m_lists[size_t(i)]->setGeometry(left, m_listTop, columnWidth, qMax(1, bottom - m_listTop));
        m_lists[size_t(i)]->update();
        // Each day's title spans its column, so that it never runs under the next one.
        QLabel* header = m_headers[size_t(i)];
        header->setGeometry(left, header->y(), columnWidth, header->height());
        header->show();
    }
    const bool weekend = m_columnCount == 7;
    for (int i = 5; i < kColumns; ++i) {
        m_lists[size_t(i)]->setVisible(weekend);
        m_lists[size_t(i)]->setEnabled(weekend);
        m_headers[size_t(i)]->setVisible(weekend);
    }
}

void CWeekViewDlg::OnWeekendClicked() {
    m_columnCount = m_weekend->isChecked() ? 7 : 5;
    if (m_columnCount == 7)
        FillDayColumns();
    else
        // Saturday and Sunday leave: so does a selection they held.
        for (int i = 5; i < kColumns; ++i)
            m_lists[size_t(i)]->clearSelection();
    CSettingsSection::WriteWeekend(m_columnCount == 7);
    // The week's last day is Friday or Sunday now.
    UpdateRangeText();
    LayoutWeekView();
}

bool CWeekViewDlg::CanMoveWeek(int weeks) const {
    COleDateTime first;
    COleDateTime last;
    GetWeekRange(first, last);
    // Offered only when it moves: both the shown week's Monday and the reference date stay in 1900..2100.
    return IsTrackedDay(AddDays(first, 7 * weeks)) && IsTrackedDay(AddDays(m_referenceDate, 7 * weeks));
}

void CWeekViewDlg::SetReferenceDate(const COleDateTime& date) {
    m_referenceDate = DayOf(date);
}

void CWeekViewDlg::ShowReferenceWeek() {
    UpdateRangeText();
    UpdateDayHeaders();
    FillDayColumns();
}

void CWeekViewDlg::MoveWeek(int weeks) {
    const COleDateTime candidate = AddDays(m_referenceDate, 7 * weeks);
    if (IsTrackedDay(candidate))
        SetReferenceDate(candidate);
    ShowReferenceWeek();
}

void CWeekViewDlg::OnSpin(int delta) {
    const int weeks = delta > 0 ? 1 : -1;
    // Unlike the week commands, a spin past the tracked years leaves the lists as they are.
    if (IsTrackedDay(AddDays(m_referenceDate, 7 * weeks)))
        MoveWeek(weeks);
}

void CWeekViewDlg::OnPreviousWeek() {
    MoveWeek(-1);
}

void CWeekViewDlg::OnNextWeek() {
    MoveWeek(1);
}

void CWeekViewDlg::OnThisWeek() {
    const COleDateTime monday = MondayOf(GetToday());
    if (!IsTrackedDay(monday))
        return;
    SetReferenceDate(monday);
    ShowReferenceWeek();
}

int CWeekViewDlg::GetSelectionColumn(int* count) const {
    for (int i = 0; i < m_columnCount; ++i) {
        const int n = m_lists[size_t(i)]->SelectedCount();
        if (n > 0) {
            if (count)
                *count = n;
            return ListId(i);
        }
    }
    if (count)
        *count = 0;
    return kFirstList + m_columnCount;
}

void CWeekViewDlg::OnListSelectionChanged(int listId) {
    if (m_filling || m_clearing)
        return;
    if (IsShown(listId) && Column(listId)->SelectedCount() > 0)
        ClearOtherSelections(listId);
    UpdateWeekCommands();
}

void CWeekViewDlg::OnListFocus(int listId) {
    m_lastFocusedList = listId;
    if (!IsShown(listId))
        return;
    ClearOtherSelections(listId);
    UpdateWeekCommands();
}

void CWeekViewDlg::ClearOtherSelections(int listId) {
    m_clearing = true;
    for (int i = 0; i < m_columnCount; ++i)
        if (ListId(i) != listId)
            m_lists[size_t(i)]->clearSelection();
    m_clearing = false;
}

int CWeekViewDlg::FocusedList() const {
    QWidget* focus = focusWidget();
    if (const auto* list = qobject_cast<const CDayColumn*>(focus); list && Column(list->ListId()) == list)
        return IsShown(list->ListId()) ? list->ListId() : 0;
    // The menu bar takes the focus while it is worked with the keyboard; the list it came from counts.
    if (qobject_cast<const QMenuBar*>(focus) && IsShown(m_lastFocusedList))
        return m_lastFocusedList;
    return 0;
}

std::optional<COleDateTime> CWeekViewDlg::GetTargetDay() {
    COleDateTime day;
    if (const int listId = FocusedList()) {
        day = GetColumnDate(listId);
    } else {
        int dayOfWeek = 0;
        if (!AskDay(kStrAddToWhichDay, m_columnCount == 7, dayOfWeek, this))
            return std::nullopt;
        // Monday (2) is the first column, Sunday (1) the last.
        day = GetColumnDate(ListId(dayOfWeek == 1 ? 6 : dayOfWeek - 2));
    }
    // The week of 31 December 2100 shows two days of 2101, which the calendar does not track.
    if (!IsTrackedDay(day))
        return std::nullopt;
    return day;
}

void CWeekViewDlg::SelectEventInColumns(const CEventItem* event) {
    for (int i = 0; i < m_columnCount; ++i) {
        if (m_lists[size_t(i)]->SelectEvent(event)) {
            UpdateWeekCommands();
            return;
        }
    }
}

void CWeekViewDlg::UpdateWeekCommands() {
    // Each button as its command's rule says.
    for (const auto& [buttonId, commandId] : kButtonCommands)
        if (QWidget* w = FindDlgItem(m_client, buttonId))
            w->setEnabled(m_router->Query(commandId).enabled);
    if (QWidget* w = FindDlgItem(m_client, kWeekendCheck))
        w->setEnabled(true);
    m_router->UpdateAll();
}

void CWeekViewDlg::ShowWeekOf(const COleDateTime& date) {
    if (IsTrackedDay(date)) {
        SetReferenceDate(date);
        if (m_columnCount == 5 && IsWeekendDay(date)) {
            m_weekend->setChecked(true);
            OnWeekendClicked();
        }
    }
    ShowReferenceWeek();
}

void CWeekViewDlg::OnStoreChanged() {
    ++m_storeGeneration;
    // Refilled at once, keeping the selection of events still listed in the same column.
    int count = 0;
    const int listId = GetSelectionColumn(&count);
    const EventList kept = count > 0 ? Column(listId)->SelectedEvents() : EventList();
    FillDayColumns();
    if (CDayColumn* list = Column(listId))
        list->SelectEvents(kept);
    UpdateWeekCommands();
}

EventList CWeekViewDlg::SelectedEventsFromLast() const {
    int count = 0;
    const CDayColumn* list = Column(GetSelectionColumn(&count));
    EventList events;
    if (!list || count == 0)
        return events;
    const EventList selected = list->SelectedEvents();
    CPointerSet seen(size_t(selected.size()));
    for (auto it = selected.crbegin(); it != selected.crend(); ++it)
        if (seen.Insert(*it))
            events.append(*it);
    return events;
}

void CWeekViewDlg::OnEventAdd() {
    if (!m_commands)
        return;
    const std::optional<COleDateTime> day = GetTargetDay();
    if (!day)
        return;
    auto event = std::make_unique<CEventItem>();
    event->SetStartDate(*day);
    // Cancel: the new event is dropped and nothing changes.
    if (CEventSheet::Run(this, *event, false, *day) != kIdOk)
        return;
    // As in the month view, the event starts on its first occurrence on or after the chosen day, so that
    // the week shown and the selection find it.
    const COleDateTime next = event->GetNextOccurrence(event->GetStartDate());
    if (next.IsValid())
        event->SetStartDate(next);
    CEventItem* added = m_commands->Add(std::move(event));
    if (!added)
        return;
    ShowWeekOf(added->GetStartDate());
    SelectEventInColumns(added);
}

void CWeekViewDlg::OnEventDisplay() {
    int count = 0;
    const int listId = GetSelectionColumn(&count);
    if (count != 1)
        return;
    if (const CEventItem* event = Column(listId)->SelectedEvents().value(0))
        CEventTextDlg(*event, GetColumnDate(listId), this).DoModal();
}

void CWeekViewDlg::OnEventModify() {
    int count = 0;
    const int listId = GetSelectionColumn(&count);
    if (count != 1 || !m_commands)
        return;
    CEventItem* event = Column(listId)->SelectedEvents().value(0);
    if (!event)
        return;
    const QString oldKey = GetDateKey(event->GetStartDate());
    // The sheet edits a copy: timers keep running inside its modal loop, and what they open may
    // remove the event before the sheet returns.
    CEventItem work(*event);
    if (CEventSheet::Run(this, work, true, GetColumnDate(listId)) != kIdOk)
        return;
    const CEventArray* array = m_doc->FindDayArray(oldKey);
    if (!array || array->Find(event) < 0)
        return;
    // The store moves the start date to the first occurrence on or after the edited one.
    m_commands->Modify(event, work);
    ShowWeekOf(event->GetStartDate());
    SelectEventInColumns(event);
    UpdateWeekCommands();
}

void CWeekViewDlg::OnEventDelete() {
    int count = 0;
    GetSelectionColumn(&count);
    if (count < 1 || !m_commands)
        return;
    if (!ConfirmDeletion(this, count))
        return;
    // Read after the prompt: the lists follow the store, so only events still stored are named.
    m_commands->Remove(SelectedEventsFromLast(), LoadString(kStrStepDelete));
    FillDayColumns();
    UpdateWeekCommands();
}

void CWeekViewDlg::Transfer(bool cut) {
    const EventList events = SelectedEventsFromLast();
    if (events.isEmpty() || !m_commands)
        return;
    m_doc->ClearClipboard(true);
    for (const CEventItem* e : events)
        m_doc->CopyToClipboard(e);
    if (cut) {
        m_commands->Remove(events, LoadString(kStrStepCut));
        FillDayColumns();
    }
    UpdateWeekCommands();
}

void CWeekViewDlg::OnEditCut() {
    Transfer(true);
}

void CWeekViewDlg::OnEditCopy() {
    Transfer(false);
}

void CWeekViewDlg::OnEditPaste() {
    if (!m_commands || m_doc->GetClipboardCount() == 0)
        return;
    if (const std::optional<COleDateTime> day = GetTargetDay()) {
        // As the month view pastes: a repeating copy starts on its first occurrence on or after the day,
        // with the lists' questions about the years tracked and the "To" date.
        m_commands->Paste(*day,
                          [this](CEventItem& copy) { return EventListOps::CheckPastedRepeat(this, copy); });
    }
    FillDayColumns();
}

void CWeekViewDlg::DropEvents(const EventList& events, int sourceListId, int targetListId, bool copy) {
    const int from = ColumnOfList(sourceListId);
    const int to = ColumnOfList(targetListId);
    if (!m_commands || !IsShown(sourceListId) || !IsShown(targetListId) || from == to || events.isEmpty())
        return;
    const COleDateTime targetDay = GetColumnDate(targetListId);
    if (!IsTrackedDay(targetDay))
        return;
    // A question below runs a modal loop; a change of the store meanwhile ends the drop.
    const int generation = m_storeGeneration;
    EventList done;
    if (copy) {
        std::vector<std::unique_ptr<CEventItem>> copies;
        for (const CEventItem* e : events) {
            auto c = std::make_unique<CEventItem>(*e);
            c->m_notify.SetAcknowledged(COleDateTime::Null()); // a copy reminds afresh, as a pasted one
            c->SetStartDate(c->IsRepeating() ? c->GetNextOccurrence(targetDay) : targetDay);
            if (!EventListOps::CheckPastedRepeat(this, *c) || generation != m_storeGeneration)
                break;
            copies.push_back(std::move(c));
        }
        if (generation != m_storeGeneration)
            return;
        done = m_commands->AddMany(std::move(copies), LoadString(kStrStepDropCopy));
    } else {
        struct SMove {
            CEventItem* event;
            CEventItem edited;
            bool endCleared;
        };
        std::vector<SMove> moves;
        const int days = to - from;
        for (CEventItem* e : events) {
            const COleDateTime start = AddDays(e->GetStartDate(), days);
            if (!IsTrackedDay(start))
                break;
            CEventItem edited(*e);
            edited.SetStartDate(start);
            bool endCleared = false;
            if (edited.IsRepeating()) {
                // Asked as a paste is asked, about the first occurrence the move leads to.
                CEventItem probe(edited);
                probe.SetStartDate(probe.GetNextOccurrence(start));
                const bool allowed = EventListOps::CheckPastedRepeat(this, probe);
                if (generation != m_storeGeneration)
                    return;
                if (!allowed)
                    break;
                endCleared = !probe.m_repeat.GetEndDate().IsValid() && edited.m_repeat.GetEndDate().IsValid();
                edited.m_repeat.SetEndDate(probe.m_repeat.GetEndDate());
            }
            moves.push_back({e, edited, endCleared});
        }
        if (moves.empty())
            return;
        // One undo step for the whole drop.
        QUndoStack* stack = m_commands->Stack();
        stack->beginMacro(LoadString(kStrStepMove));
        for (const SMove& m : moves) {
            if (m.endCleared)
                m_commands->Modify(m.event, m.edited);
            else
                m_commands->MoveToDate(m.event, m.edited.GetStartDate(), LoadString(kStrStepMove));
            done.append(m.event);
        }
        stack->endMacro();
    }
    FillDayColumns();
    // The dropped events are selected where they landed.
    if (CDayColumn* target = Column(targetListId))
        target->SelectEvents(done);
    UpdateWeekCommands();
}

void CWeekViewDlg::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    QPoint pos = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : QCursor::pos();
    // From the keyboard, the menu opens at the focused list's current item rather than at the pointer.
    if (event->reason() != QContextMenuEvent::Mouse)
        if (const int listId = FocusedList()) {
            const CDayColumn* list = Column(listId);
            const QRect r = list->currentItem() ? list->visualItemRect(list->currentItem()) : QRect();
            pos = list->viewport()->mapToGlobal(r.isValid() ? r.center() : QPoint(4, 4));
        }
    for (int i = 0; i < m_columnCount; ++i) {
        CDayColumn* list = m_lists[size_t(i)];
        if (!list->isVisible() || !list->rect().contains(list->mapFromGlobal(pos)))
            continue;
        // The menu acts on the item under the pointer: one that is not selected is selected alone, and
        // the list takes the focus. From the keyboard, a selection the list has stays.
        QListWidgetItem* item = list->itemAt(list->viewport()->mapFromGlobal(pos));
        if (event->reason() == QContextMenuEvent::Mouse || list->SelectedCount() == 0) {
            list->setFocus(Qt::MouseFocusReason);
            list->SelectAloneUnlessSelected(item);
        }
        m_router->TrackPopupMenu(kMenuId, kEventsPopup, pos, this);
        return;
    }
}

void CWeekViewDlg::OnTimerTick() {
    UpdateClockLabel(this, kClockLabel);
    MarkToday();
}

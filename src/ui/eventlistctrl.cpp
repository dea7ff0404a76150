// The event list control: rows of non-owning event pointers with their texts, own row drawing,
// header-click sorting and the column settings kept per list in the profile.
#include "ui/eventlistctrl.h"

#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/widgets/services.h"
#include "profile/profile.h"
#include "res/commands.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/pointerset.h"
#include "ui/commandrouter.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <unordered_set>
#include <vector>

namespace {

// Shared by every list: a header click on the column clicked last reverses the order.
int s_lastClickedColumn = -1;

// Reduces a comparison result to -1, 0 or 1, so that multiplying it by the sort direction cannot
// overflow whatever size the comparison returns.
int Sign(int v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// Whole-row ranges over rows (ascending, distinct), one range per run of adjacent rows: the selection
// model compares and merges its ranges pairwise, so thousands of single rows make every change slow.
QItemSelection RowRuns(const QAbstractItemModel& model, const std::vector<int>& rows) {
    QItemSelection runs;
    const int last = qMax(0, model.columnCount() - 1);
    for (size_t i = 0; i < rows.size();) {
        size_t j = i + 1;
        while (j < rows.size() && rows[j] == rows[j - 1] + 1)
            ++j;
        runs.append(QItemSelectionRange(model.index(rows[i], 0), model.index(rows[j - 1], last)));
        i = j;
    }
    return runs;
}

} // namespace

// The rows: each an event the store owns and its texts as of when the row was added or updated. The
// texts are written when first asked for (drawn, read), from the event as it was then and the day
// noted then, so that filling a list of a million rows formats only the rows shown.
class CEventListModel : public QAbstractTableModel {
public:
    using Texts = std::array<QString, CEventListCtrl::kMaxColumns>;
    struct SRow {
        CEventItem* event = nullptr;
        qint64 today = 0; // whole days of the OLE value of the moment the row was written
        mutable std::unique_ptr<Texts> texts;
    };
    // The texts of a row.
    std::function<Texts(const CEventItem& event, qint64 today)> textsOf;

    const QString& Text(const SRow& row, int column) const {
        if (!row.texts)
            row.texts = std::make_unique<Texts>(textsOf(*row.event, row.today));
        return (*row.texts)[size_t(column)];
    }

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_titles.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ToolTipRole)
            return ToolTip(index);
        if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_rows.size() ||
            index.column() >= CEventListCtrl::kMaxColumns)
            return {};
        return Text(m_rows[size_t(index.row())], index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < m_titles.size())
            return m_titles[section];
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

    void SetTitles(const QStringList& titles) {
        beginResetModel();
        m_titles = titles;
        endResetModel();
    }
    const std::vector<SRow>& Rows() const { return m_rows; }
    void Append(SRow row) {
        const int n = int(m_rows.size());
        beginInsertRows({}, n, n);
        m_rows.push_back(std::move(row));
        endInsertRows();
    }
    void AppendAll(std::vector<SRow> rows) {
        if (rows.empty())
            return;
        const int n = int(m_rows.size());
        beginInsertRows({}, n, n + int(rows.size()) - 1);
        m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()),
                      std::make_move_iterator(rows.end()));
        endInsertRows();
    }
    void Replace(int row, SRow value) {
        m_rows[size_t(row)] = std::move(value);
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    void Remove(int row) {
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }
    void Clear() {
        if (m_rows.empty())
            return;
        beginRemoveRows({}, 0, int(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    // Drops the rows that match in one pass; the selection and current row of the others follow them.
    template <typename Pred> void RemoveIf(Pred drop) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> newRowOf(m_rows.size(), -1);
        std::vector<SRow> kept;
        kept.reserve(m_rows.size());
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (drop(m_rows[i]))
                continue;
            newRowOf[i] = int(kept.size());
            kept.push_back(std::move(m_rows[i]));
        }
        m_rows = std::move(kept);
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& i : from) {
            const int row = newRowOf[size_t(i.row())];
            to.append(row < 0 ? QModelIndex() : index(row, i.column()));
        }
        changePersistentIndexList(from, to);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    // Stable sort by less; selection and current row follow their rows.
    template <typename Less> void Sort(Less less) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> order(m_rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return less(m_rows[size_t(a)], m_rows[size_t(b)]); });
        std::vector<SRow> sorted;
        sorted.reserve(m_rows.size());
        std::vector<int> newRowOf(m_rows.size());
        for (size_t i = 0; i < order.size(); ++i) {
            sorted.push_back(std::move(m_rows[size_t(order[i])]));
            newRowOf[size_t(order[i])] = int(i);
        }
        m_rows = std::move(sorted);
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& i : from)
            to.append(index(newRowOf[size_t(i.row())], i.column()));
        changePersistentIndexList(from, to);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    // Called on demand with the row's event and the column; while it is empty the list has no
    // tooltips.
    CEventListCtrl::ToolTipProvider toolTips;

private:
    QVariant ToolTip(const QModelIndex& index) const {
        if (!toolTips || !index.isValid() || size_t(index.row()) >= m_rows.size())
            return {};
        const CEventItem* event = m_rows[size_t(index.row())].event;
        const QString tip = event ? toolTips(*event, index.column()) : QString();
        // An empty tip is answered as an invalid value, the same as having no tip at all.
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }

    QStringList m_titles;
    std::vector<SRow> m_rows;
};

CEventListCtrl::CEventListCtrl(QWidget* parent) : QTreeView(parent), m_model(new CEventListModel(this)) {
    m_model->textsOf = [this](const CEventItem& event, qint64 today) { return RowTexts(&event, today); };
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    // The right button opens the owner's menu from mousePressEvent.
    setContextMenuPolicy(Qt::PreventContextMenu);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    connect(header(), &QHeaderView::sectionClicked, this, &CEventListCtrl::OnColumnClick);
    // The selected count is counted again once after each change of the selection or the rows, however
    // often the owner's command updates ask for it.
    const auto recount = [this] { m_selectedCount = -1; };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, recount);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, recount);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, recount);
    connect(m_model, &QAbstractItemModel::modelReset, this, recount);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, recount);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CEventListCtrl::SelectionChanged);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT RowDoubleClicked(index.row()); });
}

// The header is a child widget and is destroyed only by the base class, so its widths can still be
// read here.
CEventListCtrl::~CEventListCtrl() {
    SaveSettings();
}

QString CEventListCtrl::GetSectionName() const {
    return m_section < 0 ? QString() : LoadString(m_section);
}

void CEventListCtrl::SetUp(int sectionId, int columnCount, int defaultSortColumn, int menuPopup,
                           int defaultSortDirection) {
    m_columnCount = qBound(0, columnCount, kMaxColumns);
    m_section = sectionId;
    m_menuPopup = menuPopup;
    const QString section = GetSectionName();

    QStringList titles;
    for (int i = 0; i < m_columnCount; ++i)
        titles << LoadString(ColumnTitleStringId(i)).left(1023);
    m_model->SetTitles(titles);
    m_defaultWidths = DefaultWidths();
    for (int i = 0; i < m_columnCount; ++i) {
        const int stored = CProfile::GetProfileInt(section, QStringLiteral("ColumnWidth%1").arg(i), -1);
        // 0 is a width too: it hides the column.
        const int width =
            stored < 0 ? m_defaultWidths[size_t(i)] : qMin(stored, header()->maximumSectionSize());
        header()->resizeSection(i, width);
    }

    const int column = CProfile::GetProfileInt(section, QStringLiteral("SortColumn"), defaultSortColumn);
    if (column >= 0 && column < m_columnCount)
        m_sortColumn = column;
    const int direction =
        CProfile::GetProfileInt(section, QStringLiteral("SortDirection"), defaultSortDirection);
    if (direction == 1 || direction == -1)
        m_sortDirection = direction;
    Sort();
}

void CEventListCtrl::SaveSettings() const {
    // A negative section marks a list without stored settings. The destructor comes through here
    // too, so a list that has no section writes nothing.
    if (m_section < 0)
        return;
    const QString section = GetSectionName();
    for (int i = 0; i < m_columnCount; ++i)
        CProfile::WriteProfileInt(section, QStringLiteral("ColumnWidth%1").arg(i), GetColumnWidth(i));
    CProfile::WriteProfileInt(section, QStringLiteral("SortColumn"), m_sortColumn);
    CProfile::WriteProfileInt(section, QStringLiteral("SortDirection"), m_sortDirection);
}

// The one place that chooses the date of a row. The texts of columns 5 and 6 and the sorting by
// them both use it, so they cannot disagree.
const COleDateTime& CEventListCtrl::ListDate(const CEventItem& event) const {
    return m_occurrenceDateMode ? event.GetDueOccurrence() : event.GetStartDate();
}

// The column numbers must match those in RowTexts. The result is negative, zero or positive for
// ascending order; Sort applies the direction.
int CEventListCtrl::CompareEvents(const CEventItem& a, const CEventItem& b, const QCollator& collator) const {
    switch (m_sortColumn) {
    case 0:
        return collator.compare(a.GetDescription(), b.GetDescription());
    case 1:
        return CEventItem::CompareByBeginTime(a, b);
    case 2:
        return CEventItem::CompareByEndTime(a, b);
    case 3:
        return CEventItem::CompareByPriority(a, b);
    case 4:
        return collator.compare(a.GetFlagsText(), b.GetFlagsText());
    case 5:
    // The day count is the date less the same today for each row, so both columns sort by the
    // date. Comparing the texts would put "10" before "9".
    case 6:
        return COleDateTime::Compare(ListDate(a), ListDate(b));
    default:
        // Treats all rows as equal, and since the sort is stable they keep their present order.
        return 0;
    }
}

namespace {

// A row's sort key in the columns of times, priority and dates: compared as CompareEvents compares
// the events, without reading them again for each comparison.
struct SSortKey {
    std::int64_t first = 0;
    double second = 0;
    bool operator<(const SSortKey& other) const {
        return first != other.first ? first < other.first : second < other.second;
    }
};

} // namespace

void CEventListCtrl::Sort() {
    const CWaitCursor wait;
    const std::vector<CEventListModel::SRow>& rows = m_model->Rows();
    const CEventListModel::SRow* first = rows.data();
    const bool keyed = (m_sortColumn >= 1 && m_sortColumn <= 3) || m_sortColumn == 5 || m_sortColumn == 6;
    if (keyed) {
        std::vector<SSortKey> keys(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const CEventItem& e = *rows[i].event;
            SSortKey& k = keys[i];
            switch (m_sortColumn) {
            case 1:
                k.first = e.m_begin.GetMinuteOfDay();
                break;
            case 2: // set times first, unset ones all alike
                k.first = e.m_end.IsSet() ? 0 : 1;
                k.second = e.m_end.IsSet() ? double(e.m_end.GetMinuteOfDay()) : 0.0;
                break;
            case 3:
                k.first = e.GetPriority();
                break;
            default: { // not-a-number last, all alike
                const double linear = COleDateTime::ToLinear(ListDate(e).m_dt);
                k.first = std::isnan(linear) ? 1 : 0;
                k.second = std::isnan(linear) ? 0.0 : linear;
                break;
            }
            }
        }
        const bool ascending = m_sortDirection > 0;
        m_model->Sort([&](const CEventListModel::SRow& x, const CEventListModel::SRow& y) {
            const SSortKey& kx = keys[size_t(&x - first)];
            const SSortKey& ky = keys[size_t(&y - first)];
            return ascending ? kx < ky : ky < kx;
        });
        return;
    }
    // The locale's comparison, case counting, read once per sort.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    m_model->Sort([&](const CEventListModel::SRow& x, const CEventListModel::SRow& y) {
        return Sign(CompareEvents(*x.event, *y.event, collator)) * m_sortDirection < 0;
    });
}

std::vector<int> CEventListCtrl::DefaultWidths() const {
    // The widest text of each column in the locale's forms: times of every hour, dates of every month,
    // the priorities, both flags, and the days from the first tracked day to the last.
    int widest[kMaxColumns] = {};
    const QFontMetrics fm = fontMetrics();
    const auto take = [&](int column, const QString& text) {
        widest[column] = qMax(widest[column], fm.horizontalAdvance(text));
    };
    for (int hour = 0; hour < 24; ++hour) {
        CEventTime time;
        time.Set(hour, 58, true);
        take(1, time.Format());
        take(2, time.Format());
    }
    for (int priority = 1; priority <= 10; ++priority)
        take(3, FormatText(QStringLiteral("%d"), {priority}));
    take(4, LoadString(kStrRemindsMark) + LoadString(kStrRepeatsMark));
    for (int month = 1; month <= 12; ++month)
        take(5, FormatShortDate(COleDateTime(2028, month, 28, 0, 0, 0)));
    take(6, FormatText(QStringLiteral("%d"), {-73048}));
    // Each column holds its title with "XXX" and what the header draws around it, and its widest text with
    // the row's padding; the description takes the room the others leave.
    const int pad = fm.horizontalAdvance(u'*') / 2;
    std::vector<int> widths;
    for (int i = 0; i < m_columnCount; ++i) {
        const QString title = m_model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        int width = qMax(fm.horizontalAdvance(title + QStringLiteral("XXX")), header()->sectionSizeHint(i));
        if (i > 0)
            width = qMax(width, widest[i] + 2 * pad);
        widths.push_back(width);
    }
    if (!widths.empty()) {
        const int room = width() - 2 * frameWidth() -
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) -
                         std::accumulate(widths.begin() + 1, widths.end(), 0);
        widths[0] = qMax(widths[0], room);
    }
    return widths;
}

std::array<QString, CEventListCtrl::kMaxColumns> CEventListCtrl::RowTexts(const CEventItem* event,
                                                                          qint64 today) const {
    std::array<QString, kMaxColumns> t;
    t[0] = event->GetDescription();
    t[1] = event->m_begin.Format();
    t[2] = event->m_end.Format();
    t[3] = FormatText(QStringLiteral("%d"), {event->GetPriority()});
    t[4] = event->GetFlagsText();
    const COleDateTime& date = ListDate(*event);
    if (m_columnCount > 5)
        t[5] = FormatShortDate(date);
    if (m_columnCount > 6) {
        // Whole days of the OLE values, cut toward zero: 0 for today, negative for past days.
        const qint64 days = qint64(std::trunc(date.m_dt)) - today;
        t[6] = FormatText(QStringLiteral("%d"), {days});
    }
    return t;
}

namespace {

// A row of the event, its texts written when first asked for; only "Days Until" needs the day.
CEventListModel::SRow NewRow(CEventItem* event, int columnCount) {
    CEventListModel::SRow row;
    row.event = event;
    if (columnCount > 6)
        row.today = qint64(std::trunc(GetLocalNow().m_dt));
    return row;
}

} // namespace

void CEventListCtrl::AddEventRow(CEventItem* event, bool selectAlone) {
    if (!event)
        return;
    m_model->Append(NewRow(event, m_columnCount));
    if (selectAlone)
        SelectEvent(event, true);
}

void CEventListCtrl::AddEventRows(const EventList& events) {
    std::vector<CEventListModel::SRow> rows;
    rows.reserve(size_t(events.size()));
    for (CEventItem* event : events)
        if (event)
            rows.push_back(NewRow(event, m_columnCount));
    m_model->AppendAll(std::move(rows));
}

void CEventListCtrl::UpdateEventRow(int row, CEventItem* event) {
    if (!event || row < 0 || row >= GetItemCount())
        return;
    m_model->Replace(row, NewRow(event, m_columnCount));
}

int CEventListCtrl::SelectEvent(const CEventItem* event, bool exclusive) {
    std::vector<int> matches;
    const auto& rows = m_model->Rows();
    for (int r = 0; r < int(rows.size()); ++r)
        if (rows[size_t(r)].event == event)
            matches.push_back(r);
    // Exclusive: one change that clears the other rows, not a deselection of each of them.
    const QItemSelection select = RowRuns(*m_model, matches);
    if (exclusive)
        selectionModel()->select(select, QItemSelectionModel::ClearAndSelect);
    else if (!select.isEmpty())
        selectionModel()->select(select, QItemSelectionModel::Select);
    return int(matches.size());
}

// First means topmost in the list, not first clicked. Without a selection the result is null and
// row, if given, becomes -1.
CEventItem* CEventListCtrl::GetFirstSelected(int* row) const {
    const std::vector<int> rows = GetSelectedRows();
    if (row)
        *row = rows.empty() ? -1 : rows.front();
    return rows.empty() ? nullptr : GetEvent(rows.front());
}

EventList CEventListCtrl::KeepSelected(const EventList& events) const {
    CPointerSet wanted(size_t(events.size()));
    for (const CEventItem* e : events)
        wanted.Insert(e);
    EventList kept;
    for (int r : GetSelectedRows()) {
        CEventItem* e = GetEvent(r);
        if (wanted.Contains(e))
            kept.append(e);
    }
    return kept;
}

// Changes only the header; the profile keeps the old widths until SaveSettings runs.
void CEventListCtrl::RestoreColumnWidths() {
    for (size_t i = 0; i < m_defaultWidths.size(); ++i)
        header()->resizeSection(int(i), m_defaultWidths[i]);
}

int CEventListCtrl::GetItemCount() const {
    return m_model->rowCount();
}

CEventItem* CEventListCtrl::GetEvent(int row) const {
    return row >= 0 && row < GetItemCount() ? m_model->Rows()[size_t(row)].event : nullptr;
}

QString CEventListCtrl::GetItemText(int row, int column) const {
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= kMaxColumns)
        return {};
    return m_model->Text(m_model->Rows()[size_t(row)], column);
}

bool CEventListCtrl::IsRowSelected(int row) const {
    return row >= 0 && row < GetItemCount() && selectionModel()->isRowSelected(row, {});
}

int CEventListCtrl::SelectEvents(const std::unordered_set<const CEventItem*>& events) {
    std::vector<int> matches;
    const auto& rows = m_model->Rows();
    for (int r = 0; r < int(rows.size()); ++r)
        if (events.count(rows[size_t(r)].event))
            matches.push_back(r);
    const QItemSelection select = RowRuns(*m_model, matches);
    if (!select.isEmpty())
        selectionModel()->select(select, QItemSelectionModel::Select);
    return int(matches.size());
}

int CEventListCtrl::GetSelectedCount() const {
    if (m_selectedCount < 0)
        m_selectedCount = int(GetSelectedRows().size());
    return m_selectedCount;
}

std::vector<int> CEventListCtrl::GetSelectedRows() const {
    // From the selection's ranges, which the list always makes of whole rows, in one pass over them
    // and the rows: selectedRows() tests each row against every range.
    const int count = GetItemCount();
    std::vector<char> marked(size_t(count), 0);
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int r = qMax(0, range.top()), end = qMin(count - 1, range.bottom()); r <= end; ++r)
            marked[size_t(r)] = 1;
    std::vector<int> rows;
    for (int r = 0; r < count; ++r)
        if (marked[size_t(r)])
            rows.push_back(r);
    return rows;
}

// Removes the row and leaves the event alone. The rows below move up by one, so a caller deleting
// several by number should go from the bottom.
void CEventListCtrl::DeleteRow(int row) {
    if (row >= 0 && row < GetItemCount())
        m_model->Remove(row);
}

void CEventListCtrl::DeleteRows(const std::vector<int>& rows) {
    const int count = GetItemCount();
    std::vector<char> drop(size_t(count), 0);
    bool any = false;
    for (int r : rows)
        if (r >= 0 && r < count)
            drop[size_t(r)] = any = 1;
    if (!any)
        return;
    // One pass, not one removal (and one selection change) per row.
    const CEventListModel::SRow* first = m_model->Rows().data();
    m_model->RemoveIf([&](const CEventListModel::SRow& row) { return drop[size_t(&row - first)] != 0; });
}

void CEventListCtrl::WatchStore(CVantryDoc* store) {
    // Dropping the former connection first means that one store at most is watched; passing null
    // just stops watching.
    disconnect(m_storeConnection);
    if (store)
        m_storeConnection = connect(store, &CVantryDoc::EventsChanged, this, &CEventListCtrl::ApplyChange);
}

void CEventListCtrl::ApplyChange(const SEventChange& change) {
    if (change.kind == EventChange::Added || GetItemCount() == 0)
        return;
    // A set, so that a change of thousands of events against thousands of rows stays linear.
    CPointerSet named(size_t(change.events.size()));
    for (const CEventItem* e : change.events)
        named.Insert(e);
    if (change.kind == EventChange::Removed) {
        m_model->RemoveIf([&named](const CEventListModel::SRow& row) { return named.Contains(row.event); });
        return;
    }
    bool touched = false;
    SetRedraw(false);
    for (int r = GetItemCount() - 1; r >= 0; --r) {
        CEventItem* event = GetEvent(r);
        if (!named.Contains(event))
            continue;
        touched = true;
        UpdateEventRow(r, event);
    }
    if (touched && change.kind == EventChange::Modified)
        Sort();
    SetRedraw(true);
}

void CEventListCtrl::SetToolTipProvider(ToolTipProvider provider) {
    m_model->toolTips = std::move(provider);
}

// Asks the model through the tooltip role, the way the view does; a row or column out of range
// gives an empty string.
QString CEventListCtrl::GetToolTip(int row, int column) const {
    return m_model->data(m_model->index(row, column), Qt::ToolTipRole).toString();
}

// Returns the topmost row of the event, or -1.
int CEventListCtrl::FindEventRow(const CEventItem* event) const {
    for (int r = 0; r < GetItemCount(); ++r)
        if (GetEvent(r) == event)
            return r;
    return -1;
}

void CEventListCtrl::DeleteAllRows() {
    m_model->Clear();
}

// The calls are not counted: one call with true ends any number of calls with false, so pairs must
// not be nested.
void CEventListCtrl::SetRedraw(bool on) {
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

int CEventListCtrl::GetColumnWidth(int column) const {
    return column >= 0 && column < m_columnCount ? header()->sectionSize(column) : 0;
}

int CEventListCtrl::GetDefaultColumnWidth(int column) const {
    return column >= 0 && size_t(column) < m_defaultWidths.size() ? m_defaultWidths[size_t(column)] : 0;
}

void CEventListCtrl::OnColumnClick(int column) {
    m_sortColumn = column;
    // From a fresh start, clicks on column 2 give 1, then -1, then 1 again. The last clicked
    // column is updated only after this comparison, which needs the old value.
    m_sortDirection = column == s_lastClickedColumn ? -m_sortDirection : 1;
    Sort();
    s_lastClickedColumn = column;
}

int CEventListCtrl::LastClickedColumn() {
    return s_lastClickedColumn;
}
// No real column is -1, so the next header click sorts ascending.
void CEventListCtrl::ResetLastClickedColumn() {
    s_lastClickedColumn = -1;
}

// Text that fits comes back unchanged, otherwise its longest fitting start plus the ellipsis. If
// not even one character fits, the ellipsis comes back alone, even when it is wider than the
// width.
QString CEventListCtrl::FitText(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis = LoadString(kStrEllipsis);
    // The longest start of the text that fits with the ellipsis, found by halving the lengths in
    // question, not by shaping one length after another. Starts that end inside a pair of surrogates
    // (an undrawable half) are weighed apart from the others: in each kind a start is never narrower
    // than a shorter one, so that this finds what removing one character at a time from the end finds.
    const auto fits = [&](qsizetype length) {
        return metrics.horizontalAdvance(text.left(length) + ellipsis) <= width;
    };
    const auto splitsPair = [&text](qsizetype length) {
        return length > 0 && length < text.size() && text[length - 1].isHighSurrogate() &&
               text[length].isLowSurrogate();
    };
    // The largest of lengths (ascending) that fits, or 0.
    const auto longest = [&fits](const auto& lengthAt, qsizetype count) {
        // Positions up to kept fit and those from tooLong on do not; -1 and count lie outside the
        // list and are never measured. With five lengths of which 1 to 3 fit, position 2 is tried
        // and fits, position 3 does not, and lengthAt(2) gives 3.
        qsizetype kept = -1;
        qsizetype tooLong = count;
        while (tooLong - kept > 1) {
            const qsizetype middle = kept + (tooLong - kept) / 2;
            if (fits(lengthAt(middle)))
                kept = middle;
            else
                tooLong = middle;
        }
        return kept < 0 ? qsizetype(0) : lengthAt(kept);
    };
    qsizetype kept = 0;
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); })) {
        // Without surrogates position i simply stands for length i + 1, so no lists of lengths are
        // needed.
        kept = longest([](qsizetype i) { return i + 1; }, text.size());
    } else {
        std::vector<qsizetype> whole;
        std::vector<qsizetype> split;
        // Filling both lists from short to long gives the ascending order that the halving needs.
        // The full length never splits a pair, so it goes to whole.
        for (qsizetype length = 1; length <= text.size(); ++length)
            (splitsPair(length) ? split : whole).push_back(length);
        const auto at = [](const std::vector<qsizetype>& lengths) {
            // The lambda refers to the vector and does not copy it, so whole and split must
            // outlive the search.
            return [&lengths](qsizetype i) { return lengths[size_t(i)]; };
        };
        kept = std::max(longest(at(whole), qsizetype(whole.size())),
                        longest(at(split), qsizetype(split.size())));
    }
    return text.left(kept) + ellipsis;
}

// Uses the same padding and width as drawRow, so it gives the text as painted in a column wide
// enough to show any.
QString CEventListCtrl::GetDisplayedText(int row, int column) const {
    const int pad = fontMetrics().horizontalAdvance(u'*') / 2;
    return FitText(GetItemText(row, column), fontMetrics(), GetColumnWidth(column) - 2 * pad);
}

void CEventListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const int row = index.row();
    // The Active colours are used even when another window is active, so the selection does not
    // fade there.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    // Scrolling sideways moves the row's start out of view on the left. With an offset of 40, left
    // is -40, and in a viewport 500 wide the row is at least 540 wide, so the bar still reaches
    // the right edge.
    const int left = -header()->offset();
    const QRect rowRect(left, option.rect.top(), qMax(header()->length(), viewport()->width() - left),
                        option.rect.height());
    const bool selected = IsRowSelected(row);
    painter->save();
    painter->fillRect(rowRect, palette().color(group, selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));

    // The focus frame is drawn before the loop below sets its clip, which would otherwise cut it
    // down to a single cell.
    if (hasFocus() && currentIndex().isValid() && currentIndex().row() == row) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rowRect;
        focus.palette.setColor(QPalette::WindowText, Qt::black);
        focus.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }

    const QFontMetrics& metrics = fontMetrics();
    const int pad = metrics.horizontalAdvance(u'*') / 2;
    int x = 0;
    for (int i = 0; i < m_columnCount; ++i) {
        const int w = GetColumnWidth(i);
        // QRect counts both corner points as inside, hence the -1: a column 100 wide with padding
        // 3 runs from 3 to 96, which is 94 pixels, or w - 2 * pad.
        const QRect textRect(QPoint(left + x + pad, rowRect.top()),
                             QPoint(left + x + w - pad - 1, rowRect.bottom()));
        // A hidden column, or one no wider than its padding, draws nothing, but its width still
        // moves x on.
        if (textRect.width() > 0) {
            // Plain drawText: "&" stays itself.
            painter->setClipRect(textRect);
            painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              FitText(GetItemText(row, i), metrics, textRect.width()));
        }
        x += w;
    }
    painter->restore();
}

void CEventListCtrl::mousePressEvent(QMouseEvent* event) {
    // The base class runs first, so the click has already updated the selection when the owner
    // opens its menu. The signal is also sent for a click below the last row.
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        Q_EMIT ContextMenuRequested(m_menuPopup, event->globalPosition().toPoint());
}

void CEventListCtrl::keyPressEvent(QKeyEvent* event) {
    // In the main window Delete, Return and Insert run the window's commands on the list; a dialog's
    // list keeps its keys (Return presses the dialog's default button).
    if (!qobject_cast<const QDialog*>(window())) {
        const QKeySequence pressed(
            QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
        for (const SListKey& k : EventListKeys()) {
            if (QKeySequence(k.key, QKeySequence::PortableText) != pressed)
                continue;
            if (auto* router = window()->findChild<CCommandRouter*>(QString(), Qt::FindDirectChildrenOnly)) {
                router->Send(k.command);
                event->accept();
                return;
            }
        }
    }
    QTreeView::keyPressEvent(event);
}

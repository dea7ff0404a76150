// The Week View's day list: items that carry their events, tooltips made when asked for, drags between
// the columns of one window, and the keys the window gives the lists.
#include "dialogs/daycolumn.h"

#include "model/eventitem.h"
#include "res/ids_week.h"
#include "res/strings.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

using namespace WeekViewIds;

// An item showing an event's description. Its tooltip is made when the pointer rests on it, so that
// filling a column costs no formatting; the lists are refilled at every change of the store, so the
// event is alive whenever the item is asked.
class CDayItem final : public QListWidgetItem {
public:
    explicit CDayItem(CEventItem* event)
        : QListWidgetItem(event->GetDescription(), nullptr, QListWidgetItem::UserType), m_event(event) {}

    CEventItem* Event() const { return m_event; }

    QVariant data(int role) const override {
        if (role == Qt::ToolTipRole) {
            // Rich text, so that markup in a description or the details shows as typed.
            const QStringList lines = CDayColumn::ToolTipText(*m_event).split(u'\n');
            QStringList escaped;
            for (const QString& line : lines)
                escaped << line.toHtmlEscaped();
            return QString(QStringLiteral("<qt><p style=\"white-space:pre\">") +
                           escaped.join(QStringLiteral("<br/>")) + QStringLiteral("</p></qt>"));
        }
        if (role == Qt::AccessibleTextRole)
            return text();
        return QListWidgetItem::data(role);
    }

private:
    CEventItem* m_event;
};

} // namespace

QString CDayColumn::DragMimeType() {
    return QStringLiteral("application/x-orvana-week-items");
}

CDayColumn::CDayColumn(const void* owner, int listId, QWidget* parent)
    : QListWidget(parent), m_owner(owner), m_listId(listId) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void CDayColumn::SetEvents(const QList<CEventItem*>& events) {
    clear();
    for (CEventItem* e : events)
        addItem(new CDayItem(e));
}

CEventItem* CDayColumn::EventAt(int row) const {
    const QListWidgetItem* it = item(row);
    return it && it->type() == QListWidgetItem::UserType ? static_cast<const CDayItem*>(it)->Event()
                                                         : nullptr;
}

QList<int> CDayColumn::SelectedRows() const {
    // From the selection's ranges in one pass: asking each item tests it against every range.
    std::vector<char> marked(size_t(count()), 0);
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int r = qMax(0, range.top()), end = qMin(count() - 1, range.bottom()); r <= end; ++r)
            marked[size_t(r)] = 1;
    QList<int> rows;
    for (int r = 0; r < count(); ++r)
        if (marked[size_t(r)])
            rows.append(r);
    return rows;
}

QList<CEventItem*> CDayColumn::SelectedEvents() const {
    QList<CEventItem*> events;
    for (int r : SelectedRows())
        if (CEventItem* e = EventAt(r))
            events.append(e);
    return events;
}

int CDayColumn::SelectedCount() const {
    return int(SelectedRows().size());
}

bool CDayColumn::SelectEvent(const CEventItem* event) {
    for (int r = 0; r < count(); ++r) {
        if (EventAt(r) != event)
            continue;
        item(r)->setSelected(true);
        setCurrentRow(r, QItemSelectionModel::NoUpdate);
        scrollToItem(item(r));
        return true;
    }
    return false;
}

int CDayColumn::SelectEvents(const QList<CEventItem*>& events) {
    // The first row of each event, found in one pass over the rows.
    std::unordered_map<const CEventItem*, int> rowOf;
    for (int r = count() - 1; r >= 0; --r)
        if (const CEventItem* e = EventAt(r))
            rowOf[e] = r;
    std::vector<int> rows;
    int last = -1;
    for (const CEventItem* e : events)
        if (const auto it = rowOf.find(e); it != rowOf.end()) {
            rows.push_back(it->second);
            last = it->second;
        }
    if (rows.empty())
        return 0;
    const int found = int(rows.size());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Runs of adjacent rows: the selection model compares its ranges pairwise.
    QItemSelection select;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i + 1;
        while (j < rows.size() && rows[j] == rows[j - 1] + 1)
            ++j;
        select.append(QItemSelectionRange(model()->index(rows[i], 0), model()->index(rows[j - 1], 0)));
        i = j;
    }
    selectionModel()->select(select, QItemSelectionModel::Select);
    setCurrentRow(last, QItemSelectionModel::NoUpdate);
    scrollToItem(item(last));
    return found;
}

QString CDayColumn::ToolTipText(const CEventItem& event) {
    QStringList lines;
    if (event.m_begin.IsSet())
        lines << FormatString(kStrTipBegins, {event.m_begin.Format()});
    if (event.m_end.IsSet())
        lines << FormatString(kStrTipEnds, {event.m_end.Format()});
    lines << FormatString(kStrTipPriority, {event.GetPriority()});
    QString details = event.GetDetails();
    details.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QString first = details.section(u'\n', 0, 0).trimmed();
    if (!first.isEmpty())
        lines << first;
    return lines.join(u'\n');
}

QMimeData* CDayColumn::MakeDragData(const QList<int>& rows) const {
    QStringList numbers;
    for (int r : rows)
        numbers << QString::number(r);
    const QString text = QStringLiteral("%1;%2;%3")
                             .arg(QString::number(quintptr(m_owner), 16))
                             .arg(m_listId)
                             .arg(numbers.join(u','));
    auto* data = new QMimeData;
    data->setData(DragMimeType(), text.toLatin1());
    return data;
}

bool CDayColumn::ReadDragData(const QMimeData* data, const void* owner, int& sourceListId, QList<int>& rows) {
    rows.clear();
    if (!data || !data->hasFormat(DragMimeType()))
        return false;
    // Data from another window (or another program) is no drag of ours.
    const QStringList parts = QString::fromLatin1(data->data(DragMimeType())).split(u';');
    bool ok = false;
    if (parts.size() != 3 || parts[0].toULongLong(&ok, 16) != quintptr(owner) || !ok)
        return false;
    sourceListId = parts[1].toInt(&ok);
    if (!ok || ColumnOfList(sourceListId) < 0)
        return false;
    for (const QString& n : parts[2].split(u',', Qt::SkipEmptyParts)) {
        const int row = n.toInt(&ok);
        if (!ok || row < 0)
            return false;
        rows.append(row);
    }
    return !rows.isEmpty();
}

void CDayColumn::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    Q_EMIT FocusReceived(m_listId);
}

void CDayColumn::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && event->key() == Qt::Key_Delete) {
        Q_EMIT DeleteRequested(m_listId);
        event->accept();
        return;
    }
    // Enter works on the item rather than pressing the window's default button.
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        Q_EMIT ModifyRequested(m_listId);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CDayColumn::mousePressEvent(QMouseEvent* event) {
    // A right click on an item that is not selected selects it alone, so that the context menu acts on
    // the item under the pointer; on a selected item, or below the items, the selection stays.
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        SelectAloneUnlessSelected(itemAt(event->position().toPoint()));
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void CDayColumn::SelectAloneUnlessSelected(QListWidgetItem* item) {
    if (item && !item->isSelected())
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
}

void CDayColumn::startDrag(Qt::DropActions supportedActions) {
    // Not the item view's own drag: it would take the moved rows out of this list afterwards, while the
    // window refills every list from the store.
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeDragData(rows));
    drag->exec(supportedActions & (Qt::MoveAction | Qt::CopyAction), Qt::MoveAction);
}

bool CDayColumn::AcceptsDrag(const QDropEvent* event, int& sourceListId, QList<int>& rows) const {
    return m_dropsAllowed && ReadDragData(event->mimeData(), m_owner, sourceListId, rows) &&
           sourceListId != m_listId;
}

void CDayColumn::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void CDayColumn::dragMoveEvent(QDragMoveEvent* event) {
    int source = 0;
    QList<int> rows;
    if (!AcceptsDrag(event, source, rows)) {
        event->ignore();
        return;
    }
    event->setDropAction(event->modifiers() & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

void CDayColumn::dropEvent(QDropEvent* event) {
    int source = 0;
    QList<int> rows;
    if (!AcceptsDrag(event, source, rows)) {
        event->ignore();
        return;
    }
    const bool copy = event->modifiers() & Qt::ControlModifier;
    event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    Q_EMIT EventsDropped(source, rows, m_listId, copy);
}

QStringList CDayColumn::mimeTypes() const {
    return {DragMimeType()};
}

Qt::DropActions CDayColumn::supportedDropActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

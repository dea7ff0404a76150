// CDayColumn: one day list of the Week View window: the day's events as items carrying the event, a
// tooltip per item, drag and drop of items between the columns, and the keys Delete and Enter.
#pragma once

#include <QListWidget>

class CEventItem;

class CDayColumn : public QListWidget {
    Q_OBJECT

public:
    // The format of the data that a drag between columns carries.
    static QString DragMimeType();

    // owner tells drags of this window from those of any other; listId is the list's control id.
    CDayColumn(const void* owner, int listId, QWidget* parent = nullptr);

    int ListId() const { return m_listId; }
    // Replaces the items with the events, in this order.
    void SetEvents(const QList<CEventItem*>& events);
    CEventItem* EventAt(int row) const;
    // The events of the selected items, from the top.
    QList<CEventItem*> SelectedEvents() const;
    // The selected rows, from the top.
    QList<int> SelectedRows() const;
    int SelectedCount() const;
    // Selects the first item of the event (keeping the other selected items); false when none carries it.
    bool SelectEvent(const CEventItem* event);
    // SelectEvent of each event in order, as one change of the selection: the item of the last event
    // found becomes the current one and is scrolled to. Returns how many were found.
    int SelectEvents(const QList<CEventItem*>& events);
    // A right click's selection: an item that is not selected becomes the only selected one (and the
    // current one); a selected item, or none, leaves the selection as it is.
    void SelectAloneUnlessSelected(QListWidgetItem* item);
    // Whether drops are taken (the day lies in the tracked years).
    void SetDropsAllowed(bool allowed) { m_dropsAllowed = allowed; }

    // The data that a drag of these rows carries, and its reading: the owner, the source list and the rows.
    QMimeData* MakeDragData(const QList<int>& rows) const;
    static bool ReadDragData(const QMimeData* data, const void* owner, int& sourceListId, QList<int>& rows);
    // The tooltip text of an event: begin and end times, priority, the first line of the details.
    static QString ToolTipText(const CEventItem& event);

Q_SIGNALS:
    void FocusReceived(int listId);
    // Delete and Enter (Enter asks for Modify).
    void DeleteRequested(int listId);
    void ModifyRequested(int listId);
    // Items of sourceListId dropped here; copy when Ctrl was held.
    void EventsDropped(int sourceListId, const QList<int>& rows, int targetListId, bool copy);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;

private:
    // Whether a drag can end here: drops allowed, a drag of this window's items from another list. Reads
    // its source list and rows.
    bool AcceptsDrag(const QDropEvent* event, int& sourceListId, QList<int>& rows) const;

    const void* m_owner;
    int m_listId;
    bool m_dropsAllowed = true;
};

// CEventListCtrl: the sortable report list of events shared by the month view and the reminder,
// expired-events and search-results windows; it draws its own rows, keeps its columns in the profile
// and follows the store's changes. The operations on the selected events are in lists/eventlistops.h.
#pragma once

#include "store/vantrydoc.h"

#include <QTreeView>
#include <array>
#include <functional>
#include <unordered_set>
#include <vector>

class CEventItem;
class CEventListModel;
class QCollator;

class CEventListCtrl : public QTreeView {
    Q_OBJECT

public:
    static constexpr int kMaxColumns = 7;

    explicit CEventListCtrl(QWidget* parent = nullptr);
    // Saves the column widths and sort order when SetUp has run.
    ~CEventListCtrl() override;

    // Columns 5 and 6 ("Date", "Days Until") use each event's due occurrence instead of its start
    // date. Set before SetUp.
    void SetOccurrenceDateMode(bool on) { m_occurrenceDateMode = on; }
    bool IsOccurrenceDateMode() const { return m_occurrenceDateMode; }

    // Creates columnCount (5..7) columns titled by strings 175.., reads their widths and the sort
    // order from the profile section named by string sectionId, and sorts. menuPopup is the index of
    // the owner's popup offered on a right click (see ContextMenuRequested). direction: 1 or -1.
    void SetUp(int sectionId, int columnCount, int defaultSortColumn, int menuPopup,
               int defaultSortDirection);
    // Writes "ColumnWidth%d", "SortColumn" and "SortDirection" into the list's section.
    void SaveSettings() const;
    // Orders the rows by the sort column and direction; ties keep their order.
    void Sort();
    // Appends an unselected row for the event; with selectAlone, then selects only that row.
    void AddEventRow(CEventItem* event, bool selectAlone);
    // Appends an unselected row for each event (nulls skipped), in order, as one insertion.
    void AddEventRows(const EventList& events);
    // Rewrites the row's texts (and its event) from the event.
    void UpdateEventRow(int row, CEventItem* event);
    // Selects the rows of the event; with exclusive, clears every other row. The current row and the
    // scroll position stay. Returns the number of rows of that event.
    int SelectEvent(const CEventItem* event, bool exclusive);
    // Adds the rows of all these events to the selection in one pass; returns how many rows.
    int SelectEvents(const std::unordered_set<const CEventItem*>& events);
    // The event of the first selected row from the top (null when none) and its row (-1).
    CEventItem* GetFirstSelected(int* row = nullptr) const;
    // The selected events that are also in events, in row order.
    EventList KeepSelected(const EventList& events) const;
    // Every column back to its default width: its title plus "XXX" and the widest time, date, priority,
    // flags or day count of the locale, whichever is wider; the description takes the room left.
    void RestoreColumnWidths();

    // Follows the store's changes: rows of removed events go, rows of modified events are rewritten and
    // the rows sorted again. Which added events get rows is the owner's choice. Null stops following.
    void WatchStore(CVantryDoc* store);
    void ApplyChange(const SEventChange& change);
    // The row of the event (the first when it has several), -1 when none.
    int FindEventRow(const CEventItem* event) const;

    // The rows' tooltips: the text for an event in a column (empty for none), asked each time the
    // pointer rests on a cell, so it may name the present day. Null: no tooltips.
    using ToolTipProvider = std::function<QString(const CEventItem& event, int column)>;
    void SetToolTipProvider(ToolTipProvider provider);
    // The tooltip a cell shows, empty for none.
    QString GetToolTip(int row, int column) const;

    // Rows.
    int GetItemCount() const;
    CEventItem* GetEvent(int row) const;
    QString GetItemText(int row, int column) const;
    bool IsRowSelected(int row) const;
    int GetSelectedCount() const;
    // Selected rows, top to bottom.
    std::vector<int> GetSelectedRows() const;
    void DeleteRow(int row);
    // Deletes these rows (any order) at once; the others keep their order and selection.
    void DeleteRows(const std::vector<int>& rows);
    void DeleteAllRows();
    // Suspends drawing during bulk changes; turning it back on draws once.
    void SetRedraw(bool on);

    // Columns and sort order.
    int GetColumnCount() const { return m_columnCount; }
    int GetColumnWidth(int column) const;
    int GetDefaultColumnWidth(int column) const;
    int GetSortColumn() const { return m_sortColumn; }
    int GetSortDirection() const { return m_sortDirection; }
    int GetMenuPopup() const { return m_menuPopup; }
    // The profile section's name; empty before SetUp.
    QString GetSectionName() const;
    // A header click on the column: reverses the order when the same column number was clicked last
    // in any list, else sorts ascending.
    void OnColumnClick(int column);

    // The column clicked last in any list of the process (-1 at start).
    static int LastClickedColumn();
    static void ResetLastClickedColumn();

    // The text as a row shows it in a column: cut and ended with "..." when wider than the column.
    QString GetDisplayedText(int row, int column) const;
    // text, or as many of its first characters as fit together with the ellipsis, then the ellipsis.
    static QString FitText(const QString& text, const QFontMetrics& metrics, int width);

Q_SIGNALS:
    // The selection changed (a row selected or deselected).
    void SelectionChanged();
    // A row was double-clicked.
    void RowDoubleClicked(int row);
    // The right button was pressed (after the list selected the row under it): the owner shows its
    // popup menuPopup at the global position.
    void ContextMenuRequested(int menuPopup, const QPoint& globalPos);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    // The keys of EventListKeys, in the main window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // today: whole days of the OLE value of the moment the row is written.
    std::array<QString, kMaxColumns> RowTexts(const CEventItem* event, qint64 today) const;
    // The width of each column on a first open, and after Restore Column Widths.
    std::vector<int> DefaultWidths() const;
    // The sort key of the sort column: negative when a sorts first (before the direction is applied).
    int CompareEvents(const CEventItem& a, const CEventItem& b, const QCollator& collator) const;
    const COleDateTime& ListDate(const CEventItem& event) const;

    CEventListModel* m_model;
    int m_columnCount = 0;
    int m_section = -1;  // string number of the profile section, -1 before SetUp
    int m_menuPopup = 0; // popup index of the owner's menu bar
    bool m_occurrenceDateMode = false;
    int m_sortColumn = 0;
    int m_sortDirection = 1;          // 1 ascending, -1 descending
    std::vector<int> m_defaultWidths; // pixels, per column
    QMetaObject::Connection m_storeConnection;
    mutable int m_selectedCount = -1; // -1: to be counted
};

// CEventCommands: the user's commands on events as undo steps over the store operations. Each call is
// one step on the undo stack; the stack's clean state drives the calendar's modified flag, and opening
// or creating a calendar empties it. Steps name their events by UID. One belongs to each document
// (For), so every window that changes events shares its history.
#pragma once

#include "store/vantrydoc.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QUndoStack;

class CEventCommands : public QObject {
    Q_OBJECT

public:
    // At most this many steps are kept.
    static constexpr int kUndoLimit = 100;

    explicit CEventCommands(CVantryDoc* doc, QObject* parent = nullptr);
    ~CEventCommands() override;
    // The document's own commands, made as its child on first use; null for no document.
    static CEventCommands* For(CVantryDoc* doc);

    CVantryDoc* Document() const { return m_doc; }
    QUndoStack* Stack() const { return m_stack; }

    // "Add": files the event; returns it. The events returned by these calls are valid until the next
    // change to the store.
    CEventItem* Add(std::unique_ptr<CEventItem> event);
    // "Modify": copies the edited copy over the stored event (CVantryDoc::ApplyEdit).
    void Modify(CEventItem* event, const CEventItem& edited);
    // "Move": the stored event to another start date (CVantryDoc::MoveToDate).
    void MoveToDate(CEventItem* event, const COleDateTime& startDate, const QString& name);
    // Removes the events as one step named name ("Delete", "Cut", "Delete All"); false when none was stored.
    bool Remove(const EventList& events, const QString& name);
    // Files the events as one step named name ("Paste", "Import"); returns them.
    EventList AddMany(std::vector<std::unique_ptr<CEventItem>> events, const QString& name);
    // "Paste": the clipboard onto day (CVantryDoc::MakePasteCopies with accept); returns the pasted events.
    EventList Paste(const COleDateTime& day, const std::function<bool(CEventItem&)>& accept = {});
    // "Acknowledge": the reminders of the events at moment.
    void Acknowledge(const EventList& events, const COleDateTime& moment);

    bool CanUndo() const;
    bool CanRedo() const;
    // The names of the next steps ("Delete"); empty when there is none.
    QString UndoName() const;
    QString RedoName() const;
    void Undo();
    void Redo();
    // Forgets every step; the calendar counts as saved in its present state.
    void Clear();

Q_SIGNALS:
    // The undo or redo step available changed.
    void StepsChanged();

private:
    CVantryDoc* m_doc;
    QUndoStack* m_stack;
};

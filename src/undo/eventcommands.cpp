// The undo steps over the store operations.
#include "undo/eventcommands.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace {

// Files events on the first redo; undo takes them out with their places, redo puts them back there.
class CAddCommand final : public QUndoCommand {
public:
    // AddMany refuses an empty list, so m_pending holds at least one event here and the first redo
    // can tell itself apart from later ones.
    CAddCommand(CVantryDoc& doc, std::vector<std::unique_ptr<CEventItem>> events, const QString& name)
        : QUndoCommand(name), m_doc(doc), m_pending(std::move(events)) {}

    void redo() override {
        // Events still pending mean this is the first redo. Later redos put back what the last
        // undo took, so the same event objects return and pointers held by other steps stay good.
        if (!m_pending.empty())
            m_added = m_doc.AddEvents(std::move(m_pending));
        else
            m_doc.RestoreEvents(m_taken);
        // A moved-from vector is only promised to be valid, not empty. Clearing it makes the next
        // redo take the restoring branch.
        m_pending.clear();
    }
    // m_added is filled once and serves each undo, which works because a redo brings back the same
    // objects.
    void undo() override { m_taken = m_doc.TakeEvents(m_added); }
    const EventList& Added() const { return m_added; }

private:
    CVantryDoc& m_doc;
    std::vector<std::unique_ptr<CEventItem>> m_pending;
    EventList m_added;
    std::vector<STakenEvent> m_taken; // owns the events while undone
};

// Takes events out; undo puts each back at the place it had.
class CRemoveCommand final : public QUndoCommand {
public:
    CRemoveCommand(CVantryDoc& doc, const EventList& events, const QString& name)
        : QUndoCommand(name), m_doc(doc), m_events(events) {}

    // The list is rebuilt from what was really taken, so an event named twice stands in it once
    // from the first redo on.
    void redo() override {
        m_taken = m_doc.TakeEvents(m_events);
        m_events.clear();
        for (const STakenEvent& t : m_taken)
            m_events.append(t.event.get());
    }
    void undo() override { m_doc.RestoreEvents(m_taken); }
    bool IsEmpty() const { return m_taken.empty(); }

private:
    CVantryDoc& m_doc;
    EventList m_events;
    std::vector<STakenEvent> m_taken; // owns the events while done
};

// Changes one stored event's fields and place; both states are kept whole.
class CEditCommand final : public QUndoCommand {
public:
    // The old state and place are copied while the step is built, before the push runs the
    // operation that changes them.
    CEditCommand(CVantryDoc& doc, CEventItem* event, std::function<void()> apply, const QString& name)
        : QUndoCommand(name), m_doc(doc), m_event(event), m_apply(std::move(apply)), m_before(*event),
          m_beforePlace(doc.PlaceOf(event)) {}

    void redo() override {
        // The first redo runs the real operation and records its outcome. Later redos copy that
        // outcome back instead of computing it again, so they can't give a different result.
        if (m_apply) {
            m_apply();
            // Besides freeing what the function captured, the null marks the first redo as done.
            m_apply = nullptr;
            m_after = *m_event;
            m_afterPlace = m_doc.PlaceOf(m_event);
        } else {
            m_doc.RestoreEdit(m_event, m_after, m_afterPlace);
        }
    }
    void undo() override { m_doc.RestoreEdit(m_event, m_before, m_beforePlace); }

private:
    CVantryDoc& m_doc;
    // Not owned. The address outlasts the event's removal because the step that took the event out
    // keeps the object itself.
    CEventItem* m_event;
    std::function<void()> m_apply; // the first redo's operation
    CEventItem m_before;
    SEventPlace m_beforePlace;
    CEventItem m_after;
    SEventPlace m_afterPlace;
};

// Sets acknowledgement moments; undo sets the previous ones.
class CAcknowledgeCommand final : public QUndoCommand {
public:
    CAcknowledgeCommand(CVantryDoc& doc, QList<std::pair<CEventItem*, COleDateTime>> before,
                        QList<std::pair<CEventItem*, COleDateTime>> after)
        : QUndoCommand(QStringLiteral("Acknowledge")), m_doc(doc), m_before(std::move(before)),
          m_after(std::move(after)) {}

    void redo() override { m_doc.SetAcknowledged(m_after); }
    void undo() override { m_doc.SetAcknowledged(m_before); }

private:
    CVantryDoc& m_doc;
    QList<std::pair<CEventItem*, COleDateTime>> m_before;
    QList<std::pair<CEventItem*, COleDateTime>> m_after;
};

} // namespace

CEventCommands::CEventCommands(CVantryDoc* doc, QObject* parent)
    : QObject(parent), m_doc(doc), m_stack(new QUndoStack(this)) {
    // Must be set while the stack is still empty, as QUndoStack ignores it otherwise. With 100
    // steps kept, the 101st push deletes the oldest.
    m_stack->setUndoLimit(kUndoLimit);
    // Undoing back to the saved state leaves the calendar unmodified; any other state is modified.
    connect(m_stack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (m_doc)
            m_doc->SetModifiedFlag(!clean);
    });
    connect(m_stack, &QUndoStack::indexChanged, this, &CEventCommands::StepsChanged);
    if (!m_doc)
        return;
    // A save makes the present state the clean one.
    connect(m_doc, &CVantryDoc::ModifiedChanged, this, [this](bool modified) {
        // The isClean test ends the circle between flag and stack: undoing to the saved state
        // clears the flag, which signals back here, where the stack is clean already.
        if (!modified && !m_stack->isClean())
            m_stack->setClean();
    });
    // The steps refer to the events being deleted: they go first.
    connect(m_doc, &CVantryDoc::ContentsDeleting, this, &CEventCommands::Clear);
}

CEventCommands::~CEventCommands() = default;

// The result points to an event the document or a step owns, so the caller must not delete it.
// Without a document it is null and the event is destroyed.
CEventItem* CEventCommands::Add(std::unique_ptr<CEventItem> event) {
    std::vector<std::unique_ptr<CEventItem>> events;
    events.push_back(std::move(event));
    const EventList added = AddMany(std::move(events), QStringLiteral("Add"));
    return added.isEmpty() ? nullptr : added.first();
}

EventList CEventCommands::AddMany(std::vector<std::unique_ptr<CEventItem>> events, const QString& name) {
    if (!m_doc || events.empty())
        return {};
    // The stack owns the command after the push. Reading it afterwards works because these
    // commands set no id and so are never merged into the step before them.
    auto* command = new CAddCommand(*m_doc, std::move(events), name);
    m_stack->push(command); // runs the first redo
    return command->Added();
}

void CEventCommands::Modify(CEventItem* event, const CEventItem& edited) {
    if (!m_doc || !m_doc->Holds(event))
        return;
    // The function keeps its own copy, so the step holds no reference to the caller's object.
    const CEventItem copy(edited);
    m_stack->push(new CEditCommand(
        *m_doc, event, [this, event, copy] { m_doc->ApplyEdit(event, copy); }, QStringLiteral("Modify")));
}

void CEventCommands::MoveToDate(CEventItem* event, const COleDateTime& startDate, const QString& name) {
    if (!m_doc || !m_doc->Holds(event))
        return;
    m_stack->push(new CEditCommand(
        *m_doc, event, [this, event, startDate] { m_doc->MoveToDate(event, startDate); }, name));
}

bool CEventCommands::Remove(const EventList& events, const QString& name) {
    if (!m_doc)
        return false;
    // An event named twice is taken once (CVantryDoc::TakeEvents).
    EventList stored;
    // Pointers the document doesn't hold are skipped: of three events with one already gone, two
    // are removed and the call still succeeds.
    for (CEventItem* e : events)
        if (m_doc->Holds(e))
            stored.append(e);
    // No step is pushed for nothing, as it would offer an undo without effect and mark the
    // calendar modified.
    if (stored.isEmpty())
        return false;
    m_stack->push(new CRemoveCommand(*m_doc, stored, name));
    return true;
}

EventList CEventCommands::Paste(const COleDateTime& day, const std::function<bool(CEventItem&)>& accept) {
    if (!m_doc)
        return {};
    // If no copies come back, AddMany pushes no step and the result is empty.
    return AddMany(m_doc->MakePasteCopies(day, accept), QStringLiteral("Paste"));
}

void CEventCommands::Acknowledge(const EventList& events, const COleDateTime& moment) {
    if (!m_doc)
        return;
    QList<std::pair<CEventItem*, COleDateTime>> before;
    QList<std::pair<CEventItem*, COleDateTime>> after;
    // Both lists grow together and skip the same events, so undo touches just the events that redo
    // set, each with its own earlier moment.
    for (CEventItem* e : events) {
        if (!m_doc->Holds(e))
            continue;
        before.append({e, e->m_notify.GetAcknowledged()});
        after.append({e, moment});
    }
    if (!after.isEmpty())
        m_stack->push(new CAcknowledgeCommand(*m_doc, std::move(before), std::move(after)));
}

bool CEventCommands::CanUndo() const {
    return m_stack->canUndo();
}

bool CEventCommands::CanRedo() const {
    return m_stack->canRedo();
}

QString CEventCommands::UndoName() const {
    return m_stack->canUndo() ? m_stack->undoText() : QString();
}

QString CEventCommands::RedoName() const {
    return m_stack->canRedo() ? m_stack->redoText() : QString();
}

void CEventCommands::Undo() {
    m_stack->undo();
}

void CEventCommands::Redo() {
    m_stack->redo();
}

void CEventCommands::Clear() {
    // Deleting the steps also destroys the events they own, those removed or whose adding was
    // undone. Pointers to such events are dead afterwards.
    m_stack->clear();
    // The stack's indexChanged may already have sent this signal, so a listener has to bear
    // hearing it twice for one clear.
    Q_EMIT StepsChanged();
}

// The undo steps over the store operations. Steps name events by UID and look them up when undone or
// redone: an event removed from outside the stack (another program's change read back) is simply not
// found, and a step left with none of its events is dropped from the stack.
#include "undo/eventcommands.h"

#include "res/stringids.h"
#include "res/strings.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>

namespace {

QList<CEventUid> UidsOf(const EventList& events) {
    QList<CEventUid> uids;
    uids.reserve(events.size());
    for (const CEventItem* e : events)
        uids.append(e->m_uid);
    return uids;
}

// Files events on the first redo; undo takes them out with their places, redo puts them back there.
class CAddCommand final : public QUndoCommand {
public:
    // AddMany refuses an empty list, so m_pending holds at least one event here and the first redo
    // can tell itself apart from later ones.
    CAddCommand(CVantryDoc& doc, std::vector<std::unique_ptr<CEventItem>> events, const QString& name)
        : QUndoCommand(name), m_doc(doc), m_pending(std::move(events)) {}

    void redo() override {
        if (!m_pending.empty()) {
            m_added = m_doc.AddEvents(std::move(m_pending));
            m_pending.clear();
            m_uids = UidsOf(m_added);
            return;
        }
        m_doc.RestoreEvents(m_taken);
        m_taken.clear();
    }
    void undo() override {
        m_taken = m_doc.TakeEvents(m_doc.FindByUids(m_uids));
        if (m_taken.empty())
            setObsolete(true);
    }
    const EventList& Added() const { return m_added; }

private:
    CVantryDoc& m_doc;
    std::vector<std::unique_ptr<CEventItem>> m_pending;
    EventList m_added; // valid right after the first redo only
    QList<CEventUid> m_uids;
    std::vector<STakenEvent> m_taken; // owns the events while undone
};

// Takes events out; undo puts each back at the place it had.
class CRemoveCommand final : public QUndoCommand {
public:
    CRemoveCommand(CVantryDoc& doc, const EventList& events, const QString& name)
        : QUndoCommand(name), m_doc(doc), m_first(events) {}

    void redo() override {
        if (m_first.isEmpty()) {
            // Nothing changed since the undo: the events put back are where it put them.
            const bool unchanged = m_doc.GetChangeCount() == m_restoredAt && !m_restored.isEmpty();
            m_taken = m_doc.TakeEvents(unchanged ? m_restored : m_doc.FindByUids(m_uids));
            m_restored.clear();
        } else {
            // The first time: the stored events of those given, named by UID from then on.
            m_taken = m_doc.TakeHeldEvents(m_first);
            m_first.clear();
            m_uids.reserve(qsizetype(m_taken.size()));
            for (const STakenEvent& t : m_taken)
                m_uids.append(t.event->m_uid);
        }
        if (m_taken.empty())
            setObsolete(true);
    }
    void undo() override {
        m_restored.clear();
        m_restored.reserve(qsizetype(m_taken.size()));
        for (const STakenEvent& t : m_taken)
            m_restored.append(t.event.get());
        const std::uint64_t before = m_doc.GetChangeCount();
        m_doc.RestoreEvents(m_taken);
        m_taken.clear();
        m_restoredAt = m_doc.GetChangeCount();
        // One signal and nothing else: no event put back had to take a new UID.
        if (m_restoredAt != before + 1)
            m_restored.clear();
    }

private:
    CVantryDoc& m_doc;
    QList<CEventUid> m_uids;
    EventList m_first;                // the events of the first redo, valid only then
    EventList m_restored;             // the events the last undo put back, in the order of m_uids
    std::uint64_t m_restoredAt = 0;   // the store's change count right after that undo
    std::vector<STakenEvent> m_taken; // owns the events while done
};

// Changes one stored event's fields and place; both states are kept whole.
class CEditCommand final : public QUndoCommand {
public:
    CEditCommand(CVantryDoc& doc, CEventItem* event, std::function<void()> apply, const QString& name)
        : QUndoCommand(name), m_doc(doc), m_uid(event->m_uid), m_apply(std::move(apply)), m_before(*event),
          m_beforePlace(doc.PlaceOf(event)) {}

    void redo() override {
        if (m_apply) {
            m_apply();
            m_apply = nullptr;
            if (CEventItem* event = m_doc.FindByUid(m_uid)) {
                m_after = *event;
                m_afterPlace = m_doc.PlaceOf(event);
            }
            return;
        }
        Restore(m_after, m_afterPlace);
    }
    void undo() override { Restore(m_before, m_beforePlace); }

private:
    void Restore(const CEventItem& values, const SEventPlace& place) {
        CEventItem* event = m_doc.FindByUid(m_uid);
        if (!event) {
            setObsolete(true);
            return;
        }
        m_doc.RestoreEdit(event, values, place);
    }

    CVantryDoc& m_doc;
    CEventUid m_uid;
    std::function<void()> m_apply; // the first redo's operation
    CEventItem m_before;
    SEventPlace m_beforePlace;
    CEventItem m_after;
    SEventPlace m_afterPlace;
};

// Sets acknowledgement moments; undo sets the previous ones.
class CAcknowledgeCommand final : public QUndoCommand {
public:
    using Moments = QList<std::pair<CEventUid, COleDateTime>>;
    CAcknowledgeCommand(CVantryDoc& doc, Moments before, Moments after)
        : QUndoCommand(LoadString(kStrStepAcknowledge)), m_doc(doc), m_before(std::move(before)),
          m_after(std::move(after)) {}

    void redo() override { Set(m_after); }
    void undo() override { Set(m_before); }

private:
    void Set(const Moments& moments) {
        QList<std::pair<CEventItem*, COleDateTime>> found;
        for (const auto& [uid, moment] : moments)
            if (CEventItem* event = m_doc.FindByUid(uid))
                found.append({event, moment});
        if (found.isEmpty())
            setObsolete(true);
        else
            m_doc.SetAcknowledged(found);
    }

    CVantryDoc& m_doc;
    Moments m_before;
    Moments m_after;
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
    // Opening or creating a calendar starts a new history.
    connect(m_doc, &CVantryDoc::ContentsDeleting, this, &CEventCommands::Clear);
}

CEventCommands::~CEventCommands() = default;

CEventCommands* CEventCommands::For(CVantryDoc* doc) {
    if (!doc)
        return nullptr;
    if (auto* existing = doc->findChild<CEventCommands*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CEventCommands(doc, doc);
}

CEventItem* CEventCommands::Add(std::unique_ptr<CEventItem> event) {
    std::vector<std::unique_ptr<CEventItem>> events;
    events.push_back(std::move(event));
    const EventList added = AddMany(std::move(events), LoadString(kStrStepAdd));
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
    const CEventItem copy(edited);
    m_stack->push(new CEditCommand(
        *m_doc, event, [this, event, copy] { m_doc->ApplyEdit(event, copy); }, LoadString(kStrStepModify)));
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
    // Only stored events are taken, each once (CVantryDoc::TakeHeldEvents); none stored, no step.
    if (std::none_of(events.cbegin(), events.cend(), [this](const CEventItem* e) { return m_doc->Holds(e); }))
        return false;
    m_stack->push(new CRemoveCommand(*m_doc, events, name));
    return true;
}

EventList CEventCommands::Paste(const COleDateTime& day, const std::function<bool(CEventItem&)>& accept) {
    if (!m_doc)
        return {};
    return AddMany(m_doc->MakePasteCopies(day, accept), LoadString(kStrStepPaste));
}

void CEventCommands::Acknowledge(const EventList& events, const COleDateTime& moment) {
    if (!m_doc)
        return;
    CAcknowledgeCommand::Moments before;
    CAcknowledgeCommand::Moments after;
    for (CEventItem* e : events) {
        if (!m_doc->Holds(e))
            continue;
        before.append({e->m_uid, e->m_notify.GetAcknowledged()});
        after.append({e->m_uid, moment});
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

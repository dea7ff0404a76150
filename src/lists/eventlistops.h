// The operations every event list runs on its selected rows: delete, cut, copy, paste, delete all,
// acknowledge, display and modify. Each change is one undo step through CEventCommands; the lists
// and windows then refresh from the store's change signal. Message boxes and dialogs are parented to
// the list.
#pragma once

#include "model/oledatetime.h"

class CEventCommands;
class CEventItem;
class CEventListCtrl;
class QWidget;

// What TransferSelected does with the selected events.
enum class TransferAction {
    Delete, // after ConfirmDeletion; the events leave the store
    Cut,    // copies to the store's clipboard, then the events leave the store; no prompt
    Copy,   // copies to the store's clipboard; the list and the store stay
};

namespace EventListOps {

// Deletes, cuts or copies the selected events, walking the rows from the last (so the clipboard holds
// them in reverse row order). Cut and Copy first empty the clipboard. False when nothing was selected
// or the deletion was declined.
bool TransferSelected(CEventListCtrl& list, CEventCommands& commands, TransferAction action);
// Removes every listed event from the store ("Delete All", one step) and empties the list; asks nothing.
void DeleteAllEvents(CEventListCtrl& list, CEventCommands& commands);
// Pastes the store's clipboard onto day, in clipboard order: a repeating copy starts on its first
// occurrence on or after day, any other copy on day. An event that CheckPastedRepeat refuses ends the
// paste; those pasted before it stay. The copies that fall on day get rows, the last selected alone.
void PasteEvents(CEventListCtrl& list, CEventCommands& commands, const COleDateTime& day);
// Whether a placed copy may be pasted: refuses (message 560) a repeating copy without occurrence up to
// 2100; asks (message 561) about one whose start lies after its "To" date, OK making it effective
// indefinitely.
bool CheckPastedRepeat(QWidget* parent, CEventItem& event);
// Acknowledges the reminders of the selected events now and removes their rows.
void AcknowledgeSelected(CEventListCtrl& list, CEventCommands& commands);
// Shows the first selected event in the event text dialog, titled with day.
void DisplaySelected(CEventListCtrl& list, const COleDateTime& day);
// With exactly one row selected, runs the event sheet in Modify mode on a copy of its event; after OK
// the store takes the edit (CVantryDoc::ApplyEdit) and the row is updated (or removed when the event no
// longer falls on day). Returns the sheet's result (kIdOk, kIdCancel), 0 when not exactly one row is
// selected; edited receives the event (null when none, or when it left the store meanwhile).
int ModifySelected(CEventListCtrl& list, const COleDateTime& day, CEventCommands& commands,
                   CEventItem** edited = nullptr);
// Display and Modify in the windows that list events of many days (reminders, search results, expired
// events): with exactly one row selected, each on that event's own start date; nothing otherwise.
void DisplayOnItsDay(CEventListCtrl& list);
// True after OK; edited as for ModifySelected.
bool ModifyOnItsDay(CEventListCtrl& list, CEventCommands& commands, CEventItem** edited);

} // namespace EventListOps

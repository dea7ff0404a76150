// The desktop program's iCalendar commands: the file pickers, the messages and the report around the
// import and export of src/interchange, shared by the main window's File menu and the Delete Expired
// Events window.
#pragma once

#include "store/vantrydoc.h"

class CEventCommands;
class QWidget;

// Asks for an .ics file and adds its events to the calendar as one undo step ("Import"), then shows
// the report. A file that cannot be read or parsed is named in a message and changes nothing.
// Returns the events added (empty when cancelled or failed).
EventList ImportICalendarCommand(QWidget* parent, CVantryDoc& doc, CEventCommands& commands);

// Asks for the .ics file to write (the picker titled by the string titleId), writes the events to it
// whole or not at all, then tells what could not be written. Returns whether the file was written.
bool ExportICalendarCommand(QWidget* parent, const CVantryDoc& doc, const EventList& events, int titleId);

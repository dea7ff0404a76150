// The sample calendar: a few events of every kind around today, written into the user's data folder
// the first time it is asked for, so a new user sees a working calendar at once.
#pragma once

#include "model/oledatetime.h"

#include <QString>

class CVantryDoc;

// Adds the sample events to the store, dated around today (a day at midnight).
void FillSampleCalendar(CVantryDoc& doc, const COleDateTime& today);
// Where the sample calendar lives: "Sample Calendar.orv" in the user's data folder.
QString SampleCalendarPath();
// The sample calendar's path, written first when it does not exist yet (an existing one is left as
// the user made it). Empty, with the reason in error, when it cannot be written.
QString EnsureSampleCalendar(QString* error = nullptr);

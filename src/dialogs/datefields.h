// The From and To date fields of the Search and print options windows: a month list, and a day and a year
// edit with their arrows, none of which has a caption.
#pragma once

#include "model/oledatetime.h"

class QWidget;

// The controls of one date.
struct SDateControls {
    int month;
    int day;
    int daySpin;
    int year;
    int yearSpin;
};

// Names each control of the two dates ("From month", "To day", ...) for screen readers.
void NameDateFields(QWidget* host, const SDateControls& from, const SDateControls& to);
// The day arrows 1..31, the year arrows 1900..2100 and, in an empty month list, the twelve month names.
void SetUpDateFields(QWidget* host, const SDateControls& from, const SDateControls& to);
// Shows the date in the controls; a month out of 1..12 leaves the list as it is.
void ShowDateFields(const QWidget* host, const SDateControls& controls, const COleDateTime& date);

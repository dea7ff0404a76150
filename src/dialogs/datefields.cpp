// The From and To date fields: their names, arrow ranges, month names and the date shown.
#include "dialogs/datefields.h"

#include "model/calendar.h"
#include "platform/widgets/updown.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"

#include <QComboBox>

// Prepares and fills pairs of date fields in a host window, finding each control by the ids the
// caller passes. A control that the host lacks is skipped, so a window may have only some of them.
// SetUpDateFields has to run before ShowDateFields, which picks the month by its place in the list
// filled there.
void NameDateFields(QWidget* host, const SDateControls& from, const SDateControls& to) {
    // Each arrow takes its edit's name.
    const std::pair<int, int> names[] = {
        {from.month, kStrFromMonthName}, {from.day, kStrFromDayName},       {from.daySpin, kStrFromDayName},
        {from.year, kStrFromYearName},   {from.yearSpin, kStrFromYearName}, {to.month, kStrToMonthName},
        {to.day, kStrToDayName},         {to.daySpin, kStrToDayName},       {to.year, kStrToYearName},
        {to.yearSpin, kStrToYearName},
    };
    for (const auto& [id, name] : names)
        if (QWidget* w = GetDlgItem(host, id))
            w->setAccessibleName(LoadString(name));
}

void SetUpDateFields(QWidget* host, const SDateControls& from, const SDateControls& to) {
    for (const SDateControls& controls : {from, to}) {
        if (auto* spin = GetDlgItemAs<CUpDown>(host, controls.daySpin))
            spin->SetRange(1, 31);
        if (auto* spin = GetDlgItemAs<CUpDown>(host, controls.yearSpin))
            spin->SetRange(kFirstTrackedYear, kLastTrackedYear);
        // The month list is filled only while empty, so a second call does not add the names
        // twice.
        if (auto* month = GetDlgItemAs<QComboBox>(host, controls.month); month && month->count() == 0)
            for (int m = 1; m <= 12; ++m)
                month->addItem(GetStandaloneMonthName(m));
    }
}

void ShowDateFields(const QWidget* host, const SDateControls& controls, const COleDateTime& date) {
    const SDateFields f = date.GetFields();
    // The list counts from 0: March, month 3, is index 2.
    if (auto* month = GetDlgItemAs<QComboBox>(host, controls.month); month && f.month >= 1 && f.month <= 12)
        month->setCurrentIndex(f.month - 1);
    // Day and year are set through the arrows, not by writing to the edits.
    if (auto* spin = GetDlgItemAs<CUpDown>(host, controls.daySpin))
        spin->SetPos(f.day);
    if (auto* spin = GetDlgItemAs<CUpDown>(host, controls.yearSpin))
        spin->SetPos(f.year);
}

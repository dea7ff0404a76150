// CEventEventPage: the sheet's first page (dialog 132): description, start date, begin and end time in
// the locale's 12- or 24-hour clock, priority and details.
#pragma once

#include "model/eventitem.h"
#include "ui/propertysheet.h"

#include <QHash>

class QLineEdit;

class CEventEventPage : public CPropertyPage {
    Q_OBJECT

public:
    // work is the sheet's working copy (not owned), which the page loads and stores; modify shows its
    // times, otherwise a new event begins at 0:00 with no end. The clock (12 or 24 hours, hour range,
    // hour format) is read from the locale here.
    CEventEventPage(CEventItem& work, bool modify);

    // Stores the fields into the working copy and validates them in order; the first failure shows its
    // message, focuses the control and returns false.
    bool OnKillActive() override;
    // Stores the slider's priority.
    void OnOK() override;

    bool IsTwelveHourClock() const { return m_twelveHour; }
    int HourMinimum() const { return m_hourMin; }
    int HourMaximum() const { return m_hourMax; }
    // The position of an hour or minute spin (EventPageIds::kBeginHourSpin and the three after it).
    int SpinPos(int spinId) const { return m_spinPos.value(spinId); }
    // As a click on a spin's arrow: +1 up, -1 down (EventPageIds::kStartSpin moves the start date).
    void SpinClicked(int spinId, int delta);

protected:
    void OnInitDialog() override;
    QWidget* MakeControl(const SControlTemplate& control, QWidget* parent) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableEndControls(bool enable);
    void StepStartDate(int delta);
    void StepTime(int spinId, int delta);
    // Checks an hour and minute edit pair and stores them as a set time, converted with the AM/PM list.
    bool ReadTime(int hourId, int minuteId, int amPmId, CEventTime& time);
    QString FormatHour(int hour) const;

    CEventItem& m_work;
    bool m_modify;
    bool m_twelveHour;
    int m_hourMin;
    int m_hourMax;
    QString m_hourFormat; // "%02d" with the locale's leading zero, else "%d"
    QHash<int, int> m_spinPos;
    // What the edits showed when filled, so that untouched text goes back exactly as it came.
    QString m_loadedDescription;
    QString m_shownDescription;
    QString m_loadedDetails;
    QString m_shownDetails;
    // The begin fields were changed since they were filled: a begin time not set stays unset otherwise.
    bool m_beginTouched = false;
};

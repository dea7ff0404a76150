// The Event page: loading the working copy into dialog 132, the spins, and the store-and-validate order.
#include "editor/eventeventpage.h"

#include "model/calendar.h"
#include "model/eventchecks.h"
#include "platform/widgets/services.h"
#include "platform/widgets/spinarrows.h"
#include "res/helpids.h"
#include "res/ids_editor.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

namespace {

using namespace EventPageIds;

// The edit each spin writes into.
int BuddyOf(int spinId) {
    // The Up and Down keys and StepTime both find a spin's edit through this table, so a new spin
    // needs its case here.
    switch (spinId) {
    case kStartSpin:
        return kStartDate;
    case kBeginHourSpin:
        return kBeginHour;
    case kBeginMinuteSpin:
        return kBeginMinute;
    case kEndHourSpin:
        return kEndHour;
    case kEndMinuteSpin:
        return kEndMinute;
    default:
        return -1;
    }
}

// StepTime treats a spin that is not an hour spin as a minute spin, with the range 0 to 59. The
// start date spin must therefore be turned aside before it gets there, as SpinClicked does.
bool IsHourSpin(int spinId) {
    return spinId == kBeginHourSpin || spinId == kEndHourSpin;
}

} // namespace

// The hour limits and the format are worked out from m_twelveHour, so that member must stay
// declared before them: members are initialised in the order of their declaration. The limits are
// 1 to 12 on the 12-hour clock and 0 to 23 on the other, and they serve both the spins and the
// validation.
CEventEventPage::CEventEventPage(CEventItem& work, bool modify)
    : CPropertyPage(kTemplateId), m_work(work), m_modify(modify), m_twelveHour(Is12HourClock()),
      m_hourMin(m_twelveHour ? 1 : 0), m_hourMax(m_twelveHour ? 12 : 23),
      m_hourFormat(HasHourLeadingZero() ? QStringLiteral("%02d") : QStringLiteral("%d")) {}

// Supplies the arrows for up-down controls and nullptr for every other kind. The page keeps the
// spin positions itself, in m_spinPos, and gets a step as a delta.
QWidget* CEventEventPage::MakeControl(const SControlTemplate& control, QWidget* parent) {
    if (control.kind != CtlKind::UpDown)
        return nullptr;
    auto* arrows = new CSpinArrows(parent);
    // The id is copied into the lambda, which runs long after the control reference of this call.
    connect(arrows, &CSpinArrows::Stepped, this,
            [this, id = control.id](int delta) { SpinClicked(id, delta); });
    return arrows;
}

QString CEventEventPage::FormatHour(int hour) const {
    return FormatText(m_hourFormat, {hour});
}

// Fills the fields from the working copy before the begin fields are connected, so that filling
// them does not count as a change by the user. The states that a signal will keep up later are set
// once by hand here.
void CEventEventPage::OnInitDialog() {
    const CEventItem& ev = m_work;
    auto* description = GetDlgItemAs<QLineEdit>(this, kDescription);
    auto* details = GetDlgItemAs<QPlainTextEdit>(this, kDetails);
    // The edits must not cut a long stored text.
    description->setMaxLength(qMax(description->maxLength(), int(ev.m_description.size())));
    description->setText(ev.m_description);
    details->setPlainText(ev.m_details);
    // Both the stored text and the text the edit gives back are kept, because they can differ:
    // toPlainText returns line feeds alone where the stored details have CR LF. OnKillActive
    // compares with the shown text and puts back the loaded one.
    m_loadedDescription = ev.m_description;
    m_shownDescription = description->text();
    m_loadedDetails = ev.m_details;
    m_shownDetails = details->toPlainText();

    CEventTime begin;
    CEventTime end;
    if (m_modify) {
        begin = ev.m_begin;
        end = ev.m_end;
    } else {
        // A new event shows midnight, 12:00 AM or 0:00, and its end stays unset, which leaves the
        // end box unchecked below.
        begin.Set(0, 0, true);
    }

    auto* beginAmPm = GetDlgItemAs<QComboBox>(this, kBeginAmPm);
    auto* endAmPm = GetDlgItemAs<QComboBox>(this, kEndAmPm);
    int beginHour = begin.GetHour();
    int endHour = end.IsSet() ? end.GetHour() : 0;
    if (m_twelveHour) {
        for (QComboBox* list : {beginAmPm, endAmPm}) {
            // Item 0 is AM and item 1 PM. The selections below and ReadTime rely on this order.
            list->addItem(GetAmPmDesignator(0));
            list->addItem(GetAmPmDesignator(1));
        }
        bool am = true;
        // A begin of 13:30 comes back as hour 1 with am false, so the list goes to item 1.
        begin.Get12Hour(beginHour, am);
        beginAmPm->setCurrentIndex(am ? 0 : 1);
        if (end.IsSet()) {
            end.Get12Hour(endHour, am);
            endAmPm->setCurrentIndex(am ? 0 : 1);
        } else {
            // Midnight is hour 12 AM here, since 0 lies below the 12-hour clock's minimum of 1.
            // The 24-hour clock keeps the 0 set above.
            endHour = 12;
            endAmPm->setCurrentIndex(0);
        }
    } else {
        for (QComboBox* list : {beginAmPm, endAmPm}) {
            list->setEnabled(false);
            list->hide();
        }
    }
    const int beginMinute = begin.GetMinute();
    const int endMinute = end.IsSet() ? end.GetMinute() : 0;

    // The positions start at the numbers shown, because StepTime counts from m_spinPos and not
    // from the text of the edit.
    m_spinPos[kBeginHourSpin] = beginHour;
    m_spinPos[kEndHourSpin] = endHour;
    SetControlText(this, kBeginSeparator, GetTimeSeparator());
    SetControlText(this, kEndSeparator, GetTimeSeparator());
    SetControlText(this, kBeginHour, FormatHour(beginHour));
    SetControlText(this, kEndHour, FormatHour(endHour));
    SetControlText(this, kBeginMinute, FormatText(QStringLiteral("%02d"), {beginMinute}));
    SetControlText(this, kEndMinute, FormatText(QStringLiteral("%02d"), {endMinute}));
    m_spinPos[kBeginMinuteSpin] = beginMinute;
    m_spinPos[kEndMinuteSpin] = endMinute;

    auto* startDate = GetDlgItemAs<QLineEdit>(this, kStartDate);
    CWindowColorEdit::Attach(startDate);
    // This text is for display: OnKillActive does not read it back. The date itself lives in the
    // working copy, where StepStartDate changes it.
    startDate->setText(FormatLongDate(ev.m_startDate));

    auto* slider = GetDlgItemAs<QSlider>(this, kPriority);
    // The range comes before the value, because a QSlider clamps a value to the range it has at
    // that moment.
    slider->setRange(1, 10);
    slider->setPageStep(2);
    slider->setTickInterval(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setValue(ev.GetPriority());
    // The number is taken from the slider and not from the event, so a stored priority outside 1
    // to 10 is shown as the clamped value that OnOK will store.
    SetControlText(this, kPriorityValue, FormatString(kStrNumber, {slider->value()}));
    connect(slider, &QSlider::valueChanged, this,
            [this](int value) { SetControlText(this, kPriorityValue, FormatString(kStrNumber, {value})); });

    auto* ends = GetDlgItemAs<QCheckBox>(this, kEnds);
    ends->setChecked(end.IsSet());
    // Called directly, since the toggled signal is connected on the next line and has missed the
    // setChecked above.
    EnableEndControls(end.IsSet());
    connect(ends, &QCheckBox::toggled, this, &CEventEventPage::EnableEndControls);

    // Any change of the begin fields from here on is the user's (typing, the spins, the AM/PM list).
    for (int id : {kBeginHour, kBeginMinute})
        connect(GetDlgItemAs<QLineEdit>(this, id), &QLineEdit::textChanged, this,
                [this] { m_beginTouched = true; });
    connect(beginAmPm, &QComboBox::currentIndexChanged, this, [this] { m_beginTouched = true; });

    // The Up and Down keys in an edit work its spin.
    for (int id : {kStartDate, kBeginHour, kBeginMinute, kEndHour, kEndMinute})
        GetDlgItem(this, id)->installEventFilter(this);

    // The time fields have no caption of their own: each edit and its arrows are named for screen readers.
    SetAccessibleNames(this, {kBeginHour, kBeginHourSpin}, LoadString(kStrBeginHourName));
    SetAccessibleNames(this, {kBeginMinute, kBeginMinuteSpin}, LoadString(kStrBeginMinuteName));
    SetAccessibleNames(this, {kEndHour, kEndHourSpin}, LoadString(kStrEndHourName));
    SetAccessibleNames(this, {kEndMinute, kEndMinuteSpin}, LoadString(kStrEndMinuteName));
}

void CEventEventPage::EnableEndControls(bool enable) {
    EnableControls(this, {kEndHour, kEndHourSpin, kEndSeparator, kEndMinute, kEndMinuteSpin}, enable);
    // The 24-hour clock keeps its hidden AM/PM list disabled.
    EnableControls(this, {kEndAmPm}, enable && m_twelveHour);
}

bool CEventEventPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int delta = key == Qt::Key_Up ? 1 : -1;
            for (int spin : {kStartSpin, kBeginHourSpin, kBeginMinuteSpin, kEndHourSpin, kEndMinuteSpin})
                if (watched == GetDlgItem(this, BuddyOf(spin))) {
                    SpinClicked(spin, delta);
                    // The key counts as handled even when the step changes nothing, at the end of
                    // a range for example, so the edit does not get it as well.
                    return true;
                }
        }
    }
    return CPropertyPage::eventFilter(watched, event);
}

// Clicks on the arrows, the Up and Down keys and outside callers all meet here.
void CEventEventPage::SpinClicked(int spinId, int delta) {
    const QWidget* spin = GetDlgItem(this, spinId);
    // The end spins are disabled while the event has no end time. The check stands here because a
    // direct call does not pass through the arrows.
    if (!spin || !spin->isEnabled())
        return;
    if (spinId == kStartSpin)
        StepStartDate(delta);
    else
        StepTime(spinId, delta);
}

// Moves the date by whole days, across month and year ends: one step up from 31 January gives 1
// February. The working copy changes at once, not when the page is left.
void CEventEventPage::StepStartDate(int delta) {
    CEventItem& ev = m_work;
    const COleDateTime candidate = ev.m_startDate + COleDateTimeSpan(double(delta));
    const int year = candidate.GetYear();
    // A step out of the tracked years is dropped, and both the date and its text stay as they
    // were.
    if (year < kFirstTrackedYear || year > kLastTrackedYear)
        return;
    ev.SetStartDate(candidate);
    // The text is made from the stored date and not from candidate, so the edit shows what the
    // event holds.
    SetControlText(this, kStartDate, FormatLongDate(ev.m_startDate));
}

void CEventEventPage::StepTime(int spinId, int delta) {
    const bool hour = IsHourSpin(spinId);
    // The position stops at its limits and does not wrap or carry: minute 59 plus 1 stays 59 and
    // leaves the hour alone. On the 12-hour clock 12 is the top, so a step down from 12 gives 11,
    // and the AM/PM list does not change.
    const int pos = qBound(hour ? m_hourMin : 0, m_spinPos.value(spinId) + delta, hour ? m_hourMax : 59);
    m_spinPos[spinId] = pos;
    SetControlText(this, BuddyOf(spinId), hour ? FormatHour(pos) : FormatText(QStringLiteral("%02d"), {pos}));
}

// The hour is checked before the minute, and the first bad field ends the call with its own
// message. The time is written after both have passed, so a failure leaves it unchanged.
bool CEventEventPage::ReadTime(int hourId, int minuteId, int amPmId, CEventTime& time) {
    int hour = 0;
    int minute = 0;
    if (!ValidateIntField(GetDlgItemAs<QLineEdit>(this, hourId), m_hourMin, m_hourMax, kStrEnterHour,
                          m_twelveHour ? kStrHourRange12 : kStrHourRange24, hour))
        return false;
    if (!ValidateIntField(GetDlgItemAs<QLineEdit>(this, minuteId), 0, 59, kStrEnterMinute, kStrMinuteRange,
                          minute))
        return false;
    time.SetIsSet(true);
    if (m_twelveHour)
        time.Set12Hour(hour, GetDlgItemAs<QComboBox>(this, amPmId)->currentIndex() == 0);
    else
        time.SetHour(hour);
    // By now the hour is on the 24-hour scale on either clock: 12 with AM selected is hour 0, and
    // 1 with PM is hour 13.
    time.SetMinute(minute);
    return true;
}

// Checks the description, the begin, the end and then the repeat rule. Values go into the working
// copy along the way, so a failure at a later step leaves the earlier fields already stored there.
bool CEventEventPage::OnKillActive() {
    CEventItem& ev = m_work;
    auto* description = GetDlgItemAs<QLineEdit>(this, kDescription);
    const QString detailsText = GetDlgItemAs<QPlainTextEdit>(this, kDetails)->toPlainText();
    ev.m_description = description->text() == m_shownDescription ? m_loadedDescription : description->text();
    // Edited details get CR LF line ends again, as the edit hands out line feeds alone. Untouched
    // details skip the conversion and keep the line ends they came with.
    ev.m_details = detailsText == m_shownDetails ? m_loadedDetails : WithCrLf(detailsText);

    // Runs on whichever text was chosen above, so the blank check judges the same text that is
    // stored.
    ev.m_description = StripBlanks(ev.m_description);
    if (!ValidateNonBlank(description, ev.m_description, kStrDescriptionBlank))
        return false;

    // An event without a begin time (an all-day event from another calendar) shows 12:00 AM or 0:00;
    // left as shown, and without an end time, it keeps no begin time.
    const bool ends = GetDlgItemAs<QCheckBox>(this, kEnds)->isChecked();
    // Read into a local, because the begin fields must be valid even when their time is not
    // stored.
    CEventTime begin;
    if (!ReadTime(kBeginHour, kBeginMinute, kBeginAmPm, begin))
        return false;
    // With an end time the begin is stored even if untouched, since the two are checked against
    // each other below. Without one, an existing event with no begin keeps none as long as nobody
    // changed the fields.
    if (!m_modify || ev.m_begin.IsSet() || m_beginTouched || ends)
        ev.m_begin = begin;

    if (ends) {
        if (!ReadTime(kEndHour, kEndMinute, kEndAmPm, ev.m_end))
            return false;
        // Reads both times from the event, so the begin must be stored before this point.
        if (const QString problem = CheckEventTimes(ev); !problem.isEmpty()) {
            ShowValidationMessage(GetDlgItem(this, kEndHour), problem, kHelpEndBeforeBegin);
            return false;
        }
    } else {
        // Clears an end time the event had before the box was unchecked.
        ev.m_end.Set(0, 0, false);
    }

    if (ev.m_repeat.IsOn()) {
        // No occurrence up to 2100, or the first one after the "To" date (orvana-cli checks the same).
        COleDateTime next;
        QString problem;
        {
            // The inner block ends the wait cursor before a message box can open.
            const CWaitCursor wait;
            problem = CheckEventRule(ev, false, next);
        }
        if (!problem.isEmpty()) {
            // A valid next means that there is an occurrence but it falls after the "To" date; an
            // invalid one means that none was found. The help topic follows from that.
            ShowValidationMessage(GetDlgItem(this, kStartDate), problem,
                                  next.IsValid() ? kHelpAfterToDate : kHelpAfter2100, false);
            return false;
        }
    }
    return true;
}

void CEventEventPage::OnOK() {
    // Needs no validation, because the slider cannot leave 1 to 10.
    m_work.SetPriority(GetDlgItemAs<QSlider>(this, kPriority)->value());
}

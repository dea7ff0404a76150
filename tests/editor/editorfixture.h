// Shared fixture of the editor tests: scripted message boxes, a fixed clock, sheets opened on events,
// controls found by id, and the checks every GUI test makes (focus, no window left, no lookup of a
// control the window lacks).
#pragma once

#include "editor/eventsheet.h"
#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/clock.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/services.h"
#include "quietwarnings.h"
#include "testdates.h"
#include "ui/dialogbuilder.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <memory>

namespace EditorTest {

// A plain event on a day: 09:30 to 10:15, priority 3, no reminder, no rule.
inline CEventItem MakeEvent(const COleDateTime& start) {
    CEventItem ev;
    ev.m_description = QStringLiteral("Staff meeting");
    ev.m_details = QStringLiteral("Room 4\r\nBring the minutes");
    ev.m_begin.Set(9, 30, true);
    ev.m_end.Set(10, 15, true);
    ev.SetStartDate(start);
    ev.SetPriority(3);
    return ev;
}

inline bool SameDate(const COleDateTime& a, const COleDateTime& b) {
    return a.m_dt == b.m_dt && a.m_status == b.m_status;
}

inline bool SameNotify(const CEventNotify& a, const CEventNotify& b) {
    return a.m_on == b.m_on && a.m_newlyDue == b.m_newlyDue && a.m_unit == b.m_unit &&
           a.m_amount == b.m_amount && SameDate(a.m_acknowledged, b.m_acknowledged);
}

inline bool SameRepeat(const CEventRepeat& a, const CEventRepeat& b) {
    return a.m_on == b.m_on && a.m_kind == b.m_kind && a.m_first == b.m_first && a.m_second == b.m_second &&
           a.m_third == b.m_third && a.m_weekdays == b.m_weekdays && SameDate(a.m_to, b.m_to);
}

// Every field but the run-time due occurrence equal.
inline bool SameEvent(const CEventItem& a, const CEventItem& b) {
    return a.m_description == b.m_description && a.m_details == b.m_details && a.m_begin == b.m_begin &&
           a.m_end == b.m_end && SameNotify(a.m_notify, b.m_notify) && SameRepeat(a.m_repeat, b.m_repeat) &&
           SameDate(a.m_startDate, b.m_startDate) && a.m_priority == b.m_priority;
}

// The control with the focus: the application's when the window is active, else the window's own.
inline QWidget* FocusedControl(const QWidget* window) {
    if (QWidget* w = QApplication::focusWidget())
        return w;
    return window ? window->focusWidget() : nullptr;
}

inline int FocusedId(const QWidget* window) {
    return GetDlgCtrlID(FocusedControl(window));
}

// The focused control is an edit with its whole (non-empty) text selected.
inline bool FocusedTextSelected(const QWidget* window) {
    const auto* edit = qobject_cast<const QLineEdit*>(FocusedControl(window));
    return edit && edit->selectedText() == edit->text();
}

template <typename T> T* Item(const QWidget* host, int id) {
    T* w = GetDlgItemAs<T>(host, id);
    if (!w)
        qFatal("no control %d of the expected kind", id);
    return w;
}

// Installs scripted message boxes and a fixed clock for each test; restores the locale afterwards.
class CEditorFixture {
public:
    void Init() {
        QuietSizeHintWarnings();
        // Every id a window looks up must be in its template.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^GetDlgItem: ")));
        m_boxes = std::make_shared<CScriptedMessageBoxes>();
        m_modal = std::make_shared<CScriptedModalRunner>();
        SServices s;
        s.messageBoxes = m_boxes;
        s.modal = m_modal;
        InstallServices(s);
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(1999, 3, 1), QTime(10, 15, 2))));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    // Fails when a window is left over or a box came unexpected.
    void Cleanup() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        SetClock(nullptr);
        InstallServices({});
        QCoreApplication::processEvents();
        const QWidgetList left = QApplication::topLevelWidgets();
        for (QWidget* w : left)
            if (w->isVisible())
                QFAIL(
                    qPrintable(QStringLiteral("window left: %1 %2")
                                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())));
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 top-level widget(s) left").arg(left.size())));
    }

    CScriptedMessageBoxes& Boxes() { return *m_boxes; }
    CScriptedModalRunner& Modal() { return *m_modal; }

private:
    std::shared_ptr<CScriptedMessageBoxes> m_boxes;
    std::shared_ptr<CScriptedModalRunner> m_modal;
};

// A sheet on an event, shown and active, like the one DoModal runs.
class COpenSheet {
public:
    COpenSheet(CEventItem& target, EventSheetMode mode = EventSheetMode::Modify,
               const COleDateTime& date = Day(1999, 3, 17))
        : m_sheet(mode, date, &target) {
        m_sheet.show();
        m_sheet.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_sheet))
            qWarning("sheet not active");
    }
    CEventSheet* operator->() { return &m_sheet; }
    CEventSheet& operator*() { return m_sheet; }
    // The page's controls, creating them first by showing the page.
    QWidget* ShowPage(int index) {
        m_sheet.SetActivePage(index);
        return m_sheet.Page(index);
    }
    QWidget* Page(int index) { return m_sheet.Page(index); }
    bool Ok() {
        m_sheet.accept();
        return !m_sheet.isVisible();
    }

private:
    CEventSheet m_sheet;
};

} // namespace EditorTest

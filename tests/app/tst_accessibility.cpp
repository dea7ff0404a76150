// Every window as a screen reader or voice control works it. Each control's accessible action (press,
// toggle, set value, select, a tab's press) is done in one copy of the window and the real click, key or
// typing in another copy, both from the same start; the windows, the calendar, the profile and what they
// asked must come out the same. Every control that takes the focus has an accessible name, and the
// windows that change events take Ctrl+Z and Ctrl+Y as the main window does.
#include "testsupport.h"

#include "app/aboutdlg.h"
#include "app/alreadyrunningdlg.h"
#include "app/mainframe.h"
#include "dialogs/expiredeventsdlg.h"
#include "dialogs/importreportdlg.h"
#include "dialogs/marginsdlg.h"
#include "dialogs/printoptionsdlg.h"
#include "dialogs/remindersdlg.h"
#include "dialogs/searchdlg.h"
#include "dialogs/searchresultsdlg.h"
#include "dialogs/settingssheet.h"
#include "dialogs/weekviewdlg.h"
#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "editor/selectdaydlg.h"
#include "interchange/icalimport.h"
#include "model/calendar.h"
#include "platform/clock.h"
#include "platform/widgets/notifications.h"
#include "platform/widgets/sound.h"
#include "print/printsettings.h"
#include "profile/profile.h"
#include "quietwarnings.h"
#include "res/stringids.h"
#include "store/search.h"
#include "store/vantrydoc.h"
#include "testdates.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"
#include "views/vantryview.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QSlider>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Every dialog a window opens is recorded and cancelled.
class CRecordingModalRunner final : public IModalRunner {
public:
    // Returns at once without showing the dialog, so a control that opens another window cannot
    // block a run in a nested modal loop. The class name and title noted here become lines of
    // CWorld::State(), which is how two runs are found to have opened the same dialog.
    int Run(QDialog* dialog) override {
        runs << QStringLiteral("%1 \"%2\"")
                    .arg(QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle());
        dialog->reject();
        return kIdCancel;
    }
    QStringList runs;
};

// What a window works on: the calendar with its undo steps, the event an editor opens, the profile and
// the services that record what was asked. Each run starts from the same state.
class CWorld {
public:
    // Sets global state (profile root, clock, locale, services), so only one world may exist at a
    // time, and it has to be complete before a window is made on it.
    explicit CWorld(const QString& profileFolder)
        : boxes(std::make_shared<CScriptedMessageBoxes>()), modal(std::make_shared<CRecordingModalRunner>()),
          files(std::make_shared<CFakeFilePicker>()), shell(std::make_shared<CFakeShell>()),
          sound(std::make_shared<CRecordingSound>()), notes(std::make_shared<CRecordingNotifications>()) {
        // All runs share this folder. Emptying it first keeps a setting written by one copy of a
        // window from changing how the next copy starts.
        QDir(profileFolder).removeRecursively();
        QDir().mkpath(profileFolder);
        CProfile::SetProfileRoot(profileFolder);
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2000, 3, 15), QTime(10, 15, 2))));
        // A fixed locale keeps dates, times and day names in the compared texts the same on every
        // machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SServices s;
        s.messageBoxes = boxes;
        s.modal = modal;
        s.files = files;
        s.shell = shell;
        s.sound = sound;
        s.notifications = notes;
        InstallServices(s);
        // This is held by the class and not by a list, so it would outlive the window; a header
        // clicked in one run would otherwise affect the next.
        CEventListCtrl::ResetLastClickedColumn();

        doc = std::make_unique<CVantryDoc>();
        // Made from the document, so the document must come first. The windows and State() share
        // this one object and therefore see the same undo steps.
        commands = CEventCommands::For(doc.get());
        Add("Pay the rent", Day(2000, 3, 15), 8, 0);
        // Due at 10:05, ten minutes before the clock.
        Add("Staff meeting", Day(2000, 3, 15), 10, 20)->m_notify.SetReminder(0, 15);
        Add("Progress report", Day(2000, 3, 16), 14, 0);
        CEventItem* weekly = Add("Weekly review", Day(2000, 3, 13), 9, 0);
        WeekdayFlags monday{};
        // Index 1 is Monday and index 3, used further down, is Wednesday, so the week counts from
        // Sunday as 0. Both match their start dates: 13 March 2000 was a Monday and 15 March 2000
        // a Wednesday.
        monday[1] = 1;
        weekly->m_repeat.SetRule(1, 1, 0, 0, monday);
        // Lies almost ten years before the clock's date. The undo test looks this event up by its
        // description, so the text must stay the same in both places.
        Add("Old party", Day(1990, 6, 1), 20, 0);
        SearchEvents(*doc, {}, false, false, false, false, COleDateTime::Null(), COleDateTime::Null());
        // Adding events marks the document modified. Clearing the flag last means that "modified"
        // in State() speaks of the window's work and not of this setup.
        doc->SetModifiedFlag(false);

        // The editor's event: a reminder acknowledged, every week up to a "To" date.
        event.SetDescription(QStringLiteral("Dentist"));
        // This event is a member of the world and is never added to the document. The event sheets
        // get its address, so the world must outlive them.
        event.SetStartDate(Day(2000, 3, 15));
        event.m_begin.Set(9, 30, true);
        event.m_end.Set(10, 0, true);
        event.m_notify.SetReminder(1, 2);
        event.m_notify.SetAcknowledged(COleDateTime(2000, 3, 14, 9, 0, 0));
        WeekdayFlags wednesday{};
        wednesday[3] = 1;
        event.m_repeat.SetRule(1, 1, 0, 0, wednesday);
        event.m_repeat.SetEndDate(Day(2000, 12, 27));
        import.ok = true;
        import.lines = QStringList{QStringLiteral("line 7: Lunch: EXDATE is dropped (1 day(s))")};
        import.imported = 3;
        import.changed = 1;
    }

    // The body runs before the members are destroyed, so the global services and clock are
    // withdrawn while the objects behind them still exist. A window made on this world must be
    // destroyed earlier, as it works on the document, the commands or the event held here.
    ~CWorld() {
        InstallServices({});
        SetClock(nullptr);
        CProfile::SetProfileRoot({});
    }

    // What the window's work left outside the window.
    QStringList State() const {
        // The result is plain text, one fact to a line, so that two runs can be compared as lists
        // and a difference can be printed as it stands.
        QStringList lines;
        for (const CEventItem* e : doc->GetAllEvents())
            lines << QStringLiteral("event %1 %2 %3")
                         .arg(e->GetDescription(), ToQDate(e->GetStartDate()).toString(Qt::ISODate),
                              e->m_begin.Format());
        // Only the event lines are in the list at this point. Sorting them removes the store's
        // order from the comparison; the lines added below keep their fixed order.
        lines.sort();
        lines << QStringLiteral("clipboard %1, modified %2")
                     .arg(doc->GetClipboardCount())
                     .arg(doc->IsModified());
        lines << QStringLiteral("undo \"%1\" redo \"%2\"").arg(commands->UndoName(), commands->RedoName());
        lines << QStringLiteral("editor's event %1 %2 %3")
                     .arg(event.GetDescription(), event.m_begin.Format(), event.m_end.Format());
        // The texts are listed one by one and not counted, so two runs that asked different
        // questions differ even when the number of boxes is the same.
        for (const SMessageBox& box : boxes->Shown())
            lines << QStringLiteral("message box: ") + box.text;
        for (const QString& run : modal->runs)
            lines << QStringLiteral("dialog: ") + run;
        lines << QStringLiteral("file pickers %1, help %2, web %3, sounds %4")
                     .arg(files->requests.size())
                     .arg(shell->helpContexts.size())
                     .arg(shell->urls.size())
                     .arg(sound->Calls().size());
        // All keys are listed, not a chosen few, so a setting that only one way of working writes
        // shows up as a line of its own.
        QSettings profile(CProfile::GetProfileFileName(), QSettings::IniFormat);
        for (const QString& key : profile.allKeys())
            lines << QStringLiteral("profile %1 = %2").arg(key, profile.value(key).toString());
        return lines;
    }

    std::shared_ptr<CScriptedMessageBoxes> boxes;
    std::shared_ptr<CRecordingModalRunner> modal;
    std::shared_ptr<CFakeFilePicker> files;
    std::shared_ptr<CFakeShell> shell;
    std::shared_ptr<CRecordingSound> sound;
    std::shared_ptr<CRecordingNotifications> notes;
    std::unique_ptr<CVantryDoc> doc;
    CEventCommands* commands = nullptr;
    CEventItem event;
    SImportResult import;
    SPrinterFont font;

private:
    // Adds straight to the document and not through the commands. The returned pointer is to the
    // event the document now holds, so the caller can go on to set its reminder or repeat rule.
    CEventItem* Add(const QString& description, const COleDateTime& day, int hour, int minute) {
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(description);
        e->SetStartDate(day);
        e->m_begin.Set(hour, minute, true);
        return doc->AddEvent(std::move(e));
    }
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(CWorld&)>;

// A sheet showing one of its pages.
template <class Sheet> std::unique_ptr<QWidget> OnPage(std::unique_ptr<Sheet> sheet, int page) {
    // Pages count from 0: for the event sheet 0 is Event, 1 is Remind and 2 is Repeat. The page is
    // chosen before the window is shown, so its controls are the visible ones when Steps() looks
    // for work.
    sheet->SetActivePage(page);
    return sheet;
}

// Every window of the program, made as its command makes it.
const std::vector<std::pair<const char*, WindowMaker>>& Windows() {
    // Built once and kept, so references to its makers stay valid through a test. Test rows carry
    // an index into this list, and the undo test picks its windows by these names. Each maker
    // builds a new window on the world it is given, which is what lets a step start twice from the
    // same state.
    static const std::vector<std::pair<const char*, WindowMaker>> windows = {
        {"main window",
         [](CWorld& w) -> std::unique_ptr<QWidget> {
             auto frame = std::make_unique<CMainFrame>();
             auto* view = new CVantryView(w.doc.get(), frame->GetRouter(), frame.get());
             frame->SetView(view);
             view->OnInitialUpdate();
             return frame;
         }},
        {"Week View",
         [](CWorld& w) -> std::unique_ptr<QWidget> {
             return std::make_unique<CWeekViewDlg>(w.commands, Day(2000, 3, 15));
         }},
        {"event sheet, Event page",
         [](CWorld& w) {
             return OnPage(std::make_unique<CEventSheet>(EventSheetMode::Modify, Day(2000, 3, 15), &w.event),
                           0);
         }},
        {"event sheet, Remind page",
         [](CWorld& w) {
             return OnPage(std::make_unique<CEventSheet>(EventSheetMode::Modify, Day(2000, 3, 15), &w.event),
                           1);
         }},
        {"event sheet, Repeat page",
         [](CWorld& w) {
             return OnPage(std::make_unique<CEventSheet>(EventSheetMode::Modify, Day(2000, 3, 15), &w.event),
                           2);
         }},
        {"Add Event sheet",
         [](CWorld& w) {
             return OnPage(std::make_unique<CEventSheet>(EventSheetMode::Add, Day(2000, 3, 15), &w.event), 0);
         }},
        {"Select Day",
         [](CWorld&) -> std::unique_ptr<QWidget> {
             return std::make_unique<CSelectDayDlg>(kStrAddToWhichDay, true);
         }},
        {"Display Event",
         [](CWorld& w) -> std::unique_ptr<QWidget> {
             return std::make_unique<CEventTextDlg>(w.event, Day(2000, 3, 15));
         }},
        {"Search",
         [](CWorld& w) -> std::unique_ptr<QWidget> { return std::make_unique<CSearchDlg>(*w.doc); }},
        {"Search Results",
         [](CWorld& w) -> std::unique_ptr<QWidget> {
             return std::make_unique<CSearchResultsDlg>(*w.doc, *w.commands);
         }},
        {"Display Reminders",
         [](CWorld& w) -> std::unique_ptr<QWidget> {
             return std::make_unique<CRemindersDlg>(*w.doc, *w.commands);
         }},
        {"Delete Expired Events",
         [](CWorld& w) -> std::unique_ptr<QWidget> {
             return std::make_unique<CExpiredEventsDlg>(*w.doc, *w.commands);
         }},
        {"Print options",
         [](CWorld& w) -> std::unique_ptr<QWidget> {
             return std::make_unique<CPrintOptionsDlg>(kStrPrint, w.font);
         }},
        {"Margins", [](CWorld&) -> std::unique_ptr<QWidget> { return std::make_unique<CMarginsDlg>(); }},
        {"Settings, Files page", [](CWorld&) { return OnPage(std::make_unique<CSettingsSheet>(), 0); }},
        {"Settings, Reminders page", [](CWorld&) { return OnPage(std::make_unique<CSettingsSheet>(), 1); }},
        {"Settings, Misc. page", [](CWorld&) { return OnPage(std::make_unique<CSettingsSheet>(), 2); }},
        {"About", [](CWorld&) -> std::unique_ptr<QWidget> { return std::make_unique<CAboutDlg>(); }},
        {"Already Running",
         [](CWorld&) -> std::unique_ptr<QWidget> {
             // The sessions are given here directly, so no session finder is needed. With two of
             // them, a list that starts with one row selected still has another for the Select
             // step.
             return std::make_unique<CAlreadyRunningDlg>(
                 QList<SSessionInfo>{{QStringLiteral("a"), QStringLiteral("home.orv - Orvana")},
                                     {QStringLiteral("b"), QStringLiteral("work.orv - Orvana")}});
         }},
        {"import report",
         [](CWorld& w) -> std::unique_ptr<QWidget> { return std::make_unique<CImportReportDlg>(w.import); }},
    };
    return windows;
}

// Inside a part of a control that is no control of its own: a list's scroll bars, header and viewport,
// a drop-down's popup, a tab bar's scroll arrows, the menus.
bool IsPartOfAnother(const QWidget* w, const QWidget* window) {
    // These kinds are left out wherever they sit. Other widgets are judged by their ancestors
    // below.
    if (qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w) ||
        qobject_cast<const QScrollBar*>(w) || qobject_cast<const QSizeGrip*>(w) ||
        qobject_cast<const QHeaderView*>(w))
        return true;
    // Climbs from the parent and stops short of the window, so the window's own type never counts.
    // The nearest matching ancestor decides.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        // The line edit of an editable drop-down counts as a control of its own, while its popup
        // and other inner widgets do not. For a drop-down that is not editable lineEdit() is null,
        // so everything inside it is left out.
        if (const auto* combo = qobject_cast<const QComboBox*>(p))
            return combo->lineEdit() != w;
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p) ||
            qobject_cast<const QMenuBar*>(p) || qobject_cast<const QMenu*>(p))
            return true;
    }
    return false;
}

// The controls of a window in a fixed order (the same in every copy of it).
QList<QWidget*> Controls(QWidget* window) {
    // findChildren walks the object tree, and copies made by the same maker build the same tree,
    // so an index found in one copy names the same control in another. SStep relies on this; a
    // filter that depended on passing state, such as visibility, would shift the indexes.
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!IsPartOfAnother(w, window))
            controls << w;
    return controls;
}

QString Describe(const QWidget* w) {
    // The query wants a non-const object, though only the name is read from it. A widget without
    // an interface is described with an empty name.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             a ? a->text(QAccessible::Name) : QString());
}

// Each control as the window shows it.
QStringList WindowState(QWidget* window) {
    // Can be read after the step has closed the window, because the caller still owns it: a dialog
    // accepted by its OK button then gives visible 0 and result 1.
    QStringList lines;
    lines << QStringLiteral("window visible %1 \"%2\"").arg(window->isVisible()).arg(window->windowTitle());
    if (const auto* dialog = qobject_cast<const QDialog*>(window))
        lines << QStringLiteral("result %1").arg(dialog->result());
    const QList<QWidget*> controls = Controls(window);
    // Hidden and disabled controls are listed too, so a step that shows, hides or greys another
    // control is noticed. The index leads the line and keeps two otherwise equal controls apart
    // when Difference() looks lines up by their text.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* w = controls[i];
        QString state;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            state = QStringLiteral("checked %1 \"%2\"").arg(b->isChecked()).arg(b->text());
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            state = QStringLiteral("\"%1\"").arg(e->text());
        else if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
            state = QStringLiteral("\"%1\"").arg(t->toPlainText());
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            state = QStringLiteral("\"%1\"").arg(l->text());
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            state = QStringLiteral("item %1 of %2, open %3")
                        .arg(c->currentIndex())
                        .arg(c->count())
                        .arg(c->view()->isVisible());
        else if (const auto* s = qobject_cast<const QAbstractSlider*>(w))
            state = QStringLiteral("value %1").arg(s->value());
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            state = QStringLiteral("\"%1\"").arg(g->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(w))
            state = QStringLiteral("tab %1").arg(tabs->currentIndex());
        else if (const auto* stack = qobject_cast<const QStackedWidget*>(w))
            state = QStringLiteral("page %1").arg(stack->currentIndex());
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            // Rows are told by their first column, and a selected row ends in a star: rows a and b
            // with b selected give "a|b *". Content, order and selection are thus all compared.
            QStringList rows;
            for (int r = 0; r < view->model()->rowCount(); ++r)
                rows << view->model()->index(r, 0).data().toString() +
                            (view->selectionModel()->isRowSelected(r, QModelIndex()) ? QStringLiteral(" *")
                                                                                     : QString());
            state = rows.join(u'|');
        }
        lines << QStringLiteral("%1 %2 visible %3 enabled %4 %5")
                     .arg(i)
                     .arg(Describe(w))
                     .arg(w->isVisible())
                     .arg(w->isEnabled())
                     .arg(state);
    }
    return lines;
}

// One way of working a control: what a screen reader asks, and what the user's hand does.
enum class Work { Press, Toggle, Open, SetValue, Type, Select, Tab };

// Holds an index and no pointer, because a step found in one copy of the window is carried out in
// two others made later.
struct SStep {
    int control; // index in Controls()
    Work work;
    int arg = 0; // the row to select, the tab to press, the value to set
    // Used only in the failure text; it plays no part in finding the control.
    QString what;
};

// The steps a window's controls offer through their accessible interfaces.
QList<SStep> Steps(QWidget* window) {
    QList<SStep> steps;
    const QList<QWidget*> controls = Controls(window);
    for (int i = 0; i < int(controls.size()); ++i) {
        QWidget* w = controls[i];
        // Neither a user nor a screen reader can work such a control, so it gives no step.
        // Controls on the other pages of a sheet are reached through that page's own entry in
        // Windows().
        if (!w->isVisible() || !w->isEnabled())
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a)
            continue;
        const QStringList actions =
            a->actionInterface() ? a->actionInterface()->actionNames() : QStringList();
        const QString what = Describe(w);
        // Each enabled tab other than the current one gives a step, since pressing the current one
        // would change nothing to compare. Three enabled tabs with the first one current give
        // steps for tabs 1 and 2.
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int t = 0; t < tabs->count(); ++t)
                if (t != tabs->currentIndex() && tabs->isTabEnabled(t))
                    steps << SStep{i, Work::Tab, t, what + QStringLiteral(" tab ") + tabs->tabText(t)};
        } else if (qobject_cast<QAbstractButton*>(w)) {
            // One step per button at most. Toggle is looked for first, so a button offering both
            // actions is toggled; one offering neither is passed over.
            if (actions.contains(QAccessibleActionInterface::toggleAction()))
                steps << SStep{i, Work::Toggle, 0, what};
            else if (actions.contains(QAccessibleActionInterface::pressAction()))
                steps << SStep{i, Work::Press, 0, what};
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // An empty drop-down has no list to open and is skipped.
            if (actions.contains(QAccessibleActionInterface::showMenuAction()) && combo->count() > 0)
                steps << SStep{i, Work::Open, 0, what};
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
            if (a->valueInterface()) {
                // Exactly one single step away, because the other copy is worked with one arrow
                // key. With a step of 1 and a maximum of 10, a slider at 4 is set to 5, and one at
                // 10 is set to 9 so that the value really changes.
                const int value = slider->value() < slider->maximum()
                                      ? slider->value() + slider->singleStep()
                                      : slider->value() - slider->singleStep();
                steps << SStep{i, Work::SetValue, value, what};
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!edit->isReadOnly() && a->editableTextInterface())
                steps << SStep{i, Work::Type, 0, what};
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            if (!text->isReadOnly() && a->editableTextInterface())
                steps << SStep{i, Work::Type, 0, what};
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // One row per list is enough, the first that is not selected: with row 0 selected the
            // step takes row 1. A list that is empty or wholly selected gives no step.
            if (a->tableInterface())
                for (int r = 0; r < view->model()->rowCount(); ++r)
                    if (!view->selectionModel()->isRowSelected(r, QModelIndex())) {
                        steps << SStep{i, Work::Select, r, what + QStringLiteral(" row %1").arg(r)};
                        break;
                    }
        }
    }
    return steps;
}

// Where a click works a button: a check box's or radio button's box, else its middle.
QPoint ClickPoint(QAbstractButton* b) {
    // The style works out the indicator's place from this option, so it has to carry the button's
    // own size and state.
    QStyleOptionButton option;
    option.initFrom(b);
    // A layout may stretch a check box far beyond its label, and its middle can then lie outside
    // the part that answers to a click. The indicator always answers.
    if (qobject_cast<QCheckBox*>(b))
        return b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, b).center();
    if (qobject_cast<QRadioButton*>(b))
        return b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, b).center();
    return b->rect().center();
}

// A digit, so that a field which takes only numbers accepts it as well as a free text field. Both
// ways of working enter this same text.
const QString kTyped = QStringLiteral("7");

// Handling one event may post others, so the queue is worked three times over. The fixed number
// also means that a widget which keeps posting events cannot hold the test up for ever.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Through the accessibility interface, as a screen reader or voice control works the control.
bool WorkAccessibly(QWidget* w, const SStep& step) {
    // The interfaces used below are not checked for null again: Steps() gave the step only after
    // finding them, and this copy of the window is made the same way. A false result means the
    // control could not be worked.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    switch (step.work) {
    case Work::Press: {
        auto* button = qobject_cast<QAbstractButton*>(w);
        // The spy is connected before the action is asked for; otherwise a click sent at once
        // would be missed and the wait would run its full two seconds.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press is animated: the click follows a moment later.
        return clicked.count() > 0 || clicked.wait(2000);
    }
    case Work::Toggle:
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        return true;
    case Work::Open:
        a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        return true;
    case Work::SetValue:
        a->valueInterface()->setCurrentValue(step.arg);
        return true;
    case Work::Type:
        // Replaces the whole text from 0 to its length, which matches selecting all and typing by
        // hand: "Dentist" becomes "7" both ways.
        a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), kTyped);
        return true;
    case Work::Select: {
        QAccessibleTableInterface* table = a->tableInterface();
        // A plain click replaces the selection, while selectRow may add to it in a list that
        // allows several rows. Clearing first makes the outcomes comparable. The loop runs over a
        // returned list of row numbers, so unselecting does not disturb it.
        for (int r : table->selectedRows())
            table->unselectRow(r);
        return table->selectRow(step.arg);
    }
    case Work::Tab: {
        // The tabs are children of the tab bar's interface, numbered as in the bar, so the step's
        // argument serves here and in tabRect() alike.
        QAccessibleInterface* tab = a->child(step.arg);
        if (!tab || !tab->actionInterface())
            return false;
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }
    }
    return false;
}

// By hand: the mouse click, the key or the typing of the same work.
bool WorkByHand(QWidget* w, const SStep& step) {
    switch (step.work) {
    case Work::Press:
    case Work::Toggle: {
        auto* button = qobject_cast<QAbstractButton*>(w);
        // Press and toggle are the same gesture for the mouse; only the accessible side tells them
        // apart.
        QTest::mouseClick(button, Qt::LeftButton, {}, ClickPoint(button));
        return true;
    }
    case Work::Open:
        QTest::mouseClick(w, Qt::LeftButton);
        return true;
    case Work::SetValue: {
        auto* slider = qobject_cast<QAbstractSlider*>(w);
        // The direction is worked out from this copy's own value, which equals the one Steps() saw
        // because both worlds start alike. A slider at 4 with argument 5 gets one Right or Up key.
        const bool up = step.arg > slider->value();
        if (slider->orientation() == Qt::Horizontal)
            QTest::keyClick(slider, up ? Qt::Key_Right : Qt::Key_Left);
        else
            QTest::keyClick(slider, up ? Qt::Key_Up : Qt::Key_Down);
        return true;
    }
    case Work::Type:
        // Takes the focus and selects the old text first, as a user would, so that the typed text
        // replaces it and does not join it.
        w->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->selectAll();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            text->selectAll();
        QTest::keyClicks(w, kTyped);
        return true;
    case Work::Select: {
        auto* view = qobject_cast<QAbstractItemView*>(w);
        // Found through the first column. An invalid rectangle means the view does not show the
        // row, and the step is then reported as one that could not be worked.
        const QRect row = view->visualRect(view->model()->index(step.arg, 0));
        if (!row.isValid())
            return false;
        // visualRect() is in viewport coordinates, and the viewport is the widget that receives a
        // list's mouse events; the same point on the view itself would be off by the header and
        // frame.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        return true;
    }
    case Work::Tab: {
        auto* tabs = qobject_cast<QTabBar*>(w);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(step.arg).center());
        return true;
    }
    }
    return false;
}

// The window shown as its modal run shows it.
bool Show(QWidget& window) {
    // Uses show() and not a modal loop, so control returns to the test. Positions and visibility
    // are dependable only once the window is exposed and its pending layout events are handled,
    // hence the wait and Settle().
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    Settle();
    return exposed;
}

// Lines of the second list that the first lacks, and the other way round.
QString Difference(const QStringList& accessible, const QStringList& byHand) {
    // Only words the failure; the verdict comes from comparing the whole lists. Lines are matched
    // by text, so a control that ended differently normally appears twice, once as each copy left
    // it.
    QStringList out;
    for (const QString& l : accessible)
        if (!byHand.contains(l))
            out << QStringLiteral("  accessible: ") + l;
    for (const QString& l : byHand)
        if (!accessible.contains(l))
            out << QStringLiteral("  by hand:    ") + l;
    return out.join(u'\n');
}

} // namespace

// The data functions make rows that name a window by its index, and the test functions build it on
// a fresh world. Nothing but the temporary folder is carried from one row to the next.
class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void actionsRunWhatAClickRuns_data();
    void actionsRunWhatAClickRuns();
    void everyFocusableControlIsNamed_data();
    void everyFocusableControlIsNamed();
    void undoKeysInTheWindowsThatChangeEvents_data();
    void undoKeysInTheWindowsThatChangeEvents();

private:
    // Opens the window on a fresh world, works the step one way or the other, and returns what came out.
    QStringList Run(const WindowMaker& make, const SStep* step, bool accessibly, bool* worked);

    // Lives as long as the test object. The worlds use a subfolder of it, which they empty
    // themselves, so the folder itself is never removed between runs.
    QTemporaryDir m_profile;
};

void TestAccessibility::initTestCase() {
    QuietSizeHintWarnings();
    // A failure here makes Qt Test skip the test functions, so none of them runs without a folder
    // for its profile.
    QVERIFY(m_profile.isValid());
}

void TestAccessibility::actionsRunWhatAClickRuns_data() {
    QTest::addColumn<int>("window");
    for (int i = 0; i < int(Windows().size()); ++i)
        QTest::newRow(Windows()[size_t(i)].first) << i;
}

// With a null step the window is only opened and described. If worked comes back false, the
// returned state must not be compared.
QStringList TestAccessibility::Run(const WindowMaker& make, const SStep* step, bool accessibly,
                                   bool* worked) {
    QStringList state;
    {
        // The world is declared before the window, so on every way out of this block, the early
        // return included, the window is destroyed first.
        CWorld world(m_profile.filePath(QStringLiteral("profile")));
        std::unique_ptr<QWidget> window = make(world);
        if (!Show(*window)) {
            *worked = false;
            return {};
        }
        *worked = true;
        if (step) {
            // value() gives null for an index past the end, so a copy with fewer controls is
            // reported as not worked instead of failing on the access.
            QPointer<QWidget> control = Controls(window.get()).value(step->control);
            *worked = control && (accessibly ? WorkAccessibly(control, *step) : WorkByHand(control, *step));
            Settle();
        }
        // Read while the window still exists and after Settle(), so that work the step left in the
        // event queue is included.
        state = WindowState(window.get()) + world.State();
        // An Open step leaves the list down. A popup is a top-level window of its own, so it is
        // closed before its drop-down goes.
        for (QComboBox* combo : window->findChildren<QComboBox*>())
            combo->hidePopup();
        // Destroyed explicitly while the world is still there, and the events this raises are
        // handled before the services and the document go.
        window.reset();
        Settle();
    }
    // Settle() passes over objects waiting in deleteLater() when no event loop is running, so they
    // are deleted here by name of the event. Leftovers would otherwise live on into the next run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return state;
}

void TestAccessibility::actionsRunWhatAClickRuns() {
    QFETCH(int, window);
    const WindowMaker& make = Windows()[size_t(window)].second;
    // This first copy serves only to list the steps. The block ends its world before Run() makes
    // others, since the world's destructor would otherwise withdraw the services of a later one.
    QList<SStep> steps;
    {
        CWorld world(m_profile.filePath(QStringLiteral("profile")));
        std::unique_ptr<QWidget> w = make(world);
        QVERIFY(Show(*w));
        steps = Steps(w.get());
    }
    // Without this a window whose controls offer no action at all would pass with nothing
    // compared.
    QVERIFY(!steps.isEmpty());
    // Faults are gathered and reported together, so one run of the test shows all the controls of
    // a window that differ.
    QStringList faults;
    for (const SStep& step : steps) {
        bool accessibleWorked = false;
        bool handWorked = false;
        // Two new windows for each step, so no step sees the effects of an earlier one. A window
        // with 10 steps is opened 21 times, counting the copy that listed them.
        const QStringList accessible = Run(make, &step, true, &accessibleWorked);
        const QStringList byHand = Run(make, &step, false, &handWorked);
        // A step that failed on one side leaves states that are bound to differ, so the failure
        // itself is reported in place of a long list of differences.
        if (!accessibleWorked || !handWorked)
            faults << QStringLiteral("%1: could not be worked (accessibly %2, by hand %3)")
                          .arg(step.what)
                          .arg(accessibleWorked)
                          .arg(handWorked);
        else if (accessible != byHand)
            faults << step.what + QStringLiteral(":\n") + Difference(accessible, byHand);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestAccessibility::everyFocusableControlIsNamed_data() {
    actionsRunWhatAClickRuns_data();
}

void TestAccessibility::everyFocusableControlIsNamed() {
    QFETCH(int, window);
    CWorld world(m_profile.filePath(QStringLiteral("profile")));
    std::unique_ptr<QWidget> w = Windows()[size_t(window)].second(world);
    QVERIFY(Show(*w));
    QStringList unnamed;
    // Also the controls of a group that shows later (the Repeat page's kinds, the 12-hour clock's lists).
    for (QWidget* c : Controls(w.get())) {
        // Tests the Tab bit alone: a strong focus policy contains it and is checked, while a
        // control that takes the focus only by click is left out.
        if (!(c->focusPolicy() & Qt::TabFocus) || c->isWindow())
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        // A name of nothing but spaces counts as missing, as it would be read out as silence.
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << Describe(c);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestAccessibility::undoKeysInTheWindowsThatChangeEvents_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QKeyCombination>("redo");
    for (int i = 0; i < int(Windows().size()); ++i) {
        const QString name = QString::fromLatin1(Windows()[size_t(i)].first);
        // The names must match those in Windows() letter for letter, because a name that matches
        // nothing simply makes no row. The four windows give eight rows, one for each of the two
        // redo keys.
        if (!QStringList{"Week View", "Search Results", "Delete Expired Events", "Display Reminders"}
                 .contains(name))
            continue;
        QTest::newRow(qPrintable(name + QStringLiteral(", Ctrl+Y"))) << i << (Qt::CTRL | Qt::Key_Y);
        QTest::newRow(qPrintable(name + QStringLiteral(", Ctrl+Shift+Z")))
            << i << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    }
}

void TestAccessibility::undoKeysInTheWindowsThatChangeEvents() {
    QFETCH(int, window);
    QFETCH(QKeyCombination, redo);
    CWorld world(m_profile.filePath(QStringLiteral("profile")));
    std::unique_ptr<QWidget> w = Windows()[size_t(window)].second(world);
    QVERIFY(Show(*w));
    // Only the active window has the keyboard focus, so without this the focus widget asked for
    // below could be null or belong elsewhere.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // The keys go where the user works: the window's list of events.
    QWidget* list = w->findChild<QAbstractItemView*>();
    QVERIFY(list);
    list->setFocus();
    const int before = world.doc->GetEventCount();
    CEventItem* old = nullptr;
    for (CEventItem* e : world.doc->GetAllEvents())
        if (e->GetDescription() == QLatin1String("Old party"))
            old = e;
    QVERIFY(old);
    // Removed through the shared commands and not by a control of the window, so all four windows
    // start with the same undo step. The world's five events become four, then five again on undo
    // and four on redo.
    world.commands->Remove({old}, QStringLiteral("Delete"));
    Settle();
    QCOMPARE(world.doc->GetEventCount(), before - 1);
    // Sent to whatever has the focus now, as removing the event may have changed the list. The
    // focus is asked for again before the redo key for the same reason.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(world.doc->GetEventCount(), before);
    QTest::keyClick(QApplication::focusWidget(), redo.key(), redo.keyboardModifiers());
    QCOMPARE(world.doc->GetEventCount(), before - 1);
    // After the redo the step is the next one to undo again, under the name it was given above.
    QCOMPARE(world.commands->UndoName(), QString("Delete"));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the test class is declared in this source file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

// Speed of the once-a-minute reminder check on the store benchmark's calendar (100,000 events over 20
// years, 1,000 of them repeating): CheckNewReminders with the seen set already filled (a quiet minute),
// after the seen set was emptied (every due reminder new, as at start-up), and with the batch collected
// for the alert; where the widgets are built, the Display Reminders window opened on 20,000 due
// reminders, all selected, and Acknowledge of all of them.
#include "model/calendar.h"
#include "platform/clock.h"
#include "store/vantrydoc.h"

#include <benchmark/benchmark.h>

#include "calendargen.h"

#if defined(ORVANA_BENCH_WIDGETS)
#include "benchsupport.h"
#include "dialogs/reminderalerts.h"
#include "dialogs/remindersdlg.h"
#include "platform/widgets/notifications.h"
#include "platform/widgets/services.h"
#include "profile/profile.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUndoStack>
#endif

namespace {

// The check reads the clock: a fixed moment in the middle of the calendar.
struct SFixture {
    CVantryDoc doc;
    SFixture() {
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2010, 6, 15), QTime(10, 30, 0))));
        bench::FillStore(doc);
    }
};

SFixture& Fixture() {
    static SFixture fixture;
    return fixture;
}

// A minute in which nothing new came due: every due reminder is in the seen set already.
void BM_CheckNewReminders(benchmark::State& state) {
    SFixture& f = Fixture();
    f.doc.CheckNewReminders();
    bool alerted = false;
    for (auto _ : state) {
        alerted = f.doc.CheckNewReminders();
        benchmark::DoNotOptimize(alerted);
    }
    EventList due;
    f.doc.GetDueReminders(GetLocalNow(), due);
    state.counters["due"] = double(due.size());
    state.counters["alerted"] = alerted ? 1 : 0;
}
BENCHMARK(BM_CheckNewReminders)->Unit(benchmark::kMillisecond);

// Every due reminder new (the seen set emptied, untimed, by moving the clock to a moment with none due).
void BM_CheckNewRemindersAllNew(benchmark::State& state) {
    SFixture& f = Fixture();
    auto clock = std::make_shared<CFakeClock>(QDateTime(QDate(1990, 1, 1), QTime(0, 0, 0)));
    const QDateTime moment(QDate(2010, 6, 15), QTime(10, 30, 0));
    SetClock(clock);
    for (auto _ : state) {
        state.PauseTiming();
        clock->Set(QDateTime(QDate(1990, 1, 1), QTime(0, 0, 0)));
        f.doc.CheckNewReminders();
        clock->Set(moment);
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.doc.CheckNewReminders());
    }
    SetClock(std::make_shared<CFakeClock>(moment));
}
BENCHMARK(BM_CheckNewRemindersAllNew)->Unit(benchmark::kMillisecond);

// The alerting minute as the view runs it: the check, then the newly due reminders collected for the
// notification and the sound.
void BM_CheckAndCollectBatch(benchmark::State& state) {
    SFixture& f = Fixture();
    EventList due;
    EventList batch;
    for (auto _ : state) {
        f.doc.CheckNewReminders();
        f.doc.GetDueReminders(GetLocalNow(), due);
        batch.clear();
        for (CEventItem* e : due)
            if (e->m_notify.IsNewlyDue())
                batch.append(e);
        benchmark::DoNotOptimize(batch.size());
    }
}
BENCHMARK(BM_CheckAndCollectBatch)->Unit(benchmark::kMillisecond);

#if defined(ORVANA_BENCH_WIDGETS)
// The store calendar a few days after its last event: every reminder of a single event is due, about
// 20,000 of them, each alerted at once and named by one notification.
struct SWindowFixture {
    QTemporaryDir profile;
    CVantryDoc doc;
    CEventCommands commands{&doc};
    std::shared_ptr<CRecordingNotifications> notes = std::make_shared<CRecordingNotifications>();
    CReminderAlerts alerts{&doc, &commands};
    EventList due;
    SWindowFixture() {
        CProfile::SetProfileRoot(profile.path());
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2020, 1, 10), QTime(10, 30, 0))));
        SServices s = Services();
        s.notifications = notes;
        InstallServices(s);
        bench::FillStore(doc);
        doc.GetDueReminders(GetLocalNow(), due);
    }
    // As the minute's check leaves them when they all came due at once: newly due, one notification.
    void Alert() {
        for (CEventItem* e : due)
            e->m_notify.SetNewlyDue(true);
        alerts.NotifyBatch(due);
    }
    // The window as the alert opens it, its posted reload run and its rows drawn.
    std::unique_ptr<CRemindersDlg> Open() {
        auto dialog = std::make_unique<CRemindersDlg>(doc, commands, &alerts);
        dialog->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return dialog;
    }
};

// Made on first use and freed before the application object, which its windows need.
std::unique_ptr<SWindowFixture> g_window;

SWindowFixture& WindowFixture() {
    if (!g_window)
        g_window = std::make_unique<SWindowFixture>();
    return *g_window;
}

// Display Reminders opened by the alert: every due reminder listed and selected.
void BM_OpenDisplayReminders(benchmark::State& state) {
    SWindowFixture& f = WindowFixture();
    int rows = 0;
    int selected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.Alert();
        state.ResumeTiming();
        std::unique_ptr<CRemindersDlg> dialog = f.Open();
        state.PauseTiming();
        rows = dialog->GetEventList()->GetItemCount();
        selected = dialog->GetEventList()->GetSelectedCount();
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["selected"] = selected;
}
BENCHMARK(BM_OpenDisplayReminders)->Unit(benchmark::kMillisecond);

// Acknowledge in that window with every row selected, until the list has redrawn; undone untimed.
void BM_AcknowledgeAll(benchmark::State& state) {
    SWindowFixture& f = WindowFixture();
    int left = -1;
    for (auto _ : state) {
        state.PauseTiming();
        f.Alert();
        std::unique_ptr<CRemindersDlg> dialog = f.Open();
        state.ResumeTiming();
        dialog->OnAcknowledge();
        QCoreApplication::processEvents();
        state.PauseTiming();
        left = dialog->GetEventList()->GetItemCount();
        dialog.reset();
        f.commands.Stack()->undo();
        state.ResumeTiming();
    }
    state.counters["acknowledged"] = double(f.due.size());
    state.counters["rows_left"] = left;
}
BENCHMARK(BM_AcknowledgeAll)->Unit(benchmark::kMillisecond);
#endif

} // namespace

#if defined(ORVANA_BENCH_WIDGETS)
int main(int argc, char** argv) {
    // No display is needed: the window is measured on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = bench::RunBenchmarks(argc, argv);
    g_window.reset();
    InstallServices({});
    return result;
}
#else
BENCHMARK_MAIN();
#endif

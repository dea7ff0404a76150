// Speed of GetExpiredEvents, the query behind the Delete Expired Events window, on the generated calendar of
// bench_store (100,000 events over 2000..2019, 1,000 of them repeating, a third of those with a "To" date),
// at cutoffs that leave none, half and all of the single events expired. Where the widgets are built, the
// window itself: its Delete All at 100,000 and 1,000,000 events (also with every event among the search
// results), that step undone and redone, and a list of 100,000 rows filled, all selected and deleted.
#include "model/calendar.h"
#include "store/vantrydoc.h"

#include <benchmark/benchmark.h>

#include "calendargen.h"

#if defined(ORVANA_BENCH_WIDGETS)
#include "benchsupport.h"
#include "dialogs/expiredeventsdlg.h"
#include "platform/clock.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/services.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"

#include <QApplication>
#include <QTemporaryDir>
#include <map>
#endif

namespace {

CVantryDoc& Calendar() {
    static CVantryDoc* doc = [] {
        auto* store = new CVantryDoc;
        bench::FillStore(*store);
        return store;
    }();
    return *doc;
}

// The cutoff is 1 January of the argument's year, as the window's arrows make it.
void BM_GetExpiredEvents(benchmark::State& state) {
    CVantryDoc& doc = Calendar();
    const COleDateTime cutoff(int(state.range(0)), 1, 1, 0, 0, 0);
    EventList expired;
    for (auto _ : state) {
        doc.GetExpiredEvents(cutoff, expired);
        benchmark::DoNotOptimize(expired.size());
    }
    state.counters["expired"] = double(expired.size());
}
BENCHMARK(BM_GetExpiredEvents)->Arg(2000)->Arg(2010)->Arg(2020)->Unit(benchmark::kMillisecond);

#if defined(ORVANA_BENCH_WIDGETS)
// The store calendar of `events` events (one in a hundred repeating) and the window opened in January
// 2030, when every single event and each rule with a "To" date has expired. With searched, every event
// is also a search result, as after a search that matched them all.
// The message boxes of every window, answered from one queue.
std::shared_ptr<CScriptedMessageBoxes> Boxes() {
    static const auto boxes = [] {
        auto b = std::make_shared<CScriptedMessageBoxes>();
        SServices s = Services();
        s.messageBoxes = b;
        InstallServices(s);
        return b;
    }();
    return boxes;
}

struct SWindowFixture {
    QTemporaryDir profile;
    CVantryDoc doc;
    CEventCommands commands{&doc};
    std::shared_ptr<CScriptedMessageBoxes> boxes = Boxes();
    std::unique_ptr<CExpiredEventsDlg> dialog;
    SWindowFixture(int events, bool searched) {
        CProfile::SetProfileRoot(profile.path());
        CSettingsSection::WriteDisplayRemindersWhenDue(false);
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2030, 1, 10), QTime(10, 0, 0))));
        doc.AddEvents(bench::StoreCalendar(events, events / 100));
        if (searched)
            for (CEventItem* e : doc.GetAllEvents())
                doc.AddSearchResult(e);
        dialog = std::make_unique<CExpiredEventsDlg>(doc, commands);
        dialog->show();
        QCoreApplication::processEvents(); // the posted reload
    }
    CEventListCtrl& List() const { return *dialog->GetEventList(); }
    // "Delete All" answered Yes.
    void DeleteAll() {
        boxes->Answer(MsgResult::Yes);
        dialog->OnDeleteAll();
    }
};

// One window per calendar, made on first use and freed before the application object.
std::map<std::pair<int, bool>, std::unique_ptr<SWindowFixture>> g_windows;

SWindowFixture& Window(const benchmark::State& state) {
    auto& f = g_windows[{int(state.range(0)), state.range(1) != 0}];
    if (!f)
        f = std::make_unique<SWindowFixture>(int(state.range(0)), state.range(1) != 0);
    return *f;
}

void Counters(benchmark::State& state, SWindowFixture& f, int deleted) {
    state.counters["deleted"] = deleted;
    state.counters["stored"] = f.doc.GetEventCount();
    if (f.boxes->Unanswered() != 0)
        state.SkipWithError(
            ("an unexpected message box: " + f.boxes->Shown().last().text).toStdString().c_str());
}

// Delete All with every expired event listed; the step is undone untimed.
void BM_DeleteAll(benchmark::State& state) {
    SWindowFixture& f = Window(state);
    int deleted = 0;
    for (auto _ : state) {
        deleted = f.List().GetItemCount();
        f.DeleteAll();
        state.PauseTiming();
        if (f.List().GetItemCount() != 0 || !f.commands.CanUndo())
            state.SkipWithError("Delete All left rows");
        f.commands.Undo();
        state.ResumeTiming();
    }
    Counters(state, f, deleted);
}

// Undo of Delete All: the events back in their places and listed again.
void BM_UndoDeleteAll(benchmark::State& state) {
    SWindowFixture& f = Window(state);
    int restored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.DeleteAll();
        state.ResumeTiming();
        f.commands.Undo();
        restored = f.List().GetItemCount();
    }
    Counters(state, f, restored);
}

// Redo of Delete All.
void BM_RedoDeleteAll(benchmark::State& state) {
    SWindowFixture& f = Window(state);
    int deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        deleted = f.List().GetItemCount();
        f.DeleteAll();
        f.commands.Undo();
        state.ResumeTiming();
        f.commands.Redo();
        state.PauseTiming();
        if (f.List().GetItemCount() != 0)
            state.SkipWithError("Redo left rows");
        f.commands.Undo();
        state.ResumeTiming();
    }
    Counters(state, f, deleted);
}

// Arguments: the calendar's events; whether every event is a search result too.
void DeleteAllArgs(benchmark::internal::Benchmark* b) {
    b->Args({100000, 0})->Args({1000000, 0})->Args({100000, 1})->Args({1000000, 1});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_DeleteAll)->Apply(DeleteAllArgs);
BENCHMARK(BM_UndoDeleteAll)->Apply(DeleteAllArgs);
BENCHMARK(BM_RedoDeleteAll)->Apply(DeleteAllArgs);

// The window on 100,000 expired events: the list filled (Reload), every row selected, and the selected
// rows deleted (Delete, confirmed) with the step undone untimed.
void BM_ExpiredFill(benchmark::State& state) {
    SWindowFixture& f = Window(state);
    for (auto _ : state)
        f.dialog->Reload();
    state.counters["rows"] = f.List().GetItemCount();
}
void BM_ExpiredSelectAll(benchmark::State& state) {
    SWindowFixture& f = Window(state);
    for (auto _ : state) {
        state.PauseTiming();
        f.List().clearSelection();
        state.ResumeTiming();
        f.List().selectAll();
    }
    state.counters["selected"] = f.List().GetSelectedCount();
}
void BM_ExpiredDeleteSelected(benchmark::State& state) {
    SWindowFixture& f = Window(state);
    const int deleted = bench::DeleteSelectedAll(state, f, [] {});
    Counters(state, f, deleted);
}
BENCHMARK(BM_ExpiredFill)->Args({100000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpiredSelectAll)->Args({100000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpiredDeleteSelected)->Args({100000, 0})->Unit(benchmark::kMillisecond);
#endif

} // namespace

#if defined(ORVANA_BENCH_WIDGETS)
int main(int argc, char** argv) {
    // No display is needed: the window is measured on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = bench::RunBenchmarks(argc, argv);
    g_windows.clear();
    InstallServices({});
    SetClock(nullptr);
    return result;
}
#else
BENCHMARK_MAIN();
#endif

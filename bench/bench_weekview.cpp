// Speed of the Week View on a generated calendar of 100,000 events over 20 years, 1,000 of them
// repeating: filling its seven day columns (store queries, ordering, list items) for one week; and a day
// of 100,000 events: its column filled, all selected, and the selected events deleted.
#include "dialogs/daycolumn.h"
#include "dialogs/weekviewdlg.h"
#include "model/calendar.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/services.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "store/vantrydoc.h"
#include "undo/eventcommands.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "calendargen.h"

namespace {

struct SFixture {
    QTemporaryDir profile;
    CVantryDoc doc;
    CEventCommands commands{&doc};
    std::unique_ptr<CWeekViewDlg> dialog;
    SFixture() {
        CProfile::SetProfileRoot(profile.path());
        CSettingsSection::WriteWeekend(true);
        bench::FillStore(doc);
        dialog = std::make_unique<CWeekViewDlg>(&commands, COleDateTime(2010, 6, 16, 0, 0, 0));
        dialog->show();
        QCoreApplication::processEvents();
    }
};

// Made on first use and freed before the application object, which its window needs.
std::unique_ptr<SFixture> g_fixture;

SFixture& Fixture() {
    if (!g_fixture)
        g_fixture = std::make_unique<SFixture>();
    return *g_fixture;
}

// The seven columns of the week of Monday 14 June 2010, refilled from the store.
void BM_FillDayColumns(benchmark::State& state) {
    SFixture& f = Fixture();
    for (auto _ : state)
        f.dialog->FillDayColumns();
    int listed = 0;
    for (int id = 2001; id <= 2007; ++id)
        listed += f.dialog->Column(id)->count();
    state.counters["listed"] = listed;
}
BENCHMARK(BM_FillDayColumns)->Unit(benchmark::kMillisecond);

// A move to the next week: range text, headers and the seven columns.
void BM_NextWeek(benchmark::State& state) {
    SFixture& f = Fixture();
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            f.dialog->OnNextWeek();
        else
            f.dialog->OnPreviousWeek();
        forward = !forward;
    }
}
BENCHMARK(BM_NextWeek)->Unit(benchmark::kMillisecond);

// A crowded day: 2,000 events on Wednesday 16 June 2010, every one selected in its column, and two
// changes to the store, after each of which the columns are filled again with the same events selected.
struct SCrowdedDay {
    QTemporaryDir profile;
    CVantryDoc doc;
    CEventCommands commands{&doc};
    std::unique_ptr<CWeekViewDlg> dialog;
    SCrowdedDay() {
        CProfile::SetProfileRoot(profile.path());
        for (int i = 0; i < 2000; ++i) {
            auto e = std::make_unique<CEventItem>();
            e->SetDescription(QStringLiteral("Event %1").arg(i));
            e->SetStartDate(COleDateTime(2010, 6, 16, 0, 0, 0));
            e->m_begin.Set(8 + i % 10, (i % 4) * 15, true);
            doc.AddEvent(std::move(e));
        }
        dialog = std::make_unique<CWeekViewDlg>(&commands, COleDateTime(2010, 6, 16, 0, 0, 0));
        dialog->show();
        QCoreApplication::processEvents();
    }
};
std::unique_ptr<SCrowdedDay> g_crowded;

void BM_StoreChangeKeepsSelection(benchmark::State& state) {
    if (!g_crowded)
        g_crowded = std::make_unique<SCrowdedDay>();
    SCrowdedDay& f = *g_crowded;
    CDayColumn* wednesday = f.dialog->Column(2003);
    for (auto _ : state) {
        state.PauseTiming();
        wednesday->selectAll();
        state.ResumeTiming();
        // Two changes elsewhere in the calendar: an event added, then removed.
        auto e = std::make_unique<CEventItem>();
        e->SetStartDate(COleDateTime(2011, 1, 3, 0, 0, 0));
        f.doc.RemoveEvent(f.doc.AddEvent(std::move(e)));
    }
    state.counters["selected"] = wednesday->SelectedCount();
}
BENCHMARK(BM_StoreChangeKeepsSelection)->Unit(benchmark::kMillisecond);

// Wednesday 16 June 2010 with 100,000 events, the Week View showing it.
struct SHugeDay {
    QTemporaryDir profile;
    CVantryDoc doc;
    CEventCommands commands{&doc};
    std::shared_ptr<CScriptedMessageBoxes> boxes = std::make_shared<CScriptedMessageBoxes>();
    std::unique_ptr<CWeekViewDlg> dialog;
    SHugeDay() {
        CProfile::SetProfileRoot(profile.path());
        SServices s = Services();
        s.messageBoxes = boxes;
        InstallServices(s);
        std::vector<std::unique_ptr<CEventItem>> events;
        for (int i = 0; i < 100000; ++i) {
            auto e = std::make_unique<CEventItem>();
            e->SetDescription(QStringLiteral("Event %1").arg(i));
            e->SetStartDate(COleDateTime(2010, 6, 16, 0, 0, 0));
            e->m_begin.Set(i % 24, (i % 4) * 15, true);
            events.push_back(std::move(e));
        }
        doc.AddEvents(std::move(events));
        dialog = std::make_unique<CWeekViewDlg>(&commands, COleDateTime(2010, 6, 16, 0, 0, 0));
        dialog->show();
        QCoreApplication::processEvents();
    }
    ~SHugeDay() {
        dialog.reset();
        InstallServices({});
    }
    CDayColumn& Wednesday() const { return *dialog->Column(2003); }
};
std::unique_ptr<SHugeDay> g_huge;

SHugeDay& HugeDay() {
    if (!g_huge)
        g_huge = std::make_unique<SHugeDay>();
    return *g_huge;
}

void BM_HugeDayFill(benchmark::State& state) {
    SHugeDay& f = HugeDay();
    for (auto _ : state)
        f.dialog->FillDayColumns();
    state.counters["rows"] = f.Wednesday().count();
}
BENCHMARK(BM_HugeDayFill)->Unit(benchmark::kMillisecond);

void BM_HugeDaySelectAll(benchmark::State& state) {
    SHugeDay& f = HugeDay();
    for (auto _ : state) {
        state.PauseTiming();
        f.Wednesday().clearSelection();
        state.ResumeTiming();
        f.Wednesday().selectAll();
    }
    state.counters["selected"] = f.Wednesday().SelectedCount();
}
BENCHMARK(BM_HugeDaySelectAll)->Unit(benchmark::kMillisecond);

// Delete with every item of the day selected, confirmed; undone untimed.
void BM_HugeDayDeleteSelected(benchmark::State& state) {
    SHugeDay& f = HugeDay();
    int deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.Wednesday().selectAll();
        deleted = f.Wednesday().SelectedCount();
        f.boxes->Answer(MsgResult::Yes);
        state.ResumeTiming();
        f.dialog->OnEventDelete();
        state.PauseTiming();
        if (f.Wednesday().count() != 0)
            state.SkipWithError("Delete left items");
        f.commands.Undo();
        state.ResumeTiming();
    }
    state.counters["deleted"] = deleted;
    if (f.boxes->Unanswered() != 0)
        state.SkipWithError("an unexpected message box");
}
BENCHMARK(BM_HugeDayDeleteSelected)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // No display is needed: the window is measured on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = bench::RunBenchmarks(argc, argv);
    g_fixture.reset();
    g_crowded.reset();
    g_huge.reset();
    return result;
}

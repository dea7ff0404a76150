// Speed of the month view on a generated calendar of 100,000 events over 20 years, 1,000 of them
// repeating: a move to the next month (grid, first day's list) with the whole view painted, and the
// selected day's event list reloaded on the most crowded day.
#include "model/calendar.h"
#include "platform/clock.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/eventlistctrl.h"
#include "views/vantryview.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "calendargen.h"

namespace {

// The months BM_NextMonth walks from and to (year * 12 + month - 1).
constexpr int kFirstWalkMonth = 2001 * 12;
constexpr int kLastWalkMonth = 2018 * 12 + 11;

struct SFixture {
    QTemporaryDir profile;
    CVantryDoc doc;
    std::unique_ptr<QWidget> host;
    CVantryView* view = nullptr;
    QImage image;
    COleDateTime crowdedDay;
    int crowdedCount = 0;

    SFixture() {
        CProfile::SetProfileRoot(profile.path());
        // No reminder window may open while the benchmark runs the event loop.
        CSettingsSection::WriteDisplayRemindersWhenDue(false);
        CSettingsSection::WriteDisplayRemindersAtStartup(false);
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2010, 6, 16), QTime(10, 0, 0))));
        bench::FillStore(doc);
        // The day of 2000..2019 with the most events (rules included).
        EventList events;
        for (COleDateTime d(2000, 1, 1, 0, 0, 0); d.GetYear() < 2020; d += COleDateTimeSpan(1, 0, 0, 0)) {
            events.clear();
            doc.GetEventsOnDay(d, events);
            if (int(events.size()) > crowdedCount) {
                crowdedCount = int(events.size());
                crowdedDay = d;
            }
        }
        host = std::make_unique<QWidget>();
        auto* router = new CCommandRouter(host.get());
        view = new CVantryView(&doc, router, host.get());
        host->resize(view->size());
        view->OnInitialUpdate();
        host->show();
        QCoreApplication::processEvents(); // the posted click of today's cell
        image = QImage(view->size(), QImage::Format_ARGB32_Premultiplied);
    }

    // Shows the month of the date by the view's own year and month moves, then selects its day.
    void GoTo(const COleDateTime& date) {
        while (view->GetSelectedDate().GetYear() < date.GetYear())
            view->OnNextYear();
        while (view->GetSelectedDate().GetYear() > date.GetYear())
            view->OnPreviousYear();
        while (view->GetSelectedDate().GetMonth() < date.GetMonth())
            view->OnNextMonth();
        while (view->GetSelectedDate().GetMonth() > date.GetMonth())
            view->OnPreviousMonth();
        view->SelectDay(date.GetDay(), true);
        QCoreApplication::processEvents();
    }

    int MonthIndex() const {
        return view->GetSelectedDate().GetYear() * 12 + view->GetSelectedDate().GetMonth() - 1;
    }

    // The whole view painted as on screen: day cells, boxes and the event list's rows.
    void Paint() {
        image.fill(Qt::white);
        view->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
};

// Made on first use and freed before the application object, which its window needs.
std::unique_ptr<SFixture> g_fixture;

SFixture& Fixture() {
    if (!g_fixture)
        g_fixture = std::make_unique<SFixture>();
    return *g_fixture;
}

// A move to the next month (the month-forward key): the Year and Month boxes, the 42 cells, the first
// day listed, then the whole view painted. Every run walks the same months, from January 2001 to
// December 2018, so that runs and builds compare.
void BM_NextMonth(benchmark::State& state) {
    SFixture& f = Fixture();
    f.GoTo(COleDateTime(2001, 1, 1, 0, 0, 0));
    int64_t listed = 0;
    for (auto _ : state) {
        f.view->OnNextMonth();
        f.Paint();
        listed += f.view->GetEventList()->GetItemCount();
        // Updates the move posted (the window's own repaint) are not part of the measure.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (f.MonthIndex() != kLastWalkMonth)
        state.SkipWithError("the walk did not end in December 2018");
    else if (listed == 0)
        state.SkipWithError("the first days listed no events");
    state.counters["listed"] = benchmark::Counter(double(listed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NextMonth)->Unit(benchmark::kMillisecond)->Iterations(kLastWalkMonth - kFirstWalkMonth);

// The selected day's list reloaded on the most crowded day: the store query, the rows, the order.
void BM_RefreshDayEvents(benchmark::State& state) {
    SFixture& f = Fixture();
    f.GoTo(f.crowdedDay);
    for (auto _ : state)
        f.view->RefreshDayEvents();
    const int rows = f.view->GetEventList()->GetItemCount();
    if (rows == 0)
        state.SkipWithError("the crowded day listed no events");
    state.counters["rows"] = rows;
    state.SetLabel(ToQDate(f.crowdedDay).toString(Qt::ISODate).toStdString());
}
BENCHMARK(BM_RefreshDayEvents)->Unit(benchmark::kMillisecond);

// The same reload with the whole view painted afterwards, the list's texts fitted to their columns.
void BM_RefreshDayEventsPainted(benchmark::State& state) {
    SFixture& f = Fixture();
    f.GoTo(f.crowdedDay);
    for (auto _ : state) {
        f.view->RefreshDayEvents();
        f.Paint();
    }
    state.counters["rows"] = f.view->GetEventList()->GetItemCount();
}
BENCHMARK(BM_RefreshDayEventsPainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // No display is needed: the window is measured on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = bench::RunBenchmarks(argc, argv);
    g_fixture.reset();
    SetClock(nullptr);
    return result;
}

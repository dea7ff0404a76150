// SearchEvents over a generated calendar: 100,000 events over 20 years, 1,000 of them repeating, two
// words looked up in descriptions and details; and, where the widgets are built, the Search Results
// window filling its list with 10,000 of those events, and with all 100,000: filled, every row selected,
// the selected events deleted. The search over 1,000,000 events opened from their bytes, finding none or
// all of them.
#include "benchsupport.h"
#include "calendargen.h"
#include "model/eventitem.h"
#include "store/search.h"
#include "store/vantrydoc.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>

#if defined(ORVANA_BENCH_WIDGETS)
#include "dialogs/searchresultsdlg.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/services.h"
#include "profile/profile.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"

#include <QApplication>
#include <QTemporaryDir>
#endif

namespace {

constexpr int kEvents = 100000;
constexpr int kRepeating = 1000;
constexpr int kYears = 20;

const QStringList& Words() {
    static const QStringList words = {
        "meeting",   "lunch",   "dentist", "project", "review",    "call",       "Bob",      "Ann",
        "report",    "budget",  "team",    "weekly",  "plan",      "doctor",     "school",   "concert",
        "train",     "flight",  "hotel",   "invoice", "caf\u00e9", "\u00c9cole", "birthday", "garden",
        "car",       "service", "office",  "client",  "draft",     "notes",      "room",     "agenda",
        "quarterly", "staff",   "party",   "gym",
    };
    return words;
}

QString Sentence(std::mt19937& rng, int minWords, int maxWords) {
    const QStringList& words = Words();
    std::uniform_int_distribution<int> count(minWords, maxWords);
    std::uniform_int_distribution<int> pick(0, int(words.size()) - 1);
    QString text;
    for (int i = 0, n = count(rng); i < n; ++i) {
        if (i > 0)
            text += u' ';
        text += words[pick(rng)];
    }
    return text;
}

// The calendar as generated: events allocated in random date order, scattered over the heap.
CVantryDoc& Calendar() {
    static CVantryDoc* doc = [] {
        auto* store = new CVantryDoc;
        std::mt19937 rng(1999);
        const COleDateTime first(2000, 1, 1, 0, 0, 0);
        std::uniform_int_distribution<int> day(0, kYears * 365 + kYears / 4 - 1);
        std::uniform_int_distribution<int> hour(7, 20);
        for (int i = 0; i < kEvents; ++i) {
            auto event = std::make_unique<CEventItem>();
            event->SetDescription(Sentence(rng, 2, 5));
            event->SetDetails(Sentence(rng, 0, 25));
            event->SetStartDate(first + COleDateTimeSpan(double(day(rng))));
            event->m_begin.Set(hour(rng), 0, true);
            if (i % (kEvents / kRepeating) == 0) {
                WeekdayFlags days{};
                days[size_t(i % 7)] = 1;
                event->m_repeat.SetRule(int(RepeatKind::Weekly), 1, 0, 0, days);
            }
            store->AddEvent(std::move(event));
        }
        return store;
    }();
    return *doc;
}

// The same calendar saved and opened again, as the program holds it after opening a file.
CVantryDoc& OpenedCalendar() {
    static CVantryDoc* doc = [] {
        auto* store = new CVantryDoc;
        if (!store->LoadFromBytes(Calendar().SaveToBytes(), QStringLiteral("bench.orv")).ok)
            std::abort();
        return store;
    }();
    return *doc;
}

void Search(benchmark::State& state, CVantryDoc& doc, bool wholeWord, bool anyWord) {
    const QStringList terms = {QStringLiteral("budget"), QStringLiteral("client")};
    for (auto _ : state) {
        SearchEvents(doc, terms, wholeWord, false, anyWord, true, COleDateTime::Null(), COleDateTime::Null());
        benchmark::DoNotOptimize(doc.GetSearchResultCount());
    }
    state.counters["events"] = double(doc.GetEventCount());
    state.counters["found"] = double(doc.GetSearchResultCount());
}

void BM_SearchTwoWordsAll(benchmark::State& state) {
    Search(state, Calendar(), false, false);
}
void BM_SearchTwoWordsAllWholeWord(benchmark::State& state) {
    Search(state, Calendar(), true, false);
}
void BM_SearchTwoWordsAny(benchmark::State& state) {
    Search(state, Calendar(), false, true);
}
void BM_SearchTwoWordsAllOpened(benchmark::State& state) {
    Search(state, OpenedCalendar(), false, false);
}

// The 1,000,000-event store calendar of calendargen.h (10,000 rules) opened from its bytes, as the program
// holds a large calendar file it opened.
CVantryDoc& MillionOpened() {
    static CVantryDoc* doc = [] {
        CVantryDoc made;
        made.AddEvents(bench::StoreCalendar(1000000, 10000));
        auto* store = new CVantryDoc;
        if (!store->LoadFromBytes(made.SaveToBytes(), QStringLiteral("bench.orv")).ok)
            std::abort();
        return store;
    }();
    return *doc;
}

// Over the 1,000,000 events, in descriptions and details: two words no event holds, then one word each
// description holds (every event is a result).
void BM_SearchMillionOpened(benchmark::State& state) {
    CVantryDoc& doc = MillionOpened();
    const QStringList terms = state.range(0) == 0
                                  ? QStringList{QStringLiteral("budget"), QStringLiteral("client")}
                                  : QStringList{QStringLiteral("description")};
    for (auto _ : state) {
        SearchEvents(doc, terms, false, false, false, true, COleDateTime::Null(), COleDateTime::Null());
        benchmark::DoNotOptimize(doc.GetSearchResultCount());
    }
    state.counters["found"] = double(doc.GetSearchResultCount());
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_SearchMillionOpened)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#if defined(ORVANA_BENCH_WIDGETS)
constexpr int kResultRows = 10000;

// Reload of the Search Results window over 10,000 results in the store's order, sorted by column.
void FillResults(benchmark::State& state, int sortColumn) {
    CVantryDoc& doc = Calendar();
    doc.ClearSearchResults();
    const EventList all = doc.GetAllEvents();
    // Every tenth event, so the rows come from all over the heap.
    for (int i = 0; i < kResultRows; ++i)
        doc.AddSearchResult(all[qsizetype(i) * (all.size() / kResultRows)]);
    CEventCommands commands(&doc);
    CSearchResultsDlg dialog(doc, commands);
    dialog.show();
    QCoreApplication::processEvents();
    if (dialog.GetEventList()->GetSortColumn() != sortColumn)
        dialog.GetEventList()->OnColumnClick(sortColumn);
    for (auto _ : state) {
        dialog.Reload();
        // The view lays out and draws the rows it shows.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.GetEventList()->GetItemCount());
    }
    state.counters["rows"] = double(dialog.GetEventList()->GetItemCount());
}

void BM_FillResultsByDate(benchmark::State& state) {
    FillResults(state, 5);
}
void BM_FillResultsByDescription(benchmark::State& state) {
    FillResults(state, 0);
}

// The window on every event of the calendar as a result.
struct SAllResults {
    CVantryDoc& doc = Calendar();
    CEventCommands commands{&doc};
    std::shared_ptr<CScriptedMessageBoxes> boxes = std::make_shared<CScriptedMessageBoxes>();
    std::unique_ptr<CSearchResultsDlg> dialog;
    SAllResults() {
        SServices s = Services();
        s.messageBoxes = boxes;
        InstallServices(s);
        Refind();
        dialog = std::make_unique<CSearchResultsDlg>(doc, commands);
        dialog->show();
        QCoreApplication::processEvents();
    }
    ~SAllResults() {
        dialog.reset();
        InstallServices({});
    }
    // Every stored event a result again (a deletion takes its events out of the results).
    void Refind() {
        doc.ClearSearchResults();
        for (CEventItem* e : doc.GetAllEvents())
            doc.AddSearchResult(e);
    }
    CEventListCtrl& List() const { return *dialog->GetEventList(); }
};
std::unique_ptr<SAllResults> g_allResults;

SAllResults& AllResults() {
    if (!g_allResults)
        g_allResults = std::make_unique<SAllResults>();
    return *g_allResults;
}

void BM_AllResultsFill(benchmark::State& state) {
    SAllResults& f = AllResults();
    for (auto _ : state)
        f.dialog->Reload();
    state.counters["rows"] = f.List().GetItemCount();
}
BENCHMARK(BM_AllResultsFill)->Unit(benchmark::kMillisecond);

void BM_AllResultsSelectAll(benchmark::State& state) {
    SAllResults& f = AllResults();
    for (auto _ : state) {
        state.PauseTiming();
        f.List().clearSelection();
        state.ResumeTiming();
        f.List().selectAll();
    }
    state.counters["selected"] = f.List().GetSelectedCount();
}
BENCHMARK(BM_AllResultsSelectAll)->Unit(benchmark::kMillisecond);

// Delete with every row selected, confirmed; undone, found and listed again untimed.
void BM_AllResultsDeleteSelected(benchmark::State& state) {
    SAllResults& f = AllResults();
    const int deleted = bench::DeleteSelectedAll(state, f, [&f] {
        f.Refind();
        f.dialog->Reload();
    });
    state.counters["deleted"] = deleted;
    if (f.boxes->Unanswered() != 0)
        state.SkipWithError("an unexpected message box");
}
BENCHMARK(BM_AllResultsDeleteSelected)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK(BM_SearchTwoWordsAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTwoWordsAllWholeWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTwoWordsAny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTwoWordsAllOpened)->Unit(benchmark::kMillisecond);

#if defined(ORVANA_BENCH_WIDGETS)
BENCHMARK(BM_FillResultsByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillResultsByDescription)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // No display needed, and the list's column settings go to a profile of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir profile;
    CProfile::SetProfileRoot(profile.path());
    const int result = bench::RunBenchmarks(argc, argv);
    g_allResults.reset();
    return result;
}
#else
BENCHMARK_MAIN();
#endif

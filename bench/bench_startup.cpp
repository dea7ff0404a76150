// Start of the desktop program on a large calendar, as a user starts it with the file named on the
// command line (offscreen platform): from the program's start to the first paint of the main window, then
// the search of the open calendar that the Search dialog runs. One start a process; repeat the process.
//   bench_startup --calendar=FILE.orv   (makecalendar store 1000000 10000 FILE.orv makes one)
// The settings are the defaults (a profile of its own): reminders due at start-up come up with the first
// tick after the paint, in the window bench_reminders measures. The session folder is a temporary one.
#include "app/mainframe.h"
#include "app/vantryapp.h"
#include "platform/localetexts.h"
#include "platform/widgets/resources.h"
#include "profile/profile.h"
#include "store/search.h"
#include "store/vantrydoc.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstring>

#include "benchsupport.h"

namespace {

using Clock = std::chrono::steady_clock;
// Taken while the program's statics are made, before main.
const Clock::time_point kStarted = Clock::now();
QString g_calendar;

// Ends the event loop at the first paint of a widget of the main window.
class CFirstPaint : public QObject {
public:
    explicit CFirstPaint(CVantryApp& app) : m_app(app) {}
    bool Painted() const { return m_painted; }
    Clock::time_point At() const { return m_at; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* frame = m_app.GetMainFrame();
            if (frame && static_cast<QWidget*>(watched)->window() == frame) {
                m_painted = true;
                m_at = Clock::now();
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    CVantryApp& m_app;
    bool m_painted = false;
    Clock::time_point m_at;
};

void BM_StartToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        CVantryApp app;
        CFirstPaint watch(app);
        qApp->installEventFilter(&watch);
        if (!app.InitInstance({QStringLiteral("orvana"), g_calendar})) {
            state.SkipWithError("the program did not start");
            return;
        }
        QApplication::exec();
        qApp->removeEventFilter(&watch);
        if (!watch.Painted()) {
            state.SkipWithError("no paint");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(watch.At() - kStarted).count());
        CVantryDoc* doc = app.GetDocument();
        state.counters["events"] = doc ? doc->GetEventCount() : 0;
        bench::ReportPeakMemory(state);
        if (doc) {
            // The Search dialog's search for a word every generated description holds.
            const Clock::time_point from = Clock::now();
            SearchEvents(*doc, {QStringLiteral("description")}, false, false, false, true,
                         COleDateTime::Null(), COleDateTime::Null());
            state.counters["search_ms"] =
                std::chrono::duration<double, std::milli>(Clock::now() - from).count();
            state.counters["found"] = doc->GetSearchResultCount();
        }
    }
}
BENCHMARK(BM_StartToFirstPaint)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--calendar=", 11) == 0)
            g_calendar = QFileInfo(QString::fromLocal8Bit(argv[i] + 11)).absoluteFilePath();
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication qtApp(argc, argv);
    LocaleTexts::PinUserLocale();
    InitOrvanaResources();
    QTemporaryDir profile;
    CProfile::SetProfileRoot(profile.path());
    if (g_calendar.isEmpty()) {
        std::fputs("bench_startup: --calendar=FILE.orv is needed\n", stderr);
        return 2;
    }
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i)
        if (std::strncmp(argv[i], "--calendar=", 11) != 0)
            rest.push_back(argv[i]);
    int restCount = int(rest.size());
    return bench::RunBenchmarks(restCount, rest.data());
}

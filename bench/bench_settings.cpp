// Speed of the Settings sheet on a stored start-up file name and wave file name of any length: the sheet
// opens (the Files page) and shows its Reminders page, whatever the profile holds.
#include "dialogs/settingssheet.h"
#include "profile/profile.h"
#include "profile/settingssection.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"

namespace {

// Both names of the length given, each the file choice of its page.
void StoreLongNames(qsizetype length) {
    const QString folders = QStringLiteral("/home/ann/calendars").repeated(int(length / 19 + 1));
    CSettingsSection::WriteStartupFileName(folders.left(length - 9) + QStringLiteral("/home.orv"));
    CSettingsSection::WriteWavFileName(folders.left(length - 9) + QStringLiteral("/ding.wav"));
    CProfile::WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("StartupFileRadioButton"), 0);
    CProfile::WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("RemindersRadioButton"), 1);
}

// The sheet made and shown with its first page, then its Reminders page, then closed.
void BM_OpenSettings(benchmark::State& state) {
    QTemporaryDir profile;
    CProfile::SetProfileRoot(profile.path());
    StoreLongNames(state.range(0));
    for (auto _ : state) {
        CSettingsSheet sheet;
        sheet.show();
        QCoreApplication::processEvents();
        sheet.SetActivePage(1);
        QCoreApplication::processEvents();
        sheet.reject();
    }
    CProfile::SetProfileRoot({});
}
BENCHMARK(BM_OpenSettings)->Arg(100)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // No display is needed: the sheet is measured on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunBenchmarks(argc, argv);
}

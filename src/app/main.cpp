// orvana: the desktop program.
#include "app/commandlineinfo.h"
#include "app/vantryapp.h"
#include "platform/commandline.h"
#include "platform/localetexts.h"
#include "platform/widgets/resources.h"
#include "res/strings.h"
#include "res/translations.h"

#include <QApplication>
#include <QIcon>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    // Over a file-size limit (ulimit -f) a save then fails and says so, instead of the signal ending
    // the program with the edits unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // --help and --version are answered before QApplication, which cannot start without a display; their
    // texts are translated through a plain application object.
    {
        QCoreApplication informationApp(argc, argv);
        InstallTranslations();
        if (const QString text = CCommandLineInfo::InformationText(DecodeArguments(argc, argv));
            !text.isEmpty()) {
            const QByteArray bytes = text.toLocal8Bit();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    InstallTranslations();
    LocaleTexts::PinUserLocale();
    InitOrvanaResources();
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("orvana"), QIcon(QStringLiteral(":/icons/orvana.svg"))));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvana"));
    CVantryApp theApp;
    // argv without Qt's own options, with file names as the bytes they are.
    if (!theApp.InitInstance(DecodeArguments(argc, argv)))
        return theApp.GetExitCode();
    return QApplication::exec();
}

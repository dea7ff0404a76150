// orvana: the desktop program.
#include "app/vantryapp.h"
#include "platform/localetexts.h"
#include "platform/widgets/resources.h"
#include "res/strings.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LocaleTexts::PinUserLocale();
    InitOrvanaResources();
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("orvana"), QIcon(QStringLiteral(":/icons/orvana.svg"))));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvana"));
    CVantryApp theApp;
    if (!theApp.InitInstance(QApplication::arguments()))
        return theApp.GetExitCode();
    return QApplication::exec();
}

// orvana-cli: the headless tool over the calendar core.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args[1] == QLatin1String("--version")) {
        QTextStream(stdout) << "orvana-cli " << ORVANA_VERSION << "\n";
        return 0;
    }
    QTextStream(stderr) << "usage: orvana-cli --version\n";
    return 2;
}

// orvana-cli: the headless tool over the calendar core (no widgets, no display).
#include "cli/clicommands.h"
#include "platform/commandline.h"
#include "platform/localetexts.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

bool WriteAll(std::FILE* stream, const QByteArray& bytes) {
    if (bytes.isEmpty())
        return true;
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

} // namespace

int main(int argc, char** argv) {
    // Over a file-size limit (ulimit -f) a write then fails with EFBIG and is reported, instead of the
    // signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvana-cli"));
    LocaleTexts::PinUserLocale();
    QByteArray out;
    QByteArray err;
    CliStatus status = RunCli(DecodeArguments(argc, argv), out, err);
    if (!WriteAll(stdout, out) && status == CliStatus::Ok) {
        err += "orvana-cli: the output could not be written\n";
        status = CliStatus::Failed;
    }
    WriteAll(stderr, err);
    return int(status);
}

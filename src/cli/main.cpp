// orvana-cli: the headless tool over the calendar core (no widgets, no display). The print command draws
// its pages with Qt Gui on the offscreen platform, in orvana-cli-print (this file built with Qt Gui),
// which orvana-cli starts in its place; the other commands run on Qt Core alone.
#include "cli/clicommands.h"
#include "cli/clistream.h"
#include "platform/commandline.h"
#include "platform/localetexts.h"
#include "res/translations.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#ifdef ORVANA_CLI_PRINT
#include <QGuiApplication>
#endif

namespace {

// A calendar of 100,000 events takes some 80 MB of small blocks; touched a 4 KB page at a time that is
// 20,000 page faults, a third of a short run. The heap grows in large steps instead, and the step is
// offered to the system for huge pages (where it gives them on request), so a status bar polling every
// minute waits on the file's records rather than on the kernel.
void PrepareHeap() {
    constexpr long kStep = 128L << 20;
    constexpr std::uintptr_t kHugePage = 2u << 20;
    if (mallopt(M_TOP_PAD, int(kStep)) != 1)
        return;
    // A block below the mmap threshold (128 KB) and above what the young heap has free makes it grow by
    // the step now.
    void* volatile block = std::malloc(120 << 10);
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    std::free(block);
    if (end == std::uintptr_t(-1) || end < std::uintptr_t(kStep))
        return;
    const std::uintptr_t begin = (end - std::uintptr_t(kStep) + kHugePage - 1) & ~(kHugePage - 1);
    if (begin < end)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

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
    PrepareHeap();
#ifdef ORVANA_CLI_PRINT_PROGRAM
    // Printing is the one command on Qt Gui: the program built with it takes over, from beside this one
    // (the build folder) or from libexec/orvana/ (installed). Where it cannot be started the command goes
    // on here and says that printing was not built in.
    if (argc > 1 && std::strcmp(argv[1], "print") == 0) {
        char self[4096];
        const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
        if (length > 0) {
            std::string folder(self, size_t(length));
            folder.resize(folder.rfind('/') + 1);
            for (const char* place : {ORVANA_CLI_PRINT_PROGRAM, ORVANA_CLI_PRINT_INSTALLED}) {
                const std::string program = folder + place;
                if (::access(program.c_str(), X_OK) == 0)
                    ::execv(program.c_str(), argv);
            }
        }
    }
#endif
    std::unique_ptr<QCoreApplication> app;
#ifdef ORVANA_CLI_PRINT
    if (argc > 1 && std::strcmp(argv[1], "print") == 0) {
        // Fonts and pages without a display, whatever display the environment names. Qt's own notes
        // (a missing runtime folder, a font substituted) would crowd the one line an error takes.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "orvana-cli: %s\n", text.toLocal8Bit().constData());
        });
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvana-cli"));
    InstallTranslations();
    LocaleTexts::PinUserLocale();
    CCliStream out(STDOUT_FILENO);
    QByteArray err;
    const CliStatus status = RunCli(DecodeArguments(argc, argv), out, err, true);
    WriteAll(stderr, err);
    return int(status);
}

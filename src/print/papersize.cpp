// The locale's paper and the default printer's, the latter from libcups loaded when it is asked for, so
// that neither program needs the library to build or to start.
#include "print/papersize.h"

#include <QLibrary>
#include <QLocale>
#include <QSizeF>

namespace {

// The parts of libcups' interface that are used (cups/cups.h, stable since CUPS 1.6).
struct SCupsOption {
    char* name;
    char* value;
};
struct SCupsDest {
    char* name;
    char* instance;
    int isDefault;
    int optionCount;
    SCupsOption* options;
};
struct SCupsSize {
    char media[128];
    int width; // hundredths of a millimetre
    int length;
    int bottom;
    int left;
    int right;
    int top;
};
using GetNamedDest = SCupsDest* (*)(void* http, const char* name, const char* instance);
using CopyDestInfo = void* (*)(void* http, SCupsDest* dest);
using GetDestMediaDefault = int (*)(void* http, SCupsDest* dest, void* info, unsigned flags, SCupsSize* size);
using FreeDestInfo = void (*)(void* info);
using FreeDests = void (*)(int count, SCupsDest* dests);

} // namespace

QPageSize LocalePaperSize() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

QPageSize DefaultPrinterPaperSize() {
    QLibrary cups(QStringLiteral("cups"), 2);
    if (!cups.load())
        return {};
    const auto getNamedDest = reinterpret_cast<GetNamedDest>(cups.resolve("cupsGetNamedDest"));
    const auto copyDestInfo = reinterpret_cast<CopyDestInfo>(cups.resolve("cupsCopyDestInfo"));
    const auto mediaDefault = reinterpret_cast<GetDestMediaDefault>(cups.resolve("cupsGetDestMediaDefault"));
    const auto freeDestInfo = reinterpret_cast<FreeDestInfo>(cups.resolve("cupsFreeDestInfo"));
    const auto freeDests = reinterpret_cast<FreeDests>(cups.resolve("cupsFreeDests"));
    if (!getNamedDest || !copyDestInfo || !mediaDefault || !freeDestInfo || !freeDests)
        return {};
    // The default destination of the user's or the server's choice; none without a print server.
    SCupsDest* dest = getNamedDest(nullptr, nullptr, nullptr);
    if (!dest)
        return {};
    QPageSize size;
    if (void* info = copyDestInfo(nullptr, dest)) {
        SCupsSize media{};
        if (mediaDefault(nullptr, dest, info, 0, &media) && media.width > 0 && media.length > 0)
            size = QPageSize(QSizeF(media.width / 100.0, media.length / 100.0), QPageSize::Millimeter,
                             QString(), QPageSize::FuzzyMatch);
        freeDestInfo(info);
    }
    freeDests(1, dest);
    return size;
}

QPageSize ChoosePaperSize(const QPageSize& printerDefault) {
    return printerDefault.isValid() ? printerDefault : LocalePaperSize();
}

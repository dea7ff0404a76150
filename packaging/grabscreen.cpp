// Takes a picture of the X display's screen, cut to what differs from the empty background (the windows
// shown), or to the rectangle given, as PNG: the screenshots of scripts/screenshots.sh.
//   orvana_grabscreen OUT.png [X Y WIDTH HEIGHT]
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: orvana_grabscreen OUT.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "orvana_grabscreen: no screen\n");
        return 1;
    }
    QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (argc == 6) {
        const auto number = [&](int i) { return QString::fromLocal8Bit(argv[i]).toInt(); };
        image = image.copy(number(2), number(3), number(4), number(5));
    }
    // The background is the colour of the corner; the windows are the rectangle around the rest.
    const QRgb background = image.pixel(0, 0);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == background)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        std::fprintf(stderr, "orvana_grabscreen: nothing is shown\n");
        return 1;
    }
    const QImage shown = image.copy(left, top, right - left + 1, bottom - top + 1);
    if (!shown.save(QString::fromLocal8Bit(argv[1]), "PNG", 9)) {
        std::fprintf(stderr, "orvana_grabscreen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

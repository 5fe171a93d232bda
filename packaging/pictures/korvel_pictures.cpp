// The pictures the packages ship, made by the build:
//   korvel-pictures icon SVG SIZE OUT.png   the program icon rendered at SIZE pixels
//   korvel-pictures grab WINDOW OUT.png     an X11 window's contents (the screenshot)
// Icons are drawn into an image without any platform, so the build needs no display.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int usage() {
    std::fputs("Usage: korvel-pictures icon SVG SIZE OUT.png\n"
               "       korvel-pictures grab WINDOW-ID OUT.png\n",
               stderr);
    return 2;
}

int renderIcon(const QString& svg, int size, const QString& out) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "korvel-pictures: cannot render %s\n", qPrintable(svg));
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG")) {
        std::fprintf(stderr, "korvel-pictures: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

int grabWindow(const QString& window, const QString& out) {
    bool ok = false;
    const WId id = window.toULongLong(&ok, 0);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!ok || !screen) {
        std::fprintf(stderr, "korvel-pictures: no window %s\n", qPrintable(window));
        return 1;
    }
    const QPixmap shot = screen->grabWindow(id);
    if (shot.isNull() || !shot.save(out, "PNG")) {
        std::fprintf(stderr, "korvel-pictures: cannot grab %s into %s\n", qPrintable(window),
                     qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool icon = argc == 5 && qstrcmp(argv[1], "icon") == 0;
    const bool grab = argc == 4 && qstrcmp(argv[1], "grab") == 0;
    if (!icon && !grab)
        return usage();
    if (icon)
        return renderIcon(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                          QString::fromLocal8Bit(argv[4]));
    QGuiApplication app(argc, argv);
    return grabWindow(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
}

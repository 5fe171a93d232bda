// What the packages install for the desktop: the menu entry, its icons and the
// AppStream data, as the build makes them.
#include "korvel_version.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdlib>
#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

// The menu shows the icon the window, the tray and About show, at every size.
TEST(DesktopFiles, TheMenuIconIsTheProgramsOwnAtEverySize) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage png(QStringLiteral(KORVEL_ICONS_DIR "/%1x%1/korvel.png").arg(size));
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), QSize(size, size));
        // The picture the window, tray and About icons are drawn from.
        QImage window(size, size, QImage::Format_ARGB32_Premultiplied);
        window.fill(Qt::transparent);
        QPainter painter(&window);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QStringLiteral(":/korvel/korvel_icon.svg")).render(&painter);
        painter.end();
        window = window.convertToFormat(QImage::Format_ARGB32);
        const QImage menu = png.convertToFormat(QImage::Format_ARGB32);
        // The same picture: next to every pixel within rounding.
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = window.pixel(x, y);
                const QRgb b = menu.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 24 || std::abs(qGreen(a) - qGreen(b)) > 24 ||
                    std::abs(qBlue(a) - qBlue(b)) > 24 || std::abs(qAlpha(a) - qAlpha(b)) > 24)
                    ++differing;
            }
        EXPECT_LE(differing, size * size / 20);
    }
}

// The entry is named Korvel in every language, beside the desktop's own calculator.
TEST(DesktopFiles, TheMenuEntryIsCalledKorvel) {
    QFile entry(QStringLiteral(KORVEL_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList names;
    QString genericRussian;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1String("Name=")) || line.startsWith(QLatin1String("Name[")))
            names << line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("GenericName[ru]=")))
            genericRussian = line.section(QLatin1Char('='), 1);
    }
    EXPECT_EQ(names, QStringList{QStringLiteral("Korvel")});
    EXPECT_EQ(genericRussian, QStringLiteral("Калькулятор"));
}

// The AppStream data carries the program's own version and passes the validator.
TEST(DesktopFiles, TheAppStreamDataIsValidAndNamesThisRelease) {
    QFile file(QStringLiteral(KORVEL_METAINFO));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList releases;
    QString homepage;
    QString developer;
    int screenshots = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("release"))
            releases << xml.attributes().value(QLatin1String("version")).toString() +
                            QLatin1Char(' ') +
                            xml.attributes().value(QLatin1String("date")).toString();
        else if (xml.name() == QLatin1String("url"))
            homepage = xml.readElementText();
        else if (xml.name() == QLatin1String("developer_name"))
            developer = xml.readElementText();
        else if (xml.name() == QLatin1String("screenshot"))
            ++screenshots;
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(releases.size(), 1);
    EXPECT_TRUE(releases[0].startsWith(QStringLiteral(KORVEL_VERSION " 20")))
        << releases[0].toStdString();
    EXPECT_EQ(homepage, QStringLiteral("https://korvel.example.org"));
    EXPECT_EQ(developer, QStringLiteral("Brellow"));
    EXPECT_EQ(screenshots, 1);

    QProcess validator;
    validator.start(
        QStringLiteral("appstreamcli"),
        {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral(KORVEL_METAINFO)});
    ASSERT_TRUE(validator.waitForStarted()) << "appstreamcli (package appstream) is missing";
    ASSERT_TRUE(validator.waitForFinished(60000));
    EXPECT_EQ(validator.exitCode(), 0) << validator.readAll().toStdString();
}

} // namespace
} // namespace korvel::testing

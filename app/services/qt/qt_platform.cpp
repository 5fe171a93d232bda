/*
 * Loads Qt's base translation and installs it on the application, whose named child translator
 * marks the work as done for later calls.
 */
#include "services/qt/qt_platform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvel {

bool installRussianTranslation(QCoreApplication& app) {
    // Once per application, however often it is called.
    if (app.findChild<QTranslator*>(QStringLiteral("korvelQtRussian")))
        return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QStringLiteral("korvelQtRussian"));
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Deleting it also takes the named child off the application, so a later call tries the
        // load again.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace korvel

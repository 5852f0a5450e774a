#include "app/language.h"

#include "platform/strval.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString language = QStringLiteral("en");
};

Installed& installed() {
    static Installed i;
    return i;
}

// The language code of one of a locale's UI languages: "de" of "de-DE", "C" stays "C".
QString languageCode(const QString& uiLanguage) {
    return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

void uninstall(std::unique_ptr<QTranslator>& t) {
    if (!t) return;
    QCoreApplication::removeTranslator(t.get());
    t.reset();
}

} // namespace

namespace kw {

void languageInstall(const QLocale& locale) {
    Installed& i = installed();
    uninstall(i.own);
    uninstall(i.qt);
    i.language = QStringLiteral("en");
    decimalSeparatorSet(decimalSeparatorOf(locale));

    // The languages in the desktop's order of preference: English (the program's own) or the
    // C locale ends the search, so an English desktop never gets a later fallback language.
    for (const QString& ui : locale.uiLanguages()) {
        const QString code = languageCode(ui);
        if (code == QLatin1String("en") || code == QLatin1String("c")) break;
        auto own = std::make_unique<QTranslator>();
        if (!own->load(QStringLiteral(":/i18n/kwintrel_") + code)) continue;
        QCoreApplication::installTranslator(own.get());
        i.own = std::move(own);
        i.language = code;
        // Qt's own texts from the translations installed with Qt, where there are some.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            i.qt = std::move(qt);
        }
        break;
    }
}

QString languageGet() {
    return installed().language;
}

} // namespace kw

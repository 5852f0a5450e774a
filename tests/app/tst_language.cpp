#include "app/app.h"
#include "app/language.h"
#include "app/menubar.h"
#include "menudriver.h"
#include "model/cequation.h"
#include "model/ctopic.h"
#include "model/cvariable.h"
#include "platform/strval.h"
#include "platform/versioninfo.h"
#include "ui/dialogs/wndabout.h"
#include "ui/dialogs/wndgraphprops.h"
#include "ui/main/wndgraph.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

// The program in the desktop's language: which translation a locale gets, and the windows as a
// German student sees them, texts and numbers alike.

namespace {

void radioClick(QRadioButton* rb) {
    QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(6, rb->height() / 2));
}

void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The concept of that (shown) title, after choosing its topic and it in the pop-ups.
CEquation* conceptChoose(wndGraph* wnd, const QString& topic, const QString& title) {
    const int t = wnd->pmList(1)->findText(topic);
    if (t < 0) return nullptr;
    wnd->pmList(1)->setCurrentIndex(t);
    const int c = wnd->pmList(2)->findText(title);
    if (c < 0) return nullptr;
    wnd->pmList(2)->setCurrentIndex(c);
    return wnd->equationCurrentGet();
}

CMenuBarMain* barOf(wndGraph* wnd) {
    return qobject_cast<CMenuBarMain*>(wnd->menuBar());
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QVERIFY(windowsCloseAll());
        kw::languageInstall(QLocale::c());
    }

    // The first of a locale's languages that Kwintrel speaks, English otherwise; Qt's own texts
    // (a field's context menu here) in the same language; the decimal separator of the locale
    // whatever its language.
    void byLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("copy");
        QTest::newRow("German") << "de_DE" << "de" << "," << "&Datei" << "&Kopieren";
        QTest::newRow("Austrian German") << "de_AT" << "de" << "," << "&Datei" << "&Kopieren";
        QTest::newRow("Spanish") << "es_ES" << "es" << "," << "&Archivo" << "&Copiar";
        QTest::newRow("Mexican Spanish") << "es_MX" << "es" << "." << "&Archivo" << "&Copiar";
        QTest::newRow("French: no translation") << "fr_FR" << "en" << "," << "&File" << "&Copy";
        QTest::newRow("English") << "en_US" << "en" << "." << "&File" << "&Copy";
        QTest::newRow("C") << "C" << "en" << "." << "&File" << "&Copy";
    }
    void byLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, separator);
        QFETCH(QString, file);
        QFETCH(QString, copy);
        kw::languageInstall(QLocale(locale));
        QCOMPARE(kw::languageGet(), language);
        QCOMPARE(QString(kw::decimalSeparator()), separator);
        QCOMPARE(QCoreApplication::translate("CMenuBarMain", "&File"), file);
        // Qt's translations come from Debian's qt6-translations-l10n, which the setup installs.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), copy);
    }

    // The main window in German: menus, labels, the catalogue, tool tips, numbers with a comma,
    // and the error words, which the window recognises in German too.
    void germanMainWindow() {
        kw::languageInstall(QLocale(QLocale::German, QLocale::Germany));
        wndGraph* wnd = mainWindowOpen();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QCOMPARE(itemFind(barOf(wnd), QStringLiteral("menuFile"))->text(), QStringLiteral("&Datei"));
        QCOMPARE(itemFind(barOf(wnd), QStringLiteral("itemAbout"))->text(), QStringLiteral("Ü&ber Kwintrel"));
        QCOMPARE(wnd->lblPMList(1)->text(), QStringLiteral("&Thema:"));
        QCOMPARE(wnd->bbGraph(1)->toolTip(), QStringLiteral("Graph exportieren"));
        QVERIFY(wnd->windowTitle().contains(QStringLiteral(" von ")));

        CEquation* weight = conceptChoose(wnd, QStringLiteral("Kräfte und newtonsche Gesetze"),
                                          QStringLiteral("Gewichtskraft (g, m, w)"));
        QVERIFY(weight);
        QCOMPARE(weight->m_variable.at(0)->m_lblName->text(), QStringLiteral("Fallbeschleunigung (g):"));
        QCOMPARE(weight->m_variable.at(0)->m_edit->text(), QStringLiteral("9,8"));
        QVERIFY(wnd->editNotes->toPlainText().startsWith(QStringLiteral("Die ")));
        radioClick(weight->m_variable.at(2)->m_rb);
        typeInto(weight->m_variable.at(1)->m_edit, QStringLiteral("2,5"));
        QCOMPARE(weight->m_variable.at(2)->m_edit->text(), QStringLiteral("24,5"));
        QCOMPARE(wnd->editEquation->toPlainText(), QStringLiteral("24,5N = 2,5kg * 9,8m/s\u00b2"));
        QCOMPARE(weight->m_variable.at(1)->m_rb->toolTip(), QStringLiteral("Eingegebene Größe"));

        // Solved for m with a = 0: the German error word, which turns into 0 once the row is
        // entered again.
        CEquation* newton2 = conceptChoose(wnd, QStringLiteral("Kräfte und newtonsche Gesetze"),
                                           QStringLiteral("Zweites newtonsches Gesetz (a, F, m)"));
        QVERIFY(newton2);
        radioClick(newton2->m_variable.at(0)->m_rb);
        typeInto(newton2->m_variable.at(1)->m_edit, QStringLiteral("0"));
        QCOMPARE(newton2->m_variable.at(0)->m_edit->text(), QStringLiteral("Div. durch 0"));
        radioClick(newton2->m_variable.at(2)->m_rb);
        QCOMPARE(newton2->m_variable.at(0)->m_edit->text(), QStringLiteral("0"));

        QTest::mouseClick(wnd->bbShowGraph, Qt::LeftButton);
        QVERIFY2(wnd->canvasPlotDescriptionGet().contains(QStringLiteral(" bis ")),
                 qPrintable(wnd->canvasPlotDescriptionGet()));
    }

    // The dialogs in Spanish, opened from the menus as a user opens them.
    void spanishDialogs() {
        kw::languageInstall(QLocale(QLocale::Spanish, QLocale::Spain));
        wndGraph* wnd = mainWindowOpen();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QVERIFY(itemChoose(barOf(wnd), itemFind(barOf(wnd), QStringLiteral("itemAbout"))));
        QTRY_VERIFY(wndAbout::instanceGet());
        QCOMPARE(wndAbout::instanceGet()->windowTitle(), QStringLiteral("Acerca de Kwintrel"));
        const QStringList credits = wndAbout::instanceGet()->creditsLinesGet();
        QVERIFY2(credits.contains(QStringLiteral("Versión 1.0.2 en español").replace(QStringLiteral("1.0.2"),
                                                                                      kw::shortVersionString())),
                 qPrintable(credits.join('|')));
        QVERIFY2(credits.contains(QStringLiteral("Todos los derechos reservados")), qPrintable(credits.join('|')));

        QTest::mouseClick(wnd->bbShowGraph, Qt::LeftButton);
        QVERIFY(itemChoose(barOf(wnd), itemFind(barOf(wnd), QStringLiteral("itemGraphProperties"))));
        QTRY_VERIFY(wndGraphPaperProperties::instanceGet());
        QCOMPARE(wndGraphPaperProperties::instanceGet()->windowTitle(), QStringLiteral("Propiedades de la gráfica"));
    }

    // A German subtitle keeps its nouns' capitals in the credits.
    void germanCreditsKeepCapitals() {
        kw::languageInstall(QLocale(QLocale::German, QLocale::Germany));
        // What the Open event sets, in the language now installed (it would install the
        // desktop's own).
        App* app = App::instance();
        const QString subtitle = app->m_strAppSubtitle, released = app->m_strAppReleaseDate;
        const auto restore = qScopeGuard([=] {
            app->m_strAppSubtitle = subtitle;
            app->m_strAppReleaseDate = released;
        });
        app->m_strAppSubtitle = App::tr("An Interactive Graphing Calculator");
        app->m_strAppReleaseDate = App::tr("22-May-2006");
        wndGraph* wnd = mainWindowOpen();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QVERIFY(itemChoose(barOf(wnd), itemFind(barOf(wnd), QStringLiteral("itemAbout"))));
        QTRY_VERIFY(wndAbout::instanceGet());
        const QStringList credits = wndAbout::instanceGet()->creditsLinesGet();
        QVERIFY2(credits.contains(QStringLiteral("ein interaktiver Grafikrechner")), qPrintable(credits.join('|')));
        QVERIFY2(credits.contains(QStringLiteral("Veröffentlicht am 22. Mai 2006")), qPrintable(credits.join('|')));
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    app.open();
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"

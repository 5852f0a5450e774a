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
#include "ui/dialogs/wndupdates.h"
#include "ui/main/wndgraph.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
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

// A caption as it is drawn: without its access-key marker.
QString drawn(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// What a user cannot read whole in a window: a label, button, check box, group title or
// pop-up choice wider than its room, a control that runs past its group's frame, or two visible
// controls of one parent that overlap.
QStringList clippedIn(QWidget* window) {
    QStringList faults;
    QList<QWidget*> controls;
    const auto tooNarrow = [&](QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            faults << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                          .arg(w->objectName(), text)
                          .arg(need)
                          .arg(room);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow()) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->wordWrap() && !label->text().isEmpty())
                tooNarrow(w, label->text(), fm.horizontalAdvance(drawn(label->text())),
                          label->contentsRect().width());
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            tooNarrow(w, box->text(), box->sizeHint().width(), box->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().isEmpty())
                tooNarrow(w, button->text(), fm.horizontalAdvance(drawn(button->text())) + 6,
                          button->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            tooNarrow(w, group->title(), fm.horizontalAdvance(group->title()), group->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The closed pop-up shows its choice beside the arrow, which takes about 20 pixels.
            for (int i = 0; i < combo->count(); ++i)
                tooNarrow(w, combo->itemText(i), fm.horizontalAdvance(combo->itemText(i)) + 20,
                          combo->width());
        }
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QLineEdit*>(w))
            controls << w;
    }
    // A control reaching past its group's frame is cut off there, or drawn across the frame.
    for (QWidget* w : controls)
        if (auto* group = qobject_cast<QGroupBox*>(w->parentWidget());
            group && !group->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 runs outside %2").arg(w->objectName(), group->objectName());
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            // Bevel buttons side by side share their edge.
            const QRect both = a->geometry().intersected(b->geometry());
            if (a->parentWidget() == b->parentWidget() && both.width() > 1 && both.height() > 1)
                faults << QStringLiteral("%1 overlaps %2").arg(a->objectName(), b->objectName());
        }
    return faults;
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
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << ","
                                << "&Datei"
                                << "&Kopieren";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de"
                                         << ","
                                         << "&Datei"
                                         << "&Kopieren";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es"
                                 << ","
                                 << "&Archivo"
                                 << "&Copiar";
        QTest::newRow("Mexican Spanish") << "es_MX"
                                         << "es"
                                         << "."
                                         << "&Archivo"
                                         << "&Copiar";
        QTest::newRow("French: no translation") << "fr_FR"
                                                << "en"
                                                << ","
                                                << "&File"
                                                << "&Copy";
        QTest::newRow("English") << "en_US"
                                 << "en"
                                 << "."
                                 << "&File"
                                 << "&Copy";
        QTest::newRow("C") << "C"
                           << "en"
                           << "."
                           << "&File"
                           << "&Copy";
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
        QVERIFY2(credits.contains(QStringLiteral("Versión 1.0.2 en español")
                                      .replace(QStringLiteral("1.0.2"), kw::shortVersionString())),
                 qPrintable(credits.join('|')));
        QVERIFY2(credits.contains(QStringLiteral("Todos los derechos reservados")),
                 qPrintable(credits.join('|')));

        QTest::mouseClick(wnd->bbShowGraph, Qt::LeftButton);
        QVERIFY(itemChoose(barOf(wnd), itemFind(barOf(wnd), QStringLiteral("itemGraphProperties"))));
        QTRY_VERIFY(wndGraphPaperProperties::instanceGet());
        QCOMPARE(wndGraphPaperProperties::instanceGet()->windowTitle(),
                 QStringLiteral("Propiedades de la gráfica"));
    }

    // Every concept's rows, the window and Graph Properties hold their texts whole in every
    // language: a translation too long for its place is a fault of the translation.
    void nothingClipped_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Spanish") << "es_ES";
    }
    // The error words and a unit's note fit where they show: the calculated field (bold) and the unit
    // label's place.
    void errorWordsAndNotesFit_data() { nothingClipped_data(); }
    void errorWordsAndNotesFit() {
        QFETCH(QString, locale);
        kw::languageInstall(QLocale(locale));
        wndGraph* wnd = mainWindowOpen();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        CEquation* equ = wnd->equationCurrentGet();
        QLineEdit* result = equ->m_variable[size_t(equ->calcIdxGet())]->m_edit;
        QStyleOptionFrame frame;
        frame.initFrom(result);
        frame.lineWidth = result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, result);
        // The toolkit keeps 2 px free on each side of a field's text.
        const int room =
            result->style()->subElementRect(QStyle::SE_LineEditContents, &frame, result).width() - 4;
        QStringList faults;
        for (CError e : {CError::DivByZero, CError::SqrtOfNeg, CError::NoAngle, CError::WrongUnit}) {
            const QString word = CEquation::errorWordGet(e);
            const int need = QFontMetrics(result->font()).horizontalAdvance(word);
            if (need > room)
                faults << QStringLiteral("\"%1\" needs %2 px, has %3").arg(word).arg(need).arg(room);
        }
        // Notes of long values, typed into the first concept's first entered field.
        QLineEdit* field = equ->m_variable[size_t(equ->calcIdxGet() == 0 ? 1 : 0)]->m_edit;
        for (const QString& typed : {QStringLiteral("-123.456 mi"), QStringLiteral("-1.23456e-5 km"),
                                     QStringLiteral("-1234.56 ft")}) {
            field->setText(typed);
            QLabel* note = nullptr;
            for (QLabel* l : equ->m_gb->findChildren<QLabel*>(QStringLiteral("lblFieldNote")))
                if (l->isVisible()) note = l;
            if (!note) {
                faults << QStringLiteral("no note for \"%1\"").arg(typed);
                continue;
            }
            const int need = QFontMetrics(note->font()).horizontalAdvance(note->text());
            if (need > note->contentsRect().width())
                faults << QStringLiteral("\"%1\" needs %2 px, has %3")
                              .arg(note->text())
                              .arg(need)
                              .arg(note->contentsRect().width());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void nothingClipped() {
        QFETCH(QString, locale);
        kw::languageInstall(QLocale(locale));
        wndGraph* wnd = mainWindowOpen();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QTest::mouseClick(wnd->bbShowGraph, Qt::LeftButton);
        QStringList faults;
        for (int t = 0; t < wnd->pmList(1)->count(); ++t) {
            wnd->pmList(1)->setCurrentIndex(t);
            for (int c = 0; c < wnd->pmList(2)->count(); ++c) {
                wnd->pmList(2)->setCurrentIndex(c);
                for (const QString& fault : clippedIn(wnd))
                    if (!faults.contains(fault)) faults << fault;
            }
        }
        QVERIFY(itemChoose(barOf(wnd), itemFind(barOf(wnd), QStringLiteral("itemGraphProperties"))));
        QTRY_VERIFY(wndGraphPaperProperties::instanceGet());
        faults << clippedIn(wndGraphPaperProperties::instanceGet());
        // Known: two English concept titles a few pixels wider than the pop-up the window's
        // layout gives them. Only those two are expected; any other fault fails.
        QStringList known;
        if (locale == QLatin1String("en_US")) {
            const QRegularExpression knownTitle(
                QStringLiteral("^\\S+ \"(Newton's Law of Universal Gravitation \\(F, G, m1, m2, r\\)|"
                               "Acceleration Due To Gravity \\(g\\))\": needs"));
            for (const QString& fault : std::as_const(faults))
                if (knownTitle.match(fault).hasMatch()) known << fault;
            for (const QString& fault : std::as_const(known))
                faults.removeAll(fault);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        if (locale == QLatin1String("en_US")) {
            QEXPECT_FAIL("English",
                         "the English title of universal gravitation and \"Acceleration Due To Gravity "
                         "(g)\" are a few pixels wider than the pop-ups the window's layout gives them",
                         Continue);
            QVERIFY2(known.isEmpty(), qPrintable(known.join(QLatin1Char('\n'))));
        }
    }

    // Every message of the update window fits its three lines in each language.
    void updateMessagesFit_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Spanish") << "es_ES";
    }
    void updateMessagesFit() {
        QFETCH(QString, locale);
        kw::languageInstall(QLocale(locale));
        App* app = App::instance();
        const QString address = app->m_strURLUpdateCheck;
        const auto restore = qScopeGuard([=] { app->m_strURLUpdateCheck = address; });
        app->m_strURLUpdateCheck = QStringLiteral("http://127.0.0.1:9/");
        wndGraph* wnd = mainWindowOpen();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QVERIFY(itemChoose(barOf(wnd), itemFind(barOf(wnd), QStringLiteral("itemCheckForUpdates"))));
        QTRY_VERIFY(wndUpdates::instanceGet());
        auto* label = wndUpdates::instanceGet()->findChild<QLabel*>(QStringLiteral("lblUpdates"));
        QVERIFY(label);
        const QString site = QStringLiteral("www.quorvane.com"), title = app->m_strAppTitle;
        const QString mail = QStringLiteral("support@quorvane.com");
        for (const QString& message :
             {wndUpdates::tr("Checking for updates..."), wndUpdates::tr("Connected to %1").arg(site),
              wndUpdates::tr("Receiving data from %1").arg(site), wndUpdates::tr("Error downloading from %1").arg(site),
              wndUpdates::tr("Error accessing %1").arg(site),
              wndUpdates::tr("A new version of %1 is available.  E-mail %2 for upgrade details.").arg(title, mail),
              wndUpdates::tr("This is the latest version of %1.").arg(title)}) {
            label->setText(message);
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(message));
        }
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
        QVERIFY2(credits.contains(QStringLiteral("ein interaktiver Grafikrechner")),
                 qPrintable(credits.join('|')));
        QVERIFY2(credits.contains(QStringLiteral("Veröffentlicht am 22. Mai 2006")),
                 qPrintable(credits.join('|')));
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    app.open();
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"

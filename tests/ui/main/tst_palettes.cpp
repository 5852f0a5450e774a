// Readable on every desktop palette: the contrast of what the main window's fields show, measured
// on their rendered pixels, under a light and a dark palette switched while the window runs.

#include "graphpaper/cqvpapp.h"
#include "model/cequation.h"
#include "model/ctopic.h"
#include "model/cvariable.h"
#include "platform/looks.h"
#include "ui/main/wndgraph.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

namespace {

// A dark desktop scheme as a theme tool ships it ("darker"): roles in QPalette::ColorRole order.
QPalette darkPaletteGet() {
    const char* colors[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                            "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                            "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
    QPalette pal;
    for (int role = 0; role < int(std::size(colors)); ++role)
        pal.setColor(QPalette::ColorRole(role), QColor(QString::fromLatin1(colors[role])));
    return pal;
}

QPalette lightPaletteGet() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

struct Measured {
    QColor m_clrBack; // the colour most of the area shows
    QColor m_clrText; // the pixel that stands out most from it
    double m_fRatio = 0;
};

// Reads an area of rendered pixels the way a reader's eye does: the background is what most of it
// is, the text the pixel that differs most from that.
Measured measure(const QImage& image, const QRect& area) {
    QHash<QRgb, int> count;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++count[image.pixel(x, y) | 0xFF000000u];
    Measured m;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            m.m_clrBack = QColor::fromRgb(it.key());
        }
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        const double ratio = kw::contrastRatio(QColor::fromRgb(it.key()), m.m_clrBack);
        if (ratio > m.m_fRatio) {
            m.m_fRatio = ratio;
            m.m_clrText = QColor::fromRgb(it.key());
        }
    }
    return m;
}

// The inside of a field as rendered, without its frame.
QImage fieldImage(QWidget* w) {
    QWidget* inside = w;
    if (auto* edit = qobject_cast<QTextEdit*>(w)) inside = edit->viewport();
    return inside->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect fieldArea(QWidget* w, const QImage& image) {
    const qreal ratio = image.devicePixelRatio();
    const int inset = qobject_cast<QLineEdit*>(w) ? int(3 * ratio) : 0;
    return image.rect().adjusted(inset, inset, -inset, -inset);
}

// One run of the numeric equation: its text, the colour it was asked for and where it shows.
struct Run {
    QString m_strText;
    QRgb m_clrAsked;
    QRect m_rt;
};

std::vector<Run> runsGet(QTextEdit* edit) {
    std::vector<Run> runs;
    QTextDocument* doc = edit->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.text().trimmed().isEmpty()) continue;
            QTextCursor c(doc);
            c.setPosition(f.position());
            const QRect start = edit->cursorRect(c);
            c.setPosition(f.position() + f.length());
            const QRect end = edit->cursorRect(c);
            const QRgb asked = QRgb(f.charFormat().intProperty(kw::kRunColorProperty));
            // A pixel in from either end: a bold glyph may reach a little into its neighbour's room.
            runs.push_back({f.text(), asked, QRect(QPoint(start.left() + 1, start.top()), end.bottomLeft() - QPoint(1, 0))});
        }
    return runs;
}

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readableOnEveryPalette_data();
    void readableOnEveryPalette();

private:
    CEquation* m_equ = nullptr;
    wndGraph* m_wnd = nullptr;
};

void TestPalettes::initTestCase() {
    m_wnd = new wndGraph;
    m_wnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
    // Apparent weight shows every kind of field and every kind of run: a constant (g), entered
    // values with units, operators and brackets in "m = w / (g + a)".
    m_wnd->pmList(1)->setCurrentText(QStringLiteral("Forces and Newton's Laws of Motion"));
    m_wnd->pmList(2)->setCurrentText(QStringLiteral("Apparent Weight (a, g, m, w)"));
    m_equ = m_wnd->equationCurrentGet();
    QVERIFY(m_equ);
    for (const auto& v : m_equ->m_variable)
        if (v->m_strSymbol == u"m") v->m_rb->click();
    for (const auto& v : m_equ->m_variable) {
        if (v->m_strSymbol == u"w") v->m_edit->setText(QStringLiteral("42"));
        if (v->m_strSymbol == u"a") v->m_edit->setText(QStringLiteral("2.5"));
    }
    QVERIFY(m_wnd->editEquation->toPlainText().contains(u'('));
}

void TestPalettes::cleanupTestCase() {
    delete m_wnd;
}

void TestPalettes::readableOnEveryPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("target");
    for (bool dark : {false, true})
        for (const char* target : {"entered", "calculated", "constant", "notes", "runs"})
            QTest::addRow("%s %s", dark ? "dark" : "light", target) << dark << QString::fromLatin1(target);
}

void TestPalettes::readableOnEveryPalette() {
    QFETCH(bool, dark);
    QFETCH(QString, target);
    // The palette changes under the running window, as when the desktop's theme is switched.
    QApplication::setPalette(dark ? darkPaletteGet() : lightPaletteGet());
    QCoreApplication::processEvents();
    QCOMPARE(kw::paletteIsDark(), dark);

    if (target == u"runs") {
        QTextEdit* edit = m_wnd->editEquation;
        const QImage image = fieldImage(edit);
        const std::vector<Run> runs = runsGet(edit);
        QVERIFY(runs.size() >= 8);
        for (const Run& run : runs) {
            const QRect area(run.m_rt.topLeft() * image.devicePixelRatio(), run.m_rt.size() * image.devicePixelRatio());
            const Measured m = measure(image, area);
            const QString what = QStringLiteral("run \"%1\": %2 on %3, ratio %4")
                                     .arg(run.m_strText, m.m_clrText.name(), m.m_clrBack.name())
                                     .arg(m.m_fRatio, 0, 'f', 2);
            if (dark) {
                QVERIFY2(m.m_fRatio >= kw::kContrastMin, qPrintable(what));
            } else {
                // On a light palette the runs keep their own colours on the light grey field.
                QVERIFY2(m.m_clrText == QColor::fromRgb(run.m_clrAsked), qPrintable(what));
                QCOMPARE(m.m_clrBack, QColor::fromRgb(kw::kClrReadOnlyField));
            }
        }
        return;
    }

    QWidget* field = nullptr;
    QRgb lightBack = kw::kClrReadOnlyField;
    for (const auto& v : m_equ->m_variable) {
        if (target == u"entered" && v->m_strSymbol == u"w") field = v->m_edit, lightBack = kw::kClrEntryField;
        if (target == u"calculated" && v->m_strSymbol == u"m") field = v->m_edit;
        if (target == u"constant" && v->m_bIsConstant) field = v->m_edit;
    }
    if (target == u"notes") field = m_wnd->editNotes;
    QVERIFY(field);
    const QImage image = fieldImage(field);
    const Measured m = measure(image, fieldArea(field, image));
    const QString what = QStringLiteral("%1 on %2, ratio %3")
                             .arg(m.m_clrText.name(), m.m_clrBack.name())
                             .arg(m.m_fRatio, 0, 'f', 2);
    QVERIFY2(m.m_fRatio >= kw::kContrastMin, qPrintable(what));
    if (dark)
        QVERIFY2(kw::luminanceOf(m.m_clrBack) < 0.2, qPrintable(what));
    else
        QCOMPARE(m.m_clrBack, QColor::fromRgb(lightBack));
}

int main(int argc, char** argv) {
    CQVPApp app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TestPalettes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_palettes.moc"

/*
 * Checks helpers for web and mail addresses, version strings, dashed lines, colour swatches,
 * control widths, font and colour dialogs and window state. The text helpers run through tables of
 * input and expected output. The drawing tests paint on a small white image in memory and read
 * single pixels once the painter is gone. The colour dialog blocks its caller, so its test queues
 * a callback beforehand that answers the dialog from inside its own event loop.
 */
#include "graphpaper/qvutils.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Runs action on the modal dialog as soon as it is shown.
void onModalDialog(std::function<void(QDialog*)> action) {
    // Must be called before the dialog is opened, as the opening call does not return until the
    // dialog closes. The timer then fires in the dialog's event loop. If no modal dialog is up
    // yet, the action queues itself again, and it goes on doing so until one appears.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog)
            action(dialog);
        else
            onModalDialog(action);
    });
}

QImage blank(int w, int h) {
    // A new QImage holds undefined pixels, so it has to be filled before anything is compared.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool isInk(const QImage& image, int x, int y) {
    // Only exact black counts, so a grey pixel from smoothing would not pass as ink.
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

} // namespace

class TestQVUtils : public QObject {
    Q_OBJECT
private slots:
    void urlMakeHTTP_data() {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("url");
        QTest::newRow("bare domain") << "quorvane.com"
                                     << "http://www.quorvane.com/";
        QTest::newRow("with www") << "www.quorvane.com"
                                  << "http://www.quorvane.com/";
        QTest::newRow("with scheme, no slash") << "http://quorvane.com"
                                               << "http://quorvane.com/";
        QTest::newRow("complete") << "http://www.quorvane.com/"
                                  << "http://www.quorvane.com/";
        QTest::newRow("secure scheme kept") << "https://quorvane.com"
                                            << "https://quorvane.com/";
        QTest::newRow("www elsewhere") << "a.www.b.org"
                                       << "http://a.www.b.org/";
        QTest::newRow("empty") << ""
                               << "http://www./";
    }
    void urlMakeHTTP() {
        QFETCH(QString, domain);
        QFETCH(QString, url);
        QCOMPARE(QVUtils::urlMakeHTTP(domain), url);
    }

    void urlStripHTTP_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("site address") << "http://www.quorvane.com/"
                                      << "www.quorvane.com";
        QTest::newRow("only the first slash goes") << "http://www.quorvane.com/products/kw/"
                                                   << "www.quorvane.comproducts/kw/";
        QTest::newRow("no scheme") << "www.quorvane.com/"
                                   << "www.quorvane.com";
        QTest::newRow("secure") << "https://quorvane.com/"
                                << "quorvane.com";
        QTest::newRow("nothing to strip") << "quorvane.com"
                                          << "quorvane.com";
    }
    void urlStripHTTP() {
        QFETCH(QString, url);
        QFETCH(QString, stripped);
        QCOMPARE(QVUtils::urlStripHTTP(url), stripped);
    }

    void urlMakeMAILTO_data() {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("mailbox");
        QTest::addColumn<bool>("withScheme");
        QTest::addColumn<QString>("address");
        QTest::newRow("with scheme") << "quorvane.com"
                                     << "info" << true << "mailto:info@quorvane.com";
        QTest::newRow("bare address") << "quorvane.com"
                                      << "support" << false << "support@quorvane.com";
        QTest::newRow("from a site address") << "http://www.quorvane.com/"
                                             << "info" << false << "info@quorvane.com";
        QTest::newRow("www kept after the host start") << "mail.www.org"
                                                       << "x" << false << "x@mail.org";
    }
    void urlMakeMAILTO() {
        QFETCH(QString, domain);
        QFETCH(QString, mailbox);
        QFETCH(bool, withScheme);
        QFETCH(QString, address);
        QCOMPARE(QVUtils::urlMakeMAILTO(domain, mailbox, withScheme), address);
    }

    void versionFromString_data() {
        QTest::addColumn<QString>("text");
        // The stage is 0 for d, 1 for a, 2 for b and 3 for f or for no stage letter. The last
        // number is the one that follows the letter, or 0 if there is none.
        QTest::addColumn<QList<int>>("numbers"); // major, minor, revision, stage, non-release
        QTest::newRow("final") << "2.0.1" << QList<int>{2, 0, 1, 3, 0};
        QTest::newRow("development") << "1.5d12" << QList<int>{1, 5, 0, 0, 12};
        QTest::newRow("alpha") << "1.0.2a3" << QList<int>{1, 0, 2, 1, 3};
        QTest::newRow("beta") << "1.2.3b4" << QList<int>{1, 2, 3, 2, 4};
        QTest::newRow("final with number") << "3.1.4f2" << QList<int>{3, 1, 4, 3, 2};
        QTest::newRow("final 1.2.3f4") << "1.2.3f4" << QList<int>{1, 2, 3, 3, 4};
        QTest::newRow("empty") << "" << QList<int>{0, 0, 0, 3, 0};
        QTest::newRow("garbage") << "version" << QList<int>{0, 0, 0, 3, 0};
        // The stage letter is chosen by rank and not by position: b comes first in the text, but d
        // decides, and its 5 becomes the last number.
        QTest::newRow("d wins over b") << "1.0b2d5" << QList<int>{1, 0, 0, 0, 5};
        // A field that does not start with a number counts as 0 and leaves the others in place, so
        // the 3 is still the revision. In the last row "<1" fails in this way, while "2>" gives 2.
        QTest::newRow("letters in a field") << "1.x.3" << QList<int>{1, 0, 3, 3, 0};
        QTest::newRow("blanks around") << " 4 . 5 .6" << QList<int>{4, 5, 6, 3, 0};
        QTest::newRow("huge numbers saturate") << "99999999999.2.3" << QList<int>{2147483647, 2, 3, 3, 0};
        QTest::newRow("negative") << "-1.2.3" << QList<int>{-1, 2, 3, 3, 0};
        QTest::newRow("extra fields ignored") << "1.2.3.4.5" << QList<int>{1, 2, 3, 3, 0};
        QTest::newRow("stage letter only") << "b" << QList<int>{0, 0, 0, 2, 0};
        QTest::newRow("upper-case letter is not a stage") << "1.2.3B4" << QList<int>{1, 2, 3, 3, 0};
        QTest::newRow("xml noise") << "<1.2>" << QList<int>{0, 2, 0, 3, 0};
    }
    void versionFromString() {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        // No row expects -9, so an output that the function left unwritten would fail the
        // comparison.
        qint32 major = -9, minor = -9, revision = -9, stage = -9, nonRelease = -9;
        QVUtils::versionFromString(text, major, minor, revision, stage, nonRelease);
        QCOMPARE((QList<int>{major, minor, revision, stage, nonRelease}), numbers);
    }

    void drawLineDots() {
        QImage image = blank(40, 10);
        {
            // The inner block ends the painter before the image is read. The line has a dash of 1
            // and a gap of 5, which gives a period of 6.
            QPainter g(&image);
            g.setPen(Qt::black);
            QVUtils::DrawLine(g, 0, 5, 20, 5, 1, 5);
        }
        // A dash every 6 pixels from the start; the gaps stay clear, nothing off the row.
        for (int x : {0, 6, 12, 18})
            QVERIFY2(isInk(image, x, 5), qPrintable(QString::number(x)));
        // Pixels 22 and 30 lie beyond the end of the line at 20; the dash that would come next, at
        // 24, must not be drawn.
        for (int x : {3, 4, 9, 10, 15, 16, 22, 30})
            QVERIFY2(!isInk(image, x, 5), qPrintable(QString::number(x)));
        for (int x = 0; x < 40; ++x)
            QVERIFY(!isInk(image, x, 4) && !isInk(image, x, 6));
    }

    void drawLineDiagonal() {
        QImage image = blank(50, 50);
        {
            QPainter g(&image);
            g.setPen(Qt::black);
            QVUtils::DrawLine(g, 0, 0, 30, 40, 1, 9); // length 50: dashes every 10 along it
        }
        // The direction is (30, 40) / 50 = (0.6, 0.8), so a step of 10 moves by (6, 8). The point
        // (3, 4) is 5 along the line and falls in a gap, and (33, 44) is 55 along, past the end.
        for (QPoint p :
             {QPoint(0, 0), QPoint(6, 8), QPoint(12, 16), QPoint(18, 24), QPoint(24, 32), QPoint(30, 40)})
            QVERIFY2(isInk(image, p.x(), p.y()), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        QVERIFY(!isInk(image, 3, 4));
        QVERIFY(!isInk(image, 33, 44));
    }

    // Both ends equal: one dash along the x axis from the start.
    void drawLineSinglePoint() {
        QImage image = blank(20, 10);
        {
            QPainter g(&image);
            g.setPen(Qt::black);
            // A line of no length has no direction to divide by, so the x axis serves as one. The
            // dash of 4 covers x = 5 to 8.
            QVUtils::DrawLine(g, 5, 5, 5, 5, 4, 2);
        }
        for (int x = 5; x <= 8; ++x)
            QVERIFY(isInk(image, x, 5));
        QVERIFY(!isInk(image, 4, 5));
        QVERIFY(!isInk(image, 5, 4) && !isInk(image, 5, 6));
    }

    // A line running far past the surface draws the same dashes on it, and returns at once.
    void drawLineFarOffSurface() {
        QImage image = blank(40, 10);
        {
            QPainter g(&image);
            g.setPen(Qt::black);
            // Stepping through every dash would take 2e9 / 6, about 333 million rounds. The
            // drawing has to skip to the visible part and still keep the dash pattern counted from
            // the real start.
            QVUtils::DrawLine(g, -1000000000, 5, 1000000000, 5, 1, 5);
        }
        // -1e9 + 6 * 166666667 = 2: the dashes fall on 2, 8, 14, ...
        for (int x : {2, 8, 14, 20, 26, 32, 38})
            QVERIFY2(isInk(image, x, 5), qPrintable(QString::number(x)));
        for (int x : {5, 11, 17})
            QVERIFY(!isInk(image, x, 5));

        // Corner to corner of the int32 plane, one dot per pixel step.
        QImage diagonal = blank(10, 10);
        {
            QPainter g(&diagonal);
            g.setPen(Qt::black);
            // The span of 2^32 - 1 on each axis does not fit an int32, so the length must be
            // worked out in a wider type. One step along the diagonal moves about 0.71 in x and y,
            // so dots can reach all ten pixels; asking for five leaves room for rounding.
            QVUtils::DrawLine(g, -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, 0, 1);
        }
        int dots = 0;
        for (int i = 0; i < 10; ++i)
            dots += isInk(diagonal, i, i);
        QVERIFY(dots >= 5);
        QVERIFY(!isInk(diagonal, 0, 9));
    }

    void drawLineNoStep_data() {
        QTest::addColumn<int>("dash");
        QTest::addColumn<int>("gap");
        // Dash plus gap is 0 here and -3 + 1 = -2 in the next row. A loop advancing by such a step
        // would never reach the end, so the line is drawn solid instead.
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("negative") << -3 << 1;
    }
    void drawLineNoStep() {
        QFETCH(int, dash);
        QFETCH(int, gap);
        QImage image = blank(20, 10);
        {
            QPainter g(&image);
            g.setPen(Qt::black);
            QVUtils::DrawLine(g, 2, 3, 12, 3, dash, gap);
        }
        for (int x = 2; x <= 11; ++x)
            QVERIFY(isInk(image, x, 3));
    }

    void bbIconUpdate_data() {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void bbIconUpdate() {
        QFETCH(bool, enabled);
        QToolButton button;
        button.setEnabled(enabled);
        QVUtils::bbIconUpdate(&button, 0x4080FF);
        QCOMPARE(button.iconSize(), QSize(24, 12));
        const QImage swatch = button.icon().pixmap(QSize(24, 12)).toImage();
        QCOMPARE(swatch.size(), QSize(24, 12));
        const QPalette& pal = button.palette();
        // An enabled button gets a raised edge, light at the left and dark at the right. A
        // disabled one uses the plain button colour on both sides, so the edge looks flat.
        const QRgb topLeft = enabled ? pal.color(QPalette::Light).rgb() : pal.color(QPalette::Button).rgb();
        const QRgb bottomRight =
            enabled ? pal.color(QPalette::Dark).rgb() : pal.color(QPalette::Button).rgb();
        QCOMPARE(swatch.pixel(0, 0), topLeft);
        QCOMPARE(swatch.pixel(0, 11), topLeft);
        QCOMPARE(swatch.pixel(23, 11), bottomRight);
        QCOMPARE(swatch.pixel(23, 1), bottomRight);
        // Inside the one-pixel edge the colour fills columns 1 to 22 and rows 1 to 10; two of
        // these points are its opposite corners.
        for (QPoint p : {QPoint(1, 1), QPoint(12, 6), QPoint(22, 10)})
            QCOMPARE(swatch.pixel(p), qRgb(0x40, 0x80, 0xFF));
        // A second colour replaces the first.
        QVUtils::bbIconUpdate(&button, 0x00FF00);
        QCOMPARE(button.icon().pixmap(QSize(24, 12)).toImage().pixel(12, 6), qRgb(0, 255, 0));
    }

    void textWidths() {
        QImage surface = blank(10, 10);
        QPainter g(&surface);
        const QFont before = g.font();

        QLabel empty;
        QCOMPARE(QVUtils::lblWidthCalc(&g, &empty), 0);
        QCheckBox emptyBox;
        // With no caption only the fixed 16 pixels for the box remain.
        QCOMPARE(QVUtils::cbWidthCalc(&g, &emptyBox), 16);

        QLabel label(QStringLiteral("Horizontal axis:"));
        QCheckBox box(QStringLiteral("Horizontal axis:"));
        const qint32 plain = QVUtils::lblWidthCalc(&g, &label);
        QVERIFY(plain > 0);
        // The caption plus at least 16 for the box, and never less than the style needs.
        const qint32 boxWidth = QVUtils::cbWidthCalc(&g, &box);
        QVERIFY(boxWidth >= plain + 16);
        // The size hint less the caption's width is what the style itself needs for box and
        // spacing. Adding the measured caption gives a lower bound that holds for any style.
        QVERIFY(boxWidth >= box.sizeHint().width() - box.fontMetrics().horizontalAdvance(box.text()) + plain);
        // Measured in the control's own font, and the surface's font is left as it was.
        QFont big = label.font();
        big.setPointSize(big.pointSize() * 3);
        label.setFont(big);
        // Tripling the point size should roughly triple the width. The check asks only for more
        // than double, because font sizes do not scale exactly.
        QVERIFY(QVUtils::lblWidthCalc(&g, &label) > 2 * plain);
        QCOMPARE(g.font(), before);
        // Without a surface the control measures itself.
        QCOMPARE(QVUtils::lblWidthCalc(nullptr, &label), label.fontMetrics().horizontalAdvance(label.text()));
    }

    void fontAvailable() {
        const QStringList families = QFontDatabase::families();
        if (families.isEmpty()) QSKIP("no fonts installed");
        QVERIFY(QVUtils::fontAvailable(families.first()));
        QVERIFY(QVUtils::fontAvailable(families.last()));
        QVERIFY(!QVUtils::fontAvailable(QStringLiteral("No Such Font Anywhere")));
        // An empty name is never available, and names must match in case. The upper-case check
        // runs only if the first family has letters that change, since otherwise both names are
        // the same.
        QVERIFY(!QVUtils::fontAvailable(QString()));
        if (families.first() != families.first().toUpper())
            QVERIFY(!QVUtils::fontAvailable(families.first().toUpper()));
    }

    void fontDlgOffersNothing() {
        CQVFont font(QStringLiteral("Courier"), 700, true, 9, false, true, 0x112233);
        const CQVFont before = font;
        // The call reports false and leaves the font as it was, so a caller can treat it like a
        // cancelled dialog.
        QVERIFY(!QVUtils::fontDlg(nullptr, font));
        QCOMPARE(font, before);
    }

    void colorDlg_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QRgb>("result");
        // The colour is passed by reference and changes only on confirmation. The confirmed value
        // is 0x123456 without an alpha byte, whereas QColor::rgb() would give 0xFF123456.
        QTest::newRow("cancelled") << false << QRgb(0x4080FF);
        QTest::newRow("confirmed") << true << QRgb(0x123456);
    }
    void colorDlg() {
        QFETCH(bool, accept);
        QFETCH(QRgb, result);
        QRgb clr = 0x4080FF;
        QString title;
        QRgb shown = 0;
        // The callback writes to local variables by reference. They are still alive when it runs,
        // because colorDlg() does not return before the dialog has closed.
        onModalDialog([&](QDialog* dialog) {
            auto* chooser = qobject_cast<QColorDialog*>(dialog);
            title = dialog->windowTitle();
            shown = chooser ? chooser->currentColor().rgb() & 0xFFFFFF : 0;
            // A new colour is picked even in the cancelled row, which proves that cancelling
            // throws the choice away.
            if (chooser) chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
            accept ? dialog->accept() : dialog->reject();
        });
        QCOMPARE(QVUtils::colorDlg(nullptr, clr), accept);
        QCOMPARE(clr, result);
        QCOMPARE(title, QStringLiteral("Select Axes Color"));
        QCOMPARE(shown, QRgb(0x4080FF)); // starts from the colour passed in
    }

    void windowHooks() {
        QWidget window;
        window.show();
        QCOMPARE(QVUtils::windowStateGet(&window), 0);
        // Setting the state has no effect, so it still reads 0 afterwards. The enabling calls
        // below leave the window enabled as well, even when asked to disable it.
        QVUtils::windowStateSet(&window, 1);
        QCOMPARE(QVUtils::windowStateGet(&window), 0);
        QVERIFY(!QVUtils::windowEnable(&window, false));
        QVUtils::windowsEnableAll(false);
        QVERIFY(window.isEnabled());
        QVUtils::windowsEnableAll(true);
        QVERIFY(window.isEnabled());
    }
};

QTEST_MAIN(TestQVUtils)
#include "tst_qvutils.moc"

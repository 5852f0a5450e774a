#include "graphpaper/cqvp.h"
#include "platform/strval.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

// Numbers in scientific notation and point labels: the texts, and where they are drawn.

Q_DECLARE_METATYPE(CQVRealPoint)

namespace {

constexpr QRgb kWhite = 0xFFFFFF;

// A 400 x 300 canvas at 0.5 world units per pixel centred on the origin: x -100 ... 100,
// y -75 ... 75.
std::unique_ptr<CQVP> paper() {
    auto qvp = std::make_unique<CQVP>(400, 300);
    qvp->uniRectUpdate(CQVIntRect(0, 0, 400, 300));
    return qvp;
}

// A white picture; dotsPerMeter 0 keeps the default resolution.
QImage blank(int dotsPerMeter = 0) {
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(kWhite);
    if (dotsPerMeter > 0) {
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
    }
    return img;
}

// The axis-values font as the graph paper's defaults describe it: Arial 10, black.
QFont valuesFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    return f;
}

// Text drawn with its left end and baseline at a given pixel.
struct Piece {
    QString text;
    QPoint at;
};

// The expected picture: the given pieces in the values font on a white canvas.
QImage reference(const QList<Piece>& pieces, int dotsPerMeter = 0) {
    QImage img = blank(dotsPerMeter);
    QPainter g(&img);
    g.setFont(valuesFont());
    g.setPen(Qt::black);
    for (const Piece& p : pieces)
        g.drawText(p.at, p.text);
    return img;
}

// The font metrics of the values font on a picture like the graph paper's.
QFontMetrics valuesMetrics(int dotsPerMeter = 0) {
    const QImage img = blank(dotsPerMeter);
    return QFontMetrics(valuesFont(), &img);
}

// The expected picture of an axis number under the horizontal axis at an anchor.
QImage numberReference(const CQVRealPoint& anchor, const QString& text, const QString& raised,
                       int dotsPerMeter = 0) {
    const QFontMetrics fm = valuesMetrics(dotsPerMeter);
    const int textWidth = fm.horizontalAdvance(text);
    const double w = textWidth + (raised.isEmpty() ? 0 : fm.horizontalAdvance(raised));
    const double left = anchor.m_fX - w / 2;
    const double base = anchor.m_fY + fm.ascent();
    QList<Piece> pieces{{text, QPoint(int(left), int(base))}};
    if (!raised.isEmpty()) pieces.append({raised, QPoint(int(left + textWidth), int(base - 4))});
    return reference(pieces, dotsPerMeter);
}

// The rightmost column with ink, -1 when the picture is blank.
int rightmostInk(const QImage& img) {
    for (int x = img.width() - 1; x >= 0; --x)
        for (int y = 0; y < img.height(); ++y)
            if ((img.pixel(x, y) & 0xFFFFFF) != kWhite) return x;
    return -1;
}

} // namespace

class TestCqvpNumbers : public QObject {
    Q_OBJECT
private slots:
    void realPartsGet_data();
    void realPartsGet();
    void realDisplayGet_data();
    void realDisplayGet();
    void drawRealNumber_data();
    void drawRealNumber();
    void numbersAreMeasuredOnTheirOwnDevice();
    void manyDifferentNumbersStillDrawRight();
    void drawRealPoint_data();
    void drawRealPoint();
    void labelOnAStripOfTheCanvas();
    void leftLabelEndsOffsetBeforePoint();
    void drawPointLabel_data();
    void drawPointLabel();
    void decimalCommaDesktop_data();
    void decimalCommaDesktop();
};

void TestCqvpNumbers::realPartsGet_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("mantissa");
    QTest::addColumn<QString>("exponent");
    QTest::newRow("1500, 2 digits") << 1500.0 << 2 << "1.5"
                                    << "3";
    QTest::newRow("-0.042, 2 digits") << -0.042 << 2 << "-4.2"
                                      << "-2";
    QTest::newRow("7, 2 digits") << 7.0 << 2 << "7.0"
                                 << "0";
    QTest::newRow("99.96 carries into the exponent") << 99.96 << 2 << "1.0"
                                                     << "2";
    QTest::newRow("9.96 carries into the exponent") << 9.96 << 2 << "1.0"
                                                    << "1";
    QTest::newRow("0") << 0.0 << 2 << "0"
                       << "";
    QTest::newRow("negative zero") << -0.0 << 2 << "0"
                                   << "";
    QTest::newRow("1500, 1 digit rounds up") << 1500.0 << 1 << "2"
                                             << "3";
    QTest::newRow("1500, 5 digits keep trailing zeros") << 1500.0 << 5 << "1.5000"
                                                        << "3";
    QTest::newRow("2, 3 digits") << 2.0 << 3 << "2.00"
                                 << "0";
    QTest::newRow("-1500") << -1500.0 << 2 << "-1.5"
                           << "3";
    QTest::newRow("0.25") << 0.25 << 2 << "2.5"
                          << "-1";
    QTest::newRow("0 digits count as 1") << 1500.0 << 0 << "2"
                                         << "3";
    QTest::newRow("negative digits count as 1") << 1500.0 << -7 << "2"
                                                << "3";
    QTest::newRow("digits beyond a double's are capped") << 1.0 << 1000 << "1.0000000000000000"
                                                         << "0";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 2 << "1.8"
                                    << "308";
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << 2 << "4.9"
                                        << "-324";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "inf"
                              << "";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 2 << "-inf"
                                    << "";
    QTest::newRow("NaN") << std::nan("") << 2 << "nan"
                         << "";
}

void TestCqvpNumbers::realPartsGet() {
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, mantissa);
    QFETCH(QString, exponent);
    QString m = QStringLiteral("stale"), e = QStringLiteral("stale");
    CQVP::realPartsGet(value, digits, m, e);
    QCOMPARE(m, mantissa);
    QCOMPARE(e, exponent);
}

void TestCqvpNumbers::realDisplayGet_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("raised");
    QTest::newRow("30: x10, nothing raised") << 30.0 << 2 << "3.0x10"
                                             << "";
    QTest::newRow("150: raised 2") << 150.0 << 2 << "1.5x10"
                                   << "2";
    QTest::newRow("7.5: mantissa alone") << 7.5 << 2 << "7.5"
                                         << "";
    QTest::newRow("-1500: raised 3") << -1500.0 << 2 << "-1.5x10"
                                     << "3";
    QTest::newRow("0.25: raised -1") << 0.25 << 2 << "2.5x10"
                                     << "-1";
    QTest::newRow("0") << 0.0 << 2 << "0"
                       << "";
    QTest::newRow("9.96 rounds to 1.0x10") << 9.96 << 2 << "1.0x10"
                                           << "";
    QTest::newRow("1500 with 1 digit") << 1500.0 << 1 << "2x10"
                                       << "3";
    QTest::newRow("1500 with 5 digits") << 1500.0 << 5 << "1.5000x10"
                                        << "3";
    QTest::newRow("-0.042") << -0.042 << 2 << "-4.2x10"
                            << "-2";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "inf"
                              << "";
}

void TestCqvpNumbers::realDisplayGet() {
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QFETCH(QString, raised);
    QString t, r = QStringLiteral("stale");
    CQVP::realDisplayGet(value, digits, t, r);
    QCOMPARE(t, text);
    QCOMPARE(r, raised);
}

void TestCqvpNumbers::drawRealNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("raised");
    QTest::newRow("150 under the axis") << 150.0 << 0 << "1.5x10"
                                        << "2";
    QTest::newRow("-1500 under the axis") << -1500.0 << 0 << "-1.5x10"
                                          << "3";
    QTest::newRow("30 under the axis") << 30.0 << 0 << "3.0x10"
                                       << "";
    QTest::newRow("7.5 under the axis") << 7.5 << 0 << "7.5"
                                        << "";
    QTest::newRow("150 left of the axis") << 150.0 << 1 << "1.5x10"
                                          << "2";
    QTest::newRow("0.25 left of the axis") << 0.25 << 1 << "2.5x10"
                                           << "-1";
    QTest::newRow("30 left of the axis") << 30.0 << 1 << "3.0x10"
                                         << "";
}

// Under the horizontal axis a number is centred on the anchor and hangs below it; left of the
// vertical axis it ends at the anchor, centred on it vertically. A raised exponent follows the
// text with its baseline 4 pixels higher.
void TestCqvpNumbers::drawRealNumber() {
    QFETCH(double, value);
    QFETCH(int, orientation);
    QFETCH(QString, text);
    QFETCH(QString, raised);
    auto qvp = paper();
    const CQVRealPoint anchor(200.7, 120.6);
    QImage img = blank();
    {
        QPainter g(&img);
        qvp->drawRealNumber(g, anchor, value, 2, CQVP::Axis(orientation));
    }
    const QFontMetrics fm = valuesMetrics();
    const int textWidth = fm.horizontalAdvance(text);
    const double w = textWidth + (raised.isEmpty() ? 0 : fm.horizontalAdvance(raised));
    const double left = orientation == 0 ? anchor.m_fX - w / 2 : anchor.m_fX - w;
    const double base = orientation == 0 ? anchor.m_fY + fm.ascent() : anchor.m_fY + fm.ascent() / 2.0;
    QList<Piece> expected{{text, QPoint(int(left), int(base))}};
    if (!raised.isEmpty()) expected.append({raised, QPoint(int(left + textWidth), int(base - 4))});
    QCOMPARE(img, reference(expected));
}

// Text is measured in the metrics of the picture it is drawn on: on a picture of twice the
// resolution the font is twice as many pixels high, and the number is still centred. Going back
// to the usual resolution measures afresh.
void TestCqvpNumbers::numbersAreMeasuredOnTheirOwnDevice() {
    auto qvp = paper();
    const CQVRealPoint anchor(200, 100);
    const int doubleDpm = 2 * blank().dotsPerMeterX();
    for (int dpm : {0, doubleDpm, 0}) {
        QImage img = blank(dpm);
        {
            QPainter g(&img);
            qvp->drawRealNumber(g, anchor, -1500, 2, CQVP::Axis::Horizontal);
        }
        QCOMPARE(img, numberReference(anchor, "-1.5x10", "3", dpm));
    }
}

// More different numbers than the text cache keeps: it starts afresh and goes on drawing right.
void TestCqvpNumbers::manyDifferentNumbersStillDrawRight() {
    auto qvp = paper();
    QImage scratch = blank();
    {
        QPainter g(&scratch);
        for (int k = 0; k < 5000; ++k)
            qvp->drawRealNumber(g, CQVRealPoint(200, 100), 1000 + k, 4, CQVP::Axis::Horizontal);
    }
    const CQVRealPoint anchor(120.5, 33.5);
    for (int round = 0; round < 2; ++round) {
        QImage img = blank();
        {
            QPainter g(&img);
            qvp->drawRealNumber(g, anchor, 4999, 4, CQVP::Axis::Horizontal);
        }
        QCOMPARE(img, numberReference(anchor, "4.999x10", "3"));
    }
}

// On a desktop that writes a decimal comma every number of the paper has one, the points'
// coordinates are parted by "; ", and a number drawn before with a point is not reused.
void TestCqvpNumbers::decimalCommaDesktop_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("raised");
    QTest::newRow("150") << 150.0 << 2 << "1,5x10"
                         << "2";
    QTest::newRow("-0.042") << -0.042 << 2 << "-4,2x10"
                            << "-2";
    QTest::newRow("7.5 alone") << 7.5 << 2 << "7,5"
                               << "";
    QTest::newRow("1 digit: no separator") << 1500.0 << 1 << "2x10"
                                           << "3";
}

void TestCqvpNumbers::decimalCommaDesktop() {
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QFETCH(QString, raised);
    const auto restore = qScopeGuard([] { kw::decimalSeparatorSet(u'.'); });
    auto qvp = paper();
    const CQVRealPoint anchor(200, 150);
    QImage before = blank();
    {
        QPainter g(&before);
        qvp->drawRealNumber(g, anchor, value, digits, CQVP::Axis::Horizontal);
    }
    kw::decimalSeparatorSet(u',');
    QString t, r;
    CQVP::realDisplayGet(value, digits, t, r);
    QCOMPARE(t, text);
    QCOMPARE(r, raised);
    QImage img = blank();
    {
        QPainter g(&img);
        qvp->drawRealNumber(g, anchor, value, digits, CQVP::Axis::Horizontal);
    }
    QCOMPARE(img, numberReference(anchor, text, raised));

    QImage label = blank();
    {
        QPainter g(&label);
        qvp->drawRealPoint(g, CQVRealPoint(2, 0), true, true, 4);
    }
    const int px = qvp->mapUniXToWndX(2), py = qvp->mapUniYToWndY(0);
    const QFontMetrics fm = valuesMetrics();
    QList<Piece> pieces;
    int x = px + 4;
    for (const QString& piece : {QStringLiteral("(2,0"), QStringLiteral("; 0"), QStringLiteral(")")}) {
        pieces.append({piece, QPoint(x, py - 4)});
        x += fm.horizontalAdvance(piece);
    }
    QCOMPARE(label, reference(pieces));
}

void TestCqvpNumbers::drawRealPoint_data() {
    QTest::addColumn<CQVRealPoint>("point");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("above");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("pieces"); // "(" + x, raised x, ", " + y, raised y, ")"
    QTest::newRow("(2, 0) right and below")
        << CQVRealPoint(2, 0) << true << false << 4 << QStringList{"(2.0", "", ", 0", "", ")"};
    QTest::newRow("(2, 0) right and above")
        << CQVRealPoint(2, 0) << true << true << 4 << QStringList{"(2.0", "", ", 0", "", ")"};
    QTest::newRow("raised exponents") << CQVRealPoint(-50, 0.25) << true << false << 8
                                      << QStringList{"(-5.0x10", "", ", 2.5x10", "-1", ")"};
    QTest::newRow("left and above") << CQVRealPoint(20, -60) << false << true << 6
                                    << QStringList{"(2.0x10", "", ", -6.0x10", "", ")"};
}

// The label starts offset pixels right of the point, or ends offset pixels left of it; its
// baseline is offset pixels above the point, or half a text height plus offset below it.
void TestCqvpNumbers::drawRealPoint() {
    QFETCH(CQVRealPoint, point);
    QFETCH(bool, right);
    QFETCH(bool, above);
    QFETCH(int, offset);
    QFETCH(QStringList, pieces);
    auto qvp = paper();
    QImage img = blank();
    {
        QPainter g(&img);
        qvp->drawRealPoint(g, point, right, above, offset);
    }
    const QFontMetrics fm = valuesMetrics();
    const int px = qvp->mapUniXToWndX(point.m_fX);
    const int py = qvp->mapUniYToWndY(point.m_fY);
    const int base = py + (above ? -offset : int(fm.height() * 0.5 + offset));
    int total = 0;
    for (const QString& p : pieces)
        total += fm.horizontalAdvance(p);
    int x = right ? px + offset : px - total - offset;
    QList<Piece> expected;
    for (int k = 0; k < pieces.size(); ++k) {
        expected.append({pieces[k], QPoint(x, k % 2 ? base - 4 : base)});
        x += fm.horizontalAdvance(pieces[k]);
    }
    QCOMPARE(img, reference(expected));
}

// Drawn through a painter that shows a strip of the canvas on a small picture, as the trace's
// cursor is drawn, a label far below the small picture's own height comes out as on the canvas.
void TestCqvpNumbers::labelOnAStripOfTheCanvas() {
    auto qvp = paper();
    const CQVRealPoint point(qvp->mapWndXToUniX(100), qvp->mapWndYToUniY(250));
    QImage whole = blank();
    {
        QPainter g(&whole);
        qvp->drawRealPoint(g, point, true, true, 4);
    }
    const QRect band(0, 220, whole.width(), 40);
    QImage strip = blank().copy(QRect(QPoint(0, 0), band.size()));
    {
        QPainter g(&strip);
        g.translate(0, -band.top());
        qvp->drawRealPoint(g, point, true, true, 4);
    }
    QVERIFY(whole.copy(band) != blank().copy(band));
    QCOMPARE(strip, whole.copy(band));
}

// Whatever its length, a label to the left ends the same distance before the point: its last
// piece ends exactly offset pixels left of it.
void TestCqvpNumbers::leftLabelEndsOffsetBeforePoint() {
    auto qvp = paper();
    const QList<CQVRealPoint> points{{2, 0}, {90, -0.042}, {60, 9.96}, {40.5, 0.0015}, {99, -60}};
    for (int offset : {4, 6, 11}) {
        int gap = -1;
        for (const CQVRealPoint& p : points) {
            QImage img = blank();
            {
                QPainter g(&img);
                qvp->drawRealPoint(g, p, false, false, offset);
            }
            const int pointX = qvp->mapUniXToWndX(p.m_fX);
            const int ink = rightmostInk(img);
            QVERIFY2(ink >= 0, qPrintable(QStringLiteral("no label for (%1, %2)").arg(p.m_fX).arg(p.m_fY)));
            const int thisGap = pointX - ink;
            // The closing parenthesis leaves a pixel or two of its advance uninked.
            QVERIFY2(thisGap > offset && thisGap <= offset + 3, qPrintable(QString::number(thisGap)));
            if (gap >= 0) QCOMPARE(thisGap, gap);
            gap = thisGap;
        }
    }
}

void TestCqvpNumbers::drawPointLabel_data() {
    QTest::addColumn<CQVRealPoint>("point");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("above");
    QTest::addColumn<QString>("label");
    QTest::newRow("one decimal, exponent inline")
        << CQVRealPoint(1500, -0.042) << true << false << "(1.5e+3, -4.2e-2)";
    QTest::newRow("whole mantissa and zero, left and above")
        << CQVRealPoint(2, 0) << false << true << "(2e+0, 0)";
}

void TestCqvpNumbers::drawPointLabel() {
    QFETCH(CQVRealPoint, point);
    QFETCH(bool, right);
    QFETCH(bool, above);
    QFETCH(QString, label);
    auto qvp = paper();
    const int offset = 5;
    QImage img = blank();
    {
        QPainter g(&img);
        qvp->drawPointLabel(g, point, offset, right, above);
    }
    const QFontMetrics fm = valuesMetrics();
    const int px = qvp->mapUniXToWndX(point.m_fX);
    const int py = qvp->mapUniYToWndY(point.m_fY);
    const int x = right ? px + offset : px - offset - fm.horizontalAdvance(label);
    const int y = above ? py - offset - 2 : py + offset + fm.height();
    QCOMPARE(img, reference({{label, QPoint(x, y)}}));
}

QTEST_MAIN(TestCqvpNumbers)
#include "tst_cqvp_numbers.moc"

/*
 * Pins down the argument order, arithmetic and copying of the small value types for points,
 * rectangles and fonts. The constructors take several numbers or flags of the same type in a row,
 * so a swapped pair would compile and only show up here. Each test builds its own values and
 * shares nothing, and no GUI application is needed.
 */
#include "graphpaper/qvtypes.h"

#include <QTest>

#include <limits>

class TestQVTypes : public QObject {
    Q_OBJECT
private slots:
    // set takes (left, bottom, right, top); integer-rectangle order (left, top, right, bottom)
    // on the same numbers turns the rectangle upside down.
    void realRectArgumentOrder() {
        CQVRealRect r;
        r.set(-100, -100, 100, 100);
        QCOMPARE(r.widthGet(), 200.0);
        QCOMPARE(r.heightGet(), 200.0);
        const CQVRealRect built(-10, -20, 30, 40);
        QCOMPARE(built.m_fLeft, -10.0);
        QCOMPARE(built.m_fBottom, -20.0);
        QCOMPARE(built.m_fRight, 30.0);
        QCOMPARE(built.m_fTop, 40.0);
        CQVRealRect wrongOrder;
        // Height is top minus bottom and is not normalised: -100 - 100 = -200.
        wrongOrder.set(-100, 100, 100, -100); // as if (left, top, right, bottom)
        QCOMPARE(wrongOrder.heightGet(), -200.0);
    }

    void intRectArgumentOrder() {
        CQVIntRect r(0, 0, 400, 300);
        // Right and bottom lie just outside the rectangle, so the width is 400 - 0 with no 1
        // added.
        QCOMPARE(r.widthGet(), 400);
        QCOMPARE(r.heightGet(), 300);
        QCOMPARE(r.m_nRight - 1, 399); // last pixel column
        QCOMPARE(r.m_nBottom - 1, 299);
        r.set(5, 6, 7, 9);
        QCOMPARE(r, CQVIntRect(5, 6, 7, 9));
        QCOMPARE(r.m_nLeft, 5);
        QCOMPARE(r.m_nTop, 6);
        QCOMPARE(r.m_nRight, 7);
        QCOMPARE(r.m_nBottom, 9);
    }

    void intRectExtremesSaturate() {
        constexpr qint32 lo = std::numeric_limits<qint32>::min(), hi = std::numeric_limits<qint32>::max();
        // The true width is 2^32 - 1, which does not fit 32 bits, so it is held at the largest
        // value. The reversed rectangle is held at the smallest.
        QCOMPARE(CQVIntRect(lo, lo, hi, hi).widthGet(), hi);
        QCOMPARE(CQVIntRect(hi, hi, lo, lo).heightGet(), lo);
        CQVIntPoint p(hi - 1, lo + 1);
        // hi - 1 + 5 would pass the upper limit and lo + 1 - 5 the lower one; each coordinate
        // stops at its own limit instead of wrapping round.
        p.offset(5, -5);
        QCOMPARE(p, CQVIntPoint(hi, lo));
        p.offset(-hi, -lo - 1);
        QCOMPARE(p, CQVIntPoint(0, -1));
    }

    void subtractLeavesOperands() {
        const CQVRealPoint a(1, 5), b(4, 2);
        // Subtraction goes by coordinate into a new point: 1 - 4 = -3 and 5 - 2 = 3.
        const CQVRealPoint d = a - b;
        QCOMPARE(d, CQVRealPoint(-3, 3));
        QCOMPARE(a, CQVRealPoint(1, 5));
        QCOMPARE(b, CQVRealPoint(4, 2));
    }

    void copiesAreIndependent() {
        CQVRealPoint a(1, 2);
        CQVRealPoint b(a);
        b.set(7, 8);
        QCOMPARE(a, CQVRealPoint(1, 2));
        CQVIntRect r(1, 2, 3, 4);
        CQVIntRect s = r;
        s.set(0, 0, 0, 0);
        QCOMPARE(r, CQVIntRect(1, 2, 3, 4));
    }

    // (font, weight, italic, size, strikeOut, underline, colour): weight before size,
    // strike-out before underline.
    void fontArgumentOrder() {
        // The neighbouring arguments differ (700 and 9, true and false), so swapping either pair
        // fails a check.
        const CQVFont f(QStringLiteral("Courier"), 700, true, 9, true, false, 0x123456);
        QCOMPARE(f.m_strFont, QStringLiteral("Courier"));
        QCOMPARE(f.m_nWeight, 700);
        QCOMPARE(f.m_nSize, 9);
        QVERIFY(f.m_bItalic);
        QVERIFY(f.m_bStrikeOut);
        QVERIFY(!f.m_bUnderline);
        QCOMPARE(f.m_clr, QRgb(0x123456));
        const CQVFont d;
        QCOMPARE(d, CQVFont(QStringLiteral("Arial"), 400, false, 12, false, false, 0x000000));
    }

    void fontBoldAboveNormalWeight_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        // Bold means strictly above 400, so 400 itself is not bold and 401 is.
        QTest::newRow("400") << 400 << false;
        QTest::newRow("401") << 401 << true;
        QTest::newRow("100") << 100 << false;
        QTest::newRow("900") << 900 << true;
    }
    void fontBoldAboveNormalWeight() {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        QCOMPARE(CQVFont(QStringLiteral("Arial"), weight, false, 12, false, false, 0).boldGet(), bold);
    }
};

QTEST_GUILESS_MAIN(TestQVTypes)
#include "tst_qvtypes.moc"

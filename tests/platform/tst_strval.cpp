/*
 * Checks the number conversions of the kw namespace in both directions: Val reads the number at
 * the start of a text, Str writes a double with at most 15 significant digits, and StrSpoken takes
 * the number of digits as well. The C library is switched to a German locale once, before the
 * tests, and stays so for the whole run. The decimal separator that Val and Str use is a separate
 * setting shared by the process; byLocale changes it and puts the point back, which the other
 * tests count on.
 */
#include "platform/strval.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

using kw::Str;
using kw::Val;

class TestStrVal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A decimal comma locale must not leak into either conversion. Without the locale the
        // test would pass without testing anything: the setup script generates it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // setlocale returns null when the locale is not installed. A failure in initTestCase keeps
        // the test functions from running, so they cannot pass under the wrong locale.
        QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"), "de_DE.UTF-8 is not generated (locale -a)");
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        QCOMPARE(probe, "1,5");
    }

    void val_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("leading number") << "12abc" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("error word") << "div by zero" << 0.0;
        QTest::newRow("negative exponent") << "-3.5e-2" << -0.035;
        QTest::newRow("blanks first") << "  \t7.25 m/s" << 7.25;
        QTest::newRow("plus sign") << "+4" << 4.0;
        QTest::newRow("bare point") << "." << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        // An exponent mark without digits is dropped and the digits before it still count, so
        // "2e+" in the next row gives 2.
        QTest::newRow("dangling exponent") << "1e" << 1.0;
        QTest::newRow("dangling exponent sign") << "2e+" << 2.0;
        QTest::newRow("upper-case exponent") << "6.6742E-11" << 6.6742e-11;
        QTest::newRow("decimal comma is not a point") << "1,5" << 1.0;
        // Reading stops at the x, after the 0. strtod would return 26 here, and it would also
        // accept the words of the next two rows.
        QTest::newRow("hex is not read") << "0x1A" << 0.0;
        QTest::newRow("inf word") << "inf" << 0.0;
        QTest::newRow("nan word") << "nan" << 0.0;
        QTest::newRow("second sign") << "--3" << 0.0;
        QTest::newRow("newline is not a blank") << "\n3" << 0.0;
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << 0.0;
        // Past about 1.8e308 the result is an infinity with the sign of the text; far below the
        // smallest denormal, about 4.9e-324, it is 0.
        QTest::newRow("too large") << "1e400" << std::numeric_limits<double>::infinity();
        QTest::newRow("too large negative") << "-1e400" << -std::numeric_limits<double>::infinity();
        QTest::newRow("too small") << "1e-400" << 0.0;
        QTest::newRow("too small without exponent")
            << QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1") << 0.0;
        QTest::newRow("too large without exponent")
            << QStringLiteral("1") + QString(400, u'0') << std::numeric_limits<double>::infinity();
        // The digits alone are 1e400 and would overflow to infinity, but 400 - 390 leaves 1e10.
        // The range can only be judged once the exponent is applied to the digits.
        QTest::newRow("large mantissa, small exponent")
            << QStringLiteral("1") + QString(400, u'0') + QStringLiteral("e-390") << 1e10;
        // Twenty nines do not fit a 64-bit integer. An exponent that wrapped around could turn
        // into a small or negative one, so the result has to stay infinite here and 0 in the next
        // row.
        QTest::newRow("huge exponent digits")
            << "1e99999999999999999999" << std::numeric_limits<double>::infinity();
        QTest::newRow("tiny exponent digits") << "1e-99999999999999999999" << 0.0;
        QTest::newRow("negative zero text") << "-0" << 0.0;
    }
    void val() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a relative difference of about 1e-12, but 0 matches only a zero.
        // It does not tell -0 from 0, so the "-0" row does not pin the sign.
        QCOMPARE(Val(text), expected);
    }

    void str_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("binary noise hidden") << 9.8 * 2 << "19.6";
        // The sum is 0.30000000000000004 at 17 digits; at 15 digits the tail rounds away.
        QTest::newRow("sum noise hidden") << 0.1 + 0.2 << "0.3";
        QTest::newRow("gravitational constant") << 6.6742e-11 << "6.6742e-11";
        QTest::newRow("integer") << 42.0 << "42";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        // The exponent is written without a plus sign or a leading zero, where printf's %g gives
        // 1e+20 and 1e-07.
        QTest::newRow("large exponent") << 1e20 << "1e20";
        QTest::newRow("small exponent") << 1e-7 << "1e-7";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        // The sixteenth digit is rounded away, which lifts the fifteenth from 5 to 6, and the text
        // changes to exponent form. The 15-digit row above still fits in plain form.
        QTest::newRow("sixteen digits rounded") << 1234567890123456.0 << "1.23456789012346e15";
        // Rounded to 15 digits it would be 1.79769313486232e308, past the largest double.
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.79769313486231e308";
        QTest::newRow("largest negative double")
            << -std::numeric_limits<double>::max() << "-1.79769313486231e308";
        QTest::newRow("smallest denormal")
            << std::numeric_limits<double>::denorm_min() << "4.94065645841247e-324";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-inf";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nan";
    }
    void str() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(Str(value), expected);
    }

    void strSpoken_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a sixth to four") << 1.0 / 6 << 4 << "0.1667";
        QTest::newRow("rounded up to three") << 1235.0 << 3 << "1240";
        QTest::newRow("negative, small") << -0.0012345 << 3 << "-0.00123";
        QTest::newRow("already short") << 2.5 << 4 << "2.5";
        QTest::newRow("zero") << 0.0 << 3 << "0";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 3 << "inf";
        // Three digits would give 1.80e308, past the largest double, so the expected text is the
        // same as that of Str.
        QTest::newRow("largest double: rounded it would overflow")
            << std::numeric_limits<double>::max() << 3 << "1.79769313486231e308";
        QTest::newRow("smallest denormal")
            << std::numeric_limits<double>::denorm_min() << 3 << "4.94065645841247e-324";
    }
    void strSpoken() {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        QCOMPARE(kw::StrSpoken(value, digits), expected);
    }

    // Every finite value is written as a text that reads back finite, within the 15 digits, and
    // that a second round leaves as it is; the extremes of the range are where that breaks.
    void finiteReadsBackFinite_data() {
        QTest::addColumn<double>("value");
        using L = std::numeric_limits<double>;
        const double top = L::max();
        QTest::newRow("largest") << top;
        QTest::newRow("largest negative") << -top;
        // At 15 digits this neighbour, about 1.7976931348623155e308, would also round up to
        // 1.79769313486232e308, which reads back as infinity.
        QTest::newRow("one below the largest") << std::nextafter(top, 0.0);
        QTest::newRow("just past the last 15-digit number") << 1.797693134862315e308;
        QTest::newRow("the last 15-digit number") << 1.79769313486231e308;
        QTest::newRow("just below it") << 1.7976931348623e308;
        QTest::newRow("smallest normal") << L::min();
        QTest::newRow("smallest denormal") << L::denorm_min();
        QTest::newRow("a denormal") << -1e-320;
        QTest::newRow("ordinary") << 6.6742e-11;
    }
    void finiteReadsBackFinite() {
        QFETCH(double, value);
        const QString text = Str(value);
        const double back = Val(text);
        QVERIFY2(std::isfinite(back), qPrintable(text));
        // Rounding to 15 digits changes a value by at most about 5e-15 of itself; the largest
        // double, cut down instead, changes by about 3e-15. For the denormal rows the tolerance
        // underflows to 0, so they must read back exactly.
        QVERIFY2(std::fabs(back - value) <= 1e-14 * std::fabs(value), qPrintable(text));
        QCOMPARE(Str(back), text);
    }

    // The desktop's locale decides the decimal separator; the C library's (German here) does not.
    // Where it is a comma, a point between digits is read as the decimal point too, never as
    // grouping; elsewhere a comma ends the number. Whatever is shown reads back as itself.
    void byLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de_DE comma") << "de_DE"
                                     << "1,5" << 1.5 << "1,5";
        QTest::newRow("de_DE point") << "de_DE"
                                     << "1.5" << 1.5 << "1,5";
        // The point is taken as the decimal point, so the comma is a second separator and ends the
        // number at 1.234.
        QTest::newRow("de_DE point is not grouping") << "de_DE"
                                                     << "1.234,5" << 1.234 << "1,234";
        QTest::newRow("de_DE exponent stays e") << "de_DE"
                                                << "6,6742e-11" << 6.6742e-11 << "6,6742e-11";
        QTest::newRow("de_DE comma first") << "de_DE"
                                           << ",5" << 0.5 << "0,5";
        QTest::newRow("de_DE lone comma") << "de_DE"
                                          << "," << 0.0 << "0";
        QTest::newRow("es_ES negative with exponent") << "es_ES"
                                                      << "-2,5e3" << -2500.0 << "-2500";
        QTest::newRow("es_ES small") << "es_ES"
                                     << "-2,5e-3" << -0.0025 << "-0,0025";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "9,8" << 9.8 << "9,8";
        QTest::newRow("en_US comma ends the number") << "en_US"
                                                     << "1,5" << 1.0 << "1";
        QTest::newRow("en_US point") << "en_US"
                                     << "1.5" << 1.5 << "1.5";
        QTest::newRow("C point") << "C"
                                 << "1.5" << 1.5 << "1.5";
        QTest::newRow("C comma") << "C"
                                 << "2,5e3" << 2.0 << "2";
    }
    void byLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, shown);
        // A failed QCOMPARE returns from the function at once. The guard puts the point back on
        // that path too, so roundTrip() does not inherit a comma.
        const auto restore = qScopeGuard([] { kw::decimalSeparatorSet(u'.'); });
        kw::decimalSeparatorSet(kw::decimalSeparatorOf(QLocale(locale)));
        QCOMPARE(Val(text), value);
        QCOMPARE(Str(value), shown);
        QCOMPARE(Str(Val(shown)), shown);
        for (const double v : {6.6742e-11, -0.035, 19.6, 1e300, 123456789012345.0})
            QCOMPARE(Val(Str(v)), v);
    }

    // Anything typed with up to 15 significant digits survives Val then Str unchanged.
    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        // The texts are already in the form Str writes, so they can be compared as strings; "5."
        // would come back as "5".
        for (const char* t : {"6.6742e-11", "19.6", "-0.035", "299792458", "1.60217653e-19", "9.10938215e-31",
                              "123456789012345", "0.000123", "5.97e24", "1e300", "-7"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void roundTrip() {
        QFETCH(QString, text);
        QCOMPARE(Str(Val(text)), text);
    }
};

QTEST_GUILESS_MAIN(TestStrVal)
#include "tst_strval.moc"

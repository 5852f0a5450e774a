// Values typed with units: the reading of a field's text by the field's quantity, the notes and
// messages beside the field, the result's unit choices, and what a concept solves from them.

#include "conceptwindowstub.h"

#include "model/cvariable.h"
#include "model/measurement.h"
#include "platform/strval.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <clocale>
#include <cmath>

// Follows typed text from a single reading up to a solved concept. The lower tests call the free
// functions of measurement.h directly: measurementRead turns text and a field's unit into a value
// with a verdict, and the note and unit conversion are checked beside it. The last three tests put
// such text into a concept's fields, run calc and compare what the result field shows, each with a
// window of its own. What the tests do share is process-wide: the C locale and the decimal
// separator, which scope guards put back even when a check returns early.
Q_DECLARE_METATYPE(CReading)

namespace {
constexpr double kPi = 3.14159265358979323846;

// Makes the row with this symbol the calculated one. The button is set first, because rowsSelect
// takes no argument and has to find the new choice already made. A symbol that matches no row
// leaves the selection as it was.
void solveFor(CEquation& eq, const QString& symbol) {
    for (const auto& v : eq.m_variable)
        if (v->m_strSymbol == symbol) v->m_rb->setChecked(true);
    eq.rowsSelect();
}
} // namespace

class TestMeasurement : public QObject {
    Q_OBJECT

private slots:
    // First, so that the units database is read for the first time under that locale.
    void readOnADecimalCommaDesktop();
    void read_data();
    void read();
    void decimalComma_data();
    void decimalComma();
    void notes_data();
    void notes();
    void resultUnits();
    void conceptsSolveInTheFieldsUnits_data();
    void conceptsSolveInTheFieldsUnits();
    void wrongUnitIsAnErrorWord();
    void resultShownInTheChosenUnit();
};

// Qt hands the desktop's locale to the C library; a German desktop writes "1,5" there, and the
// units library reads its database and a unit's factors through it.
void TestMeasurement::readOnADecimalCommaDesktop() {
    // setlocale returns null and changes nothing if the locale is not installed, so the test stops
    // here, before the guard exists.
    QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"), "de_DE.UTF-8 is not generated (locale -a)");
    // Sets a fixed locale with a decimal point instead of the one found at the start, so the tests
    // after this one run under C.UTF-8.
    const auto restore = qScopeGuard([] { std::setlocale(LC_ALL, "C.UTF-8"); });
    const CMeasurement m = measurementRead("36 km/h", "m/s");
    QCOMPARE(m.reading, CReading::Converted);
    QCOMPARE(m.value, 10.0);
    // The typed point must count as a decimal point although the C library now expects a comma:
    // 1.5 × 3.6e6 J = 5.4e6 J.
    QCOMPARE(measurementRead("1.5 kWh", "J").value, 5.4e6);
}

// Each row gives the text, the unit of the field it is typed in, the expected verdict and the
// expected value. A converted value is in the field's unit; for a refused unit it is the number as
// typed, so 36 km/h in a kg field stays 36.
void TestMeasurement::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fieldUnit");
    QTest::addColumn<CReading>("reading");
    QTest::addColumn<double>("value");
    const auto ok = CReading::Converted;
    // clang-format off
    QTest::newRow("km/h") << "36 km/h" << "m/s" << ok << 10.0;
    QTest::newRow("km/h, no blank") << "36km/h" << "m/s" << ok << 10.0;
    QTest::newRow("blanks around") << "  36   km/h  " << "m/s" << ok << 10.0;
    QTest::newRow("negative") << "-36 km/h" << "m/s" << ok << -10.0;
    QTest::newRow("gram in a mass field") << "250 g" << "kg" << ok << 0.25;
    // The field decides what g means: here it is standard gravity, while the same letter in the kg
    // field above is a gram.
    QTest::newRow("g in an acceleration field") << "1 g" << "m/s²" << ok << 9.80665;
    QTest::newRow("minute in a time field") << "3 min" << "s" << ok << 180.0;
    QTest::newRow("hour") << "1.5 h" << "s" << ok << 5400.0;
    QTest::newRow("kilonewton") << "1.2 kN" << "N" << ok << 1200.0;
    QTest::newRow("degree sign") << "30°" << "rad" << ok << kPi / 6;
    QTest::newRow("deg") << "30 deg" << "rad" << ok << kPi / 6;
    QTest::newRow("radian") << "0.5 rad" << "rad" << ok << 0.5;
    QTest::newRow("kilojoule") << "2 kJ" << "J" << ok << 2000.0;
    QTest::newRow("kilowatt hour") << "1 kWh" << "J" << ok << 3.6e6;
    // This pins the calorie of 4.1868 J; one of 4.184 J would give 418.4 and fail.
    QTest::newRow("calorie") << "100 cal" << "J" << ok << 418.68;
    // The tolerance in read() is about 7e-10 for this row, so the rounded factor 745.6999 is
    // required; the longer 745.69987 would fail.
    QTest::newRow("horsepower") << "1 hp" << "W" << ok << 745.6999;
    QTest::newRow("mph, not a thousandth of a phot") << "60 mph" << "m/s" << ok << 26.8224;
    QTest::newRow("kph") << "36 kph" << "m/s" << ok << 10.0;
    QTest::newRow("pound-force") << "10 lbf" << "N" << ok << 44.482216152605;
    QTest::newRow("^2") << "9.8 m/s^2" << "m/s²" << ok << 9.8;
    QTest::newRow("²") << "9.8 m/s²" << "m/s²" << ok << 9.8;
    // N·s is kg·m/s² times s, which is kg·m/s, so the factor is 1 and only the spelling of the
    // unit differs.
    QTest::newRow("middle dot") << "5 N·s" << "kg•m/s" << ok << 5.0;
    QTest::newRow("asterisk") << "5 kg*m/s" << "N•s" << ok << 5.0;
    QTest::newRow("the label's own bullet") << "5 kg•m/s" << "kg•m/s" << ok << 5.0;
    QTest::newRow("kilometre") << "2 km" << "m" << ok << 2000.0;
    QTest::newRow("prefix on a derived unit") << "3 mN" << "N" << ok << 0.003;
    QTest::newRow("exponent and unit") << "1e3 g" << "kg" << ok << 1.0;
    QTest::newRow("the field's own unit") << "7 kg" << "kg" << ok << 7.0;
    // A bare number, and text without one, read as they always did.
    QTest::newRow("bare number") << "12.5" << "kg" << CReading::Number << 12.5;
    // Text that does not begin with a number counts as a plain 0, not as an unknown unit; compare
    // "12abc" below, where a number was read and the rest is refused.
    QTest::newRow("empty") << "" << "kg" << CReading::Number << 0.0;
    QTest::newRow("letters") << "abc" << "kg" << CReading::Number << 0.0;
    QTest::newRow("error word") << "div by zero" << "m/s" << CReading::Number << 0.0;
    // An exponent without digits is dropped together with its sign, so the e is not taken for a
    // unit and the field stays usable with the value 1.
    QTest::newRow("exponent being typed") << "1e" << "kg" << CReading::Number << 1.0;
    QTest::newRow("negative exponent being typed") << "1e-" << "kg" << CReading::Number << 1.0;
    // Never converted: another quantity, or no unit at all.
    QTest::newRow("speed in a mass field") << "36 km/h" << "kg" << CReading::WrongQuantity << 36.0;
    QTest::newRow("length in a time field") << "2 m" << "s" << CReading::WrongQuantity << 2.0;
    QTest::newRow("degree in a length field") << "30°" << "m" << CReading::WrongQuantity << 30.0;
    // A radian is dimensionless, and so is a percentage, so matching dimensions alone would let
    // this through as 0.3 rad.
    QTest::newRow("percent is no angle") << "30 %" << "rad" << CReading::UnknownUnit << 30.0;
    QTest::newRow("steradian is no angle") << "5 sr" << "rad" << CReading::WrongQuantity << 5.0;
    QTest::newRow("gram in an acceleration field is g") << "2 g" << "m/s²" << ok << 2 * 9.80665;
    QTest::newRow("g in a force field is a mass") << "2 g" << "N" << CReading::WrongQuantity << 2.0;
    // A time counted from a date has a shifted origin, so no plain factor leads to seconds,
    // although the unit is one of time.
    QTest::newRow("an offset unit") << "5 s since 2000-01-01" << "s" << CReading::WrongQuantity << 5.0;
    QTest::newRow("unknown") << "36 florbs" << "kg" << CReading::UnknownUnit << 36.0;
    // If the rest were accepted as a unit with a factor of its own, this would become 36 × 2000 =
    // 72000 m.
    QTest::newRow("a number after the number") << "36 2km" << "m" << CReading::UnknownUnit << 36.0;
    // The number ends at the comma, which leaves the value 1 and ",5 kg" as the unit.
    QTest::newRow("a comma where the decimal point is a point") << "1,5 kg" << "kg" << CReading::UnknownUnit << 1.0;
    QTest::newRow("trailing garbage") << "12abc" << "kg" << CReading::UnknownUnit << 12.0;
    QTest::newRow("very long") << "1 " + QString(500, u'm') << "m" << CReading::UnknownUnit << 1.0;
    // clang-format on
}

void TestMeasurement::read() {
    QFETCH(QString, text);
    QFETCH(QString, fieldUnit);
    QFETCH(CReading, reading);
    QFETCH(double, value);
    const CMeasurement m = measurementRead(text, fieldUnit);
    QCOMPARE(m.reading, reading);
    // The tolerance is relative above 1 and absolute below it: 1.2e-9 for 1200, but 1e-12 for
    // 0.003 and for an expected 0.
    QVERIFY2(std::fabs(m.value - value) <= 1e-12 * std::max(1.0, std::fabs(value)),
             qPrintable(QStringLiteral("%1 read as %2").arg(text, kw::Str(m.value))));
    QCOMPARE(m.usable(), reading == CReading::Number || reading == CReading::Converted);
}

void TestMeasurement::decimalComma_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fieldUnit");
    QTest::addColumn<double>("value");
    QTest::newRow("kN") << "1,2 kN"
                        << "N" << 1200.0;
    QTest::newRow("no blank") << "2,5km"
                              << "m" << 2500.0;
    // With a comma set, a point is still read as a decimal sign; the reverse does not hold, as the
    // "1,5 kg" row of read_data shows.
    QTest::newRow("point too") << "1.5 h"
                               << "s" << 5400.0;
}

void TestMeasurement::decimalComma() {
    QFETCH(QString, text);
    QFETCH(QString, fieldUnit);
    QFETCH(double, value);
    // The separator must be set before the text is read, and kw::Str writes with it too. Left at a
    // comma, it would make later tests see "0,025" where they expect "0.025".
    kw::decimalSeparatorSet(u',');
    const auto restore = qScopeGuard([] { kw::decimalSeparatorSet(u'.'); });
    const CMeasurement m = measurementRead(text, fieldUnit);
    QCOMPARE(m.reading, CReading::Converted);
    QCOMPARE(m.value, value);
    QCOMPARE(measurementNoteGet(m, fieldUnit), QStringLiteral("= %1 %2").arg(kw::Str(value), fieldUnit));
}

void TestMeasurement::notes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fieldUnit");
    QTest::addColumn<QString>("note");
    QTest::newRow("bare number") << "36"
                                 << "kg" << QString();
    QTest::newRow("conversion") << "36 km/h"
                                << "m/s"
                                << "= 10 m/s";
    // 100 / 3.6 = 27.777…, rounded in the note; the value itself keeps its full precision.
    QTest::newRow("four significant digits") << "100 km/h"
                                             << "m/s"
                                             << "= 27.78 m/s";
    QTest::newRow("another quantity") << "36 km/h"
                                      << "kg"
                                      << "km/h is a speed; this field takes a mass in kg";
    QTest::newRow("an angle") << "30°"
                              << "m"
                              << "° is an angle; this field takes a length in m";
    // The ampere is a known unit, but its quantity has no name among the fields, so the message
    // speaks of conversion instead of saying what A is.
    QTest::newRow("a unit no field measures") << "3 A"
                                              << "kg"
                                              << "A does not convert to kg; this field takes a mass in kg";
    QTest::newRow("unknown") << "36 florbs"
                             << "kg"
                             << "Unknown unit “florbs”; this field takes a mass in kg";
}

void TestMeasurement::notes() {
    QFETCH(QString, text);
    QFETCH(QString, fieldUnit);
    QFETCH(QString, note);
    QCOMPARE(measurementNoteGet(measurementRead(text, fieldUnit), fieldUnit), note);
}

// The field's own unit comes first in each list, and it is the sole entry where there is no
// alternative.
void TestMeasurement::resultUnits() {
    QCOMPARE(unitChoicesGet("m/s"), (std::vector<QString>{"m/s", "km/h", "mph"}));
    QCOMPARE(unitChoicesGet("J"), (std::vector<QString>{"J", "kJ", "kWh", "cal"}));
    QCOMPARE(unitChoicesGet("m/s²"), (std::vector<QString>{"m/s²"}));
    QCOMPARE(unitChoicesGet("N•m²/kg²"), (std::vector<QString>{"N•m²/kg²"}));
    // Every choice converts to its field's unit.
    for (const char* unit : {"m", "s", "kg", "m/s", "N", "J", "W", "rad"})
        for (const QString& choice : unitChoicesGet(unit))
            QVERIFY2(std::isfinite(unitConvert(1, unit, choice)), qPrintable(choice));
    QCOMPARE(unitConvert(25, "J", "kJ"), 0.025);
    QCOMPARE(unitConvert(10, "m/s", "km/h"), 36.0);
    QCOMPARE(unitConvert(kPi, "rad", "°"), 180.0);
    QCOMPARE(unitConvert(3, "kg", "kg"), 3.0);
    // Units of different quantities give NaN, which is what the isfinite check in the loop above
    // would catch.
    QVERIFY(std::isnan(unitConvert(1, "J", "m")));
}

void TestMeasurement::conceptsSolveInTheFieldsUnits_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entered"); // symbol, text, ...
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("solved");
    // W = F d cos(theta) = 10 × 2 × 0.5 = 10; read as 60 rad, the angle would give a negative
    // result.
    QTest::newRow("work at 60°") << "Work (d, F, theta, W)"
                                 << QStringList{"F", "10", "d", "2", "theta", "60°"} << "10"
                                 << "W";
    // KE = ½ × 0.5 kg × (10 m/s)² = 25 J, with both inputs converted before the formula sees them.
    QTest::newRow("kinetic energy") << "Kinetic Energy (KE, m, v)"
                                    << QStringList{"m", "500 g", "v", "36 km/h"} << "25"
                                    << "KE";
}

void TestMeasurement::conceptsSolveInTheFieldsUnits() {
    QFETCH(QString, title);
    QFETCH(QStringList, entered);
    QFETCH(QString, result);
    QFETCH(QString, solved);
    CConceptWindowStub wnd;
    wnd.catalogueBuild();
    CEquation& eq = *wnd.conceptFind(title);
    eq.init();
    solveFor(eq, solved);
    // The list is read in pairs of symbol and text. A symbol that no row has is passed over
    // silently, and the mistake shows up only as a wrong result.
    for (qsizetype i = 0; i + 1 < entered.size(); i += 2)
        for (const auto& v : eq.m_variable)
            if (v->m_strSymbol == entered[i]) v->m_edit->setText(entered[i + 1]);
    eq.calc(true);
    // The comparison is of text, so a rounding remainder such as 10.000000000000002 has to vanish
    // when the number is written.
    QCOMPARE(eq.m_variable[size_t(eq.calcIdxGet())]->m_edit->text(), result);
}

void TestMeasurement::wrongUnitIsAnErrorWord() {
    CConceptWindowStub wnd;
    wnd.catalogueBuild();
    CEquation& eq = *wnd.conceptFind("Weight (g, m, w)");
    eq.init();
    CVariable& m = *eq.m_variable[1];
    CVariable& w = *eq.m_variable[2];
    // The test types into m and reads w without choosing a row, so it depends on w being the
    // calculated one after init.
    QVERIFY(w.m_rb->isChecked());
    m.m_edit->setText("36 km/h");
    eq.calc(true);
    QCOMPARE(w.m_edit->text(), CEquation::errorWordGet(CError::WrongUnit));
    QVERIFY(CEquation::errorWordIs(w.m_edit->text()));
    QCOMPARE(eq.m_nSolved, 0);
    // The same window must recover once the unit fits: 2000 g is 2 kg, and 2 × 9.8 = 19.6.
    m.m_edit->setText("2000 g");
    eq.calc(true);
    QCOMPARE(w.m_edit->text(), QStringLiteral("19.6"));
}

void TestMeasurement::resultShownInTheChosenUnit() {
    CConceptWindowStub wnd;
    wnd.catalogueBuild();
    CEquation& eq = *wnd.conceptFind("Kinetic Energy (KE, m, v)");
    eq.init();
    solveFor(eq, "KE");
    CVariable& ke = *eq.m_variable[size_t(eq.calcIdxGet())];
    for (const auto& v : eq.m_variable)
        if (v.get() != &ke) v->m_edit->setText(v->m_strSymbol == u"m" ? "500 g" : "36 km/h");
    // The unit is chosen before calc, which solves 25 J and then writes it as 0.025 kJ.
    ke.resultUnitSet("kJ");
    eq.calc(true);
    QCOMPARE(ke.m_edit->text(), QStringLiteral("0.025"));
    QCOMPARE(ke.resultUnitGet(), QStringLiteral("kJ"));
    // The numeric equation stays in the fields' units, so that it still holds.
    QString numEqu;
    for (const CNumEquRun& r : eq.numEquRunsGet())
        numEqu += r.text;
    QVERIFY2(numEqu.startsWith(QStringLiteral("25J = ")), qPrintable(numEqu));
    // Entered again, the value keeps the unit it was shown in.
    solveFor(eq, "m");
    // Solving for m turns KE into an input. Without the unit in its text, 0.025 would be read back
    // as joules, a thousandth of the solved energy.
    QCOMPARE(ke.m_edit->text(), QStringLiteral("0.025 kJ"));
    QCOMPARE(ke.measurementGet().value, 25.0);
    // The row's own unit is no choice of another.
    ke.resultUnitSet("J");
    QCOMPARE(ke.resultUnitGet(), QStringLiteral("J"));
}

QTEST_MAIN(TestMeasurement)
#include "tst_measurement.moc"

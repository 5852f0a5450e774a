// The catalogue as a user meets it: topics and concepts in menu order, every row's label, unit,
// picture and horizontal default, the notes, and the state of every concept after init.

#include "conceptwindowstub.h"

#include "model/concepts.h"
#include "model/cvariable.h"
#include "model/resources.h"
#include "platform/strval.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace {

using Picture = const QImage* (*)();

// One expected row of a concept. All the text is held as UTF-8 literals and passed through u()
// before it is compared, because units such as "m/s²" are not plain ASCII.
struct RowSpec {
    const char* symbol;
    const char* name;
    const char* unit;
    Picture picture; // null for a constant
    // Compared directly with m_nGraphHorIdx. A row with a picture has an index of 0 or more, while
    // the constants carry -1.
    qint32 horIdx;
};

// One expected concept, in one of two shapes. Either rows is filled, picture is null and initial
// holds a text, or rows is empty, picture is set and initial is null. The data functions tell the
// two apart by rows.empty() alone, so a new entry has to keep to one shape.
struct ConceptSpec {
    const char* topic;
    const char* title;
    std::vector<RowSpec> rows;
    Picture picture; // concepts without variables
    // Number of pieces the notes give when split at blank lines, so a text with three blank-line
    // breaks counts as 4.
    int paragraphs;
    // Belongs to the last row, which is the calculated one after init. It is null without rows, so
    // only initState, which skips those concepts, may read it.
    const char* initial; // the calculated field after init
};

const char* const kT1 = "Kinematics in One Dimension";
const char* const kT2 = "Kinematics in Two Dimensions";
const char* const kT3 = "Forces and Newton's Laws of Motion";
const char* const kT4 = "Dynamics of Uniform Circular Motion";
const char* const kT5 = "Work and Energy";
const char* const kT6 = "Impulse and Momentum";
// Shown when the result divides by a field that still holds its starting 0. Average velocity, for
// instance, begins as (0 - 0) / 0 because the elapsed time is 0.
const char* const kDiv = "div by zero";

// Shared first row of the two weight concepts and of gravitational potential energy. The null
// picture is what marks it as a constant for rows(), which then expects m_bIsConstant to be true.
const RowSpec kG{"g", "Acceleration due to gravity (g):", "m/s²", nullptr, -1};

// clang-format off
const std::vector<ConceptSpec>& catalogueSpec() {
    // Built once, on the first call, and then shared by all tests, so references into it stay
    // valid for the whole run. Order matters at both levels: concepts are compared in menu order,
    // and rows are matched by position, with the calculated variable last. Titles must stay unique
    // across topics, since they serve both as the lookup key for conceptFind and as the name of
    // the test row.
    static const std::vector<ConceptSpec> spec{
        {kT1, "Displacement (d, xi, xf)",
         {{"xi", "&Initial position (xi):", "m", res::equ_displacement_xi, 1},
          {"xf", "Fina&l position (xf):", "m", res::equ_displacement_xf, 1},
          {"d", "&Displacement (d):", "m", res::equ_displacement_d, 1}}, nullptr, 2, "0"},
        {kT1, "Average Velocity (t, v, xi, xf)",
         {{"xi", "&Initial position (xi):", "m", res::equ_average_velocity_xi, 1},
          {"xf", "Fina&l position (xf):", "m", res::equ_average_velocity_xf, 1},
          {"t", "Elapsed &time (t):", "s", res::equ_average_velocity_t, 2},
          {"v", "Average vel&ocity (v):", "m/s", res::equ_average_velocity_v, 2}}, nullptr, 4, kDiv},
        {kT1, "Average Acceleration (a, t, vi, vf)",
         {{"vi", "&Initial velocity (vi):", "m/s", res::equ_average_acceleration_vi, 1},
          {"vf", "Fina&l velocity (vf):", "m/s", res::equ_average_acceleration_vf, 1},
          {"t", "Elapsed &time (t):", "s", res::equ_average_acceleration_t, 2},
          {"a", "Average &acceleration (a):", "m/s²", res::equ_average_acceleration_a, 2}}, nullptr, 3, kDiv},
        {kT1, "Uniform Acceleration (d, vi, vf, t)",
         {{"vi", "&Initial velocity (vi):", "m/s", res::equ_uniform_acceleration1_vi, 1},
          {"vf", "Fina&l velocity (vf):", "m/s", res::equ_uniform_acceleration1_vf, 1},
          {"t", "Elapsed &time (t):", "s", res::equ_uniform_acceleration1_t, 2},
          {"d", "&Displacement (d):", "m", res::equ_uniform_acceleration1_d, 2}}, nullptr, 3, "0"},
        {kT1, "Uniform Acceleration (a, d, t, vi)",
         {{"vi", "&Initial velocity (vi):", "m/s", res::equ_uniform_acceleration2_vi, 1},
          {"a", "Average &acceleration (a):", "m/s²", res::equ_uniform_acceleration2_a, 1},
          {"t", "Elapsed &time (t):", "s", res::equ_uniform_acceleration2_t, 2},
          {"d", "&Displacement (d):", "m", res::equ_uniform_acceleration2_d, 2}}, nullptr, 3, "0"},
        {kT1, "Uniform Acceleration (a, d, t, vf)",
         {{"vf", "Fina&l velocity (vf):", "m/s", res::equ_uniform_acceleration3_vf, 1},
          {"a", "Average &acceleration (a):", "m/s²", res::equ_uniform_acceleration3_a, 1},
          {"t", "Elapsed &time (t):", "s", res::equ_uniform_acceleration3_t, 2},
          {"d", "&Displacement (d):", "m", res::equ_uniform_acceleration3_d, 2}}, nullptr, 3, "0"},
        {kT1, "Uniform Acceleration (a, d, vi, vf)",
         {{"vi", "&Initial velocity (vi):", "m/s", res::equ_uniform_acceleration4_vi, 0},
          {"a", "Average &acceleration (a):", "m/s²", res::equ_uniform_acceleration4_a, 0},
          {"d", "&Displacement (d):", "m", res::equ_uniform_acceleration4_d, 0},
          {"vf", "Fina&l velocity (vf):", "m/s", res::equ_uniform_acceleration4_vf, 0}}, nullptr, 3, "0"},
        {kT1, "Free-Fall Motion", {}, res::equ_no_specific_equation, 3, nullptr},
        {kT2, "Equations of Kinematics in Two Dimensions", {}, res::equ_no_specific_equation, 2, nullptr},
        {kT2, "Projectile Motion", {}, res::equ_no_specific_equation, 1, nullptr},
        {kT3, "Newton's First Law of Motion", {}, res::equ_newton1_f, 3, nullptr},
        {kT3, "Inertia and Mass", {}, res::equ_no_specific_equation, 3, nullptr},
        {kT3, "Newton's Second Law of Motion (a, F, m)",
         {{"m", "&Mass (m):", "kg", res::equ_newton2_m, 1},
          {"a", "&Acceleration (a):", "m/s²", res::equ_newton2_a, 1},
          {"Fnet", "Net fo&rce (Fnet):", "N", res::equ_newton2_f, 0}}, nullptr, 4, "0"},
        {kT3, "Newton's Third Law of Motion", {}, res::equ_newton3_f, 2, nullptr},
        {kT3, "Newton's Law of Universal Gravitation (F, G, m1, m2, r)",
         {{"G", "Gravitational constant (G):", "N•m²/kg²", nullptr, -1},
          {"m1", "Mass &1 (m1):", "kg", res::equ_universal_gravitation_m1, 3},
          {"m2", "Mass &2 (m2):", "kg", res::equ_universal_gravitation_m2, 3},
          {"r", "&Distance (r):", "m", res::equ_universal_gravitation_r, 3},
          {"F", "Fo&rce (F):", "N", res::equ_universal_gravitation_f, 3}}, nullptr, 4, kDiv},
        {kT3, "Weight (g, m, w)",
         {kG, {"m", "&Mass (m):", "kg", res::equ_weight_m, 1},
          {"w", "&Weight (w):", "N", res::equ_weight_w, 1}}, nullptr, 4, "0"},
        {kT3, "Normal Force", {}, res::equ_no_specific_equation, 3, nullptr},
        {kT3, "Apparent Weight (a, g, m, w)",
         {kG, {"m", "&Mass (m):", "kg", res::equ_apparent_weight_m, 2},
          {"a", "&Acceleration (a):", "m/s²", res::equ_apparent_weight_a, 2},
          {"w", "Apparent &weight (w):", "N", res::equ_apparent_weight_w, 0}}, nullptr, 4, "0"},
        {kT4, "Uniform Circular Motion (r, T, v)",
         {{"r", "Radi&us (r)", "m", res::equ_uniform_circular_motion_r, 0},
          {"T", "&Period (T):", "s", res::equ_uniform_circular_motion_t, 1},
          {"v", "Spee&d (v):", "m/s", res::equ_uniform_circular_motion_v, 1}}, nullptr, 4, kDiv},
        {kT4, "Centripetal Acceleration (a, r, v)",
         {{"v", "Spee&d (v):", "m/s", res::equ_centripetal_acceleration_v, 0},
          {"r", "Radi&us (r)", "m", res::equ_centripetal_acceleration_r, 1},
          {"a", "Centripetal &acceleration (a):", "m/s²", res::equ_centripetal_acceleration_a, 1}},
         nullptr, 3, kDiv},
        {kT4, "Centripetal Force (F, m, r, v)",
         {{"m", "&Mass (m):", "kg", res::equ_centripetal_force_m, 1},
          {"v", "Spee&d (v):", "m/s", res::equ_centripetal_force_v, 1},
          {"r", "Radi&us (r)", "m", res::equ_centripetal_force_r, 2},
          {"F", "Centripetal fo&rce (F):", "N", res::equ_centripetal_force_f, 2}}, nullptr, 3, kDiv},
        {kT5, "Work (d, F, W)",
         {{"F", "Fo&rce (F):", "N", res::equ_work_f, 1},
          {"d", "&Displacement (d):", "m", res::equ_work_d, 1},
          {"W", "&Work (W):", "J", res::equ_work_w, 0}}, nullptr, 4, "0"},
        {kT5, "Work (d, F, theta, W)",
         {{"F", "Fo&rce (F):", "N", res::equ_worktheta_f, 2},
          {"d", "&Displacement (d):", "m", res::equ_worktheta_d, 2},
          {"theta", "&Angle (theta):", "rad", res::equ_worktheta_theta, 2},
          {"W", "&Work (W):", "J", res::equ_worktheta_w, 0}}, nullptr, 4, "0"},
        {kT5, "Kinetic Energy (KE, m, v)",
         {{"m", "&Mass (m):", "kg", res::equ_kinetic_energy_m, 1},
          {"v", "Vel&ocity (v):", "m/s", res::equ_kinetic_energy_v, 1},
          {"KE", "&Kinetic energy (KE):", "J", res::equ_kinetic_energy_ke, 0}}, nullptr, 3, "0"},
        {kT5, "Work-Energy Theorem (KEf, KEi, W)",
         {{"KEi", "&Initial kinetic energy (KEi):", "J", res::equ_workenergy_kei, 1},
          {"KEf", "Fina&l kinetic energy (KEf):", "J", res::equ_workenergy_kef, 1},
          {"W", "&Work (W):", "J", res::equ_workenergy_w, 1}}, nullptr, 3, "0"},
        {kT5, "Gravitational Potential Energy (g, h, m, PE)",
         {kG, {"m", "&Mass (m):", "kg", res::equ_gravitational_potential_energy_m, 2},
          {"h", "He&ight (h):", "m", res::equ_gravitational_potential_energy_h, 2},
          {"PE", "&Potential energy (PE):", "J", res::equ_gravitational_potential_energy_pe, 1}},
         nullptr, 2, "0"},
        {kT5, "Average Power (P, t, W)",
         {{"W", "&Work (W):", "J", res::equ_average_powerwork_w, 0},
          {"t", "Elapsed &time (t):", "s", res::equ_average_powerwork_et, 1},
          {"P", "Average &power (P):", "W", res::equ_average_powerwork_ap, 1}}, nullptr, 4, kDiv},
        {kT5, "Average Power (E, P, t)",
         {{"E", "Ene&rgy (E):", "J", res::equ_average_powerenergy_e, 0},
          {"t", "Elapsed &time (t):", "s", res::equ_average_powerenergy_et, 1},
          {"P", "Average &power (P):", "W", res::equ_average_powerenergy_ap, 1}}, nullptr, 5, kDiv},
        {kT5, "Average Power (F, P, v)",
         {{"Fnet", "Net fo&rce (Fnet):", "N", res::equ_average_powervelocity_f, 1},
          {"v", "Vel&ocity (v):", "m/s", res::equ_average_powervelocity_v, 1},
          {"P", "Average &power (P):", "W", res::equ_average_powervelocity_ap, 0}}, nullptr, 4, "0"},
        {kT6, "Impulse (F, I, t)",
         {{"F", "Average fo&rce (F):", "N", res::equ_impulse_f, 0},
          {"t", "Elapsed &time (t):", "s", res::equ_impulse_t, 1},
          {"I", "&Impulse (I):", "N•s", res::equ_impulse_i, 1}}, nullptr, 2, "0"},
        {kT6, "Linear Momentum (m, p, v)",
         {{"m", "&Mass (m):", "kg", res::equ_linear_momentum_m, 1},
          {"v", "Vel&ocity (v):", "m/s", res::equ_linear_momentum_v, 1},
          {"p", "Moment&um (p):", "kg•m/s", res::equ_linear_momentum_p, 0}}, nullptr, 2, "0"},
        {kT6, "Impulse-Momentum Theorem (F, m, t, vi, vf)",
         {{"m", "&Mass (m):", "kg", res::equ_impulse_momentum_m, 2},
          {"vi", "&Initial velocity (vi):", "m/s", res::equ_impulse_momentum_vi, 2},
          {"vf", "Fina&l velocity (vf):", "m/s", res::equ_impulse_momentum_vf, 2},
          {"t", "Elapsed &time (t):", "s", res::equ_impulse_momentum_t, 3},
          {"Fnet", "Net fo&rce (Fnet):", "N", res::equ_impulse_momentum_f, 3}}, nullptr, 3, kDiv},
        {kT6, "Conservation of Linear Momentum", {}, res::equ_conservation_linear_momentum, 2, nullptr},
    };
    return spec;
}
// clang-format on

QString u(const char* s) {
    // Decodes explicitly as UTF-8, so "²" and "•" become single characters whatever the locale of
    // the machine running the test.
    return QString::fromUtf8(s);
}

} // namespace

// Compares the built catalogue with the table above. Qt Test runs the private slots in order, and
// a slot ending in _data supplies the rows for the slot of the same name. Each test function
// builds its own window stub, so nothing one row changes can reach the next; the table is the only
// thing they share, and it is constant.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void titlesInMenuOrder();
    void rows_data();
    void rows();
    void initState_data();
    void initState();
    void noVariableConcepts_data();
    void noVariableConcepts();
    void notesCarryGravityAtRunTime();
};

// Flattens the real catalogue and the table into string lists and compares these, so a missing,
// extra, renamed or moved concept shows up as a differing list entry.
void TestCatalogue::titlesInMenuOrder() {
    CConceptWindowStub wnd;
    wnd.catalogueBuild();
    QStringList topics;
    QStringList concepts;
    QStringList expectedTopics;
    QStringList expectedConcepts;
    for (const auto& topic : wnd.m_topic) {
        topics << topic->titleGet();
        // Right after the build, before any concept has been shown, each topic must point at its
        // first concept.
        QCOMPARE(topic->equationIdxGet(), 0);
        for (const auto& eq : topic->m_equation)
            concepts << topic->titleGet() + " / " + eq->m_strTitle;
    }
    for (const ConceptSpec& c : catalogueSpec()) {
        // The table repeats the topic on every entry, so it is added only when first seen: the
        // first eight entries yield a single topic name. The order of first appearance gives the
        // expected menu order.
        if (!expectedTopics.contains(u(c.topic))) expectedTopics << u(c.topic);
        expectedConcepts << u(c.topic) + " / " + u(c.title);
    }
    QCOMPARE(topics, expectedTopics);
    QCOMPARE(concepts, expectedConcepts);
    // A fixed total, 8 + 2 + 8 + 3 + 8 + 4 over the six topics. Without it, an entry dropped from
    // both the catalogue and the table would go unnoticed.
    QCOMPARE(concepts.size(), 33);
    // Index 2 is the forces topic. The cast is needed because QCOMPARE wants both sides to have
    // the same type.
    QCOMPARE(wnd.m_topic[2]->m_equation.size(), size_t(8));
}

// Passes only an index into the table, so the test can read the full entry itself. Concepts
// without variables are left out here and covered by noVariableConcepts.
void TestCatalogue::rows_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(catalogueSpec().size()); ++i)
        if (!catalogueSpec()[i].rows.empty()) QTest::newRow(catalogueSpec()[i].title) << i;
}

void TestCatalogue::rows() {
    QFETCH(int, index);
    const ConceptSpec& spec = catalogueSpec()[index];
    CConceptWindowStub wnd;
    wnd.catalogueBuild();
    const CEquation* eq = wnd.conceptFind(u(spec.title));
    QVERIFY(eq);
    // Has to come before the loop: a failed QCOMPARE leaves the function, so the indexing below
    // cannot run past the end of m_variable.
    QCOMPARE(eq->m_variable.size(), spec.rows.size());
    // A concept with variables has no picture of its own; each variable brings the one for the
    // equation solved for it.
    QVERIFY(!eq->m_picEquation);
    for (size_t i = 0; i < spec.rows.size(); ++i) {
        const RowSpec& r = spec.rows[i];
        const CVariable& v = *eq->m_variable[i];
        QCOMPARE(v.m_strSymbol, u(r.symbol));
        QCOMPARE(v.m_lblName->text(), u(r.name));
        QCOMPARE(v.m_lbl->text(), u(r.unit));
        QCOMPARE(v.m_nGraphHorIdx, r.horIdx);
        QCOMPARE(v.m_bIsConstant, r.picture == nullptr);
        // Compares the function pointers, which proves that the right picture is assigned. Whether
        // that picture can actually be loaded is a separate question, answered by the next check.
        QVERIFY(v.m_picEquation == r.picture);
        if (r.picture) QVERIFY2(v.pictureGet(), r.symbol); // the artwork is in the store
        QVERIFY(v.m_strNotes.isEmpty());
        // Every row control lives in the concept's group box, so its radio buttons form one group.
        for (QWidget* w : v.ctrlsGet())
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(eq->m_gb));
    }
}

// Reuses the same rows, so each concept with variables gets both its layout and its starting state
// tested.
void TestCatalogue::initState_data() {
    rows_data();
}

// Checks the state in two steps: first the controls as init leaves them, then the picture and
// numeric equation once the concept is shown.
void TestCatalogue::initState() {
    QFETCH(int, index);
    const ConceptSpec& spec = catalogueSpec()[index];
    CConceptWindowStub wnd;
    wnd.catalogueBuild();
    // Initialises the whole catalogue, not just the concept under test, so the state checked below
    // must also survive the init of all the others in the same window.
    for (const auto& topic : wnd.m_topic)
        for (const auto& e : topic->m_equation)
            e->init();
    CEquation* eq = wnd.conceptFind(u(spec.title));
    // Signed on purpose, to match calcIdxGet() and the loop counter. For displacement with its
    // three rows this is 2, the row of d.
    const qint32 last = qint32(eq->m_variable.size()) - 1;

    QCOMPARE(eq->calcIdxGet(), last);
    int checked = 0;
    for (qint32 i = 0; i <= last; ++i) {
        const CVariable& v = *eq->m_variable[i];
        // The bool adds 0 or 1, so the sum counts the checked radio buttons over all rows,
        // including hidden ones of constants.
        checked += v.m_rb->isChecked();
        // isHidden() asks about the control itself. isVisible() would also be false whenever the
        // surrounding window is not on screen.
        QVERIFY(!v.m_lblName->isHidden() && v.m_lblName->isEnabled());
        QVERIFY(!v.m_lbl->isHidden() && v.m_lbl->isEnabled());
        // A constant shows its value in a shaded, read-only field, and its radio button is both
        // hidden and disabled, so it cannot be picked as the variable to calculate.
        if (v.m_bIsConstant) {
            QCOMPARE(v.m_edit->text(), kw::Str(v.m_fConstant));
            QVERIFY(v.m_edit->isReadOnly());
            QCOMPARE(v.m_edit->palette().color(QPalette::Base), QColor(0xEBEBE4));
            QVERIFY(v.m_rb->isHidden());
            QVERIFY(!v.m_rb->isEnabled());
        } else if (i < last) {
            // Entered variables start at 0, which is why the calculated field can only begin as
            // "0" or as the division message. The last row matches neither branch and is checked
            // after the loop.
            QCOMPARE(v.m_edit->text(), QStringLiteral("0"));
            QVERIFY(!v.m_edit->isReadOnly());
            QCOMPARE(v.m_edit->palette().color(QPalette::Base), QColor(0xFFFFFF));
            QVERIFY(!v.m_rb->isHidden() && v.m_rb->isEnabled());
            QCOMPARE(v.m_rb->toolTip(), QStringLiteral("Entered Variable"));
            QVERIFY(!v.m_edit->font().bold());
        }
    }
    // Exactly one button may be checked. As calcIdxGet() was compared with the last row above, the
    // two checks together rule out a second selected row.
    QCOMPARE(checked, 1);
    const CVariable& calculated = *eq->m_variable[last];
    QCOMPARE(calculated.m_edit->text(), u(spec.initial));
    QVERIFY(calculated.m_edit->isReadOnly());
    // The same shading as a constant, since neither can be typed into. The bold font checked next
    // sets the result apart from the entered fields.
    QCOMPARE(calculated.m_edit->palette().color(QPalette::Base), QColor(0xEBEBE4));
    QVERIFY(calculated.m_edit->font().bold() && calculated.m_lblName->font().bold());
    QCOMPARE(calculated.m_rb->toolTip(), QStringLiteral("Calculated Variable"));
    QVERIFY(!wnd.m_bRunaway);

    // Shown again, the numeric equation starts with the same result.
    wnd.conceptShow(*eq);
    QCOMPARE(wnd.m_picShown, calculated.pictureGet());
    // Two layouts are accepted: value directly followed by unit, such as "0m" for displacement, or
    // a text that opens with the value and an equals sign, "0 = ".
    QVERIFY(
        wnd.m_editEquation->toPlainText().contains(calculated.m_edit->text() + calculated.m_lbl->text()) ||
        wnd.m_editEquation->toPlainText().startsWith(calculated.m_edit->text() + " = "));
    // A result of "0" counts as one solution, while the division message means there is none.
    const bool solved = u(spec.initial) != u(kDiv);
    QCOMPARE(eq->m_nNumSolutions, solved ? 1 : 0);
}

// Supplies the concepts without rows, each with the text its equation box should show.
void TestCatalogue::noVariableConcepts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("equation");
    const QString none = QStringLiteral("No Specific Equation");
    QMap<QString, QString> fixed{{"Newton's First Law of Motion", "Fnet = 0N"},
                                 {"Newton's Third Law of Motion", "FAB = -FBA"},
                                 {"Conservation of Linear Momentum", "pf = pi"}};
    // The lookup falls back to the general text when a title is not in the map: free fall gives
    // "No Specific Equation", the first law gives "Fnet = 0N".
    for (int i = 0; i < int(catalogueSpec().size()); ++i)
        if (catalogueSpec()[i].rows.empty())
            QTest::newRow(catalogueSpec()[i].title) << i << fixed.value(u(catalogueSpec()[i].title), none);
}

void TestCatalogue::noVariableConcepts() {
    QFETCH(int, index);
    QFETCH(QString, equation);
    const ConceptSpec& spec = catalogueSpec()[index];
    CConceptWindowStub wnd;
    wnd.catalogueBuild();
    CEquation* eq = wnd.conceptFind(u(spec.title));
    QVERIFY(eq->m_variable.empty());
    QVERIFY(eq->pictureGet());
    QVERIFY(eq->m_picEquation == spec.picture);
    // Set before init, so that the zero draw count below is tested with the graph switched on.
    wnd.m_bGraphVisible = true;
    eq->init();
    QCOMPARE(wnd.m_editEquation->toPlainText(), equation);
    QCOMPARE(wnd.m_nDraws, 0); // only the fixed equation: no redraw of its own
    // Made current by hand rather than through conceptShow, so that the explicit draw is the only
    // step between the two text checks. That draw must keep the text and leave no dots or marks.
    wnd.m_current = eq;
    wnd.draw(true);
    QCOMPARE(wnd.m_editEquation->toPlainText(), equation);
    QVERIFY(wnd.m_dots.empty() && wnd.m_marks.empty());
    QCOMPARE(eq->m_nNumSolutions, 0);
    // A concept without a solution fits a 100 x 100 square around the origin.
    eq->bestFitCalc();
    QCOMPARE(wnd.m_qvp->uniCenterGet(), CQVRealPoint(0, 0));
    // Units per pixel, taken from the shorter side so the whole square fits. On a 400 by 200
    // canvas this would be 0.5, which spans 100 units in height and 200 in width.
    QCOMPARE(wnd.m_qvp->uniPixelSizeGet(), 100.0 / qMin(wnd.m_nCanvasW, wnd.m_nCanvasH));
}

void TestCatalogue::notesCarryGravityAtRunTime() {
    CConceptWindowStub wnd;
    wnd.catalogueBuild();
    // Formatted with the same kw::Str as the program's own values, so the expected text follows
    // its number format instead of repeating it as a literal.
    const QString g = kw::Str(9.8) + " " + u("m/s²");
    QVERIFY(wnd.conceptFind("Free-Fall Motion")->m_strNotes.contains(g + " near the earth's surface."));
    // The two trailing spaces show that more text follows in the same paragraph, as the loop below
    // allows no paragraph to end in a space.
    QVERIFY(wnd.conceptFind("Projectile Motion")->m_strNotes.contains(g + " near earth's surface).  "));
    for (const ConceptSpec& spec : catalogueSpec()) {
        const QString notes = wnd.conceptFind(u(spec.title))->m_strNotes;
        // Empty notes still give one piece, an empty string, which then fails the length check. A
        // break at the very end would add an empty piece and upset the count.
        const QStringList paragraphs = notes.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), spec.paragraphs);
        for (const QString& p : paragraphs) {
            // Catches stray line breaks too: three newlines in a row split after the second,
            // leaving the third at the start of the next piece, where both the trim and the
            // newline test reject it.
            QVERIFY2(p.size() > 40 && p.trimmed() == p && !p.contains(u'\n'), qPrintable(spec.title));
            QVERIFY2(p.endsWith(u'.') || p.endsWith(u')'), qPrintable(p));
        }
    }
}

// Creates the application object that widgets need before any test runs. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"

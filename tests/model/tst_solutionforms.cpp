// The solution as a lab report takes it. Over every concept and solve branch of the catalogue:
// the symbolic equation's plain text and LaTeX say what its picture's TeX says, the LaTeX uses
// balanced groups and known commands only, and the MathML is XML that names the same symbols
// and numbers. Then numeric equations as the field shows them, and everything compiled by TeX.

#include "conceptwindowstub.h"

#include "model/cequationforms.h"
#include "model/cvariable.h"
#include "model/resources.h"
#include "platform/strval.h"

#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// What an equation names, however it is written: the letters of its symbols, its digits and
// its = + - / ± operations, sorted. Squares count as the digit 2, Greek letters by their
// names, the artwork's macros and LaTeX commands by what they show.
QString signature(QString s) {
    // The pairs are applied in order, and before the noise is removed: once the backslash is gone,
    // "\\frac" would leave the letters f, r, a and c. Turning "\\pi" into π keeps it apart from
    // the p and i of an initial momentum.
    static const QList<std::pair<QString, QString>> words = {
        {"\\xI", "xi"}, {"\\xF", "xf"},       {"\\vI", "vi"},   {"\\vF", "vf"},         {"\\Fnet", "Fnet"},
        {"\\KE", "KE"}, {"\\PE", "PE"},       {"\\frac", "/"},  {"\\sqrt", "sqrt"},     {"\\pm", "±"},
        {"\\pi", "π"},  {"\\theta", "theta"}, {"θ", "theta"},   {"\\arccos", "arccos"}, {"\\cos", "cos"},
        {"\\left", ""}, {"\\right", ""},      {"\\mathrm", ""}, {"\\mathit", ""},       {"\\text", ""},
        {"\\cdot", ""}, {"\\,", ""},          {"²", "2"},       {"\u2212", "-"}};
    for (const auto& [from, to] : words)
        s.replace(from, to);
    // Blanks, braces, round brackets, "_", "^" and "*" go, so "x_{i}" and "xi" come out the same.
    static const QRegularExpression noise(QStringLiteral("[^A-Za-z0-9±π+\\-=/]"));
    s.remove(noise);
    // Sorting evens out notations that put the same sign in different places: "\\frac{W}{d}" and
    // "W / d" both become "/Wd". Two equations with swapped terms have equal signatures too, so
    // order and grouping are left to the exact comparisons in numeric().
    std::sort(s.begin(), s.end());
    return s;
}

// The LaTeX commands the copies may use: amsmath and the LaTeX kernel know them all.
bool latexWellFormed(const QString& latex, QString* why) {
    static const QStringList known = {"frac",   "sqrt",  "mathrm", "mathit",    "text",  "left",
                                      "right",  "pm",    "cdot",   "pi",        "theta", "cos",
                                      "arccos", "times", "infty",  "backslash", "wedge", "sim"};
    // Open groups so far. It may not drop below zero on the way and must be zero at the end.
    int depth = 0;
    for (qsizetype i = 0; i < latex.size(); ++i) {
        const QChar c = latex[i];
        if (c == u'{') ++depth;
        // The decrement runs only for a closing brace, since && stops at the first false operand.
        if (c == u'}' && --depth < 0) {
            *why = QStringLiteral("} without {");
            return false;
        }
        if (c != u'\\') continue;
        qsizetype end = i + 1;
        while (end < latex.size() && latex[end].isLetter())
            ++end;
        const QString name = latex.mid(i + 1, end - i - 1);
        // No letter follows the backslash, so this is a one-character command such as "\\," or an
        // escaped sign.
        if (name.isEmpty()) {
            // A backslash at the very end gives a null character, which is not in the list and is
            // refused.
            const QChar next = i + 1 < latex.size() ? latex[i + 1] : QChar();
            if (!QStringLiteral(",\\#$%&_{}").contains(next)) {
                *why = QStringLiteral("unknown \\") + next;
                return false;
            }
            // Steps over the escaped character: the braces of "\\{" and "\\}" are text and must
            // not change the depth, and the second half of "\\\\" must not start a command.
            i += 1;
            continue;
        }
        if (!known.contains(name)) {
            *why = QStringLiteral("unknown \\") + name;
            return false;
        }
        // The loop's own ++i then lands on the first character after the name.
        i = end - 1;
    }
    // why is written on failure only; a caller's earlier text stays otherwise.
    if (depth != 0) *why = QStringLiteral("unclosed {");
    return depth == 0;
}

// The text a MathML document shows, with its square roots and fraction bars named; empty and
// the reason in why when it is not well-formed XML or not MathML.
QString mathmlText(const QString& xml, QString* why) {
    // Reads the XML as a stream and keeps only what the signature needs. Structure that MathML
    // shows by elements alone, a root or a fraction bar, has to be put in as words.
    QXmlStreamReader r(xml);
    QString text;
    bool math = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // Once true it stays true. The element must be in the MathML namespace; a plain <math>
            // does not count.
            math = math || (r.name() == u"math" && r.namespaceUri() == u"http://www.w3.org/1998/Math/MathML");
            if (r.name() == u"msqrt") text += QStringLiteral(" sqrt ");
            // The bar comes before the numerator here and between the parts in plain text, which
            // the sorting in signature evens out.
            if (r.name() == u"mfrac") text += QStringLiteral(" / ");
            // Each table row begins with a line break, which lets numeric() compare line by line.
            if (r.name() == u"mtr") text += u'\n';
        } else if (r.isCharacters()) {
            text += r.text();
        }
    }
    // A parse error is reported before a missing <math>, as broken XML may end before that
    // element. On success why is left alone, and oddRuns relies on that.
    if (r.hasError())
        *why = r.errorString();
    else if (!math)
        *why = QStringLiteral("no MathML <math> element");
    return r.hasError() || !math ? QString() : text;
}

// The numbers of a plain text in MathML's writing: "4.00452e-10" as 4.00452 × 10 to -10.
QString plainAsMathml(QString plain) {
    // Needs a digit before the e, so words are left alone, and drops leading zeros of the
    // exponent: "1e-05" becomes "1 10 -5". The × of the MathML is noise to signature and needs no
    // counterpart.
    static const QRegularExpression exponent(QStringLiteral("(\\d)e([-+]?)0*(\\d+)"));
    plain.replace(exponent, QStringLiteral("\\1 10 \\2\\3"));
    plain.replace(QStringLiteral("e+"), QStringLiteral(" 10 "));
    // The numeric field writes acos and Sqrt, the MathML arccos and sqrt. Signatures keep the case
    // of letters, so both words are changed. A symbolic line that already says arccos does not
    // contain "acos" and stays as it is.
    plain.replace(QStringLiteral("acos"), QStringLiteral("arccos"));
    plain.replace(QStringLiteral("Sqrt"), QStringLiteral("sqrt"));
    plain.replace(u'*', u' ');
    return plain;
}

// A document holding every given align* row, for a TeX engine.
QString latexDocument(const QStringList& blocks) {
    // Only amsmath is loaded, so a command from another package stops the compilation. Each block
    // is put in an align* of its own and has to bring its own line end.
    QString doc = QStringLiteral("\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n");
    for (const QString& b : blocks)
        doc += QStringLiteral("\\begin{align*}\n") + b + QStringLiteral("\\end{align*}\n");
    return doc + QStringLiteral("\\end{document}\n");
}

} // namespace

// Qt Test runs the slots in the order they are declared. compiles() reads what symbolic(),
// numeric() and oddRuns() have put into m_latex, so it must stay the last one. The window is
// shared by all rows.
class TestSolutionForms : public QObject {
    Q_OBJECT
    std::unique_ptr<CConceptWindowStub> m_wnd;
    // Every LaTeX copy made by the tests, compiled together at the end.
    QStringList m_latex;

    // Shows the concept, makes `symbol` calculated and types the inputs ("xf=25 d=15").
    CEquation& solve(const QString& title, const QString& symbol, const QString& inputs) {
        // Inputs are split at blanks, so a value here cannot contain one. An empty symbol stands
        // for a concept without variables, which is only shown.
        CEquation* eq = m_wnd->conceptFind(title);
        Q_ASSERT(eq);
        m_wnd->conceptShow(*eq);
        if (!symbol.isEmpty()) {
            eq->m_variable[CConceptWindowStub::varIdx(*eq, symbol)]->m_rb->setChecked(true);
            // The other entered rows go to 0 first, so a result depends on the given inputs and
            // not on an earlier row of the test. Constants keep their value, and the calculated
            // row is left to the solver.
            for (const auto& v : eq->m_variable)
                if (!v->m_bIsConstant && v->m_strSymbol != symbol) m_wnd->fieldType(*eq, v->m_strSymbol, "0");
        }
        for (const QString& item : inputs.split(u' ', Qt::SkipEmptyParts))
            m_wnd->fieldType(*eq, item.section(u'=', 0, 0), item.section(u'=', 1));
        return *eq;
    }

private slots:
    void initTestCase() {
        m_wnd = std::make_unique<CConceptWindowStub>();
        m_wnd->catalogueBuild();
        for (const auto& topic : m_wnd->m_topic)
            for (const auto& eq : topic->m_equation)
                eq->init();
    }

    // One row per concept and solve branch, from the catalogue itself.
    void symbolic_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        qint32 rows = 0;
        for (const auto& topic : m_wnd->m_topic) {
            for (const auto& eq : topic->m_equation) {
                // A concept without variables still has an equation to copy, so it gets one row
                // with an empty symbol.
                if (eq->m_variable.empty()) {
                    QTest::newRow(qPrintable(eq->m_strTitle)) << eq->m_strTitle << QString();
                    ++rows;
                }
                for (const auto& v : eq->m_variable) {
                    // A constant is never the calculated variable and so has no solve branch.
                    if (v->m_bIsConstant) continue;
                    QTest::newRow(qPrintable(eq->m_strTitle + " / " + v->m_strSymbol))
                        << eq->m_strTitle << v->m_strSymbol;
                    ++rows;
                }
            }
        }
        // Of 33 concepts 25 have variables, which makes 8 + 85 = 93 rows. A concept or variable
        // added to the catalogue has to be counted here as well.
        QCOMPARE(rows, 33 - 25 + 85); // 8 concepts without variables, 85 solve branches
    }

    void symbolic() {
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        CEquation& eq = solve(title, symbol, QString());
        // With variables, the picture is that of the calculated row, since each branch shows the
        // equation solved for its own symbol.
        const CPicture picture = symbol.isEmpty()
                                     ? eq.m_picEquation
                                     : eq.m_variable[CConceptWindowStub::varIdx(eq, symbol)]->m_picEquation;
        // The picture's name is the key to both its TeX and its plain text.
        const char* name = res::pictureNameGet(picture);
        QVERIFY(name);
        const QString tex = res::equationTexGet(name);
        const QString plain = res::equationTextGet(name);
        QVERIFY(!tex.isEmpty() && !plain.isEmpty());

        CEquationForms forms;
        QVERIFY2(equationFormsFromTex(tex, plain, forms), qPrintable(tex));
        QCOMPARE(forms.plain, plain);
        // TeX and plain text are stored separately, so this compares two independent writings of
        // one equation. The LaTeX below is held against the same TeX.
        QCOMPARE(signature(forms.plain), signature(tex));
        QCOMPARE(signature(forms.latex), signature(tex));
        QString why;
        QVERIFY2(latexWellFormed(forms.latex, &why), qPrintable(why + ": " + forms.latex));
        // The subscripts as the pictures show them, braced for any LaTeX.
        QVERIFY(!forms.latex.contains(QStringLiteral("_\\mathrm")));
        // The "&" marks where align* lines up the rows. An equation may have none, but if it has
        // one, there is exactly one "&=".
        QVERIFY(!forms.latex.contains(u'&') || forms.latex.count(QStringLiteral("&=")) == 1);

        // The MathML of a single equation comes without its root element, so it is wrapped before
        // it is parsed. The solution's MathML in numeric() is parsed as it is.
        const QString xml = QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\">") +
                            forms.mathml + QStringLiteral("</math>");
        const QString shown = mathmlText(xml, &why);
        QVERIFY2(!shown.isEmpty(), qPrintable(why));
        QCOMPARE(signature(shown), signature(plain));

        // The copy of this solution starts with this equation.
        const CSolutionForms solution = solutionFormsGet(eq);
        // The added line break makes the match cover the whole first line and not just its
        // beginning.
        QVERIFY(solution.plain.startsWith(plain + u'\n'));
        QVERIFY(solution.latex.startsWith(forms.latex));
        // One block per row, to be compiled at the end.
        m_latex << solution.latex;
    }

    // TeX the copies cannot read is refused, not written half.
    void unreadableTex_data() {
        QTest::addColumn<QString>("tex");
        QTest::newRow("unknown command") << "x = \\foo{y}";
        QTest::newRow("open group") << "x = \\frac{a}{b";
        QTest::newRow("stray close") << "x = a}";
        // A script needs something to its left to sit on.
        QTest::newRow("script without base") << "^2 = x";
        QTest::newRow("frac without arguments") << "x = \\frac";
        QTest::newRow("empty") << "";
    }
    void unreadableTex() {
        QFETCH(QString, tex);
        // The fields are filled beforehand, so the check below shows that a refusal leaves the
        // plain text as it was.
        CEquationForms forms{"keep", "keep", "keep"};
        QVERIFY(!equationFormsFromTex(tex, "x", forms));
        QCOMPARE(forms.plain, QStringLiteral("keep"));
    }

    void numeric_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("plain");
        // plain is the whole copy; latexLine is only the last row of the LaTeX.
        QTest::addColumn<QString>("latexLine");

        QTest::newRow("displacement") << "Displacement (d, xi, xf)"
                                      << "d"
                                      << "xf=25 xi=15"
                                      << "d = xf - xi\n10 m = 25 m - 15 m\n"
                                      << "10\\,\\mathrm{m} &= 25\\,\\mathrm{m} - 15\\,\\mathrm{m}";
        // (20 - 8) / 3 = 4. The brackets of the template are kept in each form.
        QTest::newRow("division")
            << "Average Velocity (t, v, xi, xf)"
            << "t"
            << "xf=20 xi=8 v=3"
            << "t = (xf - xi) / v\n4 s = (20 m - 8 m) / 3 m/s\n"
            << "4\\,\\mathrm{s} &= (20\\,\\mathrm{m} - 8\\,\\mathrm{m}) / 3\\,\\mathrm{m/s}";
        // The divisor is 0, and the error word stands alone, with no unit s after it.
        QTest::newRow("error word")
            << "Average Velocity (t, v, xi, xf)"
            << "t"
            << "xf=20 xi=8 v=0"
            << "t = (xf - xi) / v\ndiv by zero = (20 m - 8 m) / 0 m/s\n"
            << "\\text{div by zero} &= (20\\,\\mathrm{m} - 8\\,\\mathrm{m}) / 0\\,\\mathrm{m/s}";
        // Here the unit kg follows the error word, unlike in the row above. In LaTeX the word is
        // set as text and the unit after a thin space.
        QTest::newRow("error word with its unit")
            << "Weight (g, m, w)"
            << "m"
            << "w=19.6 g=0"
            << "m = w / g\ndiv by zero kg = 19.6 N / 0 m/s²\n"
            << "\\text{div by zero}\\,\\mathrm{kg} &= 19.6\\,\\mathrm{N} / "
               "0\\,\\mathrm{m/s^{2}}";
        // 0 + 2 * 2 * 9 = 36 gives 3 and -3. The field shows both in one line, the copy puts each
        // on its own, so there are three lines with the symbolic one.
        QTest::newRow("two roots")
            << "Uniform Acceleration (a, d, t, vi)"
            << "t"
            << "vi=0 a=2 d=9"
            << "t = (-vi ± sqrt(vi² + 2 a d)) / a\n"
               "3 s = (-0 m/s + Sqrt((0 m/s)² + 2 * 2 m/s² * 9 m)) / 2 m/s²\n"
               "-3 s = (-0 m/s - Sqrt((0 m/s)² + 2 * 2 m/s² * 9 m)) / 2 m/s²\n"
            << "-3\\,\\mathrm{s} &= (-0\\,\\mathrm{m/s} - \\sqrt{(0\\,\\mathrm{m/s})^{2} + 2 "
               "\\cdot 2\\,\\mathrm{m/s^{2}} \\cdot 9\\,\\mathrm{m}}) / 2\\,\\mathrm{m/s^{2}}";
        // 9 + 2 * 2 * 4 = 25, so vf is 5. The symbolic line has the root, while the numeric one
        // shows the squares on both sides.
        QTest::newRow("square root") << "Uniform Acceleration (a, d, vi, vf)"
                                     << "vf"
                                     << "vi=3 a=2 d=4"
                                     << "vf = sqrt(vi² + 2 a d)\n(5 m/s)² = (3 m/s)² + 2 * 2 m/s² * 4 m\n"
                                     << "(5\\,\\mathrm{m/s})^{2} &= (3\\,\\mathrm{m/s})^{2} + 2 \\cdot "
                                        "2\\,\\mathrm{m/s^{2}} \\cdot 4\\,\\mathrm{m}";
        // 6.6742e-11 * 2 * 3 / 1 = 4.00452e-10. G is not typed and keeps its value. LaTeX writes
        // the exponent as a power of ten and the dot in the unit as "\\cdot".
        QTest::newRow("exponent form and a constant")
            << "Newton's Law of Universal Gravitation (F, G, m1, m2, r)"
            << "F"
            << "m1=2 m2=3 r=1"
            << "F = G m1 m2 / r²\n4.00452e-10 N = 6.6742e-11 N•m²/kg² * 2 kg * "
               "3 kg / (1 m)²\n"
            << "4.00452 \\times 10^{-10}\\,\\mathrm{N} &= 6.6742 \\times "
               "10^{-11}\\,\\mathrm{N\\cdot m^{2}/kg^{2}} \\cdot "
               "2\\,\\mathrm{kg} \\cdot 3\\,\\mathrm{kg} / "
               "(1\\,\\mathrm{m})^{2}";
        // 10 / (10 * 2) = 0.5, whose arccos is 1.0471975511966.
        QTest::newRow("angle")
            << "Work (d, F, theta, W)"
            << "theta"
            << "F=10 d=2 W=10"
            << "theta = arccos(W / (F d))\n1.0471975511966 rad = acos(10 J / (10 N * 2 m))\n"
            << "1.0471975511966\\,\\mathrm{rad} &= \\arccos(10\\,\\mathrm{J} / "
               "(10\\,\\mathrm{N} \\cdot 2\\,\\mathrm{m}))";
        QTest::newRow("law without variables") << "Newton's First Law of Motion"
                                               << ""
                                               << ""
                                               << "Fnet = 0\nFnet = 0 N\n"
                                               << "\\mathit{Fnet} &= 0\\,\\mathrm{N}";
        // "pi" is p with the subscript i here, not the number π, and has to come out that way in
        // LaTeX.
        QTest::newRow("symbol and its subscript") << "Conservation of Linear Momentum"
                                                  << ""
                                                  << ""
                                                  << "pf = pi\npf = pi\n"
                                                  << "\\mathit{pf} &= p_{\\mathrm{i}}";
        // There is no "=" to line up, so the single row has no "&".
        QTest::newRow("no specific equation") << "Inertia and Mass"
                                              << ""
                                              << ""
                                              << "No Specific Equation\n"
                                              << "\\text{No Specific Equation}";
    }

    // The numeric lines as the field shows them, a blank between number and unit, each solution
    // on its own line; LaTeX and MathML of the same lines.
    void numeric() {
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        QFETCH(QString, inputs);
        QFETCH(QString, plain);
        QFETCH(QString, latexLine);
        const CSolutionForms forms = solutionFormsGet(solve(title, symbol, inputs));
        QCOMPARE(forms.plain, plain);
        // Rows are parted by a blank, two backslashes and a line break. trimmed() takes off the
        // last line break, which would otherwise stay on the row compared below.
        const QStringList rows = forms.latex.trimmed().split(QStringLiteral(" \\\\\n"));
        // Each plain line ends in a line break, so counting those gives the number of lines: three
        // for two roots.
        QCOMPARE(rows.size(), plain.count(u'\n'));
        QCOMPARE(rows.last(), latexLine);
        QString why;
        QVERIFY2(latexWellFormed(forms.latex, &why), qPrintable(why));

        const QString shown = mathmlText(forms.mathml, &why);
        QVERIFY2(!shown.isEmpty(), qPrintable(why));
        const QStringList shownLines = shown.split(u'\n', Qt::SkipEmptyParts);
        const QStringList plainLines = plain.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(shownLines.size(), plainLines.size());
        // Line by line, so a term that slipped into a neighbouring line is noticed, which a
        // signature of the whole text would hide.
        for (qsizetype i = 0; i < plainLines.size(); ++i)
            QCOMPARE(signature(shownLines[i]), signature(plainAsMathml(plainLines[i])));
        // The HTML holds the same MathML rows, one paragraph each.
        for (const QString& cell : forms.mathml.split(QStringLiteral("<mtd>")).mid(1))
            QVERIFY(forms.html.contains(
                QStringLiteral("<p><math xmlns=\"http://www.w3.org/1998/Math/MathML\" "
                               "display=\"block\">") +
                cell.section(QStringLiteral("</mtd>"), 0, 0) + QStringLiteral("</math></p>")));
        // The loop above finds each row in the HTML; the count makes sure there is no further
        // paragraph.
        QCOMPARE(forms.html.count(QStringLiteral("<p>")), plainLines.size());
        m_latex << forms.latex;
    }

    // Runs no template writes (unbalanced brackets, a square or a root with nothing to act on,
    // separators alone) still give balanced LaTeX and well-formed MathML, line for line.
    void oddRuns_data() {
        QTest::addColumn<int>("seed");
        // The seed is the row's name, so a failing sequence can be run again by itself.
        for (int seed = 0; seed < 40; ++seed)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void oddRuns() {
        QFETCH(int, seed);
        // Besides stray brackets the list has characters with a meaning in XML or LaTeX, such as
        // "<", "&", "{" and the backslash, and numbers that are not finite. They have to come out
        // escaped or as text.
        static const std::vector<CNumEquRun> pieces = {
            {CRunKind::Bracket, ")"},     {CRunKind::Bracket, "(("},
            {CRunKind::Bracket, "))"},    {CRunKind::Const, "²"},
            {CRunKind::Const, "-2"},      {CRunKind::Op, " + Sqrt"},
            {CRunKind::Op, "Sqrt"},       {CRunKind::Op, ", "},
            {CRunKind::Op, " = "},        {CRunKind::Op, "acos"},
            {CRunKind::Unit, "N•m²/kg²"}, {CRunKind::Unit, "m"},
            {CRunKind::Val, "-"},         {CRunKind::Val, "div by zero"},
            {CRunKind::Val, "1e+300"},    {CRunKind::Val, "-inf"},
            {CRunKind::Val, "nan"},       {CRunKind::Val, "x<&>y"},
            {CRunKind::Val, "2,5"},       {CRunKind::Op, "{"},
            {CRunKind::Op, "\\"}};
        std::vector<CNumEquRun> runs;
        // The runs depend on the seed alone and are the same on each machine. The added 1 keeps
        // seed 0 from starting at zero.
        quint32 state = quint32(seed) * 2654435761u + 1;
        for (int i = 0; i < 12; ++i) {
            // Unsigned arithmetic wraps at 32 bits, which is defined and wanted here.
            state = state * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after a few steps, so the lowest eight are
            // dropped. With seed 0 the first state is 1015568748; shifted that is 3967065, and
            // modulo 21 it is 18, the piece "2,5".
            runs.push_back(pieces[(state >> 8) % pieces.size()]);
        }
        for (const CEquationForms& line : numEquFormsGet(runs)) {
            // A fresh text for each line, since the check after mathmlText takes any text in why
            // as a failure.
            QString why;
            QVERIFY2(latexWellFormed(line.latex, &why), qPrintable(why + ": " + line.latex));
            const QString xml = QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\">") +
                                line.mathml + QStringLiteral("</math>");
            // The returned text is not used: odd runs have no expected content, only the need to
            // parse.
            mathmlText(xml, &why);
            QVERIFY2(why.isEmpty(), qPrintable(why + ": " + line.mathml));
            // Adds the line end that latexDocument expects of each block.
            m_latex << line.latex + u'\n';
        }
    }

    // Every copy made above, in one document, through a real TeX engine with amsmath alone.
    void compiles() {
        // symbolic() alone adds 93 blocks. Run by itself, this test finds an empty list and fails
        // here instead of compiling nothing.
        QVERIFY(m_latex.size() > 90);
        const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
        // A missing engine fails the test; it is not skipped.
        QVERIFY2(!pdflatex.isEmpty(),
                 "pdflatex not found: install texlive-latex-base (scripts/setup.sh does)");
        // The folder and all that pdflatex writes into it are removed when the function ends.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("solutions.tex")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(latexDocument(m_latex).toUtf8());
        // Closing writes out the buffered text before the other process opens the file.
        file.close();
        QProcess tex;
        tex.setWorkingDirectory(dir.path());
        // nonstopmode keeps the engine from waiting for input at an error, and halt-on-error ends
        // it with a non-zero exit code at the first one.
        tex.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "solutions.tex"});
        // Two minutes at most; on a timeout the test fails here.
        QVERIFY(tex.waitForFinished(120000));
        const QString log = QString::fromUtf8(tex.readAllStandardOutput());
        // The exit code means something only after a normal exit, so both are tested. The message
        // shows the end of the output, where the engine stopped.
        QVERIFY2(tex.exitStatus() == QProcess::NormalExit && tex.exitCode() == 0,
                 qPrintable(log.right(1500)));
        // A character the fonts lack is only noted in the log: it would be missing from the page.
        QFile logFile(dir.filePath(QStringLiteral("solutions.log")));
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        const QString logText = QString::fromUtf8(logFile.readAll());
        for (const QString& note :
             {QStringLiteral("Missing character"), QStringLiteral("invalid in math mode")}) {
            const qsizetype at = logText.indexOf(note);
            // The message quotes 400 characters, starting 200 before the note, or at the start of
            // the log when the note comes earlier than that.
            QVERIFY2(at < 0, qPrintable(logText.mid(std::max<qsizetype>(at - 200, 0), 400)));
        }
        // The size of a file that does not exist is 0, so this also checks that a PDF was written.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("solutions.pdf"))).size() > 1000);
    }
};

QTEST_MAIN(TestSolutionForms)
#include "tst_solutionforms.moc"

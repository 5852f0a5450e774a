// The numeric equation as styled runs: every run bold, values black, units grey, operators dark
// red, constants green, brackets dark blue; and the templates as the concepts write them.

#include "conceptwindowstub.h"

#include "model/cvariable.h"
#include "platform/strval.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The runs of the numeric-equation field as "K:text" items joined by "|", K being the kind its
// colour stands for (V value, U unit, O operator, C constant, B bracket). Neighbouring runs of
// one kind read as one, as they do on screen.
QString runsGet(const QTextEdit* edit) {
    // The keys carry no alpha byte, so a colour has to lose its own before it is looked up here.
    const QMap<QRgb, QChar> kinds{
        {0x000000, u'V'}, {0x808080, u'U'}, {0xC00000, u'O'}, {0x00C000, u'C'}, {0x0000C0, u'B'}};
    QStringList runs;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // rgb() puts 0xFF in the alpha byte of an opaque colour, and without the mask no key
            // would match. A colour outside the map becomes "?", which fails the comparison but
            // leaves the text readable.
            const QRgb clr = f.charFormat().foreground().color().rgb() & 0xFFFFFF;
            const QChar kind = kinds.value(clr, u'?');
            // The first run that is not bold replaces the whole result, so the failed comparison
            // names that text.
            if (f.charFormat().fontWeight() != QFont::Bold) return QStringLiteral("not bold: ") + f.text();
            // An item's first character is its kind, so " + " followed by "Sqrt" grows the one
            // item "O: + Sqrt". This also joins runs across a block border.
            if (!runs.isEmpty() && runs.last().at(0) == kind)
                runs.last() += f.text();
            else
                runs << QString(kind) + u':' + f.text();
        }
    }
    return runs.join(u'|');
}

// Writes a placeholder as {symbol} and other tokens as kind and text. Nothing is merged here,
// unlike in runsGet, so the parser's own splitting shows: " + " and "Sqrt" stay two items.
QString tokensGet(const std::vector<CNumEquToken>& tokens, const std::vector<QString>& symbols) {
    // Indexed by the integer value of a token's kind, so the letters must keep the order of that
    // enumeration.
    const QString kinds = QStringLiteral("VUOCB");
    QStringList out;
    for (const CNumEquToken& t : tokens) {
        // The marker for the second root is tested before the index, as it stands for no entry of
        // symbols.
        if (t.var == CNumEquToken::kSecondSolution)
            out << QStringLiteral("{2nd}");
        else if (t.var >= 0)
            out << u'{' + symbols[t.var] + u'}';
        else
            out << kinds.at(int(t.kind)) + u':' + t.text;
    }
    return out.join(u'|');
}

} // namespace

class TestNumEquation : public QObject {
    Q_OBJECT
    std::unique_ptr<CConceptWindowStub> m_wnd;

    // Drives one concept through its widgets, as a user would, and leaves the result in the
    // window's equation field for the caller to read.
    CEquation& solve(const QString& title, const QString& calculated, const QStringList& inputs) {
        CEquation* eq = m_wnd->conceptFind(title);
        Q_ASSERT(eq);
        m_wnd->conceptShow(*eq);
        // The calculated row is chosen before typing, so the inputs go into rows that are already
        // entered ones.
        eq->m_variable[CConceptWindowStub::varIdx(*eq, calculated)]->m_rb->setChecked(true);
        // Each item splits at its first "=": "xf=12 km" types "12 km" into xf, and "xi=" types an
        // empty text.
        for (const QString& item : inputs)
            m_wnd->fieldType(*eq, item.section(u'=', 0, 0), item.section(u'=', 1));
        return *eq;
    }

private slots:
    void initTestCase();
    void examples_data();
    void examples();
    void parse_data();
    void parse();
    void appendOperations();
    void enteredValuesShownAsRead();
    void decimalCommaEverywhere();
};

// Runs once, so all tests share one window and its concepts. The catalogue must be built before
// the loop, which initialises the concepts found in it.
void TestNumEquation::initTestCase() {
    m_wnd = std::make_unique<CConceptWindowStub>();
    m_wnd->catalogueBuild();
    for (const auto& topic : m_wnd->m_topic)
        for (const auto& eq : topic->m_equation)
            eq->init();
}

void TestNumEquation::examples_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("calculated");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("runs");

    // 25 - 15 = 10.
    QTest::newRow("Displacement") << "Displacement (d, xi, xf)"
                                  << "xi" << QStringList{"xf=25", "d=15"}
                                  << "V:10|U:m|O: = |V:25|U:m|O: - |V:15|U:m";
    // g is not typed, so 9.8 is the value the concept already holds: 2 * 9.8 = 19.6. It is green
    // although it comes from a variable's row.
    QTest::newRow("Weight, constant in green")
        << "Weight (g, m, w)"
        << "w" << QStringList{"m=2"} << "V:19.6|U:N|O: = |V:2|U:kg|O: * |C:9.8|U:m/s²";
    // 19.6 / 0 has no result. The error word takes the number's place and the unit kg still
    // follows it.
    QTest::newRow("Weight, unit follows the error word")
        << "Weight (g, m, w)"
        << "m" << QStringList{"w=19.6", "g=0"} << "V:div by zero|U:kg|O: = |V:19.6|U:N|O: / |C:0|U:m/s²";
    // The root is of 0 + 2 * 2 * 9 = 36, so t is 6 / 2 = 3 and -6 / 2 = -3. Both solutions stand
    // in one line, parted by an operator run that starts with a comma.
    QTest::newRow("Uniform Acceleration 2, two roots")
        << "Uniform Acceleration (a, d, t, vi)"
        << "t" << QStringList{"vi=0", "a=2", "d=9"}
        << "V:3|U:s|O: = |B:(|O:-|V:0|U:m/s|O: + Sqrt|B:((|V:0|U:m/s|B:)|C:²|O: + |C:2|O: * |V:2|U:m/s²|O: * "
           "|V:9|U:m|B:))|O: / |V:2|U:m/s²|O:, |V:-3|U:s|O: = |B:(|O:-|V:0|U:m/s|O: - "
           "Sqrt|B:((|V:0|U:m/s|B:)|C:²"
           "|O: + |C:2|O: * |V:2|U:m/s²|O: * |V:9|U:m|B:))|O: / |V:2|U:m/s²";
    // 1 - 2 * 1 * 1 = -1 has no real root, so each solution gets its own error word, here without
    // the unit s.
    QTest::newRow("Uniform Acceleration 3, both roots fail alone")
        << "Uniform Acceleration (a, d, t, vf)"
        << "t" << QStringList{"vf=1", "a=1", "d=1"}
        << "V:sqrt of neg|O: = |B:(|V:1|U:m/s|O: + Sqrt|B:((|V:1|U:m/s|B:)|C:²|O: - |C:2|O: * |V:1|U:m/s²|O: "
           "* "
           "|V:1|U:m|B:))|O: / |V:1|U:m/s²|O:, |V:sqrt of neg|O: = |B:(|V:1|U:m/s|O: - "
           "Sqrt|B:((|V:1|U:m/s|B:)|C:²"
           "|O: - |C:2|O: * |V:1|U:m/s²|O: * |V:1|U:m|B:))|O: / |V:1|U:m/s²";
    // 2.0 * 3.1415926 * 1 / 2 gives 3.1415926; the factor keeps the ".0" of its template.
    QTest::newRow("Uniform Circular Motion")
        << "Uniform Circular Motion (r, T, v)"
        << "v" << QStringList{"r=1", "T=2"}
        << "V:3.1415926|U:m/s|O: = |C:2.0|O: * |C:3.1415926|O: * |V:1|U:m|O: / |V:2|U:s";
    // 30 / (10 * 2) = 1.5 lies outside the range of acos, which ends at 1.
    QTest::newRow("Work with an angle, no angle and no unit")
        << "Work (d, F, theta, W)"
        << "theta" << QStringList{"F=10", "d=2", "W=30"}
        << "V:no angle|O: = acos|B:(|V:30|U:J|O: / |B:(|V:10|U:N|O: * |V:2|U:m|B:))";
    // 25 - 2 * 2 * 4 = 9, so vi is 3. The left side shows that 3 squared, which puts the
    // calculated value inside brackets.
    QTest::newRow("Uniform Acceleration 4, calculated inside brackets")
        << "Uniform Acceleration (a, d, vi, vf)"
        << "vi" << QStringList{"vf=5", "a=2", "d=4"}
        << "B:(|V:3|U:m/s|B:)|C:²|O: = |B:(|V:5|U:m/s|B:)|C:²|O: - |C:2|O: * |V:2|U:m/s²|O: * |V:4|U:m";
    // -2 * (20 - 9 * 4) / 16 = 2. The minus belongs to the constant "-2" and is no operator run.
    QTest::newRow("Uniform Acceleration 3, leading constant minus")
        << "Uniform Acceleration (a, d, t, vf)"
        << "a" << QStringList{"d=20", "vf=9", "t=4"}
        << "V:2|U:m/s²|O: = |C:-2|O: * |B:(|V:20|U:m|O: - |V:9|U:m/s|O: * |V:4|U:s|B:)|O: / "
           "|B:(|V:4|U:s|B:)|C:²";
}

void TestNumEquation::examples() {
    QFETCH(QString, title);
    QFETCH(QString, calculated);
    QFETCH(QStringList, inputs);
    QFETCH(QString, runs);
    solve(title, calculated, inputs);
    QCOMPARE(runsGet(m_wnd->m_editEquation), runs);
}

void TestNumEquation::parse_data() {
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QString>("tokens");
    QTest::newRow("spaced operators") << "{xi} = {xf} - {d}"
                                      << "{xi}|O: = |{xf}|O: - |{d}";
    // A minus attached to a placeholder is an operator of its own, while "((" stays one bracket
    // token.
    QTest::newRow("attached minus, function word, double bracket")
        << "(-{vi} + Sqrt(({vi})²"
        << "B:(|O:-|{vi}|O: + |O:Sqrt|B:((|{vi}|B:)|C:²";
    // After an operator "-2" is one constant, and "2.0" keeps its text instead of becoming "2".
    QTest::newRow("numbers as constants") << "0.5 * -2 * 2.0 * 3.1415926"
                                          << "C:0.5|O: * |C:-2|O: * |C:2.0|O: * |C:3.1415926";
    // {t2} is not in the symbol list; it stands for the second root of the calculated symbol t.
    QTest::newRow("second solution") << "{t}, {t2} = {d}"
                                     << "{t}|O:, |{2nd}|O: = |{d}";
    QTest::newRow("closing double bracket") << "{d}))"
                                            << "{d}|B:))";
}

void TestNumEquation::parse() {
    QFETCH(QString, tmpl);
    QFETCH(QString, tokens);
    // The last argument of the parse below, 4, is the index of "t", the calculated symbol in this
    // list.
    const std::vector<QString> symbols{"vi", "xi", "xf", "d", "t"};
    QCOMPARE(tokensGet(CEquation::numEquParse(tmpl, symbols, 4), symbols), tokens);
}

void TestNumEquation::appendOperations() {
    CEquation& eq = *m_wnd->conceptFind("Displacement (d, xi, xf)");
    // The field is shared with the other tests, so it is emptied before the pieces are appended.
    eq.numEquClear();
    QCOMPARE(m_wnd->m_editEquation->toPlainText(), QString());
    eq.numEquAppendVal("1");
    eq.numEquAppendUnit("m");
    // With true the operator gets a blank on both sides, with false none. The two runs then read
    // as the one item " + -".
    eq.numEquAppendOp("+", true);
    eq.numEquAppendOp("-", false);
    eq.numEquAppendConst("2");
    eq.numEquAppendBracket(")");
    QCOMPARE(runsGet(m_wnd->m_editEquation), QStringLiteral("V:1|U:m|O: + -|C:2|B:)"));
}

void TestNumEquation::enteredValuesShownAsRead() {
    // Entered values appear as the formulas read them: letters as 0, "12 km" as 12000, "-0" as 0.
    solve("Displacement (d, xi, xf)", "d", {"xf=12 km", "xi=-0"});
    // 12 km is 12000 m, and the result 12000 - 0 is shown in metres as well.
    QCOMPARE(m_wnd->m_editEquation->toPlainText(), QStringLiteral("12000m = 12000m - 0m"));
    // Text after the number that is no unit leaves no result built on it.
    solve("Displacement (d, xi, xf)", "d", {"xf=12abc", "xi=-0"});
    // The number 12 is still shown as read, but the result is the error word, without a unit.
    QCOMPARE(m_wnd->m_editEquation->toPlainText(), QStringLiteral("wrong unit = 12m - 0m"));
    solve("Displacement (d, xi, xf)", "d", {"xf=letters", "xi="});
    // Letters and an empty field both read as 0.
    QCOMPARE(m_wnd->m_editEquation->toPlainText(), QStringLiteral("0m = 0m - 0m"));
}

// Where the desktop writes a decimal comma, the template's own numbers have one too, beside the
// values read with either separator.
void TestNumEquation::decimalCommaEverywhere() {
    // The separator holds for the whole process, so it has to go back to a point before another
    // test runs.
    kw::decimalSeparatorSet(u',');
    // A failed QCOMPARE returns from the function at once; the guard restores the separator on
    // that path too.
    const auto restore = qScopeGuard([] { kw::decimalSeparatorSet(u'.'); });
    solve("Uniform Circular Motion (r, T, v)", "v", {"r=1,5", "T=2"});
    // 2 * 3.1415926 * 1.5 / 2 = 4.7123889, written with a comma like the template's 2,0.
    QCOMPARE(runsGet(m_wnd->m_editEquation),
             QStringLiteral("V:4,7123889|U:m/s|O: = |C:2,0|O: * |C:3,1415926|O: * |V:1,5|U:m|O: / |V:2|U:s"));
}

QTEST_MAIN(TestNumEquation)
#include "tst_numequation.moc"

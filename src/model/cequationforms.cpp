// The solution as text, LaTeX and MathML. Both equations become one small tree first: the
// symbolic one from the TeX its picture is rendered from, the numeric one from the runs of its
// field. LaTeX and MathML are written from the tree, so the two always say the same.

#include "model/cequationforms.h"

#include "model/cequation.h"
#include "model/cvariable.h"
#include "model/measurement.h"
#include "model/resources.h"
#include "platform/strval.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct Node {
    enum class Kind { Row, Ident, Number, Op, Text, Unit, Frac, Sqrt, Sup, Sub, Func, Space };
    Kind kind = Kind::Row;
    QString text;
    bool upright = false; // Ident: \mathrm; Op: a stretching \left or \right delimiter
    std::vector<Node> kids;
};
using Kind = Node::Kind;

Node leaf(Kind kind, const QString& text, bool upright = false) {
    return {kind, text, upright, {}};
}

Node wrap(Kind kind, std::vector<Node> kids) {
    return {kind, QString(), false, std::move(kids)};
}

// --- the picture's TeX ---------------------------------------------------------------------------

// The artwork's macros for the subscripted symbols (tools/render-equations.mjs defines the same).
QString texMacrosExpand(QString tex) {
    static const QHash<QString, QString> macros = {
        {QStringLiteral("xI"), QStringLiteral("x_\\mathrm{i}")},
        {QStringLiteral("xF"), QStringLiteral("x_\\mathrm{f}")},
        {QStringLiteral("vI"), QStringLiteral("v_\\mathrm{i}")},
        {QStringLiteral("vF"), QStringLiteral("v_\\mathrm{f}")},
        {QStringLiteral("Fnet"), QStringLiteral("F_\\mathrm{net}")},
        {QStringLiteral("KE"), QStringLiteral("\\mathit{KE}")},
        {QStringLiteral("PE"), QStringLiteral("\\mathit{PE}")}};
    static const QRegularExpression macro(QStringLiteral("\\\\(xI|xF|vI|vF|Fnet|KE|PE)(?![A-Za-z])"));
    QString out;
    qsizetype at = 0;
    for (auto it = macro.globalMatch(tex); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += tex.mid(at, m.capturedStart() - at) + u'{' + macros.value(m.captured(1)) + u'}';
        at = m.capturedEnd();
    }
    return out + tex.mid(at);
}

// Reads the few TeX constructs the equation pictures use: letters and numbers, = + - ± ( ) /,
// groups, ^ and _, \frac, \sqrt, \mathrm, \mathit, \text, \left( \right), \cos, \arccos, \pi,
// \theta, \pm, \cdot and the thin space \,. Anything else fails the whole reading.
class TexReader {
public:
    explicit TexReader(const QString& tex) : m_s(tex) {}

    bool read(Node& out) {
        out = row(false);
        return m_ok && m_i == m_s.size();
    }

private:
    Node row(bool inGroup) {
        Node r;
        while (m_ok && m_i < m_s.size()) {
            const QChar c = m_s[m_i];
            if (c.isSpace()) {
                ++m_i;
            } else if (c == u'}') {
                if (!inGroup) m_ok = false;
                return r;
            } else if (c == u'^' || c == u'_') {
                ++m_i;
                Node arg = argument();
                if (r.kids.empty()) {
                    m_ok = false;
                    return r;
                }
                Node base = std::move(r.kids.back());
                r.kids.back() = wrap(c == u'^' ? Kind::Sup : Kind::Sub, {std::move(base), std::move(arg)});
            } else {
                r.kids.push_back(atom());
            }
        }
        if (inGroup) m_ok = false; // a group that never closes
        return r;
    }

    Node group() {
        ++m_i; // {
        Node g = row(true);
        if (m_ok) ++m_i; // }
        if (g.kids.size() == 1) return std::move(g.kids.front());
        return g;
    }

    // The argument of ^, _, \frac or \sqrt: a group, a command, or one character.
    Node argument() {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
        if (m_i >= m_s.size()) {
            m_ok = false;
            return {};
        }
        const QChar c = m_s[m_i];
        if (c == u'{') return group();
        if (c == u'\\') return command();
        ++m_i;
        if (c.isDigit()) return leaf(Kind::Number, QString(c));
        if (c.isLetter()) return leaf(Kind::Ident, QString(c));
        m_ok = false;
        return {};
    }

    // The text of a {...} group, taken as it stands (\mathrm, \mathit, \text).
    QString rawGroup() {
        if (m_i >= m_s.size() || m_s[m_i] != u'{') {
            // \mathrm i: one character
            if (m_i < m_s.size() && m_s[m_i].isLetterOrNumber()) return QString(m_s[m_i++]);
            m_ok = false;
            return {};
        }
        const qsizetype end = m_s.indexOf(u'}', m_i);
        if (end < 0) {
            m_ok = false;
            return {};
        }
        const QString text = m_s.mid(m_i + 1, end - m_i - 1);
        if (text.contains(u'{') || text.contains(u'\\')) m_ok = false;
        m_i = end + 1;
        return text;
    }

    Node command() {
        ++m_i; // backslash
        qsizetype end = m_i;
        while (end < m_s.size() && m_s[end].isLetter())
            ++end;
        if (end == m_i) {
            const QChar c = m_i < m_s.size() ? m_s[m_i] : QChar();
            ++m_i;
            if (c == u',') return leaf(Kind::Space, QString());
            m_ok = false;
            return {};
        }
        const QString name = m_s.mid(m_i, end - m_i);
        m_i = end;
        if (name == u"frac") {
            Node num = argument();
            Node den = argument();
            return wrap(Kind::Frac, {std::move(num), std::move(den)});
        }
        if (name == u"sqrt") return wrap(Kind::Sqrt, {argument()});
        if (name == u"mathrm") return leaf(Kind::Ident, rawGroup(), true);
        if (name == u"mathit") return leaf(Kind::Ident, rawGroup());
        if (name == u"text") return leaf(Kind::Text, rawGroup());
        if (name == u"left" || name == u"right") {
            while (m_i < m_s.size() && m_s[m_i].isSpace())
                ++m_i;
            if (m_i < m_s.size() && (m_s[m_i] == u'(' || m_s[m_i] == u')'))
                return leaf(Kind::Op, QString(m_s[m_i++]), true);
            m_ok = false;
            return {};
        }
        if (name == u"pm") return leaf(Kind::Op, QStringLiteral("±"));
        if (name == u"cdot") return leaf(Kind::Op, QStringLiteral("·"));
        if (name == u"pi") return leaf(Kind::Ident, QStringLiteral("π"));
        if (name == u"theta") return leaf(Kind::Ident, QStringLiteral("θ"));
        if (name == u"cos" || name == u"arccos") return leaf(Kind::Func, name);
        m_ok = false;
        return {};
    }

    Node atom() {
        const QChar c = m_s[m_i];
        if (c == u'{') return group();
        if (c == u'\\') return command();
        if (c.isDigit()) {
            qsizetype end = m_i;
            while (end < m_s.size() && (m_s[end].isDigit() || m_s[end] == u'.'))
                ++end;
            Node n = leaf(Kind::Number, m_s.mid(m_i, end - m_i));
            m_i = end;
            return n;
        }
        ++m_i;
        if (c.isLetter()) return leaf(Kind::Ident, QString(c));
        if (QStringLiteral("=+-()/,").contains(c)) return leaf(Kind::Op, QString(c));
        m_ok = false;
        return {};
    }

    const QString m_s;
    qsizetype m_i = 0;
    bool m_ok = true;
};

// --- the numeric equation's runs -----------------------------------------------------------------

bool isNumberText(const QString& t) {
    static const QRegularExpression number(
        QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][-+]?\\d+)?$|^-?inf$|^nan$"));
    return number.match(t).hasMatch();
}

bool isErrorWord(const QString& t) {
    return CEquation::errorWordIs(t);
}

// A value run: a number, an error word, or a symbol such as the "FAB" and "-FBA" of the fixed
// equations.
void valueAppend(std::vector<Node>& row, const QString& text) {
    const QString t = text.trimmed();
    if (isNumberText(t)) {
        row.push_back(leaf(Kind::Number, t));
    } else if (isErrorWord(t) || t.contains(u' ')) {
        row.push_back(leaf(Kind::Text, t));
    } else if (t.startsWith(u'-')) {
        row.push_back(leaf(Kind::Op, QStringLiteral("-")));
        row.push_back(leaf(Kind::Ident, t.mid(1)));
    } else if (!t.isEmpty()) {
        row.push_back(leaf(Kind::Ident, t));
    }
}

class RunsReader {
public:
    std::vector<Node> read(const std::vector<CNumEquRun>& runs) {
        m_lines.assign(1, Node());
        for (const CNumEquRun& r : runs) {
            switch (r.kind) {
            case CRunKind::Val:
                valueAppend(cur().kids, r.text);
                break;
            case CRunKind::Unit:
                unitAppend(r.text);
                break;
            case CRunKind::Const:
                constAppend(r.text);
                break;
            case CRunKind::Bracket:
                for (QChar c : r.text)
                    c == u'(' ? open() : close();
                break;
            case CRunKind::Op:
                opAppend(r.text);
                break;
            }
        }
        closeAll();
        return std::move(m_lines);
    }

private:
    struct Open {
        Node row;
        bool sqrt;
    };

    Node& cur() { return m_open.empty() ? m_lines.back() : m_open.back().row; }

    void unitAppend(const QString& unit) {
        std::vector<Node>& row = cur().kids;
        // After a symbol rather than a number the "unit" is its subscript: the p and i of pf = pi.
        if (!row.empty() && row.back().kind == Kind::Ident) {
            Node base = std::move(row.back());
            row.back() = wrap(Kind::Sub, {std::move(base), leaf(Kind::Ident, unit, true)});
            return;
        }
        if (row.empty()) {
            row.push_back(leaf(Kind::Text, unit)); // "No Specific Equation"
            return;
        }
        row.push_back(leaf(Kind::Unit, unit));
    }

    void constAppend(const QString& text) {
        std::vector<Node>& row = cur().kids;
        if (text == u"²") {
            // A square of nothing (no run before it) is left a plain 2.
            Node two = leaf(Kind::Number, QStringLiteral("2"));
            if (row.empty())
                row.push_back(std::move(two));
            else
                row.back() = wrap(Kind::Sup, {std::move(row.back()), std::move(two)});
            return;
        }
        valueAppend(row, text);
    }

    void opAppend(const QString& text) {
        const QString t = text.trimmed();
        if (t == u",") {
            closeAll();
            m_lines.emplace_back();
            return;
        }
        if (t.endsWith(QStringLiteral("Sqrt"))) {
            const QString sign = t.chopped(4).trimmed();
            if (!sign.isEmpty()) cur().kids.push_back(leaf(Kind::Op, sign));
            m_sqrtNext = true;
            return;
        }
        if (t == u"cos" || t == u"acos") {
            cur().kids.push_back(
                leaf(Kind::Func, t == u"cos" ? QStringLiteral("cos") : QStringLiteral("arccos")));
            return;
        }
        if (!t.isEmpty()) cur().kids.push_back(leaf(Kind::Op, t == u"*" ? QStringLiteral("·") : t));
    }

    void open() {
        m_open.push_back({Node(), m_sqrtNext});
        m_sqrtNext = false;
    }

    void close() {
        if (m_open.empty()) {
            cur().kids.push_back(leaf(Kind::Op, QStringLiteral(")")));
            return;
        }
        Open o = std::move(m_open.back());
        m_open.pop_back();
        if (o.sqrt) {
            cur().kids.push_back(wrap(Kind::Sqrt, {std::move(o.row)}));
            return;
        }
        o.row.kids.insert(o.row.kids.begin(), leaf(Kind::Op, QStringLiteral("(")));
        o.row.kids.push_back(leaf(Kind::Op, QStringLiteral(")")));
        cur().kids.push_back(std::move(o.row));
    }

    void closeAll() {
        while (!m_open.empty())
            close();
        m_sqrtNext = false;
    }

    std::vector<Node> m_lines;
    std::vector<Open> m_open;
    bool m_sqrtNext = false;
};

// --- writing ------------------------------------------------------------------------------------

// A number in exponent form as mantissa and exponent; the exponent is empty for other numbers.
std::pair<QString, QString> numberSplit(const QString& t) {
    const qsizetype e = t.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e < 0 || t.contains(QStringLiteral("inf"))) return {t, QString()};
    QString exp = t.mid(e + 1);
    if (exp.startsWith(u'+')) exp.remove(0, 1);
    while (exp.startsWith(u'0') && exp.size() > 1)
        exp.remove(0, 1);
    if (exp.startsWith(QStringLiteral("-0")))
        while (exp.size() > 2 && exp[1] == u'0')
            exp.remove(1, 1);
    return {t.left(e), exp};
}

bool isBinaryOp(const Node& n) {
    return n.kind == Kind::Op && QStringLiteral("=+-±·/").contains(n.text);
}

// Whether kid i of a row is a sign rather than an operation between two terms.
bool isUnary(const std::vector<Node>& kids, size_t i) {
    if (kids[i].kind != Kind::Op || (kids[i].text != u"-" && kids[i].text != u"+")) return false;
    if (i == 0) return true;
    const Node& before = kids[i - 1];
    return before.kind == Kind::Op && before.text != u")";
}

// Text for \text{}: the characters TeX gives a meaning escaped.
QString latexEscape(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (QStringLiteral("#$%&_{}").contains(c))
            out += u'\\' + QString(c);
        else if (c == u'\\')
            out += QStringLiteral("\\textbackslash{}");
        else if (c == u'~')
            out += QStringLiteral("\\textasciitilde{}");
        else if (c == u'^')
            out += QStringLiteral("\\textasciicircum{}");
        else
            out += c;
    }
    return out;
}

// Any other text in math mode (a symbol or an operator no template writes): the characters TeX
// gives a meaning as the signs they stand for.
QString latexMathEscape(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (QStringLiteral("#$%&_{}").contains(c))
            out += u'\\' + QString(c);
        else if (c == u'\\')
            out += QStringLiteral("\\backslash ");
        else if (c == u'^')
            out += QStringLiteral("\\wedge ");
        else if (c == u'~')
            out += QStringLiteral("\\sim ");
        else
            out += c;
    }
    return out;
}

// A unit inside \mathrm{}: squares and cubes as exponents, the product dot as \cdot.
QString latexUnit(const QString& unit) {
    QString out;
    for (QChar c : unit) {
        if (c == u'²')
            out += QStringLiteral("^{2}");
        else if (c == u'³')
            out += QStringLiteral("^{3}");
        else if (c == u'•' || c == u'·')
            out += QStringLiteral("\\cdot ");
        else if (c == u'°')
            out += QStringLiteral("^{\\circ}");
        else if (c.unicode() < 128 && (c.isLetterOrNumber() || c == u'/' || c == u' ' || c == u'.'))
            out += c;
        else
            out += latexMathEscape(QString(c)); // letters of other scripts are left to the document
    }
    return out;
}

QString latexOf(const Node& n);

QString latexRow(const std::vector<Node>& kids, bool alignMark) {
    QString out;
    bool marked = !alignMark;
    static const QRegularExpression endsInCommand(QStringLiteral("\\\\[A-Za-z]+$"));
    for (size_t i = 0; i < kids.size(); ++i) {
        const Node& k = kids[i];
        QString piece = latexOf(k);
        if (k.kind == Kind::Unit) {
            out += QStringLiteral("\\,") + piece;
            continue;
        }
        if (isBinaryOp(k) && !isUnary(kids, i)) {
            if (!marked && k.text == u"=") {
                piece = u'&' + piece;
                marked = true;
            }
            out += u' ' + piece + u' ';
            continue;
        }
        if (!out.isEmpty() && !piece.isEmpty() && piece[0].isLetter() && endsInCommand.match(out).hasMatch())
            out += u' ';
        out += piece;
    }
    return out;
}

QString latexOf(const Node& n) {
    switch (n.kind) {
    case Kind::Row:
        return latexRow(n.kids, false);
    case Kind::Ident:
        if (n.text == u"π") return QStringLiteral("\\pi");
        if (n.text == u"θ") return QStringLiteral("\\theta");
        if (n.upright) return QStringLiteral("\\mathrm{") + latexUnit(n.text) + u'}';
        return n.text.size() > 1 ? QStringLiteral("\\mathit{") + latexMathEscape(n.text) + u'}'
                                 : latexMathEscape(n.text);
    case Kind::Number: {
        const auto [mantissa, exp] = numberSplit(n.text);
        QString m = mantissa;
        if (m.contains(QStringLiteral("inf"))) m.replace(QStringLiteral("inf"), QStringLiteral("\\infty"));
        if (m == u"nan") m = QStringLiteral("\\text{nan}");
        m.replace(u',', QStringLiteral("{,}"));
        return exp.isEmpty() ? m : m + QStringLiteral(" \\times 10^{") + exp + u'}';
    }
    case Kind::Op:
        if (n.text == u"±") return QStringLiteral("\\pm");
        if (n.text == u"·") return QStringLiteral("\\cdot");
        if (n.upright)
            return (n.text == u"(" ? QStringLiteral("\\left") : QStringLiteral("\\right")) + n.text;
        return latexMathEscape(n.text);
    case Kind::Text:
        return QStringLiteral("\\text{") + latexEscape(n.text) + u'}';
    case Kind::Unit:
        return QStringLiteral("\\mathrm{") + latexUnit(n.text) + u'}';
    case Kind::Frac:
        return QStringLiteral("\\frac{") + latexOf(n.kids.at(0)) + QStringLiteral("}{") +
               latexOf(n.kids.at(1)) + u'}';
    case Kind::Sqrt:
        return QStringLiteral("\\sqrt{") + latexOf(n.kids.at(0)) + u'}';
    case Kind::Sup:
    case Kind::Sub: {
        const Node& base = n.kids.at(0);
        QString b = latexOf(base);
        // A script on a script's result or on a bare row would attach to its last piece alone.
        const bool fenced = base.kind == Kind::Row && !base.kids.empty() && base.kids.front().text == u"(";
        if ((base.kind == Kind::Row && !fenced) || base.kind == Kind::Number ||
            (base.kind == Kind::Sup && n.kind == Kind::Sup))
            b = u'{' + b + u'}';
        return b + (n.kind == Kind::Sup ? u'^' : u'_') + u'{' + latexOf(n.kids.at(1)) + u'}';
    }
    case Kind::Func:
        return u'\\' + n.text;
    case Kind::Space:
        return QStringLiteral("\\,");
    }
    return QString();
}

QString xmlEscape(const QString& text) {
    return text.toHtmlEscaped();
}

QString mathmlOf(const Node& n);

QString mathmlRow(const std::vector<Node>& kids) {
    QString out;
    for (const Node& k : kids)
        out += mathmlOf(k);
    return QStringLiteral("<mrow>") + out + QStringLiteral("</mrow>");
}

QString mathmlNumber(const QString& t) {
    const auto [mantissa, exp] = numberSplit(t);
    const auto signedNumber = [](QString s) {
        if (s.startsWith(u'-'))
            return QStringLiteral("<mrow><mo>\u2212</mo><mn>") + xmlEscape(s.mid(1)) +
                   QStringLiteral("</mn></mrow>");
        if (s.endsWith(QStringLiteral("inf"))) s.replace(QStringLiteral("inf"), QStringLiteral("\u221e"));
        return QStringLiteral("<mn>") + xmlEscape(s) + QStringLiteral("</mn>");
    };
    if (exp.isEmpty()) return signedNumber(mantissa);
    return QStringLiteral("<mrow>") + signedNumber(mantissa) +
           QStringLiteral("<mo>\u00d7</mo><msup><mn>10</mn>") + signedNumber(exp) +
           QStringLiteral("</msup></mrow>");
}

QString mathmlOf(const Node& n) {
    switch (n.kind) {
    case Kind::Row:
        return mathmlRow(n.kids);
    case Kind::Ident:
        if (n.upright)
            return QStringLiteral("<mi mathvariant=\"normal\">") + xmlEscape(n.text) +
                   QStringLiteral("</mi>");
        if (n.text.size() > 1 && n.text != u"π" && n.text != u"θ")
            return QStringLiteral("<mi mathvariant=\"italic\">") + xmlEscape(n.text) +
                   QStringLiteral("</mi>");
        return QStringLiteral("<mi>") + xmlEscape(n.text) + QStringLiteral("</mi>");
    case Kind::Number:
        return mathmlNumber(n.text);
    case Kind::Op: {
        const QString op = n.text == u"-" ? QStringLiteral("\u2212") : n.text;
        const QString stretch = n.upright ? QString() : QStringLiteral(" stretchy=\"false\"");
        if (op == u"(" || op == u")")
            return QStringLiteral("<mo") + stretch + u'>' + op + QStringLiteral("</mo>");
        return QStringLiteral("<mo>") + xmlEscape(op) + QStringLiteral("</mo>");
    }
    case Kind::Text:
        return QStringLiteral("<mtext>") + xmlEscape(n.text) + QStringLiteral("</mtext>");
    case Kind::Unit:
        // The blank before a unit is part of its text, so that programs which keep only the
        // text of MathML (word processors importing HTML) still part number and unit.
        return QStringLiteral("<mtext>\u00a0") + xmlEscape(n.text) + QStringLiteral("</mtext>");
    case Kind::Frac:
        return QStringLiteral("<mfrac>") + mathmlOf(n.kids.at(0)) + mathmlOf(n.kids.at(1)) +
               QStringLiteral("</mfrac>");
    case Kind::Sqrt:
        return QStringLiteral("<msqrt>") + mathmlOf(n.kids.at(0)) + QStringLiteral("</msqrt>");
    case Kind::Sup:
        return QStringLiteral("<msup>") + mathmlOf(n.kids.at(0)) + mathmlOf(n.kids.at(1)) +
               QStringLiteral("</msup>");
    case Kind::Sub:
        return QStringLiteral("<msub>") + mathmlOf(n.kids.at(0)) + mathmlOf(n.kids.at(1)) +
               QStringLiteral("</msub>");
    case Kind::Func:
        return QStringLiteral("<mi>") + n.text + QStringLiteral("</mi><mo>\u2061</mo>");
    case Kind::Space:
        return QStringLiteral("<mspace width=\"0.167em\"/>");
    }
    return QString();
}

// The plain text of one line of runs: as the field shows it, with a blank between a number (or
// an error word) and its unit.
QString plainOfRuns(const std::vector<CNumEquRun>& runs) {
    QString out;
    bool afterNumber = false;
    for (const CNumEquRun& r : runs) {
        if (r.kind == CRunKind::Unit && afterNumber && !r.text.isEmpty()) out += u' ';
        out += r.text;
        const QString t = r.text.trimmed();
        afterNumber =
            (r.kind == CRunKind::Val || r.kind == CRunKind::Const) && (isNumberText(t) || isErrorWord(t));
    }
    return out;
}

CEquationForms formsOf(const Node& line, const QString& plain) {
    return {plain, latexRow(line.kids, true), mathmlRow(line.kids)};
}

QString mathElement(const QString& content) {
    return QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">") + content +
           QStringLiteral("</math>");
}

QString mathDocument(const std::vector<CEquationForms>& lines) {
    QString rows;
    for (const CEquationForms& l : lines)
        rows += QStringLiteral("<mtr><mtd>") + l.mathml + QStringLiteral("</mtd></mtr>");
    return mathElement(QStringLiteral("<mtable columnalign=\"left\">") + rows + QStringLiteral("</mtable>"));
}

// --- values typed in another unit --------------------------------------------------------------

// A catalogue symbol as the equation pictures write it: "vi" is v with the subscript i, "m1" m
// with 1, "theta" the Greek letter, "KE" one italic name.
QString symbolTex(const QString& symbol) {
    if (symbol == u"theta") return QStringLiteral("\\theta");
    static const QRegularExpression parts(QStringLiteral("^(KE|PE|[A-Za-z])(i|f|net|[0-9])?$"));
    const QRegularExpressionMatch m = parts.match(symbol);
    if (!m.hasMatch()) return QStringLiteral("\\mathit{%1}").arg(symbol);
    const QString base =
        m.captured(1).size() > 1 ? QStringLiteral("\\mathit{%1}").arg(m.captured(1)) : m.captured(1);
    const QString sub = m.captured(2);
    if (sub.isEmpty()) return base;
    return base +
           (sub[0].isDigit() ? QStringLiteral("_%1").arg(sub) : QStringLiteral("_\\mathrm{%1}").arg(sub));
}

// A unit as typed, written with the signs the copies use for powers and products.
QString unitShown(QString unit) {
    unit.replace(QStringLiteral("^2"), QStringLiteral("²"))
        .replace(QStringLiteral("^3"), QStringLiteral("³"));
    return unit.replace(u'*', u'·');
}

// "v = 36 km/h = 10 m/s": a value in one unit, and the same value in another.
CEquationForms conversionFormsGet(const QString& symbol, double from, const QString& fromUnit, double to,
                                  const QString& toUnit) {
    Node line;
    TexReader(symbolTex(symbol)).read(line);
    if (line.kind != Kind::Row) line = wrap(Kind::Row, {line});
    const QString a = kw::Str(from);
    const QString b = kw::Str(to);
    for (Node n : {leaf(Kind::Op, QStringLiteral("=")), leaf(Kind::Number, a), leaf(Kind::Unit, fromUnit),
                   leaf(Kind::Op, QStringLiteral("=")), leaf(Kind::Number, b), leaf(Kind::Unit, toUnit)})
        line.kids.push_back(std::move(n));
    return formsOf(
        line, QStringLiteral("%1 = %2 = %3").arg(symbol, quantityText(a, fromUnit), quantityText(b, toUnit)));
}

// The entered values typed in a unit other than their field's, and what they read as.
std::vector<CEquationForms> typedConversionsGet(const CEquation& equ) {
    std::vector<CEquationForms> lines;
    const qint32 calculated = equ.calcIdxGet();
    for (qint32 i = 0; i < qint32(equ.m_variable.size()); ++i) {
        const CVariable& v = *equ.m_variable[size_t(i)];
        if (i == calculated || v.m_bIsConstant) continue;
        const CMeasurement m = v.measurementGet();
        if (m.reading != CReading::Converted || m.unit == v.unitGet()) continue;
        lines.push_back(conversionFormsGet(v.m_strSymbol, m.number, unitShown(m.unit), m.value, v.unitGet()));
    }
    return lines;
}

// The result in the unit the student chose for it, when that is not its field's own.
std::vector<CEquationForms> resultConversionGet(const CEquation& equ) {
    const qint32 calculated = equ.calcIdxGet();
    if (calculated < 0 || equ.m_nSolved < 1) return {};
    const CVariable& v = *equ.m_variable[size_t(calculated)];
    if (v.resultUnitGet() == v.unitGet()) return {};
    std::vector<CEquationForms> lines;
    for (qint32 r = 0; r < equ.m_nSolved; ++r) {
        const double value = equ.m_fSolved[size_t(r)];
        lines.push_back(conversionFormsGet(v.m_strSymbol, value, v.unitGet(),
                                           unitConvert(value, v.unitGet(), v.resultUnitGet()),
                                           v.resultUnitGet()));
    }
    return lines;
}

} // namespace

bool equationFormsFromTex(const QString& tex, const QString& plain, CEquationForms& out) {
    if (tex.trimmed().isEmpty()) return false;
    Node root;
    if (!TexReader(texMacrosExpand(tex)).read(root)) return false;
    out = formsOf(root, plain);
    return true;
}

std::vector<CEquationForms> numEquFormsGet(const std::vector<CNumEquRun>& runs) {
    // The lines of the runs themselves, for the plain text: split where the solutions part.
    std::vector<std::vector<CNumEquRun>> lineRuns(1);
    for (const CNumEquRun& r : runs) {
        if (r.kind == CRunKind::Op && r.text.trimmed() == u",")
            lineRuns.emplace_back();
        else
            lineRuns.back().push_back(r);
    }
    const std::vector<Node> lines = RunsReader().read(runs);
    std::vector<CEquationForms> out;
    for (size_t i = 0; i < lines.size() && i < lineRuns.size(); ++i)
        if (!lineRuns[i].empty()) out.push_back(formsOf(lines[i], plainOfRuns(lineRuns[i])));
    return out;
}

CSolutionForms solutionFormsGet(const CEquation& equ) {
    std::vector<CEquationForms> lines;
    CPicture picture = equ.m_picEquation;
    if (!equ.m_variable.empty()) {
        const qint32 calculated = equ.calcIdxGet();
        picture = calculated >= 0 ? equ.m_variable[calculated]->m_picEquation : nullptr;
    }
    if (const char* name = res::pictureNameGet(picture)) {
        CEquationForms symbolic;
        if (equationFormsFromTex(res::equationTexGet(name), res::equationTextGet(name), symbolic))
            lines.push_back(symbolic);
    }
    const std::vector<CEquationForms> numeric = numEquFormsGet(equ.numEquRunsGet());
    // A concept without its own equation says so once, not twice.
    const bool same = lines.size() == 1 && numeric.size() == 1 &&
                      numeric.front().plain == lines.front().plain && !lines.front().latex.contains(u'=');
    if (!same) lines.insert(lines.end(), numeric.begin(), numeric.end());
    // What the student typed in other units comes first, the result in the unit chosen for it last.
    const std::vector<CEquationForms> typed = typedConversionsGet(equ);
    lines.insert(lines.begin(), typed.begin(), typed.end());
    const std::vector<CEquationForms> result = resultConversionGet(equ);
    lines.insert(lines.end(), result.begin(), result.end());

    CSolutionForms out;
    QStringList latex;
    for (const CEquationForms& l : lines) {
        out.plain += l.plain + u'\n';
        latex << l.latex;
    }
    out.latex = latex.join(QStringLiteral(" \\\\\n")) + u'\n';
    out.mathml = mathDocument(lines);
    // One paragraph per line: word processors that take the text of the markup keep the lines.
    out.html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n");
    for (const CEquationForms& l : lines)
        out.html += QStringLiteral("<p>") + mathElement(l.mathml) + QStringLiteral("</p>\n");
    out.html += QStringLiteral("</body></html>\n");
    return out;
}

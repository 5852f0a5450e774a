// The numeric equation: the formula written out with the current numbers as bold coloured runs.

#include "model/cequation.h"

#include "model/cvariable.h"
#include "model/iconceptwindow.h"
#include "platform/looks.h"
#include "platform/strval.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <utility>
#include <vector>

using kw::Str;

QRgb CEquation::runColorGet(CRunKind kind) {
    switch (kind) {
    case CRunKind::Val:
        return 0x000000;
    case CRunKind::Unit:
        return 0x808080;
    case CRunKind::Op:
        return 0xC00000;
    case CRunKind::Const:
        return 0x00C000;
    case CRunKind::Bracket:
        return 0x0000C0;
    }
    return 0x000000;
}

void CEquation::numEquClear() {
    m_numEquRuns.clear();
    if (QTextEdit* edit = m_wnd.editEquationGet()) edit->clear();
}

namespace {

// The bold run format of a colour as shown on a field; the few colours runs have are made once
// each. The colour asked for goes with the run, so a new palette can colour it anew.
const QTextCharFormat& runFormatGet(QRgb clr, const QColor& shown) {
    static std::vector<std::pair<std::pair<QRgb, QRgb>, QTextCharFormat>> formats;
    const std::pair<QRgb, QRgb> key{clr, shown.rgb()};
    for (const auto& [k, f] : formats)
        if (k == key) return f;
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setForeground(shown);
    format.setProperty(kw::kRunColorProperty, int(clr));
    // Any colour may come, but only a handful do: keep the list from growing without end.
    if (formats.size() >= 64) formats.clear();
    return formats.emplace_back(key, format).second;
}

// The runs of one numeric equation go in as one edit: the field lays its text out once, after the
// last run, rather than after every run (most of what a concept's init costs).
class NumEquEditBlock {
public:
    explicit NumEquEditBlock(QTextEdit* edit) {
        if (!edit) return;
        m_cursor = QTextCursor(edit->document());
        m_cursor.beginEditBlock();
    }
    ~NumEquEditBlock() {
        if (!m_cursor.isNull()) m_cursor.endEditBlock();
    }
    NumEquEditBlock(const NumEquEditBlock&) = delete;
    NumEquEditBlock& operator=(const NumEquEditBlock&) = delete;

private:
    QTextCursor m_cursor;
};

} // namespace

void CEquation::numEquAppend(const QString& text, CRunKind kind) {
    if (text.isEmpty()) return;
    m_numEquRuns.push_back({kind, text});
    QTextEdit* edit = m_wnd.editEquationGet();
    if (!edit) return;
    const QRgb clr = runColorGet(kind);
    // Runs are appended one after the other: the cursor the last one left at the end serves.
    if (m_numEquCursor.isNull() || m_numEquCursor.document() != edit->document())
        m_numEquCursor = QTextCursor(edit->document());
    if (!m_numEquCursor.atEnd()) m_numEquCursor.movePosition(QTextCursor::End);
    // On a dark palette the runs' colours are lightened to read on the field.
    const QPalette& pal = edit->palette();
    const kw::FieldColors field{pal.color(QPalette::Base), pal.color(QPalette::Text)};
    m_numEquCursor.insertText(text, runFormatGet(clr, kw::textColorFor(clr, field, kw::paletteIsDark())));
}

void CEquation::numEquAppendVal(const QString& text) {
    numEquAppend(text, CRunKind::Val);
}
void CEquation::numEquAppendUnit(const QString& text) {
    numEquAppend(text, CRunKind::Unit);
}
void CEquation::numEquAppendConst(const QString& text) {
    numEquAppend(text, CRunKind::Const);
}
void CEquation::numEquAppendBracket(const QString& text) {
    numEquAppend(text, CRunKind::Bracket);
}

void CEquation::numEquAppendOp(const QString& text, bool spaced) {
    numEquAppend(spaced ? QLatin1Char(' ') + text + QLatin1Char(' ') : text, CRunKind::Op);
}

void CEquation::numEquFixedBuild() {
    numEquClear();
    const NumEquEditBlock block(m_wnd.editEquationGet());
    for (const CNumEquRun& r : m_numEquFixed)
        numEquAppend(r.text, r.kind);
}

void CEquation::numEquBuild(const CBranch& b, qint32 calculated, const QString& text1, const QString& text2,
                            const QString& unit) {
    numEquClear();
    const NumEquEditBlock block(m_wnd.editEquationGet());
    for (const CNumEquToken& t : b.tokens) {
        if (t.var == CNumEquToken::kText) {
            // A number of the template ("0.5") is written as every other number is.
            const bool number = t.kind == CRunKind::Const && kw::decimalSeparator() != u'.';
            numEquAppend(number ? QString(t.text).replace(u'.', kw::decimalSeparator()) : t.text,
                         t.kind);
        } else if (t.var == calculated || t.var == CNumEquToken::kSecondSolution) {
            numEquAppendVal(t.var == calculated ? text1 : text2);
            numEquAppendUnit(unit);
        } else {
            // Entered values as the formulas read them, not as typed.
            const CVariable& v = *m_variable[t.var];
            const QString value = Str(m_fVal[t.var]);
            v.m_bIsConstant ? numEquAppendConst(value) : numEquAppendVal(value);
            numEquAppendUnit(v.unitGet());
        }
    }
}

namespace {

bool isOperatorChar(QChar c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

qsizetype spanEnd(const QString& t, qsizetype i, bool (*accept)(QChar)) {
    while (i < t.size() && accept(t[i]))
        ++i;
    return i;
}

CNumEquToken variableToken(const QString& sym, const std::vector<QString>& symbols, qint32 calculated) {
    for (qint32 i = 0; i < qint32(symbols.size()); ++i)
        if (symbols[i] == sym) return {i, CRunKind::Val, QString()};
    if (calculated >= 0 && calculated < qint32(symbols.size()) && sym == symbols[calculated] + u'2')
        return {CNumEquToken::kSecondSolution, CRunKind::Val, QString()};
    Q_ASSERT_X(false, "numEquParse", "unknown variable in a numeric-equation template");
    return {CNumEquToken::kText, CRunKind::Op, u'{' + sym + u'}'};
}

} // namespace

std::vector<CNumEquToken> CEquation::numEquParse(const QString& t, const std::vector<QString>& symbols,
                                                 qint32 calculated) {
    std::vector<CNumEquToken> out;
    const auto text = [&out](CRunKind kind, const QString& s) {
        out.push_back({CNumEquToken::kText, kind, s});
    };
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar ch = t[i];
        const QChar next = i + 1 < n ? t[i + 1] : QChar();
        qsizetype end = i + 1;
        if (ch == u'{') {
            end = t.indexOf(u'}', i);
            if (end < 0) end = n - 1;
            out.push_back(variableToken(t.mid(i + 1, end - i - 1), symbols, calculated));
            ++end;
        } else if (ch == u' ' && isOperatorChar(next) && i + 2 < n && t[i + 2] == u' ') {
            end = i + 3; // " = ": an operator with its blanks
            text(CRunKind::Op, t.mid(i, 3));
        } else if (ch == u',') {
            end = next == u' ' ? i + 2 : i + 1; // the separator of two solutions
            text(CRunKind::Op, t.mid(i, end - i));
        } else if (ch == u'(' || ch == u')') {
            while (end < n && t[end] == ch)
                ++end;
            text(CRunKind::Bracket, t.mid(i, end - i));
        } else if (ch == u'²') {
            text(CRunKind::Const, QString(ch));
        } else if (ch.isDigit() || (ch == u'-' && next.isDigit())) {
            end = spanEnd(t, i + 1, [](QChar c) { return c.isDigit() || c == u'.'; });
            text(CRunKind::Const, t.mid(i, end - i));
        } else if (ch.isLetter()) {
            end = spanEnd(t, i, [](QChar c) { return c.isLetter(); }); // Sqrt, cos, acos
            text(CRunKind::Op, t.mid(i, end - i));
        } else {
            text(CRunKind::Op, QString(ch)); // an attached sign, such as the minus of -{vi}
        }
        i = end;
    }
    return out;
}

#include "ui/main/wndgraph.h"

#include "graphpaper/cqvp.h"
#include "model/cequation.h"
#include "model/ctopic.h"
#include "model/cvariable.h"
#include "model/resources.h"
#include "platform/accessible.h"
#include "platform/strval.h"
#include "ui/main/ccanvas.h"
#include "ui/main/cfieldnotes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>

// What a screen reader and a keyboard user get of the window beyond its controls' own texts:
// names for the controls that show pictures or have no caption, the plot described in words,
// and the plot's own keys.

namespace {

// A range end as it is said: three significant digits are plenty to know where one is.
QString rangeSpoken(double value) {
    return kw::StrSpoken(value, 3);
}

// A result as it is said: four significant digits.
QString valueSpoken(double value) {
    return kw::StrSpoken(value, 4);
}

// A marked point as it is said: its coordinates rounded as a result is.
QString pointSpoken(const CQVRealPoint& p) {
    return QLatin1Char('(') + valueSpoken(p.m_fX) + kw::coordinateSeparator() + valueSpoken(p.m_fY) +
           QLatin1Char(')');
}

// The view's ranges as they are said, from the view itself rather than from the sentence that
// says them (which each language words its own way).
QString rangesSpoken(const CQVRealRect& r) {
    return QStringList{rangeSpoken(r.m_fLeft), rangeSpoken(r.m_fRight), rangeSpoken(r.m_fBottom),
                       rangeSpoken(r.m_fTop)}
        .join(QLatin1Char(' '));
}

// "Solution at (9, 3).", "Solutions at (1, 2) and (-3, 4).".
QString solutionsSpoken(const std::vector<CQVRealPoint>& points) {
    if (points.empty()) return wndGraph::tr("No solution marked.");
    if (points.size() == 1) return wndGraph::tr("Solution at %1.").arg(pointSpoken(points[0]));
    QStringList first;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        first << pointSpoken(points[i]);
    //: %1 is a list of points parted by ", ", %2 the last point
    return wndGraph::tr("Solutions at %1 and %2.")
        .arg(first.join(QLatin1String(", ")), pointSpoken(points.back()));
}

} // namespace

void wndGraph::accessibleNamesSet() {
    canvasPlot->setAccessibleName(tr("Graph"));
    // The symbolic equation is a Tab stop after the rows, read as its plain text.
    canvasEquation->setFocusPolicy(Qt::TabFocus);
    canvasPlot->accessibleDescriptionSourceSet([this] { return canvasPlotDescriptionGet(); });
    sbHor->setAccessibleName(tr("Scroll horizontally"));
    sbVer->setAccessibleName(tr("Scroll vertically"));
    editNotes->verticalScrollBar()->setAccessibleName(tr("Scroll notes"));
}

// Typing a number changes the result on every key; it is said once the typist pauses.
constexpr int kResultSpokenDelayMs = 700;
// A zoom animates in steps a few tens of milliseconds apart; the ranges are said once it is over.
constexpr int kPlotSpokenDelayMs = 400;

void wndGraph::accessibleEventsConnect() {
    for (int i = 1; i <= kPMCount; ++i)
        kw::accessibleComboBoxFollow(pmList(i));
    // Every row in the same order: its radio button, then its field, row after row.
    for (const auto& topic : m_topic)
        for (const auto& equ : topic->m_equation) {
            QList<QWidget*> chain;
            for (const auto& v : equ->m_variable)
                for (QWidget* w : {static_cast<QWidget*>(v->m_rb), static_cast<QWidget*>(v->m_edit)})
                    if (w) chain.append(w);
            // The toolkit comes to the rows from the Concept pop-up and leaves them after the
            // last field; within them the chain holds.
            QWidget* previous = pmList(2);
            for (QWidget* w : chain) {
                QWidget::setTabOrder(previous, w);
                previous = w;
            }
            kw::tabChainSet(chain);
        }
    m_timerResultSpoken = new QTimer(this);
    m_timerResultSpoken->setSingleShot(true);
    m_timerResultSpoken->setInterval(kResultSpokenDelayMs);
    connect(m_timerResultSpoken, &QTimer::timeout, this, [this] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != this) return;
        // What the typed unit converts to, or why it cannot be taken, comes before the result.
        const QString note = m_fieldNotes ? m_fieldNotes->noteSpokenGet(focus) : QString();
        kw::accessibleAnnounce(this, note.isEmpty() ? resultSpokenGet()
                                                    : note + QStringLiteral(". ") + resultSpokenGet());
    });
    // Only the user's own typing: fields the program fills (the result itself, a concept's
    // defaults) say nothing.
    for (size_t i = 1; i < m_editVariable.size(); ++i)
        connect(m_editVariable[i], &QLineEdit::textEdited, m_timerResultSpoken, qOverload<>(&QTimer::start));
    m_timerPlotSpoken = new QTimer(this);
    m_timerPlotSpoken->setSingleShot(true);
    m_timerPlotSpoken->setInterval(kPlotSpokenDelayMs);
    connect(m_timerPlotSpoken, &QTimer::timeout, this, &wndGraph::plotSpeak);
    // Show Graph by its key: the button's new state, then (once drawn) the plot.
    connect(bbShowGraph, &QToolButton::toggled, this, [this](bool on) {
        if (!bbShowGraph->hasFocus())
            kw::accessibleAnnounce(this, (on ? tr("%1, pressed") : tr("%1, not pressed"))
                                             .arg(bbShowGraph->text().remove(QLatin1Char('&'))));
        m_bPlotSpeakDue = on;
        if (on) m_strPlotRangesSpoken.clear();
    });
}

QString wndGraph::resultSpokenGet() const {
    const CEquation* equ = equationCurrentGet();
    const qint32 calculated = equ ? equ->calcIdxGet() : -1;
    if (calculated < 0 || calculated >= qint32(equ->m_variable.size())) return QString();
    const CVariable& v = *equ->m_variable[size_t(calculated)];
    if (!v.m_edit) return QString();
    QString name = v.m_edit->accessibleName().trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    QString value = v.m_edit->text().trimmed();
    // An error word is said alone: it has no unit. A number is said to four significant digits,
    // enough to follow a result by ear (the field shows them all).
    static const QRegularExpression numberStart(QStringLiteral("^[-+]?[.,]?[0-9]"));
    const bool number = numberStart.match(value).hasMatch();
    if (number) value = valueSpoken(kw::Val(value));
    const QString unit = number ? v.resultUnitGet().trimmed() : QString();
    return name + QLatin1Char(' ') + value + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
}

void wndGraph::plotSpokenSchedule() {
    if (m_timerPlotSpoken && m_bGraphVisible) m_timerPlotSpoken->start();
}

// The plot's description is said when its ranges changed while the user works the plot (its keys,
// the graph toolbar) or just showed it; typing into a field changes the solutions only, and its
// result is said instead.
void wndGraph::plotSpeak() {
    const CQVP* qvp = CQVPWnd::qvpGet();
    if (!m_bGraphVisible || !qvp) return;
    const QString ranges = rangesSpoken(qvp->uniRectGet());
    QWidget* focus = QApplication::focusWidget();
    bool working = focus == canvasPlot || focus == bbShowGraph;
    for (int i = 1; i <= kBBGraphCount; ++i)
        working = working || focus == m_bbGraph[i];
    if (!m_bPlotSpeakDue && (!working || ranges == m_strPlotRangesSpoken)) return;
    m_bPlotSpeakDue = false;
    m_strPlotRangesSpoken = ranges;
    kw::accessibleAnnounce(this, canvasPlotDescriptionGet());
}

QString wndGraph::canvasPlotDescriptionGet() const {
    const CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return QString();
    const auto label = [](const QString& shown, const QString& fallback) {
        return shown.trimmed().isEmpty() ? fallback : shown;
    };
    const CQVRealRect& r = qvp->uniRectGet();
    //: The plot as a screen reader says it: vertical against horizontal axis label, the ranges, the solutions
    return tr("%1 against %2. Horizontal %3 to %4, vertical %5 to %6. %7")
        .arg(label(qvp->axesLabelVerticalGet(), qvp->axesLabelVerticalDefaultGet()),
             label(qvp->axesLabelHorizontalGet(), qvp->axesLabelHorizontalDefaultGet()),
             rangeSpoken(r.m_fLeft), rangeSpoken(r.m_fRight), rangeSpoken(r.m_fBottom), rangeSpoken(r.m_fTop),
             solutionsSpoken(m_ptMarked));
}

void wndGraph::canvasEquationPictureSet(const QImage* picture) {
    canvasEquation->pictureClear();
    if (picture) canvasEquation->pictureSet(*picture);
    const QString text = picture ? res::pictureTextGet(*picture) : QString();
    canvasEquation->setAccessibleDescription(text.isEmpty() ? tr("Symbolic Equation") : text);
}

// keys of the plot

wndGraph::Command wndGraph::plotKeyCommandGet(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy)) return &wndGraph::windowCopy;
    // "+" is Shift+= on many keyboards, and the keypad's keys carry a modifier of their own.
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return nullptr;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return &wndGraph::zoomIn;
    case Qt::Key_Minus:
        return &wndGraph::zoomOut;
    case Qt::Key_L:
        return &wndGraph::graphListen;
    default:
        return nullptr;
    }
}

void wndGraph::canvasPlot_KeyOverride(QKeyEvent* event) {
    if (plotKeyCommandGet(*event)) event->accept();
}

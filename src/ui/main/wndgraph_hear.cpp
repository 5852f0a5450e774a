#include "ui/main/wndgraph.h"

#include "audio/audiograph.h"
#include "audio/audioplayer.h"
#include "graphpaper/cqvp.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "platform/strval.h"
#include "ui/main/ccanvas.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

// Hearing the graph: Listen plays the curve in view as sound, the trace walks along it column by
// column. Both read the samples the last redraw drew (curveSamplesGet) and the view; the sound
// itself is the audio graph's (audio/), the plot and the concepts know nothing of it.

namespace {

// The marked points' colours: the plus root's (or only) red, the minus root's green.
const QColor kRootColour[2] = {QColor(0xFF, 0, 0), QColor(0, 0xFF, 0)};
// The trace's line: a mid grey that reads on the paper and does not pass for a curve.
const QColor kTraceLine(0x60, 0x60, 0x60);
// How long a step of the trace sounds.
constexpr double kStepSeconds = 0.15;
// Rows above and below the point that the cursor's label may cover.
constexpr int kLabelReach = 80;

// A value as the trace says it: three significant digits, written as the fields write numbers.
QString valueSpoken(double value) {
    return kw::StrSpoken(value, 3);
}

bool inView(double y, const CQVRealRect& r) {
    return std::isfinite(y) && y >= std::min(r.m_fBottom, r.m_fTop) && y <= std::max(r.m_fBottom, r.m_fTop);
}

} // namespace

QString wndGraph::soundMissingMessageGet() {
    return tr("No sound output is available.");
}

// sound output

bool wndGraph::soundPlay(const kw::AudioSound& sound) {
    if (!m_player) {
        m_player = new kw::AudioPlayer(this);
        connect(m_player, &kw::AudioPlayer::finished, this, [this] {
            m_bListening = false;
            escapeShortcutUpdate();
        });
    }
    return m_player->play(sound);
}

void wndGraph::soundStop() {
    if (m_player) m_player->stop();
}

bool wndGraph::soundPlayingGet() const {
    return m_player && m_player->playingGet();
}

void wndGraph::noticeShow(const QString& text) {
    // One notice at a time; a screen reader reads it as it appears.
    if (!m_msgNotice) {
        m_msgNotice = new QMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
        m_msgNotice->setAttribute(Qt::WA_DeleteOnClose);
        m_msgNotice->setModal(false);
    }
    m_msgNotice->setText(text);
    m_msgNotice->show();
    m_msgNotice->raise();
}

void wndGraph::plotAnnounce(const QString& text) {
    canvasPlot->accessibleAnnounce(text);
}

void wndGraph::escapeShortcutUpdate() {
    if (!m_scEscape) {
        m_scEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(m_scEscape, &QShortcut::activated, this, &wndGraph::hearingStop);
    }
    m_scEscape->setEnabled(m_bTracing || graphListeningGet());
}

void wndGraph::hearingStop() {
    if (m_bListening) soundStop();
    m_bListening = false;
    if (m_bTracing) {
        m_bTracing = false;
        traceOverlayUpdate();
    }
    escapeShortcutUpdate();
}

// Listen

bool wndGraph::graphListeningGet() const {
    return m_bListening && soundPlayingGet();
}

kw::AudioSound wndGraph::graphSoundGet() const {
    const CQVP* qvp = CQVPWnd::qvpGet();
    const std::vector<CurveSample>& columns = m_curveSamples.columns;
    if (!qvp || columns.empty()) return {};
    kw::AudioCurve curve;
    curve.roots = std::max(1, m_curveSamples.roots);
    curve.columns.reserve(columns.size());
    for (const CurveSample& s : columns)
        curve.columns.push_back(s.y);
    const CQVRealRect& r = qvp->uniRectGet();
    kw::AudioView view;
    view.bottom = r.m_fBottom;
    view.top = r.m_fTop;
    // The marked points come plus root first; a column is a fixed step of world x.
    const double x0 = columns.front().x;
    const double step = columns.size() > 1 ? columns[1].x - x0 : 1;
    for (size_t i = 0; i < m_ptMarked.size(); ++i)
        view.marks.push_back({(m_ptMarked[i].m_fX - x0) / step, curve.roots == 2 ? int(i % 2) : 0});
    return kw::audioGraphMake(curve, view);
}

void wndGraph::graphListen() {
    if (graphListeningGet()) {
        hearingStop();
        return;
    }
    if (!m_bGraphVisible || !qvpGet()) return;
    plotAnnounce(canvasPlotDescriptionGet());
    m_bListening = soundPlay(graphSoundGet());
    if (!m_bListening) noticeShow(soundMissingMessageGet());
    escapeShortcutUpdate();
}

// Trace

void wndGraph::traceToggle() {
    if (m_bTracing) {
        hearingStop();
        return;
    }
    if (!m_bGraphVisible || !qvpGet()) return;
    m_bTracing = true;
    canvasPlot->setFocus(Qt::OtherFocusReason);
    escapeShortcutUpdate();
    // The trace starts where it was left, or in the middle.
    const qint32 width = qint32(m_curveSamples.columns.size());
    traceStep(m_nTraceColumn > 0 && m_nTraceColumn < width ? m_nTraceColumn : width / 2);
}

bool wndGraph::traceKeyDown(QKeyEvent* event) {
    if (!m_bTracing || (event->modifiers() & ~Qt::KeypadModifier)) return false;
    const qint32 width = qint32(m_curveSamples.columns.size());
    const qint32 tenth = std::max(1, width / 10);
    qint32 column = m_nTraceColumn;
    switch (event->key()) {
    case Qt::Key_Left:
        column -= 1;
        break;
    case Qt::Key_Right:
        column += 1;
        break;
    case Qt::Key_PageUp:
        column -= tenth;
        break;
    case Qt::Key_PageDown:
        column += tenth;
        break;
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = width - 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The arrows belong to the trace: up and down say the point again.
        break;
    default:
        return false;
    }
    traceStep(column);
    event->accept();
    return true;
}

void wndGraph::traceStep(qint32 column) {
    const qint32 width = qint32(m_curveSamples.columns.size());
    m_nTraceColumn = std::clamp(column, 0, std::max(width - 1, 0));
    traceOverlayUpdate();
    plotAnnounce(traceReadoutGet());
    const CQVP* qvp = qvpGet();
    if (!qvp || width == 0) return;
    // A step's tone (or its silence) takes the place of a sweep that plays.
    m_bListening = false;
    // The point's tone: the first root drawn in view there; a step without one is silent.
    const CurveSample& s = m_curveSamples.columns[size_t(m_nTraceColumn)];
    const CQVRealRect& r = qvp->uniRectGet();
    for (int root = 0; root < std::max(1, m_curveSamples.roots); ++root) {
        if (!inView(s.y[size_t(root)], r)) continue;
        const double pan = width > 1 ? double(m_nTraceColumn) / (width - 1) : 0.5;
        soundPlay(
            kw::audioPointMake(s.y[size_t(root)], root, pan, {r.m_fBottom, r.m_fTop, {}}, {}, kStepSeconds));
        return;
    }
    soundStop();
}

QString wndGraph::traceReadoutGet() const {
    const CEquation* equ = equationCurrentGet();
    if (!equ || m_curveSamples.columns.empty()) return QString();
    const qint32 hor = equ->graphHorVarGet(), calculated = equ->calcIdxGet();
    if (hor < 0 || calculated < 0 || size_t(hor) >= equ->m_variable.size() ||
        size_t(calculated) >= equ->m_variable.size())
        return QString();
    const auto withUnit = [](const CVariable& v, double value) {
        const QString unit = v.unitGet().trimmed();
        return unit.isEmpty() ? valueSpoken(value) : valueSpoken(value) + u' ' + unit;
    };
    const CurveSample& s = m_curveSamples.columns[size_t(
        std::clamp<qint32>(m_nTraceColumn, 0, qint32(m_curveSamples.columns.size()) - 1))];
    const CVariable& h = *equ->m_variable[size_t(hor)];
    const CVariable& c = *equ->m_variable[size_t(calculated)];
    QStringList values;
    for (int root = 0; root < std::max(1, m_curveSamples.roots); ++root) {
        const double y = s.y[size_t(root)];
        values << (std::isfinite(y) ? withUnit(c, y) : tr("no value"));
    }
    return h.m_strSymbol + u' ' + withUnit(h, s.x) + QLatin1String(", ") + c.m_strSymbol + u' ' +
           values.join(tr(" or "));
}

// The cursor is drawn over the canvas, never into the graph paper's picture: print, copy and
// export leave it out, as they leave out the focus ring. It shows where the student is looking,
// and on paper a stray line and label would read as part of the plot.
void wndGraph::traceOverlayUpdate() {
    CQVP* qvp = qvpGet();
    const qint32 width = qint32(m_curveSamples.columns.size());
    if (!m_bTracing || !qvp || width == 0 || !m_bGraphVisible) {
        canvasPlot->overlayClear();
        return;
    }
    m_nTraceColumn = std::clamp(m_nTraceColumn, 0, width - 1);
    const CurveSample& s = m_curveSamples.columns[size_t(m_nTraceColumn)];
    const CQVRealRect& r = qvp->uniRectGet();
    // The dot and label of each root drawn in view, on a strip of the canvas as tall as they
    // reach: the plus root's label above its dot, the minus root's below.
    int top = INT_MAX, bottom = INT_MIN;
    const int roots = std::max(1, m_curveSamples.roots);
    for (int root = 0; root < roots; ++root)
        if (inView(s.y[size_t(root)], r)) {
            const int row = qvp->mapUniYToWndY(s.y[size_t(root)]);
            top = std::min(top, row - kLabelReach);
            bottom = std::max(bottom, row + kLabelReach);
        }
    if (top > bottom) {
        canvasPlot->overlaySet(m_nTraceColumn, kTraceLine, QImage(), QPoint());
        return;
    }
    QImage strip(width, bottom - top, QImage::Format_ARGB32_Premultiplied);
    if (strip.isNull()) {
        canvasPlot->overlaySet(m_nTraceColumn, kTraceLine, QImage(), QPoint());
        return;
    }
    strip.fill(Qt::transparent);
    QPainter g(&strip);
    g.translate(0, -top);
    for (int root = 0; root < roots; ++root) {
        const double y = s.y[size_t(root)];
        if (!inView(y, r)) continue;
        const int row = qvp->mapUniYToWndY(y);
        g.setPen(Qt::NoPen);
        g.setBrush(kRootColour[root]);
        g.drawEllipse(m_nTraceColumn - 3, row - 3, 7, 7);
        // As a marked point's label, on the side of the cursor with more room.
        qvp->drawRealPoint(g, CQVRealPoint(s.x, y), m_nTraceColumn < width / 2, root == 0, 4);
    }
    g.end();
    canvasPlot->overlaySet(m_nTraceColumn, kTraceLine, strip, QPoint(0, top));
}

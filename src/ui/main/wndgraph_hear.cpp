#include "ui/main/wndgraph.h"

#include "audio/audiograph.h"
#include "audio/audioplayer.h"
#include "graphpaper/cqvp.h"
#include "model/ccurvetable.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "platform/strval.h"
#include "ui/main/ccanvas.h"

#include <QImage>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <limits>

// Hearing the graph: Listen plays the curve in view as sound, the trace walks along it column by
// column. Both read the samples the last redraw drew (curveSamplesGet, the curve table's) and the view; the
// sound itself is the audio graph's (audio/), the plot and the concepts know nothing of it.

namespace {

// The marked points' colours: the plus root's (or only) red, the minus root's green.
const QColor kRootColour[2] = {QColor(0xFF, 0, 0), QColor(0, 0xFF, 0)};
// The trace's line: a mid grey that reads on the paper and does not pass for a curve.
const QColor kTraceLine(0x60, 0x60, 0x60);
// How long a step of the trace sounds.
constexpr double kStepSeconds = 0.15;
// Rows above and below the point that the cursor's label may cover.
constexpr int kLabelReach = 80;
// Between the point and its label.
constexpr int kLabelOffset = 4;

// A value as the trace says it: three significant digits, written as the fields write numbers.
QString valueSpoken(double value) {
    return kw::StrSpoken(value, 3);
}

// The value of a root in a column of the last redraw's curve; NaN where no dot is drawn.
double sampleAt(const CCurveTable& t, qint32 column, int root) {
    if (column < 0 || size_t(column) >= t.y.size()) return std::numeric_limits<double>::quiet_NaN();
    return t.y[size_t(column)][size_t(root)].value_or(std::numeric_limits<double>::quiet_NaN());
}

// The height of a line of text in one of the graph paper's fonts, as the paper measures it.
int paperTextHeight(const CQVFont& font) {
    QFont f(font.m_strFont);
    f.setBold(font.boldGet());
    f.setItalic(font.m_bItalic);
    f.setPointSize(std::clamp(font.m_nSize, 1, 1000));
    // Measured on a picture, as the paper measures its texts (its picture is drawn anew on asking).
    static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return QFontMetrics(QFont(f, &device)).height();
}

// Whether a point label above the dot at that row would reach into the band along the top edge
// where the paper writes the vertical axis' label (or past the edge itself).
bool labelAboveMeetsAxisLabel(const CQVP& qvp, int row, int offset) {
    if (!qvp.axesVisibleGet() || !qvp.axesShowLabelsGet()) return false;
    const int band = paperTextHeight(qvp.axesLabelsFontGet()) + 8;
    return row - offset - paperTextHeight(qvp.axesValuesFontGet()) < band;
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
        emit graphCommandsChanged();
    }
    escapeShortcutUpdate();
}

// Listen

bool wndGraph::graphListeningGet() const {
    return m_bListening && soundPlayingGet();
}

kw::AudioSound wndGraph::graphSoundGet() const {
    const CQVP* qvp = CQVPWnd::qvpGet();
    const CCurveTable& t = curveSamplesGet();
    if (!qvp || t.x.empty()) return {};
    kw::AudioCurve curve;
    curve.roots = std::max(1, t.roots);
    curve.columns.reserve(t.x.size());
    for (qint32 i = 0; i < qint32(t.x.size()); ++i)
        curve.columns.push_back({sampleAt(t, i, 0), sampleAt(t, i, 1)});
    const CQVRealRect& r = qvp->uniRectGet();
    kw::AudioView view;
    view.bottom = r.m_fBottom;
    view.top = r.m_fTop;
    // A column is a fixed step of world x; a two-root curve marks the plus root's solution first.
    const double x0 = t.x.front();
    const double step = t.x.size() > 1 ? t.x[1] - x0 : 1;
    for (qint32 i = 0; i < t.marked; ++i)
        view.marks.push_back({(t.markedX - x0) / step, curve.roots == 2 ? int(i) : 0});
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
    emit graphCommandsChanged();
    // The trace starts where it was left, or in the middle.
    const qint32 width = qint32(curveSamplesGet().x.size());
    traceStep(m_nTraceColumn > 0 && m_nTraceColumn < width ? m_nTraceColumn : width / 2);
}

bool wndGraph::traceKeyDown(QKeyEvent* event) {
    if (!m_bTracing || (event->modifiers() & ~Qt::KeypadModifier)) return false;
    const qint32 width = qint32(curveSamplesGet().x.size());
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
    const CCurveTable& t = curveSamplesGet();
    const qint32 width = qint32(t.x.size());
    m_nTraceColumn = std::clamp(column, 0, std::max(width - 1, 0));
    traceOverlayUpdate();
    plotAnnounce(traceReadoutGet());
    const CQVP* qvp = qvpGet();
    if (!qvp || width == 0) return;
    // A step's tone (or its silence) takes the place of a sweep that plays.
    m_bListening = false;
    // The point's tone: the first root drawn in view there; a step without one is silent.
    const CQVRealRect& r = qvp->uniRectGet();
    for (int root = 0; root < std::max(1, t.roots); ++root) {
        const double y = sampleAt(t, m_nTraceColumn, root);
        if (!inView(y, r)) continue;
        const double pan = width > 1 ? double(m_nTraceColumn) / (width - 1) : 0.5;
        soundPlay(kw::audioPointMake(y, root, pan, {r.m_fBottom, r.m_fTop, {}}, {}, kStepSeconds));
        return;
    }
    soundStop();
}

QString wndGraph::traceReadoutGet() const {
    const CEquation* equ = equationCurrentGet();
    const CCurveTable& t = curveSamplesGet();
    if (!equ || t.x.empty()) return QString();
    const qint32 hor = equ->graphHorVarGet(), calculated = equ->calcIdxGet();
    if (hor < 0 || calculated < 0 || size_t(hor) >= equ->m_variable.size() ||
        size_t(calculated) >= equ->m_variable.size())
        return QString();
    const auto withUnit = [](const CVariable& v, double value) {
        const QString unit = v.unitGet().trimmed();
        return unit.isEmpty() ? valueSpoken(value) : valueSpoken(value) + u' ' + unit;
    };
    const qint32 column = std::clamp<qint32>(m_nTraceColumn, 0, qint32(t.x.size()) - 1);
    const CVariable& h = *equ->m_variable[size_t(hor)];
    const CVariable& c = *equ->m_variable[size_t(calculated)];
    QStringList values;
    for (int root = 0; root < std::max(1, t.roots); ++root) {
        const double y = sampleAt(t, column, root);
        values << (std::isfinite(y) ? withUnit(c, y) : tr("no value"));
    }
    return h.m_strSymbol + u' ' + withUnit(h, t.x[size_t(column)]) + QLatin1String(", ") + c.m_strSymbol +
           u' ' + values.join(tr(" or "));
}

// The cursor is drawn over the canvas, never into the graph paper's picture: print, copy and
// export leave it out, as they leave out the focus ring. It shows where the student is looking,
// and on paper a stray line and label would read as part of the plot.
void wndGraph::traceOverlayUpdate() {
    CQVP* qvp = qvpGet();
    const CCurveTable& t = curveSamplesGet();
    const qint32 width = qint32(t.x.size());
    if (!m_bTracing || !qvp || width == 0 || !m_bGraphVisible) {
        canvasPlot->overlayClear();
        return;
    }
    m_nTraceColumn = std::clamp(m_nTraceColumn, 0, width - 1);
    const CQVRealRect& r = qvp->uniRectGet();
    // The dot and label of each root drawn in view, on a strip of the canvas as tall as they
    // reach: the plus root's label above its dot, the minus root's below.
    int top = INT_MAX, bottom = INT_MIN;
    const int roots = std::max(1, t.roots);
    for (int root = 0; root < roots; ++root)
        if (inView(sampleAt(t, m_nTraceColumn, root), r)) {
            const int row = qvp->mapUniYToWndY(sampleAt(t, m_nTraceColumn, root));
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
        const double y = sampleAt(t, m_nTraceColumn, root);
        if (!inView(y, r)) continue;
        const int row = qvp->mapUniYToWndY(y);
        g.setPen(Qt::NoPen);
        g.setBrush(kRootColour[root]);
        g.drawEllipse(m_nTraceColumn - 3, row - 3, 7, 7);
        // As a marked point's label, on the side of the cursor with more room; the plus root's
        // above its dot unless that is where the vertical axis is labelled.
        const bool above = root == 0 && !labelAboveMeetsAxisLabel(*qvp, row, kLabelOffset);
        qvp->drawRealPoint(g, CQVRealPoint(t.x[size_t(m_nTraceColumn)], y), m_nTraceColumn < width / 2, above,
                           kLabelOffset);
    }
    g.end();
    canvasPlot->overlaySet(m_nTraceColumn, kTraceLine, strip, QPoint(0, top));
}

#include "ui/main/wndgraph.h"

#include "graphpaper/cqvp.h"
#include "model/resources.h"
#include "platform/strval.h"
#include "ui/main/ccanvas.h"

#include <QKeyEvent>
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
    if (value == 0 || !std::isfinite(value)) return kw::Str(value);
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 2);
    const double rounded = std::round(value / unit) * unit;
    return kw::Str(std::isfinite(rounded) ? rounded : value);
}

QString pointSpoken(const CQVRealPoint& p) {
    return QLatin1Char('(') + kw::Str(p.m_fX) + kw::coordinateSeparator() + kw::Str(p.m_fY) +
           QLatin1Char(')');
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
    canvasPlot->accessibleDescriptionSourceSet([this] { return canvasPlotDescriptionGet(); });
    sbHor->setAccessibleName(tr("Scroll horizontally"));
    sbVer->setAccessibleName(tr("Scroll vertically"));
    editNotes->verticalScrollBar()->setAccessibleName(tr("Scroll notes"));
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

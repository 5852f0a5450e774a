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
    return QLatin1Char('(') + kw::Str(p.m_fX) + kw::coordinateSeparator() + kw::Str(p.m_fY) + QLatin1Char(')');
}

// "Solution at (9, 3)", "Solutions at (1, 2) and (-3, 4)".
QString solutionsSpoken(const std::vector<CQVRealPoint>& points) {
    if (points.empty()) return QStringLiteral("No solution marked.");
    QString text = QLatin1String(points.size() == 1 ? "Solution at " : "Solutions at ");
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) text += QLatin1String(i + 1 == points.size() ? " and " : ", ");
        text += pointSpoken(points[i]);
    }
    return text + QLatin1Char('.');
}

} // namespace

void wndGraph::accessibleNamesSet() {
    canvasPlot->setAccessibleName(QStringLiteral("Graph"));
    canvasPlot->accessibleDescriptionSourceSet([this] { return canvasPlotDescriptionGet(); });
    sbHor->setAccessibleName(QStringLiteral("Scroll horizontally"));
    sbVer->setAccessibleName(QStringLiteral("Scroll vertically"));
    editNotes->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll notes"));
}

QString wndGraph::canvasPlotDescriptionGet() const {
    const CQVP* qvp = CQVPWnd::qvpGet();
    if (!qvp) return QString();
    const auto label = [](const QString& shown, const QString& fallback) {
        return shown.trimmed().isEmpty() ? fallback : shown;
    };
    const CQVRealRect& r = qvp->uniRectGet();
    return label(qvp->axesLabelVerticalGet(), qvp->axesLabelVerticalDefaultGet()) + QLatin1String(" against ") +
           label(qvp->axesLabelHorizontalGet(), qvp->axesLabelHorizontalDefaultGet()) +
           QLatin1String(". Horizontal ") + rangeSpoken(r.m_fLeft) + QLatin1String(" to ") +
           rangeSpoken(r.m_fRight) + QLatin1String(", vertical ") + rangeSpoken(r.m_fBottom) +
           QLatin1String(" to ") + rangeSpoken(r.m_fTop) + QLatin1String(". ") + solutionsSpoken(m_ptMarked);
}

void wndGraph::canvasEquationPictureSet(const QImage* picture) {
    canvasEquation->pictureClear();
    if (picture) canvasEquation->pictureSet(*picture);
    const QString text = picture ? res::pictureTextGet(*picture) : QString();
    canvasEquation->setAccessibleDescription(text.isEmpty() ? QStringLiteral("Symbolic Equation") : text);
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
    default:
        return nullptr;
    }
}

void wndGraph::canvasPlot_KeyOverride(QKeyEvent* event) {
    if (plotKeyCommandGet(*event)) event->accept();
}

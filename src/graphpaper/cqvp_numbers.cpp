#include "graphpaper/cqvp.h"

#include "graphpaper/plotpainter.h"
#include "platform/strval.h"

#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>

// Numbers on the graph paper: scientific notation with a fixed number of significant digits,
// drawn as a mantissa, "x10" and a raised exponent, and point labels made of two of them.

namespace {

// More significant digits than a double carries show nothing new; fewer than one make no sense.
constexpr qint32 kMaxDigits = 17;

// A raised exponent's baseline sits this many pixels above the text's.
constexpr qint32 kRaise = 4;

// Splits value into mantissa and exponent texts; e is the exponent as a number (0 for zero and
// for values that are not finite, which show as "inf", "-inf" or "nan").
void realSplit(double value, qint32 digits, QString& mantissa, QString& exponent, int& e) {
    e = 0;
    exponent.clear();
    if (value == 0) {
        mantissa = QStringLiteral("0");
        return;
    }
    if (!std::isfinite(value)) {
        mantissa = std::isnan(value) ? QStringLiteral("nan")
                   : value < 0       ? QStringLiteral("-inf")
                                     : QStringLiteral("inf");
        return;
    }
    // The 'e' conversion rounds the mantissa to the decimals asked for and carries into the
    // exponent when it reaches 10 ("9.96" with one decimal is "1.0e+01").
    const int decimals = std::clamp(digits, 1, kMaxDigits) - 1;
    const QString s = QString::number(std::fabs(value), 'e', decimals);
    const qsizetype at = s.indexOf(QLatin1Char('e'));
    e = QStringView(s).mid(at + 1).toInt();
    mantissa = value < 0 ? QLatin1Char('-') + s.left(at) : s.left(at);
    // The mantissa's point is written as the desktop writes it ("1,5x10" on a German one).
    if (kw::decimalSeparator() != u'.') mantissa.replace(u'.', kw::decimalSeparator());
    exponent = QString::number(e);
}

// A coordinate as a plain point label writes it: at most one decimal, exponent inline with its
// sign ("1.5e+3", "2e+0", "-4.2e-2"), and "0" for zero.
QString pointLabelNumber(double value) {
    if (value == 0) return QStringLiteral("0");
    QString mantissa, exponent;
    int e;
    realSplit(value, 2, mantissa, exponent, e);
    if (!std::isfinite(value)) return mantissa;
    if (mantissa.endsWith(kw::decimalSeparator() + QLatin1String("0"))) mantissa.chop(2);
    return mantissa + (e < 0 ? QLatin1String("e") : QLatin1String("e+")) + exponent;
}

} // namespace

void CQVP::realPartsGet(double value, qint32 digits, QString& mantissa, QString& exponent) {
    int e;
    realSplit(value, digits, mantissa, exponent, e);
}

void CQVP::realDisplayGet(double value, qint32 digits, QString& text, QString& raised) {
    QString exponent;
    int e;
    realSplit(value, digits, text, exponent, e);
    raised.clear();
    if (e == 0) return;
    text += QLatin1String("x10");
    if (e != 1) raised = exponent;
}

const CQVP::NumberText& CQVP::numberTextGet(double value, qint32 digits) {
    // The separator is part of the key: a text written with a point never stands for a comma.
    const qint32 separatorBit = kw::decimalSeparator() == u'.' ? 0 : 1 << 30;
    const QPair<quint64, qint32> key(std::bit_cast<quint64>(value), digits | separatorBit);
    if (const auto it = m_draw_numberTexts.constFind(key); it != m_draw_numberTexts.cend()) return *it;
    if (m_draw_numberTexts.size() >= 4096) m_draw_numberTexts.clear();
    NumberText& t = m_draw_numberTexts[key];
    realDisplayGet(value, digits, t.text, t.raised);
    return t;
}

void CQVP::drawRealNumber(CPlotScene& scene, const CQVRealPoint& anchor, double value, qint32 digits,
                          Axis axis) {
    const NumberText& number = numberTextGet(value, digits);
    CachedFont* font = fontGet(m_qvFontAxesValues);
    if (!font) return;
    numberDraw(scene, *font, number, numberPlaceCalc(*font, number, anchor, axis));
}

void CQVP::numberDraw(CPlotScene& scene, CachedFont& font, const NumberText& number,
                      const NumberPlace& place) {
    textDraw(scene, font, place.left, place.baseline, number.text);
    textDraw(scene, font, place.raisedLeft, place.baseline - kRaise, number.raised);
}

CQVP::NumberPlace CQVP::numberPlaceCalc(CachedFont& font, const NumberText& number,
                                        const CQVRealPoint& anchor, Axis axis) {
    const qint32 textW = textWidth(font, number.text);
    const double w = textW + textWidth(font, number.raised);
    const double ascent = font.face.ascent;
    // Under the horizontal axis the number is centred on the anchor and hangs below it; left of
    // the vertical axis it ends at the anchor and is centred on it vertically.
    const bool under = axis == Axis::Horizontal;
    const double left = under ? anchor.m_fX - w / 2 : anchor.m_fX - w;
    const double baseline = under ? anchor.m_fY + ascent : anchor.m_fY + ascent / 2;
    const double top = baseline - ascent - (number.raised.isEmpty() ? 0 : kRaise);
    return {left, baseline, left + textW, QRectF(left, top, w, baseline + (font.height - ascent) - top)};
}

void CQVP::drawRealPoint(CPlotScene& scene, const CQVRealPoint& point, bool labelRight, bool labelAbove,
                         qint32 offset) {
    QString tx, rx, ty, ry;
    realDisplayGet(point.m_fX, m_nAxesValuesDigits, tx, rx);
    realDisplayGet(point.m_fY, m_nAxesValuesDigits, ty, ry);
    CachedFont* font = fontGet(m_qvFontAxesValues);
    if (!font) return;
    // The pieces in order; the odd ones are raised exponents (empty when not raised).
    const QString pieces[5] = {QLatin1Char('(') + tx, rx, kw::coordinateSeparator() + ty, ry,
                               QStringLiteral(")")};
    qint32 widths[5];
    qint64 total = 0;
    for (int k = 0; k < 5; ++k)
        total += widths[k] = textWidth(*font, pieces[k]);
    const double px = mapUniXToWndX(point.m_fX);
    const double py = mapUniYToWndY(point.m_fY);
    const double below = std::trunc(font->height * 0.5 + offset);
    const double baseline = py + (labelAbove ? -double(offset) : below);
    // The label measured as the sum of its pieces, which is where the last one ends: a label to
    // the left then ends exactly offset pixels before the point whatever its length.
    double x = labelRight ? px + offset : px - double(total) - offset;
    for (int k = 0; k < 5; ++k) {
        textDraw(scene, *font, x, k % 2 ? baseline - kRaise : baseline, pieces[k]);
        x += widths[k];
    }
}

void CQVP::drawPointLabel(CPlotScene& scene, const CQVRealPoint& point, qint32 offset, bool labelRight,
                          bool labelAbove) {
    CachedFont* font = fontGet(m_qvFontAxesValues);
    if (!font) return;
    const QString label = QLatin1Char('(') + pointLabelNumber(point.m_fX) + kw::coordinateSeparator() +
                          pointLabelNumber(point.m_fY) + QLatin1Char(')');
    const double px = mapUniXToWndX(point.m_fX);
    const double py = mapUniYToWndY(point.m_fY);
    const double x = labelRight ? px + offset : px - offset - textWidth(*font, label);
    const double y = labelAbove ? py - offset - 2 : py + offset + font->height;
    textDraw(scene, *font, x, y, label);
}

// Drawn through a painter at once: the label goes into a description of its own, measured on
// the painter's device, which is then drawn as the picture shows it.

template <typename Describe> void CQVP::paintNow(QPainter& g, Describe describe) {
    const QPaintDevice* device = g.device();
    if (!device) return;
    const auto dpm = [](int dpi) { return qRound(dpi / 0.0254); };
    // The description reaches as far as the device shows, in the painter's own coordinates (a
    // strip of the canvas translated onto a small picture shows canvas rows far below its size).
    bool invertible = false;
    const QTransform toWorld = g.worldTransform().inverted(&invertible);
    QRectF visible(0, 0, device->width(), device->height());
    if (invertible) visible = toWorld.mapRect(visible);
    const auto extent = [](double v) { return int(std::max<qint64>(pixelNear(std::ceil(v)), 0)); };
    CPlotScene scene;
    scene.reset(QSize(extent(visible.right()), extent(visible.bottom())), dpm(device->logicalDpiX()),
                dpm(device->logicalDpiY()));
    m_textDevice = device;
    describe(scene);
    m_textDevice = nullptr;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    for (const CPlotScene::Item& item : scene.itemsGet())
        plotItemPaint(g, scene, item, PlotItemStyle::Pixels);
    g.restore();
}

void CQVP::drawRealNumber(QPainter& g, const CQVRealPoint& anchor, double value, qint32 digits, Axis axis) {
    paintNow(g, [&](CPlotScene& scene) { drawRealNumber(scene, anchor, value, digits, axis); });
}

void CQVP::drawRealPoint(QPainter& g, const CQVRealPoint& point, bool labelRight, bool labelAbove,
                         qint32 offset) {
    paintNow(g, [&](CPlotScene& scene) { drawRealPoint(scene, point, labelRight, labelAbove, offset); });
}

void CQVP::drawPointLabel(QPainter& g, const CQVRealPoint& point, qint32 offset, bool labelRight,
                          bool labelAbove) {
    paintNow(g, [&](CPlotScene& scene) { drawPointLabel(scene, point, offset, labelRight, labelAbove); });
}

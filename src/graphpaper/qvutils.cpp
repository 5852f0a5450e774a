#include "graphpaper/qvutils.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QVUtils {

namespace {

constexpr int kSwatchW = 24;
constexpr int kSwatchH = 12;
constexpr qint32 kBoxRoom = 16;

// Leading decimal integer of a text (blanks, optional sign, digits), 0 when there is none;
// saturated at the int32 range.
qint32 leadingInt(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    qint64 value = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i)
        value = std::min<qint64>(value * 10 + (s[i].unicode() - u'0'), qint64(1) << 32);
    if (negative) value = -value;
    return qint32(
        std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Field n (from 1) of a text split at sep, empty when there are fewer fields.
QString nthField(const QString& text, const QString& sep, int n) {
    return text.split(sep).value(n - 1);
}

qint32 textWidthOn(QPainter* g, const QWidget* control, const QString& text) {
    if (g && g->isActive()) {
        g->save();
        g->setFont(control->font());
        const qint32 w = g->fontMetrics().horizontalAdvance(text);
        g->restore();
        return w;
    }
    return control->fontMetrics().horizontalAdvance(text);
}

// The part of the surface a line can show on, in the painter's own coordinates.
QRectF visibleRectOf(const QPainter& g) {
    const QPaintDevice* device = g.device();
    QRectF rect(0, 0, device ? device->width() : 0, device ? device->height() : 0);
    bool invertible = false;
    const QTransform inverse = g.worldTransform().inverted(&invertible);
    if (invertible) rect = inverse.mapRect(rect);
    if (g.hasClipping()) rect = rect.intersected(g.clipBoundingRect());
    return rect;
}

// The range [lo, hi] of distances s along the ray p + s * d (s in [0, length]) that lies inside
// rect, by clipping against each side in turn. False when the ray misses the rectangle.
bool rayClip(QPointF p, QPointF d, double length, const QRectF& rect, double& lo, double& hi) {
    lo = 0, hi = length;
    const double pv[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double qv[4] = {p.x() - rect.left(), rect.right() - p.x(), p.y() - rect.top(),
                          rect.bottom() - p.y()};
    for (int k = 0; k < 4; ++k) {
        if (std::fabs(pv[k]) < 1e-12) {
            if (qv[k] < 0) return false;
            continue;
        }
        const double t = qv[k] / pv[k];
        if (pv[k] < 0)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
    }
    return lo <= hi;
}

} // namespace

void bbIconUpdate(QToolButton* button, QRgb clr) {
    if (!button) return;
    // At the button's pixel density, so the swatch stays sharp on a high-density screen.
    const qreal ratio = button->devicePixelRatioF();
    QPixmap pic(QSizeF(QSizeF(kSwatchW, kSwatchH) * ratio).toSize());
    if (pic.isNull()) return;
    pic.setDevicePixelRatio(ratio);
    pic.fill(Qt::transparent);
    const QPalette& pal = button->palette();
    {
        QPainter g(&pic);
        const int w = kSwatchW, h = kSwatchH;
        if (button->isEnabled()) {
            g.setPen(QPen(pal.color(QPalette::Light), 1));
            g.drawLine(0, 0, w - 1, 0);
            g.drawLine(0, 1, 0, h - 1);
            g.setPen(QPen(pal.color(QPalette::Dark), 1));
            g.drawLine(w - 1, h - 1, 1, h - 1);
            g.drawLine(w - 1, h - 1, w - 1, 1);
        } else {
            g.setPen(QPen(pal.color(QPalette::Button), 1));
            g.drawRect(0, 0, w - 1, h - 1);
        }
        g.fillRect(1, 1, w - 2, h - 2, QColor::fromRgb(clr & 0xFFFFFF));
    }
    button->setIcon(QIcon());
    button->setIconSize(QSize(kSwatchW, kSwatchH));
    button->setIcon(QIcon(pic));
    button->update();
}

qint32 lblWidthCalc(QPainter* g, const QLabel* label) {
    if (!label) return 0;
    return textWidthOn(g, label, label->text());
}

qint32 cbWidthCalc(QPainter* g, const QCheckBox* box) {
    if (!box) return kBoxRoom;
    // 16 pixels hold the box of a compact style; a style that draws a larger box or leaves a
    // wider gap before the caption gets what it asks for, so no caption is ever cut off.
    const QString text = box->text();
    const qint32 styleRoom =
        text.isEmpty() ? 0 : box->sizeHint().width() - box->fontMetrics().horizontalAdvance(text);
    return textWidthOn(g, box, text) + std::max(kBoxRoom, styleRoom);
}

void windowStateSet(QWidget*, qint32) {}

qint32 windowStateGet(QWidget*) {
    return 0;
}

bool windowEnable(QWidget*, bool) {
    return false;
}

void windowsEnableAll(bool enable) {
    for (QWidget* w : QApplication::topLevelWidgets())
        windowEnable(w, enable);
}

bool fontAvailable(const QString& name) {
    const QStringList families = QFontDatabase::families();
    return std::find(families.begin(), families.end(), name) != families.end();
}

bool fontDlg(QWidget*, CQVFont&) {
    return false;
}

bool colorDlg(QWidget* owner, QRgb& clr) {
    QColorDialog dialog(QColor::fromRgb(clr & 0xFFFFFF), owner);
    dialog.setWindowTitle(QCoreApplication::translate("QVUtils", "Select Axes Color"));
    if (dialog.exec() != QDialog::Accepted) return false;
    clr = dialog.selectedColor().rgb() & 0xFFFFFF;
    return true;
}

void versionFromString(const QString& text, qint32& major, qint32& minor, qint32& revision, qint32& stage,
                       qint32& nonRelease) {
    // The stage letters are tried in this order; the first present decides.
    static const struct {
        QString letter;
        qint32 stage;
    } stages[] = {{QStringLiteral("d"), 0}, {QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}};
    QString base = text;
    stage = 3;
    nonRelease = leadingInt(nthField(text, QStringLiteral("f"), 2));
    for (const auto& s : stages) {
        if (text.contains(s.letter)) {
            base = nthField(text, s.letter, 1);
            stage = s.stage;
            nonRelease = leadingInt(nthField(text, s.letter, 2));
            break;
        }
    }
    major = leadingInt(nthField(base, QStringLiteral("."), 1));
    minor = leadingInt(nthField(base, QStringLiteral("."), 2));
    revision = leadingInt(nthField(base, QStringLiteral("."), 3));
}

void DrawLine(QPainter& g, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 dash, qint32 gap) {
    if (!g.isActive()) return;
    const double step = double(dash) + double(gap);
    if (step <= 0) {
        g.drawLine(x1, y1, x2, y2);
        return;
    }
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double angle = std::atan2(dy, dx);
    const double c = std::cos(angle), s = std::sin(angle);
    const double count = std::floor(std::sqrt(dx * dx + dy * dy) / step);

    // Dashes i = 0 .. count start at distance i * step; draw only those reaching the surface.
    double lo = 0, hi = 0;
    const double reach = count * step + std::max(0, dash);
    QRectF visible = visibleRectOf(g).adjusted(-1, -1, 1, 1);
    if (!rayClip(QPointF(x1, y1), QPointF(c, s), reach, visible, lo, hi)) return;
    const double first = std::max(0.0, std::floor((lo - std::max(0, dash)) / step));
    const double last = std::min(count, std::ceil(hi / step));
    for (double i = first; i <= last; ++i) {
        const double x = x1 + c * step * i, y = y1 + s * step * i;
        g.drawLine(int(pixelNear(x)), int(pixelNear(y)), int(pixelNear(x + c * dash)),
                   int(pixelNear(y + s * dash)));
    }
}

namespace {

const QString kHttp = QStringLiteral("http://");
const QString kHttps = QStringLiteral("https://");

QString removeFirst(QString text, const QString& what) {
    const qsizetype at = text.indexOf(what);
    if (at >= 0) text.remove(at, what.size());
    return text;
}

} // namespace

QString urlStripHTTP(const QString& url) {
    const QString scheme = url.contains(kHttp) ? kHttp : kHttps;
    return removeFirst(removeFirst(url, scheme), QStringLiteral("/"));
}

QString urlMakeHTTP(const QString& domain) {
    QString url = domain;
    if (!url.contains(kHttp) && !url.contains(kHttps)) {
        if (!url.contains(QStringLiteral("www."))) url.prepend(QStringLiteral("www."));
        url.prepend(kHttp);
    }
    if (!url.endsWith(u'/')) url += u'/';
    return url;
}

QString urlMakeMAILTO(const QString& domain, const QString& mailbox, bool withScheme) {
    const QString host = removeFirst(urlStripHTTP(domain), QStringLiteral("www."));
    const QString address = mailbox + u'@' + host;
    return withScheme ? QStringLiteral("mailto:") + address : address;
}

} // namespace QVUtils

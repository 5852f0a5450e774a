#include "ui/main/pagesetup.h"

#include <QHash>
#include <QMarginsF>
#include <QSizeF>
#include <QStringList>

#include <cmath>

namespace kw {

namespace {

// Sizes are in points; nothing printable is larger than this.
constexpr double kMaxPoints = 1e6;

QString num(double v) {
    return QString::number(v, 'g', 17);
}

std::optional<double> numParse(const QString& text, double lo, double hi) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<int> intParse(const QString& text, int lo, int hi) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < lo || v > hi) return std::nullopt;
    return v;
}

} // namespace

// "size=9;w=595.27559055118115;h=841.88976377952747;orientation=0;units=0;margins=10,10,10,10"
QString pageSetupStringGet(const QPageLayout& layout) {
    const QPageSize size = layout.pageSize();
    const QSizeF pt = size.sizePoints();
    const QMarginsF m = layout.margins();
    return QStringLiteral("size=%1;w=%2;h=%3;orientation=%4;units=%5;margins=%6,%7,%8,%9")
        .arg(int(size.id()))
        .arg(num(pt.width()), num(pt.height()))
        .arg(int(layout.orientation()))
        .arg(int(layout.units()))
        .arg(num(m.left()), num(m.top()), num(m.right()), num(m.bottom()));
}

std::optional<QPageLayout> pageSetupStringParse(const QString& setup) {
    QHash<QString, QString> fields;
    for (const QString& item : setup.split(u';')) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq <= 0) return std::nullopt;
        fields.insert(item.left(eq), item.mid(eq + 1));
    }
    const auto id = intParse(fields.value(QStringLiteral("size")), 0, int(QPageSize::LastPageSize));
    const auto w = numParse(fields.value(QStringLiteral("w")), 1e-3, kMaxPoints);
    const auto h = numParse(fields.value(QStringLiteral("h")), 1e-3, kMaxPoints);
    const auto orientation = intParse(fields.value(QStringLiteral("orientation")), 0, 1);
    const auto units = intParse(fields.value(QStringLiteral("units")), 0, int(QPageLayout::Cicero));
    const QStringList m = fields.value(QStringLiteral("margins")).split(u',');
    if (!id || !w || !h || !orientation || !units || m.size() != 4) return std::nullopt;
    QMarginsF margins;
    std::optional<double> side[4];
    for (int i = 0; i < 4; ++i)
        if (!(side[i] = numParse(m[i], 0, kMaxPoints))) return std::nullopt;
    margins = QMarginsF(*side[0], *side[1], *side[2], *side[3]);

    const auto sizeId = QPageSize::PageSizeId(*id);
    const QPageSize size = sizeId == QPageSize::Custom
                               ? QPageSize(QSizeF(*w, *h), QPageSize::Point, QString(), QPageSize::ExactMatch)
                               : QPageSize(sizeId);
    QPageLayout layout(size, QPageLayout::Orientation(*orientation), margins, QPageLayout::Unit(*units));
    if (!layout.isValid()) return std::nullopt;
    return layout;
}

} // namespace kw

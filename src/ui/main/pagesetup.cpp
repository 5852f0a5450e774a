/*
 * Turns a page layout into one line of name=value fields and back. Writing puts every field in;
 * parsing splits the line into a table by name, checks each field's range and only then builds the
 * layout. One missing or bad field rejects the whole string, so a caller never gets a half-read
 * setup.
 */
#include "ui/main/pagesetup.h"

#include <QHash>
#include <QMarginsF>
#include <QSizeF>
#include <QStringList>

#include <cmath>

namespace kw {

namespace {

// No printable size or margin is larger than this, in any unit.
constexpr double kMaxSize = 1e6;

// Seventeen significant digits bring any double back unchanged through text.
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

// "size=5;w=210;h=297;sizeunits=0;orientation=0;units=0;margins=10,10,10,10": a paper known by
// its id, or a custom one by its size in the units it was defined in.
QString pageSetupStringGet(const QPageLayout& layout) {
    const QPageSize size = layout.pageSize();
    const QSizeF def = size.definitionSize();
    const QMarginsF m = layout.margins();
    // Each arg call fills the lowest markers left, so the calls must keep the order of the fields.
    return QStringLiteral("size=%1;w=%2;h=%3;sizeunits=%4;orientation=%5;units=%6;margins=%7,%8,%9,%10")
        .arg(int(size.id()))
        .arg(num(def.width()), num(def.height()))
        .arg(int(size.definitionUnits()))
        .arg(int(layout.orientation()))
        .arg(int(layout.units()))
        .arg(num(m.left()), num(m.top()), num(m.right()), num(m.bottom()));
}

std::optional<QPageLayout> pageSetupStringParse(const QString& setup) {
    QHash<QString, QString> fields;
    for (const QString& item : setup.split(u';')) {
        const qsizetype eq = item.indexOf(u'=');
        // An item without "=" or without a name fails, and so does an empty string or a trailing
        // ";", as both leave an empty item.
        if (eq <= 0) return std::nullopt;
        fields.insert(item.left(eq), item.mid(eq + 1));
    }
    // A missing field reads as empty text, which is no number. The upper bounds keep the casts to
    // Qt's enums below within their values.
    const auto id = intParse(fields.value(QStringLiteral("size")), 0, int(QPageSize::LastPageSize));
    const auto w = numParse(fields.value(QStringLiteral("w")), 1e-3, kMaxSize);
    const auto h = numParse(fields.value(QStringLiteral("h")), 1e-3, kMaxSize);
    const auto sizeUnits = intParse(fields.value(QStringLiteral("sizeunits")), 0, int(QPageSize::Cicero));
    const auto orientation = intParse(fields.value(QStringLiteral("orientation")), 0, 1);
    const auto units = intParse(fields.value(QStringLiteral("units")), 0, int(QPageLayout::Cicero));
    const QStringList m = fields.value(QStringLiteral("margins")).split(u',');
    // Width and height are required even for a paper known by its id, though only a custom one
    // uses them.
    if (!id || !w || !h || !sizeUnits || !orientation || !units || m.size() != 4) return std::nullopt;
    QMarginsF margins;
    std::optional<double> side[4];
    for (int i = 0; i < 4; ++i)
        if (!(side[i] = numParse(m[i], 0, kMaxSize))) return std::nullopt;
    // The order is the one written: left, top, right, bottom.
    margins = QMarginsF(*side[0], *side[1], *side[2], *side[3]);

    const auto sizeId = QPageSize::PageSizeId(*id);
    // ExactMatch keeps a custom size that is merely close to a standard paper from being taken for
    // it.
    const QPageSize size =
        sizeId == QPageSize::Custom
            ? QPageSize(QSizeF(*w, *h), QPageSize::Unit(*sizeUnits), QString(), QPageSize::ExactMatch)
            : QPageSize(sizeId);
    QPageLayout layout(size, QPageLayout::Orientation(*orientation), margins, QPageLayout::Unit(*units));
    if (!layout.isValid()) return std::nullopt;
    return layout;
}

} // namespace kw

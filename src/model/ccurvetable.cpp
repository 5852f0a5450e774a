/*
 * Turns a curve table into spreadsheet text. curveTableRowsGet builds a single grid of texts, and
 * the CSV and tab-separated writers both walk it, so they differ only in separators, line ends and
 * the treatment of special characters. No state is kept between calls.
 */
#include "model/ccurvetable.h"

#include "platform/strval.h"

#include <QCoreApplication>

using kw::Str;

namespace {

QString header(const QString& name, const QString& unit) {
    return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + u')';
}

QString cell(const std::optional<double>& value) {
    return value ? Str(*value) : QString();
}

QString csvField(const QString& field, QChar separator) {
    if (!field.contains(separator) && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    QString quoted = field;
    // Doubled before the outer quotes go on, so those stay single: a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

std::vector<std::vector<QString>> curveTableRowsGet(const CCurveTable& t) {
    std::vector<std::vector<QString>> rows;
    // Not even a header is made, so both writers return an empty text.
    if (t.roots < 1) return rows;
    std::vector<QString> head{header(t.horName, t.horUnit), header(t.calcName, t.calcUnit)};
    if (t.roots > 1) head.push_back(header(t.calcName + u'2', t.calcUnit));
    head.push_back(QCoreApplication::translate("CCurveTable", "Note"));
    rows.push_back(std::move(head));
    // Stops at the shorter column, so neither is read past its end.
    for (size_t i = 0; i < t.x.size() && i < t.y.size(); ++i) {
        std::vector<QString> row{Str(t.x[i]), cell(t.y[i][0])};
        if (t.roots > 1) row.push_back(cell(t.y[i][1]));
        // The empty note keeps the row as wide as the header: three cells for one root, four for
        // two.
        row.emplace_back();
        rows.push_back(std::move(row));
    }
    if (t.marked > 0) {
        std::vector<QString> row{Str(t.markedX), Str(t.markedY[0])};
        if (t.roots > 1) row.push_back(t.marked > 1 ? Str(t.markedY[1]) : QString());
        row.push_back(QCoreApplication::translate("CCurveTable", "marked solution"));
        rows.push_back(std::move(row));
    }
    return rows;
}

QChar curveTableCsvSeparatorGet() {
    // A sample number shows the decimal sign in use: "0,5" selects the semicolon.
    return Str(0.5).contains(u',') ? u';' : u',';
}

QString curveTableCsvGet(const CCurveTable& table, QChar separator) {
    QString out;
    for (const std::vector<QString>& row : curveTableRowsGet(table)) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += separator;
            out += csvField(row[i], separator);
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

QString curveTableTsvGet(const CCurveTable& table) {
    QString out;
    for (const std::vector<QString>& row : curveTableRowsGet(table)) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += u'\t';
            // Fields are not quoted here, so a tab inside one would shift the cells after it.
            QString field = row[i];
            field.replace(u'\t', u' ');
            out += field;
        }
        out += u'\n';
    }
    return out;
}

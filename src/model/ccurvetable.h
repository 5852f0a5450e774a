#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The curve of the graph as numbers, for a spreadsheet: the world x of every pixel column the
// plot samples, the value (one per root) its dot stands for, none where the column has no dot,
// and the solution the graph marks.
struct CCurveTable {
    QString horName; // symbol and unit of the horizontal-axis variable ("xf", "m")
    QString horUnit;
    QString calcName; // symbol and unit of the calculated variable ("d", "m")
    QString calcUnit;
    qint32 roots = 0; // value columns: 0 when nothing is plotted, 2 for a two-root branch
    std::vector<double> x;
    std::vector<std::array<std::optional<double>, 2>> y;
    qint32 marked = 0; // marked solutions: 0, 1 or 2
    double markedX = 0;
    std::array<double, 2> markedY{};
};

// The rows of the table as texts: a header ("xf (m)", "d (m)", a second root's column "t2 (s)",
// and a note column), one row per pixel column with empty cells where nothing is drawn, and the
// marked solution last, noted as such. Numbers are written by the program's number-to-text
// conversion.
std::vector<std::vector<QString>> curveTableRowsGet(const CCurveTable& table);

// The field separator of a CSV file: ';' where numbers are written with a decimal comma, ','
// otherwise.
QChar curveTableCsvSeparatorGet();
// The table as CSV (RFC 4180): fields holding the separator, a quote or a line break quoted,
// quotes doubled, every record ended by CR LF.
QString curveTableCsvGet(const CCurveTable& table, QChar separator);
// The table as tab-separated lines, which spreadsheets paste into cells.
QString curveTableTsvGet(const CCurveTable& table);

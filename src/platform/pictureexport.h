#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace kw {

// Formats the picture can be saved in: lower-case suffixes of QImageWriter's formats, "png"
// first (the default), duplicates such as "jpeg"/"jpg" kept as the writer names them.
QStringList pictureExportFormats();
// The save dialog's filters, one per format ("PNG image (*.png)"), in the order above.
QStringList pictureExportFilters();
// The format a file will be written in: the path's suffix when it is a known format, else the
// selected filter's, else "png".
QString pictureExportFormatFor(const QString& path, const QString& selectedFilter);

// Writes the picture; on failure returns false and, when error is given, the writer's reason.
// A path without a known suffix gets the format's suffix appended.
bool pictureWrite(const QImage& image, QString path, const QString& selectedFilter, QString* error = nullptr,
                  QString* writtenPath = nullptr);

// Asks for a file with the save dialog (the suggested name is "<baseName>.png") and writes the
// picture there. Returns false when the user cancels or writing fails; a failure is reported
// in a message box.
bool pictureExport(QWidget* parent, const QImage& image, const QString& baseName);

} // namespace kw

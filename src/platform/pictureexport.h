#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QWidget;

namespace kw {

// A picture to save. The image formats write the image; PDF and SVG draw the picture through
// paint, which draws it in the image's logical pixels at the top-left corner onto a device of the
// image's resolution, so that lines stay lines and text stays text. Without paint they hold the
// image itself.
struct PictureSource {
    PictureSource(QImage picture, std::function<void(QPainter&)> paintRoutine = {})
        : image(std::move(picture)), paint(std::move(paintRoutine)) {}
    QImage image;
    std::function<void(QPainter&)> paint;
};

// Formats the picture can be saved in: lower-case suffixes, "png" first (the default), then the
// vector formats "pdf" and "svg", then QImageWriter's other formats, duplicates such as
// "jpeg"/"jpg" kept as the writer names them.
QStringList pictureExportFormats();
// The save dialog's filters, one per format ("PNG image (*.png)", "PDF document (*.pdf)"), in
// the order above.
QStringList pictureExportFilters();
// The format a file will be written in: the path's suffix when it is a known format, else the
// selected filter's, else "png".
QString pictureExportFormatFor(const QString& path, const QString& selectedFilter);

// The picture as a file of the format holds it; empty, with the reason in error, when it cannot
// be made. A PDF page and an SVG drawing have the image's logical size at its resolution.
QByteArray pictureEncode(const PictureSource& source, const QString& format, QString* error = nullptr);

// Writes data to path through a temporary file beside it that replaces path only once all of it
// is written: a failure leaves whatever was at path as it was, and no other file behind.
bool fileWriteAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);

// Writes the picture; on failure returns false and, when error is given, the reason. A path
// without a known suffix gets the format's suffix appended.
bool pictureWrite(const PictureSource& source, QString path, const QString& selectedFilter,
                  QString* error = nullptr, QString* writtenPath = nullptr);

// Asks for a file with the save dialog (the suggested name is "<baseName>.png") and writes the
// picture there. Returns false when the user cancels or writing fails; a failure is reported
// in a message box.
bool pictureExport(QWidget* parent, const PictureSource& source, const QString& baseName);

} // namespace kw

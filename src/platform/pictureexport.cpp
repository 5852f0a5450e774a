#include "platform/pictureexport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace kw {

namespace {

// The formats drawn rather than written pixel by pixel, with their filters' names.
struct VectorFormat {
    const char* suffix;
    const char* name;
};
constexpr VectorFormat kVectorFormats[] = {{"pdf", QT_TRANSLATE_NOOP("PictureExport", "PDF document")},
                                           {"svg", QT_TRANSLATE_NOOP("PictureExport", "SVG drawing")}};

QString suffixOfFilter(const QString& filter) {
    const qsizetype open = filter.indexOf(QStringLiteral("(*."));
    const qsizetype close = filter.indexOf(u')', open);
    if (open < 0 || close < 0) return {};
    return filter.mid(open + 3, close - open - 3).toLower();
}

// The picture drawn onto the device at the top-left corner in its logical pixels; what names the
// document in a failure's reason.
bool pictureDraw(QPaintDevice& device, const PictureSource& source, const QString& what, QString* error) {
    QPainter g;
    if (!g.begin(&device)) {
        if (error)
            *error = QCoreApplication::translate("PictureExport", "The %1 could not be started.").arg(what);
        return false;
    }
    if (source.paint)
        source.paint(g);
    else
        g.drawImage(QPointF(0, 0), source.image);
    if (g.end()) return true;
    if (error) *error = QCoreApplication::translate("PictureExport", "The %1 could not be made.").arg(what);
    return false;
}

// One page of the picture's logical size, its unit a logical pixel. The writer measures pages in
// whole points: the page is rounded up, so the picture fits whole, and at most half a point of
// white lies beyond it at the right and bottom.
bool pdfEncode(const PictureSource& source, QIODevice& out, QString* error) {
    const QImage& image = source.image;
    const QSizeF size = image.deviceIndependentSize();
    QPdfWriter writer(&out);
    writer.setCreator(QStringLiteral("Kwintrel"));
    writer.setResolution(image.logicalDpiY());
    const QSizeF points(std::ceil(size.width() * 72 / image.logicalDpiX()),
                        std::ceil(size.height() * 72 / image.logicalDpiY()));
    writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    return pictureDraw(writer, source, QCoreApplication::translate("PictureExport", "PDF document"), error);
}

// A drawing of the picture's logical size, its unit a logical pixel. The generator gives the
// drawing's size in millimetres rounded to 4 decimals, which a renderer at the screen's
// resolution rounds up to a pixel more than the picture has: it is given in points instead,
// exact to the pixel.
bool svgEncode(const PictureSource& source, QIODevice& out, QString* error) {
    const QImage& image = source.image;
    const QSizeF size = image.deviceIndependentSize();
    QBuffer drawing;
    drawing.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&drawing);
        generator.setResolution(image.logicalDpiY());
        generator.setSize(size.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), size));
        if (!pictureDraw(generator, source, QCoreApplication::translate("PictureExport", "SVG drawing"),
                         error))
            return false;
    }
    const QString points = QStringLiteral("<svg width=\"%1pt\" height=\"%2pt\"")
                               .arg(size.width() * 72 / image.logicalDpiX(), 0, 'g', 10)
                               .arg(size.height() * 72 / image.logicalDpiY(), 0, 'g', 10);
    QByteArray data = drawing.data();
    static const QRegularExpression millimetres(
        QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
    const QRegularExpressionMatch m = millimetres.match(QString::fromLatin1(data.left(512)));
    if (m.hasMatch()) data.replace(m.capturedStart(), m.capturedLength(), points.toLatin1());
    return out.write(data) == data.size();
}

} // namespace

QStringList pictureExportFormats() {
    QStringList formats{QStringLiteral("png")};
    for (const VectorFormat& v : kVectorFormats)
        formats << QString::fromLatin1(v.suffix);
    for (const QByteArray& f : QImageWriter::supportedImageFormats()) {
        const QString name = QString::fromLatin1(f).toLower();
        if (!formats.contains(name)) formats << name;
    }
    return formats;
}

QStringList pictureExportFilters() {
    QStringList filters;
    for (const QString& f : pictureExportFormats()) {
        QString name = QCoreApplication::translate("PictureExport", "%1 image").arg(f.toUpper());
        for (const VectorFormat& v : kVectorFormats)
            if (f == QLatin1String(v.suffix)) name = QCoreApplication::translate("PictureExport", v.name);
        filters << QStringLiteral("%1 (*.%2)").arg(name, f);
    }
    return filters;
}

QString pictureExportFormatFor(const QString& path, const QString& selectedFilter) {
    const QStringList formats = pictureExportFormats();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (formats.contains(suffix)) return suffix;
    const QString fromFilter = suffixOfFilter(selectedFilter);
    if (formats.contains(fromFilter)) return fromFilter;
    return QStringLiteral("png");
}

QByteArray pictureEncode(const PictureSource& source, const QString& format, QString* error) {
    if (source.image.isNull()) {
        if (error) *error = QCoreApplication::translate("PictureExport", "There is no picture to save.");
        return {};
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool done = false;
    if (format == QLatin1String("pdf")) {
        done = pdfEncode(source, buffer, error);
    } else if (format == QLatin1String("svg")) {
        done = svgEncode(source, buffer, error);
    } else {
        QImageWriter writer(&buffer, format.toLatin1());
        done = writer.write(source.image);
        if (!done && error) *error = writer.errorString();
    }
    if (!done) return {};
    return buffer.data();
}

bool fileWriteAtomic(const QString& path, const QByteArray& data, QString* error) {
    QSaveFile file(path);
    // Unwritten, the temporary file goes with the QSaveFile, and the target stays untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit()) return true;
    if (error) *error = file.errorString();
    return false;
}

bool pictureWrite(const PictureSource& source, QString path, const QString& selectedFilter, QString* error,
                  QString* writtenPath) {
    const QString format = pictureExportFormatFor(path, selectedFilter);
    if (QFileInfo(path).suffix().toLower() != format) path += u'.' + format;
    if (writtenPath) *writtenPath = path;
    const QByteArray data = pictureEncode(source, format, error);
    return !data.isEmpty() && fileWriteAtomic(path, data, error);
}

bool pictureExport(QWidget* parent, const PictureSource& source, const QString& baseName) {
    const QStringList filters = pictureExportFilters();
    QString selected = filters.value(0);
    const QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("PictureExport", "Export Graph"),
        baseName + QStringLiteral(".png"), filters.join(QStringLiteral(";;")), &selected);
    if (path.isEmpty()) return false;
    QString error;
    QString written;
    if (pictureWrite(source, path, selected, &error, &written)) return true;
    QMessageBox::warning(
        parent, QCoreApplication::translate("PictureExport", "Export Graph"),
        QCoreApplication::translate("PictureExport", "The picture could not be saved to %1: %2")
            .arg(written, error));
    return false;
}

} // namespace kw

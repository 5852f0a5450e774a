#include "platform/pictureexport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>

namespace kw {

namespace {

QString suffixOfFilter(const QString& filter) {
    const qsizetype open = filter.indexOf(QStringLiteral("(*."));
    const qsizetype close = filter.indexOf(u')', open);
    if (open < 0 || close < 0) return {};
    return filter.mid(open + 3, close - open - 3).toLower();
}

} // namespace

QStringList pictureExportFormats() {
    QStringList formats;
    for (const QByteArray& f : QImageWriter::supportedImageFormats()) {
        const QString name = QString::fromLatin1(f).toLower();
        if (!formats.contains(name)) formats << name;
    }
    formats.removeAll(QStringLiteral("png"));
    formats.prepend(QStringLiteral("png"));
    return formats;
}

QStringList pictureExportFilters() {
    QStringList filters;
    for (const QString& f : pictureExportFormats())
        filters << QStringLiteral("%1 image (*.%2)").arg(f.toUpper(), f);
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

bool pictureWrite(const QImage& image, QString path, const QString& selectedFilter, QString* error,
                  QString* writtenPath) {
    const QString format = pictureExportFormatFor(path, selectedFilter);
    if (QFileInfo(path).suffix().toLower() != format) path += u'.' + format;
    if (writtenPath) *writtenPath = path;
    if (image.isNull()) {
        if (error) *error = QStringLiteral("There is no picture to save.");
        return false;
    }
    QImageWriter writer(path, format.toLatin1());
    if (writer.write(image)) return true;
    if (error) *error = writer.errorString();
    return false;
}

bool pictureExport(QWidget* parent, const QImage& image, const QString& baseName) {
    const QStringList filters = pictureExportFilters();
    QString selected = filters.value(0);
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Export Graph"),
                                                      baseName + QStringLiteral(".png"),
                                                      filters.join(QStringLiteral(";;")), &selected);
    if (path.isEmpty()) return false;
    QString error;
    QString written;
    if (pictureWrite(image, path, selected, &error, &written)) return true;
    QMessageBox::warning(parent, QStringLiteral("Export Graph"),
                         QStringLiteral("The picture could not be saved to %1: %2").arg(written, error));
    return false;
}

} // namespace kw

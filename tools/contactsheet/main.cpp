// contactsheet <store/picture dir> <out.png> [scale]
//
// Draws every equation picture (equ_*.svg) as Qt renders it, framed like the equation canvas,
// with its number and accessor name underneath, and reports for each picture the box its ink
// occupies so that a picture that crowds the frame, is blank or fails to load shows at once.

#include <QCollator>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// Logical size of one picture, which is also the size every SVG must declare to pass.
constexpr int kW = 256;
constexpr int kH = 64;
constexpr int kGap = 12;
constexpr int kLabel = 18;
constexpr int kColumns = 3;

// Reads pixels as QRgb, so the image must have 32 bits per pixel. Uniting with an empty QRect
// gives the other one, so the box starts at the first dark pixel; dark pixels at (3, 5) and (10,
// 7) give a box 8 wide and 3 high.
QRect inkBox(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGray(line[x]) < 224)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: contactsheet <picture dir> <out.png> [scale]\n";
        // Exit code 2 means wrong usage; 1 means a failed picture or an unwritable sheet.
        return 2;
    }
    const qreal scale = args.size() > 3 ? args.at(3).toDouble() : 1.0;
    QDir dir(args.at(1));
    QStringList files = dir.entryList({QStringLiteral("*-equ_*.svg")}, QDir::Files);
    QCollator numeric;
    // Numeric mode puts 2 before 10, where plain text order would not.
    numeric.setNumericMode(true);
    std::sort(files.begin(), files.end(), numeric);

    // Rounds up so that a partly filled last row gets its space: 7 pictures need (7 + 2) / 3 = 3
    // rows.
    const int rows = (int(files.size()) + kColumns - 1) / kColumns;
    const int cellW = kW + kGap;
    const int cellH = kH + kLabel + kGap;
    QImage sheet(QSize(kColumns * cellW + kGap, rows * cellH + kGap) * scale,
                 QImage::Format_RGB32);
    // The image is allocated in device pixels. Setting the ratio before painting lets all later
    // coordinates stay logical.
    sheet.setDevicePixelRatio(scale);
    sheet.fill(QColor(0xec, 0xec, 0xec));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);

    QTextStream out(stdout);
    int failures = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QString name = files.at(i).chopped(4);
        QSvgRenderer svg(dir.filePath(files.at(i)));
        QImage img(QSize(kW, kH) * scale, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(scale);
        img.fill(Qt::transparent);
        if (svg.isValid()) {
            // The inner painter ends with this block, before the pixels are read.
            QPainter ip(&img);
            svg.render(&ip, QRectF(0, 0, kW, kH));
        }
        const QRect ink = inkBox(img);
        const bool bad = !svg.isValid() || ink.isEmpty() || svg.defaultSize() != QSize(kW, kH);
        failures += bad;
        // Ink is measured in device pixels and divided back, so reports at different scales can be
        // compared.
        const QRectF inkPx(ink.x() / scale, ink.y() / scale, ink.width() / scale, ink.height() / scale);
        out << name << "  size " << svg.defaultSize().width() << "x" << svg.defaultSize().height()
            << "  ink x " << inkPx.left() << ".." << inkPx.right() << " y " << inkPx.top() << ".."
            << inkPx.bottom() << (bad ? "  BAD" : "") << "\n";

        // Picture 4 falls in column 1, row 1, at (12 + 268, 12 + 94) = (280, 106).
        const QPoint at(kGap + (i % kColumns) * cellW, kGap + (i / kColumns) * cellH);
        p.drawImage(at, img);
        // The sunken one-pixel frame the main window draws over its equation canvas.
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(at.x(), at.y(), at.x() + kW - 1, at.y());
        p.drawLine(at.x(), at.y(), at.x(), at.y() + kH - 1);
        p.setPen(Qt::white);
        p.drawLine(at.x() + 1, at.y() + kH - 1, at.x() + kW - 1, at.y() + kH - 1);
        p.drawLine(at.x() + kW - 1, at.y() + 1, at.x() + kW - 1, at.y() + kH - 1);
        p.setPen(bad ? Qt::red : Qt::black);
        p.drawText(QRect(at.x(), at.y() + kH + 2, kW, kLabel - 2), Qt::AlignLeft | Qt::AlignTop,
                   name);
    }
    // Painting has to end before the sheet is saved.
    p.end();
    if (!sheet.save(args.at(2))) {
        QTextStream(stderr) << "cannot write " << args.at(2) << "\n";
        return 1;
    }
    out << files.size() << " pictures, " << failures << " failed\n";
    return failures ? 1 : 0;
}

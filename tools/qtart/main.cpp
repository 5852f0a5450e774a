// qtart sheet <picture dir> <out.png> [scale]   contact sheet of the equation pictures
// qtart items <picture dir> <out.png> [scale]   the other pictures, icons on button faces
// qtart png <in.svg> <out.png> <size>           one SVG as a square PNG
//
// Everything is drawn with Qt's SVG renderer, the one the program uses, so what these sheets
// show is what the program shows. `sheet` also reports, for each equation picture, the box its
// ink occupies, so that a picture that crowds the frame, is blank or fails to load shows at once.

#include <QCollator>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// Equation pictures must have exactly this size in logical units; sheet() marks one of another
// size as bad.
constexpr int kEquW = 256;
constexpr int kEquH = 64;
constexpr int kGap = 12;
constexpr int kLabel = 18;

// All reports share this one buffered stream, which is built on first use and flushed when the
// static is destroyed at exit.
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// Returns the picture at its default size times scale, with that scale as its pixel ratio: a 256 x
// 64 picture at scale 2 has 512 x 128 pixels but still measures 256 x 64 when drawn. A file that
// fails to load comes back without a picture and with *ok false.
QImage render(const QString &file, qreal scale, bool *ok = nullptr)
{
    QSvgRenderer svg(file);
    const QSize size = svg.defaultSize();
    QImage img((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (svg.isValid() && !img.isNull()) {
        QPainter p(&img);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(img.size())));
    }
    // Set only after painting. Were it set earlier, the painter would count in logical units and
    // the target rectangle, given in device pixels, would be scaled a second time.
    img.setDevicePixelRatio(scale);
    if (ok)
        *ok = svg.isValid() && !size.isEmpty();
    return img;
}

// Pixels distinctly darker than white, in device pixels.
QRect inkBox(const QImage &img)
{
    // Starts null and grows by union, so a blank or null image returns an empty box, which the
    // callers count as a failure.
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        // An untouched pixel is 0 and would read as black, so the alpha test has to keep it out.
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) > 32 && qGray(line[x]) < 224)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Returns bare file names, which callers join to the directory with filePath().
QStringList storeFiles(const QDir &dir, const QString &pattern)
{
    QStringList files = dir.entryList({pattern}, QDir::Files);
    // Numeric mode compares digit runs as numbers, so "9-" sorts before "10-".
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(files.begin(), files.end(), numeric);
    return files;
}

// The one-pixel sunken frame the main window draws over its equation canvas.
void sunkenFrame(QPainter &p, QRect r)
{
    // The white lines start one pixel in, which leaves the top right and bottom left corners grey.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(Qt::white);
    p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
}

QFont labelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

int sheet(const QDir &dir, const QString &outFile, qreal scale)
{
    const QStringList files = storeFiles(dir, QStringLiteral("*-equ_*.svg"));
    constexpr int columns = 3;
    // Rounds up, so 7 files take (7 + 2) / 3 = 3 rows.
    const int rows = (int(files.size()) + columns - 1) / columns;
    const int cellW = kEquW + kGap;
    const int cellH = kEquH + kLabel + kGap;
    // The page is allocated in device pixels; once the ratio is set, all drawing below is in
    // logical units.
    QImage page(QSize(columns * cellW + kGap, rows * cellH + kGap) * scale, QImage::Format_RGB32);
    page.setDevicePixelRatio(scale);
    page.fill(QColor(0xec, 0xec, 0xec));
    QPainter p(&page);
    p.setFont(labelFont());

    int failures = 0;
    for (int i = 0; i < files.size(); ++i) {
        bool ok = false;
        const QImage img = render(dir.filePath(files.at(i)), scale, &ok);
        const QRect ink = inkBox(img);
        const bool bad = !ok || ink.isEmpty() || img.deviceIndependentSize() != QSizeF(kEquW, kEquH);
        failures += bad;
        // Ink is measured in device pixels and printed in logical ones. right() and bottom() are
        // inclusive, hence the + 1: at scale 2, pixels 20 to 39 print as 10..20.
        out() << files.at(i).chopped(4) << "  ink x " << ink.left() / scale << ".."
              << (ink.right() + 1) / scale << " y " << ink.top() / scale << ".."
              << (ink.bottom() + 1) / scale << (bad ? "  BAD" : "") << "\n";

        // Fills row by row: i = 4 is column 1, row 1, at x = 12 + 268 = 280 and y = 12 + 94 = 106.
        const QPoint at(kGap + (i % columns) * cellW, kGap + (i / columns) * cellH);
        p.drawImage(at, img);
        sunkenFrame(p, QRect(at, QSize(kEquW, kEquH)));
        p.setPen(bad ? Qt::red : Qt::black);
        p.drawText(QRect(at.x(), at.y() + kEquH + 2, kEquW, kLabel - 2), Qt::AlignLeft | Qt::AlignTop,
                   files.at(i).chopped(4));
    }
    // The painter must let go of the page before it is saved.
    p.end();
    if (!page.save(outFile))
        return 1;
    out() << files.size() << " pictures, " << failures << " failed\n";
    return failures ? 1 : 0;
}

// Toolbar icons are shown as the program shows them: white made transparent, on a 24 x 22 button
// face, released and pressed.
void drawButton(QPainter &p, QPoint at, const QImage &icon, bool pressed)
{
    const QRect r(at, QSize(24, 22));
    p.fillRect(r, pressed ? QColor(0xc8, 0xcc, 0xd2) : QColor(0xef, 0xef, 0xef));
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    // A one-pixel outline reaches one past the rectangle's width and height, so it is shrunk to
    // stay inside the 24 x 22 face.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QSizeF s = icon.deviceIndependentSize();
    p.drawImage(QPointF(at.x() + (24 - s.width()) / 2, at.y() + (22 - s.height()) / 2), icon);
}

// Works on its own copy, since scanLine() detaches shared pixels. Only fully opaque pure white is
// cleared; blended edge pixels stay. It expects a 32-bit image such as render() returns.
QImage whiteToClear(QImage img)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == 0xFFFFFFFFu)
                line[x] = 0;
    }
    return img;
}

int items(const QDir &dir, const QString &outFile, qreal scale)
{
    // These names are fixed, so a missing file counts as a failure, whereas the icons are whatever
    // the pattern finds, numbers 260 to 279.
    const QStringList art = {QStringLiteral("168-about.svg"), QStringLiteral("169-apptitle.svg"),
                             QStringLiteral("170-qvstat.svg")};
    const QStringList icons = storeFiles(dir, QStringLiteral("2[67][0-9]-icon*.svg"));
    QImage page(QSize(760, 360) * scale, QImage::Format_RGB32);
    page.setDevicePixelRatio(scale);
    page.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter p(&page);
    p.setFont(labelFont());
    int failures = 0;
    int x = kGap;
    for (const QString &f : art) {
        bool ok = false;
        const QImage img = render(dir.filePath(f), scale, &ok);
        failures += !ok || inkBox(img).isEmpty();
        const QSizeF size = img.deviceIndependentSize();
        p.drawImage(QPoint(x, kGap), img);
        p.setPen(Qt::black);
        p.drawText(QPointF(x, kGap + size.height() + 14),
                   QStringLiteral("%1  %2 x %3").arg(f.chopped(4)).arg(size.width()).arg(size.height()));
        x += int(size.width()) + kGap;
    }
    for (int i = 0; i < icons.size(); ++i) {
        bool ok = false;
        const QImage img = whiteToClear(render(dir.filePath(icons.at(i)), scale, &ok));
        failures += !ok || inkBox(img).isEmpty();
        // Four icons to a row: i = 5 lands at x = 198, y = 320. A third row would start at 360,
        // the page's lower edge, so eight icons fit.
        const QPoint at(kGap + 186 * (i % 4), 280 + 40 * (i / 4));
        drawButton(p, at, img, false);
        drawButton(p, at + QPoint(28, 0), img, true);
        p.setPen(Qt::black);
        p.drawText(QPoint(at.x() + 58, at.y() + 15), icons.at(i).section(QLatin1Char('-'), 1).chopped(4));
    }
    p.end();
    if (!page.save(outFile))
        return 1;
    out() << art.size() + icons.size() << " items, " << failures << " failed\n";
    return failures ? 1 : 0;
}

// Stretches the drawing over the whole square, whatever its own proportions. An SVG that can't be
// loaded returns 1 before the output is touched.
int png(const QString &in, const QString &outFile, int size)
{
    QSvgRenderer svg(in);
    if (!svg.isValid())
        return 1;
    QImage img(size, size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is cleared before drawing.
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, size, size));
    }
    return img.save(outFile) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs the application object, so it is created before any command runs.
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    // value() gives an empty string when no command was passed, which matches nothing and falls
    // through to the usage text.
    const QString cmd = a.value(1);
    if (cmd == QLatin1String("sheet") && a.size() >= 4)
        return sheet(QDir(a.at(2)), a.at(3), a.size() > 4 ? a.at(4).toDouble() : 1.0);
    if (cmd == QLatin1String("items") && a.size() >= 4)
        return items(QDir(a.at(2)), a.at(3), a.size() > 4 ? a.at(4).toDouble() : 1.0);
    if (cmd == QLatin1String("png") && a.size() >= 5)
        return png(a.at(2), a.at(3), a.at(4).toInt());
    QTextStream(stderr) << "usage: qtart sheet <picture dir> <out.png> [scale]\n"
                           "       qtart items <picture dir> <out.png> [scale]\n"
                           "       qtart png <in.svg> <out.png> <size>\n";
    // Wrong usage exits with 2, apart from the 1 that the commands return on failure.
    return 2;
}

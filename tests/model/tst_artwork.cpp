// The artwork as the program gets it: the equation pictures against their TeX table, the sizes
// and ink of every picture, the copy sound's padding and the application icon files.

#include "model/resources.h"
#include "platform/sound.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace {

struct TexRow {
    int number = 0;
    QString name;
    QString tex;
    QString plain;
};

// tools/equations.tsv: "number <TAB> accessor <TAB> TeX <TAB> plain text" rows, '#' comment lines.
QList<TexRow> texTable(QString* error) {
    const QString path = QFINDTESTDATA("../../tools/equations.tsv");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("tools/equations.tsv not found");
        return {};
    }
    QList<TexRow> rows;
    int lineNo = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        ++lineNo;
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cols = line.split(u'\t');
        bool ok = false;
        const int number = cols.value(0).toInt(&ok);
        if (cols.size() != 4 || !ok || cols.at(2).trimmed().isEmpty() || cols.at(3).trimmed().isEmpty()) {
            *error = QStringLiteral("equations.tsv line %1 is not number, accessor, TeX, plain text").arg(lineNo);
            return {};
        }
        rows.append({number, cols.at(1), cols.at(2), cols.at(3)});
    }
    return rows;
}

// What an equation says, whichever way it is written: its symbols' letters, digits, squares, the
// ± and π signs and its + - = / operations, sorted. Order and grouping are left out, so the TeX
// and the plain text of one picture agree exactly when they name the same things. Empty when the
// TeX holds a command this does not know.
QString equationSignature(const QString& text, bool tex) {
    QString s = text;
    if (tex) {
        static const QHash<QString, QString> commands = {
            {"xI", "xi"},   {"xF", "xf"},         {"vI", "vi"},       {"vF", "vf"},       {"Fnet", "Fnet"},
            {"KE", "KE"},   {"PE", "PE"},         {"frac", "/"},      {"sqrt", "sqrt"},   {"pm", "±"},
            {"pi", "π"},    {"theta", "theta"},   {"cos", "cos"},     {"arccos", "arccos"},
            {"left", ""},   {"right", ""},        {"mathrm", ""},     {"text", ""}};
        s.replace(QStringLiteral("\\,"), QString());
        s.replace(QStringLiteral("^2"), QStringLiteral("²"));
        static const QRegularExpression command(QStringLiteral("\\\\([A-Za-z]+)"));
        QString out;
        qsizetype at = 0;
        for (auto it = command.globalMatch(s); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!commands.contains(m.captured(1))) return QString();
            out += s.mid(at, m.capturedStart() - at) + commands.value(m.captured(1));
            at = m.capturedEnd();
        }
        s = out + s.mid(at);
    }
    static const QRegularExpression noise(QStringLiteral("[^A-Za-z0-9²±π+\\-=/]"));
    s.remove(noise);
    std::sort(s.begin(), s.end());
    return s;
}

// The equation accessors of the resource table, by name.
QHash<QString, int> equationAccessors() {
    QHash<QString, int> out;
    for (const res::Item& item : res::table())
        if (QByteArray(item.name).startsWith("equ_")) out.insert(QString::fromLatin1(item.name), item.number);
    return out;
}

using Getter = const QImage* (*)();
QHash<QString, Getter> pictureGetters() {
    QHash<QString, Getter> out;
#define KW_TEST_PICTURE(name) out.insert(QStringLiteral(#name), &res::name);
#define KW_TEST_ICON(name) out.insert(QStringLiteral(#name), &res::name);
#define KW_TEST_CURSOR(name)
#define KW_TEST_SOUND(name)
#define KW_TEST_ROW(name, kind, number) KW_TEST_##kind(name)
    KW_RESOURCE_TABLE(KW_TEST_ROW)
#undef KW_TEST_ROW
#undef KW_TEST_PICTURE
#undef KW_TEST_ICON
#undef KW_TEST_CURSOR
#undef KW_TEST_SOUND
    return out;
}

// Bounding box, in logical pixels, of the pixels that pass `ink`.
template <typename Pred>
QRectF inkBox(const QImage& image, Pred ink) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (ink(line[x])) box |= QRect(x, y, 1, 1);
    }
    const qreal r = image.devicePixelRatio();
    return box.isEmpty() ? QRectF() : QRectF(box.x() / r, box.y() / r, box.width() / r, box.height() / r);
}

bool darkInk(QRgb c) { return qAlpha(c) > 128 && qGray(c) < 160; }
bool anyInk(QRgb c) { return qAlpha(c) > 128; }

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    // main() asks for a doubled density, so the pictures below are rendered at twice their size.
    void initTestCase() { QCOMPARE(qGuiApp->devicePixelRatio(), 2.0); }

    // Every equation accessor has exactly one TeX row, under its own number, and every row one
    // accessor: the pictures and the program cannot drift apart.
    void texTableMatchesAccessors() {
        QString error;
        const QList<TexRow> rows = texTable(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QHash<QString, int> accessors = equationAccessors();
        QCOMPARE(accessors.size(), 89);

        QSet<QString> names;
        QSet<int> numbers;
        for (const TexRow& row : rows) {
            QVERIFY2(!names.contains(row.name), qPrintable(row.name + " has two TeX rows"));
            QVERIFY2(!numbers.contains(row.number), qPrintable(QString::number(row.number) + " used twice"));
            names.insert(row.name);
            numbers.insert(row.number);
            QVERIFY2(accessors.contains(row.name), qPrintable(row.name + " is no accessor"));
            QCOMPARE(row.number, accessors.value(row.name));
        }
        for (auto it = accessors.cbegin(); it != accessors.cend(); ++it)
            QVERIFY2(names.contains(it.key()), qPrintable(it.key() + " has no TeX row"));
    }

    // Each picture's plain text (what screen readers say) names the same symbols, numbers and
    // operations as its TeX, and the program reads it from the same table.
    void plainTextMatchesTex() {
        QString error;
        const QList<TexRow> rows = texTable(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const TexRow& row : rows) {
            const QString tex = equationSignature(row.tex, true);
            QVERIFY2(!tex.isEmpty(), qPrintable(row.name + ": unknown TeX command in " + row.tex));
            QVERIFY2(tex == equationSignature(row.plain, false),
                     qPrintable(row.name + ": \"" + row.plain + "\" does not say " + row.tex));
            QCOMPARE(res::equationTextGet(row.name.toLatin1().constData()), row.plain);
        }
        QVERIFY(res::equationTextGet("about").isEmpty());
    }

    void equationPictures_data() {
        QTest::addColumn<QString>("name");
        for (const res::Item& item : res::table())
            if (QByteArray(item.name).startsWith("equ_")) QTest::newRow(item.name) << QString::fromLatin1(item.name);
    }

    // Each picture fills the 256 x 64 equation canvas, drawn at the screen's pixel density, with
    // its ink clear of the canvas's one-pixel frame and centred across it.
    void equationPictures() {
        QFETCH(QString, name);
        const QImage* picture = pictureGetters().value(name)();
        QVERIFY(picture && !picture->isNull());
        QCOMPARE(picture->deviceIndependentSize(), QSizeF(256, 64));
        QCOMPARE(picture->devicePixelRatio(), qGuiApp->devicePixelRatio());

        const QRectF ink = inkBox(*picture, darkInk);
        QVERIFY2(!ink.isEmpty(), "blank picture");
        QVERIFY2(ink.width() > 20 && ink.height() > 8, "too little ink for an equation");
        const qreal margin = 3;
        QVERIFY2(ink.left() >= margin && ink.top() >= margin && ink.right() <= 256 - margin &&
                     ink.bottom() <= 64 - margin,
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 crowds the frame")
                                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        QVERIFY2(qAbs(ink.left() - (256 - ink.right())) <= 3, "not centred");
        // The ground is white, like paper under the equation.
        QCOMPARE(picture->pixel(1, 1) | 0xff000000u, qRgb(255, 255, 255));
        // It carries its words with it, for the canvas that shows it.
        QCOMPARE(res::pictureTextGet(*picture), res::equationTextGet(name.toLatin1().constData()));
    }

    void windowAndToolbarPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("icon");
        QTest::newRow("about") << "about" << QSizeF(217, 235) << false;
        QTest::newRow("apptitle") << "apptitle" << QSizeF(321, 62) << false;
        QTest::newRow("qvstat") << "qvstat" << QSizeF(140, 35) << false;
        for (const res::Item& item : res::table())
            if (item.kind == res::Kind::Icon) QTest::newRow(item.name) << QString::fromLatin1(item.name) << QSizeF() << true;
    }

    // The window artwork has the size of its canvas; a toolbar icon fits its 24 x 22 button and
    // shows the button through its ground.
    void windowAndToolbarPictures() {
        QFETCH(QString, name);
        QFETCH(QSizeF, size);
        QFETCH(bool, icon);
        const QImage* picture = pictureGetters().value(name)();
        QVERIFY(picture && !picture->isNull());
        QCOMPARE(picture->devicePixelRatio(), qGuiApp->devicePixelRatio());
        const QSizeF logical = picture->deviceIndependentSize();
        if (!icon) {
            QCOMPARE(logical, size);
            QVERIFY(!inkBox(*picture, darkInk).isEmpty());
            return;
        }
        QVERIFY(logical.width() <= 24 && logical.height() <= 22);
        QVERIFY(logical.width() >= 12 && logical.height() >= 12);
        QVERIFY(picture->hasAlphaChannel());
        const QRectF ink = inkBox(*picture, anyInk);
        QVERIFY2(!ink.isEmpty(), "blank icon");
        QVERIFY2(ink.width() * ink.height() < logical.width() * logical.height(), "no clear ground");
        QCOMPARE(qAlpha(picture->pixel(0, 0)) < 255 || qAlpha(picture->pixel(picture->width() - 1, 0)) < 255, true);
    }

    // A short click first, then at least 0.4 s of silence: the player drops the end of a sound.
    void copySoundPadded() {
        kw::Sound* sound = res::viewcopy();
        QVERIFY(sound);
        QFile file(sound->pathGet());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        QVERIFY(wav.size() > 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        QCOMPARE(u16(20), quint16(1));  // PCM
        QCOMPARE(u16(34), quint16(16)); // 16-bit
        const int channels = u16(22);
        const int rate = int(u32(24));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const int frames = int(u32(40)) / (2 * channels);
        QVERIFY(44 + qint64(frames) * 2 * channels <= wav.size());

        int lastLoud = -1;
        int firstLoud = -1;
        for (int i = 0; i < frames * channels; ++i) {
            const qint16 v = qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * i);
            if (qAbs(int(v)) > 300) {
                lastLoud = i / channels;
                if (firstLoud < 0) firstLoud = lastLoud;
            }
        }
        QVERIFY2(firstLoud >= 0, "silent sound");
        const double clickSeconds = double(lastLoud - firstLoud) / rate;
        const double tailSeconds = double(frames - lastLoud) / rate;
        QVERIFY2(clickSeconds < 0.15, qPrintable(QString::number(clickSeconds) + " s is no click"));
        QVERIFY2(tailSeconds >= 0.4, qPrintable(QString::number(tailSeconds) + " s of padding"));
        QVERIFY2(double(frames) / rate < 1.0, "too long for a click");
    }

    // The desktop entry names the icon that packaging/ holds, in every size its folder says.
    void applicationIcon() {
        const QString desktop = QFINDTESTDATA("../../packaging/com.quorvane.Kwintrel.desktop");
        QVERIFY(!desktop.isEmpty());
        QSettings entry(desktop, QSettings::IniFormat);
        const QString icon = entry.value(QStringLiteral("Desktop Entry/Icon")).toString();
        QCOMPARE(icon, QStringLiteral("com.quorvane.Kwintrel"));

        const QString hicolor = QFileInfo(desktop).absolutePath() + QStringLiteral("/icons/hicolor/");
        QImageReader svg(hicolor + QStringLiteral("scalable/apps/") + icon + QStringLiteral(".svg"));
        QVERIFY2(svg.canRead(), qPrintable(svg.errorString()));
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
            const QString dir = QStringLiteral("%1x%1/apps/").arg(size);
            const QImage png(hicolor + dir + icon + QStringLiteral(".png"));
            QVERIFY2(!png.isNull(), qPrintable(dir));
            QCOMPARE(png.size(), QSize(size, size));
            QVERIFY(png.hasAlphaChannel());
            QCOMPARE(qAlpha(png.pixel(0, 0)), 0); // rounded corners
            QCOMPARE(qAlpha(png.pixel(size / 2, size / 2)), 255);
        }
    }
};

int main(int argc, char** argv) {
    // Load everything as on a high-density screen: the pictures must be rendered at the screen's
    // density and keep their logical sizes.
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    TestArtwork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_artwork.moc"

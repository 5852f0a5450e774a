/*
 * Checks the export of a picture to a file, from the choice of format through the writing to the
 * save dialog. A small known image is written into a temporary folder and read back, so the tests
 * judge the file itself as well as the returned value. Failures must give an error text and leave
 * the folder as it was. The dialog tests queue their reaction first and then make the export call,
 * which blocks in the dialog's own event loop, where the queued reaction runs.
 */
#include "platform/pictureexport.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs action on the next modal dialog as soon as it is shown.
void onModalDialog(std::function<void(QWidget*)> action) {
    // A zero timer fires when an event loop next runs. If no modal widget is active yet, the
    // function queues itself again, so it keeps asking on each round of the loop until a dialog is
    // there.
    QTimer::singleShot(0, [action] {
        if (QWidget* w = QApplication::activeModalWidget())
            action(w);
        else
            onModalDialog(action);
    });
}

// The line's three colour channels all differ, so a swap of red and blue on the way to the file
// and back would show. RGB32 has no transparency, so pixels read back compare equal to qRgb
// values, whose alpha is 255.
QImage graph() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < 40; ++x)
        image.setPixel(x, 15, qRgb(64, 128, 255));
    return image;
}

} // namespace

// The temporary folder is shared by all tests of the class and removed with the object. Tests that
// write into it use different file names, so that none finds another's file.
class TestPictureExport : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void formats() {
        const QStringList formats = kw::pictureExportFormats();
        // PNG stands first and once, as it is the fallback format. Filters and formats are lists
        // of equal length, with the PNG filter first too.
        QCOMPARE(formats.value(0), QStringLiteral("png"));
        QCOMPARE(formats.count(QStringLiteral("png")), 1);
        QVERIFY(formats.contains(QStringLiteral("bmp")));
        const QStringList filters = kw::pictureExportFilters();
        QCOMPARE(filters.size(), formats.size());
        QCOMPARE(filters.first(), QStringLiteral("PNG image (*.png)"));
    }

    void formatFor_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("format");
        // The order of decision is a known suffix, then the filter, then PNG. For "/a/graph.v2"
        // the suffix v2 is no format, so the BMP filter decides; with the filter "garbage" nothing
        // is left but png.
        QTest::newRow("suffix decides") << "/a/graph.bmp"
                                        << "PNG image (*.png)"
                                        << "bmp";
        QTest::newRow("upper-case suffix") << "/a/graph.BMP"
                                           << ""
                                           << "bmp";
        QTest::newRow("filter when no suffix") << "/a/graph"
                                               << "BMP image (*.bmp)"
                                               << "bmp";
        QTest::newRow("unknown suffix") << "/a/graph.v2"
                                        << "BMP image (*.bmp)"
                                        << "bmp";
        QTest::newRow("nothing known") << "/a/graph"
                                       << "garbage"
                                       << "png";
    }
    void formatFor() {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QFETCH(QString, format);
        QCOMPARE(kw::pictureExportFormatFor(path, filter), format);
    }

    void write_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("png") << "g1.png"
                             << ""
                             << "g1.png";
        QTest::newRow("suffix added") << "g2"
                                      << "BMP image (*.bmp)"
                                      << "g2.bmp";
        // An unknown suffix is taken as part of the name and kept: "run.v2" becomes "run.v2.png",
        // not "run.png". The caller learns the final name through the last argument.
        QTest::newRow("dotted name") << "run.v2"
                                     << "PNG image (*.png)"
                                     << "run.v2.png";
    }
    void write() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QString error, path;
        QVERIFY(kw::pictureWrite(graph(), m_dir.filePath(name), filter, &error, &path));
        QCOMPARE(path, m_dir.filePath(written));
        const QImage back(path);
        QCOMPARE(back.size(), QSize(40, 30));
        // Row 15 is the coloured line, so this shows that the content was written and not just an
        // image of the right size.
        QCOMPARE(back.pixel(3, 15), qRgb(64, 128, 255));
        // Compares the format the reader finds in the file with the suffix of its name, which
        // catches data of one format saved under the name of another.
        QCOMPARE(QString::fromLatin1(QImageReader(path).format()), QFileInfo(written).suffix());
    }

    void writeFailures() {
        QString error;
        QVERIFY(!kw::pictureWrite(graph(), m_dir.filePath("no/such/folder/g.png"), QString(), &error));
        QVERIFY(!error.isEmpty());
        // Without clearing, the message of the first failure would satisfy the check on the
        // second.
        error.clear();
        QVERIFY(!kw::pictureWrite(QImage(), m_dir.filePath("empty.png"), QString(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath("empty.png")));
    }

    // The vector formats are offered next to the image formats and write a drawing, here of the
    // picture itself, as no routine to draw it is given.
    void vectorFormats_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("pdf by suffix") << "v.pdf" << QByteArray("%PDF");
        QTest::newRow("svg by suffix") << "v.svg" << QByteArray("<?xml");
    }
    void vectorFormats() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        const QString suffix = QFileInfo(name).suffix();
        QVERIFY(kw::pictureExportFormats().contains(suffix));
        // For pdf the pattern is \(\*\.pdf\)$, which matches a filter that ends in "(*.pdf)".
        // Exactly one may match, so a format offered twice fails as well.
        const QRegularExpression filter(QStringLiteral("\\(\\*\\.%1\\)$").arg(suffix));
        QCOMPARE(kw::pictureExportFilters().filter(filter).size(), 1);
        QString path;
        // The error argument may be null when the caller does not want the text.
        QVERIFY(kw::pictureWrite(graph(), m_dir.filePath(name), QString(), nullptr, &path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first bytes tell a real PDF or SVG from raster data that merely carries the suffix.
        QVERIFY(file.readAll().startsWith(start));
    }

    // A write that fails leaves what was there as it was and no temporary file beside it.
    void failedWriteLeavesNothingBehind() {
        QTemporaryDir dir;
        const QString kept = dir.filePath(QStringLiteral("kept.png"));
        QVERIFY(kw::pictureWrite(graph(), kept, QString()));
        const QByteArray before = [&] {
            QFile f(kept);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // A folder with the target's name makes the write fail at a point where the parent folder
        // itself exists and can be written to.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.svg")));
        // Taken after the folder is made, so the list holds kept.png and folder.svg. Hidden
        // entries are included because a temporary file left behind could be a hidden one.
        const QStringList entries =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString error;
        QVERIFY(!kw::fileWriteAtomic(dir.filePath(QStringLiteral("folder.svg")), "data", &error));
        QVERIFY(!error.isEmpty());
        // kept.png is a file, so no path can lead through it. This failure must not touch its
        // bytes, which are compared at the end.
        QVERIFY(!kw::pictureWrite(graph(), dir.filePath(QStringLiteral("kept.png/inside.png")), QString()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
        QFile f(kept);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void dialogCancelled() {
        onModalDialog([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QVERIFY(!kw::pictureExport(nullptr, graph(), QStringLiteral("graph")));
    }

    void dialogSaves() {
        const QString path = m_dir.filePath("chosen.png");
        onModalDialog([path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->selectFile(path);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own handling still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(kw::pictureExport(nullptr, graph(), QStringLiteral("graph")));
        QCOMPARE(QImage(path).size(), QSize(40, 30));
    }

    // A failed write is reported to the user and counts as not saved.
    void dialogReportsFailure() {
        const QString path = m_dir.filePath("missing-folder/chosen.png");
        QString message;
        onModalDialog([path, &message](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            dialog->selectFile(path);
            // Queued before the file dialog is accepted, because the message box opens inside the
            // same pictureExport call and would otherwise wait for a user. If another kind of
            // dialog came up, message would stay empty and the last check would fail.
            onModalDialog([&message](QWidget* box) {
                auto* mb = qobject_cast<QMessageBox*>(box);
                if (mb) message = mb->text();
                qobject_cast<QDialog*>(box)->accept();
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(!kw::pictureExport(nullptr, graph(), QStringLiteral("graph")));
        QVERIFY(message.contains(QStringLiteral("chosen.png")));
    }
};

// Written out in place of QTEST_MAIN so that the attribute is set before any dialog is made. Qt's
// own dialogs are widgets that onModalDialog can find and steer. The number of failed tests
// becomes the exit code.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The platform's own file dialog cannot be driven from a test.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    TestPictureExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictureexport.moc"

/*
 * Checks that the resource table, the files of the store and the accessors in res agree. Accessors
 * look an item up under the current store root and keep what they found in a slot, so a test that
 * needs its own artwork writes files into a temporary folder and then calls useStore, which
 * switches the root and empties the slots. After each test cleanup goes back to the compiled-in
 * store. Tests that need the shipped artwork skip themselves when the build has none.
 */
#include "model/resources.h"
#include "platform/resourcestore.h"
#include "platform/sound.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Every picture accessor with its table row, made from the table itself.
struct PictureAccessor {
    // The accessor's name, used as the message when its picture fails.
    const char* name;
    const QImage* (*get)();
};
// KW_TEST_ROW pastes a row's kind onto KW_TEST_ and so picks one of these macros. Cursors and
// sounds expand to nothing, as their accessors return other types; the comma sits inside the
// expansion, so a dropped row leaves none behind.
#define KW_TEST_PICTURE(name) {#name, &res::name},
#define KW_TEST_ICON(name) {#name, &res::name},
#define KW_TEST_CURSOR(name)
#define KW_TEST_SOUND(name)
#define KW_TEST_ROW(name, kind, number) KW_TEST_##kind(name)
const PictureAccessor kPictureAccessors[] = {KW_RESOURCE_TABLE(KW_TEST_ROW)};
#undef KW_TEST_ROW

QImage filled(int w, int h, QRgb clr) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(clr);
    return image;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Both steps are needed: with the root changed but the slots kept, an accessor would still
    // return the picture of the earlier store.
    void useStore(const QString& root) {
        kw::resourceStoreRootSet(root);
        res::slotsClear();
    }

private slots:
    // Runs after each test, also a failed one, so no test depends on the root another has set.
    void cleanup() { useStore(QStringLiteral(":/store")); }

    void tableNumbers() {
        QSet<QString> names;
        QSet<QString> keys;
        QList<int> equations;
        QList<int> icons;
        for (const res::Item& item : res::table()) {
            QVERIFY2(!names.contains(item.name), item.name);
            names.insert(item.name);
            // Numbers are unique within a store folder only, so the folder name is part of the
            // key.
            const QString key =
                QString::fromLatin1(res::storeKindName(item.kind)) + u'/' + QString::number(item.number);
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
            if (QByteArray(item.name).startsWith("equ_")) equations << item.number;
            if (item.kind == res::Kind::Icon) icons << item.number;
        }
        QCOMPARE(equations.size(), 89);
        std::sort(equations.begin(), equations.end());
        // The 89 equations fill 171 to 259 without a gap.
        for (int i = 0; i < equations.size(); ++i)
            QCOMPARE(equations[i], 171 + i);
        std::sort(icons.begin(), icons.end());
        QCOMPARE(icons, (QList<int>{260, 261, 262, 264, 266, 268, 270, 271}));
        // 103 rows: 89 equations, 8 icons and 6 other items.
        QCOMPARE(res::table().size(), size_t(89 + 3 + 8 + 1 + 2));
    }

    // The store's file names say the same as the table: <number>-<name>.<ext>.
    void storeFilesMatchTable() {
        // Maps folder and number to the base name expected there, such as "picture/168" to
        // "168-about". The check runs from files to table; a row without a file does not fail
        // here.
        QHash<QString, QString> expected;
        for (const res::Item& item : res::table())
            expected.insert(QString::fromLatin1(res::storeKindName(item.kind)) + u'/' +
                                QString::number(item.number),
                            QString::number(item.number) + u'-' + QString::fromLatin1(item.name));
        QDirIterator it(QStringLiteral(":/store"), QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            it.next();
            const QString kind = it.fileInfo().dir().dirName();
            const QString key = kind + u'/' + it.fileName().section(u'-', 0, 0);
            QVERIFY2(expected.contains(key), qPrintable(it.filePath() + " is in no accessor"));
            // The key holds the number alone, so a right number with a wrong name is caught only
            // here.
            QCOMPARE(it.fileInfo().completeBaseName(), expected.value(key));
            ++files;
        }
        if (files == 0) QSKIP("this build has no artwork compiled in");
    }

    // Each picture the program ships loads, and its accessor keeps it: the same object twice.
    void compiledInPicturesKept() {
        int found = 0;
        for (const PictureAccessor& a : kPictureAccessors) {
            const QImage* first = a.get();
            // Compares addresses, not pixels. A missing picture passes, being null both times, and
            // is left out of the count below.
            QCOMPARE(a.get(), first);
            if (!first) continue;
            QVERIFY2(!first->isNull(), a.name);
            ++found;
        }
        if (found == 0) QSKIP("this build has no artwork compiled in");
        // Artwork is all or nothing: once one picture is found, each accessor in the list must
        // have one.
        QCOMPARE(found, int(std::size(kPictureAccessors)));
        // The concepts without an equation of their own all show this one object.
        QCOMPARE(res::equ_no_specific_equation(), res::equ_no_specific_equation());
    }

    void missingItemsAreNullAndLookedForAgain() {
        QVERIFY(m_dir.isValid());
        const QString root = m_dir.path() + "/retry";
        QVERIFY(QDir().mkpath(root + "/picture"));
        QVERIFY(filled(4, 4, qRgb(10, 20, 30)).save(root + "/picture/168-about.png"));
        useStore(root);

        const QImage* about = res::about();
        QVERIFY(about);
        QVERIFY(!res::apptitle());
        QVERIFY(!res::iconcopy());
        QVERIFY(!res::viewcopy());

        // The items arrive; the empty slots find them, the filled slot keeps its object.
        QVERIFY(filled(6, 2, qRgb(1, 2, 3)).save(root + "/picture/169-apptitle.png"));
        // A second file numbered 168, of another size. If about were looked up again, it could
        // show as 8 x 8.
        QVERIFY(filled(8, 8, qRgb(9, 9, 9)).save(root + "/picture/168-other.png"));
        // The root is set again but the slots are not cleared, so about has to come from its slot
        // while the empty apptitle slot looks in the store anew.
        kw::resourceStoreRootSet(root);
        QCOMPARE(res::about(), about);
        QCOMPARE(res::about()->size(), QSize(4, 4));
        QVERIFY(res::apptitle());
        QCOMPARE(res::apptitle()->size(), QSize(6, 2));
    }

    // Toolbar icons have white drawn transparent; other pictures keep their white.
    void iconsWhiteTransparent() {
        const QString root = m_dir.path() + "/white";
        QVERIFY(QDir().mkpath(root + "/picture"));
        // The same image, white with one red pixel in the middle, is saved for an icon and for a
        // plain picture, so a difference in the result comes from the kind alone.
        QImage art = filled(3, 1, qRgb(255, 255, 255));
        art.setPixel(1, 0, qRgb(200, 0, 0));
        QVERIFY(art.save(root + "/picture/262-iconcopy.png"));
        QVERIFY(art.save(root + "/picture/168-about.png"));
        useStore(root);
        QVERIFY(res::iconcopy() && res::about());
        QCOMPARE(qAlpha(res::iconcopy()->pixel(0, 0)), 0);
        // qRgb has full alpha, so this also checks that the red pixel stayed opaque.
        QCOMPARE(res::iconcopy()->pixel(1, 0), qRgb(200, 0, 0));
        QCOMPARE(res::about()->pixel(0, 0), qRgb(255, 255, 255));
    }

    // Picture 168, cursor 168 and sound 168 are three items.
    void sameNumberPerKind() {
        const QString root = m_dir.path() + "/kinds";
        QVERIFY(QDir().mkpath(root + "/picture"));
        QVERIFY(QDir().mkpath(root + "/cursor"));
        QVERIFY(QDir().mkpath(root + "/sound"));
        QVERIFY(filled(5, 5, qRgb(0, 0, 255)).save(root + "/picture/168-about.png"));
        QVERIFY(filled(16, 16, qRgb(0, 0, 0)).save(root + "/cursor/168-handgrab.png"));
        QFile wav(root + "/sound/168-viewcopy.wav");
        QVERIFY(wav.open(QIODevice::WriteOnly));
        // Four bytes are no playable sound; the test needs the file only for the accessor to find
        // its path.
        wav.write("RIFF");
        wav.close();
        useStore(root);

        QCOMPARE(res::about()->size(), QSize(5, 5));
        QCOMPARE(res::handgrab()->shape(), Qt::BitmapCursor);
        QCOMPARE(res::handopen()->shape(), Qt::OpenHandCursor); // no file: the platform's hand
        kw::Sound* sound = res::viewcopy();
        QVERIFY(sound);
        QCOMPARE(res::viewcopy(), sound);
        QVERIFY(sound->pathGet().endsWith("168-viewcopy.wav"));
    }

    void cursorsFallBackToPlatformHands() {
        // This folder is never created, so no cursor file can be found.
        useStore(m_dir.path() + "/no-store");
        QCOMPARE(res::handopen()->shape(), Qt::OpenHandCursor);
        QCOMPARE(res::handgrab()->shape(), Qt::ClosedHandCursor);
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"

// The desktop entry and the metainfo the package installs say what the program itself says: the
// same desktop file name, window class, name, maker, web site, version and release date, and a
// screenshot of the size the committed picture has.
#include "app/app.h"
#include "platform/versioninfo.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The keys of a desktop entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntryRead(const QString& path) {
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) inGroup = line == QStringLiteral("[Desktop Entry]");
        const qsizetype eq = line.indexOf(u'=');
        if (inGroup && eq > 0) keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

// The metainfo's elements by path ("component/url") and their attributes ("...release@date"),
// the first occurrence of each.
QMap<QString, QString> metainfoRead(const QString& path) {
    QFile file(path);
    QMap<QString, QString> values;
    if (!file.open(QIODevice::ReadOnly)) return values;
    QXmlStreamReader xml(&file);
    QStringList stack;
    QString text;
    const auto keep = [&values](const QString& key, const QString& value) {
        if (!values.contains(key)) values.insert(key, value);
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            stack << xml.name().toString();
            text.clear();
            for (const QXmlStreamAttribute& a : xml.attributes())
                keep(stack.join(u'/') + u'@' + a.name().toString(), a.value().toString());
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            keep(stack.join(u'/'), text.trimmed());
            text.clear();
            stack.removeLast();
            break;
        default:
            break;
        }
    }
    return xml.hasError() ? QMap<QString, QString>{} : values;
}

QString withoutScheme(QString url) {
    return url.remove(QRegularExpression(QStringLiteral("^https?://")));
}

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT
    App* app() { return App::instance(); }

private slots:
    void initTestCase() { app()->open(); }

    void desktopEntry() {
        const QString path = QStringLiteral(KW_SOURCE_DIR "/packaging/com.quorvane.Kwintrel.desktop");
        const QMap<QString, QString> entry = desktopEntryRead(path);
        QVERIFY2(!entry.isEmpty(), qPrintable(path));
        QCOMPARE(QFileInfo(path).completeBaseName(), QGuiApplication::desktopFileName());
        QCOMPARE(entry.value("Icon"), QGuiApplication::desktopFileName());
        QCOMPARE(entry.value("Name"), app()->m_strAppTitle);
        QCOMPARE(entry.value("Exec"), QFileInfo(QStringLiteral(KW_PROGRAM)).fileName());
        // Qt names the X11 window class after the application; docks match it with this key.
        QCOMPARE(entry.value("StartupWMClass"), QCoreApplication::applicationName());
    }

    void metainfo() {
        const QMap<QString, QString> info = metainfoRead(QStringLiteral(KW_METAINFO));
        QVERIFY2(!info.isEmpty(), KW_METAINFO);
        QCOMPARE(info.value("component/id"), QGuiApplication::desktopFileName());
        QCOMPARE(info.value("component/launchable"), QGuiApplication::desktopFileName() + ".desktop");
        QCOMPARE(info.value("component/name"), app()->m_strAppTitle);
        QCOMPARE(info.value("component/developer_name"), app()->m_strCompanyLegalName);
        QCOMPARE(info.value("component/provides/binary"), QFileInfo(QStringLiteral(KW_PROGRAM)).fileName());
        QVERIFY(info.contains("component/content_rating"));

        const QString homepage = info.value("component/url");
        QVERIFY2(homepage.startsWith("https://"), qPrintable(homepage));
        QCOMPARE(withoutScheme(homepage), withoutScheme(CQVPApp::websiteAddressGet()));

        // The newest release is this one, on the date the About credits give.
        QCOMPARE(info.value("component/releases/release@date"),
                 QLocale::c().toDate(app()->m_strAppReleaseDate, "dd-MMM-yyyy").toString(Qt::ISODate));
        if (kw::versionInfo().stage == 3)
            QCOMPARE(info.value("component/releases/release@version"), kw::shortVersionString());

        // The screenshot is published on the product's page under the committed picture's name,
        // and its stated size is the picture's.
        const QString screenshot = QStringLiteral(KW_SOURCE_DIR "/docs/screenshot-main-window.png");
        const QImage picture(screenshot);
        QVERIFY2(!picture.isNull(), qPrintable(screenshot));
        const QString image = "component/screenshots/screenshot/image";
        QCOMPARE(info.value(image), homepage + "products/kw/" + QFileInfo(screenshot).fileName());
        QCOMPARE(QSize(info.value(image + "@width").toInt(), info.value(image + "@height").toInt()),
                 picture.size());
    }

    // The package's changelog starts with this version too.
    void changelog() {
        if (kw::versionInfo().stage != 3) QSKIP("a pre-release has no changelog entry of its own");
        QFile file(QStringLiteral(KW_SOURCE_DIR "/packaging/changelog.in"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(QString::fromUtf8(file.readLine()).section(u' ', 0, 1),
                 QStringLiteral("kwintrel (") + kw::shortVersionString() + u')');
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    TestPackaging test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_packaging.moc"

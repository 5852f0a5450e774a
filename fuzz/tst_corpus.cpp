// The fuzzers' checks over their committed seed corpora, in the normal build: every seed keeps
// its parser's properties, and every parser has seeds.
#include "properties.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestCorpus : public QObject {
    Q_OBJECT
private slots:
    void seeds_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        for (const kwfuzz::Target& t : kwfuzz::targetsGet()) {
            const QDir dir(QStringLiteral(KW_FUZZ_CORPUS "/") + QLatin1String(t.name));
            const QStringList files = dir.entryList(QDir::Files, QDir::Name);
            QVERIFY2(files.size() >= 5, t.name);
            for (const QString& f : files)
                QTest::addRow("%s/%s", t.name, qPrintable(f))
                    << QString::fromLatin1(t.name) << dir.filePath(f);
        }
    }
    void seeds() {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const kwfuzz::Target* t = kwfuzz::targetFind(qPrintable(target));
        QVERIFY(t);
        const QString why = t->check(file.readAll());
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestCorpus)
#include "tst_corpus.moc"

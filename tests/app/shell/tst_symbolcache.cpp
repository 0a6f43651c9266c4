#include "app/shell/symbolcache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo;

namespace {

// A symbol file of one filled shape.
void writeSvg(const QString &path, const QString &shape)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">%1</svg>"_s
                   .arg(shape)
                   .toUtf8());
}

const QString kSquare = u"<rect x=\"2\" y=\"2\" width=\"12\" height=\"12\" fill=\"#000\"/>"_s;
const QString kBar = u"<rect x=\"0\" y=\"6\" width=\"16\" height=\"4\" fill=\"#000\"/>"_s;

} // namespace

// The symbols as drawn at each size, kept in a file for the next start.
class TestSymbolCache : public QObject
{
    Q_OBJECT

private slots:
    // What the cache gives, from the file or drawn, is what drawing the symbol gives; the
    // file written by one run serves the next, another process.
    void keptSymbolsAreDrawnOnes()
    {
        QTemporaryDir folder;
        const QString bundled = u":/korvo/icons/go-home-symbolic.svg"_s;
        const QImage drawn = app::SymbolCache::render(bundled, 24);
        QVERIFY(!drawn.isNull());
        QProcess run;
        run.start(QCoreApplication::applicationFilePath(),
                  {u"--fill"_s, folder.path(), bundled, u"24"_s});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        const QString file = QDir(folder.path()).filePath(u"symbols.cache"_s);
        QVERIFY(QFileInfo::exists(file));
        const QDateTime written = QFileInfo(file).lastModified();

        QTest::qWait(20);
        app::SymbolCache next(folder.path());
        QCOMPARE(next.symbol(bundled, 24), drawn);
        // Nothing was drawn that the file lacked: it is not written again.
        QVERIFY(next.save());
        QCOMPARE(QFileInfo(file).lastModified(), written);
        // Another size is drawn and added.
        QCOMPARE(next.symbol(bundled, 16), app::SymbolCache::render(bundled, 16));
        QVERIFY(next.save());
        QVERIFY(QFileInfo(file).lastModified() != written);
    }

    // A symbol file with other content (another program version) is drawn anew.
    void changedSymbolIsDrawnAnew()
    {
        QTemporaryDir folder;
        const QString svg = folder.filePath(u"shape.svg"_s);
        writeSvg(svg, kSquare);
        const QImage square = app::SymbolCache::render(svg, 16);
        {
            app::SymbolCache cache(folder.path());
            QCOMPARE(cache.symbol(svg, 16), square);
            QVERIFY(cache.save());
        }
        writeSvg(svg, kBar);
        const QImage bar = app::SymbolCache::render(svg, 16);
        QVERIFY(bar != square);
        app::SymbolCache next(folder.path());
        QCOMPARE(next.symbol(svg, 16), bar);
        // A file that is gone is no picture, whatever was kept of it.
        QVERIFY(QFile::remove(svg));
        app::SymbolCache after(folder.path());
        QVERIFY(after.symbol(svg, 16).isNull());
    }

    void damagedCacheFileIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("keep"); // bytes of a good file kept; -1 = content as given
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("foreign") << QByteArray("not a symbol cache at all, but text") << -1;
        QTest::newRow("cut in the header") << QByteArray() << 10;
        QTest::newRow("cut in the pixels") << QByteArray() << 200;
    }

    // A cache file that cannot be read is drawn around and replaced by a good one.
    void damagedCacheFileIsIgnored()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, keep);
        QTemporaryDir folder;
        const QString bundled = u":/korvo/icons/edit-find-symbolic.svg"_s;
        const QString file = QDir(folder.path()).filePath(u"symbols.cache"_s);
        if (keep >= 0) {
            app::SymbolCache cache(folder.path());
            cache.symbol(bundled, 20);
            QVERIFY(cache.save());
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            content = f.read(keep);
            QCOMPARE(content.size(), keep);
        }
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        const QImage drawn = app::SymbolCache::render(bundled, 20);
        app::SymbolCache cache(folder.path());
        QCOMPARE(cache.symbol(bundled, 20), drawn);
        QVERIFY(cache.save());
        app::SymbolCache next(folder.path());
        QCOMPARE(next.symbol(bundled, 20), drawn);
        QVERIFY(QFileInfo(file).size() > 20 * 20 * 4);
    }
};

// "--fill <folder> <svg> <side>": a run that draws one symbol and keeps it in the folder.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--fill") {
        app::SymbolCache cache(QString::fromLocal8Bit(argv[2]));
        const bool drawn = !cache.symbol(QString::fromLocal8Bit(argv[3]), atoi(argv[4])).isNull();
        return drawn && cache.save() ? 0 : 1;
    }
    TestSymbolCache test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_symbolcache.moc"

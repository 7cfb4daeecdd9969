// The pictures of the resource bundle: every one the sources name loads, and each has the size
// that Imag/pictures.txt gives it.
#include "testutil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

// The bundle lives in the static library; nothing here constructs the main window that loads it.
static void fInitPictures() {
    // The macro declares a function of the global namespace, so it can't be used inside the
    // unnamed namespace below.
    Q_INIT_RESOURCE(darvo_res);
}

namespace {

const QString sRoot = QStringLiteral(DARVO_SOURCE_DIR);

// name -> size, from the lines "name width height".
QMap<QString, QSize> fManifest() {
    QMap<QString, QSize> aSize;
    QFile oFile(sRoot + "/Imag/pictures.txt");
    // A file that can't be opened gives an empty map, which initTestCase() reports.
    if (!oFile.open(QIODevice::ReadOnly | QIODevice::Text)) return aSize;
    while (!oFile.atEnd()) {
        const QStringList sPart = QString::fromUtf8(oFile.readLine()).simplified().split(' ');
        // simplified() has removed the line end and merged runs of blanks, so "a.png  12 34" gives
        // three parts. Lines with another count are skipped, a size that is no number becomes 0,
        // and a repeated name keeps its last size.
        if (sPart.size() == 3) aSize.insert(sPart[0], QSize(sPart[1].toInt(), sPart[2].toInt()));
    }
    return aSize;
}

QSet<QString> fNamesInSources() {
    QSet<QString> sNames;
    // Captures the bare file name, the key used in the manifest. A name put together at run time,
    // or one with a hyphen, is not found.
    const QRegularExpression qName(R"(:/Imag/([A-Za-z0-9_]+\.png))");
    // Subfolders of src are not searched.
    QDirIterator it(sRoot + "/src", {"*.cpp", "*.h"}, QDir::Files);
    while (it.hasNext()) {
        QFile oFile(it.next());
        if (!oFile.open(QIODevice::ReadOnly)) continue;
        for (const QRegularExpressionMatch& m : qName.globalMatch(QString::fromUtf8(oFile.readAll())))
            sNames << m.captured(1);
    }
    return sNames;
}

} // namespace

class TestPictures : public testutil::TestCase {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Must come before any picture is loaded; Qt Test runs initTestCase() first.
        fInitPictures();
        QVERIFY2(!fManifest().isEmpty(), "Imag/pictures.txt is missing or empty");
    }

    void namedBySources_data() {
        QTest::addColumn<QString>("sName");
        const QSet<QString> sNames = fNamesInSources();
        // Without names there would be no rows to check.
        QVERIFY(!sNames.isEmpty());
        QStringList sSorted(sNames.begin(), sNames.end());
        // A QSet has no fixed order; sorting keeps the rows the same from run to run.
        sSorted.sort();
        for (const QString& sName : sSorted) QTest::newRow(qPrintable(sName)) << sName;
    }
    void namedBySources() {
        QFETCH(QString, sName);
        const QImage qImag(":/Imag/" + sName);
        QVERIFY2(!qImag.isNull(), "does not load from the bundle");
        const QMap<QString, QSize> aSize = fManifest();
        QVERIFY2(aSize.contains(sName), "not in Imag/pictures.txt");
        QCOMPARE(qImag.size(), aSize.value(sName));
    }

    // Covers listed pictures that no source names, which namedBySources() would miss.
    void manifestSizes_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QSize>("qSize");
        const QMap<QString, QSize> aSize = fManifest();
        for (auto it = aSize.cbegin(); it != aSize.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << *it;
    }
    void manifestSizes() {
        QFETCH(QString, sName);
        QFETCH(QSize, qSize);
        const QImage qImag(":/Imag/" + sName);
        QVERIFY2(!qImag.isNull(), "does not load from the bundle");
        QCOMPARE(qImag.size(), qSize);
    }
};

DARVO_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"

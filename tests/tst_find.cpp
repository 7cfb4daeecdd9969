// The grid table's own keys: go-to by title number, find with F3 for the next match, the "!"
// flag, and the keys it passes on to the main window.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

const QPoint kEnd(-1, -1); ///< "End of file reached." instead of a match

// The ten titles of the go-to and find tests: "boat" in rows 2, 4 (twice) and 10.
const QList<QStringList> kTen = {{"One"},  {"A steamboat"},  {"Three"}, {"boathouse", "Boat again"},
                                 {"Five"}, {"Six"},          {"Seven"}, {"Eight"},
                                 {"Nine"}, {"Ten on a BOAT"}};

QString fLabels(QWidget* pModal) {
    QStringList sText;
    for (const QLabel* lab : pModal->findChildren<QLabel*>()) sText << lab->text();
    return sText.join("\n");
}

// Runs fRun; a find or go-to dialog it opens is answered by typing sText and Return, and the
// end-of-search box by OK. Returns the texts of the end-of-search boxes shown.
QStringList fFindRun(const std::function<void()>& fRun, const QString& sText = QString()) {
    auto pEnd = std::make_shared<QStringList>();
    auto pLive = std::make_shared<bool>(true);
    testutil::onModal(
        [=](QWidget* pModal) {
            if (!*pLive) return true;
            if (qobject_cast<messSkin*>(pModal)) {
                *pEnd << fLabels(pModal).trimmed();
                pModal->findChild<QPushButton*>()->click();
                return true;
            }
            auto* edi = pModal->findChild<QLineEdit*>();
            if (!edi || !edi->text().isEmpty()) return false;
            // The test's keys know only ASCII: other text comes in at once, as an input method gives it.
            if (std::all_of(sText.begin(), sText.end(), [](QChar c) { return c.unicode() < 0x80; }))
                QTest::keyClicks(edi, sText);
            else
                edi->insert(sText);
            QTest::keyClick(edi, Qt::Key_Return);
            return false; // the end-of-search box may follow
        },
        1000);
    fRun();
    *pLive = false;
    return *pEnd;
}

// Runs fRun and closes any modal dialog it opens; true when one opened.
bool fModalSeen(const std::function<void()>& fRun) {
    auto pSeen = std::make_shared<bool>(false);
    auto pLive = std::make_shared<bool>(true);
    testutil::onModal(
        [=](QWidget* pModal) {
            if (!*pLive) return true;
            *pSeen = true;
            if (auto* pDia = qobject_cast<QDialog*>(pModal)) pDia->reject();
            return true;
        },
        500);
    fRun();
    *pLive = false;
    return *pSeen;
}

QString fMark(const winMain* w, int iR) {
    const QTableWidgetItem* pItem = w->griText->item(iR, 0);
    return pItem ? pItem->text() : QString();
}

bool fMarkIcon(const winMain* w, int iR) {
    const QTableWidgetItem* pItem = w->griText->item(iR, 0);
    return pItem && !pItem->icon().isNull();
}

} // namespace

class TestFind : public testutil::WindowCase {
    Q_OBJECT

    void fOpen(const QString& sFile) {
        QVERIFY(fActivate());
        const int nMess = sFile.isEmpty() ? testutil::fillTitles(*w, "ten.txt", kTen)
                                          : testutil::openTitles(*w, testutil::fixture(sFile));
        QCOMPARE(nMess, 0);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }
    void fKey(int iKey, Qt::KeyboardModifiers qMods = Qt::NoModifier) {
        QTest::keyClick(w->griText, Qt::Key(iKey), qMods);
    }

private slots:
    void gotoEntry_data() {
        QTest::addColumn<QString>("sEntry");
        QTest::addColumn<int>("iRows"); // the title made current; -1: the dialog stays open
        QTest::newRow("the last title") << "10" << 10;
        QTest::newRow("the first title") << "1" << 1;
        QTest::newRow("0 is no title") << "0" << -1;
        QTest::newRow("past the last title") << "11" << -1;
        QTest::newRow("a word") << "ten" << -1;
        QTest::newRow("nothing") << "" << -1;
    }
    void gotoEntry() {
        QFETCH(QString, sEntry);
        QFETCH(int, iRows);
        fOpen(QString());
        QString sLabe;
        bool bOpen = false;
        testutil::onModal([&](QWidget* pModal) {
            sLabe = fLabels(pModal);
            auto* edi = pModal->findChild<QLineEdit*>();
            QTest::keyClicks(edi, sEntry);
            QTest::keyClick(edi, Qt::Key_Return);
            bOpen = pModal->isVisible();
            if (bOpen) pModal->findChildren<QPushButton*>().last()->click(); // Cancel
            return true;
        });
        fKey(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(sLabe, QString("1 \u2192 10"));
        QCOMPARE(bOpen, iRows < 0);
        QCOMPARE(w->griText->currentRow(), iRows < 0 ? 0 : iRows);
        if (iRows > 0) {
            QCOMPARE(w->griText->currentColumn(), 3);
            QCOMPARE(w->objRow1.text, kTen[iRows - 1].first());
        }
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }

    // Each row: the file (empty: the ten titles), the text, a line column made 0 wide, and the
    // cell each search stops on, the first by the dialog and the others by F3.
    void find_data() {
        QTest::addColumn<QString>("sFile");
        QTest::addColumn<QString>("sText");
        QTest::addColumn<int>("iHide");
        QTest::addColumn<QList<QPoint>>("aStop"); // (column, row)
        QTest::newRow("capitals find lower case inside a word, one match a row, no wrap-around")
            << QString() << "BOAT" << 0 << QList<QPoint>{{3, 2}, {3, 4}, {3, 10}, kEnd, kEnd};
        QTest::newRow("a second line") << QString() << "again" << 0 << QList<QPoint>{{4, 4}, kEnd};
        QTest::newRow("a 0-wide column is skipped") << QString() << "again" << 4 << QList<QPoint>{kEnd, kEnd};
        QTest::newRow("SubRip times, the start row first")
            << "find_zero.srt"
            << "00:00:00" << 0 << QList<QPoint>{{1, 0}, {1, 1}, kEnd};
        // Lowered as the whole text would be: accented capitals, a capital with two lower-case
        // characters, Greek, and the one Latin-1 sign between the capitals that has no lower case.
        QTest::newRow("accented capitals")
            << "find_case.txt" << QString("café") << 0 << QList<QPoint>{{3, 1}, kEnd};
        QTest::newRow("sharp s") << "find_case.txt" << QString("straße") << 0 << QList<QPoint>{{3, 2}, kEnd};
        QTest::newRow("Greek") << "find_case.txt" << QString("ΣΟΦΊΑ") << 0 << QList<QPoint>{{3, 3}, kEnd};
        QTest::newRow("dotted capital I lowers to two characters")
            << "find_case.txt" << QString("i\u0307stan") << 0 << QList<QPoint>{{3, 4}, kEnd};
        QTest::newRow("the multiplication sign is no capital")
            << "find_case.txt" << QString("÷") << 0 << QList<QPoint>{kEnd, kEnd};
    }
    void find() {
        QFETCH(QString, sFile);
        QFETCH(QString, sText);
        QFETCH(int, iHide);
        QFETCH(QList<QPoint>, aStop);
        fOpen(sFile);
        if (iHide > 0) w->griText->setColumnWidth(iHide, 0);
        // Nothing searched yet: F3 does nothing.
        QCOMPARE(fFindRun([this]() { fKey(Qt::Key_F3); }), QStringList());
        for (int n = 0; n < aStop.size(); ++n) {
            const QStringList sEnd = n == 0
                                         ? fFindRun([this]() { fKey(Qt::Key_F, Qt::ControlModifier); }, sText)
                                         : fFindRun([this]() { fKey(Qt::Key_F3); });
            const QString sStep = QString("search %1").arg(n + 1);
            if (aStop[n] == kEnd) {
                QVERIFY2(sEnd == QStringList{"End of file reached."}, qPrintable(sStep));
                continue;
            }
            QVERIFY2(sEnd.isEmpty(), qPrintable(sStep));
            QCOMPARE(w->griText->currentRow(), aStop[n].y());
            QCOMPARE(w->griText->currentColumn(), aStop[n].x());
            QVERIFY(w->griText->selectionModel()->isRowSelected(aStop[n].y(), QModelIndex()));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        }
    }

    // A cancelled or empty search keeps the last text: F3 goes on with it.
    void cancelKeepsTheLastSearch() {
        fOpen(QString());
        fFindRun([this]() { fKey(Qt::Key_F, Qt::ControlModifier); }, "boat");
        QCOMPARE(w->griText->currentRow(), 2);
        fFindRun([this]() { fKey(Qt::Key_F, Qt::ControlModifier); }, QString());
        QCOMPARE(w->griText->currentRow(), 2);
        fFindRun([this]() { fKey(Qt::Key_F3); });
        QCOMPARE(w->griText->currentRow(), 4);
    }

    void flagKey_data() {
        QTest::addColumn<int>("iRows");
        QTest::addColumn<int>("iMods");
        QTest::addColumn<QString>("sOnce"); // the mark after one press
        QTest::newRow("a plain title") << 3 << int(Qt::NoModifier) << "I";
        QTest::newRow("the start row") << 0 << int(Qt::NoModifier) << "";
        QTest::newRow("the end row") << 11 << int(Qt::NoModifier) << "";
        // Where "!" needs Shift, the press goes on to the main window, which has no action for it.
        QTest::newRow("with Shift") << 3 << int(Qt::ShiftModifier) << "";
    }
    void flagKey() {
        QFETCH(int, iRows);
        QFETCH(int, iMods);
        QFETCH(QString, sOnce);
        fOpen(QString());
        w->griText->setCurrentCell(iRows, 1);
        testutil::KeySpy oSpy;
        w->installEventFilter(&oSpy);
        fKey(Qt::Key_Exclam, Qt::KeyboardModifiers(iMods));
        QCOMPARE(fMark(w, iRows), sOnce);
        QCOMPARE(fMarkIcon(w, iRows), !sOnce.isEmpty());
        fKey(Qt::Key_Exclam, Qt::KeyboardModifiers(iMods));
        QCOMPARE(fMark(w, iRows), QString());
        QVERIFY(!fMarkIcon(w, iRows));
        QCOMPARE(oSpy.aKeys.contains(Qt::Key_Exclam), iMods == Qt::ShiftModifier);
        QCOMPARE(w->griText->currentRow(), iRows);
    }

    // The table passes Down on: the main window steps, the table's selection does not move first.
    void downStepsThroughTheMainWindow() {
        fOpen(QString());
        testutil::KeySpy oSpy;
        w->installEventFilter(&oSpy);
        fKey(Qt::Key_Down);
        QCOMPARE(oSpy.aKeys, QList<int>{Qt::Key_Down});
        QCOMPARE(w->griText->currentRow(), 1);
        QCOMPARE(w->objRow1.text, QString("One"));
        fKey(Qt::Key_Down);
        QCOMPARE(w->griText->currentRow(), 1);
        QCOMPARE(w->objRow1.text, QString());
    }

    void whilePlaying_data() {
        QTest::addColumn<int>("iKey");
        QTest::newRow("go-to") << int(Qt::Key_G);
        QTest::newRow("find") << int(Qt::Key_F);
    }
    // The bar's buttons do nothing while the timer plays; the keys in the grid still work.
    void whilePlaying() {
        QFETCH(int, iKey);
        fOpen("find_zero.srt");
        butToolC* but = iKey == Qt::Key_G ? w->butGridGoto : w->butGridFind;
        QVERIFY(fModalSeen([but]() { but->click(); }));
        w->fAutoStar();
        QVERIFY(w->gPlay);
        w->tmrAuto->stop();
        QVERIFY(!fModalSeen([but]() { but->click(); }));
        QVERIFY(fModalSeen([this, iKey]() { fKey(iKey, Qt::ControlModifier); }));
        QVERIFY(w->gPlay);
    }
};

DARVO_TEST_MAIN(TestFind)
#include "tst_find.moc"

// Writing the grid back as a title file (the save command, both forms, a save that fails, titles
// the reader could not read back) and the log file of the loaded title file.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <functional>

namespace {

const QString sGold = QStringLiteral(DARVO_SOURCE_DIR) + "/tests/golden";

QString fCell(const winMain* w, int iR, int iC) {
    const QTableWidgetItem* pItem = w->griText->item(iR, iC);
    return pItem ? pItem->text() : QString();
}

// Flags row iR as a click on its mark cell does.
void fFlag(winMain* w, int iR) {
    w->fGridItemSetx("I", iR, 0);
    w->griText->item(iR, 0)->setIcon(QIcon(":/Imag/Darvo_flag.png"));
}

// Edits cell (iR, iC) as a confirmed edit dialog does: the text, the mark and the undo memory.
void fEdit(winMain* w, int iR, int iC, const QString& sText) {
    w->gEditTextRows << iR;
    w->gEditTextColu << iC;
    w->gEditTextLine << 0;
    w->gEditTextOldx << fCell(w, iR, iC);
    w->gEditTextNewx << sText;
    w->fGridItemSetx(sText, iR, iC);
    w->fGridItemSetx("E", iR, 0);
    w->griText->item(iR, 0)->setIcon(QIcon(":/Imag/Darvo_edit.png"));
    ++w->gGridModi;
    w->gGridSave = true;
}

QImage fIcon(const QIcon& qIcon) {
    return qIcon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray fRead(const QString& sPath) {
    QFile oFile(sPath);
    return oFile.open(QIODevice::ReadOnly) ? oFile.readAll() : QByteArray("(unreadable)");
}

// Every title row: time in, time out and the four lines.
QList<QStringList> fTitles(const winMain* w) {
    QList<QStringList> aTitl;
    for (int iR = 1; iR < w->gRowsMaxi; ++iR) {
        QStringList sRow;
        for (int iC = 1; iC < 7; ++iC) sRow << fCell(w, iR, iC);
        aTitl << sRow;
    }
    return aTitl;
}

// Answers the next save dialog with sPath; pSeen gets its caption, filters and starting file.
void fAnswerSave(const QString& sPath, QStringList* pSeen = nullptr) {
    testutil::onModal([=](QWidget* pModal) {
        auto* pDia = qobject_cast<QFileDialog*>(pModal);
        if (!pDia) return false;
        if (pSeen)
            *pSeen = QStringList{pDia->windowTitle(), pDia->nameFilters().join(';')} + pDia->selectedFiles();
        pDia->selectFile(sPath);
        static_cast<QDialog*>(pDia)->accept();
        return true;
    });
}

// Answers the boxes of a sequence in turn, each step the next modal window it accepts.
void fAnswerSteps(QList<std::function<bool(QWidget*)>> aStep) {
    if (aStep.isEmpty()) return;
    const std::function<bool(QWidget*)> fStep = aStep.takeFirst();
    testutil::onModal([fStep, aStep](QWidget* pModal) {
        if (!fStep(pModal)) return false;
        fAnswerSteps(aStep);
        return true;
    });
}

// A step that clicks the button of a message box whose text is sText.
std::function<bool(QWidget*)> fClickBox(const QString& sText) {
    return [sText](QWidget* pModal) {
        if (qobject_cast<QFileDialog*>(pModal)) return false;
        for (QPushButton* but : pModal->findChildren<QPushButton*>())
            if (but->text().trimmed() == sText) {
                but->click();
                return true;
            }
        return false;
    };
}

// The screen's pixels in the global rectangle qRect.
QImage fScreenPixels(const QRect& qRect) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, qRect.x(), qRect.y(), qRect.width(), qRect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int fLuma(QRgb c) {
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

// The most frequent colour of a picture: the background of a text.
QRgb fMostColour(const QImage& qImag) {
    QHash<QRgb, int> aCount;
    for (int y = 0; y < qImag.height(); ++y)
        for (int x = 0; x < qImag.width(); ++x) ++aCount[qImag.pixel(x, y)];
    QRgb cMost = 0;
    int iMost = -1;
    for (auto it = aCount.cbegin(); it != aCount.cend(); ++it)
        if (it.value() > iMost) {
            iMost = it.value();
            cMost = it.key();
        }
    return cMost;
}

// How far in brightness (0 to 255) the farthest pixel stands from the picture's background:
// about 0 where a text is drawn in its background's colour.
int fTextContrast(const QImage& qImag) {
    const int iBack = fLuma(fMostColour(qImag));
    int iFar = 0;
    for (int y = 0; y < qImag.height(); ++y)
        for (int x = 0; x < qImag.width(); ++x) iFar = qMax(iFar, qAbs(fLuma(qImag.pixel(x, y)) - iBack));
    return iFar;
}

} // namespace

class TestWrit : public testutil::WindowCase {
    Q_OBJECT

    QTemporaryDir* pTemp = nullptr;

    QString fPath(const QString& sName) const { return pTemp->filePath(sName); }
    // Writes aByte as the title file sName in this test's folder and opens it (boxes answered).
    void fOpen(const QString& sName, const QByteArray& aByte) {
        testutil::openTitles(*w, testutil::writeFile(fPath(sName), aByte));
        QVERIFY2(w->gFileFail.isEmpty(), qPrintable(w->gFileFail));
    }

protected:
    void fInit() override {
        WindowCase::fInit();
        pTemp = new QTemporaryDir;
        QVERIFY(pTemp->isValid());
        // The tags a previous file left open would wrap this test's first lines.
        w->bB = w->bI = w->bU = false;
    }
    void fClean() override {
        delete pTemp;
        pTemp = nullptr;
        WindowCase::fClean();
    }

private slots:
    // The bytes a save writes, in the loaded file's form whatever the name chosen; an edit of
    // title 1 (column 0: none) comes before the save.
    void writes_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QByteArray>("aIn");
        QTest::addColumn<int>("iEditC");
        QTest::addColumn<QString>("sEdit");
        QTest::addColumn<bool>("bSeco");
        QTest::addColumn<QString>("sSave");
        QTest::addColumn<QByteArray>("aWant");
        const QByteArray aSrtx = "1\n00:00:01,000 --> 00:00:02,000\nA\nB\nC\n\n";

        QTest::newRow("text: an empty line 2 drops out")
            << "t.txt" << QByteArray("A\\\\C\nD\n") << 0 << "" << false << "s.txt" << QByteArray("A\\C\nD\n");
        QTest::newRow("text: an empty line 1 stays an empty first part")
            << "t.txt" << QByteArray("\\B\n") << 0 << "" << false << "s.txt" << QByteArray("\\B\n");
        QTest::newRow("text: line 2 in place of an empty line 1, bottom lines option")
            << "t.txt" << QByteArray("\\B\\C\n") << 0 << "" << true << "s.txt" << QByteArray("B\\C\n");
        QTest::newRow("text: saved under .srt stays text")
            << "t.txt" << QByteArray("A\\B\nC\n") << 0 << "" << false << "s.srt" << QByteArray("A\\B\nC\n");
        QTest::newRow("text: carried tags kept")
            << "t.txt" << QByteArray("<i>open\nmiddle\nend</i>\n") << 0 << "" << false << "s.txt"
            << QByteArray("<i>open</i>\n<i>middle</i>\n<i>end</i>\n");
        QTest::newRow("text: ISO-8859-1 read, UTF-8 written")
            << "t.txt" << QByteArray("caf\xe9\n") << 0 << "" << false << "s.txt"
            << QByteArray("caf\xc3\xa9\n");
        QTest::newRow("text: no byte order mark written")
            << "t.txt" << QByteArray("\xef\xbb\xbf\xc3\xa9t\xc3\xa9\n") << 0 << "" << false << "s.txt"
            << QByteArray("\xc3\xa9t\xc3\xa9\n");
        QTest::newRow("SubRip: numbered from 7, written from 1")
            << "t.srt"
            << QByteArray("7\n00:00:01,000 --> 00:00:02,000\nA\n\n8\n00:00:03,000 --> 00:00:04,000\nB\n\n")
            << 0 << "" << false << "s.srt"
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n\n");
        QTest::newRow("SubRip: saved under .txt stays SubRip")
            << "t.srt" << aSrtx << 0 << "" << false << "s.txt" << aSrtx;
        QTest::newRow("SubRip: an emptied line 2 is left out")
            << "t.srt" << aSrtx << 4 << "" << false << "s.srt"
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nA\nC\n\n");
        QTest::newRow("SubRip: a line of blanks is left out")
            << "t.srt" << aSrtx << 3 << "   " << false << "s.srt"
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nB\nC\n\n");
        QTest::newRow("SubRip: line 2 in place of an empty line 1, bottom lines option")
            << "t.srt" << aSrtx << 3 << "" << true << "s.srt"
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nB\nC\n\n");
        QTest::newRow("SubRip: an edited time written as it stands")
            << "t.srt" << aSrtx << 2 << "00:00:09,999" << false << "s.srt"
            << QByteArray("1\n00:00:01,000 --> 00:00:09,999\nA\nB\nC\n\n");
        QTest::newRow("SubRip: a title without text")
            << "t.srt" << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n\n") << 0 << "" << false << "s.srt"
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n\n");
    }
    void writes() {
        QFETCH(QString, sName);
        QFETCH(QByteArray, aIn);
        QFETCH(int, iEditC);
        QFETCH(QString, sEdit);
        QFETCH(bool, bSeco);
        QFETCH(QString, sSave);
        QFETCH(QByteArray, aWant);
        fOpen(sName, aIn);
        w->gSecoText = bSeco;
        if (iEditC > 0)
            fEdit(w, 1, iEditC, sEdit);
        else
            w->gGridSave = true;
        fAnswerSave(fPath(sSave));
        w->fGridSave();
        QCOMPARE(fRead(fPath(sSave)), aWant);
        QVERIFY(!w->gGridSave);
        // The grid bar's save and undo icons follow the undo memory, which a save keeps.
        const char* const sEnd = iEditC > 0 ? "_enab.png" : "_disa.png";
        QCOMPARE(fIcon(w->butGridSave->icon()), fIcon(QIcon(QString(":/Imag/Darvo_save") + sEnd)));
        QCOMPARE(fIcon(w->butGridUndo->icon()), fIcon(QIcon(QString(":/Imag/Darvo_undo") + sEnd)));
    }

    // A display line hidden in the settings hides it on the screen only: the file keeps it.
    void hiddenLineStillWritten() {
        fOpen("t.txt", "A\\B\\C\n");
        w->objRowsNumb.valu = 1;
        QVERIFY(w->fFileWrit(fPath("s.txt")));
        QCOMPARE(fRead(fPath("s.txt")), QByteArray("A\\B\\C\n"));
    }

    // The standard save dialog, with the caption, the filter and the loaded file to start from;
    // once saved the grid has the keyboard again.
    void saveDialog() {
        fOpen("show.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n");
        fEdit(w, 1, 3, "B");
        QStringList sSeen;
        fAnswerSave(fPath("saved.srt"), &sSeen);
        w->fGridSave();
        QCOMPARE(sSeen, (QStringList{"Save title file", "Supported (*.srt *.txt)", fPath("show.srt")}));
        QCOMPARE(fRead(fPath("saved.srt")), QByteArray("1\n00:00:01,000 --> 00:00:02,000\nB\n\n"));
        QCOMPARE(fRead(fPath("show.srt")), QByteArray("1\n00:00:01,000 --> 00:00:02,000\nA\n\n"));
        QVERIFY(!w->gGridSave);
        // Saving keeps the undo memory.
        QCOMPARE(w->gGridModi, 1);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }

    // The save dialog reads on the dark interface, on the screen's pixels: the text of its first
    // column header and of its name field stands out from their backgrounds, and the field from
    // the dialog around it.
    void saveDialogReadable() {
        fOpen("show.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n");
        fEdit(w, 1, 3, "B");
        int iHead = -1;
        int iName = -1;
        int iEdge = -1;
        testutil::onModal([&](QWidget* pModal) {
            auto* pDia = qobject_cast<QFileDialog*>(pModal);
            if (!pDia) return false;
            if (!QTest::qWaitForWindowExposed(pDia)) return false;
            QTest::qWait(150);
            testutil::screenShot("save-dialog");
            auto* pView = pDia->findChild<QTreeView*>("treeView");
            auto* ediName = pDia->findChild<QLineEdit*>("fileNameEdit");
            if (pView && ediName && pView->isVisible()) {
                const QHeaderView* pHead = pView->header();
                const int iText = pHead->fontMetrics().horizontalAdvance(
                    pHead->model()->headerData(0, Qt::Horizontal).toString());
                const QRect qHead(
                    pHead->viewport()->mapToGlobal(QPoint(pHead->sectionViewportPosition(0), 0)),
                    QSize(qMin(pHead->sectionSize(0), iText + 12), pHead->height()));
                iHead = fTextContrast(fScreenPixels(qHead));
                const QRect qName(ediName->mapToGlobal(QPoint(0, 0)), ediName->size());
                iName = fTextContrast(fScreenPixels(qName.adjusted(2, 2, -2, -2)));
                // The dialog just above the field, against the field's inside.
                const QRgb cFiel = fMostColour(fScreenPixels(qName.adjusted(2, 2, -2, -2)));
                const QRgb cRoun =
                    fMostColour(fScreenPixels(QRect(qName.left(), qName.top() - 3, qName.width(), 2)));
                iEdge = qAbs(fLuma(cFiel) - fLuma(cRoun));
            }
            pDia->reject();
            return true;
        });
        w->fGridSave();
        const QString sSeen = QString("header text %1, name field text %2, name field against the dialog %3")
                                  .arg(iHead)
                                  .arg(iName)
                                  .arg(iEdge);
        QVERIFY2(iHead >= 100 && iName >= 100 && iEdge >= 40, qPrintable(sSeen));
    }

    // A cancelled dialog saves nothing; without unsaved edits, or while the timer plays, no
    // dialog opens at all (the watchdog would fail the test on one).
    void saveNotDone() {
        fOpen("show.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n");
        fEdit(w, 1, 3, "B");
        testutil::onModal([](QWidget* pModal) {
            auto* pDia = qobject_cast<QFileDialog*>(pModal);
            if (pDia) pDia->reject();
            return pDia != nullptr;
        });
        w->fGridSave();
        QVERIFY(w->gGridSave);
        QCOMPARE(QDir(pTemp->path()).entryList(QDir::Files), QStringList{"show.srt"});

        w->gPlay = true;
        w->fGridSave();
        w->gPlay = false;
        w->gGridSave = false;
        w->fGridSave();
        QCOMPARE(QDir(pTemp->path()).entryList(QDir::Files), QStringList{"show.srt"});
    }

    // A file that cannot be written is never reported saved: the operator is told why, the
    // edits stay unsaved, and the file already there is left whole.
    void saveFails_data() {
        QTest::addColumn<QString>("sName");
        QTest::newRow("text") << "t.txt";
        QTest::newRow("SubRip") << "t.srt";
    }
    void saveFails() {
        QFETCH(QString, sName);
        fOpen(sName, sName.endsWith(".srt") ? "1\n00:00:01,000 --> 00:00:02,000\nA\n\n" : "A\n");
        fEdit(w, 1, 3, "B");
        // Root writes into a read-only folder; nobody writes into a folder that is a file.
        const QString sFile = testutil::writeFile(fPath("plain"), "kept");
        const QString sSave = sFile + "/" + sName;
        testutil::answerModal("OK");
        QVERIFY(!(w->gSrtx ? w->fFileWritSrtx(sSave) : w->fFileWrit(sSave)));
        QVERIFY(w->gGridSave);
        const QStringList sText = testutil::lastModalText().split('\n');
        QCOMPARE(sText.value(0), QString("Can't write file:"));
        QCOMPARE(sText.value(1), sSave);
        QVERIFY2(!sText.value(2).isEmpty(), qPrintable(testutil::lastModalText()));
        QCOMPARE(fRead(sFile), QByteArray("kept"));
    }

    // A SubRip file is not saved when a title's timecode line would stop the reading of it;
    // the titles are named and the edits stay unsaved.
    void refusedTimecode_data() {
        QTest::addColumn<QByteArray>("aIn");
        QTest::addColumn<int>("iEditC"); // an edit of title 2 first (0: none)
        QTest::addColumn<QString>("sEdit");
        QTest::addColumn<QString>("sRows");
        const QByteArray aTwo =
            "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n\n";
        QTest::newRow("no separator, read with a warning")
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 -- >00:00:04,000\nB\n\n")
            << 0 << ""
            << "2";
        QTest::newRow("one separator too many")
            << QByteArray("1\n00:00:01,000 --> 00:00 --> 00\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n\n")
            << 0 << ""
            << "1";
        QTest::newRow("ends right after a title number")
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n") << 0 << ""
            << "2";
        QTest::newRow("time in edited one character short") << aTwo << 1 << "00:00:03,00"
                                                            << "2";
        QTest::newRow("time out edited to blanks") << aTwo << 2 << "            "
                                                   << "2";
        QTest::newRow("a line end edited into a time") << aTwo << 2 << "00:00:04\n,000"
                                                       << "2";
        QByteArray aMany;
        for (int n = 1; n <= 25; ++n) aMany += QByteArray::number(n) + "\n00:00:01,000 -- >00:00:02,000\n\n";
        QStringList sMany;
        for (int n = 1; n <= 20; ++n) sMany << QString::number(n);
        QTest::newRow("a long list cut short") << aMany << 0 << "" << sMany.join(", ") + ", ...";
    }
    void refusedTimecode() {
        QFETCH(QByteArray, aIn);
        QFETCH(int, iEditC);
        QFETCH(QString, sEdit);
        QFETCH(QString, sRows);
        fOpen("t.srt", aIn);
        if (iEditC > 0)
            fEdit(w, 2, iEditC, sEdit);
        else
            w->gGridSave = true;
        const QString sSave = testutil::writeFile(fPath("s.srt"), "old");
        testutil::answerModal("OK");
        QVERIFY(!w->fFileWritSrtx(sSave));
        QCOMPARE(testutil::lastModalText(), "Timecode to correct before saving:\n" + sRows);
        QVERIFY(w->gGridSave);
        QCOMPARE(fRead(sSave), QByteArray("old"));
        // The text form has no timecode to stop at.
        QVERIFY(w->fFileWrit(sSave));
    }

    // "Yes" to the save question goes on only once the edits are saved: a save dialog cancelled,
    // a file that cannot be written or a timecode refused stops quitting, opening another file,
    // loading settings and the reset to the base settings, back to the grid with the edits kept.
    // "No" goes on unsaved.
    void failedSaveStops_data() {
        QTest::addColumn<QString>("sWay");
        QTest::addColumn<int>("iSave"); ///< 0 "No", 1 dialog cancelled, 2 cannot write, 3 timecode refused
        for (const char* sWay : {"quit", "open", "load settings", "reset"})
            QTest::addRow("%s, No", sWay) << QString(sWay) << 0;
        QTest::newRow("quit, dialog cancelled") << "quit" << 1;
        QTest::newRow("quit, cannot write") << "quit" << 2;
        QTest::newRow("quit, timecode refused") << "quit" << 3;
        QTest::newRow("open, cannot write") << "open" << 2;
        QTest::newRow("load settings, dialog cancelled") << "load settings" << 1;
        QTest::newRow("reset, timecode refused") << "reset" << 3;
    }
    void failedSaveStops() {
        QFETCH(QString, sWay);
        QFETCH(int, iSave);
        fOpen("show.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n");
        const int iEditC = iSave == 3 ? 1 : 3;
        const QString sEdit = iSave == 3 ? "00:00:01,00" : "B";
        fEdit(w, 1, iEditC, sEdit);
        const int iConf = w->gConf;

        QList<std::function<bool(QWidget*)>> aStep;
        if (sWay == "load settings" || sWay == "reset") aStep << fClickBox("Confirm");
        aStep << fClickBox(iSave == 0 ? "No" : "Yes");
        const QString sSave =
            iSave == 2 ? testutil::writeFile(fPath("plain"), "kept") + "/s.srt" : fPath("s.srt");
        if (iSave > 0)
            aStep << [=](QWidget* pModal) {
                auto* pDia = qobject_cast<QFileDialog*>(pModal);
                if (!pDia) return false;
                if (iSave == 1) {
                    pDia->reject();
                } else {
                    pDia->selectFile(sSave);
                    static_cast<QDialog*>(pDia)->accept();
                }
                return true;
            };
        if (iSave >= 2) aStep << fClickBox("OK");
        bool bQuitDial = false;
        if (sWay == "quit")
            aStep << [&](QWidget* pModal) {
                if (pModal != w->diaExit.data()) return false;
                bQuitDial = true;
                w->butExitCanc->click();
                return true;
            };
        fAnswerSteps(aStep);

        if (sWay == "quit") w->fWindExitDial();
        if (sWay == "open") w->fFileDial();
        if (sWay == "load settings") w->fSettGeneDial();
        if (sWay == "reset") w->fSettBaseDial();

        const bool bGoOn = iSave == 0;
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFileInfo::exists(sSave));
        if (sWay == "quit") QCOMPARE(bQuitDial, bGoOn);
        if (sWay == "open") {
            QCOMPARE(w->gFileDial, bGoOn);
            if (w->diaFile) w->diaFile->close();
        }
        if (!bGoOn) QCOMPARE(w->gConf, iConf);
        // Going on, loading settings and the reset read the title file again, edits gone.
        const bool bRead = bGoOn && (sWay == "load settings" || sWay == "reset");
        QCOMPARE(w->gGridSave, !bRead);
        QCOMPARE(w->gGridModi, bRead ? 0 : 1);
        QCOMPARE(fCell(w, 1, iEditC), bRead ? QString("A") : sEdit);
        QCOMPARE(fCell(w, 1, 0), QString(bRead ? "" : "E"));
        QVERIFY(w->gWork);
    }

    // Every golden SubRip file read, saved and read again: it keeps every title (its text lines
    // moved up over empty ones and cleaned once more), or it is refused with the titles named
    // whose timecode line the reader would stop at.
    void goldenRoundTrip_data() {
        QTest::addColumn<QString>("sName");
        for (const QString& s : QDir(sGold).entryList({"*.srt"}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(s)) << s;
    }
    void goldenRoundTrip() {
        QFETCH(QString, sName);
        w->gQuie = true;
        QVERIFY(w->fFileOpen(sGold + "/" + sName));
        const QList<QStringList> aRead = fTitles(w);
        QStringList sStop;
        for (int i = 0; i < aRead.size(); ++i)
            if ((aRead[i][0] + " --> " + aRead[i][1]).trimmed().size() != 29) sStop << QString::number(i + 1);
        const QString sSave = fPath("s.srt");
        w->gGridSave = true;
        QCOMPARE(w->fFileWritSrtx(sSave), sStop.isEmpty());
        if (!sStop.isEmpty()) {
            QCOMPARE(w->fFileWritStop(), "Timecode to correct before saving:|" + sStop.join(", "));
            QVERIFY(!QFileInfo::exists(sSave));
            return;
        }
        QList<QStringList> aWant;
        for (QStringList sRow : aRead) {
            QStringList sLine;
            for (int k = 2; k < 6; ++k)
                if (!sRow[k].trimmed().isEmpty()) sLine << w->fFileLineForm(sRow[k], false);
            while (sLine.size() < 4) sLine << QString();
            aWant << sRow.mid(0, 2) + sLine;
        }
        w->bB = w->bI = w->bU = false;
        QVERIFY(w->fFileOpen(sSave));
        QCOMPARE(fTitles(w), aWant);
        QVERIFY2(!w->gFileErro.contains("STOPPED"), qPrintable(w->gFileErro));
    }

    // Read, edit, save and read again: the edited titles, in UTF-8 whatever the input's encoding.
    void roundTrip_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QByteArray>("aIn");
        QTest::newRow("text, UTF-8") << "t.txt" << QByteArray("\xc3\xa9t\xc3\xa9\\one\nB\\C\\D\n");
        QTest::newRow("text, ISO-8859-1") << "t.txt" << QByteArray("\xe9t\xe9\\one\nB\\C\\D\n");
        QTest::newRow("SubRip, UTF-8")
            << "t.srt"
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n\xc3\xa9t\xc3\xa9\none\n\n"
                          "2\n00:00:03,000 --> 00:00:04,000\nB\nC\nD\n");
        QTest::newRow("SubRip, ISO-8859-1")
            << "t.srt"
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n\xe9t\xe9\none\n\n"
                          "2\n00:00:03,000 --> 00:00:04,000\nB\nC\nD\n");
    }
    void roundTrip() {
        QFETCH(QString, sName);
        QFETCH(QByteArray, aIn);
        fOpen(sName, aIn);
        fEdit(w, 1, 4, "Noël");
        fEdit(w, 2, 4, "");
        if (w->gSrtx) fEdit(w, 2, 1, "00:00:02,500");
        QList<QStringList> aWant = fTitles(w);
        // The emptied line 2 goes, line 3 moves up.
        aWant[1] = aWant[1].mid(0, 2) + QStringList{"B", "D", "", ""};
        QVERIFY(w->gSrtx ? w->fFileWritSrtx(fPath("s." + QFileInfo(sName).suffix()))
                         : w->fFileWrit(fPath("s." + QFileInfo(sName).suffix())));
        fOpen("s." + QFileInfo(sName).suffix(), fRead(fPath("s." + QFileInfo(sName).suffix())));
        QCOMPARE(w->gFileEncoName, QString("UTF8"));
        QCOMPARE(fTitles(w), aWant);
        QCOMPARE(fCell(w, 1, 3), QString("été"));
    }

    // ---- the log ----

    // Problems of the read first, then row by row its flag or its edits, each row's oldest
    // first; the column of a text file counts its lines.
    void logRecords_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QByteArray>("aIn");
        QTest::addColumn<QString>("sWant");
        QTest::newRow("SubRip: two problems and a flag, an edit twice")
            << "show.srt"
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nA\n\n3\n00:00:03,000 --> 00:00:03,000\nB\n\n"
                          "4\n00:00:05,000 --> 00:00:06,000\nC\n\n")
            << "[Error] Row 2 (file line 5) - Title number · read: 3, expected: 2\n"
               "[Error] Row 3 (file line 6) - Timecode · time in >= time out\n"
               "[Flag] Row 1 Col 1 : Text [A...]\n"
               "[Edit] Row 3 Col 3 : [C]? [C1]\n"
               "[Edit] Row 3 Col 2 : [00:00:06,000]? [00:00:07,000]\n"
               "[Edit] Row 3 Col 3 : [C1]? [C2]\n";
        QTest::newRow("text: an edit twice, columns counted as lines")
            << "show.txt" << QByteArray("A\nB\nC\\c\n")
            << "[Flag] Row 1 Col 1 : Text [A...]\n"
               "[Edit] Row 3 Col 1 : [C]? [C1]\n"
               "[Edit] Row 3 Col 2 : [c]? [c1]\n"
               "[Edit] Row 3 Col 1 : [C1]? [C2]\n";
    }
    void logRecords() {
        QFETCH(QString, sName);
        QFETCH(QByteArray, aIn);
        QFETCH(QString, sWant);
        fOpen(sName, aIn);
        fFlag(w, 1);
        const bool bSrtx = w->gSrtx;
        fEdit(w, 3, 3, "C1");
        fEdit(w, 3, bSrtx ? 2 : 4, bSrtx ? "00:00:07,000" : "c1");
        fEdit(w, 3, 3, "C2");
        w->fFileLogx();
        QCOMPARE(QString::fromUtf8(fRead(fPath("show.log"))), sWant);
        QVERIFY(!w->oFlog.isOpen());
    }

    // An undone edit takes the row's mark with it: the row's edits are no longer recorded.
    void logUndoneRow() {
        fOpen("show.txt", "A\nB\n");
        fEdit(w, 2, 3, "B1");
        w->fGridItemSetx(QString(), 2, 0);
        QCOMPARE(w->fFileLogxText(), QString());
    }

    // Nothing to record: no log is made, and an old one is left as it was.
    void logNothing() {
        fOpen("show.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n");
        testutil::writeFile(fPath("show.log"), "an old log");
        w->fFileLogx();
        QCOMPARE(fRead(fPath("show.log")), QByteArray("an old log"));
        QFile::remove(fPath("show.log"));
        w->fFileLogx();
        QVERIFY(!QFileInfo::exists(fPath("show.log")));
    }

    // No title file loaded, or the last one could not be read: no log, whatever the grid holds
    // (the flag of the file it replaced was recorded before the reading).
    void logWithoutFile() {
        QCOMPARE(w->fFileLogxText(), QString());
        fOpen("show.txt", "A\n");
        fFlag(w, 1);
        QCOMPARE(testutil::openTitles(*w, fPath("gone.txt")), 1);
        QVERIFY(!w->gFileFail.isEmpty());
        QCOMPARE(fRead(fPath("show.log")), QByteArray("[Flag] Row 1 Col 1 : Text [A...]\n"));
        QVERIFY(QFile::remove(fPath("show.log")));
        w->fFileLogx();
        QCOMPARE(QDir(pTemp->path()).entryList(QDir::Files), QStringList{"show.txt"});
    }

    // The log is written before the grid is replaced or reset: another file opened, the settings
    // loaded (the file read again) or Ctrl+C; not again for the same records, and a later reading
    // of the same file adds its own below the earlier ones.
    void logBeforeTheGridGoes_data() {
        QTest::addColumn<QString>("sWay");
        QTest::newRow("another file opened") << "open";
        QTest::newRow("settings loaded") << "load settings";
        QTest::newRow("reset with Ctrl+C") << "reset";
    }
    void logBeforeTheGridGoes() {
        QFETCH(QString, sWay);
        fOpen("show.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n3\n00:00:03,000 --> 00:00:03,000\nB\n\n"
                          "4\n00:00:05,000 --> 00:00:06,000\nC\n\n");
        const QString sErro = "[Error] Row 2 (file line 5) - Title number · read: 3, expected: 2\n"
                              "[Error] Row 3 (file line 6) - Timecode · time in >= time out\n";
        const QString sFlag1 = "[Flag] Row 1 Col 1 : Text [A...]\n";
        const QString sFlag2 = "[Flag] Row 2 Col 1 : Text [B...]\n";
        const QString sEdit = "[Edit] Row 3 Col 3 : [C]? [C1]\n";
        fFlag(w, 1);
        fEdit(w, 3, 3, "C1");
        w->gGridSave = false; // saved: no question on the way
        QVERIFY(!QFileInfo::exists(fPath("show.log")));

        if (sWay == "open") {
            testutil::openTitles(*w, testutil::writeFile(fPath("other.txt"), "X\nY\n"));
            QCOMPARE(w->gFile, fPath("other.txt"));
        } else if (sWay == "load settings") {
            fAnswerSteps({fClickBox("Confirm"), fClickBox("OK")});
            w->fSettGeneDial();
            QCOMPARE(w->gGridModi, 0);
        } else {
            fAnswerSteps({fClickBox("Yes")});
            w->fClearGrid();
        }
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QString::fromUtf8(fRead(fPath("show.log"))), sErro + sFlag1 + sEdit);

        // The quit writes nothing it wrote already.
        testutil::writeFile(fPath("show.log"), "kept");
        w->fFileLogx();
        QCOMPARE(fRead(fPath("show.log")), QByteArray("kept"));
        testutil::writeFile(fPath("show.log"), (sErro + sFlag1 + sEdit).toUtf8());

        fFlag(w, 2);
        w->fFileLogx();
        const QString sLog = QString::fromUtf8(fRead(fPath("show.log")));
        if (sWay == "open") {
            QCOMPARE(sLog, sErro + sFlag1 + sEdit);
            QCOMPARE(fRead(fPath("other.log")), QByteArray("[Flag] Row 2 Col 1 : Text [Y...]\n"));
        } else if (sWay == "load settings") {
            QCOMPARE(sLog, sErro + sFlag1 + sEdit + sErro + sFlag2);
        } else {
            QCOMPARE(sLog, sErro + sFlag1 + sFlag2 + sEdit);
        }
    }

    // A log that cannot be made (a folder stands in its place) is not said to be written: the
    // operator reads why, and nothing else changes.
    void logCannotBeMade() {
        fOpen("show.txt", "A\n");
        fFlag(w, 1);
        QVERIFY(QDir(pTemp->path()).mkdir("show.log"));
        testutil::answerModal("OK");
        QVERIFY(!w->fFileLogx());
        const QStringList sText = testutil::lastModalText().split('\n');
        QCOMPARE(sText.value(0), QString("Can't write file:"));
        QCOMPARE(sText.value(1), fPath("show.log"));
        QVERIFY2(!sText.value(2).isEmpty(), qPrintable(testutil::lastModalText()));
        QVERIFY(QFileInfo(fPath("show.log")).isDir());
        QCOMPARE(fRead(fPath("show.txt")), QByteArray("A\n"));
    }

    // The log beside the title file: its last suffix replaced by ".log", never the file itself.
    void logPath_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QString>("sLog");
        QTest::newRow("SubRip") << "show.srt"
                                << "show.log";
        QTest::newRow("text") << "show.txt"
                              << "show.log";
        QTest::newRow("two dots") << "act.1.txt"
                                  << "act.1.log";
        QTest::newRow("named like its log") << "notes.log"
                                            << "notes.log.log";
        QTest::newRow("named like its log, capitals") << "NOTES.LOG"
                                                      << "NOTES.LOG.log";
        QTest::newRow("no suffix") << "notes"
                                   << "notes.log";
        QTest::newRow("a dot in the folder only") << "v1.2/notes"
                                                  << "v1.2/notes.log";
    }
    void logPath() {
        QFETCH(QString, sName);
        QFETCH(QString, sLog);
        QVERIFY(QDir(pTemp->path()).mkpath(QFileInfo(fPath(sName)).path()));
        const QByteArray aIn =
            winMain::fFileTypeSrtx(sName) ? "1\n00:00:01,000 --> 00:00:02,000\nA\n" : "A\n";
        fOpen(sName, aIn);
        fFlag(w, 1);
        w->fFileLogx();
        QCOMPARE(fRead(fPath(sLog)), QByteArray("[Flag] Row 1 Col 1 : Text [A...]\n"));
        QCOMPARE(fRead(fPath(sName)), aIn);
    }
};

DARVO_TEST_MAIN(TestWrit)
#include "tst_writ.moc"

// Quitting through the quit dialog (its choices, the ways to close it, the save question before
// it, the settings it writes) and the screen colour picked for the background.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Every file under the home and scratch folders, to see that nothing was written.
QStringList fFiles() {
    QStringList sList;
    for (const QString& sRoot : {QDir::homePath(), QFileInfo(testutil::scratchPath("x")).path()}) {
        QDirIterator it(sRoot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) sList << it.next();
    }
    sList.sort();
    return sList;
}

QString fBoxText(QWidget* pModal) {
    QStringList sText;
    for (QLabel* lab : pModal->findChildren<QLabel*>())
        if (!lab->text().isEmpty()) sText << lab->text();
    return sText.join("\n");
}

QByteArray fReadAll(const QString& sPath) {
    QFile oFile(sPath);
    return oFile.open(QIODevice::ReadOnly) ? oFile.readAll() : QByteArray();
}

} // namespace

class TestQuit : public testutil::WindowCase {
    Q_OBJECT

    int iQuit = 0;      ///< times the run was ended
    QStringList sBoxes; ///< texts of the boxes answered besides the quit dialog
    QString sGene;      ///< the general settings file

    // Runs the quit command. In the quit dialog fPick runs, then Confirm (or Cancel) is pressed
    // from the event loop, so that boxes it opens are answered too: every other box gets the
    // button at iOther, its text kept in sBoxes.
    void fQuit(const std::function<void()>& fPick, bool bConf, int iOther = 0) {
        auto pOpen = std::make_shared<bool>(false);
        testutil::onModal([=](QWidget* pModal) {
            if (qobject_cast<diaExitSkin*>(pModal)) {
                if (*pOpen) return false;
                *pOpen = true;
                if (fPick) fPick();
                QTimer::singleShot(0, bConf ? w->butExitExit : w->butExitCanc, &QPushButton::click);
                return false;
            }
            sBoxes << fBoxText(pModal);
            const QList<QPushButton*> aButt = pModal->findChildren<QPushButton*>();
            if (iOther < aButt.size()) aButt[iOther]->click();
            return false;
        });
        w->fWindExitDial();
        QVERIFY2(*pOpen, "the quit dialog did not open");
    }

protected:
    void fInit() override {
        WindowCase::fInit();
        w->tmrClok->stop();
        w->fWindLogoHide();
        w->gExitQuit = [this]() { ++iQuit; };
        iQuit = 0;
        sBoxes.clear();
        sGene = w->gHome + "darvo.cfg";
        QFile::remove(sGene);
    }
    void fClean() override {
        QFile::remove(sGene);
        QDir(sGene).removeRecursively();
        for (const char* sName : {"quit.txt", "quit.cfg", "quit.log"})
            QFile::remove(testutil::scratchPath(sName));
        WindowCase::fClean();
    }

private slots:
    // Without a title file the "for this file" choice is grey and cannot be taken, and confirming
    // the preselected choice ends the run having written nothing.
    void withoutFileNothingIsWritten() {
        const QStringList sBefore = fFiles();
        fQuit(
            [this]() {
                QCOMPARE(w->diaExit->size(), QSize(300, 150));
                QCOMPARE(w->diaExit->labTitl->text(), QString("Quit / Save settings"));
                QVERIFY(w->radExitSavN->isChecked());
                QCOMPARE(w->radExitSavN->text(), QString("Don't save current settings"));
                QCOMPARE(w->radExitSavF->text(), QString("Save settings as settings for this file"));
                QCOMPARE(w->radExitSavG->pos(), QPoint(10, 60));
                QVERIFY(w->radExitSavG->isEnabled());
                QVERIFY(!w->radExitSavF->isEnabled());
                QVERIFY(w->radExitSavF->styleSheet().contains("color:#555555;"));
                QTest::mouseClick(w->radExitSavF, Qt::LeftButton);
                QVERIFY(!w->radExitSavF->isChecked());
                QVERIFY(w->radExitSavN->isChecked());
                QCOMPARE(w->butExitExit->pos(), QPoint(73, 110));
                QCOMPARE(w->butExitCanc->pos(), QPoint(157, 110));
                QCOMPARE(w->butExitExit->text().trimmed(), QString("Confirm"));
            },
            true);
        QCOMPARE(iQuit, 1);
        QCOMPARE(sBoxes, QStringList());
        QCOMPARE(fFiles(), sBefore);
        QCOMPARE(w->gConf, 0);
        QVERIFY(!w->gExitDial);
        QVERIFY(w->diaExit.isNull());
    }

    // Every way out of the dialog but Confirm leaves the run going, and the dialog opens again.
    void closes_data() {
        QTest::addColumn<bool>("bButt");
        QTest::addColumn<QString>("sWay");
        for (bool bButt : {false, true}) {
            const char* sOpen = bButt ? "bar button" : "Ctrl+Q";
            for (const char* sWay : {"Ctrl+Q", "Escape", "Cancel", "close button", "settings loaded"})
                QTest::addRow("%s, then %s", sOpen, sWay) << bButt << QString(sWay);
        }
    }
    void closes() {
        QFETCH(bool, bButt);
        QFETCH(QString, sWay);
        auto pSeen = std::make_shared<int>(0);
        testutil::onModal([=](QWidget* pModal) {
            if (!qobject_cast<diaExitSkin*>(pModal)) return false;
            ++*pSeen;
            if (sWay == "Ctrl+Q")
                QTest::keyClick(pModal, Qt::Key_Q, Qt::ControlModifier);
            else if (sWay == "Escape")
                QTest::keyClick(pModal, Qt::Key_Escape);
            else if (sWay == "Cancel")
                w->butExitCanc->click();
            else if (sWay == "close button")
                pModal->findChild<QToolButton*>()->click();
            else
                w->fSettBase();
            return true;
        });
        if (bButt)
            w->butExit->click();
        else
            QTest::keyClick(w->winWind, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(*pSeen, 1);
        QVERIFY(!w->gExitDial);
        QVERIFY(w->diaExit.isNull());
        QCOMPARE(iQuit, 0);
        fQuit({}, false);
        QCOMPARE(iQuit, 0);
    }

    // Unsaved edits are offered for saving first; "No" goes on to the quit dialog unsaved.
    void editsAreOfferedFirst() {
        QCOMPARE(testutil::fillTitles(*w, "quit.txt", {{"One"}, {"Two"}}), 0);
        w->gGridSave = true;
        fQuit({}, false, 1);
        QCOMPARE(sBoxes, QStringList{"The title file has been edited.\nSave changes?"});
        QVERIFY(w->gGridSave);
        QCOMPARE(iQuit, 0);
    }

    // The choice confirmed decides which settings file the quit writes.
    void savesTheChosenSettings_data() {
        QTest::addColumn<QString>("sChoice");
        QTest::addColumn<bool>("bFile");
        QTest::addColumn<int>("iConf");
        QTest::newRow("general, no title file") << "radExitSavG" << false << 1;
        QTest::newRow("general, title file loaded") << "radExitSavG" << true << 1;
        QTest::newRow("for this file") << "radExitSavF" << true << 2;
        QTest::newRow("none, title file loaded") << "radExitSavN" << true << 0;
    }
    void savesTheChosenSettings() {
        QFETCH(QString, sChoice);
        QFETCH(bool, bFile);
        QFETCH(int, iConf);
        if (bFile) QCOMPARE(testutil::fillTitles(*w, "quit.txt", {{"One"}, {"Two"}}), 0);
        const int iConfWas = w->gConf;
        const QString sFile = winMain::fConfPathFile(testutil::scratchPath("quit.txt"));
        fQuit([&]() { w->diaExit->findChild<QRadioButton*>(sChoice)->click(); }, true);
        QCOMPARE(iQuit, 1);
        QCOMPARE(QFileInfo::exists(sGene), iConf == 1);
        QCOMPARE(QFileInfo::exists(sFile), iConf == 2);
        QCOMPARE(sBoxes, iConf == 0 ? QStringList() : QStringList{"Settings saved."});
        QCOMPARE(w->gConf, iConf == 0 ? iConfWas : iConf);
        if (iConf != 0) QVERIFY(fReadAll(iConf == 1 ? sGene : sFile).contains("\nWindBack=#000000 "));
    }

    // Settings that cannot be written are named before the run ends, and never said to be saved.
    void settingsNotWrittenAreNamed() {
        QVERIFY(QDir().mkpath(sGene));
        fQuit([&]() { w->radExitSavG->click(); }, true);
        QCOMPARE(iQuit, 1);
        QCOMPARE(sBoxes.size(), 1);
        const QStringList sText = sBoxes.value(0).split('\n');
        QCOMPARE(sText.value(0), QString("Can't write file:"));
        QCOMPARE(sText.value(1), sGene);
        QVERIFY2(!sText.value(2).isEmpty(), qPrintable(sBoxes.value(0)));
        QVERIFY(QFileInfo(sGene).isDir());
        QVERIFY(!w->gSettGene);
    }

    // What the operator marked during the show is in the log beside the title file once the run
    // ends: the flag of title 1 and the edit of title 2 (No to saving the edit first).
    void theLogIsWrittenOnTheWayOut() {
        QCOMPARE(testutil::fillTitles(*w, "quit.txt", {{"One"}, {"Two"}}), 0);
        w->griText->setCurrentCell(1, 3);
        QTest::keyClick(w->griText, Qt::Key_Exclam);
        w->griText->item(2, 4 - 1)->setText("Deux");
        w->fGridItemSetx("E", 2, 0);
        w->fGridEditMemo(2, 3, "Two");
        w->gGridSave = true;
        fQuit({}, true, 1);
        QCOMPARE(iQuit, 1);
        QCOMPARE(sBoxes, QStringList{"The title file has been edited.\nSave changes?"});
        QCOMPARE(QString::fromUtf8(fReadAll(testutil::scratchPath("quit.log"))),
                 QString("[Flag] Row 1 Col 1 : Text [One...]\n[Edit] Row 2 Col 1 : [Two]? [Deux]\n"));
    }

    // The settings window's screen button opens the picker at the current colour; a grey picked
    // turns the background grey at once and is saved as WindBack.
    void screenColour() {
        QPushButton* butBack = nullptr;
        for (const auto& oText : w->gSettText)
            if (oText.sKey == "butWindBack") butBack = qobject_cast<QPushButton*>(oText.wid.data());
        QVERIFY(butBack);
        butBack->click();
        QVERIFY(w->gWindDial);
        QVERIFY(w->diaColoWind);
        QCOMPARE(w->diaColoWind->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->text(),
                 QString("Screen colour"));
        QCOMPARE(w->diaColoWind->diaColo->currentColor(), QColor("#000000"));
        butBack->click();
        QVERIFY(!w->gWindDial);
        QTRY_VERIFY(w->diaColoWind.isNull());

        butBack->click();
        QVERIFY(w->diaColoWind);
        w->diaColoWind->diaColo->setCurrentColor(QColor("#404040"));
        w->diaColoWind->diaColo->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!w->gWindDial);
        QCOMPARE(w->gWindBack, QString("#404040"));
        QVERIFY(w->winWind->styleSheet().contains("background-color:#404040;color:#ffffff;border:none;"));
        // A point of the bare background, where no frame stands.
        QPoint qBare(-1, -1);
        for (int iY = 0; iY < w->winWind->height() && qBare.x() < 0; iY += 10)
            if (!w->winWind->childAt(2, iY)) qBare = QPoint(2, iY);
        QVERIFY(qBare.x() >= 0);
        QCOMPARE(w->winWind->grab().toImage().pixelColor(qBare), QColor("#404040"));

        fQuit([this]() { w->radExitSavG->click(); }, true);
        QCOMPARE(sBoxes, QStringList{"Settings saved."});
        QVERIFY(fReadAll(sGene).contains("\nWindBack=#404040 "));
    }
};

DARVO_TEST_MAIN(TestQuit)
#include "tst_quit.moc"

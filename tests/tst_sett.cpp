// The settings window: opening and closing it, the Display page's limits, the Advanced page's
// columns and hiders, the General page's jump step, check boxes and language.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const QString sSample = QStringLiteral(DARVO_SOURCE_DIR) + "/samples/Darvo_Lang.txt";

QList<QStringList> fTitles(int nLines) {
    QList<QStringList> aTitl;
    for (int i = 1; i <= 3; ++i) {
        QStringList aLine;
        for (int k = 1; k <= nLines; ++k) aLine << QString("title %1 line %2").arg(i).arg(k);
        aTitl << aLine;
    }
    return aTitl;
}

QImage fIcon(const QIcon& qIcon) {
    return qIcon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

void fCtrlS(winMain& w) {
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
}

} // namespace

class TestSett : public testutil::WindowCase {
    Q_OBJECT

    QTemporaryDir oWork; ///< working folder: where "./Darvo_Lang.txt" is looked for
    QString sHomeDir;

private slots:
    void initTestCase() {
        QVERIFY(oWork.isValid());
        sHomeDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(oWork.path()));
        QVERIFY(QFile::copy(sSample, "Darvo_Lang.txt"));
    }
    void cleanupTestCase() { QDir::setCurrent(sHomeDir); }

    void builtHiddenWithFourPages() {
        QVERIFY(w->diaSett);
        QVERIFY(!w->diaSett->isVisible());
        QCOMPARE(w->diaSett->size(), QSize(690, 310));
        QCOMPARE(w->tabSett->geometry(), QRect(3, 32, 686, 276));
        const QStringList sWant = {"Display", "Advanced", "General", "Save / Load"};
        QCOMPARE(w->tabSett->count(), 4);
        for (int i = 0; i < 4; ++i) QCOMPARE(w->tabSett->tabText(i), sWant[i]);
        QCOMPARE(w->tabSett->widget(0), w->tabRows);
        QCOMPARE(w->tabSett->widget(3), w->tabSave);
    }

    // Before any file the bar's button is inert and grey; Ctrl+S opens the window (and frees the
    // button, which shows it at once), a second Ctrl+S closes it. While it shows with no file, the
    // lines show samples.
    void buttonAndCtrlSBeforeAnyFile() {
        QVERIFY(!w->gSett);
        QCOMPARE(fIcon(w->butSett->icon()), fIcon(QIcon(":/Imag/Darvo_sett_disa.png")));
        w->butSett->click();
        QVERIFY(!w->diaSett->isVisible());

        fCtrlS(*w);
        QCOMPARE(fIcon(w->butSett->icon()), fIcon(QIcon(":/Imag/Darvo_sett_enab.png")));
        QVERIFY(w->diaSett->isVisible());
        QVERIFY(w->gSettShow);
        QCOMPARE(w->objRow1.text, QString("Line 1 - Line 1"));
        QCOMPARE(w->objRow4.text, QString("Line 4 - Line 4"));

        fCtrlS(*w);
        QVERIFY(!w->diaSett->isVisible());
        QVERIFY(!w->gSettShow);
        QVERIFY(w->objRow1.text.isEmpty());

        w->butSett->click();
        QVERIFY(w->diaSett->isVisible());
        w->butSett->click();
        QVERIFY(!w->diaSett->isVisible());
    }

    void readingAFileEnablesTheButton() {
        testutil::fillTitles(*w, "titles.txt", fTitles(2));
        QVERIFY(w->gSett);
        w->butSett->click();
        QVERIFY(w->diaSett->isVisible());
        // The grid shows the titles: no samples on the display.
        QVERIFY(!w->objRow1.text.startsWith("Line"));
        // Closing by the window's own close goes through the same door.
        emit w->diaSett->sClosed();
        QVERIFY(!w->gSettShow);
    }

    void jumpStepOnlyForSubRip_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<bool>("bShown");
        QTest::newRow("SubRip") << "titles.srt" << true;
        QTest::newRow("text") << "titles.txt" << false;
    }
    void jumpStepOnlyForSubRip() {
        QFETCH(QString, sName);
        QFETCH(bool, bShown);
        testutil::fillTitles(*w, sName, fTitles(2));
        w->fSettShow();
        w->tabSett->setCurrentWidget(w->tabGene);
        QCOMPARE(w->spiJumpBase->isVisible(), bShown);
        QCOMPARE(w->labJumpBase->isVisible(), bShown);
        w->fSettClos();
    }

    void jumpStepBounds_data() {
        QTest::addColumn<double>("dSet");
        QTest::addColumn<double>("dWant");
        QTest::newRow("below 0.1") << 0.0 << 0.1;
        QTest::newRow("inside") << 0.5 << 0.5;
        QTest::newRow("above 1.0") << 3.0 << 1.0;
    }
    void jumpStepBounds() {
        QFETCH(double, dSet);
        QFETCH(double, dWant);
        w->spiJumpBase->setValue(0.3);
        w->spiJumpBase->setValue(dSet);
        QCOMPARE(w->spiJumpBase->value(), dWant);
        QCOMPARE(w->gJumpBase, dWant);
    }

    void widthBoxStepsByTwo() {
        testutil::fillTitles(*w, "titles.txt", fTitles(1));
        QSpinBox* spi = w->spiRowsDimH;
        QCOMPARE(spi->minimum(), 100);
        QCOMPARE(spi->maximum(), w->objWind.widt - 2);
        QCOMPARE(spi->maximum(), 1918);
        QCOMPARE(spi->singleStep(), 2);
        spi->setValue(1000);
        spi->stepBy(1);
        QCOMPARE(spi->value(), 1002);
        QCOMPARE(w->objRow1.widt, 1002);
        spi->setValue(5000);
        QCOMPARE(spi->value(), 1918);
    }

    // Line 4 has no spacing below it, "All lines" no visibility button; every other cell has its box.
    void missingCells() {
        QWidget* P = w->tabShed;
        auto fAt = [P](int iX, int iY) { return P->childAt(iX + 5, iY + 5); };
        QVERIFY(!qobject_cast<QSpinBox*>(fAt(519, 118)));
        QCOMPARE(w->spiShedSpa3->pos(), QPoint(429, 118));
        QVERIFY(!qobject_cast<QRadioButton*>(fAt(609, 28)));
        QCOMPARE(w->radShedSho4->pos(), QPoint(519, 28));
        QCOMPARE(w->spiShedSpa0->parentWidget(), P);
        QCOMPARE(w->tabShed->findChildren<QRadioButton*>().size(), 5); // four lines and the statistics
    }

    // A two-line file with line 2 switched off: the Line 2 column covered from the Text row down,
    // its Visibility button left free; lines 3 and 4, which the file has not, covered whole.
    void hidersOfATwoLineFile() {
        testutil::fillTitles(*w, "titles.txt", fTitles(2));
        QVERIFY(!w->fraShedHid1->isVisibleTo(w->tabShed));
        QVERIFY(!w->fraShedHid2->isVisibleTo(w->tabShed));
        w->radShedSho2->click();
        QVERIFY(!w->objRow2.show);
        QVERIFY(w->fraShedHid2->isVisibleTo(w->tabShed));
        QCOMPARE(w->fraShedHid2->geometry(), QRect(339, 48, 73, 185));
        QCOMPARE(w->fraShedHid3->geometry(), QRect(429, 28, 73, 205));
        QCOMPARE(w->fraShedHid4->geometry(), QRect(519, 28, 73, 205));
        QVERIFY(w->fraShedHid3->isVisibleTo(w->tabShed));
        QVERIFY(w->fraShedHid4->isVisibleTo(w->tabShed));
        QVERIFY(!w->fraShedHid1->isVisibleTo(w->tabShed));
        QVERIFY(!w->fraShedHid2->geometry().contains(w->radShedSho2->geometry().center()));

        // On again, from the same button; the box follows without running its handler twice.
        w->radShedSho2->click();
        QVERIFY(w->objRow2.show);
        QVERIFY(!w->fraShedHid2->isVisibleTo(w->tabShed));
        QCOMPARE(w->spiShedHei2->value(), w->objRow2.heig);
    }

    void allLinesHeightIsTheDisplayHeight() {
        testutil::fillTitles(*w, "titles.txt", fTitles(2));
        w->spiShedHei0->setValue(44);
        QCOMPARE(w->objRow0.heig, 44);
        QCOMPARE(w->objRowsHeig.valu, 44);
        w->spiRowsDimV->setValue(40);
        QCOMPARE(w->objRow0.heig, 40);
    }

    void secondLineBoxes() {
        w->chkSecoText->setChecked(true);
        QVERIFY(w->gSecoText);
        w->chkSecoItal->setChecked(true);
        QVERIFY(w->gSecoItal);
        fCtrlS(*w);
        QCOMPARE(w->objRow2.text, QString("<i>Line 2 / Line 1</i>"));
        w->chkSecoText->setChecked(false);
        w->chkSecoItal->setChecked(false);
        QVERIFY(!w->gSecoText);
        QVERIFY(!w->gSecoItal);
        fCtrlS(*w);
    }

    void otherLanguageNeedsItsFile() {
        QVERIFY(w->radLangOthe->isEnabled());
        QVERIFY(QFile::rename("Darvo_Lang.txt", "Darvo_Lang.off"));
        {
            winMain w2;
            QVERIFY(!w2.radLangOthe->isEnabled());
        }
        QVERIFY(QFile::rename("Darvo_Lang.off", "Darvo_Lang.txt"));
    }

    // The sample French file re-labels the window, its pages and the bar's tool tips; English
    // brings them back.
    void frenchRelabels() {
        QVERIFY(w->radLangEngl->isChecked());
        w->radLangOthe->click();
        QCOMPARE(w->gLang, 1);
        QCOMPARE(w->tabSett->tabText(0), QString("Affichage"));
        QCOMPARE(w->diaSett->labTitl->text(), QString("Réglages"));
        QCOMPARE(w->butSett->text(), QString("Réglages [Ctrl+S]"));
        QVERIFY(w->chkSecoText->text() !=
                QString("Display text on bottom lines when not all lines are used"));
        const auto aLabe = w->tabShed->findChildren<QLabel*>();
        QVERIFY(std::none_of(aLabe.begin(), aLabe.end(), [](QLabel* l) { return l->text() == "All lines"; }));

        w->radLangEngl->click();
        QCOMPARE(w->gLang, 0);
        QCOMPARE(w->tabSett->tabText(0), QString("Display"));
        QCOMPARE(w->chkSecoText->text(), QString("Display text on bottom lines when not all lines are used"));

        // A language set elsewhere (a settings file) shows on the buttons.
        w->gLang = 1;
        w->fLAll();
        QVERIFY(w->radLangOthe->isChecked());
        QVERIFY(!w->radLangEngl->isChecked());
    }

    // ---- Save / Load ----

    void loadButtonsFollowTheFlags() {
        QVERIFY(!w->butSettLoaG->isEnabled());
        QVERIFY(!w->butSettLoaF->isEnabled());
        QVERIFY(w->butSettLoaB->isEnabled());
        w->gSettFile = true;
        w->fSettAdapt();
        QVERIFY(w->butSettLoaF->isEnabled());
        QVERIFY(!w->butSettLoaG->isEnabled());
        QVERIFY(w->butSettLoaG->styleSheet().contains("#555555"));
    }

    void cancelChangesNothing() {
        const QString sPath = testutil::writeTitles("keep.txt", fTitles(2));
        testutil::openTitles(*w, sPath);
        w->spiRowsSpac->setValue(7);
        w->spiJumpBase->setValue(0.6);
        testutil::writeFile(sPath, "changed on disk\n");
        testutil::answerModal("Cancel");
        w->butSettLoaB->click();
        QCOMPARE(testutil::lastModalText(), QString("Current settings will be lost."));
        QCOMPARE(w->objRowsSpac.valu, 7);
        QCOMPARE(w->gJumpBase, 0.6);
        QCOMPARE(w->griText->item(1, 3)->text(), QString("title 1 line 1"));
    }

    // Default settings: the state of the reset, the boxes showing it, the title file read again.
    void loadDefaultsResetsAndRereads() {
        const QString sPath = testutil::writeTitles("base.srt", fTitles(2));
        testutil::openTitles(*w, sPath);
        w->fSettShow();
        w->spiRowsSpac->setValue(7);
        w->spiJumpBase->setValue(0.6);
        w->chkSecoText->setChecked(true);
        w->gAcce = 30;
        testutil::writeTitles("base.srt", {{"read again"}});
        testutil::answerModal("Confirm");
        w->butSettLoaB->click();
        QCOMPARE(w->gConf, 0);
        QVERIFY(!w->diaSett->isVisible());
        QCOMPARE(w->objRowsSpac.valu, 0);
        QCOMPARE(w->gJumpBase, 0.2);
        QCOMPARE(w->spiJumpBase->value(), 0.2);
        QVERIFY(!w->gSecoText);
        QVERIFY(!w->chkSecoText->isChecked());
        QCOMPARE(w->gAcce, 0);
        QCOMPARE(w->labTime->text(), QString("00:00:00"));
        QVERIFY(w->gWork);
        QCOMPARE(w->griText->item(1, 3)->text(), QString("read again"));
    }

    // Saving the file's settings frees its load button at once; loading them back puts the saved
    // values on the boxes and buttons of the window, after the defaults had cleared them.
    void fileSettingsRoundTrip() {
        const QString sPath = testutil::writeTitles("round.srt", fTitles(2));
        testutil::openTitles(*w, sPath);
        QVERIFY(!w->butSettLoaF->isEnabled());
        w->chkSecoText->setChecked(true);
        w->chkSecoItal->setChecked(true);
        w->spiJumpBase->setValue(0.7);
        w->radLangOthe->click();
        testutil::answerModal(w->fL("butOkOk"));
        w->butSettSavF->click();
        QVERIFY(w->butSettLoaF->isEnabled());
        QVERIFY(QFile::exists(winMain::fConfPathFile(sPath)));

        testutil::answerModal(QString(), 0);
        w->butSettLoaB->click();
        QVERIFY(!w->chkSecoText->isChecked());
        QVERIFY(w->radLangEngl->isChecked());
        QCOMPARE(w->spiJumpBase->value(), 0.2);

        testutil::answerModal("Confirm");
        w->butSettLoaF->click();
        QCOMPARE(w->gConf, 2);
        QVERIFY(w->chkSecoText->isChecked());
        QVERIFY(w->chkSecoItal->isChecked());
        QCOMPARE(w->spiJumpBase->value(), 0.7);
        QVERIFY(w->radLangOthe->isChecked());
        QVERIFY(!w->radLangEngl->isChecked());
        QCOMPARE(w->tabSett->tabText(0), QString("Affichage"));
        QCOMPARE(w->griText->item(1, 3)->text(), QString("title 1 line 1"));
    }
};

DARVO_TEST_MAIN(TestSett)
#include "tst_sett.moc"

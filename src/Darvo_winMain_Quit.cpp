/**
 * @brief Application core: the quit dialog and the screen colour.
 */
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>

// ---- quitting ----

void winMain::fWindExitDial() {
    if (gExitDial) {
        fWindExitCanc();
        return;
    }
    gExitDial = true;
    if (gGridSave && !fGridModi()) {
        gExitDial = false;
        return;
    }
    // A second Ctrl+Q while the save question was up already meant "do not quit".
    if (!gExitDial) return;

    diaExitSkin oDial(winWind, fraMenu, fL("diaExit"), 300, 150, -1, -1);
    diaExit = &oDial;
    connect(&oDial, &diaExitSkin::sClosed, this, &winMain::fWindExitClos);
    const auto fRadi = [&](const char* sKey, int iY, bool bEnab) {
        auto* rad = new QRadioButton(fL(sKey), &oDial);
        rad->setObjectName(sKey);
        rad->move(10, iY);
        rad->setEnabled(bEnab);
        rad->setStyleSheet(bEnab ? "background-color:transparent;color:#ffffff;border:none;"
                                 : "background-color:transparent;color:#555555;border:none;");
        return rad;
    };
    radExitSavN = fRadi("radExitSavN", 40, true);
    radExitSavG = fRadi("radExitSavG", 60, true);
    // No title file loaded: there is no file to keep settings beside.
    radExitSavF = fRadi("radExitSavF", 80, gFile.size() > 4);
    radExitSavN->setChecked(true);
    const auto fButt = [&](const char* sIcon, const char* sKey, int iX, void (winMain::*fRun)()) {
        auto* but = new QPushButton(QIcon(sIcon), " " + fL(sKey), &oDial);
        but->setObjectName(sKey);
        but->setIconSize(QSize(16, 16));
        but->setGeometry(iX, 110, 70, 20);
        connect(but, &QPushButton::clicked, this, fRun);
        return but;
    };
    butExitExit = fButt(":/Imag/Darvo_okok.png", "butExitExit", 300 / 2 - 77, &winMain::fWindExit);
    butExitCanc = fButt(":/Imag/Darvo_canc.png", "butExitCanc", 300 / 2 + 7, &winMain::fWindExitCanc);

    oDial.exec();
    gExitDial = false;
    radExitSavN = radExitSavG = radExitSavF = nullptr;
    butExitExit = butExitCanc = nullptr;
    // The keys go back to the show, whatever window the closing dialog left active.
    if (winFram) winFram->activateWindow();
}

void winMain::fWindExit() {
    fFileLogx();
    if (radExitSavG && radExitSavG->isChecked()) {
        gConf = 1;
        fConfWrit();
    }
    if (radExitSavF && radExitSavF->isChecked() && radExitSavF->isEnabled()) {
        gConf = 2;
        fConfWrit();
    }
    // The dialog goes first, so its modal loop is not left running under the end of the run.
    fWindExitCanc();
    if (gExitQuit)
        gExitQuit();
    else
        qApp->quit();
}

void winMain::fWindExitCanc() {
    gExitDial = false;
    if (diaExit) diaExit->close();
}

void winMain::fWindExitClos() {
    gExitDial = false;
}

// ---- the screen colour ----

void winMain::fWindBack() {
    if (!winWind) return;
    // A new sheet restyles every widget on the background: only a real change pays for that.
    const QString sStyl = fStylWrap("background-color:" + gWindBack + ";color:#ffffff;border:none;");
    if (winWind->styleSheet() == sStyl) return;
    winWind->setStyleSheet(sStyl);
    // A titles screen of its own takes the colour from the announcement.
    fRowsDispAnno();
}

void winMain::fWindBackDial() {
    fShedColoPick(gWindDial, diaColoWind, "diaWindBack", QColor(gWindBack), &winMain::fWindBackGet,
                  &winMain::fWindBackClos);
}

void winMain::fWindBackGet(const QColor& qColo) {
    gWindDial = false;
    gWindBack = qColo.name();
    fWindBack();
}

void winMain::fWindBackClos() {
    gWindDial = false;
}

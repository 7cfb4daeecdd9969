/**
 * @brief Control bar: the operator's button bar at the bottom of the screen.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>

void winMain::fMenuCrea() {
    fraMenu = new menuSkin(winWind, 226, 40, -1, -1);
    connect(fraMenu, &menuSkin::sMoved, this, &winMain::fRowsStat);

    butTestMenu = fTestTagCrea(fraMenu, "x-y");

    // The size letter leads the tool tip; holding an auto-repeating button repeats its command.
    auto fButt = [this](const char* sIcon, char cSize, const char* sKey, bool bAuto,
                        void (winMain::*fRun)()) {
        auto* but = new butToolC(fraMenu, QPixmap(sIcon), QLatin1Char(cSize) + fL(sKey), bAuto);
        connect(but, &QToolButton::clicked, this, fRun);
        return but;
    };
    auto fLabe = [this](const QString& sText, int iW, int iH, const QString& sStyl) {
        auto* lab = new QLabel(sText, fraMenu);
        lab->resize(iW, iH);
        lab->setAlignment(Qt::AlignCenter);
        lab->setStyleSheet(fStylWrap(sStyl));
        return lab;
    };

    // Creation order is the order of the focus chain that Tab and the space bar walk.
    butExit = fButt(":/Imag/Darvo_exit.png", 'M', "butExit", false, &winMain::fWindExitDial);
    butHelp = fButt(":/Imag/Darvo_help_enab.png", 'M', "butHelp", false, &winMain::fHelpDial);
    butFile = fButt(":/Imag/Darvo_file.png", 'M', "butFile", false, &winMain::fFileDial);
    butSett = fButt(":/Imag/Darvo_sett_disa.png", 'M', "butSett", false, &winMain::fSettShow);
    labClok = fLabe("00:00:00", 54, 20, gClokStyl);
    labClok->setToolTip(fL("labClok"));
    labClok->show();

    tmrClok = new QTimer(this);
    tmrClok->setInterval(1000);
    connect(tmrClok, &QTimer::timeout, this, &winMain::fMenuClok);
    tmrClok->start();

    butRoll = fButt(":/Imag/Darvo_roll_open.png", 'L', "butRoll", false, &winMain::fRowsShowSlot);
    labTime = fLabe("00:00:00", 70, 20, gTimeStyl);
    labTime->setToolTip(fL("labTime"));
    butProjUpup = fButt(":/Imag/Darvo_upup.png", 'L', "butProjUpup", true, &winMain::fButtPrev);
    butProjDown = fButt(":/Imag/Darvo_down.png", 'L', "butProjDown", true, &winMain::fButtNext);
    butProjPlay = fButt(":/Imag/Darvo_play.png", 'R', "butProjPlay", false, &winMain::fAutoStar);
    butProjDece = fButt(":/Imag/Darvo_dece.png", 'L', "butProjDece", true, &winMain::fAutoDece);
    texPuls = fLabe(fL("texPuls"), 30, 15, gExplStyl);
    texPuls->setContentsMargins(0, 0, 0, 0);
    labPuls = fLabe(QString(), 26, 20, gPulsStyl);
    butProjAcce = fButt(":/Imag/Darvo_acce.png", 'L', "butProjAcce", true, &winMain::fAutoAcce);
    butProjBack = fButt(":/Imag/Darvo_jump_back.png", 'L', "butProjBack", false, &winMain::fAutoBack);
    texJump = fLabe(fL("texJump"), 26, 15, gExplStyl);
    texJump->setContentsMargins(0, 0, 0, 0);
    labJump = fLabe(QString(), 26, 20, gPulsStyl);
    butProjJump = fButt(":/Imag/Darvo_jump.png", 'L', "butProjJump", false, &winMain::fAutoJump);

    // The idle layout hides every widget from butRoll on.
    fMenuAdapt(0);
}

void winMain::fMenuAdapt(int iMode) {
    int x = 0;
    // Placing a widget: at x, shown, and x moves past it.
    auto fPlac = [&x](QWidget* pWidg, int y) {
        pWidg->move(x, y);
        pWidg->show();
        x += pWidg->frameGeometry().width();
    };
    const QList<QWidget*> aStep = {butRoll, butProjUpup, butProjDown};
    const QList<QWidget*> aTime = {labTime,     butProjPlay, butProjDece, texPuls, labPuls,
                                   butProjAcce, butProjBack, texJump,     labJump, butProjJump};
    for (QWidget* pWidg : aTime) pWidg->hide();
    if (iMode == 0) {
        for (QWidget* pWidg : aStep) pWidg->hide();
    } else {
        if (diaGrid) fraMenu->bLink = diaGrid->bLink;
        x += 10;
        fPlac(butRoll, 3);
        x += 15;
        fPlac(butProjUpup, 3);
        x += 10;
        fPlac(butProjDown, 3);
    }
    if (iMode == 2) {
        x += 15;
        fPlac(labTime, 10);
        x += 15;
        fPlac(butProjPlay, 3);
        x += 15;
        fPlac(butProjDece, 3);
        // Each caption stands over its value.
        x += 5;
        texPuls->move(x - 2, 1);
        texPuls->show();
        fPlac(labPuls, 16);
        x += 5;
        fPlac(butProjAcce, 3);
        x += 10;
        fPlac(butProjBack, 3);
        x += 5;
        texJump->move(x, 1);
        texJump->show();
        fPlac(labJump, 16);
        x += 5;
        fPlac(butProjJump, 3);
    }
    x += 15;
    labClok->move(x, 10);
    x += labClok->frameGeometry().width();
    x += 15;
    butSett->move(x, 6);
    x += butSett->frameGeometry().width();
    for (QWidget* pWidg : {butFile, butHelp, butExit}) {
        x += 10;
        pWidg->move(x, 6);
        x += pWidg->frameGeometry().width();
    }
    fraMenu->iW = x + 10;
    fraMenu->resize(fraMenu->iW, fraMenu->iH);
    // The title file's own settings placed the bar: its left edge stays where they put it.
    if (gConf == 0 || gConf == 1) {
        fraMenu->iX = (objOper.widt - fraMenu->iW) / 2;
        fraMenu->move(fraMenu->iX, fraMenu->iY);
    }
    if (iMode != 0) fRowsStat();
}

void winMain::fMenuClear() {
    // The idle layout hides every mode button.
    fMenuAdapt(0);
}

void winMain::fMenuClok() {
    labClok->setText(QTime::currentTime().toString("hh:mm:ss"));
    // Counted no further than the logo needs.
    if (gClokTick > 3) return;
    ++gClokTick;
    if (gClokTick == 1) fWindLogoFade();
    if (gClokTick == 3) fWindLogoHide();
}

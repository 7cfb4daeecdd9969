/**
 * @brief Start-up logo: shown over everything at start, faded out by the clock.
 */
#include "Darvo_diaSkin.h"
#include "Darvo_fadShow.h"
#include "Darvo_winMain.h"

#include <QLabel>
#include <QPixmap>

void winMain::fWindLogo() {
    gLogo = true;
    winWind->setStyleSheet(fStylWrap("background-color:#000000;"));
    const QPixmap pLogo(":/Imag/Darvo_logo.png");
    labLogo = new QLabel(winWind);
    labLogo->setStyleSheet("background-color:#000000;");
    labLogo->setPixmap(pLogo);
    labLogo->resize(pLogo.size());
    labLogo->move((objOper.widt - pLogo.width()) / 2, (objOper.heig - pLogo.height()) / 2);
    // Built after the display, the bar and the grid, so it stands over them.
    labLogo->show();
}

void winMain::fWindLogoFade() {
    if (!labLogo) return;
    if (faderWidget) faderWidget->close();
    faderWidget = new FaderWidget(labLogo);
    faderWidget->start();
}

void winMain::fWindLogoHide() {
    if (labLogo) labLogo->hide();
    // A hidden overlay is never repainted, so it would never finish and delete itself.
    if (faderWidget) faderWidget->close();
    gLogo = false;
    fWindInit();
}

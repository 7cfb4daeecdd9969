/**
 * @brief The settings window: its Display, Advanced, General and Save / Load pages.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>

namespace {

// Set on a page widget without a selector, so Qt passes it on to the page's children too; a child
// that needs a border or colour of its own, such as the version label, sets its own style.
constexpr const char* kPageStyl = "border:none;background-color:#151515;";
constexpr const char* kLineStyl = "background-color:#333333;";

} // namespace

// ---- building blocks, each one labelled in the language table ----

namespace {

// Builders shared by the settings pages. Each one makes a widget under the given parent, which
// then owns it, and those that take a language key also record widget and key in gSettText. That
// record is how fSettLang finds the texts to replace, so a caption made without a builder has to
// be added there by hand, as fChck does in fSettCreaGene.
struct objSettKit {
    winMain& w;

    QLabel* labe(QWidget* par, const char* sKey, int iX, int iY, int iMinW = 70) const {
        auto* lab = new QLabel(w.fL(sKey), par);
        lab->setMinimumWidth(iMinW);
        lab->move(iX, iY);
        w.gSettText.push_back({lab, sKey, false});
        return lab;
    }
    void line(QWidget* par, int iX, int iY, int iW, int iH) const {
        auto* lab = new QLabel(par);
        lab->setStyleSheet(kLineStyl);
        lab->setGeometry(iX, iY, iW, iH);
    }
    // A null sKey gives a button with an icon only, which is left out of gSettText. With a key,
    // the text gets a leading blank that sets it off from the icon, and the true in the record
    // makes fSettLang put that blank back when the language changes.
    template <class F>
    QPushButton* push(QWidget* par, const char* sIcon, const char* sKey, int iX, int iY, F fRun) const {
        auto* but = new QPushButton(QIcon(sIcon), sKey ? " " + w.fL(sKey) : QString(), par);
        but->move(iX, iY);
        if (sKey) w.gSettText.push_back({but, sKey, true});
        QObject::connect(but, &QPushButton::clicked, &w, fRun);
        return but;
    }
    // Unlike push, this needs a key: it is looked up and recorded without a null test.
    template <class F>
    butToolX* tool(QWidget* par, const char* sIcon, const char* sKey, int iX, int iY, F fRun) const {
        auto* but = new butToolX(par);
        but->setIcon(QIcon(sIcon));
        but->setText(w.fL(sKey));
        but->move(iX, iY);
        w.gSettText.push_back({but, sKey, false});
        QObject::connect(but, &QToolButton::clicked, &w, fRun);
        return but;
    }
    // The start value goes in through the constructor, before the connection exists, so building
    // the page does not run fRun.
    template <class F>
    butSpin* spin(QWidget* par, int iX, int iY, const winMain::objMinMax& oLimi, int iStep, int iValu,
                  F fRun) const {
        auto* spi = new butSpin(par, iX, iY, oLimi.mini, oLimi.maxi, iStep, iValu);
        spi->parWin = &w;
        QObject::connect(spi, &QSpinBox::valueChanged, &w, fRun);
        return spi;
    }
    // Tilt field for a title line, limited to 5 degrees either way. As in spin, the connection
    // comes after the start value is set.
    template <class F> butDspi* rota(QWidget* par, int iX, int iY, double dValu, F fRun) const {
        auto* spi = new butDspi(par, iX, iY, -5.0, 5.0, 0.1, dValu, 1);
        spi->setSuffix(QString::fromUtf8("\u00b0"));
        spi->parWin = &w;
        QObject::connect(spi, &QDoubleSpinBox::valueChanged, &w, fRun);
        return spi;
    }
    // With a null sKey the button stays blank and a language change passes over it, which suits
    // the "shown" buttons and the one that carries the other language's name.
    QRadioButton* radi(QWidget* par, const char* sKey, int iX, int iY) const {
        auto* rad = new QRadioButton(sKey ? w.fL(sKey) : QString(), par);
        rad->move(iX, iY);
        if (sKey) w.gSettText.push_back({rad, sKey, false});
        return rad;
    }
};

} // namespace

// Builds the whole window once and leaves it hidden; fSettShow and fSettClos only show and hide
// it. The page builders copy their start values from the line records and the global settings, so
// those must be filled before this runs.
void winMain::fSettCrea() {
    gSettShow = false;
    gSettWidt = 690;
    gSettHeig = 310;
    gSettTopy = 0;
    gSettLefx = 0;
    // Emptied before any builder runs, because the builders only append: a second run would
    // otherwise keep entries for the earlier widgets.
    gSettText.clear();

    diaSett = new diaSkin(winWind, fraMenu, fL("diaSett"), gSettWidt, gSettHeig, -1, -1);
    connect(diaSett, &diaSkin::sClosed, this, &winMain::fSettClos);

    tabSett = new QTabWidget(diaSett);
    tabSett->setTabPosition(QTabWidget::North);
    tabSett->setGeometry(0, 0, gSettWidt, gSettHeig);
    // Inset within the dialog: at 690 by 310 the tabs take 686 by 276 from (3, 32), which leaves
    // the strip above them to the dialog itself.
    tabSett->setGeometry(3, 32, gSettWidt - 4, gSettHeig - 34);
    tabSett->setCursor(Qt::ArrowCursor);
    tabSett->setStyleSheet("border:none;");

    const objSettKit k{*this};
    // The four pages start without a parent. Adding them as tabs at the end of this method hands
    // them to tabSett, which then owns them.
    tabRows = new QWidget;
    tabRows->setStyleSheet(kPageStyl);
    QWidget* P = tabRows;

    k.labe(P, "texRowsFram", 10, 10);
    k.labe(P, "texRowsLoca", 105, 10);
    auto* grp = new grpSkin(P, 75, 70, 105, 30);
    k.tool(grp, ":/Imag/Darvo_xupx.png", "butLocaUpup", 29, 7, &winMain::fRowsLocU);
    k.tool(grp, ":/Imag/Darvo_xlef.png", "butLocaLeft", 9, 27, &winMain::fRowsLocL);
    k.tool(grp, ":/Imag/Darvo_cent.png", "butLocaCent", 29, 27, &winMain::fRowsLocC);
    k.tool(grp, ":/Imag/Darvo_xrig.png", "butLocaRigh", 49, 27, &winMain::fRowsLocR);
    k.tool(grp, ":/Imag/Darvo_xdow.png", "butLocaDown", 29, 47, &winMain::fRowsLocD);

    k.labe(P, "texRowsDime", 205, 10);
    grp = new grpSkin(P, 75, 70, 205, 30);
    // These two captions are fixed letters, not language keys, so they are not recorded for
    // fSettLang.
    for (auto [sText, iY] : {std::pair{"H.", 7}, std::pair{"V.", 32}}) {
        auto* lab = new QLabel(sText, grp);
        lab->setMaximumWidth(20);
        lab->move(54, iY);
    }
    // A step of 2 keeps an even width even, in line with fRowsWidtKeep, which rounds measured
    // widths up to an even number: 340 pixels give 309, then 310. The start value equals the width
    // that fRowsCrea gives objRow0.
    spiRowsDimH = k.spin(grp, 6, 7, objRowsWidt, 2, objWind.widt - 2, &winMain::fRowsDimH);
    spiRowsDimV = k.spin(grp, 6, 32, objRowsHeig, 1, 30, &winMain::fRowsDimV);

    k.labe(P, "texRowsSpac", 305, 10);
    grp = new grpSkin(P, 75, 40, 305, 30);
    spiRowsSpac = k.spin(grp, 6, 7, objRowsSpac, 1, 0, &winMain::fRowsSpac);

    k.labe(P, "texRowsBack", 405, 10);
    grp = new grpSkin(P, 75, 40, 405, 30);
    k.push(grp, ":/Imag/Darvo_colo.png", "butTextBack", 3, 3, &winMain::fRowsBack);

    k.labe(P, "labWindBack", 595, 10);
    grp = new grpSkin(P, 80, 70, 595, 30);
    k.push(grp, ":/Imag/Darvo_colo.png", "butWindBack", 3, 3, &winMain::fWindBackDial);
    k.push(grp, ":/Imag/Darvo_test.png", "butTestCard", 3, 28, &winMain::fTestTogg);

    k.line(P, 10, 110, 665, 1);

    k.labe(P, "texRowsText", 10, 120);
    k.labe(P, "labTextFont", 105, 120);
    grp = new grpSkin(P, 75, 70, 105, 140);
    k.push(grp, ":/Imag/Darvo_font.png", "butFont", 3, 4, &winMain::fRowsFont);
    k.push(grp, ":/Imag/Darvo_colo.png", "butTextColo", 3, 28, &winMain::fRowsColo);

    k.labe(P, "labRowsOutl", 205, 120);
    grp = new grpSkin(P, 75, 70, 205, 140);
    spiRowsOutl = k.spin(grp, 6, 7, objRowsOutl, 1, 0, &winMain::fRowsOutlThik);
    k.push(grp, ":/Imag/Darvo_colo.png", "butRowsOutl", 3, 28, &winMain::fRowsOutl);

    k.labe(P, "texRowsRota", 305, 120);
    grp = new grpSkin(P, 75, 40, 305, 140);
    spiRowsRota = k.rota(grp, 6, 7, 0.0, &winMain::fRowsRota);

    k.labe(P, "labTextAliH", 405, 120, 80);
    grp = new grpSkin(P, 75, 40, 405, 140);
    k.tool(grp, ":/Imag/Darvo_hori_left.png", "butHoriLeft", 7, 7, &winMain::fRowsHoriLef0);
    k.tool(grp, ":/Imag/Darvo_hori_cent.png", "butHoriCent", 29, 7, &winMain::fRowsHoriCen0);
    k.tool(grp, ":/Imag/Darvo_hori_righ.png", "butHoriRigh", 51, 7, &winMain::fRowsHoriRig0);

    k.labe(P, "labTextAliV", 505, 120, 80);
    grp = new grpSkin(P, 75, 40, 505, 140);
    k.tool(grp, ":/Imag/Darvo_vert_topy.png", "butVertTopy", 7, 7, &winMain::fRowsVertTop0);
    k.tool(grp, ":/Imag/Darvo_vert_cent.png", "butVertCent", 29, 7, &winMain::fRowsVertCen0);
    k.tool(grp, ":/Imag/Darvo_vert_bott.png", "butVertBott", 51, 7, &winMain::fRowsVertBot0);

    auto* labVers = new QLabel("Version " + gVers, P);
    labVers->setStyleSheet("color:#0055aa;border:1px solid #0055aa;");
    labVers->setAlignment(Qt::AlignCenter);
    labVers->setGeometry(600, 217, 75, 25);

    tabShed = new QWidget;
    tabShed->setStyleSheet(kPageStyl);
    fSettCreaShed();
    tabGene = new QWidget;
    tabGene->setStyleSheet(kPageStyl);
    fSettCreaGene();
    tabSave = new QWidget;
    tabSave->setStyleSheet(kPageStyl);
    fSettCreaSave();

    // The position in this list is the tab index, and fSettLang rebuilds each key as "tabSett"
    // plus that index. Moving a page therefore means renumbering the keys as well.
    const std::pair<QWidget*, const char*> aPage[] = {
        {tabRows, "tabSett0"}, {tabShed, "tabSett1"}, {tabGene, "tabSett2"}, {tabSave, "tabSett3"}};
    for (const auto& [page, sKey] : aPage) tabSett->addTab(page, fL(sKey));
    diaSett->hide();
}

// Lays out a fixed table: status labels on the left, row captions beside them, then one column for
// each title line and one for all lines together. The arrays below hold its coordinates, and the
// arrays of member addresses let one loop fill every column.
void winMain::fSettCreaShed() {
    // Tops of the twelve status labels; the thirteenth value belongs to the button beneath them.
    static constexpr int iI[] = {25, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 213};
    static constexpr int iX[] = {10, 140, 249, 339, 429, 519, 609};
    // Tops of the rows by index: shown, font, colour, background, height, spacing, rotation,
    // horizontal, vertical, outline thickness, outline colour. Some share a height because their
    // controls stand side by side.
    static constexpr int iY[] = {28, 48, 48, 70, 94, 118, 142, 167, 189, 212, 212};
    // The separator left of each column, indexed by line number, so the first value belongs to
    // "All lines", although that column stands furthest right.
    static constexpr int iL[] = {600, 240, 330, 420, 510};
    const objSettKit k{*this};
    QWidget* P = tabShed;

    QLabel** aStat[] = {&labScreSize, &labRowsCent, &labRowsLoca, &labRowsSize, &labMenuLoca, &labMenuSize,
                        &labGridLoca, &labGridSize, &labGridCol3, &labGridCol4, &labGridCol5, &labGridCol6};
    // The labels start without text and are not recorded in gSettText, so fSettLang does not touch
    // them. The count must match the length of aStat.
    for (int i = 0; i < 12; ++i) {
        auto* lab = new QLabel(P);
        lab->setMinimumWidth(120);
        lab->setStyleSheet(gExplStyl);
        lab->move(iX[0], iI[i]);
        *aStat[i] = lab;
    }
    radShedStat = k.radi(P, "radShedStat", iX[0], iI[12]);
    // This button and the four "shown" buttons have the same parent, and Qt would treat them as
    // one exclusive group. Turned off, each can be checked and unchecked on its own.
    radShedStat->setAutoExclusive(false);
    radShedStat->setChecked(gShedStat);
    connect(radShedStat, &QRadioButton::clicked, this, &winMain::fShedStatShow);

    const std::pair<const char*, int> aCapt[] = {
        {"labShedShow", 28},  {"labShedText", 50},  {"labShedBack", 72},
        {"labShedHeig", 96},  {"labShedSpac", 120}, {"labShedRota", 144},
        {"labTextAliH", 169}, {"labTextAliV", 191}, {"labRowsOutl", 214}};
    for (const auto& [sKey, iCapY] : aCapt) {
        // The fixed width ends the captions at 140 + 92 = 232, short of the first separator at
        // 240, so a longer translation cannot spread into the first column.
        QLabel* lab = k.labe(P, sKey, iX[1], iCapY, 0);
        lab->resize(92, 20);
        lab->setFixedSize(92, 20);
        lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    QRadioButton** aShow[] = {&radShedSho1, &radShedSho2, &radShedSho3, &radShedSho4};
    QSpinBox** aHeig[] = {&spiShedHei0, &spiShedHei1, &spiShedHei2, &spiShedHei3, &spiShedHei4};
    QSpinBox** aSpac[] = {&spiShedSpa0, &spiShedSpa1, &spiShedSpa2, &spiShedSpa3, nullptr};
    QDoubleSpinBox** aRota[] = {&spiShedRot0, &spiShedRot1, &spiShedRot2, &spiShedRot3, &spiShedRot4};
    QSpinBox** aOutl[] = {&spiShedOut0, &spiShedOut1, &spiShedOut2, &spiShedOut3, &spiShedOut4};
    QFrame** aHide[] = {&fraShedHid1, &fraShedHid2, &fraShedHid3, &fraShedHid4};
    using fSlot = void (winMain::*)();
    // Per column, "All lines" first: font, colour, background, three horizontal, three vertical, outline.
    const fSlot aRun[5][10] = {
        {&winMain::fRowsFont, &winMain::fRowsColo, &winMain::fRowsBack, &winMain::fRowsHoriLef0,
         &winMain::fRowsHoriCen0, &winMain::fRowsHoriRig0, &winMain::fRowsVertTop0, &winMain::fRowsVertCen0,
         &winMain::fRowsVertBot0, &winMain::fRowsOutl},
        {&winMain::fRowsFon1, &winMain::fRowsCol1, &winMain::fRowsBac1, &winMain::fRowsHoriLef1,
         &winMain::fRowsHoriCen1, &winMain::fRowsHoriRig1, &winMain::fRowsVertTop1, &winMain::fRowsVertCen1,
         &winMain::fRowsVertBot1, &winMain::fRowsOut1},
        {&winMain::fRowsFon2, &winMain::fRowsCol2, &winMain::fRowsBac2, &winMain::fRowsHoriLef2,
         &winMain::fRowsHoriCen2, &winMain::fRowsHoriRig2, &winMain::fRowsVertTop2, &winMain::fRowsVertCen2,
         &winMain::fRowsVertBot2, &winMain::fRowsOut2},
        {&winMain::fRowsFon3, &winMain::fRowsCol3, &winMain::fRowsBac3, &winMain::fRowsHoriLef3,
         &winMain::fRowsHoriCen3, &winMain::fRowsHoriRig3, &winMain::fRowsVertTop3, &winMain::fRowsVertCen3,
         &winMain::fRowsVertBot3, &winMain::fRowsOut3},
        {&winMain::fRowsFon4, &winMain::fRowsCol4, &winMain::fRowsBac4, &winMain::fRowsHoriLef4,
         &winMain::fRowsHoriCen4, &winMain::fRowsHoriRig4, &winMain::fRowsVertTop4, &winMain::fRowsVertCen4,
         &winMain::fRowsVertBot4, &winMain::fRowsOut4}};
    static const char* aTitl[] = {"labShedTit0", "labShedTit1", "labShedTit2", "labShedTit3", "labShedTit4"};

    // Lines 1 to 4, then "All lines": the order in which the columns overlap and take the focus.
    for (int n : {1, 2, 3, 4, 0}) {
        const int X = iX[n == 0 ? 6 : n + 1];
        const bool bAll = n == 0;
        const objRows& oRow = fRowsLine(n);
        k.line(P, iL[n], 10, 1, 230);
        k.labe(P, aTitl[n], X, 10, 80);
        if (!bAll) {
            QRadioButton* rad = k.radi(P, nullptr, X, iY[0]);
            rad->setAutoExclusive(false);
            rad->setChecked(oRow.show);
            connect(rad, &QRadioButton::clicked, this, &winMain::fShedNumb);
            *aShow[n - 1] = rad;
        }
        k.push(P, ":/Imag/Darvo_font.png", nullptr, X - 1, iY[1], aRun[n][0]);
        k.push(P, ":/Imag/Darvo_colo.png", nullptr, X + 42, iY[2], aRun[n][1]);
        k.push(P, ":/Imag/Darvo_colo.png", nullptr, X - 1, iY[3], aRun[n][2]);
        *aHeig[n] =
            k.spin(P, X, iY[4], objRowsHeig, 1, oRow.heig, bAll ? &winMain::fRowsDimV : &winMain::fShedHeig);
        if (aSpac[n])
            *aSpac[n] = k.spin(P, X, iY[5], objRowsSpac, 1, oRow.spac,
                               bAll ? &winMain::fRowsSpac : &winMain::fShedSpac);
        *aRota[n] = k.rota(P, X, iY[6], oRow.rota, bAll ? &winMain::fRowsRota : &winMain::fShedRota);
        static const char* aHori[] = {"butHoriLeft", "butHoriCent", "butHoriRigh"};
        static const char* aHoIc[] = {":/Imag/Darvo_hori_left.png", ":/Imag/Darvo_hori_cent.png",
                                      ":/Imag/Darvo_hori_righ.png"};
        static const char* aVert[] = {"butVertTopy", "butVertCent", "butVertBott"};
        static const char* aVeIc[] = {":/Imag/Darvo_vert_topy.png", ":/Imag/Darvo_vert_cent.png",
                                      ":/Imag/Darvo_vert_bott.png"};
        // The icons stand 22 pixels apart, and aRun holds their slots in the same order: entries 3
        // to 5 for horizontal, 6 to 8 for vertical. Reordering the icons without the slots would
        // connect the wrong alignment.
        for (int i = 0; i < 3; ++i) k.tool(P, aHoIc[i], aHori[i], X + 22 * i, iY[7], aRun[n][3 + i]);
        for (int i = 0; i < 3; ++i) k.tool(P, aVeIc[i], aVert[i], X + 22 * i, iY[8], aRun[n][6 + i]);
        *aOutl[n] = k.spin(P, X, iY[9], objRowsOutl, 1, oRow.outl,
                           bAll ? &winMain::fRowsOutlThik : &winMain::fShedOutl);
        k.push(P, ":/Imag/Darvo_colo.png", nullptr, X + 42, iY[10], aRun[n][9]);
        if (!bAll) {
            auto* fra = new QFrame(P);
            fra->setStyleSheet(gHideStyl);
            fra->setGeometry(X, 28, 73, 205);
            fra->hide();
            *aHide[n - 1] = fra;
        }
    }
}

// Each pair of radio buttons gets a grpSkin of its own. Qt makes radio buttons under the same
// parent exclusive, so placing the pairs directly on the page would merge them into a single
// choice.
void winMain::fSettCreaGene() {
    const objSettKit k{*this};
    QWidget* P = tabGene;

    k.labe(P, "labGridFont", 10, 10);
    auto* grp = new grpSkin(P, 75, 40, 10, 30);
    k.push(grp, ":/Imag/Darvo_font.png", "butFont", 3, 3, &winMain::fGridFontDial);

    k.labe(P, "labGridColo", 110, 10);
    grp = new grpSkin(P, 75, 40, 110, 30);
    radGridDark = k.radi(grp, "radGridDark", 3, 3);
    radGridWhit = k.radi(grp, "radGridWhit", 3, 19);
    (gGridColoDark ? radGridDark : radGridWhit)->setChecked(true);
    for (QRadioButton* rad : {radGridDark, radGridWhit})
        connect(rad, &QRadioButton::clicked, this, &winMain::fGridColoTogg);

    k.labe(P, "labWorkLang", 310, 10);
    grp = new grpSkin(P, 75, 40, 310, 30);
    radLangEngl = new QRadioButton("English", grp);
    radLangEngl->move(3, 3);
    // Not re-labelled by key: once the other language is read, it shows that language's name.
    radLangOthe = k.radi(grp, nullptr, 3, 19);
    radLangOthe->setText(fL("radLangOthe"));
    (gLang == 1 ? radLangOthe : radLangEngl)->setChecked(true);
    // The relative path is resolved against the working directory. Without the file the button
    // stays visible but greyed, and cannot be chosen.
    if (!QFile::exists("./Darvo_Lang.txt")) {
        radLangOthe->setEnabled(false);
        radLangOthe->setStyleSheet(gExplDisa);
    }
    for (QRadioButton* rad : {radLangEngl, radLangOthe})
        connect(rad, &QRadioButton::clicked, this, [this] {
            // One handler serves both buttons because it reads which one is checked, not which one
            // was clicked.
            gLang = radLangOthe->isChecked() ? 1 : 0;
            fLAll();
        });

    k.labe(P, "labTaskShow", 410, 10, 80);
    grp = new grpSkin(P, 75, 40, 410, 30);
    radTaskShow = k.radi(grp, "radTaskShow", 3, 3);
    radTaskHide = k.radi(grp, "radTaskHide", 3, 19);
    radTaskHide->setChecked(true);
    for (QRadioButton* rad : {radTaskShow, radTaskHide})
        connect(rad, &QRadioButton::clicked, this, &winMain::fWindTask);

    k.line(P, 10, 110, 665, 1);

    // Local counterpart of the kit's builders for check boxes, including the gSettText entry that
    // lets fSettLang relabel them.
    auto fChck = [&](const char* sKey, int iY, bool bOn, void (winMain::*fRun)(int)) {
        auto* chk = new QCheckBox(fL(sKey), P);
        chk->setMinimumWidth(200);
        chk->move(10, iY);
        // Set before the connection is made: stateChanged, unlike clicked, is also emitted when
        // code changes the box, so the other order would run fRun while the page is being built.
        chk->setChecked(bOn);
        gSettText.push_back({chk, sKey, false});
        connect(chk, &QCheckBox::stateChanged, this, fRun);
        return chk;
    };
    chkSecoText = fChck("chkSecoText", 120, gSecoText, &winMain::fRowsSeco);
    chkSecoItal = fChck("chkSecoItal", 140, gSecoItal, &winMain::fRowsItal);

    // Kept as a member, like the field beside it, because fSettAdapt shows or hides both according
    // to gSrtx.
    labJumpBase = k.labe(P, "labJumpBase", 60, 167, 140);
    auto* spi = new butDspi(P, 10, 165, 0.1, 1.0, 0.1, gJumpBase, 1);
    spi->setSuffix("s");
    spi->parWin = this;
    connect(spi, &QDoubleSpinBox::valueChanged, this, &winMain::fJumpBase);
    spiJumpBase = spi;
}

// Replaces every recorded text from its key. The two casts cover all the kinds recorded: labels on
// one side, and push, tool, radio and check buttons on the other through their common base class.
// fSettBase also ends with this call, so it refreshes the displayed values as well.
void winMain::fSettLang() {
    for (const objSettText& o : gSettText) {
        if (!o.wid) continue;
        const QString sText = (o.bBlan ? " " : "") + fL(o.sKey);
        if (auto* lab = qobject_cast<QLabel*>(o.wid)) lab->setText(sText);
        if (auto* but = qobject_cast<QAbstractButton*>(o.wid)) but->setText(sText);
    }
    // Stands before the test for tabSett, so the fields are filled even when there are no tabs to
    // rename.
    fSettFill();
    if (!tabSett) return;
    for (int i = 0; i < tabSett->count(); ++i) tabSett->setTabText(i, fL(QString("tabSett%1").arg(i)));
    if (diaSett->labTitl) diaSett->labTitl->setText(fL("diaSett"));
}

void winMain::fSettCreaSave() {
    const objSettKit k{*this};
    QWidget* P = tabSave;
    // The button member is passed by reference, so that push's result is stored in it before the
    // width and style are set.
    auto fButt = [&](QWidget* grp, QPushButton*& but, const char* sIcon, const char* sKey, int iY,
                     void (winMain::*fRun)()) {
        but = k.push(grp, sIcon, sKey, 3, iY, fRun);
        but->setMinimumWidth(280);
        but->setStyleSheet("color:#ffffff;border:none;");
    };
    auto* grp = new grpSkin(P, 297, 70, 10, 10);
    fButt(grp, butSettSavG, ":/Imag/Darvo_sett_save.png", "butSettSavG", 5, &winMain::fSettSaveGene);
    fButt(grp, butSettSavF, ":/Imag/Darvo_sett_save.png", "butSettSavF", 30, &winMain::fSettSaveFile);
    k.line(P, 10, 110, 665, 1);
    grp = new grpSkin(P, 297, 95, 10, 120);
    fButt(grp, butSettLoaG, ":/Imag/Darvo_sett_load.png", "butSettLoaG", 5, &winMain::fSettGeneDial);
    fButt(grp, butSettLoaF, ":/Imag/Darvo_sett_load.png", "butSettLoaF", 30, &winMain::fSettFileDial);
    fButt(grp, butSettLoaB, ":/Imag/Darvo_base.png", "butSettLoaB", 55, &winMain::fSettBaseDial);
    // Only the two stored settings can be unavailable; the button for the built-in ones is left
    // out and stays enabled. fSettAdapt repeats this choice after each load.
    for (auto [but, bOn] : {std::pair{butSettLoaG, gSettGene}, std::pair{butSettLoaF, gSettFile}}) {
        but->setEnabled(bOn);
        if (!bOn) but->setStyleSheet("color:#555555;border:none;");
    }
}

// gConf keeps the value 1 afterwards, so from then on fRowsFramPosi leaves the display's corner
// where it is instead of centring it.
void winMain::fSettSaveGene() {
    gConf = 1;
    fConfWrit();
}

void winMain::fSettSaveFile() {
    gConf = 2;
    fConfWrit();
}

void winMain::fSettGeneDial() {
    fSettLoad(1, "msgSettGeneMess");
}

void winMain::fSettFileDial() {
    fSettLoad(2, "msgSettFileMess");
}

// Mode 0 stands for the built-in settings, under which fRowsFramPosi centres the display and keeps
// it on the screen. Modes 1 and 2 are the ones that fSettSaveGene and fSettSaveFile set.
void winMain::fSettBaseDial() {
    fSettLoad(0, "msgSettBaseMess");
}

// Common path of the three load buttons. Everything goes back to its base value before the stored
// settings are read, so a value the reading does not set is left at its default and not at what
// was in use before.
void winMain::fSettLoad(int iConf, const char* sKey) {
    // Both questions come before the first change, so a refusal leaves everything as it was.
    if (!fMessShow(fL(sKey), fL("butSettSavY"), fL("butSettSavN"))) return;
    // The title file is read again: unsaved edits get the question that opening a file asks.
    if (gGridSave && !fGridModi()) return;
    fFileLogxShut();
    fSettBase();
    // Set only after the reset, which redraws the display through fSettClos and so still runs
    // under the previous mode.
    gConf = iConf;
    fConfRead();
    if (!gFile.isEmpty()) fFileReadType();
    // Comes last, so the jump fields follow gSrtx as it stands once the title file has been read.
    fSettAdapt();
}

void winMain::fSettBase() {
    // Closed before the flags below are cleared: fSettClos tests gWork to decide whether to call
    // fWindBack, and would take that branch in every case if gWork were already false.
    fSettClos();
    fFileInfoShut();
    fHelpDialShut();

    gLang = 0;
    gInit = gPlay = gAuto = gManu = gWork = false;
    gHelpDial = gInfoDial = gSettShow = false;
    fWindExitCanc();
    gPuls = 100;
    gJump = 0;
    gAcce = 0;
    gJumpBase = 0.2;
    objRowsSpac.valu = objRowsSpac.val0;
    gSecoItal = gSecoText = false;
    gGridEdit = true;
    // Drops the mark for unsaved edits, which is why fSettLoad asks about them before calling
    // this.
    gGridSave = false;
    gGridColoDark = true;
    objRowsOutl.valu = 0;

    if (labTime) labTime->setText("00:00:00");
    if (labPuls) labPuls->clear();
    if (labJump) labJump->clear();
    objWind.basW = objWind.widt - 2;
    gRowsFont.setFamily(QApplication::font().family());
    fLangFileRead();
    fWindClear();
    fWindStyle();

    gGridMark = 0;
    fGridEditZero();
    gGridRowsHeig = 18;
    gGridFont = QFont(QApplication::font().family(), 9, QFont::Normal, false);
    fGridEditEnab();

    // Last, since it writes both the texts for the language chosen above and the reset values into
    // the widgets.
    fSettLang();
}

namespace {

// Runs fSet with the widget's signals blocked, so that filling a field is not taken for user input
// and does not run the slot behind it. The earlier blocking state is put back, not simply switched
// off, so a caller that had already blocked the widget keeps it blocked. A null widget is skipped.
template <class W, class F> void fQuie(W* wid, F fSet) {
    if (!wid) return;
    const bool bOld = wid->blockSignals(true);
    fSet(wid);
    wid->blockSignals(bOld);
}

} // namespace

// Copies the current settings into the fields, never the other way round.
void winMain::fSettFill() {
    // Qt ignores unchecking the checked button of an exclusive pair, so the entry that is true
    // does the switching. Going from dark to white, the first call has no effect and checking
    // radGridWhit then releases radGridDark. Both entries are needed, since either may be the true
    // one.
    const std::pair<QRadioButton*, bool> aRadi[] = {{radLangEngl, gLang != 1},
                                                    {radLangOthe, gLang == 1},
                                                    {radGridDark, gGridColoDark},
                                                    {radGridWhit, !gGridColoDark},
                                                    {radShedStat, gShedStat}};
    // The value is copied under a new name because a structured binding cannot be captured by a
    // lambda directly before C++20.
    for (const auto& [rad, bOn] : aRadi) fQuie(rad, [b = bOn](QRadioButton* r) { r->setChecked(b); });
    fQuie(chkSecoText, [this](QCheckBox* c) { c->setChecked(gSecoText); });
    fQuie(chkSecoItal, [this](QCheckBox* c) { c->setChecked(gSecoItal); });
    fQuie(spiJumpBase, [this](QDoubleSpinBox* d) { d->setValue(gJumpBase); });
    fQuie(spiRowsRota, [this](QDoubleSpinBox* d) { d->setValue(objRow0.rota); });
    fSpinQuie(spiRowsDimV, objRow0.heig);
    fSpinQuie(spiRowsSpac, objRowsSpac.valu);
    fSpinQuie(spiRowsOutl, objRowsOutl.valu);
    fSettShedFill();
}

// Brings the controls that depend on available settings and on the title file up to date. The null
// tests allow a call before the pages have been built.
void winMain::fSettAdapt() {
    for (auto [but, bOn] : {std::pair{butSettLoaG, gSettGene}, std::pair{butSettLoaF, gSettFile}}) {
        if (!but) continue;
        but->setEnabled(bOn);
        but->setStyleSheet(bOn ? "background-color:transparent;color:#ffffff;border:none;"
                               : "background-color:transparent;color:#555555;border:none;");
    }
    if (labJumpBase) labJumpBase->setVisible(gSrtx);
    if (spiJumpBase) spiJumpBase->setVisible(gSrtx);
}

// Until this has run, fSettShow returns at once and the settings window cannot be opened.
void winMain::fSettEnab() {
    gSett = true;
    if (butSett) butSett->setIcon(QIcon(":/Imag/Darvo_sett_enab.png"));
}

// Works as a toggle: a second call closes the window through fSettClos. The logo and the info and
// exit dialogs are dealt with first, in either case.
void winMain::fSettShow() {
    if (!gSett || !diaSett) return;
    if (gLogo) fWindLogoHide();
    if (gInfoDial) {
        fFileInfoDial();
        gInfoDial = false;
    }
    if (gExitDial) fWindExitDial();
    if (diaSett->isVisible()) {
        fSettClos();
        return;
    }
    diaSett->fRePosi();
    // Must be set before fRowsInit below, which reads it to choose between sample lines and empty
    // ones. With the grid showing, fRowsInit returns early and the title lines stay as they are.
    gSettShow = true;
    diaSett->show();
    diaSett->raise();
    diaSett->setFocus();
    if (!gWork) fWindBack();
    fRowsInit();
}

// Also reached through the dialog's sClosed signal, so every way of closing restores the same
// state. The flag is cleared first so that fRowsInit empties the sample lines instead of writing
// them again.
void winMain::fSettClos() {
    gSettShow = false;
    fRowsInit();
    if (diaSett) diaSett->hide();
    if (!gWork) fWindBack();
    if (gGridShow) fGridFocus();
}

void winMain::fSettShedFill() {
    const std::array<QSpinBox*, 5> aHeig = {spiShedHei0, spiShedHei1, spiShedHei2, spiShedHei3, spiShedHei4};
    const std::array<QSpinBox*, 5> aSpac = {spiShedSpa0, spiShedSpa1, spiShedSpa2, spiShedSpa3, nullptr};
    const std::array<QSpinBox*, 5> aOutl = {spiShedOut0, spiShedOut1, spiShedOut2, spiShedOut3, spiShedOut4};
    const std::array<QDoubleSpinBox*, 5> aRota = {spiShedRot0, spiShedRot1, spiShedRot2, spiShedRot3,
                                                  spiShedRot4};
    // Index 0 is objRow0, the record behind the "All lines" column, so the loop covers five
    // columns.
    for (int n = 0; n <= 4; ++n) {
        const objRows& oRow = fRowsLine(n);
        fSpinQuie(aHeig[n], oRow.heig);
        fSpinQuie(aSpac[n], oRow.spac);
        fSpinQuie(aRota[n], oRow.rota);
        fSpinQuie(aOutl[n], oRow.outl);
    }
}

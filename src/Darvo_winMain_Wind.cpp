/**
 * @brief Application core: construction, screen records, the fullscreen window stack and the style sheet.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>

// The resource bundle lives in a static library; this pulls it into whoever links the library.
static void fInitResources() {
    // Q_INIT_RESOURCE declares an external function, so it cannot be used inside a namespace; this
    // call therefore sits in a function of its own at global scope.
    Q_INIT_RESOURCE(darvo_res);
}

// Plain values come first, then the chain of creation calls. The chain reads some of those values,
// so a new field needs its start value above fApplInit(), not after it.
winMain::winMain() {
    // Must run before the first ":/Imag/..." path is used: fWindCrea() loads the cursor image from
    // the bundle and the style sheet names its button, arrow and check box images there.
    fInitResources();

    // Line records start empty; their defaults come with the display.
    objRow0 = objRow1 = objRow2 = objRow3 = objRow4 = objRows();

    g1rst = true;
    gAcce = 0;
    gAuto = false;
    // Selects what fConfRead() reads: 0 the built-in settings, 1 the general settings file, 2 the
    // settings of a loaded title file. It has to be set before each fConfRead() call; here it is
    // still 0 when the constructor makes that call.
    gConf = 0;
    gGridCols = 4;

    // The folder is tested and created without a trailing slash, which is added afterwards because
    // later code appends bare names, as in gHome + "darvo.cfg".
    gHome = QDir::homePath() + "/.darvo";
    if (!QDir(gHome).exists()) QDir().mkdir(gHome); // a failure only means no general settings
    gHome += "/";

    // An empty name stands for no title file; fFileLogxText() then has nothing to record.
    gFile = QString();
    gGridNext = 0;
    gLogo = false;
    gManu = false;
    gPuls = 100;
    gJump = 0;
    gSett = false;
    gShedStat = false;
    // True for a SubRip file, false for plain text. fGridSave() picks the written form from this
    // flag, not from the extension of the name chosen.
    gSrtx = false;
    gTest = false;
    gVers = "2.9.5";
    gWork = false;
    gBackDial = gColoDial = gConfDial = gExitDial = gFileDial = gInfoDial = false;
    gFontDial = gGridDial = gHelpDial = gOutlDial = gWindDial = false;
    gGridShow = false;
    gSettShow = false;
    gFileEnco = true;
    gLang = 0;
    gShed = 0;
    gPlay = false;
    gSecoText = false;
    gSecoItal = false;
    gGridEdit = true;
    // True while the grid holds something to save. fGridSave() returns at once when it is false,
    // and a completed write clears it again.
    gGridSave = false;
    gGridColoDark = true;
    gSettGene = false;
    gSettFile = false;

    gColoGray = "#444444";
    gWindBack = "#000000";
    gRowsBack = "#000000";
    gRowsColo = "#ffffff";
    gOutlColo = "#ffff00";
    // Has to be set before fWindStyle(), which copies the colour into the application sheet as
    // text. Assigning it later changes nothing in the headers until the sheet is built again.
    gGridBack = "#222222";
    gGridColo = "#ffffff";
    gGridSele = "#0055aa";
    gErroBack = QColor("#ff0000");
    gErroColo = QColor("#ffffff");

    gSystFontFami = QApplication::font().family();
    gRowsFont = QFont(gSystFontFami, 22, QFont::Normal, false);
    gGridFont = QFont(gSystFontFami, 9, QFont::Normal, false);

    // The order matters: styles before widgets, texts before labels, the bar before the
    // display stacked under it, the display before the settings window reads it, the
    // logo over everything, and the settings last, onto widgets that all exist.
    fApplInit();
    fWindStyle();
    fLangFileRead();
    fWindCrea();
    fMenuCrea();
    fRowsCrea();
    fRowsFramCent();
    fSettCrea();
    fGridCrea();
    fWindLogo();
    // With gConf at 0 this applies the built-in settings; the general file is read over them
    // later, in fWindInit().
    fConfRead();
    // Comes after everything else, because the controller is handed the whole window and moves a
    // display that must exist by then.
    fTitlCrea();
}

winMain::~winMain() = default;

// Derives a screen record from its size alone, touching no field. For 1920x1080 the middle is 960,
// 540 and the base size 1918x1078: two pixels less each way, so a full-width display placed at x 1
// by fTitlMove() leaves one pixel free on both sides. Odd sizes round the middle down.
winMain::objScreens winMain::fApplRecd(int iWidt, int iHeig) {
    objScreens oScre;
    oScre.widt = iWidt;
    oScre.heig = iHeig;
    oScre.midW = iWidt / 2;
    oScre.midH = iHeig / 2;
    oScre.basW = iWidt - 2;
    oScre.basH = iHeig - 2;
    return oScre;
}

// Takes a new projection screen size and resets the width range to it, so a narrower display width
// chosen before is lost. fTitlMove() instead keeps the chosen width where it still fits.
void winMain::fApplScre(int iWidt, int iHeig) {
    objWind = fApplRecd(iWidt, iHeig);
    // The operator's record follows only while the display stands on the operator's own
    // background. Before the display exists fRowsPare() returns winWind itself, so the first call,
    // from fApplInit(), fills both records.
    if (fRowsPare() == winWind) objOper = objWind;
    objRowsWidt = objMinMax();
    objRowsWidt.mini = 100;
    // valu is the value in use, val0 the one it starts from, and maxi the upper limit; for a 1920
    // wide screen all three are 1918.
    objRowsWidt.maxi = objRowsWidt.val0 = objRowsWidt.valu = objWind.basW;
    // Lines that exist already take the new width; at start-up the display sets its own.
    for (int n = 0; n <= 4; ++n)
        if (fRowsLine(n).widt > 0) fRowsLine(n).widt = objWind.basW;
}

// Runs before any widget is created: it sets the screen records the windows take their size from
// and the ranges of the display's settings.
void winMain::fApplInit() {
    const QSize qDesk = fDeskSize();
    fApplScre(qDesk.width(), qDesk.height());

    objRowsNumb = objMinMax();
    objRowsNumb.mini = 1;
    objRowsNumb.maxi = 4;
    objRowsNumb.val0 = objRowsNumb.valu = 4;

    objRowsHeig = objMinMax();
    objRowsHeig.mini = 0;
    objRowsHeig.maxi = 100;
    objRowsHeig.val0 = objRowsHeig.valu = 30;

    objRowsSpac = objMinMax();
    objRowsSpac.mini = -20;
    objRowsSpac.maxi = 200;
    objRowsSpac.val0 = objRowsSpac.valu = 0;

    // The rotation is the decimal one of these ranges, so it uses the d-prefixed fields and a step
    // of 0.1; the whole-number fields keep their defaults.
    objRowsRota = objMinMax();
    objRowsRota.dmin = -5.0;
    objRowsRota.dmax = 5.0;
    objRowsRota.dstp = 0.1;
    objRowsRota.dbas = objRowsRota.dval = 0.0;

    objRowsOutl = objMinMax();
    objRowsOutl.mini = 0;
    objRowsOutl.maxi = 30;
    objRowsOutl.val0 = objRowsOutl.valu = 0;

    objJumpBase = objMinMax();

    // Uses objOper, not objWind, because this is the operator's window; fApplScre() above must
    // have filled it.
    setGeometry(0, 0, objOper.widt, objOper.heig);
    setWindowFlags(Qt::FramelessWindowHint);
}

// Builds the stack from the outside in: this window owns winFram, which owns winWind, so Qt
// deletes them together with the main window. The bar and the display need winWind, so this comes
// before fMenuCrea() and fRowsCrea().
void winMain::fWindCrea() {
    winFram = new QMainWindow(this);
    winFram->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::X11BypassWindowManagerHint);
    winFram->setGeometry(0, 0, objOper.widt, objOper.heig);
    winFram->showFullScreen();

    winWind = new QWidget(winFram);
    winWind->setGeometry(0, 0, objOper.widt, objOper.heig);
    winWind->setContentsMargins(0, 0, 0, 0);
    const QPixmap pCurs(":/Imag/Darvo_curV.png");
    // The hot spot is the middle of the image, so a 32x32 cursor points with pixel 16, 16. If the
    // image does not load, the usual cursor stays.
    if (!pCurs.isNull()) winWind->setCursor(QCursor(pCurs, pCurs.width() / 2, pCurs.height() / 2));
    winWind->setFocus();
    winFram->setCentralWidget(winWind);

    fTestCard(true);
}

void winMain::fWindClear() {
    // As the screen colour: a sheet set again, unchanged, would still restyle every widget on it.
    const QString sStyl = fStylWrap("background-color:#000000;color:#ffffff;border:none;");
    if (winWind->styleSheet() != sStyl) winWind->setStyleSheet(sStyl);
    fRowsDispAnno();
}

// Fits the operator's window to the height left by the taskbar; the width never changes here.
// winWind and fraMenu are used without a test, so both must exist, while the settings and grid
// windows may still be absent.
void winMain::fWindTask() {
    // Starts from the full height each time, so switching the taskbar option off gives the whole
    // screen back. With a 40 pixel taskbar on a 1080 screen, the option on gives 1040.
    objOper.heig = fDeskSize().height();
    if (radTaskShow && radTaskShow->isChecked()) {
        QScreen* pScre = QGuiApplication::primaryScreen();
        if (pScre) objOper.heig = pScre->availableGeometry().height();
    }
    // The taskbar is the operator's: a titles screen of its own keeps its whole height.
    if (fRowsPare() == winWind) objWind.heig = objOper.heig;
    // A fixed size sets both the minimum and the maximum, so the window takes the new height and
    // cannot be resized by hand.
    setFixedSize(objOper.widt, objOper.heig);
    winWind->setGeometry(0, 0, objOper.widt, objOper.heig);
    // Keeps the bar at the bottom with one pixel below it: height 1040 and a bar of 30 put its top
    // at 1009. iY is stored as well as moved to, so the record and the widget agree.
    fraMenu->iY = objOper.heig - fraMenu->iH - 1;
    fraMenu->move(fraMenu->iX, fraMenu->iY);
    if (diaSett) diaSett->fRePosi();
    // A hidden grid is left where it is; only a shown one is placed again.
    if (gGridShow && diaGrid) diaGrid->fRePosi();
}

void winMain::fWindInit() {
    // With a title file already loaded, the general settings must not be read over the state that
    // goes with it.
    if (gWork) return;
    if (QFile::exists(gHome + "darvo.cfg")) {
        // Set before fConfRead(), which would otherwise read the built-in settings a second time.
        gConf = 1;
        gSettGene = true;
        fConfRead();
    }
    fWindBack();
    fSettAdapt();
}

// Builds the style strings that single widgets use and the sheet for the whole application.
// Everything is composed from the current font family and gGridBack, so a change to either shows
// only after another call.
void winMain::fWindStyle() {
    // The interface's own family; gSystFontFami stays the titles' and the grid's.
    const QString F = fFaceFami();
    fFaceFont();
    gGriCStyl = "background-color:#222222;color:#ffffff;selection-background-color:#0055aa;"
                "selection-color:#ffffff;border:none;";
    gExplDisa = "color:#555555;border:none;";
    gClokStyl = "font:normal 11px " + F + ";background-color:#000000;color:#555555;border:none;";
    gTestStyl =
        "font:normal 9px " + F + ";background-color:#ff0000;color:#ffffff;border:none;border-radius:0px;";
    gTestFramStyl =
        "background-color:transparent;color:transparent;border:1px solid #ff0000;border-radius:0px;";
    gTimeStyl = "font:normal 11px " + F +
                ";background-color:#000000;color:#ffffff;border:1px solid #000000;border-radius:3px;";
    gPulsStyl =
        "font:normal 10px " + F +
        ";background-color:#000000;color:#ffffff;border:1px solid #000000;border-radius:3px;height:20px;"
        "width:20px;";
    gExplStyl = "font:normal 9px " + F + ";color:#555555;border:none;";
    gHideStyl = "background-color:#222222;color:#ffffff;border:1px solid #222222;border-radius:3px;";

    // The ten spin box rules, once for whole-number and once for decimal spin boxes.
    const QString sSpinRule =
        "@::up-button {width:9px;height:7px;subcontrol-origin:border;subcontrol-position:top right;"
        "background-color:#eeeeee;border:1px solid #777777;border-top-right-radius:2px;}"
        "@::up-button:hover {background-color:#cbcbcb;}"
        "@::up-button:pressed {background-color:#eeeeee;}"
        "@::up-arrow {image:url(:/Imag/Darvo_spin_upup.png);}"
        "@::up-arrow:disabled, @::up-arrow:off {image:url(:/Imag/Darvo_spin_upup_disa.png);}"
        "@::down-button {width:9px;height:7px;subcontrol-origin:border;subcontrol-position:bottom right;"
        "background-color:#eeeeee;border:1px solid #777777;border-bottom-right-radius:2px;}"
        "@::down-button:hover {background-color:#cbcbcb;}"
        "@::down-button:pressed {background-color:#eeeeee;}"
        "@::down-arrow {image:url(:/Imag/Darvo_spin_down.png);}"
        "@::down-arrow:disabled, @::down-arrow:off {image:url(:/Imag/Darvo_spin_down_disa.png);}";
    // replace() changes the string it is called on, so each type works on its own copy of the
    // template: "@::up-button" becomes "QSpinBox::up-button" in one and
    // "QDoubleSpinBox::up-button" in the other.
    const QString sSpin =
        QString(sSpinRule).replace('@', "QSpinBox") + QString(sSpinRule).replace('@', "QDoubleSpinBox");

    // The "*" rule is only the base: a rule naming a widget type is more specific and wins over
    // it. The horizontal header gets gGridBack as both text and background colour, which makes its
    // captions invisible.
    const QString sSheet =
        "* {background-color:#000000;color:#ffffff;border:none;}"
        "QLabel {font:normal 11px " +
        F +
        ";background-color:#151515;border:none;}"
        "QRadioButton {border:none;min-height:16px;max-height:16px;min-width:64px;}"
        "QRadioButton::indicator:checked {image:url(:/Imag/Darvo_butY.png);}"
        "QRadioButton::indicator:unchecked {image:url(:/Imag/Darvo_butN.png);}"
        "QMessageBox {background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;}"
        "QPushButton {font:normal 11px " +
        F +
        ";height:20px;width:70px;background-color:#202020;color:#ffffff;"
        "border:1px solid #555555;border-radius:3px;text-align:left;padding-left:2px;}"
        "QPushButton:hover {border-color:#0055aa;}"
        "QTabWidget {background-color:#151515;color:#ffffff;border:none;}"
        "QTabWidget::pane {background-color:#151515;color:#ffffff;border:none;margin:0 0 0 0;}"
        "QTabWidget::tab-bar {background-color:#151515;color:#ffffff;}"
        "QTabWidget::tab {border:1px solid "
        "#ffffff;border-bottom-color:#151515;margin:5px;width:70px;height:20px;}"
        "QTabBar::tab:selected "
        "{background-color:#0055aa;color:#000000;width:70px;height:20px;margin-bottom:1px;"
        "margin-right:6px;border:1px solid #555555;border-radius:3px;}"
        "QTabBar::tab:!selected "
        "{background-color:#151515;color:#ffffff;width:70px;height:20px;margin-bottom:1px;"
        "margin-right:6px;border:1px solid #555555;border-radius:3px;}"
        "QTabBar::tab:hover {border-color:#0055aa;}"
        "QTableCornerButton::section {background:#151515;border:none;border-right:1px solid #0055aa;}"
        "QHeaderView::section:horizontal {background-color:" +
        gGridBack + ";color:" + gGridBack +
        ";border:none;}"
        "QHeaderView::section:vertical {font:normal 11px " +
        F +
        ";background:#151515;color:#0055aa;"
        "padding-left:1px;border:1px solid #0055aa;border-top:0px;border-left:0px;}" +
        fStylTips(F) +
        "QScrollBar:vertical {width:10px;background-color:#aaaaaa;margin:10 0 10 0;}"
        "QScrollBar::handle:vertical {background-color:#777777;min-height:30px;border-radius:4px;}"
        "QScrollBar::handle:hover {background-color:#0055aa;}"
        "QScrollBar::add-line:vertical {background-image:url(:/Imag/Darvo_scro_down.png); height:12px; "
        "subcontrol-position:bottom;subcontrol-origin:margin;}"
        "QScrollBar::sub-line:vertical {background-image:url(:/Imag/Darvo_scro_upup.png);height:12px;"
        "subcontrol-position:top;subcontrol-origin:margin;}"
        "QScrollBar::add-page:vertical {background:none;}"
        "QScrollBar::sub-page:vertical {background:none;}"
        "QScrollBar:horizontal {height:10px;background-color:#aaaaaa;margin:0 10px 0 10px;}"
        "QScrollBar::handle:horizontal {background-color:#777777;min-width:30px;border-radius:4px;}"
        "QScrollBar::handle:hover {background-color:#0055aa;}"
        "QScrollBar::add-line:horizontal {background-image:url(:/Imag/Darvo_scro_righ.png); width:12px; "
        "subcontrol-position:right;subcontrol-origin:margin;}"
        "QScrollBar::sub-line:horizontal {background-image:url(:/Imag/Darvo_scro_left.png);width:12px;"
        "subcontrol-position:left;subcontrol-origin:margin;}"
        "QScrollBar::add-page:horizontal {background:none;}"
        "QScrollBar::sub-page:horizontal {background:none;}"
        "QProgressBar::chunk:horizontal {background:qlineargradient(x1:0,y1:0.5,x2:1,y2:0.5,stop:0 #0055aa,"
        "stop:1 #222222);}"
        "QCheckBox {spacing:2px;}"
        "QCheckBox::indicator {width:16px;height:16px;}"
        "QCheckBox::indicator:unchecked {image:url(:/Imag/Darvo_chck_unch.png);}"
        "QCheckBox::indicator:checked {image:url(:/Imag/Darvo_chck_chck.png);}" +
        sSpin;
    // A new application sheet restyles every widget of the program: only a real change pays for it.
    if (qApp->styleSheet() != sSheet) qApp->setStyleSheet(sSheet);
}

// Takes finished text, not a text key, and returns the box's answer. In quiet mode no box is built
// and the caller goes on as if the answer had been true.
bool winMain::fMessShow(const QString& sMess, const QString& sBut1, const QString& sBut2) {
    if (gQuie) return true; // the file checker runs without anyone to answer
    messSkin oMess;
    return oMess.fMess(this, fraMenu, sMess, sBut1, sBut2);
}

// For plain notices: looks up the text by its key, offers a single button and drops the answer. A
// message with details added, such as a file name, has to go through fMessShow().
void winMain::fMessNote(const QString& sKey) {
    fMessShow(fL(sKey), fL("butOkOk"));
}

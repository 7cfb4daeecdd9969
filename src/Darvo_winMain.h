/**
 * @brief The main window: the one object that holds the program's state and every widget.
 *
 * Its members are spread over one source per subject; each group below names the file that
 * implements it.
 */
#ifndef DARVO_WINMAIN_H
#define DARVO_WINMAIN_H

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QDoubleSpinBox;
class QTableWidgetItem;
class QTimer;
class QToolButton;

class rowSkin;
class menuSkin;
class diaSkin;
class diaGridSkin;
class diaGridC;
class butToolC;
class diaFileSkin;

class winMain : public QWidget {
    Q_OBJECT

public:
    winMain();
    ~winMain() override;

    /// Limits, default and value of one numeric setting.
    struct objMinMax {
        int mini = 0;      ///< lowest allowed value
        int maxi = 0;      ///< highest allowed value
        int val0 = 0;      ///< default value, restored by a reset
        int valu = 0;      ///< current value
        double dmin = 0.0; ///< decimal setting: lowest value
        double dmax = 0.0; ///< decimal setting: highest value
        double dstp = 0.0; ///< decimal setting: spin box step
        double dbas = 0.0; ///< decimal setting: default value
        double dval = 0.0; ///< decimal setting: current value
    };

    /// Screen geometry, pixels.
    struct objScreens {
        int widt = 0; ///< desktop width
        int heig = 0; ///< usable height (without the taskbar when that option is on)
        int midW = 0; ///< widt / 2
        int midH = 0; ///< heig / 2
        int basW = 0; ///< widest allowed display
        int basH = 0; ///< tallest allowed display
    };

    /// One title line of the display; objRow0 is the "All lines" record.
    struct objRows {
        bool show = true;  ///< the line is shown
        QString text;      ///< text shown now (rich-text fragment)
        QFont font;        ///< line font
        QColor colB;       ///< background colour
        QColor colF;       ///< text colour
        QColor colO;       ///< outline colour
        int x = 0;         ///< left inside the display frame (always 0)
        int y = 0;         ///< top inside the display frame
        int widt = 0;      ///< width
        int heig = 0;      ///< height
        int spac = 0;      ///< spacing below (always 0 for line 4)
        int savH = 0;      ///< height when last hidden (recorded only)
        int savS = 0;      ///< spacing kept while hidden
        int hori = 0;      ///< -1 left, 0 centre, 1 right
        int vert = 0;      ///< 1 top, 0 centre, -1 bottom
        int outl = 0;      ///< outline thickness, 0 = none
        double rota = 0.0; ///< rotation, degrees clockwise
    };

    // ---- numeric records and screen ----
    objMinMax objRowsNumb; ///< number of title lines in the display
    objMinMax objRowsWidt; ///< display width
    objMinMax objRowsHeig; ///< height of one title line
    objMinMax objRowsSpac; ///< spacing below a line
    objMinMax objRowsRota; ///< rotation of a line (decimal)
    objMinMax objRowsOutl; ///< outline thickness
    objMinMax objJumpBase; ///< declared only; the jump step lives in gJumpBase
    objScreens objWind;    ///< screen geometry
    objRows objRow0;       ///< "All lines"
    objRows objRow1;       ///< display line 1
    objRows objRow2;       ///< display line 2
    objRows objRow3;       ///< display line 3
    objRows objRow4;       ///< display line 4

    // ---- state fields ----
    bool g1rst = true;          ///< no title file picked yet in this run
    int gAcce = 0;              ///< timer speed offset, ms added to each tick
    bool gAuto = false;         ///< timer mode
    bool gBackDial = false;     ///< line background colour dialog open
    QString gClokStyl;          ///< clock label style
    bool gColoDial = false;     ///< title colour dialog open
    QString gColoGray;          ///< grey of the grid rows
    int gConf = 0;              ///< settings source: 0 built-in, 1 general, 2 title file's own
    bool gConfDial = false;     ///< settings-choice dialog open
    int gEditTextColu[99] = {}; ///< undo memory: column of each edit
    int gEditTextLine[99] = {}; ///< undo memory: file line of each edit
    int gEditTextRows[99] = {}; ///< undo memory: grid row of each edit
    QString gEditTextNewx[99];  ///< undo memory: new text
    QString gEditTextOldx[99];  ///< undo memory: old text
    QColor gErroBack;           ///< file-info problem line background
    QColor gErroColo;           ///< file-info problem line text
    bool gExitDial = false;     ///< quit dialog open
    QString gExplDisa;          ///< disabled explanation style
    QString gExplStyl;          ///< explanation style
    QString gFile;              ///< path of the loaded title file
    bool gFileDial = false;     ///< file picker open
    bool gFileEnco = true;      ///< title file encoding: true ISO-8859-1, false UTF-8
    QString gFileErro;          ///< problem list of the last load, entries start with "|"
    bool gInfoDial = false;     ///< file-info window open
    int gFileMaxiChar[9] = {};  ///< widest lines: characters
    int gFileMaxiColo[9] = {};  ///< widest lines: grid column
    int gFileMaxiGrid[9] = {};  ///< widest lines: grid pixels
    int gFileMaxiLeng[9] = {};  ///< widest lines: key (pixels / 1.1)
    int gFileMaxiLine[9] = {};  ///< widest lines: file line
    int gFileMaxiRows[9] = {};  ///< widest lines: grid row
    int gFileMaxiColu[4] = {};  ///< widest line per column
    bool gFontDial = false;     ///< title font dialog open
    QString gGriCStyl;          ///< grid style
    QString gGridBack;          ///< grid background colour
    QString gGridColo;          ///< grid text colour
    bool gGridColoDark = true;  ///< grid in its dark style
    int gGridCols = 4;          ///< most lines of a title in the loaded file (1 to 4)
    bool gGridDial = false;     ///< grid font dialog open
    bool gGridEdit = true;      ///< editing allowed
    bool gGridEditSave = false; ///< the edit dialog was confirmed
    QFont gGridFont;            ///< grid font
    int gGridMark = 0;          ///< number of flagged titles
    int gGridNext = 0;          ///< row the next step shows
    int gGridModi = 0;          ///< edits kept for undo
    int gGridRowsHeig = 18;     ///< grid row height
    bool gGridSave = false;     ///< titles edited and not saved
    QString gGridSele;          ///< selected grid row colour
    bool gGridShow = false;     ///< grid shown (a file is loaded)
    bool gHelpDial = false;     ///< help window open
    QString gHideStyl;          ///< hider frame style
    QString gHome;              ///< folder of the general settings, ends in "/"
    bool gInit = false;         ///< the timer of the loaded file has been started once
    int gJump = 0;              ///< pending timer jump, ms
    double gJumpBase = 0.2;     ///< one jump step, seconds
    int gLang = 0;              ///< 0 built-in English, 1 language file
    QStringList gLangCode;      ///< language table keys
    QStringList gLangText;      ///< language table texts
    bool gLogo = false;         ///< start-up logo on screen
    bool gManu = false;         ///< manual stepping mode
    QString gOutlColo;          ///< default outline colour
    bool gOutlDial = false;     ///< outline colour dialog open
    bool gPlay = false;         ///< timer running
    int gPuls = 100;            ///< timer tick, ms
    QString gPulsStyl;          ///< speed and jump label style
    int gShed = 0;              ///< adjustment target: 0 all lines, 1 to 4 one line
    int gRows = 0;              ///< grid row of the current title
    QString gRowsBack;          ///< default line background
    QString gRowsColo;          ///< default text colour
    QFont gRowsFont;            ///< default title font
    int gRowsHcen = 0;          ///< display centre, x
    int gRowsVcen = 0;          ///< display centre, y
    int gRowsMaxi = 0;          ///< index of the last grid row
    bool gSecoText = false;     ///< short titles go to the bottom lines
    bool gSecoItal = false;     ///< second lines forced to italic
    bool gSett = false;         ///< the settings window may be opened
    bool gSettFile = false;     ///< a settings file exists for the loaded file
    bool gSettGene = false;     ///< the general settings file exists
    int gSettHeig = 0;          ///< settings window geometry
    int gSettLefx = 0;          ///< settings window geometry
    int gSettTopy = 0;          ///< settings window geometry
    int gSettWidt = 0;          ///< settings window geometry
    bool gSettShow = false;     ///< settings window shown
    bool gShedStat = false;     ///< display statistics shown
    bool gShow = true;          ///< display empty, the next step shows a title
    bool gShowButt = true;      ///< the last manual step went forward
    bool gSrtx = false;         ///< the loaded file is SubRip
    QString gSrtxStop;          ///< time out of the last SubRip title
    QString gSystFontFami;      ///< system font family, taken once at start
    QString gTestStyl;          ///< test card button style
    QString gTestFramStyl;      ///< test card frame style
    bool gTest = false;         ///< test card shown
    QString gTimeStyl;          ///< timer label style
    QString gVers;              ///< version text
    bool gWarn = false;         ///< the last load found a problem
    QString gWindBack;          ///< screen background colour
    bool gWindDial = false;     ///< screen colour dialog open
    bool gWork = false;         ///< a title file is loaded

    // ---- files ----
    QFile oConf; ///< settings file
    QFile oFile; ///< title file
    QFile oFlog; ///< log file
    QFile oHelp; ///< help document
    QFile oLang; ///< language file

    // ---- windows ----
    QMainWindow* winFram = nullptr; ///< the fullscreen frameless window
    QWidget* winWind = nullptr;     ///< its central widget, the background of everything

    // ---- widgets of the display (Darvo_winMain_Rows.cpp) ----
    rowSkin* fraRows = nullptr;         ///< the display frame
    QLabel* texRow1 = nullptr;          ///< display line 1
    QLabel* texRow2 = nullptr;          ///< display line 2
    QLabel* texRow3 = nullptr;          ///< display line 3
    QLabel* texRow4 = nullptr;          ///< display line 4
    QToolButton* butRowsCent = nullptr; ///< centre marker
    QPushButton* butTestRows = nullptr; ///< test card tag of the display
    QFrame* fraTestRows = nullptr;      ///< test card frame of the display

    // ---- widgets of the control bar (Darvo_winMain_Menu.cpp) ----
    menuSkin* fraMenu = nullptr;    ///< the control bar
    QToolButton* butRoll = nullptr; ///< hide / show display button

    // ---- widgets of the grid (Darvo_winMain_Grid.cpp) ----
    diaGridSkin* diaGrid = nullptr;      ///< the grid frame
    diaGridC* griText = nullptr;         ///< the title grid, the one store of the loaded titles
    butToolC* butGridInfo = nullptr;     ///< grid bar: file info
    butToolC* butGridSave = nullptr;     ///< grid bar: save the edited file
    butToolC* butGridEdit = nullptr;     ///< grid bar: edit a cell
    butToolC* butGridUndo = nullptr;     ///< grid bar: undo the last edit
    butToolC* butGridGoto = nullptr;     ///< grid bar: go to a title
    butToolC* butGridFind = nullptr;     ///< grid bar: find a text
    butToolC* butGridClea = nullptr;     ///< grid bar: clear the display, back to the start
    butToolC* butGridLink = nullptr;     ///< grid bar: (un)link the control bar
    QPushButton* butTestGrid = nullptr;  ///< test card tag of the grid
    QRadioButton* radGridDark = nullptr; ///< settings window: dark grid style
    QRadioButton* radGridWhit = nullptr; ///< settings window: white grid style

    // ---- widgets of the settings window, per line (built with the settings window) ----
    diaSkin* diaSett = nullptr;          ///< settings window
    QRadioButton* radTaskShow = nullptr; ///< taskbar option "yes"
    QRadioButton* radTaskHide = nullptr; ///< taskbar option "no"
    QRadioButton* radShedSho1 = nullptr; ///< line 1 shown
    QRadioButton* radShedSho2 = nullptr; ///< line 2 shown
    QRadioButton* radShedSho3 = nullptr; ///< line 3 shown
    QRadioButton* radShedSho4 = nullptr; ///< line 4 shown
    QSpinBox* spiShedHei1 = nullptr;     ///< line 1 height
    QSpinBox* spiShedHei2 = nullptr;     ///< line 2 height
    QSpinBox* spiShedHei3 = nullptr;     ///< line 3 height
    QSpinBox* spiShedHei4 = nullptr;     ///< line 4 height
    QSpinBox* spiShedSpa1 = nullptr;     ///< line 1 spacing
    QSpinBox* spiShedSpa2 = nullptr;     ///< line 2 spacing
    QSpinBox* spiShedSpa3 = nullptr;     ///< line 3 spacing
    QFrame* fraShedHid1 = nullptr;       ///< hider of line 1's controls
    QFrame* fraShedHid2 = nullptr;       ///< hider of line 2's controls
    QFrame* fraShedHid3 = nullptr;       ///< hider of line 3's controls
    QFrame* fraShedHid4 = nullptr;       ///< hider of line 4's controls

    // ---- Darvo_winMain_Wind.cpp: start-up, window stack, style, keys ----
    void fApplInit();
    /// The screen record and the display width record for a screen of iWidt x iHeig.
    void fApplScre(int iWidt, int iHeig);
    void fWindCrea();
    void fWindClear();
    void fWindInit();
    void fWindStyle();
    void fWindLogo();
    void fWindBack();

    // ---- Darvo_winMain_Rows.cpp: the display ----
    void fRowsCrea();
    void fRowsBase(int iR, int iY);
    void fRowsFramCent();
    void fRowsAdapt();
    void fRowsFramPosi();
    void fRowsFram();
    void fRowsFramInit();
    void fRowsChck();
    void fRowsNumb();
    void fRowsNumbAdap();
    void fRowsFontChan();
    void fRowsHeigCalc();
    void fRowsWidtCalc();
    void fRowsInit();
    void fRowsClear();
    void fRowsTextForm();
    void fRowsTextDraw(int iR);
    void fRowsShow(int iShow);
    void fRowsStat();
    void fRowsStatMove();
    void fTestCard(bool bInit);
    /// Display width for a widest line of iPixels: /1.1 truncated, made even, at least the minimum.
    int fRowsWidtKeep(int iPixels) const;
    /// Hands a title's four line texts to the display lines, with the two second-line options.
    void fRowsTextSet(const QString& s1, const QString& s2, const QString& s3, const QString& s4);
    /// Line record n (0 = "All lines", 1 to 4 the display lines); any other n gives line 1.
    objRows& fRowsLine(int iR);
    /// Label of display line n (1 to 4); any other n gives line 1.
    QLabel* fRowsLabe(int iR) const;

    /// The message box with texts already looked up; true when the first button was pressed.
    bool fMessShow(const QString& sMess, const QString& sBut1, const QString& sBut2 = QString());
    /// One-button notice with the text of a language key (the message box, "OK").
    void fMessNote(const QString& sKey);

    // ---- Darvo_winMain_Lang.cpp: interface texts ----
    /// Text of a language key, or the key itself when the table has none.
    QString fL(const QString& sKey) const;
    /// Fills the table from the file chosen by gLang; on failure tells the operator and keeps the old table.
    void fLangFileRead();
    /// Reads a language file's header and entries from oDev into sCode and sText (emptied first);
    /// returns the language name of the header.
    static QString fLangFilePars(QIODevice& oDev, QStringList& sCode, QStringList& sText);
    /// (slot) Takes the language choice, reads its file and labels the interface again.
    void fLAll();

    // ---- Darvo_winMain_Grid.cpp: the title grid ----
    void fGridCrea();
    /// Empties the table to its two sentinel rows.
    void fGridZero();
    /// A new selectable, enabled item in the grid font in cell (iR, iC).
    void fGridItemSetx(const QString& sText, int iR, int iC);
    void fGridInit();
    void fGridInitCols();
    void fGridInitRows();
    void fGridTitle();
    void fGridShow(bool bShow);
    void fGridFocus();
    void fGridRows(int pR);
    /// A cell text trimmed and without its b, i and u tags, as measured for the widest lines.
    QString fGridTextClean(const QString& sText) const;
    /// Paints the seven cells of row iR with the next-row gradient: a band of the selection colour
    /// at the top (stepping forward), or at the bottom when bMirr (stepping backward).
    void fGridRowsGrad(int iR, bool bMirr);
    /// Paints the seven cells of row iR back to the plain grid background.
    void fGridRowsPlai(int iR);
    /// (slot) Toggles the link of the control bar to the grid.
    void fGridLink();
    /// Switches between the dark and the white grid style.
    void fGridColo();
    /// (slot) The grid style radio buttons: the style ends as radGridDark says.
    void fGridColoTogg();
    /// (slot) Opens or closes the grid font picker.
    void fGridFontDial();
    /// (slot) The grid font picker closed.
    void fGridFontClos();
    /// (slot) A grid font was chosen.
    void fGridFontGet(const QFont& qFont);
    /// Applies gGridFont: 8 to 16 points, the row height, and with a file loaded the widest-line
    /// record and the layout again.
    void fGridFontSize();
    // Slots of the grid bar and the table; empty until editing, go-to and find are built.
    void fGridSave();
    void fGridEditButt();
    void fGridUndo();
    void fGridGoto();
    void fGridFind();
    void fGridChan(int iR, int iC, int iRowsPrev, int iColuPrev);
    void fGridClic(int iR, int iC);

    // ---- Darvo_winMain_File.cpp: title files ----
    /// Reads gFile as a text title file (one title per line, lines split at "\") into the grid.
    void fFileRead();
    /// Reads gFile as a SubRip file into the grid, checking its form on the way.
    void fFileReadSrtx();
    /// The normalised form of one title line. With bTags false only the blank and bracket
    /// clean-up runs and the carry-over flags are neither read nor changed (settings lines).
    QString fFileLineForm(const QString& sLine, bool bTags = true);
    /// Offers one line to the widest-line record; iGrid < 0 resets the record.
    void fFileTextMaxi(int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC);
    /// Sets gFileEnco and gFileEncoName for the named file.
    void fFileEncoding(const QString& sFile);
    /// Number of lines of the named file (LF, CR LF or a lone CR end a line); 0 when unreadable.
    int fFileSize(const QString& sFile);
    /// Checks a number line; the title's number, or -1 when reading must stop.
    int fFileSrtxVeriNumb(int iRows, const QString& sText, int iLine);
    /// Checks a timecode line; false when reading must stop.
    bool fFileSrtxVeriHour(int iRows, const QString& sText, int iLine);
    /// Checks a normalised text line: length and printable characters.
    bool fFileSrtxVeriText(int iRows, const QString& sText, int iLine);
    /// Checks the line that must close a title of four text lines; false when reading must stop.
    bool fFileSrtxVeriBlan(int iRows, const QString& sText, int iLine);
    /// The encoding of the loaded file as the file-info window shows it.
    QString fFileEncoText() const { return gFileEncoName; }
    QString gFileEncoName = "ANSI"; ///< "ANSI" (ISO-8859-1), "UTF8", "UTF16" or "UTF32"
    bool bB = false;                ///< bold open across title lines (the whole run, across files)
    bool bI = false;                ///< italic open across title lines
    bool bU = false;                ///< underline open across title lines
    int gSrtxPrev = 0;              ///< SubRip time order: last in-order time out, hhmmsszzz
    // Called by the readers; empty until stepping, the timer, the save icons and the settings
    // window are built.
    void fManuInit();
    void fAutoInit();
    void fGridSaveIcon();
    void fSettEnab();
    // (readers: add further reader members above this line)

    // ---- Darvo_winMain_File.cpp: opening a title file ----
    // (opening: add the open command's members below this line)
    QPointer<diaFileSkin> diaFile; ///< the file picker while it is open (it deletes itself on closing)
    bool gQuie =
        false; ///< no operator (the file checker): nothing is shown, every question takes its quiet answer
    QString gFileFail; ///< why the last title file could not be read, empty when it was
    /// True when sFile is read as SubRip: its suffix, after the last dot of the name, is "srt" in any case.
    static bool fFileTypeSrtx(const QString& sFile);
    /// Reads gFile with the reader of its type (gSrtx).
    void fFileReadType();
    /// The settings-source step of opening; returns with the chosen settings in force.
    void fFileConf();
    /// Opens sFile as the picker's choice does: reset, type, settings source, settings window,
    /// reading and layout. False when the file could not be read (gFileFail says why).
    bool fFileOpen(const QString& sFile);
    // Called by the open command; empty until the reset, the logo and the save question are built.
    void fClearAll(bool bMess);
    void fWindLogoHide();
    void fGridModi();

public slots:
    /// The open command: guards the open file, then opens the picker (or closes it when open).
    void fFileDial();
    /// The picker was closed without a choice.
    void fFileDialCanc();
    /// The picker chose sRepo: reset, type, settings, reading.
    void fFileDialRepo(const QString& sRepo);

public:
    // ---- Darvo_winMain_Menu.cpp: the control bar ----
    void fMenuCrea();

    // ---- Darvo_winMain_Conf.cpp: settings ----
    void fSettCrea();
    void fSettAdapt();
    void fConfRead();

public slots:
    // ---- Darvo_winMain_Wind.cpp ----
    void fWindTask();

protected:
    void keyPressEvent(QKeyEvent* qe) override;
};

#endif

/**
 * @brief The main window: the one object that holds the program's state and every widget.
 *
 * Its members are spread over one source per subject; each section below names the file that
 * implements it and holds that subject's state, widgets, commands (slots) and helpers.
 */
#ifndef DARVO_WINMAIN_H
#define DARVO_WINMAIN_H

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "Darvo_fileMeas.h"

#include <array>
#include <deque>
#include <functional>
#include <future>
#include <vector>

class QCheckBox;
class QDialog;
class QDoubleSpinBox;
class QEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;

class FaderWidget;
class butToolC;
class diaColoSkin;
class diaConfSkin;
class diaExitSkin;
class diaFeed;
class diaFileSkin;
class diaFontSkin;
class diaGridC;
class diaGridSkin;
class diaHelpSkin;
class diaInfoSkin;
class diaSkin;
class menuSkin;
class rowSkin;
class titlScre;

class winMain : public QWidget {
    Q_OBJECT

public:
    winMain();
    ~winMain() override;

    // ---- shared records ----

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

    /// One grid row as a reader collects it: mark, time in, time out, four lines.
    using objFileRows = std::array<QString, 7>;

    // ---- Darvo_winMain_Wind.cpp: start-up, screen record, window stack, style sheet ----

    objScreens objWind;             ///< screen geometry: the screen the display stands on
    objScreens objOper;             ///< the operator's screen: the bar, the grid and the dialogs
    bool g1rst = true;              ///< no title file picked yet in this run
    QString gHome;                  ///< folder of the general settings, ends in "/"
    QString gVers;                  ///< version text
    QString gSystFontFami;          ///< system font family, taken once at start
    bool gWork = false;             ///< a title file is loaded
    bool gQuie = false;             ///< no operator (the file checker): nothing shown, quiet answers
    QString gClokStyl;              ///< clock label style
    QString gExplDisa;              ///< disabled explanation style
    QString gExplStyl;              ///< explanation style
    QString gHideStyl;              ///< hider frame style
    QString gPulsStyl;              ///< speed and jump label style
    QString gTimeStyl;              ///< timer label style
    QMainWindow* winFram = nullptr; ///< the fullscreen frameless window
    QWidget* winWind = nullptr;     ///< its central widget, the background of everything

    void fApplInit();
    /// The screen record and the display width record for a screen of iWidt x iHeig (with the
    /// display on the operator's screen, that screen's record too).
    void fApplScre(int iWidt, int iHeig);
    /// A screen record for a screen of iWidt x iHeig.
    static objScreens fApplRecd(int iWidt, int iHeig);
    void fWindCrea();
    void fWindClear();
    void fWindInit();
    void fWindStyle();
    /// The message box with texts already looked up; true when the first button was pressed.
    /// Without an operator (gQuie) nothing is shown and the first button is the answer.
    bool fMessShow(const QString& sMess, const QString& sBut1, const QString& sBut2 = QString());
    /// One-button notice with the text of a language key (the message box, "OK").
    void fMessNote(const QString& sKey);

public slots:
    /// The taskbar option: the usable screen height, with or without the taskbar.
    void fWindTask();

public:
    // ---- Darvo_winMain_Keys.cpp: the keyboard map ----

    /// One key of the map: the exact set of modifiers held, the key code, and what it runs.
    struct objKeys {
        Qt::KeyboardModifiers mods; ///< compared for equality: Ctrl+Shift+O is not Ctrl+O
        int key;                    ///< key code (a keypad key carries Qt::KeypadModifier)
        const char* sName;          ///< the member it runs, as this header names it
        void (*fRun)(winMain&);     ///< runs it
    };

    /// The whole keyboard map, in the order of the help.
    static const std::vector<objKeys>& fKeysTabl();
    /// The map's entry for a key press, or nullptr when none matches.
    static const objKeys* fKeysFind(Qt::KeyboardModifiers qMods, int iKey);

protected:
    void keyPressEvent(QKeyEvent* qe) override;

public:
    // ---- Darvo_winMain_Logo.cpp: start-up logo ----

    bool gLogo = false;                ///< start-up logo on screen
    QLabel* labLogo = nullptr;         ///< the logo picture, centred on the background
    QPointer<FaderWidget> faderWidget; ///< the logo's fade while it runs (it deletes itself)

    /// Puts the logo on a black background, over everything built before it.
    void fWindLogo();
    /// Starts the logo's fade (the clock's first tick), anew if one runs.
    void fWindLogoFade();
    /// Hides the logo and its fade, then the step after the logo (fWindInit), whether the logo
    /// was still shown or not.
    void fWindLogoHide();

    // ---- Darvo_winMain_Quit.cpp: quit dialog and screen colour ----

    bool gExitDial = false;              ///< quit dialog open
    bool gWindDial = false;              ///< screen colour dialog open
    QString gWindBack;                   ///< screen background colour
    QPointer<diaExitSkin> diaExit;       ///< the quit dialog while it is open
    QRadioButton* radExitSavN = nullptr; ///< quit dialog: save no settings
    QRadioButton* radExitSavG = nullptr; ///< quit dialog: save as general settings
    QRadioButton* radExitSavF = nullptr; ///< quit dialog: save as the title file's settings
    QPushButton* butExitExit = nullptr;  ///< quit dialog: confirm
    QPushButton* butExitCanc = nullptr;  ///< quit dialog: cancel
    QPointer<diaColoSkin> diaColoWind;   ///< screen colour picker while open
    std::function<void()> gExitQuit;     ///< ends the run (tests); empty: the application's quit

    /// Applies gWindBack to the background.
    void fWindBack();
    /// (slot) The quit button and Ctrl+Q: the quit dialog, run modally, or closed when open.
    void fWindExitDial();
    /// (slot) The quit dialog's confirm: the log, the chosen settings, the end of the run.
    void fWindExit();
    /// (slot) The quit dialog's cancel; also closes it for anyone else.
    void fWindExitCanc();
    /// (slot) The quit dialog closed by its close button or Escape.
    void fWindExitClos();
    /// (slot) The screen colour picker, or closed when open.
    void fWindBackDial();
    /// (slot) The screen colour picked.
    void fWindBackGet(const QColor& qColo);
    /// (slot) The screen colour picker closed without a choice.
    void fWindBackClos();

    // ---- Darvo_winMain_Lang.cpp: interface texts ----

    int gLang = 0;                       ///< 0 built-in English, 1 language file
    QStringList gLangCode;               ///< language table keys
    QStringList gLangText;               ///< language table texts
    QHash<QString, qsizetype> gLangLook; ///< each key's first entry in the table
    QFile oLang;                         ///< language file (declared only: it is read by path)

    /// Largest settings or language file read, bytes (one is about 7 KB); a bigger one is refused.
    static constexpr qint64 kConfByteMaxi = qint64(1) << 20;

    /// Text of a language key, or the key itself when the table has none.
    QString fL(const QString& sKey) const;
    /// Fills the table from the file chosen by gLang; on failure tells the operator and keeps the old table.
    void fLangFileRead();
    /// Reads a language file's header and entries from oDev into sCode and sText (emptied first);
    /// returns the language name of the header. Lines end at LF, CR LF or a lone CR.
    static QString fLangFilePars(QIODevice& oDev, QStringList& sCode, QStringList& sText);
    /// (slot) Takes the language choice, reads its file and labels the interface again.
    void fLAll();

    // ---- Darvo_winMain_File.cpp: opening a title file ----

    QString gFile;                 ///< path of the loaded title file
    bool gFileDial = false;        ///< file picker open
    bool gSrtx = false;            ///< the loaded file is SubRip
    QString gFileFail;             ///< why the last title file could not be read, empty when it was
    int gFileTitlMaxi = 2000000;   ///< most titles a file may hold; one with more is refused
    QPointer<diaFileSkin> diaFile; ///< the file picker while it is open (it deletes itself on closing)

    /// Opens sFile as the picker's choice does: reset, type, settings source, settings window,
    /// reading and layout. False when the file could not be read (gFileFail says why).
    bool fFileOpen(const QString& sFile);
    /// Opens aByte as the bytes of a title file named sFile, as fFileOpen opens a file on disk (the
    /// name gives the type); nothing is read from disk.
    bool fFileOpenData(const QString& sFile, const QByteArray& aByte);
    /// True when sFile is read as SubRip: its suffix, after the last dot of the name, is "srt" in any case.
    static bool fFileTypeSrtx(const QString& sFile);
    /// Reads gFile with the reader of its type (gSrtx); pByte: its bytes, when not read from disk.
    void fFileReadType(const QByteArray* pByte = nullptr);
    /// The settings-source step of opening; returns with the chosen settings in force.
    void fFileConf();
    /// Largest title file read, bytes; a bigger one is refused.
    static constexpr qint64 kFileByteMaxi = qint64(64) << 20;
    /// Reads the bytes of sFile into aByte (empty on failure); why it cannot be read, empty when
    /// it was. Only a regular file of at most kFileByteMaxi bytes is read.
    QString fFileBytes(const QString& sFile, QByteArray& aByte);
    /// The same for a file of at most iMaxi bytes; sSize says why a larger one is refused.
    QString fFileBytes(const QString& sFile, QByteArray& aByte, qint64 iMaxi, const QString& sSize);
    /// The file gFile is not read: gFileFail = sWhy, and the operator is told "Can't read file:".
    void fFileRefu(const QString& sWhy);
    /// Sets gFileEnco and gFileEncoName for the named file.
    void fFileEncoding(const QString& sFile);
    /// Number of lines of the named file (as fFileLineNext ends them); 0 when it cannot be read.
    int fFileSize(const QString& sFile);

public slots:
    /// The open command: guards the open file, then opens the picker (or closes it when open).
    void fFileDial();
    /// The picker was closed without a choice.
    void fFileDialCanc();
    /// The picker chose sRepo (empty: nothing chosen).
    void fFileDialRepo(const QString& sRepo);

public:
    // ---- Darvo_winMain_Read.cpp: reading text and SubRip title files, the widest lines ----

    /// Where a stored title stands for the widest lines: its reference (file line or title number)
    /// and the length of the problem list when it was stored, where its "too wide" entries go.
    struct objFileMark {
        int iRefe = 0;
        qsizetype iErro = 0;
    };
    /// The grid place of a measured cell.
    struct objFileWher {
        int iRows = 0; ///< grid row
        int iC = 0;    ///< grid column, 3 to 6
    };
    /// The cells of a read, measured while the grid fills.
    struct objFileWait {
        std::future<std::vector<objFileCellWidt>> oWidt; ///< the measures, in file order
        std::vector<objFileWher> aWher;                  ///< each cell's place
        std::vector<objFileMark> aMark;                  ///< each title's mark, grid row n at n - 1
    };

    QFile oFile;                     ///< title file
    bool gFileEnco = true;           ///< title file encoding: true ISO-8859-1, false UTF-8
    QString gFileEncoName = "ANSI";  ///< "ANSI" (ISO-8859-1), "UTF8", "UTF16" or "UTF32"
    QString gFileErro;               ///< problem list of the last load, entries start with "|"
    bool gWarn = false;              ///< the last load found a problem
    int gGridCols = 4;               ///< most lines of a title in the loaded file (1 to 4)
    int gFileMaxiChar[9] = {};       ///< widest lines: characters
    int gFileMaxiColo[9] = {};       ///< widest lines: grid column
    int gFileMaxiGrid[9] = {};       ///< widest lines: grid pixels
    int gFileMaxiLeng[9] = {};       ///< widest lines: key (pixels / 1.1)
    int gFileMaxiLine[9] = {};       ///< widest lines: file line
    int gFileMaxiRows[9] = {};       ///< widest lines: grid row
    int gFileMaxiColu[4] = {};       ///< widest line per column, grid pixels
    bool bB = false;                 ///< bold open across title lines (the whole run, across files)
    bool bI = false;                 ///< italic open across title lines
    bool bU = false;                 ///< underline open across title lines
    QString gSrtxStop;               ///< time out of the last SubRip title
    int gSrtxPrev = 0;               ///< SubRip time order: last in-order time out, ms
    QProgressBar* proFile = nullptr; ///< progress bar while a file is read
    int gFileBarMaxi = 0;            ///< progress bar: lines to read
    int gFileBarStep = 1;            ///< progress bar: lines between two repaints
    int gFileBarLast = 0;            ///< progress bar: value last painted

    /// Reads gFile as a text title file (one title per line, lines split at "\") into the grid;
    /// pByte: the file's bytes, when they are not read from disk.
    void fFileRead(const QByteArray* pByte = nullptr);
    /// Reads gFile as a SubRip file into the grid, checking its form on the way.
    void fFileReadSrtx(const QByteArray* pByte = nullptr);
    /// Opens gFile (or takes *pByte) and returns its text after the encoding test; false (and the
    /// operator told) when it cannot be read.
    bool fFileLoad(QString& sText, const QByteArray* pByte = nullptr);
    /// The state every read starts from: the mode of the file type, an empty grid, no problems.
    void fFileReadStar(bool bSrtx);
    /// The rows read go between the two sentinels in one insertion, each row freed as soon as its
    /// cells are in; the measures of oWait are waited for once they are in; the display and the
    /// grid take the file's shape (iCols: most lines of a title).
    void fFileReadDone(std::deque<objFileRows>& aRows, int iCols, objFileWait& oWait);
    /// The progress bar of a read of iMaxi lines, against the control bar.
    void fFileBarCrea(int iMaxi);
    void fFileBarStep(int iDone);
    /// Reading is over: the bar goes before the display is laid out and any message is shown.
    void fFileBarDone();
    /// The normalised form of one title line. With bTags false only the blank and bracket
    /// clean-up runs and the carry-over flags are neither read nor changed (settings lines).
    QString fFileLineForm(const QString& sLine, bool bTags = true);
    /// Offers the measured cells to the widest-line record in file order, each "too wide" entry
    /// put where the reader stood when it stored the title.
    void fFileTextMeas(objFileWait& oWait);
    /// Offers one line to the widest-line record and checks it against the screen; iGrid < 0
    /// empties the record.
    void fFileTextMaxi(int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC);
    /// Empties the widest-line record.
    void fFileTextZero();
    /// Ranks one line in the widest-line record: iGrid grid pixels, iLeng display pixels.
    void fFileTextRank(int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC);
    /// Records "Line is too wide" for file line iLine when iLeng display pixels exceed the screen.
    void fFileTextWide(int iLeng, int iLine);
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

    // ---- Darvo_winMain_Info.cpp: the file-info window ----

    bool gInfoDial = false;          ///< file-info window open
    QColor gErroBack;                ///< file-info problem line background
    QColor gErroColo;                ///< file-info problem line text
    QPointer<diaInfoSkin> diaInfo;   ///< the file-info frame while open
    QTableWidget* griInfo = nullptr; ///< its table

    /// Ctrl+I and the grid bar's button: opens the window, or closes it when open. Does nothing
    /// without a file in the grid or while the timer plays.
    void fFileInfoDial();
    /// Closes the file-info window if it is open (reset, timer start, settings load).
    void fFileInfoShut();
    /// The frame was closed by its button or Escape: the grid takes the keyboard again.
    void fFileInfoClos();
    /// A click on cell (iR, iC) of the table: a widest line or a problem selects its cell in the grid.
    void fFileInfoGoto(int iR, int iC);
    /// Row of the table after the fixed rows: 6, or 7 for a SubRip file.
    int fFileInfoFirs() const;

    // ---- Darvo_winMain_Rows.cpp: the display, its layout and the drawing of a line ----

    objMinMax objRowsNumb;              ///< number of title lines in the display
    objMinMax objRowsWidt;              ///< display width
    objMinMax objRowsHeig;              ///< height of one title line
    objMinMax objRowsSpac;              ///< spacing below a line
    objMinMax objRowsRota;              ///< rotation of a line (decimal)
    objMinMax objRowsOutl;              ///< outline thickness
    objRows objRow0;                    ///< "All lines"
    objRows objRow1;                    ///< display line 1
    objRows objRow2;                    ///< display line 2
    objRows objRow3;                    ///< display line 3
    objRows objRow4;                    ///< display line 4
    QString gOutlColo;                  ///< default outline colour
    QString gRowsBack;                  ///< default line background
    QString gRowsColo;                  ///< default text colour, the last one picked
    QFont gRowsFont;                    ///< default title font, the last one picked
    int gRowsHcen = 0;                  ///< display centre, x
    int gRowsVcen = 0;                  ///< display centre, y
    bool gSecoText = false;             ///< short titles go to the bottom lines
    bool gSecoItal = false;             ///< second lines forced to italic
    rowSkin* fraRows = nullptr;         ///< the display frame
    QLabel* texRow1 = nullptr;          ///< display line 1
    QLabel* texRow2 = nullptr;          ///< display line 2
    QLabel* texRow3 = nullptr;          ///< display line 3
    QLabel* texRow4 = nullptr;          ///< display line 4
    QToolButton* butRowsCent = nullptr; ///< centre marker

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
    /// iShed: the lines the heights from the font go to (0 all, 1 to 4 one line).
    void fRowsFontChan(int iShed);
    void fRowsHeigCalc(int iShed);
    void fRowsWidtCalc();
    void fRowsInit();
    void fRowsClear();
    void fRowsTextForm();
    void fRowsTextDraw(int iR);
    /// The part of line iR's label that can be seen, inside the display and the screen, in the
    /// label's own coordinates; its picture covers no more.
    QRect fRowsSeen(int iR) const;
    /// (slot) The display frame moved: draws again each line whose part on the screen changed.
    void fRowsTextSeen();
    /// Shows (1) or hides (0) the display frame, or toggles it (-1); the bar's roll icon follows.
    void fRowsShow(int iShow);
    /// Display width for a widest line of iPixels: /1.1 truncated, made even, at least the minimum.
    int fRowsWidtKeep(int iPixels) const;
    /// Hands a title's four line texts to the display lines, with the two second-line options.
    void fRowsTextSet(const QString& s1, const QString& s2, const QString& s3, const QString& s4);
    /// Line record n (0 = "All lines", 1 to 4 the display lines); any other n gives line 1.
    objRows& fRowsLine(int iR);
    /// Label of display line n (1 to 4); any other n gives line 1.
    QLabel* fRowsLabe(int iR) const;

    /// What the display shows, as sDispChan announces it: listeners (a second screen, a feed, show
    /// control) follow the display through it and never read its widgets.
    struct objDisp {
        int iRows = -1;                 ///< grid row whose title is on display; -1 none
        bool bShow = true;              ///< the display frame is shown (not hidden by the operator)
        std::array<QString, 4> aText;   ///< the four lines' texts, rich-text fragments
        std::array<bool, 4> aLine = {}; ///< each line is in use (shown in the display's layout)
        bool bHeld = false;             ///< the audience's picture is held: mirrors of it keep theirs
    };
    int gRowsDisp = -1; ///< grid row whose title the display lines hold; -1 none
    /// The display's state now.
    objDisp fRowsDisp() const;
    /// Announces the display's state: every member that changes what the display shows ends here.
    void fRowsDispAnno();

signals:
    /// The display changed (a title drawn or cleared, hidden or shown, an adjustment, the test card).
    void sDispChan(const winMain::objDisp& oDisp);

public slots:
    /// The bar's hide / show button: fRowsShow(-1).
    void fRowsShowSlot();

public:
    // ---- Darvo_winMain_Shed.cpp: display adjustments ----

    int gShed = 0;                     ///< adjustment target: 0 all lines, 1 to 4 one line
    bool gBackDial = false;            ///< line background colour dialog open
    bool gColoDial = false;            ///< title colour dialog open
    bool gFontDial = false;            ///< title font dialog open
    bool gOutlDial = false;            ///< outline colour dialog open
    QPointer<diaColoSkin> diaColoText; ///< title colour picker while open
    QPointer<diaColoSkin> diaColoBack; ///< line background picker while open
    QPointer<diaColoSkin> diaColoOutl; ///< outline colour picker while open
    QPointer<diaFontSkin> diaFont;     ///< title font picker while open

    /// The records an adjustment by gShed reaches: lines 1 to 4 (with the "All lines" record when
    /// bRow0) for 0, line n alone for n.
    std::vector<objRows*> fShedRows(bool bRow0);
    /// An entry of one line: gShed = iShed, then the family's member.
    void fShedTarg(int iShed, void (winMain::*fRun)());
    /// The one pattern of a colour picker: a request while bOpen closes the picker and clears
    /// bOpen; otherwise bOpen is set and a picker titled by sKey opens on qColo, reporting to fGet
    /// (confirmed) or fClos (closed).
    void fShedColoPick(bool& bOpen, QPointer<diaColoSkin>& dia, const QString& sKey, const QColor& qColo,
                       void (winMain::*fGet)(const QColor&), void (winMain::*fClos)());
    /// The same pattern for a font picker.
    void fShedFontPick(bool& bOpen, QPointer<diaFontSkin>& dia, const QString& sKey, const QFont& qFont,
                       void (winMain::*fGet)(const QFont&), void (winMain::*fClos)());
    /// Sets iValu in the field pField of the records by gShed, the "All lines" one included, and redraws.
    void fShedAlig(int objRows::*pField, int iValu);
    /// The second-line options changed: the sample text, or the grid's current row, again.
    void fShedSeco();

public slots:
    void fRowsLocU();
    void fRowsLocUFast();
    void fRowsLocD();
    void fRowsLocDFast();
    void fRowsLocL();
    void fRowsLocLFast();
    void fRowsLocR();
    void fRowsLocRFast();
    /// The centre point from the frame, and the centre marker shown or hidden.
    void fRowsLocC();
    void fRowsDimH(int pH);
    void fRowsDimV(int pV);
    void fShedHeig(int);
    void fRowsSpac(int pS);
    void fShedSpac(int);
    void fRowsRota(double pR);
    void fShedRota(double);
    /// Every record and every outline box to pO; the boxes' own handlers run too.
    void fRowsOutlThik(int pO);
    void fShedOutl(int);
    /// The "shown" buttons of the four lines: the line count, the grid and the layout again.
    void fShedNumb();

    void fRowsColo();
    void fRowsCol1();
    void fRowsCol2();
    void fRowsCol3();
    void fRowsCol4();
    void fRowsColoDial();
    void fRowsColoGet(const QColor& qColo);
    void fColoDialClos();
    void fRowsBack();
    void fRowsBac1();
    void fRowsBac2();
    void fRowsBac3();
    void fRowsBac4();
    void fRowsBackDial();
    void fRowsBackGet(const QColor& qColo);
    void fBackDialClos();
    void fRowsOutl();
    void fRowsOut1();
    void fRowsOut2();
    void fRowsOut3();
    void fRowsOut4();
    void fRowsOutlDial();
    void fRowsOutlGet(const QColor& qColo);
    void fOutlDialClos();
    void fRowsFont();
    void fRowsFon1();
    void fRowsFon2();
    void fRowsFon3();
    void fRowsFon4();
    void fRowsFontDial();
    /// A picked font: at least 8 points, by gShed, then the line heights and the width from it.
    void fRowsFontGet(const QFont& qFont);
    void fFontDialClos();

    void fRowsHoriLeft();
    void fRowsHoriCent();
    void fRowsHoriRigh();
    void fRowsVertTopy();
    void fRowsVertCent();
    void fRowsVertBott();
    void fRowsHoriLef0();
    void fRowsHoriLef1();
    void fRowsHoriLef2();
    void fRowsHoriLef3();
    void fRowsHoriLef4();
    void fRowsHoriCen0();
    void fRowsHoriCen1();
    void fRowsHoriCen2();
    void fRowsHoriCen3();
    void fRowsHoriCen4();
    void fRowsHoriRig0();
    void fRowsHoriRig1();
    void fRowsHoriRig2();
    void fRowsHoriRig3();
    void fRowsHoriRig4();
    void fRowsVertTop0();
    void fRowsVertTop1();
    void fRowsVertTop2();
    void fRowsVertTop3();
    void fRowsVertTop4();
    void fRowsVertCen0();
    void fRowsVertCen1();
    void fRowsVertCen2();
    void fRowsVertCen3();
    void fRowsVertCen4();
    void fRowsVertBot0();
    void fRowsVertBot1();
    void fRowsVertBot2();
    void fRowsVertBot3();
    void fRowsVertBot4();

    void fRowsSeco(int iChck);
    void fRowsItal(int iChck);

public:
    // ---- Darvo_winMain_Test.cpp: test card and display statistics ----

    bool gTest = false;                 ///< test card shown
    bool gShedStat = false;             ///< display statistics shown
    QString gTestStyl;                  ///< test card tag style
    QString gTestFramStyl;              ///< test card frame style
    QPushButton* butTestRows = nullptr; ///< test card tag of the display
    QFrame* fraTestRows = nullptr;      ///< test card frame of the display
    QPushButton* butTestGrid = nullptr; ///< test card tag of the grid
    std::vector<QLabel*> labTestHori; ///< test card lines across, top to bottom, as many as the screen needs
    std::vector<QLabel*> labTestVert; ///< test card lines down, left to right, as many as the screen needs

    /// bInit: builds the grey lines for the screen record, hidden; else shows them as gTest says.
    void fTestCard(bool bInit);
    /// A red tag at the top left of pPare, hidden; a click switches the test card.
    QPushButton* fTestTagCrea(QWidget* pPare, const QString& sText);
    /// The display's tag and its red frame (stacked under the display), hidden.
    void fTestRowsCrea();
    /// Shows or hides the lines; with the card on, the tags and the display's frame follow the frames.
    void fTestShow();
    /// Refresh after any change of the display or the frames: centre point, test card, the settings
    /// window's boxes (their handlers not run), statistics.
    void fRowsStat();
    /// The twelve statistics texts, or all of them empty.
    void fRowsStatText(bool bFill);
    /// (slot) The display was dragged: the centre marker hides, then fRowsStat.
    void fRowsStatMove();
    /// (slot) Test card on / off.
    void fTestTogg();
    /// (slot) Display statistics on / off.
    void fShedStatShow();

    // ---- Darvo_winMain_Auto.cpp: stepping through titles and timer playback ----

    bool gManu = false;                ///< manual stepping mode
    bool gAuto = false;                ///< timer mode
    bool gPlay = false;                ///< timer running
    bool gInit = false;                ///< the timer of the loaded file has been started once
    int gAcce = 0;                     ///< timer speed offset, % of normal: -50 to 800 (factor 0.50 to 9.00)
    int gJump = 0;                     ///< pending timer jump, ms
    int gJumpShow = 0;                 ///< ticks left before the jump label clears
    double gJumpBase = 0.2;            ///< one jump step, seconds
    objMinMax objJumpBase;             ///< declared only; the jump step lives in gJumpBase
    int gPuls = 100;                   ///< timer tick, ms
    bool gShow = true;                 ///< display empty, the next step shows a title
    bool gShowButt = true;             ///< the last manual step went forward
    int gRows = 0;                     ///< grid row of the current title
    int gGridNext = 0;                 ///< row the next step shows
    qint64 timAuto = 0;                ///< the timer time, ns from 00:00:00 (a count, not a time of day)
    qint64 gAutoRest = 0;              ///< what the speed's division left over, carried to the next tick
    qint64 gAutoLast = 0;              ///< the clock's reading at the last tick, ns
    QElapsedTimer timSystPuls;         ///< the monotonic clock the ticks are measured on
    std::function<qint64()> gAutoRead; ///< readings of another clock, ns (tests); empty: timSystPuls
    QTimer* tmrAuto = nullptr;         ///< the tick timer, made at the first start

    /// Manual stepping for the file just read: the start row current, the grid focused.
    void fManuInit();
    /// Timer mode for the SubRip file just read: paused, at normal speed, on the start row.
    void fAutoInit();
    /// The timer's time from the time in of row gRows.
    void fAutoTimeInit();
    /// The timer's starting title from the grid's current row (the start row means title 1).
    void fAutoStarInit();
    /// Makes row iR current and scrolls it to the middle of the grid (which shows it).
    void fManuRows(int iR);
    /// Stops the ticks and gives the play icon and editing back.
    void fAutoPaus();
    /// Milliseconds of a timecode, read as the SubRip checker reads it, hours 99 included (the
    /// timer takes the end row's "99:99:99,999" as 0 by its place).
    static qint64 fAutoTimeConv(const QString& sT);
    /// Shows, clears or passes the title of row gRows for the timer time: one title a tick at most.
    void fAutoGridShow();
    /// After a backward jump: back one title when the timer time lies in the previous one.
    void fAutoJumpBack();
    /// The speed factor on the bar, empty at 1.
    void fAutoAcceShow();
    /// The clock the ticks read, ns: gAutoRead when set, else the monotonic timSystPuls.
    qint64 fAutoRead() const;
    /// The timer time in whole milliseconds.
    qint64 fAutoMsec() const { return timAuto / 1000000; }
    /// iMsec as the bar shows it, "hh:mm:ss" (hours past 99 take more digits).
    static QString fAutoText(qint64 iMsec);

public slots:
    /// One step forward: a title, or the empty line after it.
    void fButtNext();
    /// One step back: the empty line before a title, or the title.
    void fButtPrev();
    /// The grid's current cell changed: that row is shown.
    void fGridChan(int iR, int iC, int iRowsPrev, int iColuPrev);
    /// A click in the grid: the mark cell toggles the flag; in timer mode the timer follows.
    void fGridClic(int iR, int iC);
    /// Timer start / pause.
    void fAutoStar();
    /// One tick of the timer.
    void fAutoClok();
    /// Timer jump forward (only while running).
    void fAutoJump();
    /// Timer jump backward (only while running).
    void fAutoBack();
    /// Timer speed +1 %.
    void fAutoAcce();
    /// Timer speed -1 %.
    void fAutoDece();
    /// The jump step, seconds (0.1 to 1.0).
    void fJumpBase(double dJump);

public:
    // ---- Darvo_winMain_Grid.cpp: the title grid, its frame, go-to and find ----

    QString gGriCStyl;                 ///< grid style
    QString gGridBack;                 ///< grid background colour
    QString gGridColo;                 ///< grid text colour
    QString gGridSele;                 ///< selected grid row colour
    QString gColoGray;                 ///< grey of the grid rows
    bool gGridColoDark = true;         ///< grid in its dark style
    bool gGridDial = false;            ///< grid font dialog open
    QFont gGridFont;                   ///< grid font
    QPointer<diaFontSkin> diaGridFont; ///< grid font picker while open
    int gGridRowsHeig = 18;            ///< grid row height
    bool gGridShow = false;            ///< grid shown (a file is loaded)
    int gRowsMaxi = 0;                 ///< index of the last grid row
    diaGridSkin* diaGrid = nullptr;    ///< the grid frame
    diaGridC* griText = nullptr;       ///< the title grid, the one store of the loaded titles
    butToolC* butGridInfo = nullptr;   ///< grid bar: file info
    butToolC* butGridSave = nullptr;   ///< grid bar: save the edited file
    butToolC* butGridEdit = nullptr;   ///< grid bar: edit a cell
    butToolC* butGridUndo = nullptr;   ///< grid bar: undo the last edit
    butToolC* butGridGoto = nullptr;   ///< grid bar: go to a title
    butToolC* butGridFind = nullptr;   ///< grid bar: find a text
    butToolC* butGridClea = nullptr;   ///< grid bar: clear the display, back to the start
    butToolC* butGridLink = nullptr;   ///< grid bar: (un)link the control bar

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
    /// Marks the row after the current one as the one the next step shows (not past the end row).
    void fGridNext();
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
    /// The row height for the grid font's size, by the font picker's rule (the size held to 8..16).
    void fGridRowsHeigSet();
    /// (slot) The grid bar's go-to button.
    void fGridGoto();
    /// (slot) The grid bar's find button.
    void fGridFind();
    /// Ctrl and iKey to the grid table, as if pressed there; nothing while the timer plays.
    void fGridSend(int iKey);

    // ---- Darvo_winMain_Edit.cpp: editing titles, flags and undo ----

    bool gGridEdit = true;      ///< editing allowed
    bool gGridEditSave = false; ///< the edit dialog was confirmed
    bool gGridSave = false;     ///< titles edited and not saved
    int gGridMark = 0;          ///< number of flagged titles
    int gGridModi = 0;          ///< edits kept for undo
    // The undo memory, oldest edit first: edit n (1 to gGridModi) is at index n - 1 of each list.
    // It has no fixed bound, so undo and the log cover every edit.
    QList<int> gEditTextColu;  ///< undo memory: column of each edit
    QList<int> gEditTextLine;  ///< undo memory: file line of each edit
    QList<int> gEditTextRows;  ///< undo memory: grid row of each edit
    QStringList gEditTextNewx; ///< undo memory: new text
    QStringList gEditTextOldx; ///< undo memory: old text

    QDialog* diaEdit = nullptr;         ///< the edit dialog while it is open
    QPushButton* butEditSave = nullptr; ///< edit dialog: confirm
    QPushButton* butEditCanc = nullptr; ///< edit dialog: cancel

    /// (slot) The grid bar's edit button: the current cell, or line 1 when that column is hidden.
    void fGridEditButt();
    /// Edits cell (iR, iC) in a small modal dialog; a confirmed, touched entry is one edit.
    void fGridEdit(int iR, int iC);
    /// (slot) The edit dialog's confirm button and Return.
    void fGridEditSave();
    /// (slot) The edit dialog's cancel button.
    void fGridEditCanc();
    /// Pushes the edit of cell (iR, iC), once its new text is in, onto the undo memory.
    void fGridEditMemo(int iR, int iC, const QString& sTextOrig);
    /// Empties the undo memory: a file is read.
    void fGridEditZero();
    /// Sets the text of cell (iR, iC), creating the cell if it was empty.
    void fGridEditCell(int iR, int iC, const QString& sText);
    /// gGridEdit, and the icons of the buttons that follow it.
    void fGridEditIcon(bool bEnab);
    /// (slot) The grid bar's undo button.
    void fGridUndo();
    /// The save and undo icons after an edit, an undo or a save.
    void fGridSaveIcon();
    /// The save question for unsaved edits. False when the operator chose to save and the edits
    /// are still unsaved (the save failed, was refused or cancelled): the caller must stop.
    bool fGridModi();
    /// Flags or unflags row iR.
    void fGridMarkRows(int iR);
    /// Editing allowed again, with the enabled icons.
    void fGridEditEnab();
    /// Editing forbidden (the timer plays), with the disabled icons.
    void fGridEditDisa();

    // ---- Darvo_winMain_Writ.cpp: writing title files and the log ----

    QFile oFlog; ///< log file (declared only: it is written by path)
    /// Per log path, the records earlier readings of its title file wrote there in this run.
    QHash<QString, QString> gFlogDone;
    QString gFlogText; ///< the records of the reading in the grid as last written, empty before

    /// (slot) The grid bar's save button: asks for a name and writes the file in the loaded type.
    void fGridSave();
    /// Writes the grid as a text title file; false when the file was not written (the operator
    /// is told why, and the edits stay unsaved).
    bool fFileWrit(const QString& sFile);
    /// Writes the grid as a SubRip file; false when the file was not written, or refused because
    /// fFileWritStop names titles (the operator is told, and the edits stay unsaved).
    bool fFileWritSrtx(const QString& sFile);
    /// Writes the grid's titles to oDevi as a SubRip file (bSrtx) or a text title file, UTF-8.
    void fFileWritDevi(QIODevice& oDevi, bool bSrtx) const;
    /// Why the grid cannot be saved as SubRip: the titles whose timecode line the reader would
    /// stop at, in the message the operator sees; empty when every title would read back.
    QString fFileWritStop() const;
    /// Writes the log of the loaded file: problems, flags and edits; nothing when there is none,
    /// nor when they were all written already. Earlier readings of the same file in this run keep
    /// their records at the top. False when it could not be written (the operator is told why; an
    /// old log stays whole).
    bool fFileLogx();
    /// Before the grid is replaced (another file, settings read again): writes the log, and closes
    /// this reading's records so that the next reading's come below them.
    void fFileLogxShut();
    /// The text fFileLogx writes, one record a line ended by LF; empty when there is nothing to
    /// record or no file is loaded.
    QString fFileLogxText() const;
    /// Tells the operator that sFile could not be written, and the system's reason sWhy.
    void fFileWritFail(const QString& sFile, const QString& sWhy);
    /// Records of the run's show control, added at the end of the log; empty: none.
    std::function<QString()> gFlogMore;

    // ---- Darvo_winMain_Clea.cpp: reset ----

    /// Back to the start of the file: timer paused, display cleared, dialogs closed; bMess asks first.
    void fClearAll(bool bMess);
    /// (slot) Clears the display and goes back to the start of the file.
    void fClearGrid();
    /// What both resets do; bFile adds what a new file needs: the screen colour, the display and
    /// grid frames placed again, the normal timer speed.
    void fClearRese(bool bFile);

    // ---- Darvo_winMain_Conf.cpp: settings files ----

    int gConf = 0;                       ///< settings source: 0 built-in, 1 general, 2 title file's own
    bool gConfDial = false;              ///< settings-choice dialog open
    bool gSettFile = false;              ///< a settings file exists for the loaded file
    bool gSettGene = false;              ///< the general settings file exists
    QFile oConf;                         ///< settings file (declared only: reading and writing go by path)
    QStringList gConfNote;               ///< the last read: one line per key ignored, refused or changed
    bool gConfWarn = false;              ///< the last read refused or changed a key
    QPointer<diaConfSkin> diaConf;       ///< the settings question while it is open
    QRadioButton* radConfFile = nullptr; ///< settings question: the title file's own
    QRadioButton* radConfGene = nullptr; ///< settings question: general
    QRadioButton* radConfCurr = nullptr; ///< settings question: those in force
    QRadioButton* radConfDefa = nullptr; ///< settings question: built-in
    QPushButton* butConfOkok = nullptr;  ///< settings question: confirm

    /// What applying one setting did.
    enum class objConfTake { Take, Ignore, Refuse };

    /// The settings file of a title file: beside it, its name's last suffix replaced by ".cfg"
    /// (appended when it has none, or when that would give the title file itself). Empty for no file.
    static QString fConfPathFile(const QString& sTitl);
    /// The file of settings source iConf: built-in, general, or the open title file's own (empty
    /// when no title file is named).
    QString fConfPath(int iConf) const;
    /// Reads the source named by gConf and applies it; an unreadable file changes nothing.
    void fConfRead();
    /// Reads the settings file sPath and applies it, filling gConfNote; why it could not be read,
    /// empty when it was.
    QString fConfReadFile(const QString& sPath);
    /// Applies the bytes of a settings file, filling gConfNote, and spreads them.
    void fConfReadData(const QByteArray& aByte);
    /// Applies one setting with its check; the key tables of the settings format are its whole behaviour.
    objConfTake fConfConf(const QString& pVari, const QString& pValu);
    /// Longest font family read from a settings file, characters; a longer one is cut.
    static constexpr int kConfFamiMaxi = 255;
    /// A font family value: "?" is the application's family; cut to kConfFamiMaxi characters.
    QString fConfFami(const QString& sValu);
    /// Spreads the settings just read over the windows.
    void fConfSprd();
    /// The value of a key as the writer writes it (a line key from its own record); empty for no key.
    QString fConfValu(const QString& sKey) const;
    /// Writes the settings to the destination named by gConf: 1 general, 2 the loaded title file's own.
    /// The existence flags and "Settings saved." follow only a write that really replaced the file;
    /// false when the file could not be written (the operator is told why, the old file stays whole)
    /// or there is no destination.
    bool fConfWrit();
    /// The whole text fConfWrit writes, lines ended by LF.
    QString fConfWritText() const;
    /// The 17 lines of block iR (1 to 4); lines the open file does not use get the "All lines" record.
    QString fConfWritRowx(int iR) const;
    /// One written line: sText padded to 39 characters, "' ", sComm and a line feed.
    static QString fConfWritLine(const QString& sText, const QString& sComm);
    /// The settings question for the title file being opened; returns with the choice read.
    void fConfDial();

public slots:
    /// The settings question confirmed: reads the chosen settings and closes it.
    void fConfDialRepo();

public:
    // ---- Darvo_winMain_Sett.cpp: the settings window ----

    bool gSett = false;                    ///< the settings window may be opened
    bool gSettShow = false;                ///< settings window shown
    int gSettHeig = 0;                     ///< settings window geometry
    int gSettLefx = 0;                     ///< settings window geometry
    int gSettTopy = 0;                     ///< settings window geometry
    int gSettWidt = 0;                     ///< settings window geometry
    diaSkin* diaSett = nullptr;            ///< settings window
    QRadioButton* radTaskShow = nullptr;   ///< taskbar option "yes"
    QRadioButton* radTaskHide = nullptr;   ///< taskbar option "no"
    QRadioButton* radGridDark = nullptr;   ///< dark grid style
    QRadioButton* radGridWhit = nullptr;   ///< white grid style
    QRadioButton* radShedSho1 = nullptr;   ///< line 1 shown
    QRadioButton* radShedSho2 = nullptr;   ///< line 2 shown
    QRadioButton* radShedSho3 = nullptr;   ///< line 3 shown
    QRadioButton* radShedSho4 = nullptr;   ///< line 4 shown
    QSpinBox* spiShedHei0 = nullptr;       ///< "All lines" height
    QSpinBox* spiShedHei1 = nullptr;       ///< line 1 height
    QSpinBox* spiShedHei2 = nullptr;       ///< line 2 height
    QSpinBox* spiShedHei3 = nullptr;       ///< line 3 height
    QSpinBox* spiShedHei4 = nullptr;       ///< line 4 height
    QSpinBox* spiShedSpa0 = nullptr;       ///< "All lines" spacing
    QSpinBox* spiShedSpa1 = nullptr;       ///< line 1 spacing
    QSpinBox* spiShedSpa2 = nullptr;       ///< line 2 spacing
    QSpinBox* spiShedSpa3 = nullptr;       ///< line 3 spacing
    QDoubleSpinBox* spiShedRot0 = nullptr; ///< "All lines" rotation
    QDoubleSpinBox* spiShedRot1 = nullptr; ///< line 1 rotation
    QDoubleSpinBox* spiShedRot2 = nullptr; ///< line 2 rotation
    QDoubleSpinBox* spiShedRot3 = nullptr; ///< line 3 rotation
    QDoubleSpinBox* spiShedRot4 = nullptr; ///< line 4 rotation
    QSpinBox* spiShedOut0 = nullptr;       ///< "All lines" outline
    QSpinBox* spiShedOut1 = nullptr;       ///< line 1 outline
    QSpinBox* spiShedOut2 = nullptr;       ///< line 2 outline
    QSpinBox* spiShedOut3 = nullptr;       ///< line 3 outline
    QSpinBox* spiShedOut4 = nullptr;       ///< line 4 outline
    QFrame* fraShedHid1 = nullptr;         ///< hider of line 1's controls
    QFrame* fraShedHid2 = nullptr;         ///< hider of line 2's controls
    QFrame* fraShedHid3 = nullptr;         ///< hider of line 3's controls
    QFrame* fraShedHid4 = nullptr;         ///< hider of line 4's controls
    QTabWidget* tabSett = nullptr;         ///< the settings window's pages
    QWidget* tabRows = nullptr;            ///< Display page
    QWidget* tabShed = nullptr;            ///< Advanced page
    QWidget* tabGene = nullptr;            ///< General page
    QWidget* tabSave = nullptr;            ///< Save / Load page
    QSpinBox* spiRowsDimH = nullptr;       ///< display width
    QSpinBox* spiRowsDimV = nullptr;       ///< line height, all lines
    QSpinBox* spiRowsSpac = nullptr;       ///< line spacing, all lines
    QSpinBox* spiRowsOutl = nullptr;       ///< outline thickness, all lines
    QDoubleSpinBox* spiRowsRota = nullptr; ///< rotation, all lines
    QRadioButton* radShedStat = nullptr;   ///< display statistics on / off
    QLabel* labScreSize = nullptr;         ///< statistics: screen size
    QLabel* labRowsCent = nullptr;         ///< statistics: display centre
    QLabel* labRowsLoca = nullptr;         ///< statistics: display position
    QLabel* labRowsSize = nullptr;         ///< statistics: display size
    QLabel* labMenuLoca = nullptr;         ///< statistics: control bar position
    QLabel* labMenuSize = nullptr;         ///< statistics: control bar size
    QLabel* labGridLoca = nullptr;         ///< statistics: grid position
    QLabel* labGridSize = nullptr;         ///< statistics: grid size
    QLabel* labGridCol3 = nullptr;         ///< statistics: grid column 3 width
    QLabel* labGridCol4 = nullptr;         ///< statistics: grid column 4 width
    QLabel* labGridCol5 = nullptr;         ///< statistics: grid column 5 width
    QLabel* labGridCol6 = nullptr;         ///< statistics: grid column 6 width
    QCheckBox* chkSecoText = nullptr;      ///< short titles on the bottom lines
    QCheckBox* chkSecoItal = nullptr;      ///< second lines in italic
    QRadioButton* radLangEngl = nullptr;   ///< built-in English
    QRadioButton* radLangOthe = nullptr;   ///< the language file
    QLabel* labJumpBase = nullptr;         ///< "Jump steps" caption
    QDoubleSpinBox* spiJumpBase = nullptr; ///< the timer's jump step
    QPushButton* butSettSavG = nullptr;    ///< save as general settings
    QPushButton* butSettSavF = nullptr;    ///< save as the title file's settings
    QPushButton* butSettLoaG = nullptr;    ///< load the general settings
    QPushButton* butSettLoaF = nullptr;    ///< load the title file's settings
    QPushButton* butSettLoaB = nullptr;    ///< load the built-in settings

    /// One labelled widget of the settings window: its language key, and whether its text
    /// follows a blank (push buttons beside their icon).
    struct objSettText {
        QPointer<QWidget> wid;
        QString sKey;
        bool bBlan = false;
    };
    std::vector<objSettText> gSettText; ///< every labelled widget, re-labelled on a language change

    void fSettCrea();
    /// Builds the Advanced page inside tabShed.
    void fSettCreaShed();
    /// Builds the General page inside tabGene.
    void fSettCreaGene();
    void fSettAdapt();
    /// The settings icon once a file is loaded.
    void fSettEnab();
    /// Labels every widget of gSettText in the current language.
    void fSettLang();
    /// Shows the settings in force on the window's boxes and buttons, their handlers not run.
    void fSettFill();
    /// The five line records on the Advanced page's boxes, their handlers not run.
    void fSettShedFill();
    /// Builds the Save / Load page inside tabSave.
    void fSettCreaSave();
    /// Resets the state before settings are loaded.
    void fSettBase();
    /// Asks first (message sKey), then loads the settings of source iConf and reads the title
    /// file again.
    void fSettLoad(int iConf, const char* sKey);

public slots:
    /// Shows the settings window when it may be opened, or closes it.
    void fSettShow();
    /// Hides the settings window.
    void fSettClos();
    void fSettSaveGene();
    void fSettSaveFile();
    void fSettGeneDial();
    void fSettFileDial();
    void fSettBaseDial();

public:
    // ---- Darvo_winMain_Menu.cpp: the control bar ----

    menuSkin* fraMenu = nullptr;        ///< the control bar
    QPushButton* butTestMenu = nullptr; ///< test card tag of the bar
    butToolC* butExit = nullptr;        ///< quit
    butToolC* butHelp = nullptr;        ///< help window
    butToolC* butFile = nullptr;        ///< open a title file
    butToolC* butSett = nullptr;        ///< settings window
    QLabel* labClok = nullptr;          ///< wall clock
    QTimer* tmrClok = nullptr;          ///< the clock's one-second tick, for the whole run
    int gClokTick = 0;                  ///< clock ticks since start (the logo follows the first three)
    QToolButton* butRoll = nullptr;     ///< hide / show display button
    QLabel* labTime = nullptr;          ///< timer time
    butToolC* butProjUpup = nullptr;    ///< previous title / empty line
    butToolC* butProjDown = nullptr;    ///< next title / empty line
    butToolC* butProjPlay = nullptr;    ///< timer start / pause
    butToolC* butProjDece = nullptr;    ///< timer speed -1 %
    QLabel* texPuls = nullptr;          ///< "Speed" caption
    QLabel* labPuls = nullptr;          ///< speed factor, empty at 1
    butToolC* butProjAcce = nullptr;    ///< timer speed +1 %
    butToolC* butProjBack = nullptr;    ///< jump backward
    QLabel* texJump = nullptr;          ///< "Jump" caption
    QLabel* labJump = nullptr;          ///< last jump, for 2.5 seconds
    butToolC* butProjJump = nullptr;    ///< jump forward

    void fMenuCrea();
    /// Lays the bar out for a mode: 0 no file, 1 manual stepping, 2 timer; its width follows,
    /// and with the default or general settings it is centred again.
    void fMenuAdapt(int iMode);
    /// Hides the mode buttons: the idle bar.
    void fMenuClear();

public slots:
    /// The clock's tick: the time of day, and the logo's fade and end.
    void fMenuClok();

public:
    // ---- Darvo_winMain_Titl.cpp: the titles screen's hook ----

    titlScre* titlCtrl = nullptr; ///< titles on a screen of their own, the preview, hold

    /// Creates the titles screen's controller (the constructor's last step).
    void fTitlCrea();
    /// The command line's titles screen, by name or number; false when there is none such.
    bool fTitlPick(const QString& sScre);
    /// Ctrl+P: the titles to the next screen.
    void fTitlScre();
    /// Ctrl+H: holds the audience's picture, or releases it.
    void fTitlHold();
    /// Moves the display (its frame, centre marker and test card) onto pBack, the background of a
    /// screen of qScre, which becomes the display's screen record; the display keeps its place
    /// relative to the screen and is laid out again.
    void fTitlMove(QWidget* pBack, QSize qScre);
    /// The background the display stands on: winWind, or the titles window.
    QWidget* fRowsPare() const;

public:

    // ---- Darvo_diaFeed.cpp: the hook of the spectators' feed ----

    diaFeed* objFeed = nullptr; ///< the spectators' feed, made at its first use
    /// Ctrl+W: the spectators' feed turned on with its frame shown; when its frame shows, off.
    void fFeedTogg();
    /// The spectators' feed started on iPort of the interface sHost (empty: the first network's).
    void fFeedStar(int iPort, const QString& sHost);

    // ---- Darvo_winMain_Help.cpp: the help window ----

    bool gHelpDial = false;        ///< help window open
    QFile oHelp;                   ///< help document
    QPointer<diaHelpSkin> diaHelp; ///< the help frame while open
    QTextEdit* texHelp = nullptr;  ///< its viewer
    /// Largest help document read from outside; a bigger one is left for the built-in one.
    static constexpr qint64 kHelpByteMaxi = qint64(4) << 20;

    /// F1 and the bar's button: opens the window, or closes it when open. Does nothing while the
    /// timer plays.
    void fHelpDial();
    /// Closes the help window if it is open (reset, timer start, settings load).
    void fHelpDialShut();
    /// The frame was closed by its button or Escape: the grid takes the keyboard again.
    void fHelpDialClos();
    /// The help document's text: the other language's beside the program when that language is
    /// on and it can be read, else the built-in English one.
    QString fHelpFileRead();

    // ---- Darvo_scrSave.cpp: the program's screen-saver hold ----

    /// Holds the screen saver off from a file loaded until a reset or the end of the program.
    /// Only the program calls it: the checker and the tests' windows leave the saver alone.
    void fScrSaveHook();

signals:
    /// A title file was read into the grid (gWork): opened, or read again with other settings.
    void sFileLoad();
    /// A reset brought the display back to the start (fClearGrid, and fClearAll before an open).
    void sFileRese();
};

#endif

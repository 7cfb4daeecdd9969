// A whole show as an operator plays it: every key and click goes through the X server (xdotool's
// XTest input), the program's own dialogs are answered where they open, and what it leaves on disk
// is read back. The operator runs on a thread of its own and only looks at the program through the
// main thread, while the main thread runs the program's event loop as main() does.
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// An evening's titles: title 4 starts before title 3 ends (one problem for the log), "rose" is
// in titles 3 and 9 (for find and find-next).
const char* const kShow = "1\n00:00:01,000 --> 00:00:02,500\nGood evening\n\n"
                          "2\n00:00:03,000 --> 00:00:04,500\nThe curtain rises\n\n"
                          "3\n00:00:05,000 --> 00:00:06,500\nA rose in winter\n\n"
                          "4\n00:00:06,000 --> 00:00:08,500\nSo late, so cold\n\n"
                          "5\n00:00:09,000 --> 00:00:10,500\nThe garden sleeps\n\n"
                          "6\n00:00:11,000 --> 00:00:12,500\nWho knocks?\n\n"
                          "7\n00:00:13,000 --> 00:00:14,500\nOnly the wind\n\n"
                          "8\n00:00:15,000 --> 00:00:16,500\nThen let it in\n\n"
                          "9\n00:00:17,000 --> 00:00:18,500\nThe rose is gone\n\n"
                          "10\n00:00:19,000 --> 00:00:20,500\nGood night\n\n";

struct Stop {
    QString sWhy;
};

// The operator. Every look at the program runs on the main thread, from whichever event loop is
// running there (a modal dialog's too); every wait is bounded and ends the show when it fails.
class Operator {
public:
    explicit Operator(winMain*& wMain) : w(wMain) {}

    template <typename F> auto look(F fLook) -> decltype(fLook()) {
        decltype(fLook()) oRes{};
        QMetaObject::invokeMethod(qApp, fLook, Qt::BlockingQueuedConnection, &oRes);
        return oRes;
    }

    void waitFor(const QString& sWhat, const std::function<bool()>& fCond, int iMs = 10000) {
        QElapsedTimer oTime;
        oTime.start();
        while (!look(fCond)) {
            if (oTime.elapsed() > iMs) {
                look([]() {
                    testutil::screenShot("tst_show-failed");
                    return true;
                });
                throw Stop{"waited in vain for " + sWhat + " (" + look([this]() { return fState(); }) + ")"};
            }
            QThread::msleep(20);
        }
    }

    // What the operator would see, for a failed wait's message.
    QString fState() {
        QWidget* pFocu = QApplication::focusWidget();
        QWidget* pModa = QApplication::activeModalWidget();
        QWidget* pActi = QApplication::activeWindow();
        return QString("title %1, focus %2, modal %3, active window %4")
            .arg(w && w->griText ? w->griText->currentRow() : -1)
            .arg(pFocu ? pFocu->metaObject()->className() : "none")
            .arg(pModa ? pModa->metaObject()->className() : "none")
            .arg(pActi ? pActi->metaObject()->className() : "none");
    }

    void xdo(const QStringList& sArgs) {
        QProcess oProc;
        oProc.start("xdotool", sArgs);
        if (!oProc.waitForFinished(10000) || oProc.exitCode() != 0)
            throw Stop{"xdotool " + sArgs.join(' ') + " failed: " + oProc.readAllStandardError()};
    }

    // Keys go to the window on top, as the operator sees it: the modal dialog, else the program.
    void keyboard() {
        waitFor("the keyboard", [this]() {
            QWidget* pTop = QApplication::activeModalWidget();
            return QApplication::activeWindow() == (pTop ? pTop : w->winFram->window());
        });
    }
    void key(const QString& sKey) {
        keyboard();
        xdo({"key", sKey});
    }
    void type(const QString& sText) {
        keyboard();
        xdo({"type", "--delay", "30", sText});
    }

    // Clicks at a point of the widget fFind gives (its centre unless told), once it is visible.
    void click(const QString& sWhat, const std::function<QWidget*()>& fFind,
               const std::function<QPoint(QWidget*)>& fAt = {}) {
        waitFor(sWhat, [=]() {
            QWidget* pWidg = fFind();
            return pWidg && pWidg->isVisible();
        });
        const QPoint qGlob = look([=]() {
            QWidget* pWidg = fFind();
            return pWidg ? pWidg->mapToGlobal(fAt ? fAt(pWidg) : pWidg->rect().center()) : QPoint();
        });
        xdo({"mousemove", QString::number(qGlob.x()), QString::number(qGlob.y()), "click", "1"});
    }

    // A modal box of the message kind with a button whose text (without blanks and mnemonics)
    // is sText: clicked.
    void answer(const QString& sText) {
        auto fButt = [=]() -> QWidget* {
            QWidget* pModal = QApplication::activeModalWidget();
            if (!pModal) return nullptr;
            for (QPushButton* but : pModal->findChildren<QPushButton*>())
                if (but->isVisible() && but->text().remove('&').trimmed() == sText) return but;
            return nullptr;
        };
        click("a box with \"" + sText + "\"", fButt);
        waitFor("the box with \"" + sText + "\" to close", [=]() { return !fButt(); });
    }

    // The screen's pixels where the display frame is.
    QImage displayPixels() {
        return look([this]() {
            QCoreApplication::processEvents();
            const QRect qRect(w->fraRows->mapToGlobal(QPoint(0, 0)), w->fraRows->size());
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, qRect.x(), qRect.y(), qRect.width(), qRect.height())
                .toImage();
        });
    }

    // Clicks title iR's line 1 in the grid, scrolled into sight with the mouse wheel first.
    void clickTitle(int iR) {
        for (int iTurn = 0;; ++iTurn) {
            // Where the cell is: 0 in sight (at qGlob), 1 below, -1 above.
            const auto [iWher, qGlob] = look([=]() {
                QWidget* pView = w->griText->viewport();
                const QRect qRect = w->griText->visualRect(w->griText->model()->index(iR, 3));
                const int iSide = qRect.bottom() > pView->height() ? 1 : qRect.top() < 0 ? -1 : 0;
                return std::make_pair(
                    iSide, pView->mapToGlobal(iSide == 0 ? qRect.center() : pView->rect().center()));
            });
            QStringList sArgs = {"mousemove", QString::number(qGlob.x()), QString::number(qGlob.y())};
            if (iWher == 0) {
                xdo(sArgs << "click"
                          << "1");
                break;
            }
            if (iTurn == 20) throw Stop{QString("title %1 never came into sight").arg(iR)};
            xdo(sArgs << "click" << (iWher > 0 ? "5" : "4"));
            QThread::msleep(50);
        }
        waitFor(QString("title %1 to be current").arg(iR), [=]() { return w->griText->currentRow() == iR; });
    }

    template <typename T> T* modal() { return qobject_cast<T*>(QApplication::activeModalWidget()); }

    // From the start to a loaded file: the logo, Ctrl+O, the name typed in the picker, the
    // settings question (fCheck looks at it, then the choice named sChoice is clicked unless
    // empty, and Confirm), the box about the file's problem.
    void open(const std::function<void(diaConfSkin*)>& fCheck, const QString& sChoice) {
        waitFor("the logo", [this]() { return w->gLogo && w->labLogo && w->labLogo->isVisible(); });
        waitFor("the window to be active", [this]() { return w->winFram->isActiveWindow(); });
        key("ctrl+o");
        waitFor("the file picker", [this]() { return w->diaFile && w->diaFile->isVisible(); });
        click("the picker's file name", [this]() -> QWidget* {
            if (!w->diaFile) return nullptr;
            auto* dia = w->diaFile->findChild<QFileDialog*>();
            return dia ? dia->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        });
        type("show.srt");
        key("Return");
        waitFor("the settings question", [this]() { return modal<diaConfSkin>() != nullptr; });
        look([=]() {
            fCheck(modal<diaConfSkin>());
            return true;
        });
        if (!sChoice.isEmpty())
            click(sChoice, [=]() -> QWidget* {
                auto* dia = modal<diaConfSkin>();
                return dia ? dia->findChild<QRadioButton*>(sChoice) : nullptr;
            });
        click("Confirm", [this]() -> QWidget* {
            auto* dia = modal<diaConfSkin>();
            return dia ? dia->findChild<QPushButton*>() : nullptr;
        });
        answer("OK"); // "Problem encountered, see 'File info'."
        waitFor("the grid", [this]() { return w->gGridShow && w->gAuto; });
    }

    // Edits the current title's line 1 with Ctrl+E: its text replaced by sText, confirmed.
    void edit(const QString& sText) {
        key("ctrl+e");
        waitFor("the edit dialog", [this]() { return w->diaEdit && w->diaEdit->isVisible(); });
        key("ctrl+a");
        type(sText);
        key("Return");
        waitFor("the edit dialog to close", [this]() { return !w->diaEdit; });
    }

    winMain*& w;
};

// The pictures compared, kept for a reader when DARVO_SHOT_DIR is set.
void fKeep(const QImage& img, const QString& sName) {
    const QString sDir = qEnvironmentVariable("DARVO_SHOT_DIR");
    if (sDir.isEmpty()) return;
    QDir().mkpath(sDir);
    img.save(sDir + "/" + sName + ".png");
}

// The largest difference of one colour channel between two pictures of one size, and where
// they differ, for a failure's message.
int fDiff(const QImage& img1, const QImage& img2, QString& sWher) {
    QRect qRect;
    int iCoun = 0;
    int iMaxi = 0;
    for (int y = 0; y < img1.height(); ++y)
        for (int x = 0; x < img1.width(); ++x) {
            const QRgb c1 = img1.pixel(x, y);
            const QRgb c2 = img2.pixel(x, y);
            if (c1 == c2) continue;
            ++iCoun;
            qRect |= QRect(x, y, 1, 1);
            iMaxi = std::max({iMaxi, qAbs(qRed(c1) - qRed(c2)), qAbs(qGreen(c1) - qGreen(c2)),
                              qAbs(qBlue(c1) - qBlue(c2))});
        }
    sWher = QString("%1 pixels in (%2, %3, %4 x %5), by up to %6")
                .arg(iCoun)
                .arg(qRect.x())
                .arg(qRect.y())
                .arg(qRect.width())
                .arg(qRect.height())
                .arg(iMaxi);
    return iMaxi;
}

QByteArray fRead(const QString& sPath) {
    QFile oFile(sPath);
    return oFile.open(QIODevice::ReadOnly) ? oFile.readAll() : QByteArray();
}

} // namespace

class TestShow : public testutil::TestCase {
    Q_OBJECT

    QTemporaryDir oWork; ///< the program's working folder
    QString sWork;       ///< the folder in use: oWork, or the first evening's for the next
    winMain* w = nullptr;

    // Runs the program as main() does, with fPlay as the operator until the program quits;
    // empty when it went as played, else what went wrong.
    QString fRun(const std::function<void(Operator&)>& fPlay) {
        w = new winMain;
        w->show();
        // A bare X server gives no window the focus, neither a new one nor the one left when a
        // dialog closes: without a window manager the show plays its part.
        QTimer oFocus;
        if (qEnvironmentVariableIsEmpty("DARVO_XSERVER_WM")) {
            connect(&oFocus, &QTimer::timeout, [this]() {
                QWidget* pTop = QApplication::activeModalWidget();
                if (!pTop) pTop = w->winFram->window();
                if (QApplication::activeWindow() != pTop && pTop->isVisible()) pTop->activateWindow();
            });
            oFocus.start(50);
        }
        QString sFail;
        bool bDone = false;
        QThread* pThread = QThread::create([&]() {
            Operator oOper(w);
            try {
                fPlay(oOper);
            } catch (const Stop& oStop) {
                sFail = oStop.sWhy;
                // Every event loop ends, the modal ones too: the program unwinds to its end.
                QMetaObject::invokeMethod(
                    qApp, []() { QCoreApplication::exit(1); }, Qt::QueuedConnection);
            }
            bDone = true;
        });
        pThread->start();
        // The show is bounded even if the operator hangs.
        QTimer oLimit;
        oLimit.setSingleShot(true);
        connect(&oLimit, &QTimer::timeout, []() { QCoreApplication::exit(2); });
        oLimit.start(100000);
        const int iExit = qApp->exec();
        oLimit.stop();
        // The operator may still be looking: its looks are answered until it is done.
        QElapsedTimer oTime;
        oTime.start();
        while (!pThread->isFinished() && oTime.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        // An operator still running keeps the window and its thread: the run has failed anyway.
        if (!pThread->wait(20000)) return "the operator did not finish";
        delete pThread;
        delete w;
        w = nullptr;
        if (!bDone) return "the operator did not finish";
        if (sFail.isEmpty() && iExit != 0) return QString("the program ended with %1").arg(iExit);
        return sFail;
    }

    QString fPath(const QString& sName) const { return QDir(sWork).filePath(sName); }

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable("xdotool").isEmpty(),
                 "xdotool is missing: run scripts/setup-deps.sh --tests");
        QVERIFY(oWork.isValid());
        sWork = qEnvironmentVariable("DARVO_SHOW_WORK", oWork.path());
        QVERIFY(QDir::setCurrent(sWork));
        if (sWork == oWork.path()) testutil::writeFile(fPath("show.srt"), kShow);
    }

    void evening() {
        QImage imgPlain;  // the display before the settings were changed
        QImage imgLast;   // the display just before the quit
        int iFontOld = 0; // the title font's size before the settings window
        const QString sFail = fRun([&](Operator& op) {
            winMain*& w = op.w;
            op.open([](diaConfSkin*) {}, "radConfDefa");

            // By hand (each title comes after a black step), then the timer: faster twice, a
            // jump forward and back, paused.
            op.key("Down");
            op.key("Down");
            op.waitFor("title 1", [&]() { return w->griText->currentRow() == 1; });
            op.key("Down");
            op.key("Down");
            op.waitFor("title 2", [&]() { return w->griText->currentRow() == 2; });
            op.key("space");
            op.waitFor("the timer", [&]() { return w->gPlay; });
            op.key("plus");
            op.key("plus");
            op.waitFor("speed up twice", [&]() { return w->gAcce == 2; });
            op.key("Right");
            op.waitFor("a jump forward", [&]() { return w->labJump->text() == "+0.2"; });
            op.key("Left");
            op.waitFor("a jump back", [&]() { return w->labJump->text() == "-0.2"; });
            op.key("space");
            op.waitFor("the pause", [&]() { return !w->gPlay && w->gGridEdit; });

            // A title clicked and corrected, the correction undone and made again.
            op.clickTitle(5);
            op.edit("The garden wakes");
            op.waitFor("the first correction", [&]() {
                return w->griText->fCellText(5, 3) == "The garden wakes" && w->gGridModi == 1;
            });
            op.key("ctrl+z");
            op.waitFor("the undo", [&]() {
                return w->griText->fCellText(5, 3) == "The garden sleeps" && w->gGridModi == 0;
            });
            op.edit("The garden dreams");
            op.waitFor("the second correction", [&]() {
                return w->griText->fCellText(5, 3) == "The garden dreams" && w->gGridModi == 1 &&
                       w->griText->fCellText(5, 0) == "E";
            });

            // Two titles flagged from the keypad.
            op.clickTitle(6);
            op.key("KP_Divide");
            op.clickTitle(7);
            op.key("KP_Divide");
            op.waitFor("two flags", [&]() {
                return w->griText->fCellText(6, 0) == "I" && w->griText->fCellText(7, 0) == "I";
            });

            // Find "rose", then the next one.
            op.key("ctrl+f");
            op.waitFor("the find dialog", [&]() {
                auto* dia = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                return dia && qobject_cast<QLineEdit*>(QApplication::focusWidget());
            });
            op.type("rose");
            op.key("Return");
            op.waitFor("the first rose", [&]() { return w->griText->currentRow() == 3; });
            op.key("F3");
            op.waitFor("the second rose", [&]() { return w->griText->currentRow() == 9; });

            // The file info and the help, each opened and closed by its own close button.
            auto fClos = [](QWidget* pFram) -> QWidget* {
                return pFram ? pFram->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)
                             : nullptr;
            };
            op.key("ctrl+i");
            op.waitFor("the file info", [&]() { return w->gInfoDial && w->diaInfo; });
            op.click("the file info's close button", [&]() { return fClos(w->diaInfo); });
            op.waitFor("the file info to close", [&]() { return !w->gInfoDial && !w->diaInfo; });
            op.key("F1");
            op.waitFor("the help", [&]() { return w->gHelpDial && w->diaHelp; });
            op.click("the help's close button", [&]() { return fClos(w->diaHelp); });
            op.waitFor("the help to close", [&]() { return !w->gHelpDial && !w->diaHelp; });

            // The settings window: a larger title font, an outline, saved for this file. The
            // title shown at the quit, as the projector showed it before.
            op.clickTitle(8);
            QThread::msleep(300);
            imgPlain = op.displayPixels();
            op.key("ctrl+s");
            op.waitFor("the settings window", [&]() { return w->diaSett->isVisible(); });
            iFontOld = op.look([&]() { return w->gRowsFont.pointSize(); });
            op.click("the Font button", [&]() -> QWidget* {
                for (QPushButton* but : w->tabRows->findChildren<QPushButton*>())
                    if (but->text().trimmed() == "Font") return but;
                return nullptr;
            });
            op.click("the font size", [&]() -> QWidget* {
                auto* dia = w->diaFont ? w->diaFont->findChild<QFontDialog*>() : nullptr;
                if (!dia) return nullptr;
                const QString sSize = QString::number(dia->currentFont().pointSize());
                for (QLineEdit* edi : dia->findChildren<QLineEdit*>())
                    if (edi->text() == sSize) return edi;
                return nullptr;
            });
            op.key("ctrl+a");
            op.type("40");
            op.key("Return");
            op.waitFor("the font picker to close", [&]() { return !w->diaFont && !w->gFontDial; });
            op.waitFor("the larger font", [&]() { return w->gRowsFont.pointSize() == 40; });
            for (int i = 0; i < 3; ++i)
                op.click(
                    "the outline's up arrow", [&]() { return w->spiRowsOutl; },
                    [](QWidget* spi) { return QPoint(spi->width() - 5, 4); });
            op.waitFor("an outline of 3", [&]() { return w->spiRowsOutl->value() == 3; });
            op.click(
                "the Save / Load tab", [&]() { return w->tabSett->tabBar(); },
                [&](QWidget* bar) { return static_cast<QTabBar*>(bar)->tabRect(3).center(); });
            op.click("the save for this file", [&]() { return w->butSettSavF; });
            op.answer("OK"); // "Settings saved."
            op.click("the settings window's close button", [&]() { return fClos(w->diaSett); });
            op.waitFor("the settings window to close", [&]() { return !w->diaSett->isVisible(); });

            // The title the display shows at the quit, as the projector sees it.
            op.clickTitle(8);
            QThread::msleep(300);
            imgLast = op.displayPixels();

            // Quit: the edited titles saved over the file, the settings as they are.
            op.key("ctrl+q");
            op.answer("Yes"); // "The title file has been edited. Save changes?"
            op.waitFor("the save dialog", [&]() { return op.modal<QFileDialog>() != nullptr; });
            op.key("Return");
            op.answer("Yes"); // "show.srt already exists. Do you want to replace it?"
            op.waitFor("the quit dialog", [&]() { return op.modal<diaExitSkin>() != nullptr; });
            op.click("Confirm",
                     [&]() -> QWidget* { return op.modal<diaExitSkin>() ? w->butExitExit : nullptr; });
        });
        QVERIFY2(sFail.isEmpty(), qPrintable(sFail));
        QVERIFY(iFontOld != 40);

        // The title file holds the correction, every title, and no more.
        const QString sSaved = QString::fromUtf8(fRead(fPath("show.srt")));
        QString sWant = QString::fromUtf8(kShow);
        sWant.replace("The garden sleeps", "The garden dreams");
        QCOMPARE(sSaved, sWant);

        // The log: the problem of the read, then by row the one edit left after the undo and the flags.
        const QStringList sLog = QString::fromUtf8(fRead(fPath("show.log"))).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(sLog.size(), 4);
        QCOMPARE(sLog[0], QString::fromUtf8(
                              "[Error] Row 4 (file line 14) - Timecode \u00b7 time in < previous time out"));
        QCOMPARE(sLog[1], QString("[Edit] Row 5 Col 3 : [The garden sleeps]? [The garden dreams]"));
        QCOMPARE(sLog[2], QString("[Flag] Row 6 Col 1 : Text [Who knocks?...]"));
        QCOMPARE(sLog[3], QString("[Flag] Row 7 Col 1 : Text [Only the wind...]"));

        // The file's own settings: the font size and the outline picked.
        const QString sConf = QString::fromLatin1(fRead(fPath("show.cfg")));
        QVERIFY2(
            sConf.contains(QRegularExpression("^Row0FontSize=40\\b", QRegularExpression::MultilineOption)),
            qPrintable(sConf.left(2000)));
        QVERIFY(sConf.contains(QRegularExpression("^Row0Outl=3\\b", QRegularExpression::MultilineOption)));
        QVERIFY(!QFile::exists(QDir::homePath() + "/.darvo/darvo.cfg"));

        // The next evening, in a program started again: the same picture on the display.
        QProcess oNext;
        QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
        oEnv.insert("DARVO_SHOW_WORK", oWork.path());
        oEnv.insert("DARVO_SHOW_HOME", QDir::homePath());
        oNext.setProcessEnvironment(oEnv);
        oNext.setProcessChannelMode(QProcess::MergedChannels);
        oNext.start(QCoreApplication::applicationFilePath(), {"nextEvening"});
        const bool bEnd = oNext.waitForFinished(130000);
        const QString sOut = QString::fromLocal8Bit(oNext.readAll());
        QVERIFY2(bEnd && oNext.exitStatus() == QProcess::NormalExit && oNext.exitCode() == 0,
                 qPrintable(sOut));
        QVERIFY2(sOut.contains("PASS   : TestShow::nextEvening()"), qPrintable(sOut));
        const QImage imgNext(fPath("next.png"));
        fKeep(imgPlain, "tst_show-plain");
        fKeep(imgLast, "tst_show-last");
        fKeep(imgNext, "tst_show-next");
        QVERIFY(!imgLast.isNull());
        QCOMPARE(imgNext.size(), imgLast.size());
        // The outline's edges may differ by a few levels of 255: Qt rasterises the glyph outlines a
        // little differently once the same glyphs were drawn without an outline in the process
        // (the first evening), with the same text, font, frame and pen. Anything the settings
        // change differs by far more.
        QString sWher;
        QVERIFY2(fDiff(imgLast, imgNext, sWher) <= 8,
                 qPrintable("the display differs from the one before the quit: " + sWher));
        QVERIFY2(imgLast.size() != imgPlain.size(), "the settings did not change the display");
    }

    // The second half of evening(), which starts it in a process of its own: the file opened
    // again offers its own settings first; the display's picture is left in next.png.
    void nextEvening() {
        if (qEnvironmentVariableIsEmpty("DARVO_SHOW_WORK")) QSKIP("started by evening() only");
        qputenv("HOME", qgetenv("DARVO_SHOW_HOME"));
        QImage imgNext;
        bool bFile = false;
        const QString sNext = fRun([&](Operator& op) {
            winMain*& w = op.w;
            op.open(
                [&](diaConfSkin* dia) {
                    auto* rad = dia->findChild<QRadioButton*>("radConfFile");
                    bFile = rad && rad->isEnabled() && rad->isChecked() &&
                            rad->text() == "Settings saved for this file";
                },
                QString());
            op.clickTitle(8);
            QThread::msleep(300);
            imgNext = op.displayPixels();
            op.key("ctrl+q");
            op.waitFor("the quit dialog", [&]() { return op.modal<diaExitSkin>() != nullptr; });
            op.click("Confirm",
                     [&]() -> QWidget* { return op.modal<diaExitSkin>() ? w->butExitExit : nullptr; });
        });
        QVERIFY2(sNext.isEmpty(), qPrintable(sNext));
        QVERIFY2(bFile, "\"Settings saved for this file\" was not the choice offered");
        QVERIFY(imgNext.save(fPath("next.png")));
    }
};

// Its boxes are answered through the X server, each within a wait of 10 s.
DARVO_TEST_MAIN_WATCH(TestShow, 15000)
#include "tst_show.moc"

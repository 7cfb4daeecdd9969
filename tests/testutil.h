// Shared helpers of the tests: an isolated home folder, title files opened as the program opens
// them, answering modal boxes (and failing a test that leaves one unanswered), key and mouse input.
#ifndef DARVO_TESTUTIL_H
#define DARVO_TESTUTIL_H

#include <QApplication>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <type_traits>

class QFont;
class QWidget;
class winMain;

namespace testutil {

/// Points HOME at a fresh temporary folder for this process, so no test touches the real one.
void isolateHome();

/// Creates the application the way main() does (Fusion style).
void prepareApplication();

/// Path of a fresh copy of the fixture file sName of tests/fixtures, in the scratch folder, so
/// that what the program writes beside it stays out of the source tree.
QString fixture(const QString& sName);

// ---- title files ----

/// Path of sName in this process's scratch folder.
QString scratchPath(const QString& sName);

/// Writes aByte to sPath, replacing what was there; returns sPath.
QString writeFile(const QString& sPath, const QByteArray& aByte);

/// Writes the titles into the scratch file sName: a SubRip file when the name ends in ".srt"
/// (numbered from 1, one second apart; a title's lines end at its first empty one), else the
/// text form (one title a line, its lines joined by "\"). Returns the file's path.
QString writeTitles(const QString& sName, const QList<QStringList>& aTitl);

/// Opens sPath as the picker's choice does (winMain::fFileOpen). Returns the number of message
/// boxes the opening showed, each answered with its first button; the settings question is
/// answered with its preselected choice and not counted.
int openTitles(winMain& w, const QString& sPath);

/// writeTitles, then openTitles: fills the grid from a file as the program would.
int fillTitles(winMain& w, const QString& sName, const QList<QStringList>& aTitl);

/// The rows of a _data() function over line ends, column "aEnd": LF, CR LF, a lone CR, CR CR LF,
/// each read as a title file's lines are.
void lineEndRows();

// ---- modal boxes ----

/// Hands the next modal dialog to fAnswer from the event loop while the dialog runs, again on
/// later ticks as long as fAnswer returns false (waiting for the focus, say); returns at once.
/// Gives up when no dialog came within iMs, and at the end of the test function. A dialog that
/// fAnswer never ends is left to the watchdog, and so fails the test.
void onModal(const std::function<bool(QWidget*)>& fAnswer, int iMs = 5000);

/// Answers the next modal dialog that opens: clicks its push button whose text is sText, or,
/// with an empty text, the button at index iIndex in creation order. Returns at once; the answer
/// is given from the event loop while the dialog runs. Gives up after iMs or at the end of the
/// test function, whichever comes first.
void answerModal(const QString& sText, int iIndex = 0, int iMs = 5000);

/// Answers the next settings question of an opening: ticks the choice whose object name is
/// sChoice ("radConfDefa", say; empty keeps the one preselected), runs fThen (to wait for a box
/// the opening shows next, say), and confirms. Other boxes are left to their own answers.
void answerSettings(const QString& sChoice = QString(), const std::function<void()>& fThen = {},
                    int iMs = 5000);

/// Text of the last modal dialog answered by answerModal in this test function (its labels
/// joined with "\n").
QString lastModalText();

/// Closes every modal dialog left open longer than iMs and records it, so a forgotten box can
/// neither hang the run nor pass unseen: TestCase fails the test function that opened it.
void installModalWatchdog(int iMs = 2000);

// ---- input ----

/// Records the key presses that reach the widgets it is installed on (modifier keys left out).
class KeySpy : public QObject {
public:
    QList<int> aKeys;
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

/// Mouse events sent straight to w at the global position qGlob (left button held).
void mousePress(QWidget* w, QPoint qGlob);
void mouseMove(QWidget* w, QPoint qGlob);
void mouseRelease(QWidget* w, QPoint qGlob);

/// Presses on w at the global position qGlob, moves the mouse by each step in turn, releases.
void drag(QWidget* w, QPoint qGlob, const QList<QPoint>& aStep);

// ---- pictures and measures ----

/// A label's picture as an ARGB32 image.
QImage labelImage(QWidget* lab);

/// When DARVO_SHOT_DIR is set, saves the whole screen as DARVO_SHOT_DIR/sName.png (the pictures
/// that show a window to a reader); does nothing otherwise.
void screenShot(const QString& sName);

/// A text without blanks whose width in qFont is exactly iPixels; empty when none was found.
/// Lets a test state a width rule with literal figures whatever the fonts measure.
QString textOfWidth(const QFont& qFont, int iPixels);

/// Base of every test class. After each test function it fails the function when a modal box
/// was left for the watchdog to close. A class's own per-test set-up and tear-down go in
/// fInit() and fClean(), never in slots named init() or cleanup(), which would hide these.
class TestCase : public QObject {
    Q_OBJECT

protected:
    virtual void fInit() {}
    virtual void fClean() {}

private slots:
    void init();
    void cleanup();
};

/// A test case with a fresh, shown main window `w` for every test function.
class WindowCase : public TestCase {
    Q_OBJECT

protected:
    winMain* w = nullptr;
    /// Makes the program's window the active one, as on the operator's screen, so that keys and
    /// focus go where they go there; false when it did not become active.
    bool fActivate();
    void fInit() override;
    void fClean() override;
};

/// False (with a message) when tc's class declares init() or cleanup() slots of its own.
bool keepsCaseHooks(const QObject& tc);

/// Boxes the watchdog closed since the last check, then forgets them.
QStringList takeUnanswered();

/// The file checker of this build (beside the test folder), unless DARVO_CHECK names another.
QString checkerPath();

/// Runs the checker with sArgs on the offscreen platform; its exit code (-1 when it did not end
/// normally within a minute) and its standard output in aOut.
int runChecker(const QStringList& sArgs, QByteArray& aOut);

} // namespace testutil

/// Test entry: isolated home, the program's style, a watchdog for stray modal boxes.
#define DARVO_TEST_MAIN(TestClass) DARVO_TEST_MAIN_WATCH(TestClass, 2000)

/// The same, with the watchdog closing a box left open iWatchMs (a test that answers its boxes
/// through the X server, as slowly as the machine's load makes it).
#define DARVO_TEST_MAIN_WATCH(TestClass, iWatchMs)                                                           \
    int main(int argc, char** argv) {                                                                        \
        static_assert(std::is_base_of<testutil::TestCase, TestClass>::value,                                 \
                      "test classes derive from testutil::TestCase");                                        \
        testutil::isolateHome();                                                                             \
        QApplication app(argc, argv);                                                                        \
        testutil::prepareApplication();                                                                      \
        testutil::installModalWatchdog(iWatchMs);                                                            \
        TestClass tc;                                                                                        \
        if (!testutil::keepsCaseHooks(tc)) return 1;                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        const int iFail = QTest::qExec(&tc, argc, argv);                                                     \
        /* A box the last test function's check could not see (the whole case's tear-down). */               \
        const QStringList sLeft = testutil::takeUnanswered();                                                \
        for (const QString& s : sLeft) qCritical("unanswered modal box: %s", qPrintable(s));                 \
        return iFail != 0 ? iFail : sLeft.isEmpty() ? 0 : 1;                                                 \
    }

#endif

// Shared helpers of the GUI tests: an isolated home folder, answering modal boxes, key and mouse input.
#ifndef DARVO_TESTUTIL_H
#define DARVO_TESTUTIL_H

#include <QApplication>
#include <QImage>
#include <QString>
#include <QTest>

class QWidget;

namespace testutil {

/// Points HOME at a fresh temporary folder for this process, so no test touches the real one.
void isolateHome();

/// Creates the application the way main() does (Fusion style).
void prepareApplication();

/// Path of a fixture file under tests/fixtures.
QString fixture(const QString& sName);

/// Answers the next modal dialog that opens: clicks its push button whose text is sText, or,
/// with an empty text, the button at index iIndex in creation order. Returns at once; the answer
/// is given from the event loop while the dialog runs. Gives up after iMs.
void answerModal(const QString& sText, int iIndex = 0, int iMs = 5000);

/// Text of the last modal dialog answered by answerModal (its labels joined with "\n").
QString lastModalText();

/// Closes every modal dialog that has stayed open too long, so a forgotten box cannot hang a test.
void installModalWatchdog(int iMs = 15000);

/// Records the key presses that reach the widgets it is installed on (modifier keys left out).
class KeySpy : public QObject {
public:
    QList<int> aKeys;
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

/// A label's picture as an ARGB32 image.
QImage labelImage(QWidget* lab);

/// The file checker of this build (beside the test folder), unless DARVO_CHECK names another.
QString checkerPath();

/// Runs the checker with sArgs on the offscreen platform; its exit code (-1 when it did not end
/// normally within a minute) and its standard output in aOut.
int runChecker(const QStringList& sArgs, QByteArray& aOut);

} // namespace testutil

/// Test entry: isolated home, the program's style, a watchdog for stray modal boxes.
#define DARVO_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char** argv) {                                                                        \
        testutil::isolateHome();                                                                             \
        QApplication app(argc, argv);                                                                        \
        testutil::prepareApplication();                                                                      \
        testutil::installModalWatchdog();                                                                    \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

#endif

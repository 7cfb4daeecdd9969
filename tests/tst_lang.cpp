// Interface texts: the language file format, the lookup, the built-in English table and the
// demo folder's second language.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Feeds language files to winMain's parser and loader and compares the resulting names, keys and
// texts. The format tests go through fParse, which hands bytes in memory straight to
// fLangFilePars. The lookup tests write ./Darvo_Lang.txt into a temporary working folder, set
// gLang and call fLangFileRead or fLAll on a real winMain. The last tests read the shipped files
// from the source tree and hold them against the keys found in the sources. LangTable carries one
// parsed file between these steps: sText[i] is the text of sCode[i], so the two lists must stay
// the same length.
struct LangTable {
    QString sName;
    QStringList sCode;
    QStringList sText;
};

// The data is set before the buffer is opened, because an open QBuffer refuses setData. Text mode
// turns CR LF into LF while reading, the same mode fParseFile uses on disk files.
LangTable fParse(const QByteArray& aData) {
    QBuffer oBuff;
    oBuff.setData(aData);
    oBuff.open(QIODevice::ReadOnly | QIODevice::Text);
    LangTable oTab;
    oTab.sName = winMain::fLangFilePars(oBuff, oTab.sCode, oTab.sText);
    return oTab;
}

LangTable fParseFile(const QString& sPath) {
    QFile oFile(sPath);
    // A file that can't be opened gives an empty table rather than a failure here; the callers
    // notice it by the missing name or keys.
    if (!oFile.open(QIODevice::ReadOnly | QIODevice::Text)) return LangTable();
    LangTable oTab;
    oTab.sName = winMain::fLangFilePars(oFile, oTab.sCode, oTab.sText);
    return oTab;
}

// Every key the sources look up by a literal: fL("...") and the notices fMessNote("...").
QSet<QString> fKeysInSources() {
    QSet<QString> sKeys;
    // The backslash before the closing quote is needed by C++, not by the pattern: a bracket
    // followed directly by a quote would end the raw string there. After the literal only blanks
    // and the closing bracket may follow, so fL("butOkOk") yields butOkOk, while fL(sKey) or a
    // literal joined to something else is passed over.
    const QRegularExpression qCall(R"(\b(?:fL|fMessNote)\(\s*"([^"]+)\"\s*\))");
    // Without the Subdirectories flag the walk stays in src itself.
    QDirIterator it(QStringLiteral(DARVO_SOURCE_DIR) + "/src", {"*.cpp", "*.h"}, QDir::Files);
    while (it.hasNext()) {
        QFile oFile(it.next());
        if (!oFile.open(QIODevice::ReadOnly)) continue;
        const QString sCode = QString::fromUtf8(oFile.readAll());
        for (const QRegularExpressionMatch& m : qCall.globalMatch(sCode)) sKeys << m.captured(1);
    }
    return sKeys;
}

// An entry line of the given key and text in the fixed-column layout.
QByteArray fEntry(const QString& sKey, const QString& sText) {
    // Padding counts characters and comes before the UTF-8 conversion, so butOkOk gets 13 blanks
    // and its text starts at column 20, counted from 0. A key of 20 or more characters is not cut
    // and pushes its text to the right.
    return (sKey.leftJustified(20, ' ') + sText + "\n").toUtf8();
}

const QString sBuiltIn = QStringLiteral(DARVO_SOURCE_DIR) + "/Help/Darvo_Lang_En.txt";
const QString sSample = QStringLiteral(DARVO_SOURCE_DIR) + "/samples/Darvo_Lang.txt";

} // namespace

class TestLang : public testutil::TestCase {
    Q_OBJECT

    QTemporaryDir oWork; ///< working folder: where "./Darvo_Lang.txt" is looked for
    // The working folder before the tests, restored at the end so that the process does not stay
    // in a temporary folder about to be deleted.
    QString sHomeDir;

    // The file is closed, and so flushed, when oFile goes out of scope; a winMain that reads it
    // afterwards sees the full content.
    void fWriteOther(const QByteArray& aData) {
        QFile oFile(oWork.filePath("Darvo_Lang.txt"));
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write(aData);
    }

protected:
    // The tests leave a file, a link, a pipe or a folder under this one name. remove takes away
    // the first three (for a link, the link and not its target) and rmdir the folder; the call
    // that doesn't fit simply fails. A leftover would make the next mkfifo, link, mkdir or copy
    // fail.
    void fClean() override {
        QFile::remove(oWork.filePath("Darvo_Lang.txt"));
        QDir(oWork.path()).rmdir("Darvo_Lang.txt");
    }

private slots:
    void initTestCase() {
        QVERIFY(oWork.isValid());
        sHomeDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(oWork.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(sHomeDir); }

    // ---- the file format ----

    void headerName_data() {
        QTest::addColumn<QByteArray>("aHead");
        QTest::addColumn<QString>("sName");
        QTest::newRow("brackets dropped") << QByteArray("[English]") << "English";
        QTest::newRow("blanks around") << QByteArray("   [Deutsch]  \r") << "Deutsch";
        QTest::newRow("non-ASCII name") << QByteArray("[Français]") << "Français";
        QTest::newRow("at most 17 characters")
            << QByteArray("[Abcdefghijklmnopqrstuvwxyz]") << "Abcdefghijklmnopq";
        QTest::newRow("exactly 17 fit") << QByteArray("[Abcdefghijklmnopq]") << "Abcdefghijklmnopq";
        QTest::newRow("empty header") << QByteArray("") << "";
        // A lone bracket must not end up in the name, nor may a line this short upset the removal
        // of two brackets.
        QTest::newRow("one character") << QByteArray("[") << "";
    }
    void headerName() {
        QFETCH(QByteArray, aHead);
        QFETCH(QString, sName);
        // A valid entry follows each header, which shows that even an empty first line is used up
        // as the header and that reading goes on after it.
        const LangTable oTab = fParse(aHead + "\n" + fEntry("butOkOk", "OK"));
        QCOMPARE(oTab.sName, sName);
        QCOMPARE(oTab.sCode, QStringList{"butOkOk"});
    }

    void entries_data() {
        QTest::addColumn<QByteArray>("aLine");
        QTest::addColumn<QString>("sKey");
        QTest::addColumn<QString>("sText");
        const QString s150 = QString(100, 'a') + QString(50, 'b');
        QTest::newRow("plain") << fEntry("butOkOk", "OK") << "butOkOk"
                               << "OK";
        QTest::newRow("indented line") << QByteArray("   ") + fEntry("butNoNo", "No") << "butNoNo"
                                       << "No";
        QTest::newRow("CR LF") << QByteArray("butYeYe             Yes\r\n") << "butYeYe"
                               << "Yes";
        QTest::newRow("text trimmed, inner blanks kept")
            << fEntry("butProjDece", "  by 1%  [-]  ") << "butProjDece"
            << "by 1%  [-]";
        QTest::newRow("arrows survive") << fEntry("butProjBack", "Jump backward [←]") << "butProjBack"
                                        << "Jump backward [←]";
        // The text has 150 characters, 100 a and then 50 b; the expected result is 99 a.
        QTest::newRow("over-long text cut at 99") << fEntry("longText", s150) << "longText" << s150.left(99);
        // The entry is kept with an empty text, not dropped, so the key and text lists stay in
        // step.
        QTest::newRow("key alone has an empty text") << QByteArray("keyAlone\n") << "keyAlone"
                                                     << "";
        // The key takes columns 0 to 18 and the text starts at 20. Here X lands in column 19,
        // which belongs to neither, and is lost.
        QTest::newRow("text off its column loses its head")
            << QByteArray("shifted").leftJustified(19, ' ') + "XYZtext\n"
            << "shifted"
            << "YZtext";
        // The same columns applied to a 21-letter key: the first 19 letters become the key, the n
        // in column 19 is lost, and the text begins with the final g.
        QTest::newRow("key longer than its columns")
            << QByteArray("aKeyThatIsMuchTooLong text\n") << "aKeyThatIsMuchTooLo"
            << "g text";
        QTest::newRow("line separators kept")
            << fEntry("FileProbOpenMess", "Are you sure|to close?") << "FileProbOpenMess"
            << "Are you sure|to close?";
    }
    void entries() {
        QFETCH(QByteArray, aLine);
        QFETCH(QString, sKey);
        QFETCH(QString, sText);
        // Empty and blank-only lines surround the entry. Comparing with lists of one element shows
        // that they add no entries of their own.
        const LangTable oTab = fParse("[Test]\n\n  \t \n" + aLine + "\n\n");
        QCOMPARE(oTab.sCode, QStringList{sKey});
        QCOMPARE(oTab.sText, QStringList{sText});
    }

    // ---- the lookup and the choice of file ----

    void builtInEnglish() {
        winMain w;
        QCOMPARE(w.gLang, 0);
        QCOMPARE(w.fL("butOkOk"), QString("OK"));
        QCOMPARE(w.fL("FileProbOpenMess"), QString("Are you sure you want|to close the current file?"));
        QCOMPARE(w.fL("butProjBack"), QString("Jump backward [←]"));
        QCOMPARE(w.fL("labGridFind"), QString("F3 → next"));
        QCOMPARE(w.fL("fRowsInit"), QString("Line"));
        // Missing keys, and keys differing only in case, are shown as they are.
        QCOMPARE(w.fL("Grid"), QString("Grid"));
        QCOMPARE(w.fL("butokok"), QString("butokok"));
        QCOMPARE(w.fL(QString()), QString());
        // fL pairs a key with its text by position, so the lists must be equally long.
        QCOMPARE(w.gLangCode.size(), w.gLangText.size());
    }

    void otherLanguage() {
        fWriteOther("[Testish]\n" + fEntry("butOkOk", "Okay") + fEntry("butYeYe", "Yep") +
                    fEntry("butOkOk", "Second okay") + fEntry("labGridFind", "F3 → weiter"));
        winMain w;
        // gLang names the source, 0 for the built-in English and 1 for ./Darvo_Lang.txt; the table
        // changes with the read that follows.
        w.gLang = 1;
        w.fLangFileRead();
        QCOMPARE(w.fL("butOkOk"), QString("Okay")); // the first of two entries wins
        QCOMPARE(w.fL("labGridFind"), QString("F3 → weiter"));
        QCOMPARE(w.fL("butNoNo"), QString("butNoNo")); // missing from the file: shown verbatim
        // Both butOkOk entries are stored, which makes four; the first wins in the lookup, not in
        // the parsing.
        QCOMPARE(w.gLangCode.size(), 4);

        // Back to English: the whole table is replaced.
        w.gLang = 0;
        w.fLangFileRead();
        QCOMPARE(w.fL("butOkOk"), QString("OK"));
        QCOMPARE(w.fL("butNoNo"), QString("No"));
    }

    void unreadableFileKeepsTheTable() {
        winMain w;
        w.show();
        const QStringList sCode = w.gLangCode;
        w.gLang = 1;
        // The answer is arranged before the read, because the read itself brings up the notice. No
        // language file was written, so opening it must fail.
        testutil::answerModal("OK");
        w.fLangFileRead();
        const QStringList sLines = testutil::lastModalText().split('\n');
        QCOMPARE(sLines.size(), 3);
        QCOMPARE(sLines[0], QString("Can't read file:"));
        QCOMPARE(sLines[1], QString("./Darvo_Lang.txt"));
        // The third line is the reason for the failure; its wording is left open, so it is just
        // required to be there.
        QVERIFY(!sLines[2].isEmpty());
        QCOMPARE(w.gLangCode, sCode);
        QCOMPARE(w.fL("butOkOk"), QString("OK"));
    }

    // A language file is read only when it is a regular file of at most 1 MiB: a pipe would hold
    // the program before the show, a device never ends. Otherwise the operator is told, and the
    // table in force (at start-up the built-in English) stays.
    void unsafeFileIsRefused_data() {
        QTest::addColumn<QString>("sKind");
        QTest::addColumn<QString>("sWhy");
        QTest::newRow("a pipe") << "pipe"
                                << "Not a regular file (a folder, a device or a pipe).";
        QTest::newRow("a device that never ends") << "device"
                                                  << "Not a regular file (a folder, a device or a pipe).";
        QTest::newRow("a folder") << "folder"
                                  << "Not a regular file (a folder, a device or a pipe).";
        QTest::newRow("larger than 1 MiB") << "large"
                                           << "The file is larger than 1 MiB.";
    }
    void unsafeFileIsRefused() {
        QFETCH(QString, sKind);
        QFETCH(QString, sWhy);
        const QString sPath = oWork.filePath("Darvo_Lang.txt");
        if (sKind == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(sPath).constData(), 0644), 0);
        } else if (sKind == "device") {
            // The path is a link, so the check has to judge what it leads to: a device, not a
            // regular file.
            QVERIFY(QFile::link("/dev/zero", sPath));
        } else if (sKind == "folder") {
            QVERIFY(QDir(oWork.path()).mkdir("Darvo_Lang.txt"));
        } else {
            // The content is valid apart from its size, so nothing else can cause the refusal. The
            // header has 10 bytes and each entry 25, so the loop stops after 41943 entries at
            // 1048585 bytes, 9 over the limit of 1048576.
            QByteArray aData = "[Testish]\n";
            while (aData.size() <= (1 << 20)) aData += fEntry("butOkOk", "Okay");
            fWriteOther(aData);
        }
        winMain w;
        w.show();
        w.gLang = 1;
        testutil::answerModal("OK");
        w.fLangFileRead();
        QCOMPARE(testutil::lastModalText(), "Can't read file:\n./Darvo_Lang.txt\n" + sWhy);
        // The refused large file would have given "Okay"; "OK" shows that none of it reached the
        // table.
        QCOMPARE(w.fL("butOkOk"), QString("OK"));
    }

    // Its lines end as a title file's may.
    void lineEnds_data() { testutil::lineEndRows(); }
    void lineEnds() {
        QFETCH(QByteArray, aEnd);
        // The line end under test closes the header and two entries and also forms an empty line.
        // The last entry loses its newline, so the file ends in the middle of a line and that
        // entry must still count.
        fWriteOther("[Testish]" + aEnd + fEntry("butOkOk", "Okay").replace("\n", aEnd) +
                    fEntry("butYeYe", "Yep").replace("\n", aEnd) + aEnd +
                    fEntry("butNoNo", "Nope").chopped(1));
        winMain w;
        w.gLang = 1;
        w.fLangFileRead();
        // Comparing the whole list also catches a stray entry made from a leftover line-end
        // character.
        QCOMPARE(w.gLangCode, (QStringList{"butOkOk", "butYeYe", "butNoNo"}));
        QCOMPARE(w.fL("butOkOk"), QString("Okay"));
        QCOMPARE(w.fL("butYeYe"), QString("Yep"));
        QCOMPARE(w.fL("butNoNo"), QString("Nope"));
    }

    void switchingRelabelsAndSharesTheTable() {
        fWriteOther("[Testish]\n" + fEntry("fRowsInit", "Zeile") + fEntry("butGridInfo", "Dateiinfo") +
                    fEntry("butLink", "Verbinden") + fEntry("radLangOthe", "Andere"));
        winMain w;
        w.show();
        QCOMPARE(w.butGridInfo->text(), QString("File info [Ctrl+I]"));
        // The language file already exists when the window is built, yet the button keeps its
        // English label until that language is chosen.
        QCOMPARE(w.radLangOthe->text(), QString("Other"));
        w.gLang = 1;
        w.fLAll();
        // The other language's button reads the header's name, not its own key's text.
        QCOMPARE(w.radLangOthe->text(), QString("Testish"));
        QCOMPARE(w.fL("fRowsInit"), QString("Zeile"));
        QCOMPARE(w.butGridInfo->text(), QString("Dateiinfo"));
        // This button's label is looked up under butLink, not under the button's own name.
        QCOMPARE(w.butGridLink->text(), QString("Verbinden"));
        QCOMPARE(w.butGridSave->text(), QString("butGridSave")); // not in the file: the key itself
        // The grid dialog and the grid hold tables of their own, which fLAll has to bring up to
        // date along with the main window's.
        QCOMPARE(w.diaGrid->gLangCode, w.gLangCode);
        QCOMPARE(w.diaGrid->gLangText, w.gLangText);
        QCOMPARE(w.griText->gLangText, w.gLangText);
        // Back to English: the button keeps the name it was given.
        w.gLang = 0;
        w.fLAll();
        QCOMPARE(w.radLangOthe->text(), QString("Testish"));
    }

    void sampleLanguageNamesItsButton() {
        QVERIFY(QFile::copy(sSample, oWork.filePath("Darvo_Lang.txt")));
        winMain w;
        w.show();
        // click() does nothing on a disabled button, so this is checked first to make a failure
        // clear.
        QVERIFY(w.radLangOthe->isEnabled());
        w.radLangOthe->click();
        QCOMPARE(w.gLang, 1);
        QCOMPARE(w.radLangOthe->text(), QString("Français"));
    }

    // ---- the shipped files ----

    void everyLookedUpKeyHasAText() {
        const LangTable oTab = fParseFile(sBuiltIn);
        QCOMPARE(oTab.sName, QString("English"));
        const QSet<QString> sKeys = fKeysInSources();
        // Guards against an empty scan: with no keys found, the loop below would pass without
        // testing anything.
        QVERIFY(sKeys.contains("butOkOk"));
        for (const QString& sKey : sKeys) {
            if (sKey == "Grid") continue; // the grid frame's title is its own key
            const int iPos = oTab.sCode.indexOf(sKey);
            // Must come before the next check, which uses iPos as an index; a failure here leaves
            // the test.
            QVERIFY2(iPos >= 0, qPrintable("no text for " + sKey));
            QVERIFY2(!oTab.sText[iPos].isEmpty(), qPrintable("empty text for " + sKey));
        }
    }

    void shippedFilesLayout_data() {
        QTest::addColumn<QString>("sPath");
        QTest::addColumn<QString>("sName");
        QTest::newRow("built-in English") << sBuiltIn << "English";
        QTest::newRow("demo folder French") << sSample << "Français";
    }
    void shippedFilesLayout() {
        QFETCH(QString, sPath);
        QFETCH(QString, sName);
        QFile oFile(sPath);
        // Opened without Text mode, so a CR would stay at the end of the header line and make the
        // comparison below fail.
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        const QStringList sLines = QString::fromUtf8(oFile.readAll()).split('\n');
        QCOMPARE(sLines.first(), "[" + sName + "]");
        QSet<QString> sSeen;
        for (int i = 1; i < sLines.size(); ++i) {
            const QString& sLine = sLines[i];
            if (sLine.trimmed().isEmpty()) continue;
            // The key must also start in column 0. After a leading blank, the trimmed key is
            // shorter than the part it covers, so the padding check below would meet the key's
            // last letter and fail.
            const QString sKey = sLine.left(19).trimmed();
            // Key padded to column 19, text from column 20, each key once.
            QVERIFY2(sLine.size() > 20 && sLine.mid(sKey.size(), 20 - sKey.size()).trimmed().isEmpty() &&
                         sLine.at(20) != ' ',
                     qPrintable(sLine));
            // The parser cuts a text after 99 characters, so a longer one would be shown
            // incomplete.
            QVERIFY2(sLine.size() - 20 <= 99, qPrintable(sLine));
            QVERIFY2(!sSeen.contains(sKey), qPrintable(sKey));
            sSeen << sKey;
        }
        // Both files carry the same keys, so the other language is complete.
        QCOMPARE(fParseFile(sPath).sCode.size(), sSeen.size());
        const LangTable oEngl = fParseFile(sBuiltIn);
        // Compared as sets, so the two files may list their keys in a different order.
        QCOMPARE(sSeen, QSet<QString>(oEngl.sCode.begin(), oEngl.sCode.end()));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below for
// Q_OBJECT to link.
DARVO_TEST_MAIN(TestLang)
#include "tst_lang.moc"

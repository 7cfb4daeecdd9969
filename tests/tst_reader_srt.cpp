// SubRip files: the reading pass with its stops and pending titles, and the four line checks.
#include "readerutil.h"

namespace {

using readerutil::rowCells;

// The problem entries without their leading "|".
QStringList problems(const winMain& w) {
    // Entries are written with a leading "|", so the first piece of the split is empty and is
    // dropped. A clean file gives an empty string, which splits into one empty piece and so comes
    // back as an empty list.
    return w.gFileErro.split('|').mid(1);
}

// Opens a SubRip fixture; returns the number of message boxes it showed (each answered).
int readSrtx(winMain& w, const QString& sName) {
    return testutil::openTitles(w, testutil::fixture(sName));
}

// A stop adds two entries: first the reason, then the same title number and file line followed by
// this text. The leading space belongs to the match.
const QString sStop = QStringLiteral(" - STOPPED BEFORE END OF FILE");

} // namespace

// Whole files come first: readFile checks the counts and problems of a pass, storedTitles the
// cells it leaves in the grid. The last four tests call one line check each on a window that has
// opened no file, so the title number, file line and earlier state are passed in or set by hand.
class TestReaderSrt : public testutil::TestCase {
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added.
    void readFile_data();
    void readFile();
    void storedTitles_data();
    void storedTitles();
    void lineEndsReadAlike();
    void timeOrderStartsFreshPerFile();
    void widestUsesTitleNumber();
    void numberLine_data();
    void numberLine();
    void timecodeLine_data();
    void timecodeLine();
    void textLine_data();
    void textLine();
    void closingLine();
};

void TestReaderSrt::readFile_data() {
    QTest::addColumn<QString>("sFile");
    // The expected entries in order, without the leading "|". An empty list also means that no
    // message box may appear.
    QTest::addColumn<QStringList>("sProb");
    QTest::addColumn<int>("iTitl");
    QTest::addColumn<QString>("sLast");
    // Number of text columns the grid needs, set by the title with the most lines. It stays 1 even
    // when no title has text.
    QTest::addColumn<int>("iCols");

    // The first number read sets the count, so 5, 6, 7 is no problem.
    QTest::newRow("numbered_from_5") << "srt_from5.srt" << QStringList{} << 3 << "00:00:06,500" << 1;
    QTest::newRow("gap_1_2_4_5") << "srt_gap.srt"
                                 << QStringList{"3 (file line 9) - Title number · read: 4, expected: 3"} << 4
                                 << "00:00:05,500" << 1;
    // The stop is reported under number 1, the last title read, because the blank line gives no
    // new number.
    QTest::newRow("blank_where_number_expected")
        << "srt_blank_number.srt"
        << QStringList{"1 (file line 5) - Title number · unexpected empty line", "1 (file line 5)" + sStop}
        << 1 << "00:00:02,000" << 1;
    QTest::newRow("two_blank_lines_at_end_keep_last_title")
        << "srt_blank_end.srt"
        << QStringList{"2 (file line 9) - Title number · unexpected empty line", "2 (file line 9)" + sStop}
        << 2 << "00:00:04,250" << 1;
    QTest::newRow("number_line_not_a_number")
        << "srt_not_number.srt"
        << QStringList{"1 (file line 5) - Title number · expected: 1", "1 (file line 5)" + sStop} << 1
        << "00:00:02,000" << 1;
    // The number line was accepted before the stop, so the entries carry number 2 and the title
    // counts, but it has no time out and the last time is empty.
    QTest::newRow("timecode_28_characters")
        << "srt_short_timecode.srt"
        << QStringList{"2 (file line 6) - Timecode · wrong length (should be 29 char.)",
                       "2 (file line 6)" + sStop}
        << 2 << "" << 1;
    QTest::newRow("period_before_milliseconds")
        << "srt_period.srt" << QStringList{"1 (file line 2) - Timecode · wrong separator, expected ','"} << 1
        << "00:00:02,000" << 1;
    // Without the arrow the line is not split: all of it stays in the time in and the time out is
    // empty, which also leaves the last time empty.
    QTest::newRow("no_arrow_empty_time_out") << "srt_no_arrow.srt"
                                             << QStringList{"1 (file line 2) - Timecode · wrong 'time in' - "
                                                            "'time out' separator, expected ' --> '"}
                                             << 1 << "" << 1;
    QTest::newRow("time_in_equals_time_out")
        << "srt_equal.srt" << QStringList{"1 (file line 2) - Timecode · time in >= time out"} << 1
        << "00:00:01,000" << 1;
    // Title 2 is out of order and does not move the time the next one is compared with, so title 3
    // is measured against title 1 and passes.
    QTest::newRow("overlap_against_last_in_order")
        << "srt_overlap.srt" << QStringList{"2 (file line 6) - Timecode · time in < previous time out"} << 3
        << "00:00:05,000" << 1;
    // Numbered 1 again: a fresh start of the time order, not a time going backwards.
    QTest::newRow("number_1_restarts_time_order")
        << "srt_renumbered.srt" << QStringList{"3 (file line 9) - Title number · read: 1, expected: 3"} << 3
        << "00:00:02,500" << 1;
    QTest::newRow("title_without_text") << "srt_no_text.srt" << QStringList{} << 2 << "00:00:04,000" << 1;
    QTest::newRow("no_text_in_whole_file")
        << "srt_no_text_only.srt" << QStringList{} << 2 << "00:00:04,000" << 1;
    QTest::newRow("five_text_lines")
        << "srt_five_lines.srt"
        << QStringList{"1 (file line 7) - Line break not found, empty line expected",
                       "1 (file line 7)" + sStop}
        << 1 << "00:00:02,000" << 4;
    QTest::newRow("99_and_100_characters_tags_counted")
        << "srt_99_100.srt"
        << QStringList{"2 (file line 7) - Text line · line length > 99 char.",
                       "5 (file line 19) - Text line · line length > 99 char."}
        << 6 << "00:00:12,000" << 1;
    // The end of the file closes the last title as a blank line would, without a problem entry.
    QTest::newRow("missing_final_blank_line")
        << "srt_no_final_blank.srt" << QStringList{} << 2 << "00:00:04,000" << 2;
    // Widths are measured after the reading pass; their entries still come in file order.
    QTest::newRow("too_wide_between_other_problems")
        << "srt_wide_between.srt"
        << QStringList{"1 (file line 3) - Text line · line length > 99 char.",
                       "1 - Line is too wide",
                       "2 (file line 6) - Timecode · time in >= time out",
                       "3 (file line 9) - Title number · read: 4, expected: 3",
                       "4 (file line 12) - Text line · line length > 99 char.",
                       "4 - Line is too wide"}
        << 3 << "00:00:04,500" << 2;
    QTest::newRow("emoji_one_printable_character")
        << "srt_emoji.srt" << QStringList{"2 (file line 7) - Text line · non-printable character (at 3)"} << 2
        << "00:00:04,000" << 1;
}

void TestReaderSrt::readFile() {
    QFETCH(QString, sFile);
    QFETCH(QStringList, sProb);
    QFETCH(int, iTitl);
    QFETCH(QString, sLast);
    QFETCH(int, iCols);
    // A new window for each row, so that no count, time or problem entry of one file reaches the
    // next.
    winMain w;
    w.show();
    // A file with problems or a stop ends with one message; a clean file with none.
    QCOMPARE(readSrtx(w, sFile), sProb.isEmpty() ? 0 : 1);
    if (!sProb.isEmpty())
        QVERIFY(testutil::lastModalText().contains("Problem encountered, see 'File info'."));
    // The whole list is compared, so order counts too. In the too-wide case the width entry of
    // title 1 has to stand between its length entry and the entry of title 2, and the last one
    // names title number 4 although that title is in grid row 3.
    QCOMPARE(problems(w), sProb);
    // Row 0 is taken by the first sentinel, so the titles are rows 1 to gRowsMaxi - 1.
    QCOMPARE(w.gRowsMaxi - 1, iTitl);
    QCOMPARE(w.griText->rowCount(), iTitl + 2);
    // This is the time out of the last stored title as text, even when that title was out of order
    // or its time out is empty.
    QCOMPARE(w.gSrtxStop, sLast);
    QCOMPARE(w.gGridCols, iCols);
    // The number, timecode and text checks raise this flag for problems they keep; it must be down
    // again once the file is open and the message answered.
    QVERIFY(!w.gWarn);
    QVERIFY(w.gAuto && w.gWork && !w.gManu);
    QVERIFY(w.gGridShow);
    // The sentinels frame the titles.
    QCOMPARE(rowCells(w, 0).mid(1, 2), QStringList({"00:00:00,000", "00:00:00,000"}));
    // The closing sentinel is in the row after the last title: with 3 titles it is row 4 of a grid
    // of 5 rows.
    QCOMPARE(rowCells(w, iTitl + 1).mid(1, 2), QStringList({"99:99:99,999", "99:99:99,999"}));
}

void TestReaderSrt::storedTitles_data() {
    QTest::addColumn<QString>("sFile");
    QTest::addColumn<int>("iRows");
    // Seven cells: an empty first column, time in, time out, then the four text lines. Unused
    // lines are empty strings.
    QTest::addColumn<QStringList>("sCell");

    // Renumbered: grid row n holds the n-th title whatever its number.
    QTest::newRow("numbered_from_5") << "srt_from5.srt" << 1
                                     << QStringList{"", "00:00:01,000", "00:00:02,000", "Five", "", "", ""};
    QTest::newRow("gap") << "srt_gap.srt" << 3
                         << QStringList{"", "00:00:04,000", "00:00:04,500", "T4", "", "", ""};
    // A wrong separator is reported but not corrected: the cell keeps the period as it was read.
    QTest::newRow("period_kept_in_time_in")
        << "srt_period.srt" << 1 << QStringList{"", "00:00:01.000", "00:00:02,000", "One", "", "", ""};
    // "==>" is as long as "-->", so the line still has 29 characters and passes the length check;
    // only the separator check fails.
    QTest::newRow("no_arrow") << "srt_no_arrow.srt" << 1
                              << QStringList{"", "00:00:01,000 ==> 00:00:02,000", "", "One", "", "", ""};
    QTest::newRow("no_text") << "srt_no_text.srt" << 1
                             << QStringList{"", "00:00:01,000", "00:00:02,000", "", "", "", ""};
    // The fifth line is the one that stopped the reading and has no column to go to.
    QTest::newRow("five_lines_keep_four")
        << "srt_five_lines.srt" << 1
        << QStringList{"", "00:00:01,000", "00:00:02,000", "L1", "L2", "L3", "L4"};
    // Stopped at its timecode line: stored without times.
    QTest::newRow("stopped_at_timecode")
        << "srt_short_timecode.srt" << 2 << QStringList{"", "", "", "", "", "", ""};
    QTest::newRow("missing_final_blank_line")
        << "srt_no_final_blank.srt" << 2
        << QStringList{"", "00:00:03,000", "00:00:04,000", "Two", "last", "", ""};
    // The stored text has 3 + 92 + 4 = 99 characters with its tags, just within the limit, and
    // readFile expects no entry for title 4 of this file.
    QTest::newRow("carried_italic")
        << "srt_99_100.srt" << 4
        << QStringList{"", "00:00:07,000", "00:00:08,000", "<i>" + QString(92, 'c') + "</i>", "", "", ""};
}

void TestReaderSrt::storedTitles() {
    QFETCH(QString, sFile);
    QFETCH(int, iRows);
    QFETCH(QStringList, sCell);
    winMain w;
    w.show();
    readSrtx(w, sFile);
    QCOMPARE(rowCells(w, iRows), sCell);
}

void TestReaderSrt::lineEndsReadAlike() {
    for (const char* sFile : {"ends_lf.srt", "ends_crlf.srt", "ends_cr.srt"}) {
        winMain w;
        w.show();
        // The 8 are lines: number, timecode, two texts and a blank for the first title, then
        // number, timecode and text for the second. CR LF must count as one line end, or this file
        // would give more.
        QCOMPARE(w.fFileSize(testutil::fixture(sFile)), 8);
        QCOMPARE(readSrtx(w, sFile), 0);
        QVERIFY2(w.gFileErro.isEmpty(), sFile);
        QCOMPARE(w.gRowsMaxi, 3);
        QCOMPARE(rowCells(w, 1), QStringList({"", "00:00:01,000", "00:00:02,000", "First", "title", "", ""}));
        QCOMPARE(rowCells(w, 2), QStringList({"", "00:00:03,000", "00:00:04,000", "Second", "", "", ""}));
        QCOMPARE(w.gGridCols, 2);
    }
}

void TestReaderSrt::timeOrderStartsFreshPerFile() {
    winMain w;
    w.show();
    // This file has to read without problems, since a faulty timecode would not move the
    // remembered time and the second read would then prove nothing.
    QCOMPARE(readSrtx(w, "srt_late.srt"), 0);
    // Numbered from 5, so nothing in the file itself restarts the order.
    QCOMPARE(readSrtx(w, "srt_from5.srt"), 0);
    // Both files go through the same window. If the late time out of the first survived, the early
    // titles of the second would be reported as starting before the previous time out.
    QCOMPARE(problems(w), QStringList());
}

void TestReaderSrt::widestUsesTitleNumber() {
    winMain w;
    w.show();
    readSrtx(w, "srt_from5.srt");
    // "Seven" is the widest line: grid row 3, title number 7.
    QCOMPARE(w.gFileMaxiRows[0], 3);
    // The row is a place in the grid, the line is the number in the file: numbering starts at 5,
    // so row 3 is title 7.
    QCOMPARE(w.gFileMaxiLine[0], 7);
    // Column 3 holds the first text line of a title, after the empty column and the two times.
    QCOMPARE(w.gFileMaxiColo[0], 3);
    QCOMPARE(w.gFileMaxiChar[0], 5);
}

void TestReaderSrt::numberLine_data() {
    QTest::addColumn<QString>("sText");
    // The number of the title before, 0 when none has been read.
    QTest::addColumn<int>("iLine");
    // The number to go on counting from; -1 tells the reader to stop.
    QTest::addColumn<int>("iBack");
    QTest::addColumn<QString>("sErro");
    QTest::addColumn<bool>("bWarn");

    QTest::newRow("empty") << "" << 3 << -1
                           << "|3 (file line 9) - Title number · unexpected empty line|3 (file line 9)" +
                                  sStop
                           << false;
    QTest::newRow("not_a_digit") << "x1" << 3 << -1
                                 << "|3 (file line 9) - Title number · expected: 3|3 (file line 9)" + sStop
                                 << false;
    QTest::newRow("next_number") << "4" << 3 << 4 << "" << false;
    // After 0 any number is taken as the start of the count.
    QTest::newRow("first_title_sets_count") << "7" << 0 << 7 << "" << false;
    // The entry is filed under the expected number, 4, but 5 is returned, so the titles after it
    // are counted from 5.
    QTest::newRow("skipped_number") << "5" << 3 << 5
                                    << "|4 (file line 9) - Title number · read: 5, expected: 4" << true;
    // The leading digit is enough to avoid a stop, but the text as a whole does not convert and
    // reads as 0.
    QTest::newRow("not_wholly_a_number")
        << "4a" << 3 << 0 << "|4 (file line 9) - Title number · read: 0, expected: 4" << true;
    // The count after the largest int must not wrap round.
    QTest::newRow("repeated_largest_number")
        << "2147483647" << 2147483647 << 2147483647
        << "|2147483648 (file line 9) - Title number · read: 2147483647, expected: 2147483648" << true;
}

void TestReaderSrt::numberLine() {
    QFETCH(QString, sText);
    QFETCH(int, iLine);
    QFETCH(int, iBack);
    QFETCH(QString, sErro);
    QFETCH(bool, bWarn);
    winMain w;
    QCOMPARE(w.fFileSrtxVeriNumb(9, sText, iLine), iBack);
    QCOMPARE(w.gFileErro, sErro);
    QCOMPARE(w.gWarn, bWarn);
}

void TestReaderSrt::timecodeLine_data() {
    QTest::addColumn<QString>("sText");
    // False only when the line is empty or does not have 29 characters. Other faults are noted and
    // the reading goes on.
    QTest::addColumn<bool>("bGoon");
    QTest::addColumn<QString>("sErro"); // after "|2 (file line 6) - "
    QTest::addColumn<int>("iPrev");     // in-order time out afterwards, from 00:00:01,500

    // Two times of 12 characters with the 5 of " --> " between them make the required 29. Most
    // rows below change one thing in this line; 3250 is its time out in milliseconds.
    const QString sGood = "00:00:02,000 --> 00:00:03,250";
    QTest::newRow("valid") << sGood << true << "" << 3250;
    QTest::newRow("empty") << "" << false << "Timecode · unexpected empty line|2 (file line 6)" + sStop
                           << 1500;
    QTest::newRow("28_characters") << sGood.chopped(1) << false
                                   << "Timecode · wrong length (should be 29 char.)|2 (file line 6)" + sStop
                                   << 1500;
    QTest::newRow("30_characters") << sGood + "0" << false
                                   << "Timecode · wrong length (should be 29 char.)|2 (file line 6)" + sStop
                                   << 1500;
    // Each rule is checked in the time in and in the time out.
    QTest::newRow("hours_time_in") << "0a:00:02,000 --> 00:00:03,250" << true
                                   << "Timecode · wrong hours format" << 1500;
    QTest::newRow("hours_time_out") << "00:00:02,000 --> a0:00:03,250" << true
                                    << "Timecode · wrong hours format" << 1500;
    // A non-digit in every digit position of every field, time in and time out.
    const std::pair<const char*, QList<int>> aField[] = {
        {"hours", {0, 1}}, {"minutes", {3, 4}}, {"seconds", {6, 7}}, {"milliseconds", {9, 10, 11}}};
    // The time out starts at 12 + 5 = 17, so the same field positions serve both times. Positions
    // 2, 5 and 8 are the separators and have their own rows below.
    for (int iOffs : {0, 17})
        for (const auto& [sField, aPosi] : aField)
            for (int iPosi : aPosi) {
                // A fresh copy each time keeps exactly one character wrong, so the message can
                // only come from that position.
                QString sLine = sGood;
                sLine[iOffs + iPosi] = u'x';
                QTest::newRow(qPrintable(QString("%1_digit_%2_%3")
                                             .arg(sField)
                                             .arg(aPosi.indexOf(iPosi) + 1)
                                             .arg(iOffs == 0 ? "time_in" : "time_out")))
                    << sLine << true << QString("Timecode · wrong %1 format").arg(sField) << 1500;
            }
    QTest::newRow("hours_separator_time_in")
        << "00-00:02,000 --> 00:00:03,250" << true << "Timecode · wrong separator, expected ':'" << 1500;
    QTest::newRow("hours_separator_time_out")
        << "00:00:02,000 --> 00-00:03,250" << true << "Timecode · wrong separator, expected ':'" << 1500;
    QTest::newRow("minutes_time_in") << "00:x0:02,000 --> 00:00:03,250" << true
                                     << "Timecode · wrong minutes format" << 1500;
    QTest::newRow("minutes_time_out")
        << "00:00:02,000 --> 00:0x:03,250" << true << "Timecode · wrong minutes format" << 1500;
    QTest::newRow("minutes_separator_time_in")
        << "00:00;02,000 --> 00:00:03,250" << true << "Timecode · wrong separator, expected ':'" << 1500;
    QTest::newRow("minutes_separator_time_out")
        << "00:00:02,000 --> 00:00;03,250" << true << "Timecode · wrong separator, expected ':'" << 1500;
    // A space is no digit either, so a number padded with a blank is refused.
    QTest::newRow("seconds_time_in") << "00:00:0 ,000 --> 00:00:03,250" << true
                                     << "Timecode · wrong seconds format" << 1500;
    QTest::newRow("seconds_time_out")
        << "00:00:02,000 --> 00:00:x3,250" << true << "Timecode · wrong seconds format" << 1500;
    QTest::newRow("milliseconds_separator_time_in")
        << "00:00:02.000 --> 00:00:03,250" << true << "Timecode · wrong separator, expected ','" << 1500;
    QTest::newRow("milliseconds_separator_time_out")
        << "00:00:02,000 --> 00:00:03.250" << true << "Timecode · wrong separator, expected ','" << 1500;
    QTest::newRow("milliseconds_time_in")
        << "00:00:02,0x0 --> 00:00:03,250" << true << "Timecode · wrong milliseconds format" << 1500;
    QTest::newRow("milliseconds_time_out")
        << "00:00:02,000 --> 00:00:03,25x" << true << "Timecode · wrong milliseconds format" << 1500;
    QTest::newRow("arrow") << "00:00:02,000 ==> 00:00:03,250" << true
                           << "Timecode · wrong 'time in' - 'time out' separator, expected ' --> '" << 1500;
    // Three faults in one line, the hours, a ":" and the ",", give only the entry for the hours,
    // the leftmost.
    QTest::newRow("first_failing_rule_only")
        << "0a:00-02.000 --> 00:00:03,250" << true << "Timecode · wrong hours format" << 1500;
    QTest::newRow("time_in_equals_time_out")
        << "00:00:02,000 --> 00:00:02,000" << true << "Timecode · time in >= time out" << 1500;
    QTest::newRow("time_in_after_time_out")
        << "00:00:04,000 --> 00:00:03,000" << true << "Timecode · time in >= time out" << 1500;
    // The times are in order within the line, 1000 before 3000, but 1000 is below the 1500 left by
    // the title before.
    QTest::newRow("before_previous_time_out")
        << "00:00:01,000 --> 00:00:03,000" << true << "Timecode · time in < previous time out" << 1500;
    // Starting exactly at the previous time out, 1500, is allowed, and the remembered time moves
    // on to 3000.
    QTest::newRow("touching_previous_time_out") << "00:00:01,500 --> 00:00:03,000" << true << "" << 3000;
    // Times are compared in milliseconds, as the timer plays them: 99 minutes are more than an hour.
    QTest::newRow("hours_count_most") << "01:00:00,000 --> 01:00:00,001" << true << "" << 3600001;
    // 99 minutes are 5,940,000 ms, more than the 3,600,000 of one hour, so the time in is the
    // later one. Comparing field by field from the hours would have let this pass.
    QTest::newRow("minutes_above_59_count_as_minutes")
        << "00:99:00,000 --> 01:00:00,000" << true << "Timecode · time in >= time out" << 1500;
    QTest::newRow("seconds_above_59_count_as_seconds")
        << "00:00:59,000 --> 00:00:99,000" << true << "" << 99000;
    // Digits of other scripts pass the digit test, so they must convert as well: the remembered
    // time has to become 3250 here, not 0.
    QTest::newRow("unicode_digits") << QString::fromUtf8("٠٠:٠٠:٠٢,٠٠٠ --> ٠٠:٠٠:٠٣,٢٥٠") << true << ""
                                    << 3250;
}

void TestReaderSrt::timecodeLine() {
    QFETCH(QString, sText);
    QFETCH(bool, bGoon);
    QFETCH(QString, sErro);
    QFETCH(int, iPrev);
    winMain w;
    // Stands for a title before this one that ended at 00:00:01,500. The rows about the previous
    // time out depend on it.
    w.gSrtxPrev = 1500;
    QCOMPARE(w.fFileSrtxVeriHour(6, sText, 2), bGoon);
    QCOMPARE(w.gFileErro, sErro.isEmpty() ? QString() : "|2 (file line 6) - " + sErro);
    // Only the kept problems raise the flag; a stop is announced by the reader.
    QCOMPARE(w.gWarn, bGoon && !sErro.isEmpty());
    // Only a line without any fault may move this time; after each problem or stop it must still
    // be 1500.
    QCOMPARE(w.gSrtxPrev, iPrev);
}

void TestReaderSrt::textLine_data() {
    QTest::addColumn<QString>("sText");
    QTest::addColumn<QString>("sErro"); // after "|4 (file line 12) - Text line · "

    QTest::newRow("99_characters") << QString(99, 'a') << "";
    QTest::newRow("100_characters") << QString(100, 'a') << "line length > 99 char.";
    // The literal is split because "c" is a hexadecimal digit and would be read as part of the
    // \x01 escape. Of the two control characters only the first is reported, and positions count
    // from 0.
    QTest::newRow("control_character") << "ab\x01"
                                          "c\x02"
                                       << "non-printable character (at 2)";
    // U+200B is a zero-width space: nothing is seen on screen, but it counts as non-printable.
    QTest::newRow("format_character") << QString::fromUtf8("a\u200bb") << "non-printable character (at 1)";
    QTest::newRow("unassigned") << QString("a") + QChar(0x0378) << "non-printable character (at 1)";
    // Each emoji takes two UTF-16 units but counts as one character, so the control character is
    // at 3 and not at 5.
    QTest::newRow("emoji_is_one_character")
        << QString::fromUtf8("\U0001F600\U0001F600x\x07") << "non-printable character (at 3)";
    // Half of a surrogate pair on its own is no character and is reported at its own position.
    QTest::newRow("lone_surrogate") << QString("ab") + QChar(0xD800) << "non-printable character (at 2)";
    // Private use characters are let through, unlike the unassigned one above.
    QTest::newRow("accents_and_private_use") << QString::fromUtf8("éà ") + QChar(0xE000) << "";
}

void TestReaderSrt::textLine() {
    QFETCH(QString, sText);
    QFETCH(QString, sErro);
    winMain w;
    // The result says whether the line is clean. False does not end the reading here, which is why
    // the flag goes up as it does for the other kept problems.
    QCOMPARE(w.fFileSrtxVeriText(12, sText, 4), sErro.isEmpty());
    QCOMPARE(w.gFileErro, sErro.isEmpty() ? QString() : "|4 (file line 12) - Text line · " + sErro);
    QCOMPARE(w.gWarn, !sErro.isEmpty());
}

void TestReaderSrt::closingLine() {
    winMain w;
    QVERIFY(w.fFileSrtxVeriBlan(8, "", 2));
    QVERIFY(w.gFileErro.isEmpty());
    // The same window is used again, so the check just before, that no entry was left, is what
    // makes the exact comparison below hold. Text in place of the blank line gives both a reason
    // and a stop.
    QVERIFY(!w.fFileSrtxVeriBlan(8, "more", 2));
    QCOMPARE(w.gFileErro,
             "|2 (file line 8) - Line break not found, empty line expected|2 (file line 8)" + sStop);
}

DARVO_TEST_MAIN(TestReaderSrt)
#include "tst_reader_srt.moc"

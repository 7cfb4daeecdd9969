/**
 * @brief Measuring the text cells of a title file at once: each distinct text once, on threads.
 */
#ifndef DARVO_FILEMEAS_H
#define DARVO_FILEMEAS_H

#include <QString>

#include <future>
#include <vector>

class QFont;

/// One text cell to measure for the widest lines.
struct objFileCell {
    QString sGrid;  ///< measured as it stands in the grid font
    QString sShow;  ///< measured without its tags in the display font; null: sGrid itself
    int iShow = -1; ///< the display width when already known (not measured again), else -1
};

/// The measures of one cell, each exactly what fFileWidt gives on the caller's thread.
struct objFileCellWidt {
    int iGrid = 0;     ///< sGrid in the grid font
    int iLeng = 0;     ///< sShow without tags in the display font
    int iChar = 0;     ///< characters of sShow without tags
    bool bSame = true; ///< sShow without tags is sGrid without tags (iLeng holds for the grid text)
};

/// Measures aCell: at once on the caller's thread when the cells are few, else on worker threads
/// while the caller goes on. Each distinct text of a font is measured once for the whole file,
/// by whichever worker (with fonts of its own) takes it. Needs a QGuiApplication. The result is in
/// the cells' order.
std::future<std::vector<objFileCellWidt>> fFileWidtCells(const QFont& qGrid, const QFont& qShow,
                                                         std::vector<objFileCell> aCell);

/// Whether fFileWidtCells measures the grid font at all (true, the start value). A caller that
/// shows no grid needs the grid width of the widest lines alone: it measures those itself.
void fFileWidtGrid(bool bGrid);
bool fFileWidtGrid();

/// Most worker threads fFileWidtCells uses; 0 (the start value) means one per processor the
/// process may run on (its affinity mask).
void fFileWidtThreads(int iThre);

#endif

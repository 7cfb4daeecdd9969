/**
 * @brief Measuring many title lines at once: each distinct text once, spread over threads.
 */
#ifndef DARVO_FILEMEAS_H
#define DARVO_FILEMEAS_H

#include <QString>

#include <vector>

class QFont;

/// Widths of aText in qFont, each exactly what fFileWidt gives with a QFontMetrics of qFont.
/// Each distinct text is measured once; large sets are shared out among worker threads, each
/// with a font and metrics of its own. Needs a QGuiApplication.
std::vector<int> fFileWidtMany(const QFont& qFont, const std::vector<QString>& aText);

/// Most worker threads fFileWidtMany uses; 0 (the start value) means one per core.
void fFileWidtThreads(int iThre);

#endif

/**
 * @brief The title grid and its movable, resizable frame.
 */
#ifndef DARVO_DIAGRID_H
#define DARVO_DIAGRID_H

#include <QFrame>
#include <QTableWidget>

/// The grid frame.
class diaGridSkin : public QFrame {
    Q_OBJECT
public:
    explicit diaGridSkin(QWidget* parent) : QFrame(parent) {}
    void fRePosi() {}
};

/// The title grid: a start sentinel row, one row per title, an end sentinel row.
class diaGridC : public QTableWidget {
    Q_OBJECT
public:
    explicit diaGridC(QWidget* parent) : QTableWidget(parent) {}
};

#endif

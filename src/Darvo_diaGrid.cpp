/**
 * @brief The title grid and its frame.
 */
#include "Darvo_diaGrid.h"

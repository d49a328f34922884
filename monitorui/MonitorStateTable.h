#pragma once

#include <vector>

#include "monitor/StateWords.h"

class QTableWidget;

// Fills a three-column table (what, channel A, channel B) from the state in
// words: the instrument's own lines first (their value across both channel
// columns), then each channel line with A's and B's values side by side.
void FillStateTable(QTableWidget* table, const std::vector<TStateRow>& rows);

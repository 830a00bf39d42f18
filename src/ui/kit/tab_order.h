#pragma once

class QWidget;

/// Lets the Tab key go through the window's controls as they are laid out, whatever order they were made in:
/// row by row within a group, group by group, column by column, and the buttons at the foot last.
void orderTabsByLayout(QWidget& window);

#pragma once

// What the results window shows, as the settings hold it.

struct ResultSettings;

enum class ResultView { EnergyBars = 1, PowerBars = 2, Duration = 3, Supply = 6 };
enum class FigureKind { Energy, Power };

constexpr bool showsBars(ResultView view) {
    return view == ResultView::EnergyBars || view == ResultView::PowerBars;
}

/// A code that is no view counts as the energy bars.
ResultView viewOf(const ResultSettings& settings);
void setView(ResultSettings& settings, ResultView view);

/// Whether the table of figures stands beside the charts. It can be shown only beside a view: with a stored
/// code that is none, asking for it leaves it hidden.
bool figuresShown(const ResultSettings& settings);
void setFiguresShown(ResultSettings& settings, bool shown);
/// The settings menu's switch: figures of the view's own code, or none.
void switchFiguresOfTheView(ResultSettings& settings, bool shown);

/// The table follows a bar chart. Beside the duration diagrams the user chooses.
FigureKind figureKindOf(const ResultSettings& settings);
void setFigureKind(ResultSettings& settings, FigureKind kind);
/// The building's net needs follow the view, not the table: energies beside the energy bars and the duration
/// diagrams, powers beside the others.
FigureKind netNeedKindOf(const ResultSettings& settings);

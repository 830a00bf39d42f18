#pragma once

#include "project/loads/summer_season.h"
#include "results/season_hours.h"
#include "ui/kit/dialog.h"

/// The division as the user edits it, and how it is shown.
struct SummerSeasonDraft {
    SommarDeffClass season;
    /// Without spring/autumn: which of summer and winter is entered, the other being the rest. Nothing
    /// can be entered until one is chosen.
    enum class Entered { Neither, Summer, Winter } entered = Entered::Neither;
    /// Whether `entered` was chosen here: a division opened without spring/autumn has winter entered, with
    /// neither option marked.
    bool chosen = false;
    bool lineGraph = false;  ///< step lines rather than stacked bars
};

SummerSeasonDraft summerSeasonDraftOf(const SommarDeffClass& season);

/// Makes summer the whole year (or winter), and the other part nothing.
void setWholeYear(SommarDeffClass& season, YearPart part);
/// Switches spring/autumn off or on. Without it, summer or winter is to be chosen before entering days.
void setNoSpringAutumn(SummerSeasonDraft& draft, bool none);
/// Without spring/autumn, the chosen part is entered and the other follows as the rest of each month.
void chooseEntered(SummerSeasonDraft& draft, SummerSeasonDraft::Entered entered);

/// "Totalt 92,0 dagar eller 25,2 %".
QString seasonTotal(const SommarDeffClass& season, YearPart part);

/// Divides the months between summer, winter and spring/autumn, and shows how the hours of the site's
/// temperatures fall into them. `statistics` are those of the latest run, if any.
class SommarDeff : public DraftDialog<SummerSeasonDraft> {
public:
    SommarDeff(const SommarDeffClass& season, const ClassStatistics* statistics, QWidget* parent);

protected:
    /// Every entry counts as it is made, so the close box, like Avbryt and Escape, keeps them as OK does.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addPart(Form form, YearPart part);
    void addGraph(Form form);

    const ClassStatistics* statistics_;
};

class Workspace;
/// Edits the project's division of the year. It moves no figure, so nothing is calculated.
void editSummerSeason(QWidget* parent, Workspace& workspace);

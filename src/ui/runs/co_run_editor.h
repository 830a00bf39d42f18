#pragma once

#include <functional>
#include <optional>

#include "measures/co_run.h"
#include "project/corun/co_run_editing.h"
#include "ui/kit/dialog.h"
#include "ui/runs/zone_result_editor.h"

class CoRunSession;
class QGridLayout;
class QLabel;
class QListWidget;
class QWidget;

/// The co-run in words, filled once when it opens: the zones and their shares, and a line per cell.
Dialog* coRunStatusWindow(const CoRunLayout& layout, QWidget* parent);

/// The co-run editor: the number of area and time zones, their shares, and a project file for every zone
/// cell. It edits a draft of the session's layout; OK hands the draft back, Cancel and the close box drop it.
class CoRunEditor : public Dialog {
public:
    enum class Mode {
        RunAtOk,     ///< OK checks the layout, and the session then runs it
        ZoneByZone,  ///< each zone is calculated when its file is chosen; RUN combines them
    };

    CoRunEditor(CoRunSession& session, Mode mode, QWidget* parent);
    Mode mode() const { return mode_; }

    std::optional<CoRunLayout> edit() { return exec() == Accepted ? std::optional(draft_) : std::nullopt; }
    const CoRunLayout& draft() const { return draft_; }

    // What the buttons do, for the tests as well.
    void chooseAreaZones(int count);
    void chooseTimeZones(int count);
    void editAreaZone(int zone);
    void editTimeZone(int zone);
    void editCell(int t, int a);
    /// The other mouse button on a calculated cell of the zone-by-zone editor: its figures in the result
    /// editor.
    void showCellResults(int t, int a);
    /// Puts `path` into the cell, reads its area or calculates it.
    void confirmCell(int t, int a, const QString& path);
    void checkTime();
    /// The whole building of the zones calculated so far, in the result editor.
    void combine();
    void loadFrom(const QString& path);

protected:
    bool confirm() override;

private:
    void redraw();
    void fillGrid();
    /// The result editor beside this window on `results`; `take` gets what its OK gives back.
    void showResultsBeside(EditedResults results, const ResultSaving& saving,
                           std::function<void(const EditedResults&)> take);
    QWidget* statusPanel();
    void fillStatus();

    CoRunSession& session_;
    Mode mode_;
    CoRunLayout draft_;
    double typedTotal_ = 0;  ///< what the total-area field reads
    GridFigures grid_;
    ZoneGrid zoneResults_;  ///< of the zones calculated so far
    bool warningHidden_ = false;
    bool statusShown_ = false;
    /// Set by an answer to the time check: the notice that the times do not add up stays away until the
    /// grid is drawn again.
    bool timeNoticeAnswered_ = false;
    int areaCount_ = 0;  ///< as the choices show them
    int timeCount_ = 0;

    QGridLayout* cells_ = nullptr;
    QWidget* cellHost_ = nullptr;
    QGridLayout* zones_ = nullptr;  ///< the time zones' column and the area zones' beside it
    QListWidget* status_ = nullptr;
};

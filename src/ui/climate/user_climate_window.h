#pragma once

#include "climate/user_climate_pattern.h"
#include "printing/canvas/canvas.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Duration curves of the site's temperatures, day and night, fictive and outdoor, with a pattern laid
/// over them: one temperature all year, or a lower limit. The pattern is the window's own.
class UserClimateWindow : public Dialog {
public:
    UserClimateWindow(const Workspace& workspace, QWidget* parent);

    const UserClimateTables& tables() const { return tables_; }
    void choose(int period, int kinds) {
        period_ = period;
        kinds_ = kinds;
    }
    /// Applies the fixed value (mode 0) or the lower limit (mode 1) to the chosen parts and kinds.
    void apply(int mode);
    /// The level count typed: the entries of the level list, or a hint where it is not 2..999.
    void setLevelCount(const QString& text);
    int levelEntries() const { return levelCountOff_ ? -1 : levels_; }
    /// Top and bottom of the diagram, classes.
    std::pair<double, double> bounds() const;

private:
    std::vector<std::pair<DayPart, PatternKind>> chosen() const;
    void draw(const Canvas& canvas) const;

    UserClimateTables tables_;
    int period_ = 0;  ///< 0 day and night, 1 day, 2 night
    int kinds_ = 0;   ///< 0 both, 1 fictive, 2 outdoor
    int mode_ = 0;    ///< 0 one value all year, 1 a lower limit, 2 a number of levels, 3 an upper limit
    double level_ = 10;
    double coldLevel_ = 12;
    // The levels and the upper limit are asked for but not laid over the curves: there is no rule for them.
    QString levelCount_ = "2";
    int levels_ = 2;              ///< the entries of the level list
    bool levelCountOff_ = false;  ///< the count lies outside 2..999
    int level_choice_ = 0;
    double levelTemperature_ = 0;  ///< °C
    double levelHours_ = 1;
    double upperLevel_ = 0;    ///< °C
    bool curvePanel_ = false;  ///< once shown, the curve panel stays until the window closes
    bool curveChoice_[4] = {};
    int automatic_ = 0;
    double highest_ = 20;
    double lowest_ = -30;
};

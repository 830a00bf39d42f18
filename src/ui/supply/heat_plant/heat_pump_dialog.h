#pragma once

#include <functional>
#include <limits>

#include "project/supply/units/heat_pump_ratings.h"
#include "ui/kit/dialog.h"

/// Chooses one of the built-in lists of rating points.
class RatingListDialog : public DraftDialog<int> {
public:
    explicit RatingListDialog(QWidget* parent);
};

/// The table of COP factors: a row for each heat-carrier temperature, a column for each brine temperature.
class CopTableDialog : public DraftDialog<CopFactorTable> {
public:
    /// `follow`, where given, is told the table after each change made in it.
    CopTableDialog(CopFactorTable table, QWidget* parent,
                   std::function<void(const CopFactorTable&)> follow = {});
};

/// A heat pump as its data sheet gives it: rating points, and COP curves from a table of factors over brine
/// and heat-carrier temperatures. It works on its own data alone: no unit reads it, and nothing is saved.
class HeatPump : public Dialog {
public:
    struct State {
        HEATPUMP_EN_ALL_Class points;
        int selected = -1;  ///< the point in the fields; -1 for none
        /// What the point's fields show. A click on a point fills them; an edit reaches the point only while
        /// one is chosen, and with none they keep their texts. The temperatures show "-" until a point gives
        /// them a value (NaN here, nowhere else).
        HEATPUMP_EN_Class fields{.HeatCarrierTemp = std::numeric_limits<float>::quiet_NaN(),
                                 .BrineTemp = std::numeric_limits<float>::quiet_NaN(),
                                 .HeatPower = 10,
                                 .ElectricalPower = 10,
                                 .PowerControlLevel = 50,
                                 .Name = {},
                                 .Standard = {}};
        CopFactorTable table;
        int preset = 0;           ///< 0: the table as typed
        QString NrOfUnits = "1";  ///< as typed; nothing reads it
    };

    explicit HeatPump(QWidget* parent);

    State& state() { return state_; }
    void select(int point);
    void choosePreset(int preset);
    /// Loads a built-in list of rating points.
    void loadList(int index);

private:
    void addPoints(Form side);
    void addCurves(Form side);
    void editTable();
    HEATPUMP_EN_Class* point();

    State state_;
};

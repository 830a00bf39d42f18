#pragma once

#include <array>
#include <memory>

#include "project/envelope/building.h"
#include "ui/kit/form.h"

/// Rows with a cell for each facade, of which one, two or all four are shown and typed; the others follow
/// those.
class FacadeGroup {
public:
    struct Setup {
        QString name;                ///< the object name of the mode's choice
        QString questionBeforeOne;   ///< asked before values are overwritten; empty for no question
        QString questionBeforeTwo;   ///< the same for the step from four values to two
        bool offersOpposite = true;  ///< two values can be chosen
        /// The texts of the three choices: one value for all facades, for opposite facades, for each facade.
        std::array<int, 3> choices{1932, 1931, 1933};
        /// The headings of the two values for opposite facades: south with north, east with west.
        std::array<int, 2> pairs{1943, 1942};
    };

    /// `mode` holds a FacadeInputMode.
    FacadeGroup(Form form, const Bound<int>& mode, const Setup& setup);

    Row numbers(LiveText label, const std::function<float&(Facade)>& value, const NumberOptions& options);
    Row checks(const QString& label, const std::function<StoredFlag&(Facade)>& value);

private:
    template <class Shown, class Stored, class MakeCell>
    QList<QWidget*> cells(const std::function<Stored&(Facade)>& value, MakeCell makeCell);

    Form form_;
    std::function<FacadeInputMode()> mode_;
    /// For each row, what makes its followers follow. The controls outlive the group, so they share it.
    std::shared_ptr<QList<Action>> spreads_ = std::make_shared<QList<Action>>();
};

#pragma once

#include "project/loads/hot_water/hot_water_input.h"
#include "ui/kit/dialog.h"

/// The design power and the yearly energy of the domestic hot water.
class HotWaterDialog : public DraftDialog<HotWaterDraft> {
public:
    HotWaterDialog(const HotWaterDraft& hotWater, QWidget* parent);

    /// The user asked for the detailed model's dialog instead.
    bool switchRequested() const { return switch_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addPower(Form form);
    void addEnergy(Form form);
    void addCirculation(Form form);
    /// The energy from the use of water. Given up, it still keeps the water per flat and its hot share.
    void useWater();
    void addDayDistribution(Form form);
    void addYearDistribution(Form form);
    /// A quantity of the chain, with its Auto box, whose flag is a StoredFlag or, where it is not stored, a
    /// bool.
    template <class Flag>
    Row addLinked(Form& form, const QString& name, LiveText label, Bound<double> value, Flag& automatic,
                  NumberOptions options);

    QVV_Class& record() { return draft().record; }
    Bound<double> inShownUnit(float& perSquareMetre);
    QString energyUnit() const;

    bool switch_ = false;
};

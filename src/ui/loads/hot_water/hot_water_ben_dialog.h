#pragma once

#include <optional>

#include "project/loads/hot_water/hot_water_ben.h"
#include "ui/kit/dialog.h"

/// The water and hot water of a number of flats, as an aid: nothing of it reaches the project. What it holds
/// stays for its next opening while the window that opened it is open.
struct Wizard {
    double flats = 0;
    double perFlat = 100;  ///< m³ a year, counted whole
    double share = 45;     ///< of the water that is hot, %
    double water = 0;      ///< m³ a year
    double hotWater = 0;   ///< m³ a year
    double energy = 0, specific = 0;
};
class WaterUseWizard : public DraftDialog<Wizard> {
public:
    WaterUseWizard(const Wizard& wizard, bool taps, QWidget* parent);
};

/// Domestic hot water by the normalised user input of the building rules.
class HotWaterBenDialog : public DraftDialog<BenDraft> {
public:
    HotWaterBenDialog(const BenDraft& draft, QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addBuilding(Form form);
    void addPower(Form form);
    void addEnergy(Form form);
    void addTemperatures(Form form);
    void addDay(Form form);
    void addWeek(Form form);
    void addYear(Form form);
    void addMonth(Form form);
    void showWizard();
    void editDetails();
    /// The energy of a share, as the energy boxes show it.
    QString shareEnergy(double share, bool weekend) const;
    QString energyUnit() const;
    /// A note beside a figure that cannot be worked out, shown while `shown` holds.
    QLabel* zeroNote(const QString& text, const QString& name, std::function<bool()> shown);
    /// The unit the count and the flow per unit are given in: flats, taps, or as the window first names them
    /// ("Övriga" keeps what the type before it set).
    enum class Units { AsOpened, Flats, Taps };
    Units units_ = Units::AsOpened;
    /// The aid's boxes, from its first opening on.
    std::optional<Wizard> wizard_;
};

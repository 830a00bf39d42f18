#include "ui/loads/hot_water/water_use_dialog.h"

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"

namespace {

Bound<double> followedBy(const Bound<double>& value, const Action& derive) {
    return {value.get, [=](double typed) {
                value.set(typed);
                derive();
            }};
}

}  // namespace

WaterUseDialog::WaterUseDialog(const HotWaterDraft& hotWater, QWidget* parent)
    : DraftDialog(Strings(16240), hotWater, parent),
      flats_(hotWater.record.Lägenh) {  // Energy from the use of water
    deriveWater();
    const bool dwellings = hotWater.building() == HotWaterBuilding::Dwellings;
    const Action fromFlats = [this] { deriveWater(); }, fromWater = [this] { deriveHotWater(); };
    const NumberOptions volume{.unit = Strings(3642), .decimals = 1};  // m³/year

    // Number of flats or taps, and the water that each uses. The record packs the latter with the share into
    // one float, hence their limits. The flats and the volumes take any number: the energies worked out from
    // them are never below 0, and a typed energy is refused below 0 as the window's own energy box refuses
    // it.
    form()
        .number(Strings(dwellings ? 966 : 2861), followedBy(flats_, fromFlats), {.unit = Strings(3640)})
        .named("flats");
    form()
        .number(Strings(3634), followedBy(draft().waterPerFlat, fromFlats),
                {.unit = Strings(3641), .min = 0, .max = 8000})
        .named("perFlat");
    form().number(Strings(3635), followedBy(water_, fromWater), volume).named("water");  // Use of water
    form()
        .number(Strings(3636),
                followedBy(scaled(draft().hotWaterShare, 100), fromWater),  // Share that is hot
                {.unit = "%", .decimals = 1, .min = 0, .max = 99.9})
        .named("share");
    form().number(Strings(3637), hotWater_, volume).named("hotWater");  // Use of hot water
    // Energy for hot water, in MWh/year and in kWh/m²,year
    form().number(Strings(3638), total_, {.unit = Strings(3643), .decimals = 1, .min = 0}).named("total");
    form().number(Strings(3639), perArea_, {.unit = Strings(3644), .decimals = 1, .min = 0}).named("perArea");
}

void WaterUseDialog::deriveWater() {
    water_ = flats_ * draft().waterPerFlat;
    deriveHotWater();
}

void WaterUseDialog::deriveHotWater() {
    hotWater_ = water_ * draft().hotWaterShare;
    total_ = energy(true) * draft().floorArea / 1000.0;
    perArea_ = energy(false);
}

float WaterUseDialog::energy(bool wholeBuilding) const {
    HotWaterDraft shown = draft();
    shown.record.sorv = wholeBuilding;
    return energyOfHotWater(shown, hotWater_);
}

bool WaterUseDialog::confirm() {
    draft().hotWaterShare = std::round(draft().hotWaterShare * 1000) / 1000;
    // The energy of the building or per m², as the view has it, typed or worked out.
    const double perArea =
        draft().record.sorv ? divideOr(total_ * 1000, double{draft().floorArea}) : perArea_;
    setHotWaterEnergy(draft(), static_cast<float>(perArea));
    return true;
}

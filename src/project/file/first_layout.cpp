#include "project/file/first_layout.h"

#include <QtEndian>

#include "core/filing_steps.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/stored_string.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/file/building_fields.h"
#include "project/file/control_fields.h"
#include "project/hvac/set_point_rules.h"
#include "project/project.h"

namespace {

using enum DayPart;
using enum Season;

constexpr int roomTypeCount = 5;

/// A value filed together with its type, as the language of those years filed a value of any type: a 16-bit
/// type code and then the value in that type's own form. Gives it as a real number; one that is only passed
/// over may also be null or a text that is no number.
float taggedValue(BinaryReader& file, bool kept = true) {
    switch (const auto type = file.next<std::int16_t>()) {
        case 0: return 0;  // empty
        case 1:
            if (kept) file.fail("null in place of a number");
            return 0;
        case 17: return static_cast<unsigned char>(file.raw(1)[0]);
        case 2:
        case 11: return file.next<std::int16_t>();
        case 3: return static_cast<float>(file.next<std::int32_t>());
        case 4: return file.next<float>();
        case 5:
        case 7: return static_cast<float>(file.next<double>());
        case 6: return static_cast<float>(static_cast<double>(file.next<std::int64_t>()) / 10000);
        case 8: {
            const auto length = file.next<std::int16_t>();
            if (length < 0) file.fail("text of negative length");
            const QString text = QString::fromLatin1(file.raw(length));
            if (!kept) return 0;
            bool number = false;
            const double value = text.trimmed().replace(',', '.').toDouble(&number);
            if (!number) file.fail("text in place of a number");
            return static_cast<float>(value);
        }
        default: file.fail(QString("value of type %1").arg(type));
    }
}

/// The first two old sites had no neighbour between them and the third.
std::int32_t siteFromOldNumber(std::int16_t old) {
    if (old >= 4 && old <= 9) return old - 1;
    return old;
}

void mapUserFlowChoice(std::int16_t stored, DesignFlowChoice& choice) {
    if (stored == -1 || stored == 1) choice = DesignFlowChoice::ComputedUpToMax;
    if (stored == 0) choice = DesignFlowChoice::Max;
}

/// Persons and machines had one season; lighting had two, winter first.
void roomTypeRecord(BinaryReader& file, RoomType& room, DayType day) {
    auto& lighting = room.load(day, LoadKind::Lighting);
    auto& persons = room.load(day, LoadKind::Persons);
    auto& machines = room.load(day, LoadKind::Machines);
    const auto lightingValues = [&](LoadValues& values) {
        file(values(Day, Winter), values(Night, Winter), values(Day, Summer), values(Night, Summer));
    };
    const auto oneSeason = [&](LoadValues& values) {
        file(values(Day, Summer), values(Night, Summer));
        values(Day, Winter) = values(Day, Summer);
        values(Night, Winter) = values(Night, Summer);
    };

    file(room.Lv_diff_area);
    fileFlags(file, lighting.LI_Different_in_Year);
    persons.LI_Different_in_Year = machines.LI_Different_in_Year = false;
    lightingValues(lighting.Lv_Load);
    oneSeason(persons.Lv_Load);
    oneSeason(machines.Lv_Load);
    room.Ps_Typename = ReadCodedString(file);
    lightingValues(lighting.Lv_SamEne);
    oneSeason(persons.Lv_SamEne);
    oneSeason(machines.Lv_SamEne);
    for (RoomLoad& load : room.day(day).kind) load.Lv_SamEff = load.Lv_SamEne;
}

/// The day-part values of the older set-points, of which the file gave the day part only.
void dayValueForBoth(BinaryReader& file, PerDayPart<float>& values) {
    file(values(Day));
    file.spare<float>();
    values(Night) = values(Day);
}

class FirstLayout {
public:
    FirstLayout(BinaryReader& file, Project& project, QStringList& notices)
        : file_(file), project_(project), notices_(notices) {}

    void read(int version) {
        ClimateControl& control = project_.control(day_);
        control.Lv_extrem.fill(0);

        ReadCodedString(file_);  // the path that it was saved under: the project takes its name from its file
        envelope();
        dayValueForBoth(file_, control.setPoints.Lv_MinTillatenTemp);
        dayValueForBoth(file_, control.setPoints.Lv_MaxTillatenTemp);
        ReadCodedString(file_);  // a text that nothing uses
        fileFlags(file_, project_.freeHeat.SOLBELASTNING);
        file_.spare<float>();  // the heated area, which follows again
        buildingAndSystem();
        loads();
        identificationAndSite();
        if (version > 199602) {
            // Night flow, design cooling temperature and the movable shading, which all take defaults.
            file_.spare<std::int16_t>();
            file_.spare<float>(7);
        }
        giveDefaults();

        const auto closing = file_.next<float>();
        closingChecks(version, closing);
    }

private:
    void envelope() {
        Building& building = project_.building;
        envelopeFields(file_, building);
        Roof& roof = building.Bv_Roof;
        roof.windows = {.area = 0, .solarFactor = 0.67F, .uValue = 2, .glassShare = 100};
        roof.windowsShaded = true;
        roof.windowCurtains = 0;
        sums_ = envelopeSums(building);
    }

    void buildingAndSystem() {
        Building& building = project_.building;
        ClimateControl& control = project_.control(day_);

        building.Omgivning.ByggnadsVinkel = taggedValue(file_);
        building.Bl_Vind = roundToInt(file_.next<float>()) != 0;
        file_(building.Bv_TotalOmgivningsyta, building.Bv_Totalyta);
        if (building.Bv_Totalyta == 0) {
            notices_ << Strings(1259);  // The heated floor area is 0
            building.Bv_Totalyta = 1;
        }
        file_(building.Bl_BaseArea, building.Pl_stdkomp);

        mapUserFlowChoice(file_.next<std::int16_t>(), control.flows.Bl_UserFlowSel);
        auto type = static_cast<std::int16_t>(control.Bv_Systemval);
        file_.bounded(type, 0, static_cast<int>(SystemType::Other), "system type");
        control.Bv_Systemval = static_cast<SystemType>(type);
        file_(control.recovery.Bv_Verkningsgrad);
        file_(control.supplyAir.Bv_SupplyAirTemp_low, control.supplyAir.Bv_SupplyAirTemp_high);
        file_(control.flows.Bv_MinFlow, control.flows.olderMinFlow, control.flows.Bv_SupplyAirFlow_Max);
        storageAndFlowFields(file_, building, control);
        file_.spare<std::int16_t>(2);  // the two unit choices that the whole table below repeats
        file_(project_.Bv_FlowSort);
        airHandlerFields(file_, control);
        layerAndVolumeFields(file_, building, control, project_.carried.Bl_CoolLimit, project_.Partdesk);
        control.cooling.Bl_ACnight = true;
        control.fans.Bl_DetaljFan.IsSet = 0;
        file_.spare<std::int16_t>();
    }

    void loads() {
        InternalLoads& loads = project_.loads;
        fileFlags(file_, loads.Ll_diff_area_m2);
        loads.roomTypes.resize(roomTypeCount);
        for (RoomType& room : loads.roomTypes) roomTypeRecord(file_, room, day_);
    }

    void identificationAndSite() {
        ClimateControl& control = project_.control(day_);
        file_(project_.building.windows.Lv_InternalShade, control.flows.Pv_BrytPunkt);
        fileFlags(file_, project_.carried.Bv_NUTEK);
        for (IdText text : Range<IdText::AssignmentNumber, IdText::Id3>{})
            codedLines(file_, project_.identification.Bs_beskriv(text));
        fileFlags(file_, control.fans.Bv_NightFan, control.cooling.Bl_FreeCool);
        project_.site.climate.Kl_SiteNr = siteFromOldNumber(file_.next<std::int16_t>());
        taggedValue(file_, false);
        file_.spare<float>(2);
        file_(project_.Pv_ChangeTime);
    }

    void giveDefaults() {
        ClimateControl& control = project_.control(day_);
        SetPoints& setPoints = control.setPoints;
        control.flows.Bv_NightOnlyLowFlow = false;
        control.cooling.Bv_CoolingDimTemp = setPoints.Lv_MaxTillatenTemp(Day);
        project_.building.shading.roof.Bv_ShadeOnTemp = {-99, -98};
        project_.building.shading.roof.Bv_ShadeFaktorDir = {1, 0};
        project_.building.shading.roof.Bv_ShadeFaktorDiff = {1, 1};
        project_.loads.Bv_Ene_Eff = project_.loads.Bv_A_Sam = true;
        project_.Bv_ExtraEl.assign(6, ExtraElUser{});
        setPoints.Lv_BörTemp = setPoints.Lv_MaxTillatenTemp;
        setPoints.Lv_BörTemp2.fill(notSet);
        project_.hotWaterRecord.Eff.fill(0);
        project_.hotWaterRecord.Ene.fill(0);
    }

    void closingChecks(int version, float closing) {
        Roof& roof = project_.building.Bv_Roof;
        if (sums_.uValue == 0) {
            notices_ << Strings(1261);  // No U-values
            roof.uValue = 1;
        }
        if (sums_.area == 0) {
            notices_ << Strings(1262);  // No areas
            roof.area = 1;
        }
        if (closing != static_cast<float>(version)) {
            const QString mismatch =
                Strings(1263) + QString::number(version) + " - " + QString::number(closing) + '\n';
            notices_ << mismatch;
            throw FileError(mismatch);
        }
    }

    BinaryReader& file_;
    Project& project_;
    QStringList& notices_;
    /// A file of these years knows one day type, the one it is calculated with, whichever a window shows.
    DayType day_ = DayType::Workday;
    EnvelopeSums sums_;
};

}  // namespace

void ReadProject1996(BinaryReader& file, Project& project, int version, QStringList& notices) {
    FirstLayout(file, project, notices).read(version);
}

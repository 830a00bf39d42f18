#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/indices.h"
#include "core/stored_flag.h"

using LoadValues = Array<float, DayParts, Seasons>;

/// One kind of load in one room type on one day type.
struct RoomLoad {
    StoredFlag LI_Different_in_Year = false;  ///< summer and winter differ
    LoadValues Lv_Load;                       ///< W per m² of the room type
    LoadValues Lv_SamEne{1, 1, 1, 1};         ///< coincidence factor for energy
    LoadValues Lv_SamEff{1, 1, 1, 1};         ///< coincidence factor for power
    bool operator==(const RoomLoad&) const = default;
};

/// A refrigerated counter or other local cooling unit. The file holds the two powers of the working day.
struct LocalCooling {
    LoadValues electricPower;  ///< stored load kind 0: W/m²
    LoadValues coolingPower;   ///< stored load kind -1: W/m²
    LoadValues hours;          ///< load kind -2: operating time per day part, h
    bool operator==(const LocalCooling&) const = default;
};

/// The loads of one room type on one day type.
struct RoomLoads {
    Array<RoomLoad, LoadKinds> kind;
    LoadValues persons;  ///< stored load kind 5: their number, used while Lv_PersonAntal is set
    LocalCooling localCooling;
    bool operator==(const RoomLoads&) const = default;
};

struct LocalCoolingChoice {
    bool Present = false;     ///< the room type has a local cooling unit
    bool YearVaries = false;  ///< its summer and winter differ
    bool operator==(const LocalCoolingChoice&) const = default;
};

struct RoomType {
    QString Ps_Typename;
    float Lv_diff_area = 100;  ///< share of the heated floor area, %
    PerDayType<RoomLoads> day;
    LocalCoolingChoice Ll_CoolDisp;  ///< not in the file

    RoomLoad& load(DayType dayType, LoadKind kind) { return day(dayType).kind(kind); }
    const RoomLoad& load(DayType dayType, LoadKind kind) const { return day(dayType).kind(kind); }
    bool operator==(const RoomType&) const = default;
};

/// Lighting, persons and machines. A new value has one room type without loads.
struct InternalLoads {
    static constexpr int maxRoomTypes = 100;

    std::vector<RoomType> roomTypes{RoomType{}};
    StoredFlag USERDAY = false;           ///< the weekend has loads of its own
    StoredFlag Ll_diff_area_m2 = false;   ///< the areas are shown in m², not in %
    StoredFlag Bv_A_Sam = false;          ///< the coincidence factors are in use
    StoredFlag Bv_Ene_Eff = true;         ///< those for power equal those for energy
    StoredFlag Lv_PersonAntal = false;    ///< persons are given as a number per room type, not in W/m²
    float Lv_PersonVärmeValue = 80;       ///< heat from one person, W
    StoredFlag Bv_PersonVariated = true;  ///< it falls from all at 20 °C indoors to nothing at 33 °C

    int Ll_Max_rumstyper() const { return static_cast<int>(roomTypes.size()); }

    /// Room types are numbered from 1, as the schedules know them.
    RoomType& roomType(int number) { return roomTypes[offset(number)]; }
    const RoomType& roomType(int number) const { return roomTypes[offset(number)]; }

    bool operator==(const InternalLoads&) const = default;

private:
    std::size_t offset(int number) const {
        if (number < 1 || number > Ll_Max_rumstyper()) throwRangeError(number, 1, Ll_Max_rumstyper());
        return static_cast<std::size_t>(number - 1);
    }
};

/*
 * Files the ground constructions in binary form and works out the set temperatures of basement and
 * floor heating per outdoor-temperature class. One set of templates serves both directions: write
 * and read both enter at fields, so the order of its statements is the record's layout and the two
 * cannot drift apart. The basement comes first, then the floor heating, the slab, the walls and
 * the roof.
 */
#include "project/envelope/ground/ground_constructions.h"

#include "core/binary_filing.h"
#include "core/filing_steps.h"
#include "core/interpolation.h"

namespace {

// The surfaces are listed in record order, which differs from their order in the struct:
// BuildingZon stands before Ground. Sorting the list by declaration would swap the two surfaces'
// numbers in stored records.
template <class Filer>
void basementFields(Filer& file, Filed<Filer, Basement_Class> basement) {
    fileFlags(file, basement.Enabled);
    for (auto* surface : {&basement.Outdoor, &basement.BuildingZon, &basement.Ground, &basement.GroundSlab})
        file(surface->Area, surface->Uval, surface->UA);
    fileFlags(file, basement.GroundSlabAuto, basement.DifferentZoneEnabled, basement.Different_Day,
              basement.Different_Week);
    // All entries are filed, even those that the flags above leave unused, so the record's length
    // does not depend on the flags.
    for (auto& entry : basement.entries)
        file(entry.BasementTemp_High, entry.BasementTemp_Low, entry.OutDoorTemp_High, entry.OutDoorTemp_Low,
             entry.FromZone_Flow, entry.FromOutAir_Flow, entry.HeatFree, entry.HeatEl);
}

template <class Filer>
void floorHeatFields(Filer& file, Filed<Filer, FloorheatClass> heating) {
    file(heating.Enabled);  // on only at 1, kept as stored
    fileFlags(file, heating.Different_Day, heating.Different_Week);
    file(heating.UpperUVAL, heating.LowerUVAL);
    fileFlags(file, heating.AutoTemp);
    file(heating.PartOfHeating, heating.PartOfGround);
    for (auto& entry : heating.entries) {
        file(entry.FloorTemp_High, entry.FloorTemp_Low, entry.OutDoorTemp_High, entry.OutDoorTemp_Low);
        fileFlags(file, entry.CoolingEnabled);
        // A bool in memory, yet it takes the place of a float in the record, unlike CoolingEnabled
        // just before it.
        file.template as<float>(entry.FloorTemp_HighAuto);
    }
}

template <class Filer>
void fields(Filer& file, Filed<Filer, BuildingSheild_Class> constructions) {
    basementFields(file, constructions.Base.Basement);
    floorHeatFields(file, constructions.Base.FloorHeat);
    auto& slab = constructions.Base.GroundSlab;
    file(slab.AirInfluence, slab.Area, slab.Uval, slab.UA, slab.GroundTemp);

    // The upper bound is the size of Wall, 4, which keeps the loop below inside the array. Zero
    // and negative counts are within the range and file no wall at all. The count must come before
    // the walls, since reading needs it to know how many follow.
    file.bounded(constructions.NrOfWall, INT16_MIN, constructions.Wall.size(), "number of wall parts");
    for (int i = 1; i <= constructions.NrOfWall; ++i)
        file(constructions.Wall(i).values, constructions.Wall(i).flags);
    file(constructions.ROOF.values, constructions.ROOF.flags);
}

}  // namespace

float Basement_Value_Class::SetTemp(int c) const {
    return static_cast<float>(InterpolCapped(classTemperature(c), OutDoorTemp_High, OutDoorTemp_Low,
                                             BasementTemp_High, BasementTemp_Low));
}

// With the default entry, classes at 17 °C and warmer give 32 °C, and those at -20 °C and colder
// give 22 °C.
float Floorheat_Value_Class::MediaTemp(int c) const {
    return static_cast<float>(InterpolCapped(classTemperature(c), OutDoorTemp_High, OutDoorTemp_Low,
                                             FloorTemp_High, FloorTemp_Low));
}

// Spreading in place is sound because a serving entry serves itself: with both flags off, the
// entry for Workday and Day is copied onto itself and onto the others, so no source is overwritten
// before it is read.
void shareServingEntries(BuildingSheild_Class& constructions) {
    constructions.Base.Basement.spreadSharedEntries();
    constructions.Base.FloorHeat.spreadSharedEntries();
}

void write(BinaryWriter& file, const BuildingSheild_Class& constructions) { fields(file, constructions); }
void read(BinaryReader& file, BuildingSheild_Class& constructions) { fields(file, constructions); }

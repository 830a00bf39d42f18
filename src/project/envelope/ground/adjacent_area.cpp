#include "project/envelope/ground/adjacent_area.h"

#include "core/binary_filing.h"

namespace {

// The block also has places for intermediate results, which are always worked out anew. The spare table
// holds no result: it is carried as stored.
template <class Filer>
void fields(Filer& file, Filed<Filer, ExternalBuildingPart> area) {
    for (AdjacentSide side : adjacentSides) {
        file(area.Area(side), area.Area(side), area.Uval(side), area.GlasPart(side), area.ShadeWarm(side),
             area.ShadeCold(side));
        file.template spare<float>(2);  // Shading by day and by night.
        file(area.Temp(side));
    }
    file(area.BuildingTemp);
    file(area.BuildingTempLogic, area.FlowTempLogic);
    file.template spare<float>(2 * TempClasses::size);  // Heating and cooling power per class.
    for (int column : {-2, -1}) {
        file(area.SpareTable(column));
        file.template spare<float>(9);  // Blended operation by night and by day.
    }
    int column = 0;
    for (Season season : {Season::Winter, Season::Summer}) {
        for (DayPart part : dayParts) {
            auto& operation = area.operation(season, part);
            file(area.SpareTable(column++));
            file(operation.FlowTemp, operation.Flow, operation.LowTemp, operation.StartAirtempcooltemp,
                 operation.StopAirtempcooltemp, operation.MaxTemp, operation.AirCooling,
                 operation.Internalload, operation.InternalloadE);
        }
    }
}

}  // namespace

ExternalBuildingPart::ExternalBuildingPart() {
    for (Season season : seasons) operation(season, DayPart::Night) = {.LowTemp = 10, .MaxTemp = 40};
}

void write(BinaryWriter& file, const ExternalBuildingPart& area) { fields(file, area); }
void read(BinaryReader& file, ExternalBuildingPart& area) { fields(file, area); }

/*
 * Copies wall, window, shading and door figures between the building envelope and a list of four
 * wall records. Reading builds or refills a record from the envelope, and writing puts one record
 * back. The records are copies, so a change to one reaches the envelope only through the write.
 * Walls are numbered from 1, and both directions check the number before they change anything.
 */
#include "project/envelope/facade/facade_walls.h"

#include <stdexcept>

#include "core/rounding.h"

namespace {

// Wall 1 becomes facade value 0 and wall 4 value 3; 0 or 5 throws.
Facade facadeOf(int number) {
    if (number < 1 || number > 4) throw std::out_of_range("facade wall number");
    return static_cast<Facade>(number - 1);
}

}  // namespace

XX_Wall_Class& XX_Walls_Class::Wall(int number) {
    // Called only for its range check, since number 0 would index outside the array.
    facadeOf(number);
    return walls[number - 1];
}

const XX_Wall_Class& XX_Walls_Class::Wall(int number) const {
    facadeOf(number);
    return walls[number - 1];
}

// Refilling resets the same-as choices and the reflection to 0, while the name, `SolarArea`,
// `SolarShade` and `WindowShadeRev` keep what they held.
void SetFromOldData(XX_Wall_Class& wall, const Building& building, int number) {
    const Facade facade = facadeOf(number);
    wall.SimpleData = true;
    FacadeWallRecord& record = wall.Wall_Simple;
    const ::Wall& envelope = building.walls.Bv_Wall(facade);
    record.SameAs_A = record.SameAs_F = 0;
    record.WallArea = envelope.area;
    record.WallHeavyIndex = XX_Walls_Class::Get_IntertiaIndex(envelope.heaviness);
    record.WallHeavy = envelope.heaviness;
    record.WallUval = envelope.uValue;
    const Window& window = building.windows.Bv_Window(facade);
    record.SameAs_W = 0;
    record.WindowArea = window.area;
    record.WindowSolarfactor = window.solarFactor;
    record.WindowUval = window.uValue;
    record.WindowGlasArea = window.glassShare;
    // The envelope has one curtain value for all facades, so all four walls receive the same
    // figure.
    record.WindowIndCur = building.windows.Lv_InternalShade;
    record.WindowShade = building.windows.Bl_Avskuggning(facade) ? 1 : 0;
    record.WindowProp = 0;
    record.SameAs_P = 0;
    record.PortArea = building.doors.Bv_PortArea(facade);
    record.PortUVal = building.doors.Bv_PortUVal(facade);
}

XX_Walls_Class facadeWallsOf(const Building& building) {
    XX_Walls_Class list;
    const char* names[] = {"Söderfasad", "Österfasad", "Västerfasad", "Norrfasad"};
    for (int number = 1; number <= 4; ++number) {
        SetFromOldData(list.Wall(number), building, number);
        list.Wall(number).Name = names[number - 1];
    }
    return list;
}

void PutThisToOldData(XX_Wall_Class& wall, Building& building, int number) {
    const Facade facade = facadeOf(number);
    wall.SimpleData = true;
    const FacadeWallRecord& record = wall.Wall_Simple;
    ::Wall& envelope = building.walls.Bv_Wall(facade);
    envelope.area = record.WallArea;
    envelope.uValue = record.WallUval;
    Window& window = building.windows.Bv_Window(facade);
    window.area = record.WindowArea;
    window.solarFactor = record.WindowSolarfactor;
    window.uValue = record.WindowUval;
    window.glassShare = record.WindowGlasArea;
    // Shared by all facades: when several walls are written, the last one's value stands.
    building.windows.Lv_InternalShade = record.WindowIndCur;
    // Rounded before the test, so 0.2 means no shading and 0.9 means shading.
    building.windows.Bl_Avskuggning(facade) = roundToInt(record.WindowShade) != 0;
    building.doors.Bv_PortArea(facade) = record.PortArea;
    building.doors.Bv_PortUVal(facade) = record.PortUVal;
}

/*
 * Builds the headings of two station columns, with their wording looked up by number.
 */
#include "climate/reference_climate.h"

#include "core/texts.h"

StationColumn NyClimate::STdP() {
    return {"STdP", Strings(2060), Strings(2061), "[kPa]"};
}  // Standard pressure

StationColumn NyClimate::WMO() { return {"WMO#", Strings(2064), Strings(2065), "-"}; }  // WMO number

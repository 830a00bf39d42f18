/*
 * Holds a fixed table of Swedish stations, each with twelve design winter temperatures, and looks
 * it up by number, name or position. Station numbers start at 1 and follow the order of the rows,
 * so array access subtracts 1. GetIndex turns a site into such a number, which the other lookups
 * take.
 */
#include "project/rules/passive_house_stations.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <ranges>

#include "core/number_format.h"
#include "core/texts.h"

namespace {

// Marks a missing last value in a row, as for Jokkmokk, Lycksele and Södertälje. It is an ordinary
// number to the compiler, so code that calculates with that field must test for it first.
constexpr float none = -999;

// Rows 3 and 4, 9 and 10, and 17, 22 and 23 share their coordinates, and row 12 does not fall at steps 8
// and 9.
constexpr std::array<PassiveHouseStation, 26> stations{{
    {"Kiruna Flygplats",
     "67.82",
     "-20.33",
     {-30.3f, -29.4f, -28.6f, -28, -26.8f, -26.1f, -25.7f, -25.3f, -25, -24.8f, -24.7f, -24.3f},
     17.8f,
     -7.3f},
    {"Jokkmokk",
     "66.63",
     "-19.65",
     {-34.8f, -34, -33.2f, -32, -31.2f, -30.9f, -29.9f, -29.5f, -29.1f, -29, -28.5f, -28.1f},
     18.7f,
     none},
    {"Luleå",
     "65.55",
     "-22.13",
     {-27.7f, -26.9f, -26.1f, -25.6f, -25, -24.4f, -24.4f, -23.7f, -23.2f, -22.9f, -22.7f, -22.4f},
     17.4f,
     -4.6f},
    {"Lycksele",
     "65.55",
     "-22.13",
     {-30, -29.5f, -28.8f, -28, -27.1f, -26.7f, -26.4f, -26, -25.6f, -25.5f, -25.2f, -25},
     18,
     none},
    {"Umeå Flygplats",
     "63.8",
     "-20.28",
     {-24.5f, -23.2f, -22.6f, -21.9f, -21.7f, -21.3f, -21, -20.8f, -20.3f, -20, -19.8f, -19.5f},
     17,
     -2.8f},
    {"Östersund/Frösön",
     "63.2",
     "-14.5",
     {-25.3f, -24.4f, -23.8f, -23, -22.1f, -21.2f, -20.7f, -20.1f, -20.1f, -19.3f, -19.2f, -19},
     17,
     -3.5f},
    {"Sundsvalls Flygplats",
     "62.53",
     "-17.45",
     {-24.4f, -24.2f, -23.5f, -22.4f, -21.7f, -21.4f, -20.7f, -20.5f, -20.3f, -20.1f, -19.8f, -19.6f},
     16.7f,
     -2},
    {"Sveg",
     "62.02",
     "-14.37",
     {-29.3f, -27.9f, -27.1f, -26, -25.5f, -24.7f, -24.5f, -23.9f, -23.5f, -23.5f, -23.4f, -22.9f},
     17.5f,
     -4.7f},
    {"Malung",
     "60.68",
     "-13.72",
     {-26.9f, -25.1f, -23.9f, -23.6f, -22.8f, -22.4f, -22.1f, -21.9f, -21.6f, -21.3f, -20.9f, -20.8f},
     17,
     -3.6f},
    {"Falun",
     "60.68",
     "-13.72",
     {-23, -21.9f, -21.3f, -20.6f, -20.5f, -20, -19.9f, -19.7f, -19.6f, -19, -18.8f, -18.6f},
     16.5f,
     -1.8f},
    {"Uppsala",
     "59.9",
     "-17.6",
     {-18.9f, -18.3f, -17.5f, -16.6f, -16.3f, -15.9f, -15.4f, -15.3f, -15, -14.8f, -14.6f, -14.4f},
     15.6f,
     0.1f},
    {"Stockholm Bromma",
     "59.35",
     "-17.95",
     {-17.1f, -16.5f, -16, -15, -14.8f, -14.3f, -14.1f, -13.7f, -13.8f, -13.2f, -12.9f, -12.7f},
     15.2f,
     0.9f},
    {"Södertälje",
     "59.35",
     "-17.55",
     {-16.2f, -15.4f, -14.8f, -14.4f, -13.8f, -13.3f, -13.3f, -12.9f, -12.7f, -12.3f, -12.1f, -11.8f},
     15,
     none},
    {"Örebro",
     "59.23",
     "-15.05",
     {-19, -18.1f, -17.3f, -16.5f, -15.9f, -15.7f, -15.6f, -15.3f, -14.7f, -14.3f, -13.9f, -13.6f},
     15.4f,
     1.9f},
    {"Karlstad",
     "59.37",
     "-13.47",
     {-19.1f, -17.9f, -17.3f, -16.9f, -16.4f, -16.3f, -16.2f, -16, -15.8f, -15.2f, -14.8f, -14.3f},
     16,
     0.3f},
    {"Norrköping",
     "58.58",
     "-16.15",
     {-16.6f, -16, -14.8f, -14.4f, -14.1f, -13.7f, -13.5f, -13.3f, -12.8f, -12.6f, -12.5f, -12},
     15,
     1.5f},
    {"Linköping",
     "58.4",
     "-15.53",
     {-17.6f, -16.5f, -15.9f, -14.6f, -14.3f, -13.8f, -13.7f, -13.4f, -12.9f, -12.5f, -12.3f, -11.9f},
     15,
     1.5f},
    {"Såtenäs",
     "58.43",
     "-12.72",
     {-15.5f, -14.6f, -13.8f, -13.1f, -12.9f, -12.7f, -12.4f, -12.2f, -11.9f, -11.7f, -11.4f, -11.3f},
     15,
     0.9f},
    {"Säve",
     "57.72",
     "-12",
     {-14.6f, -14, -13.1f, -12.9f, -12.8f, -12.5f, -12.2f, -11.9f, -11.5f, -11, -10.9f, -10.6f},
     15,
     4},
    {"Jönköpings Flygplats",
     "57.75",
     "-14.08",
     {-17.5f, -16.6f, -15.9f, -15.3f, -14.4f, -14.1f, -14.1f, -13.7f, -13.5f, -13.3f, -13.1f, -12.8f},
     15.2f,
     1.3f},
    {"Visby",
     "57.67",
     "-18.35",
     {-10.5f, -9.9f, -9.7f, -9.3f, -9, -8.8f, -8.7f, -8.5f, -8.4f, -8.4f, -8.2f, -8.2f},
     15,
     2.9f},
    {"Västervik",
     "58.4",
     "-15.53",
     {-15.1f, -14.2f, -13.3f, -12.9f, -12.6f, -12.3f, -12.1f, -11.9f, -11.6f, -11.4f, -11.3f, -10.9f},
     15,
     2},
    {"Växjö",
     "58.4",
     "-15.53",
     {-14.4f, -13.3f, -12.9f, -12.7f, -12.2f, -12, -11.9f, -11.7f, -11.5f, -11.2f, -10.9f, -10.6f},
     15,
     1.4f},
    {"Kalmar",
     "56.73",
     "-16.3",
     {-13.3f, -12.8f, -12.1f, -12, -11.6f, -11.4f, -11, -10.8f, -10.8f, -10.5f, -10.2f, -10},
     15,
     2.2f},
    {"Ronneby/Bredåkra",
     "56.27",
     "-15.27",
     {-12.7f, -11.8f, -11.3f, -11.3f, -10.9f, -10.7f, -10.4f, -10.2f, -9.9f, -9.6f, -9.4f, -9.2f},
     15,
     2.4f},
    {"Lund",
     "55.55",
     "-13.37",
     {-11.6f, -10.6f, -10.1f, -10, -9.8f, -9.4f, -9.4f, -9.1f, -8.8f, -8.5f, -8.2f, -7.9f},
     15,
     3.2f},
}};

// Station 0, which stands for no station, fails this test like any other number outside the table.
// The check must come before indexing, because operator[] on the array does not check its bounds.
bool isStation(int station) { return station >= 1 && station <= DUT_Antal(); }

}  // namespace

// The count comes from the table itself, so the loops and checks follow its size. The position of
// a row is its station number, which project files hold as Ort_; a new row therefore belongs at
// the end, or stored numbers would point to other stations.
int DUT_Antal() { return static_cast<int>(stations.size()); }

// Unlike the functions below, this one throws std::out_of_range for an unknown number, 0 included,
// so callers must have a valid station.
const PassiveHouseStation& passiveHouseStation(int station) { return stations.at(station - 1); }

QString DUT_ORT(int station) { return isStation(station) ? QString(stations[station - 1].Ort) : QString(); }

// Steps count from 1: station 1 gives -30.3 at step 1 and -24.3 at step 12. An unknown station or
// step gives -9999, which is not the -999 used inside the table, so callers have to test for it
// before using the result as a temperature.
float DUT_DUT(int station, int step) {
    if (!isStation(station) || step < 1 || step > 12) return -9999;
    return stations[station - 1].H[step - 1];
}

// Shows the first and last steps as the span, which holds because step 1 is the coldest and step
// 12 the mildest in each row. The station is checked first, so the -9999 of DUT_DUT never reaches
// the text.
QString ValInfo(int station) {
    if (!isStation(station)) return Strings(31910).arg(station);  // No information for %1
    return Strings(31911).arg(numberText(DUT_DUT(station, 1)),
                              numberText(DUT_DUT(station, 12)));  // %1 to %2 °C
}

// A name match wins over the position, whatever the coordinates say. The whole name must agree
// apart from upper and lower case: "kiruna flygplats" is found, while "Kiruna" falls through to
// the nearest station.
int GetIndex(const QString& name, float latitude, float longitude) {
    for (int station = 1; station <= DUT_Antal(); ++station)
        if (name.toLower() == DUT_ORT(station).toLower()) return station;
    // The distance is taken in plain degrees, with a degree of longitude counting as much as one
    // of latitude, so it serves for ranking and is no length. The table writes its longitudes with
    // a minus sign, and the argument is compared with them as it stands.
    const auto distance = [&](int station) {
        const PassiveHouseStation& row = stations[station - 1];
        const double rowLatitude = QByteArray(row.latitude).toDouble();
        const double rowLongitude = QByteArray(row.longitude).toDouble();
        return static_cast<float>(std::hypot(latitude - rowLatitude, longitude - rowLongitude));
    };
    // Some station is always returned, however far away the site is. On equal distances
    // min_element keeps the first, so of rows with shared coordinates the position finds only the
    // lowest number: 3 and never 4, 17 and never 22 or 23. The others are reached by name alone.
    return *std::ranges::min_element(std::views::iota(1, DUT_Antal() + 1), {}, distance);
}

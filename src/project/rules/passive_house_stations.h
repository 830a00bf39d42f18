#pragma once

// The 26 Swedish weather stations of the FEBY12 criteria, with their design winter outdoor temperatures. The
// table is constant: every check reads the same one, and it is not filed with the project.

#include <QString>
#include <array>

struct PassiveHouseStation {
    const char* Ort;          ///< name
    const char* latitude;     ///< degrees north, kept as the decimal text the table gives
    const char* longitude;    ///< degrees, east counted negative, kept as text like the latitude
    std::array<float, 12> H;  ///< design outdoor temperature for heaviness steps 1 (coldest) to 12, °C
    float DUT_max;            ///< carried with the table; nothing reads it
    float DUT_Tmark;          ///< carried with the table; −999 where the table has none
};

/// The number of stations, 26.
int DUT_Antal();
/// Station 1..26.
const PassiveHouseStation& passiveHouseStation(int station);
/// The station's name; empty outside 1..26.
QString DUT_ORT(int station);
/// The design outdoor temperature of `station` (1..26) at heaviness `step` (1..12), °C; −9999 outside.
float DUT_DUT(int station, int step);
/// "-24,3 till -30,3 °C" style range of a station, or "Ingen info för 27".
QString ValInfo(int station);
/// The station of that name (letter case aside), or else the nearest to the position in plain degrees, with
/// the earlier station on equal distances.
int GetIndex(const QString& name, float latitude, float longitude);

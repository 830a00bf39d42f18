#pragma once

// The internal loads in entries: each a day profile of one energy type for one year part, one week part and
// one zone. The set lives in memory while the program runs; the calculation reads the room types instead.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include <QString>

/// How an entry's values are given.
enum class LoadValueSource : std::int16_t {
    Own = 0,
    SameAsWorkday = 1,
    SameAsSummer = 2,
    SameAsSource = 3,
    SameAsZone = 4,
    ShareOfTenantLighting = 5,
};

/// The option flags of an entry, by their place in `Options`.
enum class LoadOption {
    EnergyCoincidence = 0,
    PowerCoincidence = 1,
    NumberOfPersons = 2,
    ByIndoorTemp = 3,
    ByOutdoorTemp = 4,
    OwnSummer = 5,
};

/// One entry. Point i of the profile is at `Klockslag`(i) hours, and the interval that ends there has the
/// value `MatrisValue`(i). Day part 0 is the whole day, 1 the day from 08 to 18 and 2 the night.
struct InternalLoad_OneClass {
    static constexpr int points = 256;

    InternalLoad_OneClass();

    QString Name;
    std::int16_t Year = 0;
    std::int16_t Week = 0;
    std::int16_t Zon = 0;
    float Version = 0;
    QString ZonName;
    QString NrName;
    std::int16_t NrNr = 0;
    std::int16_t NrANrOfTimes = 0;
    std::int16_t EnergyType = 0;  ///< 1..6
    LoadValueSource Option_Simple = LoadValueSource::Own;
    std::int16_t ZonCombo = 0;              ///< list place of the zone that the values come from; -1 none
    std::int16_t NrSourcesComboSource = 0;  ///< list place of the entry that they come from
    std::int16_t Option_Type = 0;           ///< 0 the standard times 08-18, 1 own clock times
    float AndelBrukarEl = 0;                ///< share of the tenant's lighting, %
    float PersonANrOfTimes = 0;
    float Andelsomvärmzon = 0;  ///< share of the load that heats the zone, %
    float NrOfTimes = 4;        ///< points of the profile, a whole number
    float PersonAntal = 0;      ///< heat from one person, W

    std::array<float, points> Klockslag{};
    std::array<float, points> MatrisValue{};
    std::array<std::int16_t, 7> Options{};
    std::array<float, 3> Power_Average{};
    std::array<float, 3> Sammanlagring_Energy{};
    std::array<float, 3> Sammanlagring_Power{};
    std::array<float, 3> Avg{};
    std::array<float, 3> max{};
    std::array<float, 3> min{};

    int pointCount() const { return static_cast<int>(NrOfTimes); }
    bool option(LoadOption which) const { return Options[static_cast<int>(which)] != 0; }

    /// Takes over everything but the figures worked out from the profile, and point 0, which is always 0.
    void CopyOf(const InternalLoad_OneClass& other);
    /// The averages, highest and lowest values of the day and the night.
    void x();
    void CalcAverFan();

    /// Sets the end of interval `row` + 1 and puts the points in order again; false, changing nothing, for a
    /// time outside 0..24 h.
    bool setEndTime(int row, float hours);
    /// Adds an interval from 24 to 24 at the end; there are at most 255 points.
    void addInterval();
    /// Removes interval `row` + 1 with its value: the next interval begins where it began, or, for the last,
    /// the one before runs to 24:00. The only interval stays; false where nothing is removed.
    bool removeInterval(int row);
    /// Entries do not record whether they exist.
    bool Exist() const { return false; }

    bool operator==(const InternalLoad_OneClass&) const = default;
};

/// A clock time as "08:30", or "08:30:15" when it has seconds; the parts are cut, not rounded.
QString PCloc(float hours);
/// Hours of a typed time: "8", "8:30" or "8:30:15"; an empty text or one of more than three parts is 0.
float Cloc(const QString& text);

/// The value scale of an entry's diagram: its top, and the step of its grid (1, 2 or 5; the one passed in
/// when every value is 0).
struct ProfileScale {
    float top = 0;
    float code = 0;
};
ProfileScale profileScale(const InternalLoad_OneClass& entry, float code = 0);

/// Energy types 1..6, year parts 1 summer and 2 winter, week parts 1 working day and 2 weekend, zones and
/// entry numbers 0..255. Only the entries that have been touched are held.
class InternalLoad_All_Class {
public:
    static constexpr int energyTypes = 6;
    static constexpr int zones = 256;

    InternalLoad_All_Class();

    std::int16_t TempHeatsNr = 0;  ///< entries of the working list, and a spare one after them
    std::int16_t TempHeatsActiveNr = 0;
    std::int16_t SimplifiedMenu = 1;
    std::int16_t UseDifferentInAYear = 0;
    std::int16_t UseDifferentInAWeek = 0;
    std::int16_t Year = 0;
    std::int16_t Week = 0;
    std::int16_t YearPart = 0;
    std::int16_t Weekpart = 0;
    std::int16_t NrOfZone = 1;  ///< the highest zone in use
    std::int16_t NrOfHeats = 0;

    /// The entry, made with its defaults if it has none yet.
    InternalLoad_OneClass& Data(int energy, int year, int week, int zone, int number);
    /// The entry as it is, or the default one where it has not been made yet; nothing is made.
    const InternalLoad_OneClass& entry(int energy, int year, int week, int zone, int number) const;
    void setData(int energy, int year, int week, int zone, int number, const InternalLoad_OneClass& entry);
    int DataNr(int energy, int year, int week, int zone) const;
    void setDataNr(int energy, int year, int week, int zone, int count);

    /// Takes over the entries of the other set; the working list and the settings stay.
    void CopyOf(const InternalLoad_All_Class& other);

    /// The working list: copies of the entries of one combination, and a spare one.
    void SetTempHeats(int energy, int year, int week, int zone);
    InternalLoad_OneClass& TempHeat();
    void setTempHeat(const InternalLoad_OneClass& entry);
    /// Writes the working list back into the entries of the combination.
    void AtetchTempHeats(int energy, int year, int week, int zone);
    void AddTempHeats();
    void SubTempHeats(int index);

    bool operator==(const InternalLoad_All_Class&) const = default;

private:
    using Key = std::tuple<int, int, int, int, int>;
    using ZoneKey = std::tuple<int, int, int, int>;
    InternalLoad_OneClass& working(int index);
    std::map<Key, InternalLoad_OneClass> entries_;
    std::map<ZoneKey, int> counts_;
    std::vector<std::optional<InternalLoad_OneClass>> working_ =
        std::vector<std::optional<InternalLoad_OneClass>>(256);
};

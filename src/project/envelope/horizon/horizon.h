#pragma once

#include <memory>
#include <vector>

#include "core/indices.h"
#include "core/stored_flag.h"
#include "project/envelope/horizon/horizon_part.h"

class BinaryReader;
class BinaryWriter;

/// Summer and winter are the 36 days around the highest and the lowest noon sun.
enum class YearPeriod : std::int16_t { WholeYear = 0, Summer = 1, Winter = 2 };
using YearPeriods = Range<YearPeriod::WholeYear, YearPeriod::Winter>;
inline constexpr YearPeriods yearPeriods;

/// Indexed by the way a surface really faces: Direction::East has the morning sun.
using ShadingTable = Array<float, RadiationKinds, Directions, YearPeriods>;

/// A horizon's sky map. Copies share one map until one of them is changed through edit(): every calculation
/// copies the project, and the two horizons' maps are most of its size.
class SharedSkyView {
public:
    SharedSkyView() : map_(std::make_shared<SkyViewMap>()) {}

    operator const SkyViewMap&() const { return *map_; }
    float operator()(int azimuth, int elevation) const { return (*map_)(azimuth, elevation); }
    const float* begin() const { return map_->begin(); }
    const float* end() const { return map_->end(); }
    /// The map of this copy alone, for changing it.
    SkyViewMap& edit() {
        if (map_.use_count() > 1) map_ = std::make_shared<SkyViewMap>(*map_);
        return *map_;
    }

    bool operator==(const SharedSkyView& other) const { return map_ == other.map_ || *map_ == *other.map_; }

private:
    std::shared_ptr<SkyViewMap> map_;
};

/// Which dialog edits a horizon.
enum class HorizonMode : std::int16_t { Simple = 1, Detailed = 5 };

/// A horizon: the obstacles around the building or its solar collectors, and the shade that they give.
struct ShadingFactor {
    static constexpr int maxParts = 257;
    using ClassTable = Array<float, RadiationKinds, Directions, TempClasses>;

    QString Name;  ///< the user's name for it
    /// Never empty: part 0 is the base shading, which runs all the way round.
    std::vector<ShadingFactorData> Parts = std::vector<ShadingFactorData>(1);
    HorizonMode WorkingMode = HorizonMode::Simple;
    StoredFlag EditData = false;  ///< a horizon has been entered, so the calculation uses it
    StoredFlag Actual = false;    ///< the factors belong to the present parts
    StoredFlag Manual = false;    ///< the factors are typed by hand and never computed
    bool DLL = true;              ///< worked out by the outside method: the diagram has the sun paths

    ShadingTable Factors = ShadingTable::filledWith(1);   ///< share of the radiation that gets through
    ClassTable ClassFactors = ClassTable::filledWith(1);  ///< the same per class, from TempDistrube_SFT

    // What the last computation left. In the counters, WholeYear is the rest of the year.
    SharedSkyView SkyView;            ///< the open sky
    ShadingTable TotalCounter;        ///< radiation sums under a free sky, relative
    ShadingTable ShadeCounter;        ///< the same sums behind the horizon
    float LattitudeDeg = 0;           ///< the latitude that the factors hold for, degrees
    float Lattitude = 0;              ///< the same, radians
    float Decl1 = 0;                  ///< declination of the last day summed, radians
    float Decl2 = 0;                  ///< declination at the lowest noon sun, radians
    Array<float, Range<0, 8>> Decla;  ///< declinations of nine sun paths from highest to lowest, radians

    /// Index of the last part.
    int NrOfPart() const { return static_cast<int>(Parts.size()) - 1; }

    /// Makes it a horizon without obstacles.
    void reset();

    /// Gives false, and does nothing, when the horizon is full.
    bool AddPart(ShadingFactorData part);
    /// Gives false, and does nothing, for part 0 and for a part that is not there.
    bool DelPart(int PartNr);

    /// Sets all factors to no shade.
    void ZeroShades();

    /// Draws SkyView anew from the parts and clears the counters, unless the factors are typed by hand.
    void rebuildSkyView();

    /// Spreads the summer and winter factors over the classes. The argument is the percentage of each day
    /// part's hours at or below each class.
    void TempDistrube_SFT(const Array<float, DayParts, TempClasses>& Kv_FikPartOfYear);

    bool operator==(const ShadingFactor&) const = default;
};

/// The record of the project file, which is also the whole of a horizon file.
void write(BinaryWriter& file, const ShadingFactor& horizon);
void read(BinaryReader& file, ShadingFactor& horizon);

#pragma once

// What the total-analysis window does to its working package from its lists, menus and file commands. The
// package is a value, so each of these is a function of it.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "core/settings/program_settings.h"
#include "project/measures/measure_package.h"

/// The row of measure `place` in the measure list: its number, its name and the groups it belongs to.
QString measureRowText(const TotalAnalysClass& package, int place);

/// Gives the measures the order of `places` (counted from 1), and numbers them anew.
void reorderMeasures(TotalAnalysClass& package, const std::vector<int>& places);

/// Sets the number of measures to `count`, within 0..the most a package holds. Lowering it deletes nothing:
/// the measures above it stay in the package and come back, unchanged, when the count is raised again.
void setMeasureCount(TotalAnalysClass& package, int count);

/// Forgets the measures kept above the count at the places that the package now fills otherwise.
void forgetCoveredMeasures(TotalAnalysClass& package);

/// The count that the count box's text stands for: its leading number, to the nearest whole, 0 for none.
int typedMeasureCount(const QString& text);

/// Replaces the measures with the five heat pumps of the favourite "5 Bergvärmepumpar".
void setHeatPumpPackage(TotalAnalysClass& package);

/// A package that the program builds, by its favourite code ("¤SBN").
using PackageBuilder = std::function<void(TotalAnalysClass& package)>;
using PackageBuilders = std::map<QString, PackageBuilder>;

/// What choosing a favourite did to the package.
enum class FavouriteEffect { Nothing, ReadFile, BuiltIn, Unknown };

/// Loads a favourite into `package`: a package file, or one that the program builds. A file that cannot be
/// read throws a FileError and leaves the package as it was.
FavouriteEffect applyFavourite(const AnalysisFavourite& favourite, TotalAnalysClass& package,
                               const PackageBuilders& builders);

/// The favourites as the window keeps them while it is open. Places beyond the count keep what stood there
/// before the list grew shorter, and a favourite added there takes that place's file.
class FavouriteTable {
public:
    explicit FavouriteTable(const std::vector<AnalysisFavourite>& stored = standardFavourites());

    int count() const { return count_; }
    const AnalysisFavourite& operator[](int index) const { return places_.at(index); }
    AnalysisFavourite& operator[](int index) { return places_.at(index); }
    std::vector<AnalysisFavourite> stored() const;

    bool isFull() const { return count_ >= AnalysisFavourite::most; }
    /// Appends one named "Ny favorit".
    void add();
    void remove(int index);
    /// The seven standard favourites.
    void restore();

private:
    int count_ = 0;
    std::vector<AnalysisFavourite> places_ = std::vector<AnalysisFavourite>(AnalysisFavourite::most);
};

/// The standard favourite whose code `file` is, or -1.
int standardFavouriteOf(const QString& file);

/// The lifetime classes as their frame edits them.
struct LifetimeDraft {
    static constexpr int most = 25;
    int count = 0;
    Array<LifetimeClass, Range<0, 25>> classes;
    bool AnvändBrukstidsfärg = false;
    bool DrawBruksLines = false;
};
LifetimeDraft lifetimesOf(const TotalAnalysClass& package);
/// Keeps the first class of each number of years, in their order; classes beyond the count stay as they were.
void keepLifetimes(TotalAnalysClass& package, const LifetimeDraft& edited);

/// Cuts `text` at each `separator`, a single character; an empty text gives one empty piece.
QStringList SplitToArray(const QString& text, QChar separator);

/// Builds the measure list from the lines of a text file: a heading, then one measure a line with name,
/// investment, its unit, category and description, separated by tabs. The other properties of a measure that
/// stood at the place stay. Throws an Error that names the line it cannot read, before anything changes.
void importMeasureList(TotalAnalysClass& package, const QStringList& lines);

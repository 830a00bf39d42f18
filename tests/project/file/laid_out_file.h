#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "project/project.h"

struct PrimEnergyData;

const PrimEnergyData& catalogue();

struct LayoutChoices {
    int version = 201621;
    unsigned flagSeed = 0;       ///< each flag is set for some of the seeds 0 to 7 and clear for the others
    bool extraNumber = false;    ///< as some files from 200002 to 200599 have
    QString siteText = "57404";  ///< from 200201: the site number as the file writes it
    std::int16_t on = 1;         ///< the number that a set 16-bit flag is written with
    std::int16_t truth = -1;     ///< the number that a set true-or-false field is written with
    float realOn = 1;            ///< the number that a set flag held as a real number is written with
};

/// A project file put together value by value from the description of the format, without the program's own
/// field lists. No two real numbers in it are alike.
struct LaidOutFile {
    explicit LaidOutFile(const LayoutChoices& choices = {});

    /// The value filed as number `index` under `name`. The weekend's names end in "/2".
    float operator()(const std::string& name, int index = 0) const { return values.at(name).at(index); }

    QByteArray bytes;
    std::map<std::string, std::vector<float>> values;
    std::vector<qsizetype> marks;  ///< where the check words and the repeats of the version code stand
    std::map<std::string, std::vector<qsizetype>> flagPlaces;      ///< where each 16-bit flag stands
    std::map<std::string, std::vector<qsizetype>> realFlagPlaces;  ///< where each flag held as a real stands
};

inline const QString laidOutPath = "/projects/Kontor.qh5";

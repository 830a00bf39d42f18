#pragma once

// A project's input data as labelled text, section by section: tabs between the fields, CR LF after each
// line, the labels in the chosen language and the numbers with the user's decimal sign.

#include <QString>

#include "core/indices.h"

class Messages;
struct Project;

enum class InternalHeatExport { Complete, PerKindSplit, Split, None };

/// Which sections the export holds, as the dialog's options say.
struct InputExportChoice {
    bool identity = true;
    bool construction = true;
    InternalHeatExport internalHeat = InternalHeatExport::Complete;
    bool coincidence = true;  ///< the loads with their coincidence factors in columns of their own
    bool roomSplit = true;    ///< a row per room type, not the area-weighted mean
    bool climateControl = true;
    bool designPower = false;
    bool hotWater = false;
    bool extraElectricity = false;
};

/// The sections in their fixed order, for the day type given. `climateName` is the current climate's. A
/// section that fails to be built is reported in `messages` where it says so, and the rest still follow;
/// internal loads averaged over room types without area throw an Error and end the export.
QString inputDataText(const Project& project, const QString& climateName, const InputExportChoice& choice,
                      DayType dayType = DayType::Workday, Messages* messages = nullptr);

/// A time of day in minutes as "hh:mm".
QString KlSl(float minutes);

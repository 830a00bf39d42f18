#pragma once

#include <QDateTime>
#include <array>
#include <functional>
#include <optional>

#include "core/indices.h"
#include "core/settings/form_header.h"
#include "core/settings/printer_properties.h"

class Page;
struct ClimateClass;
struct ProgramSettings;
struct Project;

struct HeaderField {
    QString label;
    QString text;
};

/// What all pages of a printout have in common.
struct Letterhead {
    PrinterProp printer;
    QDateTime time;
    QString system;      ///< the kind of climate-control system; empty for no cell
    QString systemFlow;  ///< its design air flow, where it has one
    QString climate;
    std::array<std::optional<HeaderField>, FormHeader::Rows::size>
        fields;  ///< the visible rows of the header
    /// Printed in place of the rows, where it is set; gives the lower edge of what it printed, cm.
    std::function<double(const Page&)> headerInPlace;
};

/// The current value of report variable `number` with a blank and its unit; `index` is its facade or part of
/// the day. A header row of an input shows it.
using HeaderValue = std::function<QString(int number, int index)>;

Letterhead makeLetterhead(const Project& project, const QString& projectPath, const ClimateClass& climate,
                          const ProgramSettings& settings, const QDateTime& time,
                          DayType dayType = DayType::Workday, const HeaderValue& inputValue = {});

/// What a row of the form header shows after its label.
QString BlanketFieldText(const HeaderRow& row, const FormHeader& header, const Project& project,
                         const QString& projectPath, const QDate& date = {},
                         const HeaderValue& inputValue = {});

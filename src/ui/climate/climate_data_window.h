#pragma once

#include <memory>

#include <QTabWidget>

#include "ui/climate/climate_sheet.h"
#include "ui/kit/dialog.h"

/// The climate that the project uses, beside reference data of other stations. It changes nothing.
class ClimateDataWindow : public Dialog {
public:
    ClimateDataWindow(const ClimateClass& climate, const ClimateLibClass& libraries, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    QTabWidget* tabs_ = nullptr;
    ClimateClass climate_;
    ClimateSheet sheet_;
    DegreeHourChoice degreeHours_;
};

/// The help text of the climate windows.
QString climateDataHelp();

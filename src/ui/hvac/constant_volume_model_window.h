#pragma once

#include "results/run.h"
#include "ui/kit/dialog.h"

class QTableWidget;
class Workspace;

/// The stand-alone constant-air-volume model filled from the latest run, class by class: its day and night
/// indoor temperatures, its case, its lowest and highest temperature and its forced night cooling, beside the
/// day and night temperatures and the operating mode that the run found.
class ConstantVolumeModelWindow : public Dialog {
public:
    ConstantVolumeModelWindow(const Run& run, QWidget* parent);

    /// Fills the table with the classes of a day type. Throws the model's Error where it finds none.
    void showDayType(DayType dayType);

private:
    const Run& run_;
    DayType dayType_ = DayType::Workday;
    QTableWidget* table_;
};

/// The model's figures for the project's latest run; nothing without one.
void showConstantVolumeModel(QWidget* parent, Workspace& workspace);

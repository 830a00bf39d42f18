#pragma once

#include <QWidget>

class QLabel;
struct Project;

/// The small window that stands beside the main window while a horizon's shading factors are worked out
/// before a calculation. It only tells: nothing can be pressed while the factors are worked out.
class HorizonCalculationNotice : public QWidget {
public:
    explicit HorizonCalculationNotice(QWidget* parent = nullptr);

    QLabel* NameLabel = nullptr;  ///< what is being worked out
};

/// Works out the shading factors that a calculation of `project` would work out afresh, each while the notice
/// names it, so that the calculation finds them current.
void workOutHorizons(Project& project, float latitude, QWidget* parent);

#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
struct Project;

/// The small window that stands beside the main window while a horizon's shading factors are worked out
/// before a calculation. It only tells: nothing can be pressed while the factors are worked out.
class HorizonCalculationNotice : public QWidget {
public:
    explicit HorizonCalculationNotice(QWidget* parent = nullptr);

    QLabel* NameLabel = nullptr;  ///< what is being worked out
    /// The stop flag of the computation the window shows. "Stopp" has no command, so it stays 0.
    int RunV = 0;
};

/// The progress display of a window that hosts a horizon's computation, by its controls "Actvate" (the
/// display), "ActV" (the step shown), "ActvBase" (the bar's full length) and "ActvC" (its filled part). A
/// position of 0 or less starts a display of that many steps, rounded to the nearest with halves to the even
/// one and kept in `ActSteps` until the next start; 256 ends the display; any other position shows that step,
/// the bar filled as far as the step lies among the steps, or wholly while there are none. Pending window
/// events run at the end of each call.
void SetAct(QWidget& window, float position, std::int16_t& ActSteps);

/// Works out the shading factors that a calculation of `project` would work out afresh, each while the notice
/// names it, so that the calculation finds them current.
void workOutHorizons(Project& project, float latitude, QWidget* parent);

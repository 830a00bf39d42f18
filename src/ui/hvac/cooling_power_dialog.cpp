#include "ui/hvac/cooling_power_dialog.h"

#include <QPushButton>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "platform/threads.h"
#include "results/run.h"
#include "ui/kit/workspace.h"

namespace {

/// What the message of the stop adds to the general one.
QString reasonOf(SearchStop stop) {
    switch (stop) {
        case SearchStop::Above50: return " (MaxTemp > 50)";
        case SearchStop::Below0: return " (MaxTemp < 0)";
        case SearchStop::IndoorReached: return " (IATemp >= MaxTemp)";
        case SearchStop::NoCooling:
        case SearchStop::Abandoned: break;
    }
    return {};
}

}  // namespace

CoolingPowerDialog::CoolingPowerDialog(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(30500), parent),
      workspace_(workspace),
      progress_(new QProgressBar) {  // Indoor temperatures
    const Project& project = workspace.project();
    temperature_ = project.control(DayType::Workday).setPoints.Lv_MaxTillatenTemp(DayPart::Day);
    if (const Run* run = workspace.run())
        needed_ = neededCoolingPower(*run, DayType::Workday, project.building.Bv_Totalyta);
    available_ = std::round(needed_ * 100.0) / 100;
    setCaptions(Strings(32479), Strings(32480));  // &Ok; &Avbryt, the same in every language
    // QH5 assumes that the building always has the cooling power …; To calculate the indoor temperature …;
    // With a limited cooling power …
    for (int text : {30501, 30502, 30503}) form().note(Strings(text));
    // The window's "?" has nothing to tell beyond the notes above it.
    addButton("?", [] {})->setObjectName("help");
    // The program keeps no day type in force between its windows: with the day types apart, the user says
    // here whose highest temperature by day is sought; otherwise it is the working day's, which holds for
    // both.
    if (project.HVACDAY)
        form().choice(Strings(30508), dayType_,  // Day type
                      {{DayType::Workday, Strings(30509)}, {DayType::Weekend, Strings(30510)}});
    const auto idle = [this] { return !searching(); };
    form().number(Strings(30504), available_, {.unit = "kW"}).named("kylmask").enabledIf(idle);  // Available…
    // A search that stopped at a bound while warming in whole kelvins, or at the building's own temperature,
    // greys both this and OK; any other stop leaves both to be used again.
    const auto closed = [this] { return found_ && found_->closesSearch; };
    form().button(Strings(30507), [this] { search(); }).named("opt1").enabledIf([idle, closed] {
        return idle() && !closed();
    });  // Find
    form()
        .figure(
            // Two decimals as the window opens; then the temperature tried as it is.
            Strings(30505),
            [this] { return searched_ ? fieldText(temperature_) : formatFixed(temperature_, 2); }, "°C")
        .named("indoortemp");
    form()
        .figure(
            // Two decimals as the window opens, one for a temperature found, and as it is after a search
            // that stopped.
            Strings(30506),
            [this] {
                if (found_ && found_->stop) return fieldText(needed_);
                return formatFixed(needed_, found_ ? 1 : 2);
            },
            "kW")
        .named("aktuell_coolm");
    progress_->setRange(0, 100);
    progress_->setTextVisible(false);
    progress_->setVisible(false);
    // The bar's room is kept while it is away, so that the notes above are not squeezed when it comes.
    QSizePolicy policy = progress_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(policy);
    form().add(progress_);
    // OK takes the temperature that a search left; before any search it leaves the project as it is.
    QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok);
    bindings().enableIf(ok, [idle, closed] { return idle() && !closed(); });
}

CoolingPowerDialog::~CoolingPowerDialog() { endWorker(); }

void CoolingPowerDialog::endWorker() {
    abandon_ = true;
    if (worker_.joinable()) worker_.join();
}

void CoolingPowerDialog::search() {
    endWorker();
    searched_ = true;
    abandon_ = false;
    finished_ = false;
    found_.reset();
    progress_->setValue(0);
    progress_->setVisible(true);
    const Project project = workspace_.project();
    const DayType dayType = static_cast<DayType>(dayType_);
    const float available = static_cast<float>(available_);
    const ClimateClass& climate = workspace_.climate();
    worker_ = std::thread([=, this, &climate] {
        runBelowNormalPriority();
        const auto step = [this](const CoolingSearch& state) {
            QMetaObject::invokeMethod(
                this, [this, state] { showStep(state); }, Qt::QueuedConnection);
            return !abandon_.load();
        };
        std::optional<CoolingSearch> result;
        QString failure;
        try {
            result = searchHighestTemperature(project, climate, dayType, available, step);
        } catch (const std::exception& error) {
            failure = QString::fromStdString(error.what());
        }
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result), failure] {
                finished_ = true;
                if (result)
                    finish(*result);
                else
                    prompts().warn(failure);
                refresh();
            },
            Qt::QueuedConnection);
    });
    refresh();
}

void CoolingPowerDialog::showStep(const CoolingSearch& step) {
    temperature_ = step.temperature();
    needed_ = step.neededKw;
    // The bar tells how near the power needed has come to the power there is.
    const double share = needed_ > 0 ? std::abs(available_ / needed_) : 1;
    progress_->setValue(static_cast<int>(std::min(share, 1.0) * 100));
    refresh();
}

void CoolingPowerDialog::finish(CoolingSearch result) {
    showStep(result);
    progress_->setVisible(false);
    if (result.stop && *result.stop != SearchStop::Abandoned)
        prompts().withoutIcon().warn(Strings(1798) + reasonOf(*result.stop));  // The search stopped
    found_ = std::move(result);
}

void findHighestIndoorTemperature(QWidget* parent, Workspace& workspace) {
    CoolingPowerDialog dialog(workspace, parent);
    if (dialog.exec() == QDialog::Accepted && dialog.found())
        workspace.commit(dialog.found()->project, "Inomhustemperatur 2");
}

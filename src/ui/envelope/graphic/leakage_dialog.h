#pragma once

#include <optional>

#include "printing/canvas/canvas.h"
#include "project/envelope/graphic/graphic_model.h"
#include "ui/kit/dialog.h"

class Messages;

/// The air-leakage descriptions that constructions refer to, with the leakage drawn against the outdoor
/// temperature. It edits its own copy of the model; OK hands the list back and leaves every construction's
/// choice as it was.
class LeakageDialog : public DraftDialog<QH5ArchFile> {
public:
    /// `leakage` is the one shown first, from 1. A model without descriptions is shown with none, until one
    /// is added.
    LeakageDialog(const QH5ArchFile& model, int leakage, QWidget* parent);

    int shown() const { return shown_; }
    void show(int leakage);
    void addLeakage();
    /// Refuses to remove a description that a construction uses.
    void removeLeakage(Messages& messages);
    /// The descriptions as "Spara" last stored them, which Cancel keeps; nothing before the first.
    const std::optional<QH5ArchFile>& saved() const { return saved_; }

protected:
    /// The shown description must be a leakage.
    bool confirm() override;

private:
    /// The description shown; without any, one of no name and no leakage that nothing keeps.
    LeakageData& current() {
        return shown_ > 0 ? draft().Leakage.at(static_cast<std::size_t>(shown_ - 1)) : none_;
    }

    /// Fills the list with the names as they stand.
    void listNames();

    int shown_ = 0;  ///< from 1; 0 while there is no description
    LeakageData none_{.Name = {}, .Data1 = 0, .Data2 = 0};
    QStringList listed_;  ///< the names in the list, as it was last filled
    std::optional<QH5ArchFile> saved_;
};

/// The leakage's rise per √K of temperature difference, in per cent of the leakage without one; 0 when that
/// leakage is about nothing.
double leakagePercentFactor(double atNoDifference, double at20K);
/// The air changes at an outdoor temperature, for 20 °C indoors.
double leakageAt(double atNoDifference, double at20K, double outdoor);
/// The leakage against the outdoor temperature from −30 to 40 °C, over a grid and the leakage axis at 0 °C;
/// white only, where the two figures describe no leakage.
void drawLeakage(const Canvas& canvas, double atNoDifference, double at20K);
/// Whether the two figures describe a leakage: none below zero, and none that falls as it gets colder.
bool leakageValid(double atNoDifference, double at20K);

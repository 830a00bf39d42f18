#include "ui/shell/dialogs/registry_cleanup_dialog.h"

#include "core/settings/program_versions.h"
#include "core/texts.h"
#include "platform/registry.h"

namespace {

/// The first row stands for the versions before 2007, which left nothing that the program can find.
constexpr int oldestYear = 2003;

}  // namespace

RegistryCleanupDialog::RegistryCleanupDialog(QWidget* parent)
    : Dialog(Strings(32050), parent, Buttons::Cancel),  // Show the registry
      prompts_(this),
      versions_(prompts_) {
    form().heading(Strings(32051));  // Information and settings exist for these programs
    for (int row = 0; row <= QH5_Enviroment::YearText_Nr; ++row) {
        const int year = versions_.YearText(row);
        const auto present = [this, year] { return versions_.ProgramVersionExist(year); };
        // Older versions; Version …
        const QString caption = row == 0 ? Strings(32052) : Strings(32053).arg(year);
        QCheckBox* shown = bindings().check(caption, {present, [](bool) {}});
        shown->setObjectName(QString("version%1").arg(row == 0 ? oldestYear : year));
        QPushButton* remove = bindings().button(Strings(32054), [this, row] { this->remove(row); });
        remove->setObjectName(QString("remove%1").arg(row == 0 ? oldestYear : year));
        bindings().showIf(remove, present);
        form().line({shown, remove});
    }
    const bool available = projectFileIconAvailable();
    // The icon of 'qh5' files; not available on this system
    form().text(Strings(32055), icon_).named("icon").enabledIf([available] { return available; });
    if (!available) form().note(Strings(32056));
    // Change to this
    form().button(Strings(32057), [this] { versions_.setStandard_Icon(icon_); }).enabledIf([available] {
        return available;
    });
}

void RegistryCleanupDialog::setVisible(bool visible) {
    // What the registry holds is found as the window opens.
    if (visible && !isVisible()) {
        versions_.CheckIfAllVesionExist();
        icon_ = versions_.Standard_Icon();
    }
    Dialog::setVisible(visible);
}

void RegistryCleanupDialog::remove(int row) {
    const QString shown = QString::number(versions_.YearText(row));
    // Remove all information about qh5 version …?
    if (!Prompts(this, Strings(32058)).withoutIcon().askYesNo(Strings(32059).arg(shown))) return;
    // The version to keep: the newest other one that is there.
    int kept = -1;
    for (int other = 1; other <= QH5_Enviroment::YearText_Nr; ++other)
        if (other != row && versions_.ProgramVersionExist(versions_.YearText(other))) kept = other;
    if (versions_.ProgramVersionDelete(row, kept))
        Prompts(this, Strings(32060))
            .withoutIcon()
            .inform(Strings(32061).arg(shown));  // Done: it has been removed
    else
        Prompts(this, Strings(32062))
            .withoutIcon()
            .warn(Strings(32063).arg(shown));  // Failed: it could not be removed
    versions_.CheckIfAllVesionExist();
}

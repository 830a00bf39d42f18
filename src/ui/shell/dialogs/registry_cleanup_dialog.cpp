#include "ui/shell/dialogs/registry_cleanup_dialog.h"

#include "core/texts.h"
#include "platform/registry.h"

namespace {

/// The first row stands for the versions before 2007, which left nothing that the program can find.
constexpr int oldestYear = 2003;

}  // namespace

RegistryCleanupDialog::RegistryCleanupDialog(QWidget* parent)
    : Dialog(Strings(32050), parent, Buttons::Close),  // Show the registry
      icon_(projectFileIcon()) {
    form().heading(Strings(32051));  // Information and settings exist for these programs
    QList<int> years{oldestYear};
    for (int year : olderProgramYears) years << year;
    for (int year : years) {
        const auto present = [year] { return programVersionExists(year); };
        // Older versions; Version …
        const QString caption = year == oldestYear ? Strings(32052) : Strings(32053).arg(year);
        QCheckBox* shown = bindings().check(caption, {present, [](bool) {}});
        shown->setObjectName(QString("version%1").arg(year));
        QPushButton* remove = bindings().button(Strings(32054), [this, year] { this->remove(year); });
        remove->setObjectName(QString("remove%1").arg(year));
        bindings().showIf(remove, present);
        form().line({shown, remove});
    }
    const bool available = projectFileIconAvailable();
    // The icon of 'qh5' files; not available on this system
    form().text(Strings(32055), icon_).named("icon").enabledIf([available] { return available; });
    if (!available) form().note(Strings(32056));
    // Change to this
    form().button(Strings(32057), [this] { setProjectFileIcon(icon_); }).enabledIf([available] {
        return available;
    });
}

void RegistryCleanupDialog::remove(int year) {
    const QString shown = QString::number(year);
    // Remove all information about qh5 version …?
    if (!Prompts(this, Strings(32058)).askYesNo(Strings(32059).arg(shown))) return;
    if (deleteProgramVersion(year))
        Prompts(this, Strings(32060)).inform(Strings(32061).arg(shown));  // Done: it has been removed
    else
        Prompts(this, Strings(32062)).warn(Strings(32063).arg(shown));  // Failed: it could not be removed
}

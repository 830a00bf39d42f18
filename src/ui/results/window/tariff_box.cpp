/*
 * Pops up the tariff costs of one supply unit over the results and gives a way to that tariff.
 * showFor() remembers the unit, and the two buttons look it up again at each click. The costs come
 * from the run but the tariff itself from the project; these hold separate lists of units, so an
 * index is checked against the list it is used on.
 */
#include "ui/results/window/tariff_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "project/supply/prices/tariff_text.h"
#include "results/run.h"
#include "ui/kit/bindings.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"
#include "ui/supply/prices/tariff_dialog.h"

namespace {

// Null covers three cases alike: no run, an index outside the run's units, and a unit without a
// tariff bill. The pointer leads into the run itself, so use it at once and don't keep it.
const TariffCost* billOf(const Run* run, int unit) {
    if (!run || unit < 0 || unit >= std::ssize(run->supply.units)) return nullptr;
    const auto& bill = run->supply.units[unit].tariff;
    return bill ? &*bill : nullptr;
}

QString billText(const TariffCost& bill) {
    return "Installerad effekt = " + formatFixed(bill.MaxEffekt_Resultat, 1) + " kW" + '\n' +
           " Fast avgift = " + formatFixed(bill.FastAvgift_Resultat, 0) + " kr " + '\n' +
           " Effektavgift = " + formatFixed(bill.Effektavgift_Resultat, 0) + " kr " + '\n' +
           " Energiavgift = " + formatFixed(bill.Energiavgift_Resultat, 0) + " kr ";
}

}  // namespace

TariffPopUp::TariffPopUp(Bindings& bindings, Workspace& workspace, QWidget* parent)
    : QFrame(parent), workspace_(workspace), text_(new QLabel("-")), hide_(new QTimer(this)) {
    setObjectName("DescribeTaxa");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    text_->setObjectName("DescribeTaxa_Label");
    text_->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    QPushButton* edit = bindings.button(Strings(17225), [this] { editTariffOfUnit(); });  // Tariff properties
    edit->setObjectName("EditTaxa");
    QPushButton* copy = bindings.button(Strings(17226), [this] {  // Copy data
        const TariffCost* bill = billOf(workspace_.run(), unit_);
        // The bill proves the index only for the run; the project may have fewer units by now.
        if (bill && unit_ < std::ssize(workspace_.project().HeatingSystem.units))
            QApplication::clipboard()->setText(
                CopyData(workspace_.project().HeatingSystem.units[unit_].Price.Taxa, *bill));
    });
    copy->setObjectName("COPY");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(copy);
    layout->addLayout(buttons);
    auto* paste = new QLabel(Strings(17227));  // Paste it into a spreadsheet
    paste->setObjectName("Label9");
    layout->addWidget(paste);
    hide_->setObjectName("TimerhideTaxa");
    hide_->setSingleShot(true);
    hide_->setInterval(5000);
    connect(hide_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void TariffPopUp::showFor(int unit, QPoint place) {
    const TariffCost* bill = billOf(workspace_.run(), unit);
    unit_ = unit;
    if (!bill) return;
    text_->setText(billText(*bill));
    // The new text can need another size than the last, so the frame is fitted before it is
    // placed.
    adjustSize();
    move(place);
    raise();
    show();
    // Starting a running timer begins its time again: shown at 0 s and again at 3 s, the popup
    // hides at 8 s.
    hide_->start();
}

/// The tariff of the unit in its dialog beside the results, which stay in use; OK puts it back into that
/// unit, marks the project as changed and calculates the year, whether or not anything was edited.
void TariffPopUp::editTariffOfUnit() {
    // The functions below capture these locals instead of the popup, so the dialog keeps to its
    // unit when the popup moves on to another.
    Workspace& workspace = workspace_;
    const int unit = unit_;
    if (unit >= std::ssize(workspace.project().HeatingSystem.units)) return;
    QWidget* main = window();
    editProjectBeside<TariffDialog>(
        main, workspace,
        [&workspace, unit, main] {
            return new TariffDialog(workspace.project().HeatingSystem.units.at(unit).Price.Taxa,
                                    workspace.settings().folders, main);
        },
        [unit](Project& project, const TariffDialog& dialog) {
            // Checked again, since units can have been removed while the dialog stood open.
            if (unit < std::ssize(project.HeatingSystem.units))
                project.HeatingSystem.units[unit].Price.Taxa = dialog.draft();
        },
        Strings(22603), Taking::Commit,  // Taxeändring, the same in every language
        [&workspace] { workspace.markChanged(Strings(22603)); });
}

#include "ui/rules/rule_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "results/rules/rule_texts.h"
#include "results/run.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/rules/commands.h"

namespace {

using enum Requirement;

/// The row's caption; under BBR 25 the energy is the primary-energy number.
QString nameOf(Requirement requirement, bool primaryEnergy) {
    // Energi, PE tal, Eleffekt, Um, each with its unit
    const Array<int, Requirements> names{primaryEnergy ? 21124 : 21123, 21125, 21126};
    return Strings(names(requirement));
}

/// The units as the pop-ups write them; the power's follows its figure without a blank.
QString popUpUnit(Requirement requirement) {
    return Array<QString, Requirements>{" kWh / m²", "kW", " W/m²,°C"}(requirement);
}

/// The actual energy is the primary-energy number but in the versions 22 to 24.
bool namesThePrimaryEnergyNumber(const RuleCheck& check) { return check.edition() != RuleEdition::BBR22; }

/// The limit as a number, as the panel shows it, also where it is the mark of none.
QString limitHelp(const RuleCheck& check, Requirement requirement) {
    // The highest specific energy, installed power or mean U-value allowed is %1%2; every version words the
    // energy so, the primary-energy number too.
    const Array<int, Requirements> texts{19210, 19212, 19213};
    const Array<int, Requirements> decimals{1, 2, 3};
    return Strings(texts(requirement))
        .arg(formatFixed(verdictOn(check, requirement).limit, decimals(requirement)), popUpUnit(requirement));
}

QString actualHelp(const RuleCheck& check, Requirement requirement) {
    if (requirement == Power && check.Effekt_ÄrVärde == 0) return Strings(19218);  // No installed power
    // The primary-energy number, specific energy, highest power need or mean U-value is %1%2
    const Array<int, Requirements> texts{namesThePrimaryEnergyNumber(check) ? 19215 : 19214, 19216, 19217};
    return Strings(texts(requirement)).arg(actualText(check, requirement, 2), popUpUnit(requirement));
}

/// Green for a requirement that is met, red for one that is not.
QColor signalColour(bool met) { return met ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0x00, 0x00); }
/// The panel's ground by the verdict on all three requirements.
QColor panelGround(bool passes) { return passes ? QColor(0x80, 0xFF, 0x80) : QColor(0xFF, 0xB0, 0xB0); }
/// The rows' names stand on the panel's light green whatever the verdict: they are no part of it.
const QColor nameGround(0x80, 0xFF, 0x80);
/// The lighter ground of the requirements, by the same verdict.
QColor limitGround(bool passes) { return passes ? QColor(0xC0, 0xFF, 0xC0) : QColor(0xFF, 0xC0, 0xC0); }

/// On the requirements' ground by the verdict on all three, red for a row that is not met.
QString popUp(const QString& text, bool met, bool passes) {
    const QColor ground = met ? limitGround(passes) : QColor(0xFF, 0x00, 0x00);
    return QString(
               "<table cellpadding=6 bgcolor='%1'><tr><td style='white-space:pre'>"
               "%2<br><b>%3</b></td></tr></table>")
        .arg(ground.name(), text.toHtmlEscaped(), Strings(met ? 19219 : 19220));  // MEETS BBR!
}

/// The climate zone, or under BBR 25 the geographic factor that the check used, in the plain number form.
QString siteText(const RuleCheck& check) {
    const BBR_Class& settings = check.settings;
    if (check.isPrimaryEnergy()) return numberText(settings.Primärenergifaktor_Ort);
    return ZonNamn(check.edition(), settings.Zon);
}

/// The requirement as a number, also where it is the mark of none.
QString limitFigure(const RuleCheck& check, Requirement requirement) {
    return formatFixed(verdictOn(check, requirement).limit, requirement == MeanUValue ? 3 : 1);
}

/// A label that asks for the check to be shown again when clicked.
class ClickLabel : public QLabel {
public:
    ClickLabel(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) action_();
    }

private:
    std::function<void()> action_;
};

QLabel* figureLabel(QLabel* label) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setContentsMargins(6, 1, 6, 1);
    label->setMinimumWidth(64);
    return label;
}

}  // namespace

RulePanel::RulePanel(Workspace& workspace, QWidget* parent) : QFrame(parent), workspace_(workspace) {
    setFrameShape(StyledPanel);
    auto* grid = new QGridLayout(this);
    // Close set, so that the panel stands whole under the figures on the smallest screen.
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(0, 1);
    const auto named = [](QLabel* label, const QString& name) {
        label->setObjectName(name);
        return label;
    };
    const auto place = [&](QLabel* label, const QString& name, int row, int column) {
        grid->addWidget(named(label, name), row, column);
        return label;
    };
    // The version, the building type, the zone and the markers show the check again when clicked. The check
    // is the latest run's, finished before it is shown, so a click has nothing to wait for.
    const auto clickable = [this](const QString& name) {
        auto* label = new ClickLabel([this] { refresh(); });
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(name);
        return label;
    };

    place(headingLabel(Strings(21120)), "BBR_Head", 0, 0);             // Specifik energianvändning
    place(figureLabel(headingLabel(Strings(21121))), "Label4", 0, 2);  // Krav
    place(figureLabel(headingLabel(Strings(21122))), "Label5", 0, 3);  // Beräknat
    version_ = clickable("BBR_Version");
    grid->addWidget(version_, 1, 0);

    auto* building = new QHBoxLayout;
    building->setSpacing(4);
    building->addWidget(named(plainLabel(Strings(21127)), "BBR_Byggnad_L"));  // Typ:
    building->addWidget(building_ = clickable("BBR_Byggnad"), 1);
    grid->addLayout(building, 3, 0);

    for (Requirement requirement : requirements) {
        const int index = static_cast<int>(requirement);
        const QString number = QString::number(index);
        lines_(requirement) = {place(plainLabel(), "BBR_Variable" + number, index + 1, 1),
                               place(figureLabel(plainLabel()), "BBR_Demand" + number, index + 1, 2),
                               place(figureLabel(headingLabel()), "BBR_Simulated" + number, index + 1, 3)};
        lines_(requirement).limit->installEventFilter(this);
        lines_(requirement).actual->installEventFilter(this);
    }
    help_ = new QLabel(this);
    help_->setObjectName("BBRShowHelp");
    help_->setTextFormat(Qt::RichText);
    help_->hide();

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    bottom->addWidget(siteHead_ = named(plainLabel(), "BBR_ZON_Head"));
    bottom->addWidget(site_ = clickable("BBR_ZON"));
    bottom->addWidget(electric_ = clickable("BBR_ElCheck"));
    bottom->addWidget(size_ = clickable("BBR_StorCheck"));
    bottom->addStretch(1);
    for (QLabel* marker : {electric_, size_}) {
        marker->setAutoFillBackground(true);
        marker->setContentsMargins(4, 0, 4, 0);
        mayHide(marker);
    }
    grid->addLayout(bottom, 4, 0, 1, 2);

    auto* settings = new QPushButton(Strings(21131));  // Egenskaper
    settings->setObjectName("BBR_Options_Button");
    grid->addWidget(settings, 4, 2, 1, 2);
    connect(settings, &QPushButton::clicked, this, [this] { showRuleSettings(window(), workspace_); });
    refresh();
}

void RulePanel::refresh() {
    const Run* run = workspace_.run();
    if (!run || !run->ruleCheck) return showNoCheck();

    const RuleCheck& check = *run->ruleCheck;
    const BBR_Class& settings = check.settings;
    const QColor ground = panelGround(check.passes());
    setColours(this, {}, ground);
    siteHead_->setText(Strings(check.isPrimaryEnergy() ? 21129 : 21128));  // Geo.Faktor: or Klimatzon:
    size_->setText(Strings(21130));                                        // normal
    electric_->setText(Strings(19209));                                    // Electrically heated
    electric_->setVisible(settings.ElUppvärmt && !check.isPrimaryEnergy());
    version_->setText(VersionsNamn(settings.Version));
    size_->setVisible(settings.NormalStorlek);
    building_->setText(check.ByggnadsNamnet());
    site_->setText(siteText(check));
    for (QLabel* marker : {electric_, size_}) setColours(marker, {}, ground);
    for (Requirement requirement : requirements) showLine(requirement, check);
}

bool RulePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave) help_->hide();
    if (event->type() != QEvent::Enter) return QFrame::eventFilter(watched, event);
    const Run* run = workspace_.run();
    for (Requirement requirement : requirements) {
        const Line& line = lines_(requirement);
        const int column = watched == line.limit ? 0 : watched == line.actual ? 1 : -1;
        if (column < 0) continue;
        if (!run || !run->ruleCheck) {
            if (column == 1) Prompts(this).withoutIcon().inform("BBR version ej satt!");
        } else if (const QString& help = helps_(requirement)[column]; !help.isEmpty()) {
            help_->setText(help);
            help_->adjustSize();
            help_->move(0, line.name->y());
            help_->raise();
            help_->show();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void RulePanel::showLine(Requirement requirement, const RuleCheck& check) {
    const Line& line = lines_(requirement);
    const bool met = verdictOn(check, requirement).met;
    const bool help = workspace_.settings().results.Pl_TableHelpBox;
    line.name->setText(nameOf(requirement, check.isPrimaryEnergy()));
    line.limit->setText(limitFigure(check, requirement));
    helps_(requirement)[0] = help ? popUp(limitHelp(check, requirement), met, check.passes()) : QString();
    line.actual->setText(actualText(check, requirement, 1));
    helps_(requirement)[1] = help ? popUp(actualHelp(check, requirement), met, check.passes()) : QString();
    // The figure is white on its verdict.
    setColours(line.name, {}, nameGround);
    setColours(line.limit, {}, limitGround(check.passes()));
    setColours(line.actual, Qt::white, signalColour(met));
}

void RulePanel::showNoCheck() {
    for (Requirement requirement : requirements) helps_(requirement) = {};
    help_->hide();
    setColours(this, {});
    version_->setText(Strings(19223));   // Not calculated
    siteHead_->setText(Strings(21128));  // Klimatzon:
    for (QLabel* label : {building_, site_}) label->clear();
    for (QLabel* marker : {electric_, size_}) marker->hide();
    for (Requirement requirement : requirements) {
        const Line& line = lines_(requirement);
        line.name->setText(nameOf(requirement, false));
        setColours(line.name, {}, nameGround);
        for (QLabel* label : {line.limit, line.actual}) {
            label->setText("-");
            setColours(label, {});
        }
    }
}

#include "ui/loads/extra_electricity_dialog.h"

#include <QShortcut>
#include <QTreeWidget>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/loads/extra_electricity_sheet.h"
#include "ui/kit/list_view.h"
#include "ui/kit/print_command.h"

ExtraElDialog::ExtraElDialog(const std::vector<ExtraElUser>& users, Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(817), users, parent) {  // Extra electrical users
    const Action renewPowers = [this] {
        for (ExtraElUser& user : draft()) user.Effekt = powerFromData(user);
    };
    renewPowers();
    bindings().afterEdit(renewPowers);

    addList(form());
    addFields(form().group(Strings(16153)).enabledIf([this] { return !draft().empty(); }));  // Chosen user
    form()
        .heading([this] { return extraElTotalsText(draft()); })
        .named("totstr")
        .control()
        ->setToolTip(Strings(1093));
    addPrintButton(
        *this, workspace, [this](PrintJob& job) { PrintExtraElSheet(job, draft(), PageHead::Layout::Plain); },
        Strings(1080));  // Print
    addHelp(Strings(16154));
}

void ExtraElDialog::addList(Form form) {
    // No., Description, Number, Operating time, Power, Energy
    const QList<ListColumn> columns{{Strings(16045), true}, {Strings(983)},        {Strings(984), true},
                                    {Strings(1094), true},  {Strings(1091), true}, {Strings(1090), true}};
    const auto rows = [this] {
        QList<QStringList> lines;
        for (const ExtraElUser& user : draft())
            lines.append({QString::number(lines.size()), user.Beskriv, fieldText(user.Antal),
                          fieldText(user.Drifttid), formatFixed(user.Effekt, 3),
                          formatFixed(yearlyEnergy(user), 3)});
        return lines;
    };
    QTreeWidget* list = boundList(bindings(), columns, rows, row_);
    list->setMinimumSize(720, 200);
    form.add(list, 1).named("users");

    QPushButton* add = bindings().button(Strings(4012), [this] { append(); });     // Add
    QPushButton* remove = bindings().button(Strings(1079), [this] { Tabort(); });  // Remove
    bindings().enableIf(add, [this] { return std::ssize(draft()) < ExtraElUser::maxCount; });
    bindings().enableIf(remove, [this] { return !draft().empty(); });
    // The deletion of the chosen user has its own key, beside the button's.
    auto* deletion = new QShortcut(Qt::CTRL | Qt::Key_Y, this);
    connect(deletion, &QShortcut::activated, this, [this] {
        if (!draft().empty()) bindings().edit(this, [this] { Tabort(); });
    });
    form.line({add, remove, bindings().label([this] {
                   return QString::number(draft().size()) + Strings(1099);
               })});  // in the list
}

void ExtraElDialog::addFields(Form form) {
    using enum ExtraElInput;
    const auto field = [this](float ExtraElUser::*member) {
        return [this, member]() -> float& { return current().*member; };
    };
    const auto is = [this](ExtraElInput input) { return static_cast<ExtraElInput>(current().typ) == input; };
    QList<Form> side = form.columns({1, 1}, 0);
    side[0]
        .text(Strings(983), [this]() -> QString& { return current().Beskriv; })
        .named("Beskriv")
        .caption()
        ->setToolTip(Strings(983));  // Description
    side[0]
        .number(Strings(984), field(&ExtraElUser::Antal), {.unit = Strings(3640)})
        .named("Antal")
        .caption()
        ->setToolTip(Strings(984));  // Number
    // Operating time
    side[0]
        .number(Strings(985), field(&ExtraElUser::Drifttid), {.unit = "h/" + yearWord()})
        .named("Drifttid")
        .caption()
        ->setToolTip(Strings(1094));
    // Type of input: Power, Power and load factor, Fan
    side[0]
        .choice(Strings(1095), [this]() -> std::int16_t& { return current().typ; },
                {{Power, Strings(1108)}, {PowerAndFactor, Strings(1109)}, {Fan, Strings(1110)}})
        .named("typ")
        .caption()
        ->setToolTip(Strings(1095));

    // Pressure rise or Power per unit; Air flow or Load factor; Efficiency
    side[1]
        .number([is] { return Strings(is(Fan) ? 1102 : 1100); }, field(&ExtraElUser::Data_1),
                {.unit = [is] { return QString(is(Fan) ? "Pa" : "kW"); }})
        .named("Data_1")
        .caption()
        ->setToolTip(Strings(1098));
    side[1]
        .number([is] { return Strings(is(Fan) ? 1103 : 1101); }, field(&ExtraElUser::Data_2),
                {.unit = [is] { return QString(is(Fan) ? "m³/s" : "-"); }})
        .visibleIf([is] { return !is(Power); })
        .named("Data_2")
        .caption()
        ->setToolTip(Strings(1097));
    side[1]
        .number(Strings(1104), field(&ExtraElUser::Data_3), {.unit = "%"})
        .visibleIf([is] { return is(Fan); })
        .named("Data_3")
        .caption()
        ->setToolTip(Strings(1092));
}

void ExtraElDialog::append() {
    if (!bindings().confirmFields()) return;
    row_ = static_cast<int>(draft().size());
    draft().emplace_back();
}

void ExtraElDialog::Tabort() {
    draft().erase(draft().begin() + row_);
    if (row_ > 0 && row_ == std::ssize(draft())) --row_;
}

#include "ui/loads/schedule/template_dialog.h"

#include <QTreeWidget>

#include "core/texts.h"
#include "ui/kit/list_view.h"
#include "ui/loads/schedule/schedule_fields.h"

namespace {

struct Wording {
    int title, afterCount, instruction;
};

Wording wordingOf(TemplateAction action) {
    switch (action) {
        case TemplateAction::Load: return {2261, 2340, 2341};
        case TemplateAction::StoreNew: return {2262, 2338, 2357};
        case TemplateAction::StoreOver: return {2263, 2355, 2356};
        case TemplateAction::Delete: break;
    }
    return {2264, 2338, 2339};
}

}  // namespace

TemplateDialog::TemplateDialog(const ScheduleTemplates& templates, TemplateAction action, const Shema& edited,
                               QWidget* parent, std::function<Shema()> current, TemplateList* list)
    : DraftDialog(Strings(wordingOf(action).title).remove("…"), templates, parent),
      action_(action),
      stored_(edited),
      current_(std::move(current)),
      list_(list ? *list : own_) {
    setCaptions(Strings(596));  // &Ok
    const bool addsOne = action == TemplateAction::StoreNew;
    if (addsOne) list_.okEnabled = true;
    if (action == TemplateAction::StoreOver) list_.okEnabled = false;
    const Wording wording = wordingOf(action);
    // The count line, then what to do.
    form()
        .note(Strings(2337) + QString::number(templates.GShema.size()) + Strings(wording.afterCount))
        .named("Arkiv_info");
    form().note(Strings(wording.instruction)).named("Arkiv_text");

    // One line per template, in template order.
    QList<QStringList> rows;
    list_.names.clear();
    for (const Shema& schedule : templates.GShema) {
        rows.append({schedule.Namn});
        list_.names.append(schedule.Namn);
    }
    list_.row = -1;
    QList<Form> side = form().columns({1, 2});
    const QList<ListColumn> columns{{}};
    const auto pick = [this](int row) {
        list_.row = row;
        if (!picked()) return;
        list_.number = row + 1;
        list_.exampleName = picked()->Namn;
        list_.okEnabled = true;
    };
    QWidget* shownList =
        boundList(bindings(), columns, rows, {[this] { return list_.row; }, pick}, [this] { accept(); });
    // Storing as a new one shows the names there are, but takes none of them.
    shownList->setEnabled(!addsOne);
    side[0].add(shownList, 1).named("Effekttyp");
    if (addsOne) list_.exampleName = stored_.Namn;
    // The number of the template last clicked, and the name over the example.
    side[1].note([this] { return QString::number(list_.number); }).named("mall_nr");
    side[1].note([this] { return list_.exampleName; }).named("exempel2_namn");
    side[1].add(schedulePreview(
                    bindings(), [this, addsOne] { return addsOne ? &stored_ : picked(); }, QString()),
                1);
    const auto typeName = [this](const QString& typed) { list_.exampleName = stored_.Namn = typed; };
    // The name the stored template gets; it stands in every action and keeps what it last held.
    form().text({}, {[this] { return stored_.Namn; }, typeName}).named("EffekttypText");
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok), [this] { return list_.okEnabled; });
}

const Shema* TemplateDialog::picked() const {
    const int row = list_.row;
    return row >= 0 && row < std::ssize(draft().GShema) ? &draft().GShema[row] : nullptr;
}

void TemplateDialog::supersede(bool beeps) {
    superseded_ = true;
    beeps_ = beeps;
}

bool TemplateDialog::confirm() {
    const bool done = act();
    if (done) list_.okEnabled = false;
    return done;
}

bool TemplateDialog::act() {
    if (superseded_) {
        // Another command of the menu has been chosen since: OK does what that one asks, and closes.
        if (beeps_) prompts().beep();
        return true;
    }
    std::vector<Shema>& templates = draft().GShema;
    if (current_) {
        const QString name = stored_.Namn;
        stored_ = current_();
        stored_.Namn = name;
    }
    if (action_ == TemplateAction::StoreNew) {
        if (std::ssize(templates) >= ScheduleTemplates::capacity)
            throw Error(Strings(16048).arg(ScheduleTemplates::capacity));  // The archive holds at most %1
        templates.push_back(stored_);
        return true;
    }
    // Left enabled from an earlier opening, OK does nothing until a template is picked.
    if (!picked()) return false;
    if (action_ == TemplateAction::StoreOver) templates[list_.row] = stored_;
    if (action_ == TemplateAction::Delete) {
        if (!prompts().withoutIcon().askYesNo(Strings(2282) + picked()->Namn + Strings(2283)))
            return false;  // Delete …?
        templates.erase(templates.begin() + list_.row);
    }
    return true;
}

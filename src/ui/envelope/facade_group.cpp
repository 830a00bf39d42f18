/*
 * Builds rows of four cells, one per facade, and shows only those that the mode lets the user type
 * in. Each row registers an action that copies the leading facades' values to their followers. It
 * runs after typing in that row, and for all rows after a change of mode, so hidden cells keep up
 * with the shown ones.
 */
#include "ui/envelope/facade_group.h"

#include "core/texts.h"
#include "project/envelope/facade/facade_input.h"
#include "ui/kit/prompts.h"

FacadeGroup::FacadeGroup(Form form, const Bound<int>& mode, const Setup& setup)
    : form_(form), mode_([mode] { return static_cast<FacadeInputMode>(mode.get()); }) {
    using enum FacadeInputMode;
    // The list of actions is shared, not copied as it stands, because the rows are added after
    // this choice is built.
    const auto change = [mode, setup, spreads = spreads_, host = form.widget()](int chosen) {
        const QString& question =
            chosen == static_cast<int>(SameForAll) ? setup.questionBeforeOne : setup.questionBeforeTwo;
        // Asked on the red-framed box.
        if (chosen < mode.get() && !question.isEmpty() &&
            Prompts(host->window()).askToGoOn(question) != Prompts::Check::Yes)
            return;
        // The mode is set first, since the actions read it to find which facades lead.
        mode.set(chosen);
        for (const Action& spread : *spreads) spread();
    };
    // By default: the same for all facades, the same for opposite facades, different for all facades
    const auto [all, opposite, each] = setup.choices;
    Options options{
        {SameForAll, Strings(all)}, {SameOpposite, Strings(opposite)}, {PerFacade, Strings(each)}};
    // Counts on the opposite choice being second in the list above.
    if (!setup.offersOpposite) options.removeAt(1);
    form_.radios({}, {mode.get, change}, options, Qt::Horizontal).named(setup.name);
    // Each facade's value under its own heading, south, east, west and north; the two of opposite facades
    // under the pair they stand for; the one for all facades without a heading.
    QList<LiveText> headings;
    for (Facade facade : facades)
        headings << [mode = mode_, facade, pairs = setup.pairs] {
            if (mode() == PerFacade) return Strings(336 + static_cast<int>(facade));
            if (mode() == SameOpposite && leadingFacade(SameOpposite, facade) == facade)
                return Strings(pairs[facade == Facade::South ? 0 : 1]);
            return QString();
        };
    form_.headings(headings);
}

// The value function is captured by copy, as the cells use it long after this call. With opposite
// facades equal, 12 typed for south is stored there and then passed to north, while east and west
// keep theirs. Building a row spreads nothing: stored values stay until a cell or the mode
// changes.
template <class Shown, class Stored, class MakeCell>
QList<QWidget*> FacadeGroup::cells(const std::function<Stored&(Facade)>& value, MakeCell makeCell) {
    const Action spread = [mode = mode_, value] { spreadOverFacades(mode(), value); };
    *spreads_ << spread;
    QList<QWidget*> cells;
    for (Facade facade : facades) {
        cells << makeCell(Bound<Shown>([=] { return value(facade); },
                                       [=](Shown typed) {
                                           value(facade) = static_cast<Stored>(typed);
                                           spread();
                                       }));
        form_.bindings().showIf(cells.last(),
                                [mode = mode_, facade] { return leadingFacade(mode(), facade) == facade; });
    }
    return cells;
}

// The cells work in double while the draft stores float, so a typed figure is narrowed as it is
// stored.
Row FacadeGroup::numbers(LiveText label, const std::function<float&(Facade)>& value,
                         const NumberOptions& options) {
    const auto field = [&](const Bound<double>& cell) { return form_.bindings().number(cell, options); };
    return form_.cells(std::move(label), cells<double>(value, field), options.unit);
}

Row FacadeGroup::checks(const QString& label, const std::function<StoredFlag&(Facade)>& value) {
    const auto box = [&](const Bound<bool>& cell) {
        QCheckBox* check = form_.bindings().check({}, cell);
        check->setLayoutDirection(Qt::RightToLeft);  // In line with the figures above it.
        return check;
    };
    return form_.cells(label, cells<bool>(value, box));
}

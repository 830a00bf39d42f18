/*
 * Edits the list of air-leakage descriptions in a draft of the model and draws the shown one as a
 * curve over the outdoor temperature. The boxes, the note and the drawing reach the description
 * through current(), which follows `shown_`; show() moves that number and refreshes the window.
 * `listed_` is a separate copy of the names for the list. The free functions hold the arithmetic:
 * two figures, without a temperature difference and at 20 K, fix a curve that rises with the
 * square root of the difference.
 */
#include "ui/envelope/graphic/leakage_dialog.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/graphic/model_members.h"
#include "ui/kit/canvas_view.h"

// Solves at20K = atNoDifference * (1 + f * √20 / 100) for f: 0.5 and 0.6 give 0.2 / 4.472 * 100,
// about 4.47. The limit of 0.01 keeps the division away from zero, and the leakage then counts as
// constant.
double leakagePercentFactor(double atNoDifference, double at20K) {
    if (std::abs(atNoDifference) <= 0.01) return 0;
    return (at20K / atNoDifference - 1) / std::sqrt(20.0) * 100;
}

// With 0.5 and 0.6 this gives 0.5 at 20 °C, 0.6 at 0 °C and about 0.66 at -30 °C. The absolute
// difference makes the leakage rise on the warm side of 20 °C as well.
double leakageAt(double atNoDifference, double at20K, double outdoor) {
    const double f = leakagePercentFactor(atNoDifference, at20K);
    return atNoDifference * (1 + f * std::sqrt(std::abs(20 - outdoor)) / 100);
}

bool leakageValid(double atNoDifference, double at20K) {
    return atNoDifference >= 0 && atNoDifference <= at20K;
}

namespace {

/// The top of the scale and its step for the highest leakage drawn.
std::pair<double, double> scaleFor(double highest) {
    // Each entry holds a limit, the top of the scale and its step. They run from high to low
    // because the first limit exceeded decides: 0.66 is above 0.5 and gets a top of 1 in steps of
    // 0.1, while exactly 0.5 gets a top of 0.5.
    constexpr std::array<std::array<double, 3>, 13> steps{{{1000, 10000, 1000},
                                                           {500, 1000, 100},
                                                           {200, 500, 50},
                                                           {100, 200, 20},
                                                           {50, 100, 10},
                                                           {20, 50, 5},
                                                           {10, 20, 2},
                                                           {5, 10, 1},
                                                           {2, 5, 0.5},
                                                           {1, 2, 0.2},
                                                           {0.5, 1, 0.1},
                                                           {0.2, 0.5, 0.05},
                                                           {0.1, 0.2, 0.02}}};
    for (const auto& [above, top, step] : steps)
        if (highest > above) return {top, step};
    if (highest > 0.01) return {0.1, 0.01};
    return {1000, 100};
}

}  // namespace

void drawLeakage(const Canvas& area, double atNoDifference, double at20K) {
    const QColor fore = Qt::black;
    area.box(area.area(), {Qt::white});
    if (!leakageValid(atNoDifference, at20K)) return;
    // -30 °C lies farthest from 20 °C in the range drawn, so a valid curve has its highest point
    // there.
    const auto [top, step] = scaleFor(leakageAt(atNoDifference, at20K, -30));
    const Canvas plot = area.scaled({.left = -40, .right = 50, .top = 1.2 * top, .bottom = -0.2 * top});
    const QColor grid(0xE0, 0xE0, 0xE0), silver(0xC0, 0xC0, 0xC0);
    // The small allowance keeps the line at the top itself when the product is rounded to slightly
    // above it.
    for (int line = 0; line * step <= top * (1 + 1e-9); ++line)
        plot.line({-30, line * step}, {40, line * step}, {grid});
    for (int t = -30; t <= 40; t += 10) plot.line({double(t), 0}, {double(t), top}, {grid});
    plot.line({-30, 0}, {40, 0}, {fore});  // outdoor temperature, °C
    for (int t = -30; t <= 40; t += 10)
        plot.text({double(t), -0.05 * top}, QString::number(t),
                  {.size = 8, .colour = fore, .align = Qt::AlignLeft | Qt::AlignTop});
    plot.line({0, 0}, {0, top}, {Qt::black});  // air changes an hour, at 0 °C
    // Every fifth line of the grid, a little short of it so that the top one is not lost to rounding.
    for (double y = 0; y <= top; y += 4.999 * step) {
        plot.line({-30, y}, {40, y}, {silver});
        // Rounding to two digits hides the shortened step: with steps of 0.1 the lines at 0.4999
        // and 0.9998 are labelled 0.5 and 1.
        plot.text({3, y + 0.1 * top}, numberText(RoundSignificant(y, 2)),
                  {.size = 8, .colour = fore, .align = Qt::AlignLeft | Qt::AlignTop});
    }
    QPolygonF curve;
    // Steps of 5 °C land on 20 °C, where the curve has its lowest point and turns sharply.
    for (int t = -30; t <= 40; t += 5) curve << QPointF(t, leakageAt(atNoDifference, at20K, t));
    plot.polyline(curve, {fore});
}

LeakageDialog::LeakageDialog(const QH5ArchFile& model, int leakage, QWidget* parent)
    : DraftDialog(Strings(7105), model, parent) {
    setCaptions(Strings(32011));  // ok
    const int count = static_cast<int>(draft().Leakage.size());
    // A number outside the list falls back to the first description; 0 is kept for an empty list,
    // where current() gives `none_`.
    shown_ = count == 0 ? 0 : leakage >= 1 && leakage <= count ? leakage : 1;
    listNames();
    // A name typed anew shows in the list once the list is filled again.
    form()
        .choice({}, {[this] { return shown_; }, [this](int chosen) { show(chosen); }},
                [this] {
                    Options names;
                    for (int i = 0; i < listed_.size(); ++i) names.append({i + 1, listed_[i]});
                    return names;
                })
        .named("DataLista");
    form().line(
        {bindings().button(Strings(4012), [this] { addLeakage(); }), bindings().button(Strings(4014), [this] {
             Prompts asking(this, Strings(30843));  // Delete
             removeLeakage(asking);
         })});
    addButton(Strings(3999),
              [this] {  // Save: the descriptions as they stand, also if the window is cancelled
                  if (confirm()) saved_ = draft();
              })
        ->setObjectName("StorIt");
    // Without a description the boxes are grey: what is typed there would go to none.
    const auto any = [this] { return shown_ > 0; };
    // The description is looked up anew at each call, since `shown_` changes and adding to the
    // list may move its elements in memory.
    form().text(Strings(4013), [this]() -> QString& { return current().Name; }).named("Namn").enabledIf(any);
    // Leakage in air changes an hour, the unit in the caption; then at 20 K colder outdoors
    form()
        .number(Strings(366), [this]() -> float& { return current().Data1; })
        .named("leaking")
        .enabledIf(any);
    form()
        .number(Strings(367), [this]() -> float& { return current().Data2; })
        .named("leakfakt")
        .enabledIf(any);
    const auto valid = [this] { return leakageValid(current().Data1, current().Data2); };
    form().note(Strings(7104)).visibleIf([valid] { return !valid(); });
    form().add(
        boundDrawing(bindings(),
                     [this](const Canvas& canvas) { drawLeakage(canvas, current().Data1, current().Data2); },
                     {360, 220}),
        1);
}

void LeakageDialog::listNames() {
    listed_.clear();
    for (const LeakageData& leakage : draft().Leakage) listed_ << leakage.Name;
}

// A number out of range leaves the choice as it was, but the window is refreshed all the same.
void LeakageDialog::show(int leakage) {
    if (leakage >= 1 && leakage <= static_cast<int>(draft().Leakage.size())) shown_ = leakage;
    refresh();
}

void LeakageDialog::addLeakage() {
    // The :: is needed, as the member of the same name hides the free function. A result of 0
    // means that nothing was added; otherwise it is the new description's number.
    const int added = ::addLeakage(draft());
    if (added == 0) return;
    // A description added here starts empty, for the user to fill in.
    LeakageData& empty = draft().Leakage.back();
    empty.Name = "New Leakage Ref";
    empty.Data1 = empty.Data2 = 0;
    listed_ << empty.Name;
    show(added);
}

void LeakageDialog::removeLeakage(Messages& messages) {
    if (leakageInUse(draft(), shown_)) {
        messages.warn(Strings(11561));
        return;
    }
    // The last description is kept, and the size is tested first so that no question is asked in
    // vain.
    if (draft().Leakage.size() < 2 ||
        !messages.askYesNoPlainly(QString("%1 %2 (%3)").arg(Strings(11574)).arg(shown_).arg(current().Name)))
        return;
    if (!::removeLeakage(draft(), shown_)) return;
    // The descriptions after the removed one move up a number, so the list is filled again before
    // one is shown. Removing the third of three shows the second; removing the first shows the one
    // that took its place.
    listNames();
    show(std::min(shown_, static_cast<int>(draft().Leakage.size())));
}

bool LeakageDialog::confirm() {
    // An empty list passes too, because `none_` holds 0 and 0, which count as valid.
    if (leakageValid(current().Data1, current().Data2)) return true;
    prompts().withoutIcon().inform(Strings(11575));
    return false;
}

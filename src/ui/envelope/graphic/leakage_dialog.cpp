#include "ui/envelope/graphic/leakage_dialog.h"

#include <QPainter>
#include <QWidget>
#include <cmath>
#include <functional>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/graphic/model_members.h"

double leakagePercentFactor(double atNoDifference, double at20K) {
    if (std::abs(atNoDifference) <= 0.01) return 0;
    return (at20K / atNoDifference - 1) / std::sqrt(20.0) * 100;
}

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

/// The leakage from −30 °C to +20 °C outdoors.
class LeakageCurve : public QWidget {
public:
    explicit LeakageCurve(std::function<std::pair<double, double>()> figures) : figures_(std::move(figures)) {
        setMinimumSize(360, 220);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const auto [l0, l20] = figures_();
        if (!leakageValid(l0, l20)) return;
        const auto [top, step] = scaleFor(leakageAt(l0, l20, -30));
        const QFontMetrics metrics = painter.fontMetrics();
        const QRectF plot = QRectF(rect()).adjusted(metrics.horizontalAdvance("00000") + 8, metrics.height(),
                                                    -12, -2 * metrics.height() - 6);
        const auto x = [&](double t) { return plot.left() + (t + 30) / 70 * plot.width(); };
        const auto y = [&](double l) { return plot.bottom() - l / top * plot.height(); };
        painter.setPen(Qt::lightGray);
        for (double l = 0; l <= top + step / 2; l += step) {
            painter.drawLine(QPointF(plot.left(), y(l)), QPointF(plot.right(), y(l)));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, y(l) - metrics.height() / 2.0, plot.left() - 4, metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, numberText(l));
            painter.setPen(Qt::lightGray);
        }
        painter.setPen(Qt::black);
        for (int t = -30; t <= 40; t += 10)
            painter.drawText(QRectF(x(t) - 20, plot.bottom() + 2, 40, metrics.height()), Qt::AlignCenter,
                             QString::number(t));
        painter.drawText(
            QRectF(plot.left(), plot.bottom() + metrics.height() + 4, plot.width(), metrics.height()),
            Qt::AlignCenter, Strings(11565) + " [°C] · " + Strings(11569));
        painter.drawRect(plot);
        QPolygonF curve;
        for (double t = -30; t <= 40.001; t += 5) curve << QPointF(x(t), y(leakageAt(l0, l20, t)));
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawPolyline(curve);
    }

private:
    std::function<std::pair<double, double>()> figures_;
};

}  // namespace

LeakageDialog::LeakageDialog(const QH5ArchFile& model, int leakage, QWidget* parent)
    : DraftDialog(Strings(7105), model, parent) {
    if (draft().Leakage.empty()) draft().Leakage.emplace_back();
    shown_ = leakage >= 1 && leakage <= static_cast<int>(draft().Leakage.size()) ? leakage : 1;
    form().choice(Strings(4011), {[this] { return shown_; }, [this](int chosen) { show(chosen); }}, [this] {
        Options names;
        for (std::size_t i = 0; i < draft().Leakage.size(); ++i)
            names.append({static_cast<int>(i + 1), draft().Leakage[i].Name});
        return names;
    });
    form().line(
        {bindings().button(Strings(4012), [this] { addLeakage(); }), bindings().button(Strings(4014), [this] {
             Prompts asking = prompts();
             removeLeakage(asking);
         })});
    addButton(Strings(3999),
              [this] {  // Save: the descriptions as they stand, also if the window is cancelled
                  if (confirm()) saved_ = draft();
              })
        ->setObjectName("StorIt");
    form().text(Strings(4013), [this]() -> QString& { return current().Name; });
    form().number(Strings(366), [this]() -> float& { return current().Data1; }, {.unit = Strings(11472)});
    form().number(Strings(367), [this]() -> float& { return current().Data2; }, {.unit = Strings(11472)});
    const auto valid = [this] { return leakageValid(current().Data1, current().Data2); };
    form().note(Strings(7104)).visibleIf([valid] { return !valid(); });
    auto* curve =
        new LeakageCurve([this] { return std::pair<double, double>(current().Data1, current().Data2); });
    form().add(curve, 1);
    bindings().watch(curve, [curve] { curve->update(); });
}

void LeakageDialog::show(int leakage) {
    if (leakage >= 1 && leakage <= static_cast<int>(draft().Leakage.size())) shown_ = leakage;
    refresh();
}

void LeakageDialog::addLeakage() {
    const int added = ::addLeakage(draft());
    if (added == 0) return;
    // A description added here starts empty, for the user to fill in.
    LeakageData& empty = draft().Leakage.back();
    empty.Name = "New Leakage Ref";
    empty.Data1 = empty.Data2 = 0;
    show(added);
}

void LeakageDialog::removeLeakage(Messages& messages) {
    if (leakageInUse(draft(), shown_)) {
        messages.warn(Strings(11561));
        return;
    }
    if (draft().Leakage.size() < 2 ||
        !messages.askYesNo(QString("%1 %2 (%3)").arg(Strings(11574)).arg(shown_).arg(current().Name)))
        return;
    if (!::removeLeakage(draft(), shown_)) return;
    show(std::min(shown_, static_cast<int>(draft().Leakage.size())));
}

bool LeakageDialog::confirm() {
    if (leakageValid(current().Data1, current().Data2)) return true;
    prompts().inform(Strings(11575));
    return false;
}

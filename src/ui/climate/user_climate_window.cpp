#include "ui/climate/user_climate_window.h"

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

namespace {

QPushButton* named(QPushButton* button, const QString& name) {
    button->setObjectName(name);
    return button;
}

/// A duration curve cut off from above at a level, beside the upper-limit box.
void sketchUpperLimit(const Canvas& whole) {
    const Canvas canvas = whole.scaled({0, 10, 10, 0});
    canvas.line({1, 1}, {1, 9});
    canvas.line({1, 1}, {9.5, 1});
    const std::array<QPointF, 8> curve{
        {{1, 9}, {2, 7.6}, {3, 6.6}, {4, 5.8}, {5.5, 4.8}, {7, 3.9}, {8.2, 3}, {9.5, 2}}};
    for (std::size_t i = 0; i + 1 < curve.size(); ++i)
        canvas.line(curve[i], curve[i + 1], {QColor(255, 0, 0)});
    canvas.line({1, 6.2}, {9.5, 6.2}, {Qt::black, 1, Qt::DashLine});
    canvas.line({1, 6.2}, {3.5, 6.2}, {QColor(255, 0, 0), 1.5});
}

}  // namespace

UserClimateWindow::UserClimateWindow(const Workspace& workspace, QWidget* parent)
    : Dialog(Strings(3079), parent, Buttons::Close),
      tables_(UserClimateTables::of(workspace.climate().Kl_ClassHoursHeavy)) {
    if (const Run* run = workspace.run()) {
        // The building's own fictive temperature, as the last calculation found it.
        for (DayPart part : dayParts)
            for (int c : tempClasses) tables_.Kv_ClassHours(part, c) = run->statistics.Kv_ClassHours(part, c);
        RebuildClimateStatistics(tables_);
    }
    QList<Form> side = form().columns({0, 1});
    Form left = side[0];
    // While the curve panel stands, the choices of what to change are closed.
    const Condition choosing = [this] { return !curvePanel_; };
    QList<Form> choices = left.columns({0, 0}, 0);
    choices[0]
        .group(Strings(3096))
        .enabledIf(choosing)
        .radios({}, period_, {{0, Strings(3099)}, {1, Strings(3098)}, {2, Strings(3097)}})
        .named("period");
    choices[1]
        .group(Strings(3085))
        .enabledIf(choosing)
        .radios({}, kinds_, {{0, Strings(3086)}, {1, Strings(811)}, {2, Strings(1004)}})
        .named("kinds");
    Form lock = left.group(Strings(3100));  // Lock the outdoor temperature to
    // The frame holds the choice of mode; each mode's panel has a place of its own and stays open.
    lock.radios({}, mode_, {{0, Strings(3104)}, {2, Strings(3103)}, {1, Strings(3102)}, {3, Strings(3101)}})
        .named("mode")
        .enabledIf(choosing);
    Form fixed = lock.group();
    fixed.number(Strings(3087), level_, {.unit = "°C", .decimals = 2, .min = -50, .max = 50}).named("level");
    fixed.note(Strings(3088));  // The temperature is this all year
    fixed.button(Strings(3082), [this] { apply(0); }).named("applyLevel");
    fixed.visibleIf([this] { return mode_ == 0; });
    Form cold = lock.group();
    cold.number(Strings(3087), coldLevel_, {.unit = Strings(3089), .decimals = 2, .min = -50, .max = 50})
        .named("coldLevel");
    cold.note(Strings(3088));  // The temperature is this all year
    cold.button(Strings(3090), [this] { apply(1); }).named("applyColdLevel");  // Apply
    cold.visibleIf([this] { return mode_ == 1; });
    Form levels = lock.group();
    levels
        .text(Strings(3094), {[this] { return levelCount_; }, [this](const QString& t) { setLevelCount(t); }})
        .named("levelCount");                                                 // Number of temperature levels
    levels.note(Strings(3093)).visibleIf([this] { return levelCountOff_; });  // give a value of 2 or more
    levels
        .choice({}, level_choice_,
                [this] {
                    Options entries;
                    for (int j = 1; j <= levels_; ++j)
                        entries << Option(j - 1, Strings(3109) + QString::number(j));
                    return entries;
                })
        .named("level");
    levels.number({}, levelTemperature_, {.unit = Strings(3089), .decimals = 2, .min = -50, .max = 50});
    levels.number({}, levelHours_, {.unit = Strings(1056), .decimals = 0, .min = 0, .max = 8760});  // hours
    levels.note(Strings(3088));
    levels.visibleIf([this] { return mode_ == 2; });
    Form upper = lock.group();
    upper.number(Strings(3087), upperLevel_, {.unit = Strings(3089), .decimals = 2, .min = -50, .max = 50})
        .named("upperLevel");
    upper.note(Strings(3088));
    // The label keeps its own word: the table's text of that number is a column ruler's.
    CanvasView* sketch = boundDrawing(bindings(), sketchUpperLimit, {120, 60});
    sketch->setFixedSize(120, 60);
    upper.add("Temp", sketch);
    upper.visibleIf([this] { return mode_ == 3; });
    Form scale = left.group();
    scale.radios({}, automatic_, {{1, Strings(3080)}, {0, Strings(3105)}}, Qt::Horizontal).named("scale");
    // Both ends stay open under the automatic scale and take effect when the scale is made manual.
    scale.number(Strings(3106), highest_, {.unit = "°C", .min = -50, .max = 50}).named("maxv");
    scale.number(Strings(3107), lowest_, {.unit = "°C", .min = -50, .max = 50}).named("minv");
    // There is no pattern file or curve file to read or write: the file dialogs are shown and their choice
    // is left unused, and the curve panel's boxes and buttons act on nothing.
    left.line(
        {named(bindings().button(Strings(3091), [this] { Prompts(this).fileToOpen({}, {}); }), "load"),
         named(bindings().button(Strings(3092), [this] { Prompts(this).fileToSave({}, {}, {}); }), "store"),
         named(bindings().button(Strings(3083), [this] { curvePanel_ = true; }), "ImpK"),
         named(bindings().button(Strings(3084), [this] { curvePanel_ = true; }), "ExpK"),
         named(bindings().button("Command1", [] {}), "Command1")});
    Form curves = left.group();
    curves.note(Strings(3081));  // Import temperature curves for
    // Day beside night, so that the window keeps within the smallest screen.
    QList<Form> parts = curves.columns({0, 0}, 0);
    for (int i = 0; i < 4; ++i)
        parts[i / 2].check(Strings(3464 - i), curveChoice_[i]).named("ImpExportChois" + QString::number(i));
    curves.line({named(bindings().button(Strings(596), [] {}), "ImpExportOk"),
                 named(bindings().button(Strings(287), [] {}), "ImpExportCancel")});
    curves.visibleIf([this] { return curvePanel_; });
    left.note(Strings(3108)).named("tips");
    side[1].add(boundDrawing(bindings(), [this](const Canvas& canvas) { draw(canvas); }, {440, 480}), 1);

    // Apply and Leave both close the window, which keeps what the last apply did; OK does nothing.
    buttonBox()->clear();
    for (const auto& [text, name, closes] :
         {std::tuple{3082, "Aktivate", true}, {3095, "Cancel", true}, {596, "ok", false}}) {
        // The Alt keys stay with the panels' own "&Verkställ" and "&Ok", so that each key presses one button.
        QPushButton* button = buttonBox()->addButton(plainText(Strings(text)), QDialogButtonBox::ActionRole);
        button->setObjectName(name);
        button->setAutoDefault(false);
        if (closes) connect(button, &QPushButton::clicked, this, &QDialog::close);
    }
}

void UserClimateWindow::setLevelCount(const QString& text) {
    levelCount_ = text;
    const double n = TextToValue(text);
    // A count too large for a whole number of the table counts as above the range.
    const int count = std::abs(n) > 32767 ? 32767 : roundToInt(n);
    levelCountOff_ = count < 2 || count > 999;
    if (levelCountOff_) return;
    levels_ = count;
    level_choice_ = 0;
}

std::vector<std::pair<DayPart, PatternKind>> UserClimateWindow::chosen() const {
    std::vector<std::pair<DayPart, PatternKind>> pairs;
    for (DayPart part : dayParts)
        for (PatternKind kind : {PatternKind::Fictive, PatternKind::Outdoor})
            if ((period_ == 0 || period_ == static_cast<int>(part)) &&
                (kinds_ == 0 || kinds_ == static_cast<int>(kind)))
                pairs.emplace_back(part, kind);
    return pairs;
}

void UserClimateWindow::apply(int mode) {
    for (const auto& [part, kind] : chosen()) {
        if (mode == 0)
            DoOneTemp(tables_, part, kind, static_cast<float>(level_));
        else
            DoOneTempCold(tables_, part, kind, static_cast<float>(coldLevel_));
    }
}

std::pair<double, double> UserClimateWindow::bounds() const {
    if (!automatic_) return {2 * highest_, 2 * lowest_};
    int high = -100;
    int low = 100;
    for (const auto& [part, kind] : chosen()) {
        const bool fictive = kind == PatternKind::Fictive;
        high = std::max(high, fictive ? tables_.Kl_HighClass(part) : tables_.Kl_HighUteClass(part));
        low = std::min(low, fictive ? tables_.Kl_LowClass(part) : tables_.Kl_LowUteClass(part));
    }
    return {high, low};
}

void UserClimateWindow::draw(const Canvas& whole) const {
    auto [high, low] = bounds();
    // The picture needs a height: a span of nothing gets a degree on either side.
    if (1.1 * high <= 1.15 * low) {
        high = std::max(high, low) + 2;
        low = std::min(high - 2, low) - 2;
    }
    const Canvas canvas = whole.scaled({-5, 107, 1.1 * high, 1.15 * low}).clipped();
    canvas.box(QRectF(QPointF(-5, 1.1 * high), QPointF(107, 1.15 * low)), {Qt::white});
    const QColor lightGrey(224, 224, 224), silver(192, 192, 192);
    for (int c = 0; c <= high; c += 2) canvas.line({0, double(c)}, {100, double(c)}, {lightGrey});
    for (int c = 0; c >= low; c -= 2) canvas.line({0, double(c)}, {100, double(c)}, {lightGrey});
    for (int c = 0; c <= high; c += 10) canvas.line({0, double(c)}, {100, double(c)}, {silver});
    for (int c = 0; c >= low; c -= 10) canvas.line({0, double(c)}, {100, double(c)}, {silver});
    for (int x = 0; x <= 100; x += 10)
        canvas.line({double(x), double(low)}, {double(x), double(high)}, {silver});
    canvas.line({0, double(low)}, {0, double(high)});
    canvas.line({0, 0}, {100, 0});
    for (int c = 0; c <= high; c += 10) canvas.line({99, double(c)}, {101, double(c)});
    for (int c = 0; c >= low; c -= 10) canvas.line({99, double(c)}, {101, double(c)});
    const TextStyle label{.size = 7, .align = Qt::AlignLeft | Qt::AlignVCenter};
    for (int c = 0; c <= high; c += 20) canvas.text({102, double(c)}, formatNumber(c / 2.0, u"0"), label);
    for (int c = -20; c >= low; c -= 20) canvas.text({102, double(c)}, formatNumber(c / 2.0, u"0"), label);
    for (int x = 0; x <= 100; x += 10) {
        canvas.line({double(x), 1.02 * low}, {double(x), 0.98 * low});
        canvas.text({double(x), 1.02 * low}, QString::number(x),
                    {.size = 7, .align = Qt::AlignHCenter | Qt::AlignTop});
    }
    // Just under the figures of its axis
    canvas.text({50, 1.08 * low}, Strings(27531), {.size = 7, .align = Qt::AlignHCenter | Qt::AlignTop});
    canvas.text({1, 1.1 * high}, Strings(544) + " [°C]", {.size = 7, .align = Qt::AlignLeft | Qt::AlignTop});
    const QColor red(255, 0, 0);
    for (const auto& [part, kind] : chosen()) {
        const bool fictive = kind == PatternKind::Fictive;
        const int from = fictive ? tables_.Kl_LowClass(part) : tables_.Kl_LowUteClass(part);
        const int to = fictive ? tables_.Kl_HighClass(part) : tables_.Kl_HighUteClass(part);
        const auto& share = fictive ? tables_.Kv_FikPartOfYear : tables_.Kv_UtePartOfYear;
        if (from == to) {
            canvas.line({0, double(from)}, {100, double(from)}, {red, 1.5});
            continue;
        }
        for (int c = std::max(from, -100); c < std::min(to, 100); ++c)
            canvas.line({share(part, c), double(c)}, {share(part, c + 1), double(c + 1)}, {red, 1.5});
    }
}

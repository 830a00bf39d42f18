#include "ui/envelope/horizon/horizon_part_dialog.h"

#include <QPainter>
#include <QPushButton>

#include "core/rounding.h"
#include "core/texts.h"
#include "printing/envelope/horizon_diagram.h"
#include "ui/envelope/horizon/angle_help_dialog.h"
#include "ui/kit/canvas_view.h"

namespace {

/// What an opacity means: from 0, nothing hidden, to 1, all hidden, in the greys of the part's pictures.
QPixmap opacityIcon() {
    QPixmap pixmap(48, 16);
    QPainter painter(&pixmap);
    QLinearGradient greys(0, 0, 48, 0);
    greys.setColorAt(0, Qt::white);
    greys.setColorAt(1, Qt::black);
    painter.fillRect(pixmap.rect(), greys);
    return pixmap;
}

class OpacityExplanation : public Dialog {
public:
    explicit OpacityExplanation(QWidget* parent)
        : Dialog(Strings(24883), parent, Buttons::Cancel) {  // Opacity
        setCaptions({}, Strings(23227));                     // Avbryt
        form().note(Strings(21278)).named("PcPicLabel");     // Täthet, in every language
        form().add(boundDrawing(bindings(), &OpacityExplanation::draw, {320, 90}), 1);
    }

private:
    static void draw(const Canvas& canvas) {
        const Canvas scene = canvas.scaled({.left = -5, .right = 105, .top = 30, .bottom = -12});
        for (int step = 0; step < 10; ++step) {
            const int grey = 255 - roundToInt(25.5 * (step + 0.5));
            scene.box({step * 10.0, 0, 10, 25}, {QColor(grey, grey, grey)}, {colours::axis});
        }
        const TextStyle caption{.align = Qt::AlignCenter};
        scene.text({0, -6}, "0", caption);
        scene.text({100, -6}, "1", caption);
    }
};

}  // namespace

HorizonPartDialog::HorizonPartDialog(const QString& description, const ShadingFactorData& part, bool isBase,
                                     AngleHelpValues& angleHelp, QWidget* parent)
    : DraftDialog(Strings(24880), part, parent) {  // Horizon shading, as the horizon's own dialog
    setCaptions(Strings(24372), Strings(24581));   // ok, avbryt
    // What is done to which part; the base part goes without.
    if (!isBase) form().note(description).named("PunktEditor_descript");
    ShadingFactorData& edited = draft();
    const auto isFree = [isBase] { return !isBase; };
    // Every number is taken as typed; the calculation and the drawing bring each into its range.
    const NumberOptions azimuth{.unit = Strings(21213)};
    const NumberOptions elevation{.unit = Strings(21213)};
    const NumberOptions opacity{};

    form().text(Strings(21229), edited.Name).named("NameS").enabledIf(isFree);  // Name
    Form table = form().group();
    table.headings({Strings(21221), Strings(21222)});  // Start; stop
    table
        .numbers(Strings(21223), {edited.AngleLow, edited.AngleHigh}, azimuth)  // Azimuth
        .named("azimuth")
        .help(Strings(21252))
        .enabledIf(isFree);
    table
        .numbers(Strings(21224), {edited.TopAngleLow, edited.TopAngleHigh}, elevation)  // Upper angle
        .named("top")
        .help(Strings(21253));
    table
        .numbers(Strings(24883), {edited.OpacTopAngleLow, edited.OpacTopAngleHigh}, opacity)  // Opacity
        .named("topOpacity")
        .help(Strings(21255));
    table
        .numbers(Strings(21226), {edited.BottomAngleLow, edited.BottomAngleHigh}, elevation)  // Lower angle
        .named("bottom")
        .help(Strings(21254));
    table
        .numbers(Strings(24883), {edited.OpacBottomAngleLow, edited.OpacBottomAngleHigh},
                 opacity)  // Opacity
        .named("bottomOpacity")
        .help(Strings(21255));
    form().add(boundDrawing(bindings(), [&edited](const Canvas& canvas) { drawHorizonPart(canvas, edited); },
                            {600, 210}),
               1);
    // A press on the picture of the greys explains the opacity.
    auto* greys = new QPushButton;
    greys->setObjectName("Image3");
    greys->setIcon(QIcon(opacityIcon()));
    greys->setIconSize({48, 16});
    greys->setFlat(true);
    connect(greys, &QPushButton::clicked, this, [this] { OpacityExplanation(this).exec(); });
    form().add(greys);
    addButton(Strings(21240), [this, help = &angleHelp] {
        AngleHelpDialog(this, *help, false).exec();
    });  // Help with elevation angles
}

#include "ui/envelope/horizon/horizon_part_dialog.h"

#include "core/texts.h"
#include "printing/envelope/horizon_diagram.h"
#include "ui/envelope/horizon/angle_help_dialog.h"
#include "ui/kit/canvas_view.h"

HorizonPartDialog::HorizonPartDialog(const QString& title, const ShadingFactorData& part, bool isBase,
                                     AngleHelpValues& angleHelp, QWidget* parent)
    : DraftDialog(title, part, parent) {
    setCaptions(Strings(24372), Strings(24581));  // ok, avbryt
    ShadingFactorData& edited = draft();
    const auto isFree = [isBase] { return !isBase; };
    // Every number is taken as typed; the calculation and the drawing bring each into its range.
    const NumberOptions azimuth{.unit = Strings(2147)};
    const NumberOptions elevation{.unit = Strings(2147)};
    const NumberOptions opacity{};

    form().text(Strings(10051), edited.Name).named("NameS").enabledIf(isFree);  // Name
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
    addButton(Strings(21240), [this, help = &angleHelp] {
        AngleHelpDialog(this, *help, false).exec();
    });  // Help with elevation angles
}

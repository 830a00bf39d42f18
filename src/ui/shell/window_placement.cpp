#include "ui/shell/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int twips = WindowPlacement::twipsPerPixel;
constexpr QSize firstSize(1340, 730);
constexpr QMargins frame(0, 30, 0, 8);

}  // namespace

void applyPlacement(QWidget& window, const WindowPlacement& placement) {
    QRect place(placement.Grunden_Left / twips, placement.Grunden_Top / twips,
                placement.Grunden_Width / twips, placement.Grunden_Height / twips);
    const QScreen* screen = QGuiApplication::screenAt(place.center());
    const QRect room = (screen ? screen : window.screen())->availableGeometry() - frame;
    // The first time it fills the screen; restored, it has a size of its own in the middle.
    const bool first = placement == WindowPlacement() || place.isEmpty();
    if (first) {
        place.setSize(firstSize);
        place.moveCenter(room.center());
    }
    place.setSize(place.size().boundedTo(room.size()));
    place.moveLeft(std::clamp(place.left(), room.left(), room.left() + room.width() - place.width()));
    place.moveTop(std::clamp(place.top(), room.top(), room.top() + room.height() - place.height()));
    window.setGeometry(place);
    // A window that was left minimised opens so, keeping the place it had before.
    if (placement.Grunden_WindowState == WindowPlacement::State::Minimised && !first)
        window.setWindowState(Qt::WindowMinimized);
    else if (first || placement.Grunden_WindowState == WindowPlacement::State::Maximised)
        window.setWindowState(Qt::WindowMaximized);
}

WindowPlacement placementOf(const QWidget& window) {
    using enum WindowPlacement::State;
    const QRect place = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    return {.Grunden_Top = place.top() * twips,
            .Grunden_Left = place.left() * twips,
            .Grunden_Height = place.height() * twips,
            .Grunden_Width = place.width() * twips,
            .Grunden_WindowState = window.isMinimized()   ? Minimised
                                   : window.isMaximized() ? Maximised
                                                          : Normal};
}

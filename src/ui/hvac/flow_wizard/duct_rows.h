#pragma once

#include <QString>
#include <array>

/// The duct sections of the transmission rows, and what each row loses to.
enum class Surrounding { Ground, Fixed, Outdoor, Room };
struct DuctRow {
    int section;
    Surrounding to;
};
constexpr std::array<DuctRow, 12> ductRows{{{0, Surrounding::Ground},
                                            {0, Surrounding::Fixed},
                                            {1, Surrounding::Outdoor},
                                            {1, Surrounding::Ground},
                                            {1, Surrounding::Fixed},
                                            {2, Surrounding::Room},
                                            {2, Surrounding::Outdoor},
                                            {2, Surrounding::Ground},
                                            {2, Surrounding::Fixed},
                                            {3, Surrounding::Outdoor},
                                            {3, Surrounding::Ground},
                                            {3, Surrounding::Fixed}}};
/// The room air that a duct in the room loses to, °C.
constexpr double roomAirTemp = 22;

/// The caption of the losses to a surrounding.
QString surroundingCaption(Surrounding to);

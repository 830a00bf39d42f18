#include "engine/supply/solar_cells_sun.h"

#include <algorithm>
#include <cmath>

#include "climate/hourly_year.h"

namespace {
constexpr double pi = 3.1416;
/// What the cover and the wiring leave of the light that the cells take up.
constexpr float systemShare = 0.79f;
/// From this incidence the cover lets nothing through, degrees.
constexpr float cutOffAngle = 85;
}  // namespace

float DegToRad(float degrees) { return static_cast<float>(degrees * pi / 180); }
float RadToDeg(double radians) { return static_cast<float>(180 * (radians / pi)); }

double ArcCosine(double x) {
    if (std::abs(x) < 0.999999) return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
    return 0;
}

double ArcSine(double x) {
    const double square = 1 - x * x;
    if (square > 0 && std::sqrt(square) > 1e-12) return std::atan(x / std::sqrt(square));
    return pi / 2;
}

void SolarPosition::setLattitude(float degrees) {
    latitude_ = degrees;
    latitudeRad_ = DegToRad(degrees);
}

void SolarPosition::SetDeclination(int JulianDay) {
    const auto a = static_cast<float>((JulianDay + 284) * 2.0 / 365 * pi);
    declinationRad_ = static_cast<float>(std::sin(a) * 23.45 / 180 * pi);
    declination_ = RadToDeg(declinationRad_);
}

float SolarPosition::SolarAltitude(float LocalTime) {
    hourAngle_ = (LocalTime - 12) * 15;
    hourAngleRad_ = DegToRad(hourAngle_);
    const auto first = static_cast<float>(std::sin(latitudeRad_) * std::sin(declinationRad_));
    const auto second =
        static_cast<float>(std::cos(latitudeRad_) * std::cos(hourAngleRad_) * std::cos(declinationRad_));
    const float s = first + second;
    const float altitude = RadToDeg(ArcSine(s));
    return altitude > 0 ? altitude : 0;
}

float SolarPosition::cosIncidence(float altitude, float tilt, float direction) const {
    const double height = DegToRad(altitude), slope = DegToRad(tilt);
    const double cosHeight = std::cos(height);
    // The sun's azimuth from the south, west positive, on the side of its hour angle.
    double azimuth = 0;
    if (cosHeight > 1e-9) {
        const double cosAzimuth = (std::sin(height) * std::sin(latitudeRad_) - std::sin(declinationRad_)) /
                                  (cosHeight * std::cos(latitudeRad_));
        azimuth = std::acos(std::clamp(cosAzimuth, -1.0, 1.0));
        if (hourAngle_ < 0) azimuth = -azimuth;
    }
    return static_cast<float>(std::sin(height) * std::cos(slope) +
                              cosHeight * std::sin(slope) * std::cos(azimuth - DegToRad(direction)));
}

float PaneAngleTransmission(float RelAng, float number_of_pane, float categori) {
    const float z = std::max(RelAng, 0.0f);
    const float b = 0.25f / categori;
    const float alpha = 5.2f + 0.7f * categori;
    const float gamma = 5.26f + 0.06f * number_of_pane + categori * (0.73f + 0.04f * number_of_pane);
    const auto term = [](float factor, float base, float power) {
        return static_cast<float>(factor * std::pow(static_cast<double>(base), static_cast<double>(power)));
    };
    const float T = 1 - term(8, z, alpha) - term(b, z, 2) - term(-7 - b, z, gamma);
    return std::clamp(T, 0.0f, 1.0f);
}

float panelHourAngle(const SolarPanelData& panel) {
    const int degrees = ((panel.SolarDirection % 360) + 360) % 360;
    return static_cast<float>(degrees > 180 ? degrees - 360 : degrees);
}

PerHourOfYear<float> GetEnergy(const SolarPanelData& panel, float latitude, const SVEBY16_ClimateClass& hours,
                               int year, float MinSol, const Array<float, RadiationKinds>& scale) {
    PerHourOfYear<float> collected;
    SolarPosition sun(latitude);
    const float A = panel.SolarArea;
    const auto I = static_cast<float>(panel.SolarInClin);
    const float D = panelHourAngle(panel);
    const auto skyShare = static_cast<float>((1 + std::cos(DegToRad(I))) / 2);
    for (int month : months) {
        // The first of the month serves the whole month: the sun takes the same course every day of it.
        sun.SetJulianDay(year, month, 1);
        Array<float, HoursOfDay> cosTheta, t;
        for (int h : hoursOfDay) {
            const float alpha = sun.SolarAltitude(static_cast<float>(h));
            cosTheta(h) = alpha > 0 ? sun.cosIncidence(alpha, I, D) : 0;
            const float theta = RadToDeg(ArcCosine(std::clamp(cosTheta(h), -1.0f, 1.0f)));
            t(h) = cosTheta(h) <= 0 || theta >= cutOffAngle ? 0 : PaneAngleTransmission(theta / 90, 0, 1);
        }
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, 2017); ++day)
            for (int h : hoursOfDay) {
                const DirectAndDiffuse radiation = hours.radiation.Radiation_Clean(month, day, h);
                if (!(radiation.direct > 0) && !(radiation.diffuse > 0)) continue;  // no sun, nothing made
                const float direct = radiation.direct * scale(Radiation::Direct) * cosTheta(h) * t(h);
                const float diffuse = radiation.diffuse * scale(Radiation::Diffuse) * skyShare;
                const auto P = static_cast<float>(
                    (diffuse * panel.SolarEfficiencyDiffuse + direct * panel.SolarEfficiencyDirect) * A *
                    systemShare);
                collected(month, day, h) = P > MinSol ? P : 0;
            }
    }
    return collected;
}

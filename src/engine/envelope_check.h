#pragma once

#include <QString>

struct Building;
struct Project;

/// The gross area of the roof and the four facades, m².
float roofAndFacadeArea(const Building& building);

/// Why a project that is being opened has no envelope to calculate; empty if it has one.
QString envelopeProblem(const Project& project);

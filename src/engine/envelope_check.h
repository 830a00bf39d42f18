#pragma once

#include <QString>

struct Project;

/// Why a project that is being opened has no envelope to calculate; empty if it has one.
QString envelopeProblem(const Project& project);

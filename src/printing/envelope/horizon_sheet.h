#pragma once

class PrintJob;
struct ShadingFactor;

/// A horizon under its own name: its parts, its diagram and its shading factors at a latitude in degrees.
void printHorizon(PrintJob& job, const ShadingFactor& horizon, float latitude, bool coarse = false);

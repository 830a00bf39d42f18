#pragma once

// Adding members to the graphic model's lists, and taking them out without leaving references that point at
// the wrong one.

#include <optional>

#include "project/envelope/graphic/graphic_model.h"

/// Appends a construction with the defaults, named by its number. Gives that number, or 0 when the list is
/// full.
int addConstruction(QH5ArchFile& model);
/// Appends a surface description named by its kind and number, with the constructions of the last one of its
/// kind; without a kind, a roof of one construction named as a description. Gives its number, or 0 when the
/// list is full.
int addSurface(QH5ArchFile& model, std::optional<SurfaceKind> kind = std::nullopt);
/// Appends a leakage description with the defaults, named by its number. Gives that number, or 0 when the
/// list is full.
int addLeakage(QH5ArchFile& model);

/// Whether a member is still used: a construction by a surface description, a surface description by a
/// side of a body, a leakage description by a construction. Numbers count from 1.
bool constructionInUse(const QH5ArchFile& model, int number);
bool surfaceInUse(const QH5ArchFile& model, int number);
bool leakageInUse(const QH5ArchFile& model, int number);

/// Takes out a member that nothing uses; the references to later members move down with them. A member in
/// use, one outside the list, or the last of its list stays, and false is given.
bool removeConstruction(QH5ArchFile& model, int number);
bool removeSurface(QH5ArchFile& model, int number);
bool removeLeakage(QH5ArchFile& model, int number);
/// A side of a body whose description comes after the removed description `number` moves down one with it.
/// Gives false for a side that names the removed description itself, which stays as it is.
bool followSurfaceRemoval(CubeClass& body, int side, int number);

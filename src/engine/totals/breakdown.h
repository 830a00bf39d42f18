#pragma once

struct Project;
struct ResultatClass;

/// Scales the outgoing transmission of the parts of each group (the facades' walls, windows, doors and
/// totals, the roof's two parts) so that they add up to the group's total. Parts that add up to nearly
/// nothing are left as they are.
void SplitTransmissionParts(ResultatClass& set);

/// Whether the four facades' net opaque areas have any UA-value, so that a total of theirs may be shared out
/// over them.
bool facadesLoseThroughTheirWalls(const Project& project);

/// Shares the totals of walls, windows, doors and roof, which closing the balance has changed, out over their
/// parts again, and sums each facade and the whole envelope anew. A total whose parts are all 0 is split
/// evenly, over the facades only if `hasFacades`.
void TransmissionPerWall(ResultatClass& set, bool hasFacades);

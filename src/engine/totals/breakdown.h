#pragma once

struct ResultatClass;

/// Shares the totals of walls, windows, doors and roof, which closing the balance has changed, out over their
/// parts again, and sums each facade and the whole envelope anew. A total whose parts are all 0 is split
/// evenly, over the facades only if the building `hasFacades`.
void TransmissionPerWall(ResultatClass& set, bool hasFacades);

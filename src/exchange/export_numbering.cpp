/*
 * Works on the order numbers where they are stored, in the layout, where 0 or less means left out.
 * The helper entry gives blocks and items the same access. Adding and removing both end in
 * SetAutoOrder when numbering is automatic; otherwise they change only the numbers that must move.
 */
#include "exchange/export_numbering.h"

#include "exchange/configured_export.h"

int entryCount(const ExcelResults_Class& layout, int group) {
    if (group == 0) return exportBlockCount;
    // A template may count more items than the dialog has boxes for: those beyond take no number.
    const int boxes = static_cast<int>(blockRowLabels(static_cast<ExportBlock>(group - 1)).size());
    // The cell at -1 holds the block's item count; a negative one counts as 0.
    return std::clamp<int>(layout.items[group - 1](-1), 0, boxes);
}

namespace {

std::int16_t& entry(ExcelResults_Class& layout, int group, int index) {
    return group == 0 ? layout.blockOrder(index) : layout.items[group - 1](index);
}

}  // namespace

void SetAutoOrder(ExcelResults_Class& layout, int group) {
    std::int16_t counter = 1;
    // Numbers 0, 5, 2 become 0, 1, 2: list order decides, not the old numbers.
    for (int i = 0; i < entryCount(layout, group); ++i) {
        std::int16_t& order = entry(layout, group, i);
        order = order > 0 ? counter++ : 0;
    }
}

void AddToOrder(ExcelResults_Class& layout, int group, int index, bool autoOrder) {
    if (autoOrder) {
        // The 1 only marks the entry as chosen; SetAutoOrder gives the real number.
        if (entry(layout, group, index) <= 0) entry(layout, group, index) = 1;
        return SetAutoOrder(layout, group);
    }
    std::int16_t largest = 0;
    for (int i = 0; i < entryCount(layout, group); ++i)
        if (i != index) largest = std::max(largest, entry(layout, group, i));
    entry(layout, group, index) = static_cast<std::int16_t>(largest + 1);
}

void RemoveFromOrder(ExcelResults_Class& layout, int group, int index, int number, bool autoOrder) {
    if (autoOrder) {
        entry(layout, group, index) = 0;
        return SetAutoOrder(layout, group);
    }
    // Taking out the second of 1, 2, 3 stores 0 there, then moves the entry with 3 to 2, giving 1,
    // 0, 2; no entry has 4, so it ends.
    while (true) {
        const int old = entry(layout, group, index);
        entry(layout, group, index) = static_cast<std::int16_t>(number);
        if (old <= 0) return;
        // The entry that showed the next number, the last of them in list order, takes this one's.
        int next = -1;
        for (int i = 0; i < entryCount(layout, group); ++i)
            if (i != index && entry(layout, group, i) == old + 1) next = i;
        if (next < 0) return;
        index = next;
        number = old;
    }
}

void renumberChosen(ExcelResults_Class& layout) {
    for (int group = 0; group <= exportBlockCount; ++group) SetAutoOrder(layout, group);
}

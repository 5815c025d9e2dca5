// Object numbers.
#include "document/object_ids.h"

namespace varn3d {

std::optional<int> AllocateIds(ObjectTable& table, int count, Messenger& messenger) {
    // A non-positive count reserves nothing and returns 10, one below the first object number.
    if (count <= 0) return kFirstObjectRow - 1;
    int candidate = kFirstObjectRow;
    while (candidate + count - 1 <= kMaxObjectId) {
        int run = 0;
        while (run < count && !table.IdInUse[candidate + run]) ++run;
        if (run == count) {
            for (int i = 0; i < count; ++i) table.IdInUse[candidate + i] = true;
            return candidate;
        }
        candidate += run + 1;  // past the number in use
    }
    messenger.Show(MessageId::ObjectLimit);
    return std::nullopt;
}

int RowOfId(const ObjectTable& table, int id) {
    if (id < 0) return 0;
    if (id < kFirstObjectRow) return id;
    // The scan is bounded by both LastRow and Capacity().
    for (int row = kFirstObjectRow; row <= table.LastRow && row < table.Capacity(); ++row) {
        if (table[row].Id == id) return row;
    }
    return 0;
}

}  // namespace varn3d

// Users and ancestry of rows: the rows naming a row as parent, and whether one row is
// built on another through any chain of parents.
#include "interact/relations.h"

#include <algorithm>

namespace varn3d {
namespace {

// Walks the rows from `earlier` on, marking every row built on a marked one.
bool Descends(const ObjectTable& table, int earlier, int later) {
    std::vector<bool> marked(size_t(later) + 1, false);
    marked[size_t(earlier)] = true;
    for (int row = earlier + 1; row <= later; ++row) {
        for (const int p : table[row].Parents) {
            if (p >= earlier && p < row && marked[size_t(p)]) {
                marked[size_t(row)] = true;
                break;
            }
        }
    }
    return marked[size_t(later)];
}

}  // namespace

std::vector<int> UsersOf(const ObjectTable& table, int row) {
    std::vector<int> users;
    for (int r = row + 1; r <= table.LastRow; ++r) {
        const TmyObject& o = table[r];
        if (o.Alive() && std::find(o.Parents.begin(), o.Parents.end(), row) != o.Parents.end()) {
            users.push_back(r);
        }
    }
    return users;
}

bool Dependent(const ObjectTable& table, int a, int b) {
    if (a == b || a <= 1 || b <= 1 || a > table.LastRow || b > table.LastRow) return false;
    return Descends(table, std::min(a, b), std::max(a, b));
}

}  // namespace varn3d

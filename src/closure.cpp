// closure.cpp: the decomposition judged by closures of attribute sets, independently of the
// chase: whether it preserves the dependencies, and for two components the short test of
// losslessness. Attribute sets are masks of the attribute columns, bit c for column c.
#include "tableau.h"

// side_set: the columns of a column list, up to its 0, as a set
Attrs side_set(const int *list)
{
    Attrs set = 0;
    for (int k = 0; list[k] != 0; k++)
        set |= Attrs(1) << list[k];
    return set;
}

// component: the attributes of component row r, as its line gives them
Attrs component(int r)
{
    return side_set(comp_cols[r]);
}

// closure: x's closure under the dependencies of the file
Attrs closure(Attrs x)
{
    // Each pass over the dependencies adds what their left sides, now within x, imply; a pass
    // that adds nothing ends it, after at most one pass an attribute.
    for (bool grew = true; grew;) {
        grew = false;
        for (int d = 0; d < fd_count; d++) {
            Attrs lhs = side_set(lhs_cols[d]), rhs = side_set(rhs_cols[d]);
            if ((lhs & ~x) == 0 && (rhs & ~x) != 0) {
                x |= rhs;
                grew = true;
            }
        }
    }
    return x;
}

// projected_closure: x's closure under the projections of the dependencies onto the components
Attrs projected_closure(Attrs x)
{
    // What the projection of the dependencies onto a component adds to x is what the closure
    // of x's part in the component holds in the component; the projections themselves, which
    // can be exponentially many dependencies, are never written out.
    for (Attrs before = 0; before != x;) {
        before = x;
        for (int r = 1; r < sorm; r++)
            x |= closure(x & component(r)) & component(r);
    }
    return x;
}

// preserved: true when the projections of the dependencies imply dependency d
bool preserved(int d)
{
    Attrs rhs = side_set(rhs_cols[d]);
    return (rhs & ~projected_closure(side_set(lhs_cols[d]))) == 0;
}

// two_part_lossless: for two components, 1 when the closure of their common attributes holds
// the rest of one of them, else 0
int two_part_lossless()
{
    Attrs r1 = component(1), r2 = component(2);
    Attrs common = closure(r1 & r2);
    return (r1 & ~r2 & ~common) == 0 || (r2 & ~r1 & ~common) == 0 ? 1 : 0;
}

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

// Sides: the sides of every dependency of the file as sets, made once for a run of closures
struct Sides {
    Attrs lhs[FDS], rhs[FDS];
    Sides()
    {
        for (int d = 0; d < fd_count; d++) {
            lhs[d] = side_set(lhs_cols[d]);
            rhs[d] = side_set(rhs_cols[d]);
        }
    }
};

// closure_by: x's closure under the dependencies of sides
static Attrs closure_by(const Sides &sides, Attrs x)
{
    // Each pass over the dependencies adds what their left sides, now within x, imply; a pass
    // that adds nothing ends it, after at most one pass an attribute.
    for (bool grew = true; grew;) {
        grew = false;
        for (int d = 0; d < fd_count; d++) {
            if ((sides.lhs[d] & ~x) == 0 && (sides.rhs[d] & ~x) != 0) {
                x |= sides.rhs[d];
                grew = true;
            }
        }
    }
    return x;
}

// closure: x's closure under the dependencies of the file
Attrs closure(Attrs x)
{
    return closure_by(Sides(), x);
}

// projected_by: x's closure under the projections of the dependencies of sides onto the
// components
static Attrs projected_by(const Sides &sides, Attrs x)
{
    // What the projection of the dependencies onto a component adds to x is what the closure
    // of x's part in the component holds in the component; the projections themselves, which
    // can be exponentially many dependencies, are never written out.
    Attrs parts[ROWS];
    for (int r = 1; r < sorm; r++)
        parts[r] = component(r);
    for (Attrs before = 0; before != x;) {
        before = x;
        for (int r = 1; r < sorm; r++)
            x |= closure_by(sides, x & parts[r]) & parts[r];
    }
    return x;
}

// projected_closure: x's closure under the projections of the dependencies onto the components
Attrs projected_closure(Attrs x)
{
    return projected_by(Sides(), x);
}

// preserved: true when the projections of the dependencies imply dependency d
bool preserved(int d)
{
    Sides sides;
    return (sides.rhs[d] & ~projected_by(sides, sides.lhs[d])) == 0;
}

// two_part_lossless: for two components, 1 when the closure of their common attributes holds
// the rest of one of them, else 0
int two_part_lossless()
{
    Attrs r1 = component(1), r2 = component(2);
    Attrs common = closure(r1 & r2);
    return (r1 & ~r2 & ~common) == 0 || (r2 & ~r1 & ~common) == 0 ? 1 : 0;
}

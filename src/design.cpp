// design.cpp: the rest of an exam question about the decomposition: the keys of the schema, the
// normal form of each component with the dependency that keeps it from the next, a minimal
// cover, where the decomposition falls short the 3NF synthesis from it, and a BCNF
// decomposition, each checked before it is offered. Sets are masks of the attribute columns, as
// in closure.cpp; every search goes through subsets in one order: by size, then by their columns
// compared in order.
#include "tableau.h"

#include <algorithm>
#include <array>
#include <cmath>

/* The searches for keys and forms go through subsets, exponentially many in the attributes they
   range over, and the cover's and the suggestion's checks grow with the square of their
   dependencies. One budget for the run bounds them all, counted in work done: a closure and each
   dependency that it looks at, a dependency looked at by the cover's own closures, a pair of rows
   in the suggestion's chase. A search that can't pay for one closure a subset is not begun; one
   that passes the budget stops; either says so in place of its answer, and the parts after it go
   on with what is left. A search of a few attributes costs next to nothing and is always made,
   so that a small component after a large one still gets its answer: 29 of them cost less than
   a tenth of the budget. */
const int FEW = 8;           // the attributes of a search that is always made
static long long other_work; // the work that is no closure under the file's dependencies

// spent: the work of this run's exam so far
static long long spent()
{
    return closure_looks() + other_work;
}

// over: the budget is spent
static bool over()
{
    return spent() > EXAM_LOOKS;
}

// count: the attributes of set
static int count(Attrs set)
{
    return __builtin_popcountll(set);
}

// first_column: the lowest column of a set that is not empty
static int first_column(Attrs set)
{
    return __builtin_ctzll(set);
}

// bit: the set of column c alone
static Attrs bit(int c)
{
    return Attrs(1) << c;
}

// affords: the budget left pays for a search of closures closures, each a pass at least
static bool affords(double closures)
{
    return closures * (fd_count + 1) <= static_cast<double>(EXAM_LOOKS - spent());
}

// closed: x's closure under the file's dependencies
static Attrs closed(Attrs x)
{
    return closure_again(x);
}

// Subsets: the subsets of a set of columns in order, the empty set first
struct Subsets {
    std::vector<int> cols; // the set's columns, in order
    std::vector<int> at;   // the subset at hand, as places in cols, increasing
    Attrs now = 0;         // and as a set
    bool begun = false;
    explicit Subsets(Attrs of)
    {
        for (int c = 1; c < COLS; c++)
            if (of >> c & 1)
                cols.push_back(c);
    }
    // next: the next subset into now; false after the last
    bool next()
    {
        int n = static_cast<int>(cols.size()), k = static_cast<int>(at.size());
        if (!begun) {
            begun = true;
            return true;
        }
        // The last place that can move on moves, and those after it follow it; where none can,
        // the subsets of one more column begin.
        int i = k - 1;
        while (i >= 0 && at[i] == n - k + i)
            i--;
        if (i < 0) {
            if (k == n)
                return false;
            at.resize(++k);
            i = 0;
            at[0] = -1;
        }
        at[i]++;
        for (int j = i + 1; j < k; j++)
            at[j] = at[j - 1] + 1;
        now = 0;
        for (int p : at)
            now |= bit(cols[p]);
        return true;
    }
};

// within_some: some set of sets is within x
static bool within_some(const std::vector<Attrs> &sets, Attrs x)
{
    return std::any_of(sets.begin(), sets.end(), [x](Attrs k) { return (k & ~x) == 0; });
}

Attrs every_attribute()
{
    Attrs all = 0;
    for (int c = 1; c < oszlm; c++)
        all |= bit(c);
    return all;
}

// on_left: the attributes that stand on a left side of a dependency of the file
static Attrs on_left()
{
    Attrs lefts = 0;
    for (int d = 0; d < fd_count; d++)
        lefts |= side_set(lhs_cols[d]);
    return lefts;
}

// before: a comes before b in the order of sets: by size, then by their columns in order
static bool before(Attrs a, Attrs b)
{
    if (count(a) != count(b))
        return count(a) < count(b);
    return a != b && (a >> first_column(a ^ b) & 1) != 0;
}

// shrunk: the superkey k of the set within made a key, its columns dropped in order where the
// rest still determines within
static Attrs shrunk(Attrs k, Attrs within)
{
    for (int c = 1; c < oszlm; c++)
        if ((k >> c & 1) != 0 && (closed(k & ~bit(c)) & within) == within)
            k &= ~bit(c);
    return k;
}

/* schema_keys: the keys of the schema into e, in the order of sets, or their span where the
   budget can't pay. Lucchesi and Osborn's search: one key by shrinking the whole schema; then for
   every key K found and every dependency X->Y, X together with what of K is not in Y determines
   K and so everything, and shrunk it is a new key where it holds no key found yet. Every key is
   met so, and each costs a few closures a dependency, however many subsets the schema has. */
static void schema_keys(Exam &e)
{
    Attrs all = every_attribute();
    e.key_span = count(all & on_left());
    std::vector<Attrs> found = {shrunk(all, all)};
    e.keys_stopped = false;
    for (size_t i = 0; i < found.size() && !e.keys_stopped; i++) {
        for (int d = 0; d < fd_count && !e.keys_stopped; d++) {
            Attrs s = side_set(lhs_cols[d]) | (found[i] & ~side_set(rhs_cols[d]));
            // The look for a key found within s is counted as one: a mask compared with each
            // key, far cheaper than a closure, and a thousand keys cost milliseconds.
            other_work += 1;
            if (!within_some(found, s))
                found.push_back(shrunk(s, all));
            if (over())
                return;
            e.keys_stopped = found.size() == KEYS_FOUND;
        }
    }
    std::sort(found.begin(), found.end(), before);
    e.keys = found;
    e.keys_known = true;
}

Form normal_form(Attrs s)
{
    Form f;
    /* Only the attributes on a left side are searched. One that no left side holds adds nothing
       to a closure but itself: it is in every key where the component's other attributes don't
       determine it (core), in none where they do, and the first witness of a form in the order
       of sets never holds it (without it, a witness still is one, and comes earlier). */
    Attrs searched = s & on_left(), core = 0;
    for (int c = 1; c < oszlm; c++)
        if ((s & ~searched) >> c & 1 && (closed(s & ~bit(c)) >> c & 1) == 0)
            core |= bit(c);
    f.span = count(searched);
    bool few = f.span <= FEW;
    if (!few && !affords(std::ldexp(1.0, f.span)))
        return f;
    // Each subset X of the searched attributes with the part of its closure in the component.
    std::vector<std::pair<Attrs, Attrs>> sets;
    for (Subsets x(searched); x.next();) {
        sets.push_back({x.now, closed(x.now) & s});
        if (!few && over())
            return f;
    }
    // A key is such an X with the core, whose closure is the X's and the core: keys come in the
    // order of sets, as their X's do.
    for (const auto &[x, reach] : sets)
        if ((reach | core) == s && !within_some(f.keys, x | core))
            f.keys.push_back(x | core);
    // The keys are looked at again for each subset: a search with thousands of them stops too.
    other_work += static_cast<long long>(sets.size() * (2 * f.keys.size() + 1));
    if (!few && over()) {
        f.keys.clear();
        return f;
    }
    f.known = true;
    Attrs prime = 0;
    for (Attrs k : f.keys)
        prime |= k;
    // The first X that breaks each form, from BCNF down; the highest form it is in is the one
    // above the first form that nothing breaks.
    const std::pair<Attrs, Attrs> *bcnf = nullptr, *third = nullptr, *second = nullptr;
    for (const auto &p : sets) {
        Attrs x = p.first, added = p.second & ~x, secondary = added & ~prime;
        if (!bcnf && added != 0 && p.second != s)
            bcnf = &p;
        if (!third && secondary != 0 && p.second != s)
            third = &p;
        if (!second && secondary != 0)
            for (Attrs k : f.keys)
                if ((x & ~k) == 0 && x != k) {
                    second = &p;
                    f.key = k;
                    break;
                }
    }
    if (!bcnf) {
        f.nf = 4;
    } else if (!third) {
        f.nf = 3;
        f.x = bcnf->first;
        f.y = bcnf->second & ~bcnf->first;
    } else {
        const auto *w = second ? second : third;
        f.nf = second ? 1 : 2;
        f.x = w->first;
        f.y = bit(first_column(w->second & ~w->first & ~prime));
    }
    return f;
}

// follows: dependency i of the cover follows from the others
static bool follows(const std::vector<std::pair<Attrs, int>> &cover, size_t i)
{
    Attrs x = cover[i].first;
    for (bool grew = true; grew && (x >> cover[i].second & 1) == 0;) {
        grew = false;
        other_work += static_cast<long long>(cover.size());
        for (size_t j = 0; j < cover.size(); j++)
            if (j != i && (cover[j].first & ~x) == 0 && (x >> cover[j].second & 1) == 0) {
                x |= bit(cover[j].second);
                grew = true;
            }
    }
    return (x >> cover[i].second & 1) != 0;
}

// minimal_cover: the minimal cover of the file's dependencies into e; false where the budget
// can't pay for it
static bool minimal_cover(Exam &e)
{
    std::vector<std::pair<Attrs, int>> &cover = e.cover;
    // Right sides split, in the order of the file, each attribute once.
    for (int d = 0; d < fd_count; d++) {
        Attrs lhs = side_set(lhs_cols[d]), split = 0;
        for (const int *c = rhs_cols[d]; *c != 0; c++) {
            if (split >> *c & 1)
                continue;
            split |= bit(*c);
            cover.push_back({lhs, *c});
            e.cover_from.push_back(d);
        }
    }
    // Left sides shrunk from their first column: every set of dependencies on the way is
    // equivalent to the file's, so that the file's closures serve.
    for (auto &[x, a] : cover)
        for (int c = 1; c < oszlm; c++)
            if ((x >> c & 1) != 0 && (closed(x & ~bit(c)) >> a & 1) != 0)
                x &= ~bit(c);
    if (over())
        return false;
    // Dependencies that follow from the rest dropped, from the first.
    for (size_t i = 0; i < cover.size() && !over();) {
        if (follows(cover, i)) {
            cover.erase(cover.begin() + static_cast<long>(i));
            e.cover_from.erase(e.cover_from.begin() + static_cast<long>(i));
        } else
            i++;
    }
    if (over())
        return false;
    e.cover_known = true;
    return true;
}

// chased: the chase on the tableau of parts, one row each, under the file's dependencies: true
// when a row ends with only the distinguished symbol
static bool chased(const std::vector<Attrs> &parts)
{
    // The distinguished symbol is 0, row i's own is i + 1.
    std::vector<std::array<int, COLS>> rows(parts.size());
    for (size_t i = 0; i < parts.size(); i++)
        for (int c = 1; c < oszlm; c++)
            rows[i][c] = parts[i] >> c & 1 ? 0 : static_cast<int>(i) + 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (int d = 0; d < fd_count; d++) {
            Attrs lhs = side_set(lhs_cols[d]), rhs = side_set(rhs_cols[d]);
            other_work += static_cast<long long>(rows.size() * rows.size());
            for (size_t i = 0; i < rows.size(); i++)
                for (size_t j = i + 1; j < rows.size(); j++) {
                    auto &one = rows[i], &other = rows[j];
                    bool agree = true;
                    for (int c = 1; c < oszlm; c++)
                        agree = agree && ((lhs >> c & 1) == 0 || one[c] == other[c]);
                    for (int c = 1; agree && c < oszlm; c++) {
                        if ((rhs >> c & 1) == 0 || one[c] == other[c])
                            continue;
                        // The larger symbol goes, in the whole column.
                        int keep = std::min(one[c], other[c]), gone = std::max(one[c], other[c]);
                        for (auto &row : rows)
                            row[c] = row[c] == gone ? keep : row[c];
                        changed = true;
                    }
                }
        }
    }
    return std::any_of(rows.begin(), rows.end(), [](const std::array<int, COLS> &row) {
        return std::all_of(row.begin() + 1, row.begin() + oszlm, [](int s) { return s == 0; });
    });
}

// breaks_bcnf: x determines more of s than itself, and not all of it
static bool breaks_bcnf(Attrs x, Attrs s)
{
    Attrs reach = closed(x) & s;
    return (reach & ~x) != 0 && reach != s;
}

// lossless_parts: a join of parts is lossless, by the chase on a tableau of the program's bounds,
// beyond them by a part that holds a key
static bool lossless_parts(const std::vector<Attrs> &parts)
{
    Attrs all = every_attribute();
    return parts.size() <= ROWS - 2 ? chased(parts)
                                    : std::any_of(parts.begin(), parts.end(), [all](Attrs p) {
                                          return (closure_again(p) & all) == all;
                                      });
}

// lowest_form: the lowest normal form of the parts into nf; false, with the attributes of the
// search it needs into span, where the budget can't pay for a part's
static bool lowest_form(const std::vector<Attrs> &parts, int &nf, int &span)
{
    nf = 4;
    for (Attrs p : parts) {
        Form f = normal_form(p);
        span = f.span;
        if (!f.known)
            return false;
        nf = std::min(nf, f.nf);
    }
    return true;
}

// synthesis: the 3NF synthesis from the cover into e; false where the budget can't pay for it or
// for its checks
static bool synthesis(Exam &e)
{
    std::vector<Attrs> lefts, &parts = e.parts;
    for (const auto &[x, a] : e.cover) {
        size_t i = std::find(lefts.begin(), lefts.end(), x) - lefts.begin();
        if (i == lefts.size()) {
            lefts.push_back(x);
            parts.push_back(x);
        }
        parts[i] |= bit(a);
    }
    // A component within another goes; of equal ones the first stays.
    std::vector<Attrs> kept;
    for (size_t i = 0; i < parts.size(); i++) {
        bool within = false;
        for (size_t j = 0; j < parts.size(); j++)
            within = within ||
                     (j != i && (parts[i] & ~parts[j]) == 0 && (parts[i] != parts[j] || j < i));
        if (!within)
            kept.push_back(parts[i]);
    }
    parts = kept;
    // Without a component that holds a key, the first key joins them, so that the join is whole.
    Attrs all = every_attribute();
    bool keyed = false;
    for (Attrs p : parts)
        keyed = keyed || (closed(p) & all) == all;
    if (!keyed) {
        e.span = e.key_span;
        if (!e.keys_known)
            return false;
        parts.push_back(e.keys[0]);
    }
    // Its own checks: the chase for a tableau the size of the file's, beyond that the key it
    // holds; the projections; the form of each component.
    e.lossless = lossless_parts(parts);
    e.span = count(all);
    if (!affords(static_cast<double>(parts.size()) * fd_count))
        return false;
    e.preserving = preserves(parts);
    int nf = 0;
    if (!lowest_form(parts, nf, e.span))
        return false;
    e.third = nf >= 3;
    return true;
}

// first_witness: the first X ⊆ s in the order of sets that keeps s from BCNF into x, 0 where s is
// in BCNF; the search is the forms' (among the attributes on a left side), but stops at the
// first X it finds. False where the budget ends first.
static bool first_witness(Attrs s, Attrs &x)
{
    x = 0;
    for (Subsets sub(s & on_left()); sub.next();) {
        if (breaks_bcnf(sub.now, s)) {
            x = sub.now;
            return true;
        }
        if (over())
            return false;
    }
    return true;
}

/* bcnf: the BCNF decomposition into e, as textbooks make it: from the schema, while a part S is
   not in BCNF (the first in the order of the parts), the first X ⊆ S in the order of sets that
   determines more of S than itself without being a superkey splits S into X⁺ ∩ S and X with what
   X⁺ misses of S, the two in S's place. On the whole schema the first such X is a left side of
   the file (a smaller X within any other breaks it too), so that no subsets are searched there.
   Its result is checked: lossless by the chase, every part in BCNF, and the cover's dependencies
   that it doesn't preserve. False where the budget can't pay for a part's search. */
static bool bcnf(Exam &e)
{
    Attrs all = every_attribute();
    std::vector<Attrs> &parts = e.bcnf_parts;
    parts = {all};
    Attrs first = 0;
    for (int d = 0; d < fd_count; d++) {
        Attrs x = side_set(lhs_cols[d]);
        if (breaks_bcnf(x, all) && (first == 0 || before(x, first)))
            first = x;
    }
    e.bcnf_due = first != 0;
    if (!e.bcnf_due)
        return true;
    e.bcnf_span = count(all);
    if (!e.cover_known)
        return false;
    for (size_t i = 0; i < parts.size();) {
        Attrs s = parts[i], x = s == all ? first : 0;
        if (s != all && !first_witness(s, x)) {
            e.bcnf_span = count(s & on_left());
            return false;
        }
        if (x == 0) {
            i++;
            continue;
        }
        Attrs reach = closed(x) & s;
        BcnfStep step = {s, x, reach & ~x, reach, x | (s & ~reach)};
        e.bcnf_steps.push_back(step);
        parts[i] = step.first;
        parts.insert(parts.begin() + static_cast<long>(i) + 1, step.second);
        // The parts before i are in BCNF already: the search goes on from i.
    }
    e.bcnf_lossless = lossless_parts(parts);
    int nf = 0;
    if (!lowest_form(parts, nf, e.bcnf_span))
        return false;
    e.bcnf_all = nf == 4;
    for (size_t i = 0; i < e.cover.size(); i++)
        if ((projected_again(e.cover[i].first, parts) >> e.cover[i].second & 1) == 0)
            e.bcnf_lost.push_back(i);
    return true;
}

Exam exam(int verdict)
{
    Exam e;
    fresh_closures();
    other_work = 0;
    schema_keys(e);
    for (int r = 1; r < sorm; r++)
        e.forms.push_back(normal_form(component(r)));
    // The cover on every run; a better decomposition offered where this one is lossy, loses a
    // dependency, or has a component below 3NF.
    e.kept = all_preserved();
    e.asked = verdict != 1 || !e.kept ||
              std::any_of(e.forms.begin(), e.forms.end(),
                          [](const Form &f) { return f.known && f.nf < 3; });
    e.span = count(every_attribute());
    minimal_cover(e);
    if (e.asked)
        e.suggested = e.cover_known && synthesis(e);
    e.bcnf_known = bcnf(e);
    return e;
}

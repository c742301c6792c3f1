// design.cpp: the rest of an exam question about the decomposition: the keys of the schema, the
// normal form of each component with the dependency that keeps it from the next, a minimal
// cover, where the decomposition falls short the 3NF synthesis from it, and a BCNF
// decomposition, each checked before it is offered. Sets are masks of the attribute columns, as
// in closure.cpp; where the exam names the first set of a kind, it is the first in one order of
// sets: by size, then by their columns compared in order.
#include "tableau.h"

#include <algorithm>
#include <array>
#include <cmath>

/* The exam's questions are answered from covers of the dependencies within the sets they ask
   about, not by going through every subset: the keys by Lucchesi and Osborn's search, whose cost
   grows with the keys found, and the first witness of a form among the cover's left sides, or
   by a search in the order of sets that stops at the first, where the cover tells that one is
   there. Their cost can still grow fast (a cover within a small part of a large schema, a
   thousand keys, a witness far in the order), and one budget for the run bounds it, counted in
   work done: a closure and each dependency that it looks at, a dependency that a cover or a
   closure of its own looks at, a key looked for among those found, a pair of rows in the
   suggestion's chase. A part of the exam (the keys, a component's form, the cover, the
   suggestion, the BCNF decomposition) that can't pay for its least work is not begun; one that
   passes the budget, or half of it on its own, stops; either says so in place of its answer.
   The half keeps something for the parts after a large one: 29 components of a chain cost less
   than a tenth of it. */
static long long other_work; // the work that is no closure under the file's dependencies
static long long part_began; // the work done before the part at hand began

// spent: the work of this run's exam so far
static long long spent()
{
    return closure_looks() + other_work;
}

// begin_part: a part of the exam begins
static void begin_part()
{
    part_began = spent();
}

// allowance: the work that the part at hand may still do: half of what was left when it began
static long long allowance()
{
    return (EXAM_LOOKS - part_began) / 2 - (spent() - part_began);
}

// over: the budget is spent
static bool over()
{
    return allowance() < 0;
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

// affords: the budget left pays for closures closures, each a pass at least: a closure looked up
// and one look at each dependency, what a closure that adds nothing costs
static bool affords(double closures)
{
    return closures * (fd_count + 1) <= static_cast<double>(allowance());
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

using Fds = std::vector<std::pair<Attrs, Attrs>>; // dependencies X->Y, both sides sets

const size_t COVER_FDS = 256; // the dependencies of a cover within a set, at most, on the way

// add_dependency: x->y to g, what y holds of x left out, unless g already implies it by one
// dependency
static void add_dependency(Fds &g, Attrs x, Attrs y)
{
    y &= ~x;
    other_work += static_cast<long long>(g.size());
    if (y != 0 && std::none_of(g.begin(), g.end(), [x, y](const std::pair<Attrs, Attrs> &d) {
            return (d.first & ~x) == 0 && (y & ~d.second) == 0;
        }))
        g.push_back({x, y});
}

// file_fds: the file's dependencies as sets, in its order
static Fds file_fds()
{
    Fds fds;
    for (int d = 0; d < fd_count; d++)
        fds.push_back({side_set(lhs_cols[d]), side_set(rhs_cols[d])});
    return fds;
}

/* eliminated: into g, dependencies over s alone whose closures of sets within s are the file's,
   within s: the file's, then each attribute b outside s left out in turn, every dependency
   X->bY joined with every one bZ->W into XZ->W, and every dependency that b stands on the left
   of dropped. Joins multiply where many dependencies meet at an attribute: false where the
   dependencies on the way pass COVER_FDS or the budget ends. */
static bool eliminated(Attrs s, Fds &g)
{
    g.clear();
    for (const auto &[x, y] : file_fds())
        add_dependency(g, x, y);
    for (int b = 1; b < oszlm; b++) {
        if (s >> b & 1)
            continue;
        // Those that b is not on the left of stay, without b; those that determine b and those
        // that need it are joined.
        Fds next, in, out;
        other_work += static_cast<long long>(g.size());
        for (const auto &[x, y] : g) {
            if ((x >> b & 1) != 0) {
                out.push_back({x & ~bit(b), y});
                continue;
            }
            if ((y >> b & 1) != 0)
                in.push_back({x, y});
            if ((y & ~bit(b)) != 0)
                next.push_back({x, y & ~bit(b)});
        }
        for (const auto &[x, y] : in)
            for (const auto &[z, w] : out) {
                add_dependency(next, x | z, w);
                if (next.size() > COVER_FDS || over())
                    return false;
            }
        g = next;
    }
    return true;
}

// subsets_cover: into g, X->(X⁺ ∩ s) for every subset X of s's attributes on a left side, a
// cover within s at the cost of their closures; false where the budget can't pay for them
static bool subsets_cover(Attrs s, Fds &g)
{
    g.clear();
    if (!affords(std::ldexp(1.0, count(s & on_left()))))
        return false;
    for (Subsets x(s & on_left()); x.next() && !over();) {
        Attrs y = closed(x.now) & s & ~x.now;
        if (y != 0)
            g.push_back({x.now, y});
    }
    return !over();
}

// cover_within: into g, dependencies over s alone whose closures within s are the file's: by
// elimination, or where that grows too far, from s's subsets; false where neither is paid for
static bool cover_within(Attrs s, Fds &g)
{
    // The part of the budget that the elimination spent is left to the subsets.
    long long began = part_began;
    bool made = eliminated(s, g);
    part_began = spent();
    made = made || subsets_cover(s, g);
    part_began = began;
    return made;
}

/* keys_of: the keys of s under g, a cover within s, into keys, in the order of sets, with
   stopped where KEYS_FOUND were found; false where the budget ends. Lucchesi and Osborn's
   search: one key by shrinking s; then for every key K found and every dependency X->Y of g,
   X together with what of K is not in Y determines K and so s, and shrunk it is a new key where
   it holds no key found yet. Every key is met so, and each costs a few closures a dependency,
   however many subsets s has. */
static bool keys_of(Attrs s, const Fds &g, std::vector<Attrs> &keys, bool &stopped)
{
    stopped = false;
    if (!affords(count(s)))
        return false;
    std::vector<Attrs> found = {shrunk(s, s)};
    for (size_t i = 0; i < found.size() && !stopped; i++) {
        for (size_t d = 0; d < g.size() && !stopped; d++) {
            Attrs t = g[d].first | (found[i] & ~g[d].second);
            // The look for a key found within t is counted as one: a mask compared with each
            // key, far cheaper than a closure, and a thousand keys cost milliseconds.
            other_work += 1;
            if (!within_some(found, t))
                found.push_back(shrunk(t, s));
            if (over())
                return false;
            stopped = found.size() == KEYS_FOUND;
        }
    }
    std::sort(found.begin(), found.end(), before);
    keys = found;
    return true;
}

// schema_keys: the keys of the schema into e, in the order of sets, or their span where the
// budget can't pay
static void schema_keys(Exam &e)
{
    Attrs all = every_attribute();
    Fds g;
    e.key_span = count(all & on_left());
    e.keys_known = cover_within(all, g) && keys_of(all, g, e.keys, e.keys_stopped);
}

// breaks_bcnf: x determines more of s than itself, and not all of it
static bool breaks_bcnf(Attrs x, Attrs s)
{
    Attrs reach = closed(x) & s;
    return (reach & ~x) != 0 && reach != s;
}

// bcnf_witness: under g, a cover within s, the first X ⊆ s in the order of sets that keeps s
// from BCNF, 0 where s is in BCNF. It is a left side of g: an X that does holds the left side
// of the first dependency of g that adds to X, and that left side does too.
static Attrs bcnf_witness(Attrs s, const Fds &g)
{
    Attrs x = 0;
    for (const auto &d : g)
        if (breaks_bcnf(d.first, s) && (x == 0 || before(d.first, x)))
            x = d.first;
    return x;
}

Form normal_form(Attrs s)
{
    Form f;
    /* Only the attributes on a left side are searched for witnesses: one that no left side
       holds adds nothing to a closure but itself, and the first witness of a form in the order
       of sets never holds it (without it, a witness still is one, and comes earlier). */
    Attrs searched = s & on_left();
    f.span = count(searched);
    Fds g;
    bool stopped = false;
    if (!cover_within(s, g) || !keys_of(s, g, f.keys, stopped) || stopped) {
        f.keys.clear();
        return f;
    }
    f.known = true;
    Attrs prime = 0;
    for (Attrs k : f.keys)
        prime |= k;
    f.x = bcnf_witness(s, g);
    if (f.x == 0) {
        f.nf = 4;
        return f;
    }
    f.nf = 3;
    f.y = closed(f.x) & s & ~f.x;
    // Below 3NF where a dependency of the cover that is no superkey's determines an attribute
    // that is no key's; below 2NF where a key without one of its attributes does.
    bool third = std::any_of(g.begin(), g.end(), [s, prime](const std::pair<Attrs, Attrs> &d) {
        return (closed(d.first) & s) != s && (d.second & ~prime) != 0;
    });
    bool second = false;
    for (size_t i = 0; i < f.keys.size() && third && !second; i++)
        for (int c = 1; c < oszlm && !second; c++)
            second = (f.keys[i] >> c & 1) != 0 && (closed(f.keys[i] & ~bit(c)) & s & ~prime) != 0;
    if (!third)
        return f;
    // The first witness of the form broken, in the order of sets: the search meets it.
    f.nf = second ? 1 : 2;
    for (Subsets x(searched); x.next();) {
        Attrs reach = closed(x.now) & s, secondary = reach & ~x.now & ~prime;
        if (over()) {
            Form unknown;
            unknown.span = f.span;
            return unknown;
        }
        if (secondary == 0 || (!second && reach == s))
            continue;
        f.x = x.now;
        f.y = bit(first_column(secondary));
        if (!second)
            return f;
        other_work += static_cast<long long>(f.keys.size());
        for (Attrs k : f.keys)
            if ((x.now & ~k) == 0 && x.now != k) {
                f.key = k;
                return f;
            }
    }
    return f;
}

// follows: dependency i of the cover, its sides in lhs and rhs, follows from the others
static bool follows(const std::vector<Attrs> &lhs, const std::vector<Attrs> &rhs, size_t i)
{
    // A pass is counted as a look at every dependency of the cover, the most the closure can
    // look at. No input of the tests reaches the budget by this count alone (fifty attributes
    // each of which determines the rest would: their cover is refused by it, though it costs
    // milliseconds, and a count of the looks made would answer it).
    Attrs x = lhs[i];
    long long looks = 0;
    int passes = closure_passes(lhs.data(), rhs.data(), lhs.size(), x, rhs[i], i, looks);
    other_work += static_cast<long long>(passes) * static_cast<long long>(lhs.size());
    return (rhs[i] & ~x) == 0;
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
    std::vector<Attrs> lhs, rhs;
    for (const auto &[x, a] : cover) {
        lhs.push_back(x);
        rhs.push_back(bit(a));
    }
    for (size_t i = 0; i < cover.size() && !over();) {
        if (follows(lhs, rhs, i)) {
            long at = static_cast<long>(i);
            cover.erase(cover.begin() + at);
            e.cover_from.erase(e.cover_from.begin() + at);
            lhs.erase(lhs.begin() + at);
            rhs.erase(rhs.begin() + at);
        } else
            i++;
    }
    if (over())
        return false;
    e.cover_known = true;
    return true;
}

// chased: the chase on the tableau of parts, one row each, under the file's dependencies: 1
// when a row ends with only the distinguished symbol, else 0; -1 where the budget ends
static int chased(const std::vector<Attrs> &parts)
{
    // The distinguished symbol is "0", row r's own is r, as in the tableau read from a file.
    static std::string tableau[ROWS][COLS];
    int bound = static_cast<int>(parts.size()) + 1;
    for (int r = 1; r < bound; r++)
        for (int c = 1; c < oszlm; c++)
            tableau[r][c] = parts[static_cast<size_t>(r - 1)] >> c & 1 ? "0" : std::to_string(r);
    // A pass compares the rows on each dependency; the chase of a tableau of the program's
    // bounds is a plain run's, of milliseconds, so it is begun where one pass can be paid for and
    // counted once it has ended.
    long long pass = static_cast<long long>(parts.size() * parts.size()) * fd_count;
    if (pass > allowance())
        return -1;
    other_work += pass * chase_on(tableau, bound, false);
    if (over())
        return -1;
    return full_row(tableau, bound) > 0 ? 1 : 0;
}

// lossless_parts: 1 where a join of parts is lossless, by the chase on a tableau of the
// program's bounds, beyond them by a part that holds a key; else 0, or -1 where the budget ends
static int lossless_parts(const std::vector<Attrs> &parts)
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
    e.span = count(all);
    int lossless = lossless_parts(parts);
    if (lossless < 0 || !affords(static_cast<double>(parts.size()) * fd_count))
        return false;
    e.lossless = lossless == 1;
    e.preserving = preserves(parts);
    int nf = 0;
    if (!lowest_form(parts, nf, e.span))
        return false;
    e.third = nf >= 3;
    return true;
}

/* bcnf: the BCNF decomposition into e, as textbooks make it: from the schema, while a part S is
   not in BCNF (the first in the order of the parts), the first X ⊆ S in the order of sets that
   determines more of S than itself without being a superkey splits S into X⁺ ∩ S and X with what
   X⁺ misses of S, the two in S's place. Each X is a left side of a cover within its part: on the
   whole schema the file's own dependencies. Its result is checked: lossless by the chase, every
   part in BCNF, and the cover's dependencies that it doesn't preserve. False where the budget
   can't pay for a part's cover or for the checks. */
static bool bcnf(Exam &e)
{
    Attrs all = every_attribute();
    std::vector<Attrs> &parts = e.bcnf_parts;
    parts = {all};
    Attrs first = bcnf_witness(all, file_fds());
    e.bcnf_due = first != 0;
    if (!e.bcnf_due)
        return true;
    e.bcnf_span = count(all);
    if (!e.cover_known)
        return false;
    for (size_t i = 0; i < parts.size();) {
        Attrs s = parts[i], x = first;
        Fds g;
        if (s != all && !cover_within(s, g)) {
            e.bcnf_span = count(s & on_left());
            return false;
        }
        if (s != all)
            x = bcnf_witness(s, g);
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
    int lossless = lossless_parts(parts), nf = 0;
    if (lossless < 0 || !lowest_form(parts, nf, e.bcnf_span))
        return false;
    e.bcnf_lossless = lossless == 1;
    e.bcnf_all = nf == 4;
    for (size_t i = 0; i < e.cover.size(); i++)
        if ((projected_again(e.cover[i].first, parts) >> e.cover[i].second & 1) == 0)
            e.bcnf_lost.push_back(i);
    return true;
}

Exam exam(int verdict, bool every)
{
    Exam e;
    fresh_closures();
    other_work = 0;
    begin_part();
    schema_keys(e);
    for (int r = 1; r < sorm; r++) {
        begin_part();
        e.forms.push_back(normal_form(component(r)));
    }
    // The cover on every run; a better decomposition offered where this one is lossy, loses a
    // dependency, or has a component below 3NF.
    e.kept = all_preserved();
    e.asked = every || verdict != 1 || !e.kept ||
              std::any_of(e.forms.begin(), e.forms.end(),
                          [](const Form &f) { return f.known && f.nf < 3; });
    e.span = count(every_attribute());
    begin_part();
    minimal_cover(e);
    begin_part();
    if (e.asked)
        e.suggested = e.cover_known && synthesis(e);
    begin_part();
    e.bcnf_known = bcnf(e);
    return e;
}

// search.h: a seeded hill-climb over inputs within the bounds, for the inputs that make the chase
// work hardest. The benchmark times whole runs on what it finds; the tests chase it both ways.
#ifndef LOSSLESS_SEARCH_H
#define LOSSLESS_SEARCH_H

#include <cstdint>
#include <string>

// Shape: an input file at the bounds, attribute Ai as bit i-1 of a set
struct Shape {
    uint64_t component[29]; // the attributes of each component line
    uint64_t lhs[51];       // the left side of each dependency
    uint64_t rhs[51];       // the right side of each dependency
};

// Work: what to make large
enum class Work {
    passes, // the passes of the step-by-step chase
    steps   // the applications of the step-by-step chase that change a cell: the trace's tableaux
};

// shape_text: the input file of s, names A1 … A50, each side padded to 99 names by repeating
std::string shape_text(const Shape &s);
// load_shape: s's tableau and dependencies in the globals, as reading its text would leave them
void load_shape(const Shape &s);
// work_of: the work of kind w that s takes
int work_of(const Shape &s, Work w);
// climb: the hardest shape that steps of a hill-climb from seed find for w
Shape climb(unsigned seed, int steps, Work w);

#endif

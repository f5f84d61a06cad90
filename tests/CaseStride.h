#pragma once

#include <cstdlib>

// The exhaustive loops of a few tests (every score, thousands of positions, twenty whole games)
// take every tenth case when TAVRELIX_SHORT_RUNS is set. It is set for builds that run many
// times slower, such as the one under ThreadSanitizer, where the full loops add time but no new
// kind of check.
inline int CaseStride() {
    const char* shortRuns = std::getenv("TAVRELIX_SHORT_RUNS");
    return shortRuns != nullptr && *shortRuns != '\0' ? 10 : 1;
}

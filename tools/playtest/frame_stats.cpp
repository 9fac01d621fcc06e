/*
 * Keeps durations in a logarithmic histogram: Add sorts each into a bucket, and Percentile walks
 * the buckets upwards to read a value back. ResidentKilobytes stands apart and reads the process's
 * memory from Linux's procfs.
 */
#include "tools/playtest/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <unistd.h>

namespace Pellory {
namespace {

// Each bucket is 1 % wider than the one before.
constexpr double BUCKETS_PER_E_FOLD = 100.0;

} // namespace

void DurationStats::Add(std::chrono::nanoseconds duration) {
    const double microseconds = std::chrono::duration<double, std::micro>(duration).count();
    // 16,700 µs gives log1p 9.723 and so bucket 972. Whatever lies beyond the last bucket, at
    // about 13 minutes, is counted in that one.
    ++_buckets[std::min(static_cast<std::size_t>(std::log1p(microseconds) * BUCKETS_PER_E_FOLD), _buckets.size() - 1)];
    ++_count;
    _sum += microseconds;
    _max = std::max(_max, microseconds);
}

double DurationStats::Percentile(double percent) const {
    double below = 0.0;
    for (std::size_t i = 0; i < _buckets.size(); ++i) {
        below += static_cast<double>(_buckets[i]);
        if (below >= static_cast<double>(_count) * percent / 100.0) {
            // The bucket's upper edge, 16,814 µs for bucket 972, but no more than the longest
            // duration seen.
            return std::min(std::expm1(static_cast<double>(i + 1) / BUCKETS_PER_E_FOLD), _max);
        }
    }
    return _max;
}

std::int64_t ResidentKilobytes() {
    // Both stay 0 when the file cannot be opened, which makes the result 0.
    std::int64_t totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

} // namespace Pellory

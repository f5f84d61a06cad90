#pragma once

#include <sys/types.h>

#include <optional>

// What a running process has used so far, as Linux reports it in /proc.
struct ProcessUsage {
    double cpuSeconds = 0;    // user and system time of all its threads
    long residentKb = 0;      // VmRSS: resident memory now
    long peakResidentKb = 0;  // VmHWM: the most it has held resident
    long wakeups = 0;         // times its threads gave up the processor to wait, all added up
};

// Nothing when the process has gone or /proc cannot be read.
std::optional<ProcessUsage> ReadProcessUsage(pid_t pid);

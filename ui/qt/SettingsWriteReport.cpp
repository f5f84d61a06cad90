#include "ui/qt/SettingsWriteReport.h"

#include <cstdio>

void ReportSettingsNotWritten(const std::string& path) {
    std::fprintf(stderr,
                 "tavrelix: the settings could not be written to %s; the change holds until "
                 "Tavrelix ends.\n",
                 path.c_str());
}

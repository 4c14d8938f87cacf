// The map documents' system-log lines and their number format.
#pragma once

#include "KvMapBuildLog.h"

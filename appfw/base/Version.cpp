// Keeps the framework library non-empty until its components land.
#include "appfw/base/Version.h"

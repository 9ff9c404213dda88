// The shared test log capture under the name the framework tests use.
#pragma once

#include "tests/support/LogCapture.h"

namespace appfw::testing {

using testsupport::LoggedLine;
using testsupport::LogCapture;

}  // namespace appfw::testing

/*
 * Runs the program; the result gives its exit code and whether a script ended it.
 */
#pragma once
#include "platform/platform.h"
namespace kavo {
struct RunResult { int exitCode = 0; bool scriptEnded = false; };
RunResult runProgram(platform::Platform& p);
}
